#!/usr/bin/env python3
"""Drives the desktop app in a virtual X display with synthetic mouse input along a user's road:
the test menu, the add/subtract setting window at grade 10, a start, the ready count-down, ten
answers (eight worked out by dragging beads, two left at 0), the results with their marks, a retry
of a wrong row answered right, the results again, the close, and back at the menu. Checks the
record file the run leaves and pictures of the window on the way.

usage: road.py SOROBAN_BINARY [OUTPUT_DIR]

The app tells where its objects are through the map it writes when SOROBAN_OBJECT_MAP is set; every
tap goes to the centre of a named object, and every wait polls the map, the record file or the
screen. Exits 77 (a skip) when Xvfb, xdotool or ImageMagick's import is missing. The screenshots
are left in OUTPUT_DIR when one is given.
"""

import os
import select
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree
import zlib

SKIP = 77
WIDTH, HEIGHT = 450, 800
# Generous, for a loaded machine: a state normally reached in well under a second gets this long.
PATIENCE = 20.0
POLL = 0.05
GRADE_COUNT = 10
# Grade 10 starts with two stars, so that the test's star passes it, in the file and on screen.
SEEDED_STARS = 2
# Rows answered with the abacus left at 0; the others are worked out on it. Eight right pass.
WRONG_ROWS = (3, 9)
# Window pixels a bead is dragged toward the beam: well past the few it takes to count, short of the
# gap it can travel.
BEAD_PUSH = 12
STAR_GOLD = (232, 176, 36)
# The share of a mark's rectangle that its strokes cover, at the least, once drawn.
MARK_SHARE = 0.04
MARK_RED = (255, 0, 0)
# A retried row's marks are drawn in their own colour.
RETRY_CYAN = (0, 255, 255)
# A result row's paper, under the marks' translucent shade.
ROW_PAPER = (226, 220, 206)


class RoadFailure(Exception):
    pass


def log(line):
    print(f"[{time.monotonic() - START:6.2f}s] {line}", flush=True)


START = time.monotonic()


class Shown:
    def __init__(self, fields):
        self.x, self.y, self.w, self.h, self.alpha = (float(f) for f in fields[1:6])
        # "-" for an object that is no button; such an object may take presses of its own.
        self.tappable = fields[6] != "0"
        self.text = unescape(fields[7]) if len(fields) > 7 else ""

    @property
    def visible(self):
        return self.alpha > 0.99 and self.w > 0.5 and self.h > 0.5


def unescape(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text):
            out.append({"n": "\n", "r": "\r", "t": "\t"}.get(text[i + 1], text[i + 1]))
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


class ObjectMap:
    def __init__(self, path):
        self.frame = -1
        self.objects = {}
        try:
            with open(path, encoding="utf-8") as f:
                lines = f.read().split("\n")
        except FileNotFoundError:
            return
        if not lines or not lines[0].startswith("frame "):
            return
        self.frame = int(lines[0].split()[1])
        for line in lines[1:]:
            fields = line.split("\t")
            if len(fields) >= 7:
                self.objects[fields[0]] = Shown(fields)

    def visible(self, name):
        found = self.objects.get(name)
        return found is not None and found.visible

    def text(self, name):
        found = self.objects.get(name)
        return found.text if found is not None else None

    def hidden(self, name):
        found = self.objects.get(name)
        return found is None or not found.visible


