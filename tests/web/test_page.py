"""The web page in headless Chromium: a session through every menu item typed
into the page's terminal, line editing and pasting, Ctrl-C in long runs and
at prompts, the end of the program and its new start, and the maze file
control.

Each scenario is written from the same expected texts as the console's
transcript tests (tests/e2e), with the lines the page echoes put where the
program reads them. drive_page.js types the scenario into the page, waiting
at each read until the terminal shows what the program must have written by
then, and records the terminal's buffer; the tests compare it row by row
with what a terminal of the page's width shows for the expected text
(screen.py).

Environment: SQSTACK_SITE (the built page, default build-web/site),
SQSTACK_WEB_ARTIFACTS (where the plan, the result and the screenshot go,
default build-web/browser-test), NODE_PATH (puppeteer-core's folder).
"""

import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.realpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))

import test_apps_expression as expression  # noqa: E402
import test_apps_number_conversion as conversion  # noqa: E402
import test_apps_palindrome_number as palindrome_number  # noqa: E402
import test_apps_text as text  # noqa: E402
import test_puzzles_hanoi as hanoi  # noqa: E402
import test_puzzles_knapsack as knapsack  # noqa: E402
import test_puzzles_maze as maze  # noqa: E402
import test_puzzles_queens as queens  # noqa: E402
import test_shell as shell  # noqa: E402
import test_stack_commands as stack  # noqa: E402
import test_trace as trace  # noqa: E402
from screen import render, width  # noqa: E402
from transcript import (EXIT_CHOICE, FAREWELL_TAIL, NOTICE, PAUSE, STACK_EMPTY, START,  # noqa: E402
                        VERSE, listing, menu, status)

SITE = os.environ.get("SQSTACK_SITE", os.path.join(ROOT, "build-web", "site"))
ARTIFACTS = os.path.realpath(
    os.environ.get("SQSTACK_WEB_ARTIFACTS", os.path.join(ROOT, "build-web", "browser-test")))
DRIVER = os.path.join(HERE, "drive_page.js")
COLS = 80

# Colours as xterm.js's buffer gives them: palette indexes.
PURPLE, BRIGHT_WHITE, GREEN, AQUA, YELLOW = 5, 15, 10, 14, 11

# The farewell picture is the program's own drawing; its rows are checked by
# their shape (test_shell.BIRD_SHAPE), so the expected text holds this mark
# in their place.
PICTURE = "\u00a4"


def farewell_screen():
    """The farewell screen as the expected text holds it: the picture's rows
    as marks of the right lengths, the verse beside the second."""
    lines = ["\t" + PICTURE * length for length, _, _ in shell.BIRD_SHAPE]
    lines[1] += VERSE
    return "\n" + "\n".join(lines) + "\n" + FAREWELL_TAIL


class Scenario:
    """What the page's terminal is given, in order (the program's output and
    the page's echo of the typed lines), and the actions that drive it."""

    def __init__(self, name, query=""):
        self.name = name
        self.query = query
        self.stream = ""
        self.actions = []
        self.expected = {}  # snapshot name -> expected rows

    def out(self, text):
        self.stream += text
        return self

    def rows(self):
        return render(self.stream, COLS).text_rows()

    def wait(self):
        """The program waits for a line here: the screen must show all it
        wrote so far."""
        rows = self.rows()
        self.actions.append({"wait": {"rows": len(rows), "last": rows[-1]}})
        return self

    def act(self, *actions):
        self.actions.extend(actions)
        return self

    def line(self, typed):
        """Waits for the program's read, types a line and presses Enter; the
        page echoes it."""
        self.wait()
        self.act({"type": typed}, {"key": "Enter"})
        return self.out(typed + "\n")

    def back_to_menu(self, english=False):
        """The pause after a demonstration, Enter, and the menu again."""
        self.out(PAUSE).line("")
        return self.out("\n\n" + menu(english))

    def snapshot(self, name, cells=()):
        """Records the buffer once it shows everything so far."""
        self.wait()
        self.actions.append({"snapshot": name, "cells": [list(c) for c in cells]})
        self.expected[name] = self.rows()
        return self

    def cell_of(self, needle, occurrence=0, offset=0):
        """(row, column) of a text in the expected rows; columns count wide
        characters twice."""
        found = [(r, row) for r, row in enumerate(self.rows()) if needle in row]
        r, row = found[occurrence]
        index = row.index(needle) + offset
        return r, sum(width(c) for c in row[:index])


