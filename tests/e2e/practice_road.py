#!/usr/bin/env python3
"""Drives the desktop app in a virtual X display along the road of a learner in the practice
window: a flash round at the lowest level (the numbers read off the board as they flash, their total
typed on the keypad, the mark and the level kept), then a round of setting ten numbers on the
abacus by dragging its beads, handed in one by one, ten out of ten and its best score kept. The grade
records are left as they were.

usage: practice_road.py SOROBAN_BINARY [OUTPUT_DIR]

Shares road.py's way of driving the window (the object map, xdotool's synthetic mouse, ImageMagick's
import). Exits 77 (a skip) when one of those tools is missing.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import road  # noqa: E402
from road import RoadFailure, log  # noqa: E402

# The first level of the ladder: three one-digit numbers in five seconds.
FLASH_COUNT = 3
# The keypad's key of each digit: keys 0-8 hold 7 8 9 / 4 5 6 / 1 2 3, key 10 holds 0.
KEY_OF_DIGIT = [10, 6, 7, 8, 3, 4, 5, 0, 1, 2]
READING_ITEMS = 10


class PracticeRoad(road.Road):
    def road(self):
        self.seed_record()
        with open(self.record, encoding="utf-8") as f:
            seeded = f.read()
        self.start_display()
        self.start_app()
        self.menu()
        self.flash_round()
        self.reading_round()
        with open(self.record, encoding="utf-8") as f:
            if f.read() != seeded:
                raise RoadFailure(f"the practice changed the grade record: {self.recorded_grades()}")
        self.app.terminate()
        status = self.app.wait(timeout=road.PATIENCE)
        if status != 0:
            raise RoadFailure(f"the app ended with status {status} when asked to quit")
        log("the app quit cleanly")

    def practice_file(self, name):
        path = os.path.join(os.path.dirname(self.record), name)
        try:
            with open(path, encoding="utf-8") as f:
                return f.read()
        except OSError:
            return ""

    def flash_round(self):
        self.tap("PracticeButton")
        self.tap("PracticeFlashButton")
        shown = self.wait_for("the flash settings at level 1", lambda m: m.visible("FlashSettingWindow")
                              and m.objects["FlashStartButton"].tappable)
        if shown.text("FlashLevelValue") != "Level 1":
            raise RoadFailure(f"the flash settings open at {shown.text('FlashLevelValue')!r}")
        self.tap("FlashStartButton")
        # Each number stands for 1.4 s with 0.36 s of blank before the next: many maps see each one.
        seen = []
        last = ""

        def flashed(m):
            nonlocal last
            if m.visible("FlashRunWindow") and m.hidden("FlashWaitReady"):
                now = m.text("FlashNumber")
                if now and now != last:
                    seen.append(now)
                last = now
            return m.visible("FlashAnswerWindow") and m.objects["FlashKeyEnter"].tappable

        self.wait_for("the numbers and the answer's keypad", flashed, patience=road.PATIENCE + 10)
        log(f"the board flashed {seen}")
        if len(seen) != FLASH_COUNT or not all(n.isdigit() and n != "0" for n in seen):
            raise RoadFailure(f"the board flashed {seen}, not {FLASH_COUNT} one-digit numbers")
        total = sum(int(n) for n in seen)
        for digit in str(total):
            self.tap(f"FlashKey{KEY_OF_DIGIT[int(digit)]}")
            self.wait_for(f"{digit} typed", lambda m: m.text("FlashAnswer").endswith(digit))
        self.tap("FlashKeyEnter")
        result = self.wait_for("the flash result", lambda m: m.visible("FlashResultWindow"))
        if result.text("FlashRightAnswer") != f"Right answer {total}\nYour answer {total}":
            raise RoadFailure(f"the result says {result.text('FlashRightAnswer')!r} for a total of {total}")
        if result.text("FlashNumbers") != " + ".join(seen):
            raise RoadFailure(f"the result lists {result.text('FlashNumbers')!r}, not the numbers flashed")
        self.screenshot("flash-result.png")
        if "<passedlevel>1</passedlevel>" not in self.practice_file("FlashRecord.xml"):
            raise RoadFailure(f"level 1 is not kept as passed: {self.practice_file('FlashRecord.xml')!r}")
        log(f"flash round answered {total}, marked right, level 1 kept")
        self.tap("PracticeCloseButton")
        self.wait_for("the test menu again", lambda m: m.hidden("PracticeWindow") and m.visible("AddSubStartButton"))

    def reading_round(self):
        self.tap("PracticeButton")
        self.tap("PracticeReadingButton")
        self.tap("ReadingMode")
        self.wait_for("the mode to set numbers", lambda m: m.text("ReadingModeText") == "Set the abacus")
        self.tap("ReadingStartButton")
        for item in range(1, READING_ITEMS + 1):
            counter = f"{item} / {READING_ITEMS}"
            asked = self.wait_for(f"number {item}", lambda m: m.text("ReadingCounter") == counter
                                  and m.visible("ReadingHandInPanel") and m.objects["ReadingHandIn"].tappable)
            value = int(asked.text("ReadingTarget").replace(",", ""))
            self.wait_for("the abacus cleared", self.abacus_at_rest)
            self.set_beads(value)
            self.tap("ReadingHandIn")
            if item < READING_ITEMS:
                self.wait_for(f"number {item + 1}", lambda m: m.text("ReadingCounter") != counter)
        result = self.wait_for("the reading result", lambda m: m.visible("ReadingResultWindow"))
        self.screenshot("reading-result.png")
        if result.text("ReadingScore") != f"Score {READING_ITEMS} / {READING_ITEMS}":
            raise RoadFailure(f"the round scored {result.text('ReadingScore')!r}: {result.text('ReadingItems')!r}")
        if "<best>10</best>" not in self.practice_file("ReadingRecord.xml"):
            raise RoadFailure(f"the best score is not kept: {self.practice_file('ReadingRecord.xml')!r}")
        log("reading round set ten out of ten, best score kept")

    def set_beads(self, value):
        """Moves beads, rod by rod from the ones rod, of an abacus at 0 to `value`."""
        for rod, digit in enumerate(int(d) for d in reversed(str(value))):
            if digit >= 5:
                self.drag(f"Rod{rod}Dama5", road.BEAD_PUSH)
            if digit % 5:
                self.drag(f"Rod{rod}Dama1_{digit % 5 - 1}", -road.BEAD_PUSH)
        log(f"beads set to {value}")


def main():
    return road.walk(PracticeRoad, __doc__, "soroban-practice-road-")

if __name__ == "__main__":
    sys.exit(main())