def read_png(path):
    """The pixels of an 8-bit RGB or RGBA PNG without interlacing: (width, height, rows of RGB)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise RoadFailure(f"{path} is not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        raise RoadFailure(f"{path}: PNG kind {depth}/{colour}/{interlace} is not read here")
    channels = 3 if colour == 2 else 4
    stride = width * channels
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride if kind else 0):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                pa, pb, pc = abs(guess - left), abs(guess - up), abs(guess - corner)
                nearest = left if pa <= pb and pa <= pc else (up if pb <= pc else corner)
                line[i] = (line[i] + nearest) & 255
        rows.append(bytes(line[i] for i in range(stride) if i % channels < 3))
        previous = line
    return width, height, rows


class Picture:
    def __init__(self, path, origin):
        self.path = path
        self.width, self.height, self.rows = read_png(path)
        self.origin = origin

    def pixel(self, x, y):
        """The colour at a point in window pixels."""
        px, py = int(x) + self.origin[0], int(y) + self.origin[1]
        row = self.rows[py]
        return tuple(row[3 * px:3 * px + 3])

    def colour_count(self):
        return len({row[i:i + 3] for row in self.rows for i in range(0, len(row), 3)})

    def differing_pixels(self, other, outside=None):
        """Pixels unlike the other picture's, leaving out a (left, top, right, bottom) box of window
        pixels when one is given."""
        count = 0
        for y, (a, b) in enumerate(zip(self.rows, other.rows)):
            for i in range(0, len(a), 3):
                if a[i:i + 3] != b[i:i + 3] and not (outside and inside(outside, i // 3 - self.origin[0],
                                                                            y - self.origin[1])):
                    count += 1
        return count


def inside(box, x, y):
    return box[0] <= x < box[2] and box[1] <= y < box[3]


def near(colour, wanted, tolerance=40):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))


class Road:
    def __init__(self, binary, work, keep):
        self.binary = binary
        self.work = work
        self.keep = keep
        self.map_path = os.path.join(work, "objects.tsv")
        self.data = os.path.join(work, "data")
        self.record = os.path.join(self.data, "soroban", "AppData", "AddSubGrade.xml")
        self.display = None
        self.server = None
        self.app = None
        self.app_log = None
        self.window = None
        self.origin = (0, 0)
        self.sums = []
        self.rest = {}

    # Processes.

    def start_display(self):
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + PATIENCE
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
            if not ready:
                break
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        if not number.strip().isdigit():
            raise RoadFailure("the virtual display did not start")
        self.display = ":" + number.strip().decode()
        log(f"display {self.display}")

    def env(self):
        env = dict(os.environ)
        # The records and the start's caches of a user of its own.
        env.update(DISPLAY=self.display, XDG_DATA_HOME=self.data, XDG_CACHE_HOME=os.path.join(self.data, "cache"),
                   SOROBAN_OBJECT_MAP=self.map_path, SDL_AUDIODRIVER="dummy", LC_ALL="C", LANG="C")
        env.pop("WAYLAND_DISPLAY", None)
        return env

    def run(self, *command):
        result = subprocess.run(command, env=self.env(), capture_output=True, text=True, timeout=PATIENCE)
        if result.returncode != 0:
            raise RoadFailure(f"{' '.join(command)} failed: {result.stderr.strip()}")
        return result.stdout

    def start_app(self):
        self.app_log = open(os.path.join(self.work, "app.log"), "w")
        self.app = subprocess.Popen([self.binary], env=self.env(), stdout=self.app_log, stderr=subprocess.STDOUT)
        found = self.run("xdotool", "search", "--sync", "--onlyvisible", "--name", "^Soroban$").split()
        if not found:
            raise RoadFailure("no window named Soroban")
        self.window = found[0]
        geometry = dict(line.split("=", 1) for line in
                        self.run("xdotool", "getwindowgeometry", "--shell", self.window).split())
        self.origin = (int(geometry["X"]), int(geometry["Y"]))
        log(f"window {self.window} at {self.origin}, {geometry['WIDTH']}x{geometry['HEIGHT']}")

    def stop(self):
        if self.app is not None and self.app.poll() is None:
            self.app.terminate()
            try:
                self.app.wait(timeout=PATIENCE)
            except subprocess.TimeoutExpired:
                self.app.kill()
        if self.server is not None and self.server.poll() is None:
            self.server.terminate()
            self.server.wait(timeout=PATIENCE)
        if self.app_log is not None:
            self.app_log.close()

    def leave_evidence(self):
        """The screen and the object map as they were at a failure, in the output directory."""
        if not self.keep or self.app is None or self.app.poll() is not None:
            return
        try:
            shutil.copy(self.map_path, os.path.join(self.keep, "failure-objects.tsv"))
            self.screenshot("failure.png")
            log(f"the screen and the object map at the failure are in {self.keep}")
        except (OSError, RoadFailure, subprocess.TimeoutExpired):
            pass

    def app_log_text(self):
        try:
            with open(os.path.join(self.work, "app.log"), encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    # Waiting.

    def wait_for(self, what, condition, patience=PATIENCE):
        """Polls the object map until `condition(map)` holds; the map it held for."""
        deadline = time.monotonic() + patience
        while True:
            if self.app.poll() is not None:
                raise RoadFailure(f"the app ended (status {self.app.returncode}) while waiting for {what}")
            current = ObjectMap(self.map_path)
            if current.frame >= 0 and condition(current):
                return current
            if time.monotonic() > deadline:
                raise RoadFailure(f"timed out waiting for {what}")
            time.sleep(POLL)

    def fresh_map(self):
        """A map of frames that began after this call, so that they saw every input sent before it:
        the first map written after the call may come from a frame that had already read its input."""
        before = ObjectMap(self.map_path).frame
        first = self.wait_for("a fresh object map", lambda m: m.frame > before).frame
        return self.wait_for("another fresh object map", lambda m: m.frame >= first + 2)

    def frames_pass(self):
        self.fresh_map()

    # Input.

    def tap(self, name):
        current = self.wait_for(f"{name} to be shown and tappable",
                                lambda m: m.visible(name) and m.objects[name].tappable)
        target = current.objects[name]
        self.click(target.x, target.y)
        log(f"tapped {name} at ({target.x:.0f}, {target.y:.0f})")

    def click(self, x, y):
        self.run("xdotool", "mousemove", "--window", self.window, str(round(x)), str(round(y)), "click", "1")

    def screenshot(self, name):
        path = os.path.join(self.keep or self.work, name)
        self.run("import", "-window", "root", "-depth", "8", "-type", "TrueColor", f"PNG24:{path}")
        return Picture(path, self.origin)

    # The record file.

    def seed_record(self):
        os.makedirs(os.path.dirname(self.record), mode=0o700)
        with open(self.record, "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0" encoding="utf-8"?>\n<ArrayOfAddSubGrade>\n')
            for grade in range(1, GRADE_COUNT + 1):
                stars = SEEDED_STARS if grade == 10 else 0
                f.write(f"  <AddSubGrade>\n    <starcount>{stars}</starcount>\n"
                        "    <isPassed>false</isPassed>\n  </AddSubGrade>\n")
            f.write("</ArrayOfAddSubGrade>\n")

    def recorded_grades(self):
        """(stars, passed) of each grade from 1 to 10 in the record file, or None while it cannot be
        read."""
        try:
            root = ElementTree.parse(self.record).getroot()
        except (OSError, ElementTree.ParseError):
            return None
        return [(int(entry.findtext("starcount", "-1")), entry.findtext("isPassed") == "true")
                for entry in root.iter("AddSubGrade")]

    def wait_for_record(self, what, condition):
        deadline = time.monotonic() + PATIENCE
        while True:
            grades = self.recorded_grades()
            if grades is not None and condition(grades):
                return grades
            if time.monotonic() > deadline:
                raise RoadFailure(f"timed out waiting for the record file to hold {what}; it holds {grades}")
            time.sleep(POLL)

    # The steps.

    def menu(self):
        shown = self.wait_for("the test menu",
                              lambda m: m.visible("SelectMenuWindow") and m.visible("AddSubStartButton"))
        self.rest = {name: shown.objects[name].y for name in shown.objects if name.startswith(("Rod0Dama", "Rod1Dama"))}
        # The seeded record shows in the menu: grade 10's first two stars are filled, the third is not.
        self.menu_picture = self.poll_screen(
            "grade 10's two stars", lambda p, m: self.filled_stars(p, m) == SEEDED_STARS, "menu.png")

        # Another grade, then back to grade 10: the selection follows the taps.
        self.tap("AddSubGradeButton9")
        self.wait_for("grade 9 chosen", lambda m: m.visible("AddSubSelectedGradeButton9")
                      and m.hidden("AddSubSelectedGradeButton10"))
        self.tap("AddSubGradeButton10")
        chosen = self.wait_for("grade 10 chosen", lambda m: m.visible("AddSubSelectedGradeButton10"))
        explained = chosen.text("AddSubGradeExplainText")
        if "8 Lines" not in explained or "10 min" not in explained:
            raise RoadFailure(f"grade 10 is explained as {explained!r}")

    def filled_stars(self, picture, current):
        """Stars drawn in the filled star's colour, which the empty ones do not have."""
        return sum(1 for i in range(3) if near(picture.pixel(*centre(current, f"AddSubStar{i}")), STAR_GOLD))

    def count_down(self):
        self.tap("AddSubStartButton")
        self.wait_for("the menu to go", lambda m: m.hidden("SelectMenuWindow"))
        seen = []

        def first_question(m):
            if m.visible("AddSubWaitReady"):
                number = m.text("AddSubWaitReadyText")
                if number and (not seen or seen[-1] != number):
                    seen.append(number)
            return m.hidden("AddSubWaitReady") and m.visible("AddSubQuestionWindow") \
                and m.text("AddSubQuestionNoText") == "Q1 / 10"

        self.wait_for("the count-down and the first question", first_question)
        log(f"count-down showed {seen}")
        # The map is written twenty times a second and the count-down ticks once a second: each
        # number shows in many maps. Only a stall of the machine for a whole second hides one.
        if not seen or seen[0] != "3" or seen != sorted(seen, reverse=True) or not set(seen) <= {"3", "2", "1"}:
            raise RoadFailure(f"the ready count-down showed {seen}, not 3 2 1")

    def answer(self, row):
        """Answers the question of `row` (0-based): worked out on the abacus, or left at 0 for the
        rows meant to be wrong. The abacus is cleared again afterwards."""
        label = f"Q{row + 1} / 10"
        asked = self.wait_for(f"question {row + 1}", lambda m: m.text("AddSubQuestionNoText") == label
                              and m.visible("AddSubAnswerArea") and m.text("AddSubAnswerText") == "0")
        total = question_sum(asked)
        log(f"question {row + 1} adds up to {total}")
        if row not in WRONG_ROWS:
            self.set_abacus(total)
        self.sums.append(total)
        last = row == 9
        done = (lambda m: m.visible("AddSubResultContent")) if last else \
            (lambda m: m.text("AddSubQuestionNoText") != label)
        self.tap_until("AddSubAnswerArea", f"the answer to question {row + 1} to be taken", done)
        if row not in WRONG_ROWS:
            self.clear_abacus()

    def set_abacus(self, value):
        """Moves beads, rod by rod from the ones rod, until the abacus (at 0) shows `value`."""
        for attempt in range(3):
            for rod, digit in enumerate(int(d) for d in reversed(str(value))):
                if digit >= 5:
                    self.drag(f"Rod{rod}Dama5", BEAD_PUSH)
                if digit % 5:
                    # Pushing the k-th one-bead from the beam carries those between along.
                    self.drag(f"Rod{rod}Dama1_{digit % 5 - 1}", -BEAD_PUSH)
            try:
                self.wait_for(f"the abacus to show {value}", lambda m: m.text("AddSubAnswerText") == str(value),
                              patience=PATIENCE / 4)
                log(f"abacus set to {value}")
                return
            except RoadFailure:
                if attempt == 2:
                    raise
                # A rod still locked by the end of a sweep leaves its beads where they were.
                log(f"the abacus shows {ObjectMap(self.map_path).text('AddSubAnswerText')}, not {value}; again")
                self.clear_abacus()

    def clear_abacus(self):
        """Taps "Clear" and waits until the sweep is over: every bead of the two free rods back where
        it rested at the start, and the frame that ends the sweep run."""
        self.tap_until("ResetSorobanButton", "the abacus cleared", self.abacus_at_rest)
        self.frames_pass()

    def abacus_at_rest(self, current):
        return all(current.visible(name) and abs(current.objects[name].y - y) < 0.5 for name, y in self.rest.items())

    def drag(self, name, dy):
        """Presses on the named object, moves the pointer `dy` window pixels down, lets go; each step
        in a frame of its own."""
        bead = self.wait_for(f"{name} to be shown", lambda m: m.visible(name)).objects[name]
        x, y = str(round(bead.x)), round(bead.y)
        self.run("xdotool", "mousemove", "--window", self.window, x, str(y), "mousedown", "1")
        self.frames_pass()
        self.run("xdotool", "mousemove", "--window", self.window, x, str(y + dy))
        self.frames_pass()
        self.run("xdotool", "mouseup", "1")
        self.frames_pass()

    def tap_until(self, name, what, condition):
        # The answer area ignores taps while the abacus is still sweeping itself clear; a tap that
        # changed nothing after a few seconds was such a one and is made again.
        for attempt in range(3):
            self.tap(name)
            try:
                return self.wait_for(what, condition, patience=PATIENCE / 4)
            except RoadFailure:
                if attempt == 2:
                    raise
                log(f"no effect of the tap on {name}; again")

    def results_shown(self, verdict):
        """Waits until the results are checked: the verdict shows and the close button takes taps."""
        current = self.wait_for(f"the results to say {verdict}",
                                lambda m: m.visible("AddSubResultCloseButton")
                                and m.objects["AddSubResultCloseButton"].tappable
                                and m.visible("AddSubResultCommentArea")
                                and m.text("AddSubResultTestResultText") == verdict)
        log(f"verdict {verdict!r}")
        return current

    def road(self):
        self.seed_record()
        self.start_display()
        self.start_app()
        self.menu()
        self.count_down()
        for row in range(10):
            self.answer(row)
        log(f"the questions' sums: {self.sums}")
        # Eight right earn a star; with the two seeded the third passes grade 10, in the file at once.
        record = self.wait_for_record("grade 10 passed", lambda r: len(r) == GRADE_COUNT and r[9] == (3, True))
        if any(entry != (0, False) for entry in record[:9]):
            raise RoadFailure(f"other grades changed in the record: {record}")
        log(f"record after the test: {record}")

        checked = self.results_shown("Pass!(8/10)")
        for row in range(10):
            shown = checked.text(f"AddSubResultItem{row}Answer")
            wanted = "0" if row in WRONG_ROWS else str(self.sums[row])
            if shown != wanted:
                raise RoadFailure(f"row {row} shows the answer {shown!r}, not {wanted!r}")
        results = self.poll_screen("the marks of every row", lambda p, m: self.marked(p, m), "results.png")
        changed = results.differing_pixels(self.menu_picture)
        log(f"results picture: {results.colour_count()} colours, {changed} pixels unlike the menu")
        if results.colour_count() < 8 or changed < WIDTH * HEIGHT // 10:
            raise RoadFailure("the results picture is nearly blank or nearly the menu")

        self.retry(WRONG_ROWS[0])

        self.tap("AddSubResultCloseButton")
        back = self.wait_for("the test menu again", lambda m: m.visible("SelectMenuWindow")
                             and m.hidden("AddSubResultContent") and m.objects["AddSubStartButton"].tappable)
        caption = back.text("AddSubGradeText")
        if caption != "You are the 10th Grade":
            raise RoadFailure(f"the menu's caption says {caption!r} after grade 10 was passed")
        # The retry's answer is still on the abacus: clear it, and the menu is as it was at the start
        # but for grade 10's caption and stars.
        self.clear_abacus()
        changes = box(back, ["AddSubStar0", "AddSubStar2", "AddSubGradeText"])
        self.poll_screen("the menu again with grade 10's three stars",
                         lambda p, m: self.filled_stars(p, m) == 3
                         and p.differing_pixels(self.menu_picture, outside=changes) == 0, "menu-after.png")
        if self.recorded_grades()[9] != (3, True):
            raise RoadFailure(f"the record changed after the test: {self.recorded_grades()}")

        self.app.terminate()
        status = self.app.wait(timeout=PATIENCE)
        if status != 0:
            raise RoadFailure(f"the app ended with status {status} when asked to quit")
        log("the app quit cleanly")

    def marked(self, picture, current, retried=None):
        """True when each wrong row shows a cross and a line through its answer, and each right row a
        check mark and no line: red, the retried row in the retry colour."""
        for row in range(10):
            item = f"AddSubResultItem{row}"
            colour = RETRY_CYAN if row == retried else MARK_RED
            wrong = row in WRONG_ROWS and row != retried
            mark = current.objects[item + "Batsu"]
            # A mark is a shade over the question: its colour as laid on the row's paper.
            shade = tuple(round(c * mark.alpha + p * (1 - mark.alpha)) for c, p in zip(colour, ROW_PAPER))
            drawn = share(picture, mark, shade) > MARK_SHARE
            # The three marks share one square: a cross has its upper-left arm, a check mark has not.
            upper_left = near(picture.pixel(mark.x - 0.3 * mark.w, mark.y - 0.3 * mark.h), shade)
            struck = share(picture, current.objects[item + "NgLine"], colour) > MARK_SHARE
            if not drawn or upper_left != wrong or struck != wrong:
                return False
        return True

    def retry(self, row):
        """Taps the wrong row, answers its question right this time and waits for the results again,
        the row checked anew."""
        item = f"AddSubResultItem{row}"
        self.tap(item)
        label = f"Q{row + 1} / 10"
        asked = self.wait_for(f"question {row + 1} asked again", lambda m: m.hidden("AddSubResultContent")
                              and m.visible("AddSubQuestionWindow") and m.text("AddSubQuestionNoText") == label)
        if question_sum(asked) != self.sums[row]:
            raise RoadFailure(f"the retry of row {row} asks a question of another sum")
        self.set_abacus(self.sums[row])
        self.tap_until("AddSubAnswerArea", "the results to open again", lambda m: m.visible("AddSubResultContent"))
        # A retry is practice: the verdict and the record stay those of the test.
        self.results_shown("Pass!(8/10)")
        self.poll_screen("the retried row checked in the retry colour",
                         lambda p, m: self.marked(p, m, retried=row), "retried.png")
        if self.recorded_grades()[9] != (3, True):
            raise RoadFailure(f"the retry changed the record: {self.recorded_grades()}")

    def poll_screen(self, what, condition, name):
        """Takes pictures of the screen until `condition(picture, map)` holds; that picture."""
        deadline = time.monotonic() + PATIENCE
        while True:
            current = self.fresh_map()
            picture = self.screenshot(name)
            if condition(picture, current):
                log(f"screen shows {what} ({name})")
                return picture
            if time.monotonic() > deadline:
                raise RoadFailure(f"timed out waiting for the screen to show {what}; last picture {picture.path}")
            time.sleep(POLL)