SIXTY = list(range(60, 0, -1))


def session():
    """Items 0 to 16 as a student types them, with a rejected choice."""
    s = Scenario("session")
    s.out(START).line("0").out(menu(english=True)).line("0").out(menu())
    s.line("abc").out(NOTICE).line("1")
    s.out(stack.CREATED + listing(SIXTY)).back_to_menu()
    s.line("2").out(stack.SHOWN + status(SIXTY)).back_to_menu()
    s.line("3").out(stack.PUSH_PROMPT).line("-7")
    s.out(stack.PUSHED + status([-7] + SIXTY)).back_to_menu()
    s.line("4").out(stack.popped(-7) + status(SIXTY)).back_to_menu()
    s.line("5").out(stack.top_is(60) + status(SIXTY)).back_to_menu()
    s.line("6").out(stack.CLEARED).back_to_menu()
    s.line("7").out(text.PAL_HEAD + text.PAL_PROMPT).line("madam")
    s.out(text.YES + text.PAL_PROMPT).line("ab").out(text.NO + text.PAL_PROMPT).line("0")
    s.out(text.YES).back_to_menu()
    s.line("8").out(conversion.HEAD).line("16").out(conversion.OBJ_PROMPT).line("2")
    s.out(conversion.number_prompt(16)).line("1G")
    s.out(conversion.rejected(16, " can only be 0-9 and a-", "f", ".  ")).line("ff")
    s.out(conversion.results("ff", 16, 2, "255", "11111111")).back_to_menu()
    seventeen = [("10001", 2), ("101", 4), ("11", 16)] + [("h", b) for b in range(18, 63)]
    s.line("9").out(palindrome_number.HEAD + palindrome_number.PROMPT).line("17")
    s.out(palindrome_number.found(17, seventeen) + palindrome_number.PROMPT).line("79")
    s.out(palindrome_number.none(79) + palindrome_number.PROMPT).line("888")
    s.out(palindrome_number.FOUND_888).back_to_menu()
    s.line("10").out(text.BR_HEAD + text.BR_PROMPT).line("{[()]}")
    s.out(text.MATCH + text.BR_PROMPT).line(")(").out(text.NO_MATCH + text.BR_PROMPT).line("0")
    s.out(text.MATCH).back_to_menu()
    s.line("11").out(hanoi.INTRO + hanoi.PROMPT).line("3").out(hanoi.solved(3) + hanoi.PROMPT)
    s.line("8").out(hanoi.solved(8)).back_to_menu()
    s.line("12").out(expression.HEAD + expression.PROMPT).line("2+3*4")
    s.out(expression.value("14") + expression.PROMPT).line("1 + 2").out(expression.INVALID)
    s.line("+2").out(expression.value("3") + expression.PROMPT).line("0")
    s.out(expression.value("0")).back_to_menu()
    s.line("13").out(knapsack.INTRO).line("").out(knapsack.SOLUTIONS).back_to_menu()
    s.line("14").out(queens.INTRO).line("4").out(queens.run_text(4, True)[0]).back_to_menu()
    # No maze.txt loaded: the page behaves as a missing file does.
    s.line("15").out(maze.INTRO).line("x").out(maze.FAILED + maze.drawing(maze.DEFAULT) + PAUSE)
    s.wait().act({"screenshot": os.path.join(ARTIFACTS, "page.png")})
    s.line("").out("\n\n" + menu())
    s.line(EXIT_CHOICE).out(farewell_screen()).line("")
    s.act({"waitEnded": 0})
    s.snapshot("end", cells=[
        (0, COLS - 1),                                     # never written: purple from the start
        s.cell_of("疏影横斜水清浅", offset=-1),               # the menu: normal colour
        s.cell_of(NOTICE.strip()),                         # the notice: light aqua
        s.cell_of("Push data success"),                    # a status line: light green
        s.cell_of(PAUSE.strip()),                          # the pause: light yellow
        s.cell_of("■  1"),                                 # a maze wall
        s.cell_of("■  1", offset=3),                       # the maze road: light green
        s.cell_of(VERSE.strip()),                          # the farewell verse: light yellow
        s.cell_of(PICTURE, occurrence=0),                  # the bird: light aqua
        s.cell_of("Thank you for using"),                  # the farewell message
    ])
    return s


