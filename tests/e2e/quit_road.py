#!/usr/bin/env python3
"""Drives the desktop app in a virtual X display along the road of a learner who leaves a test
half-way: the test menu at grade 10, a start, four answers, the quit control, its confirming
pop-up, and back at the menu with the record file and grade 10's stars as they were.

usage: quit_road.py SOROBAN_BINARY [OUTPUT_DIR]

Shares road.py's way of driving the window (the object map, xdotool's synthetic mouse, ImageMagick's
import). Exits 77 (a skip) when one of those tools is missing.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import road  # noqa: E402
from road import RoadFailure, log  # noqa: E402

ANSWERED_ROWS = 4
# Long enough for a count-down or a clock left running by mistake to show itself in the map.
SETTLE = 4.0


class QuitRoad(road.Road):
    def road(self):
        self.seed_record()
        with open(self.record, encoding="utf-8") as f:
            seeded = f.read()
        self.start_display()
        self.start_app()
        self.menu()
        self.count_down()
        for row in range(ANSWERED_ROWS):
            self.answer(row)

        self.tap("AddSubQuitButton")
        asked = self.wait_for("the pop-up asking to confirm",
                              lambda m: m.visible("QuitTestText") and m.objects["QuitTestConfirmButton"].tappable
                              and m.objects["QuitTestCloseButton"].tappable)
        if asked.text("QuitTestText") != "Stop this test? It will not be recorded.":
            raise RoadFailure(f"the pop-up asks {asked.text('QuitTestText')!r}")
        # Its parts unfold for a tenth of a second more: the picture waits until they stop growing.
        height = asked.objects["QuitTestConfirmButton"].h
        while True:
            now = self.fresh_map().objects["QuitTestConfirmButton"].h
            if now == height:
                break
            height = now
        self.screenshot("quit.png")
        self.tap("QuitTestConfirmButton")

        back = self.wait_for("the test menu again", lambda m: m.visible("SelectMenuWindow")
                             and m.hidden("AddSubQuestionWindow") and m.hidden("QuitTestBackGround")
                             and m.objects["AddSubStartButton"].tappable)
        if not back.objects["SettingButton"].tappable:
            raise RoadFailure("the settings button is still locked after the test was left")
        deadline = time.monotonic() + SETTLE
        while time.monotonic() < deadline:
            current = self.fresh_map()
            if current.visible("AddSubResultContent") or current.visible("AddSubTimer"):
                raise RoadFailure("the test left behind went on: its clock or its results showed")
        with open(self.record, encoding="utf-8") as f:
            if f.read() != seeded:
                raise RoadFailure(f"leaving the test changed the record: {self.recorded_grades()}")
        self.poll_screen("the menu with grade 10's two stars kept",
                         lambda p, m: self.filled_stars(p, m) == road.SEEDED_STARS, "menu-after-quit.png")

        self.app.terminate()
        status = self.app.wait(timeout=road.PATIENCE)
        if status != 0:
            raise RoadFailure(f"the app ended with status {status} when asked to quit")
        log("the app quit cleanly")


def main():
    return road.walk(QuitRoad, __doc__, "soroban-quit-road-")

if __name__ == "__main__":
    sys.exit(main())