def question_sum(current):
    """The sum of the lines of the question on screen."""
    lines = sorted((name for name in current.objects if name.startswith("QuestionsLine8_") and name.endswith("Text")
                    and current.visible(name)), key=lambda name: int(name[len("QuestionsLine8_"):-len("Text")]))
    if len(lines) != 8:
        raise RoadFailure(f"grade 10's question shows {len(lines)} lines, not 8")
    try:
        return sum(int(current.text(name).replace("−", "-").replace(",", "")) for name in lines)
    except ValueError:
        raise RoadFailure(f"a question line is no number: {[current.text(name) for name in lines]}")


def share(picture, shown, colour):
    """The share of the object's rectangle drawn near `colour`."""
    left, top = int(shown.x - shown.w / 2), int(shown.y - shown.h / 2)
    right, bottom = int(shown.x + shown.w / 2), int(shown.y + shown.h / 2)
    points = [(x, y) for y in range(max(0, top), min(HEIGHT, bottom)) for x in range(max(0, left), min(WIDTH, right))]
    return sum(1 for x, y in points if near(picture.pixel(x, y), colour)) / max(1, len(points))


def box(current, names):
    """The (left, top, right, bottom) box around the named objects' rectangles."""
    shown = [current.objects[name] for name in names]
    return (min(o.x - o.w / 2 for o in shown), min(o.y - o.h / 2 for o in shown),
            max(o.x + o.w / 2 for o in shown), max(o.y + o.h / 2 for o in shown))