def editing():
    """Backspace over ASCII, over Chinese and across a wrapped row; a long
    pasted line; Ctrl-C over a selection; a pasted block read line by
    line."""
    s = Scenario("editing")
    s.out(START).line("7").out(text.PAL_HEAD + text.PAL_PROMPT).wait()
    s.act({"type": "ab你"}, {"key": "Backspace"}, {"type": "ba"}, {"key": "Enter"})
    s.out("abba\n" + text.YES + text.PAL_PROMPT).wait()
    # 71 letters from column 8 leave one column: the wide character wraps
    # whole; rubbing it out goes back to the row above.
    s.act({"type": "a" * 71 + "你b"}, {"key": "Backspace"}, {"key": "Backspace"},
          {"type": "a"}, {"key": "Enter"})
    s.out("a" * 72 + "\n" + text.YES + text.PAL_PROMPT).wait()
    # Judged by whole characters, 你你 reads the same backward.
    s.act({"type": "你好"}, {"key": "Backspace"}, {"type": "你"}, {"key": "Enter"})
    s.out("你你\n" + text.YES + text.PAL_PROMPT).wait()
    # A long pasted line, shown over many rows.
    long_line = "x" * 3000 + "y" + "x" * 3000
    s.act({"paste": long_line + "\n"}).out(long_line + "\n" + text.YES + text.PAL_PROMPT)
    s.line("0").out(text.YES)
    s.back_to_menu().wait()
    # The lines of a paste are shown as the program takes them, and the
    # pause keeps them (it drops only what was typed ahead).
    # Ctrl-C over selected text copies it and stops nothing.
    s.act({"selectAll": True}, {"ctrl": "c"}, {"selectAll": False})
    s.act({"paste": "3\n5\n\n2\n"})
    s.out("3\n" + stack.PUSH_PROMPT + "5\n" + stack.PUSHED + status([5]) + PAUSE + "\n")
    s.out("\n\n" + menu() + "2\n" + stack.SHOWN + status([5]) + PAUSE)
    s.snapshot("edited")
    return s


INTERRUPTED = "^C\n\tInterrupted." + PAUSE
# The row after N queens' hundredth board, before its searches count on.
DOTS = r"^\s+\.{9}$"


def on_screen(text):
    """The row that the last line of `text` makes."""
    return render(text.split("\n")[-1], COLS).text_rows()[-1]