def centre(current, name):
    found = current.objects.get(name)
    return (found.x, found.y) if found is not None else None


def walk(road_class, usage, prefix):
    """Walks one road of `road_class` with the command line's binary and picture folder; usage is printed
    for a wrong command line. The process's exit status: 0 walked, 1 failed, 2 usage, SKIP without the
    tools."""
    if len(sys.argv) not in (2, 3):
        print(usage, file=sys.stderr)
        return 2
    missing = [tool for tool in ("Xvfb", "xdotool", "import") if shutil.which(tool) is None]
    if missing:
        print(f"skipped: {', '.join(missing)} not installed (scripts/deps.sh installs them)")
        return SKIP
    binary = os.path.abspath(sys.argv[1])
    keep = os.path.abspath(sys.argv[2]) if len(sys.argv) == 3 else None
    if keep:
        os.makedirs(keep, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix=prefix) as work:
        walker = road_class(binary, work, keep)
        try:
            walker.road()
        except (RoadFailure, subprocess.TimeoutExpired) as failure:
            log(f"FAILED: {failure}")
            walker.leave_evidence()
            if walker.app_log_text():
                print("app output:\n" + walker.app_log_text())
            return 1
        finally:
            walker.stop()
    log("the road is done")
    return 0


def main():
    return walk(Road, __doc__, "soroban-road-")

if __name__ == "__main__":
    sys.exit(main())