def interrupting():
    """Ctrl-C at a prompt, during Hanoi 20 and during N queens 16 returns to
    the menu; at the menu it ends the program, and the page starts it anew."""
    s = Scenario("interrupting")
    s.out(START).line("3").out(stack.PUSH_PROMPT).wait()
    s.act({"ctrl": "c"}).out(INTERRUPTED).line("").out("\n\n" + menu())
    s.snapshot("at a prompt")
    s.line("11").out(hanoi.INTRO + hanoi.PROMPT).line("20")
    # It keeps drawing while it runs: a late step shows up, then Ctrl-C.
    s.act({"waitRow": {"pattern": "^\\s+Step (\\d+): ", "atLeast": 20000}}, {"ctrl": "c"},
          {"waitLast": on_screen(PAUSE)},
          {"snapshot": "hanoi", "cells": []},
          {"key": "Enter"}, {"waitLast": on_screen(menu())},
          {"type": "14"}, {"key": "Enter"}, {"waitLast": on_screen(queens.INTRO)},
          {"type": "16"}, {"key": "Enter"}, {"waitRow": DOTS},
          {"ctrl": "c"}, {"waitLast": on_screen(PAUSE)},
          {"snapshot": "queens", "cells": []},
          {"key": "Enter"}, {"waitLast": on_screen(menu())},
          {"type": "3"}, {"key": "Enter"}, {"type": "5"}, {"key": "Enter"},
          {"waitLast": on_screen(PAUSE)}, {"key": "Enter"},
          {"waitLast": on_screen(menu())},
          {"ctrl": "c"}, {"waitEnded": 130}, {"snapshot": "ended", "cells": []},
          {"key": "Enter"})
    # A new start: a fresh program, whose stack is empty again.
    s.stream = ""
    s.out(START).line("2").out(STACK_EMPTY + PAUSE).snapshot("started again")
    return s


def type_ahead():
    """A line typed while a search runs is dropped before the pause; Ctrl-D
    on an empty line ends the input, and with it the program."""
    s = Scenario("type-ahead")
    s.out(START).line("14").out(queens.INTRO).wait()
    s.act({"type": "13"}, {"key": "Enter"}, {"waitRow": DOTS},
          {"type": "5"}, {"key": "Enter"}, {"waitLast": on_screen(PAUSE)},
          {"snapshot": "pause", "cells": []},
          {"key": "Enter"}, {"waitLast": on_screen(menu())},
          {"ctrl": "d"}, {"waitEnded": 0}, {"snapshot": "ended", "cells": []})
    return s


def maze_file():
    """The maze.txt control: a loaded file serves item 15; forgotten, the
    file is missing again."""
    grid = maze.loaded_maze()
    s = Scenario("maze file")
    s.act({"mazeFile": MAZE_PATH})
    s.out(START).line("15").out(maze.INTRO).line("x")
    s.out(maze.LOADED + maze.data(grid) + maze.drawing(grid)).back_to_menu()
    s.act({"mazeForget": True})
    s.line("15").out(maze.INTRO).line("x").out(maze.FAILED + maze.drawing(maze.DEFAULT) + PAUSE)
    s.snapshot("maze")
    return s


MAZE_PATH = os.path.join(ARTIFACTS, "maze.txt")

# A trace row: light yellow on blue.
BLUE = 4


def traced():
    """The page opened as index.html?trace runs sqstack --trace: the two-stack
    table of an expression, as the console's trace transcript has it (the
    trace speaks the menu's language: English after 0). The 0 that leaves
    the item is not traced."""
    s = Scenario("traced", query="?trace")
    s.out(START).line("0").out(menu(english=True))
    s.line("12").out(expression.HEAD + expression.PROMPT).line("3*(7-2)")
    s.out(trace.BREAK + trace.TABLE_3_TIMES_7_MINUS_2 + expression.value("15")
          + expression.PROMPT).line("0")
    s.out(expression.value("0")).back_to_menu(english=True)
    s.snapshot("traced", cells=[
        s.cell_of("| step"),                         # a trace row: black on purple
        s.cell_of("The value of the Expression"),    # the dialogue after it
    ])
    return s


def scenarios():
    return [session(), editing(), interrupting(), type_ahead(), maze_file(), traced()]


def drive(scenarios, plan_name, result_name, env=None):
    """Runs the scenarios (plan entries) in headless Chromium through the
    driver, in the environment `env` (by default this process's); the plan
    and the result are kept among the artifacts under the names given.
    Returns the result: each scenario's snapshots and probes."""
    plan = os.path.join(ARTIFACTS, plan_name)
    with open(plan, "w") as f:
        json.dump({"scenarios": scenarios}, f, indent=1)
    result = os.path.join(ARTIFACTS, result_name)
    if os.path.exists(result):
        os.remove(result)
    subprocess.run(["node", DRIVER, SITE, plan, result], check=True, timeout=900, env=env)
    with open(result) as f:
        return json.load(f)


class Page(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        os.makedirs(ARTIFACTS, exist_ok=True)
        with open(MAZE_PATH, "w") as f:
            f.write(maze.grid_text(maze.loaded_maze()))
        cls.scenarios = {s.name: s for s in scenarios()}
        cls.results = drive([{"name": s.name, "query": s.query, "actions": s.actions}
                             for s in cls.scenarios.values()], "plan.json", "result.json")

    def result(self, name):
        record = self.results[name]
        self.assertEqual([], record["errors"],
                         "\n".join(record["snapshots"].get("failed", {}).get("rows", [])[-40:]))
        return record

    def assertRows(self, expected, actual):
        """Row by row; the farewell picture's rows by their shape."""
        self.assertEqual(len(expected), len(actual), "\n".join(actual[-20:]))
        for number, (want, got) in enumerate(zip(expected, actual)):
            if PICTURE in want:
                self.assertPictureRow(want, got)
            else:
                self.assertEqual(want, got, "row %d" % number)

    def assertPictureRow(self, want, got):
        start = want.index(PICTURE)
        length = want.count(PICTURE)
        shape = [s for s in shell.BIRD_SHAPE if s[0] == length]
        self.assertTrue(shape, want)
        drawing = got[start:start + length]
        self.assertEqual(" " * start, got[:start])
        self.assertEqual(want[start + length:], got[start + length:])
        self.assertTrue(all(32 <= ord(c) < 127 for c in drawing), drawing)
        self.assertIn((length, len(drawing.rstrip(" ")), len(drawing) - len(drawing.lstrip(" "))),
                      shell.BIRD_SHAPE)

    def test_session_through_every_item(self):
        record = self.result("session")
        end = record["snapshots"]["end"]
        self.assertEqual(COLS, end["cols"])
        self.assertRows(self.scenarios["session"].expected["end"], end["rows"])
        colours = [(c["fg"], c["bg"]) for c in end["cells"]]
        self.assertTrue(all(c["palette"] for c in end["cells"]))
        self.assertEqual(PURPLE, colours[0][1])
        self.assertEqual([(BRIGHT_WHITE, PURPLE), (AQUA, PURPLE), (GREEN, PURPLE),
                          (YELLOW, PURPLE), (BRIGHT_WHITE, PURPLE), (GREEN, PURPLE),
                          (YELLOW, PURPLE), (AQUA, PURPLE), (BRIGHT_WHITE, PURPLE)], colours[1:])
        self.assertEqual(["=", "I", "P", "P", "■", "1", "暗"], [c["chars"] for c in end["cells"][1:8]])
        self.assertTrue(os.path.getsize(os.path.join(ARTIFACTS, "page.png")) > 0)
        self.assertEqual("mode-off", end["mode"])

    def test_line_editing_and_paste(self):
        record = self.result("editing")
        self.assertRows(self.scenarios["editing"].expected["edited"],
                        record["snapshots"]["edited"]["rows"])

    def test_ctrl_c(self):
        record = self.result("interrupting")
        snaps = record["snapshots"]
        s = self.scenarios["interrupting"]
        self.assertRows(s.expected["at a prompt"], snaps["at a prompt"]["rows"])
        pause = on_screen(PAUSE)
        # Hanoi: every step shown is whole and the right one, then ^C on a
        # line of its own, and the program's word.
        rows = snaps["hanoi"]["rows"]
        self.assertEqual(["^C", "        Interrupted.", pause], rows[-3:])
        self.assertEqual(1, "".join(rows).count("^C"))
        moves = hanoi.moves(20)
        steps = [r for r in rows[:-3] if r.startswith("        Step ")]
        self.assertGreater(len(steps), 5000)
        self.assertEqual(steps[-1], rows[-4])
        for row in steps:
            number, source, target = re.fullmatch(
                r" {8}Step (\d+): Move from ([ABC]) to ([ABC])", row).groups()
            self.assertEqual(moves[int(number) - 1], (source, target), row)
        # N queens: stopped in its search, after the boards.
        rows = snaps["queens"]["rows"]
        self.assertEqual(["        .........", "^C", "        Interrupted.", pause], rows[-4:])
        # Ctrl-C at the menu: the program ended with status 130.
        self.assertEqual("        Please choose:^C", snaps["ended"]["rows"][-2])
        self.assertRows(s.expected["started again"], snaps["started again"]["rows"])

    def test_type_ahead_and_ctrl_d(self):
        snaps = self.result("type-ahead")["snapshots"]
        # The stack search's count, its time (whole seconds), and the pause
        # with nothing typed at it.
        rows = snaps["pause"]["rows"]
        self.assertEqual("        There are 73712 solutions.", rows[-5])
        self.assertRegex(rows[-3], "^        Time used: [0-9]+$")
        self.assertEqual(["", on_screen(PAUSE)], rows[-2:])
        # Ctrl-D at the menu: the orderly end, a line end after the prompt.
        ended = snaps["ended"]["rows"]
        self.assertEqual(["        Please choose:", ""], ended[-2:])
        # Once it has ended, the pause's row still shows nothing typed at it
        # and one menu follows: the 5 never reached the pause.
        self.assertIn(on_screen(PAUSE), ended)
        after_pause = ended[ended.index(on_screen(PAUSE)) + 1:]
        self.assertEqual(1, sum("Please choose:" in row for row in after_pause))

    def test_maze_file(self):
        record = self.result("maze file")
        snap = record["snapshots"]["maze"]
        self.assertRows(self.scenarios["maze file"].expected["maze"], snap["rows"])
        # The forgotten file: none is loaded, as the control says in the
        # page's words (Chinese, as the menu).
        self.assertEqual("未载入 maze.txt：第 15 项找不到文件。", snap["mazeStatus"])

    def test_trace_mode(self):
        snap = self.result("traced")["snapshots"]["traced"]
        self.assertRows(self.scenarios["traced"].expected["traced"], snap["rows"])
        colours = [(c["fg"], c["bg"]) for c in snap["cells"]]
        # The trace line light yellow on blue, then the prompt's green on purple.
        self.assertEqual([(YELLOW, BLUE), (GREEN, PURPLE)], colours)
        self.assertEqual("mode-trace", snap["mode"])


class Sizes(unittest.TestCase):
    """The page's sizes are the build's: it prints them and keeps them in
    build-web/sizes.txt; the documentation says where to find them and
    writes no figure of its own, which would go stale."""

    def test_the_build_gives_the_sizes_and_the_documentation_none(self):
        with open(os.path.join(ROOT, "build-web", "sizes.txt")) as f:
            sizes = f.read()
        self.assertRegex(sizes, r"sqstack\.wasm: \d+ KB, \d+ KB gzipped")
        self.assertRegex(sizes, r"whole page: +\d+ KB, \d+ KB gzipped")
        with open(os.path.join(ROOT, "doc", "web.md"), encoding="utf-8") as f:
            doc = f.read()
        self.assertIn("build-web/sizes.txt", doc)
        # Figures in KB are the files' sizes (64 MB of events is a limit of
        # the page's).
        self.assertEqual([], re.findall(r"\d[\d,.]* ?KB\b", doc))


if __name__ == "__main__":
    unittest.main()
