"""The web page as a teacher and a student use it, in headless Chromium: the
stack panel beside the terminal, drawn from the program's trace events; the
step controls and their keys; links that type lines (?run=) and the
session's link; a phone's width and its touch bar; Tab through every
control; the colours of every text; the page's words in both languages;
what a page that cannot run says.

The panel is checked against the events the page was given (recorded on
their way in): after each step, the stacks it draws are the run's starting
stacks with the pushes, pops and clears since replayed on them. Pictures of the panel for items 1, 11, 12, 14 and 15
are kept in the artifacts folder (SQSTACK_WEB_ARTIFACTS).
"""

import os
import re
import unittest

from test_page import ARTIFACTS, COLS, Scenario, drive, on_screen  # noqa: E402
import test_apps_expression as expression  # noqa: E402
import test_puzzles_hanoi as hanoi  # noqa: E402
from test_trace import row  # noqa: E402
from program_words import say  # noqa: E402
from transcript import PAUSE, menu  # noqa: E402

EXPRESSION_ROW = on_screen(expression.PROMPT)
# A row of the expression's table: its step, opter and opval.
ROW = re.compile(r"^\s*\d+\s+\[([^]]*)\]\s+\[([^]]*)\]")
VALUE_15 = "        The value of the Expression is: 15"


def shown(value):
    """A value as the panel writes it (as JavaScript's String() does)."""
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, float) and value.is_integer():
        return str(int(value))
    if isinstance(value, list):
        return "(" + ", ".join(shown(v) for v in value) + ")"
    return {"\n": "\\n", " ": "\u2420", "\t": "\\t"}.get(value, str(value))


def stacks_after(events):
    """Every stack's contents after the events of the newest run: its run
    event's stacks with each push, pop and clear replayed on them (a pop
    takes the top value). What the panel must draw."""
    start = max(i for i, e in enumerate(events) if e["event"] == "run")
    stacks = {name: list(values) for name, values in events[start]["stacks"].items()}
    for event in events[start + 1:]:
        kind = event["event"]
        if kind not in ("push", "pop", "clear"):
            continue
        stack = stacks.setdefault(event["stack"], [])
        if kind == "push":
            stack.append(event["value"])
        elif kind == "pop":
            if stack:
                stack.pop()
        else:
            stack.clear()
    return stacks


def upto_step(events, n):
    """The events of the newest run up to its nth step shown as a line."""
    start = max(i for i, e in enumerate(events) if e["event"] == "run")
    seen = 0
    for i in range(start, len(events)):
        if "text" in events[i]:
            seen += 1
            if seen == n:
                return events[:i + 1]
    raise AssertionError("the run has no step %d" % n)


def artifact(name):
    return os.path.join(ARTIFACTS, name)


def stepping():
    """The expression example, opened by its link: Step by Space, by the
    button and by Enter; digits then Enter; Back and Forward; Play and Pause;
    to the end of the run."""
    s = Scenario("stepping", query="?step&run=12&run=3*(7-2)")
    s.events = True
    s.act({"waitPaused": 1}, {"probe": "panel", "as": "1"},
          {"key": " "}, {"waitPaused": 2}, {"probe": "panel", "as": "2"},
          {"click": "#step-step"}, {"waitPaused": 3}, {"probe": "panel", "as": "3"},
          {"key": "Enter"}, {"waitPaused": 4}, {"probe": "panel", "as": "4"},
          {"type": "2"}, {"key": "Enter"}, {"waitPaused": 6}, {"probe": "panel", "as": "6"},
          {"key": "ArrowLeft"}, {"waitPanel": {"lines": 5, "view": 5}}, {"probe": "panel", "as": "back 5"},
          {"click": "#step-back"}, {"waitPanel": {"lines": 4, "view": 4}}, {"probe": "panel", "as": "back 4"},
          {"key": "ArrowRight"}, {"waitPanel": {"lines": 5, "view": 5}}, {"probe": "panel", "as": "forward 5"},
          {"key": " "}, {"waitPaused": 7}, {"probe": "panel", "as": "7"},
          {"key": "p"}, {"waitPaused": 9}, {"key": "p"}, {"probe": "panel", "as": "played"},
          {"click": "#step-end"}, {"waitRunOver": True}, {"waitLast": EXPRESSION_ROW},
          {"probe": "panel", "as": "end"}, {"snapshot": "end", "cells": []})
    return s


def lines_alike():
    """The knapsack's search says "skip W5 = 2: 9 + 2 > 10" at three steps
    (6, 23 and 50): Back lights each step's own line, found by its step's
    number. The English menu (0) gives the trace's English words."""
    s = Scenario("lines alike", query="?step&run=0&run=13&run=")
    s.viewport = [1280, 900]
    s.events = True
    s.act({"waitPaused": 1}, {"type": "59"}, {"key": "Enter"}, {"waitPaused": 60},
          {"snapshot": "rows", "cells": []})
    at = 60
    for step in (50, 23, 6):
        s.act(*[{"key": "ArrowLeft"}] * (at - step),
              {"waitPanel": {"lines": step, "view": step}}, {"probe": "panel", "as": "back %d" % step})
        at = step
    return s


def run_links():
    """Lines given by the address, a raw + and an encoded one among them, are
    typed when the program asks; the session's link gives them back, with
    what was typed after them."""
    s = Scenario("run links", query="?run=12&run=1+2*3&run=2%2B2")
    s.act({"waitRow": "The value of the Expression is: 7"},
          {"waitRow": "The value of the Expression is: 4"}, {"waitLast": EXPRESSION_ROW},
          {"type": "0"}, {"key": "Enter"}, {"waitLast": on_screen(PAUSE)},
          {"click": "#copy-link"}, {"waitSelector": "#copied"},
          {"probe": "page"}, {"snapshot": "typed", "cells": []})
    return s


# The quiz of 3*(7-2): what the operator table says at each of its seven
# questions.
QUIZ_ANSWERS = ["<", "<", "<", ">", "=", ">", "="]
FIRST_QUESTION = "top #, read *: push, reduce or pair? (< > =)"


def quiz_row(text):
    """A line of the quiz in the terminal, as a row pattern."""
    return "^" + re.escape(on_screen("\t  | " + text)) + "$"


def choice(answer):
    return '#quiz-choices [data-choice="%s"]' % answer


def quiz():
    """?quiz with the lines of a link: the expression 3*(7-2) answered with
    the quiz's buttons, all seven right, with Back and Forward at a question;
    then 1+2 with a wrong answer by its key, a button and an answer typed in
    the terminal; then Ctrl-C at a question."""
    s = Scenario("quiz", query="?quiz&run=0&run=12&run=3*(7-2)")
    s.viewport = [1280, 900]
    s.events = True
    s.act({"waitQuestion": {"count": 1, "phase": "open"}},
          {"waitRow": quiz_row("? " + FIRST_QUESTION)},
          {"probe": "panel", "as": "q1"}, {"probe": "contrast", "as": "contrast open"},
          {"probe": "page"}, {"screenshot": artifact("quiz-1280.png")},
          {"tabTrail": 30, "as": "tabs"}, {"click": "#terminal"})
    for n, answer in enumerate(QUIZ_ANSWERS[:-1], start=1):
        s.act({"click": choice(answer)}, {"waitQuestion": {"count": n + 1, "phase": "open"}},
              {"probe": "panel", "as": "q%d" % (n + 1)})
        if n + 1 == 4:
            # Steps 1 to 6 are shown; the question is before step 7.
            s.act({"key": "ArrowLeft"}, {"waitPanel": {"lines": 5, "view": 5}},
                  {"probe": "panel", "as": "back"},
                  {"key": "ArrowRight"}, {"waitPanel": {"lines": 6, "view": "newest"}},
                  {"probe": "panel", "as": "forward"})
    s.act({"click": choice(QUIZ_ANSWERS[-1])}, {"waitRow": quiz_row(say("kScore", 7, 7))},
          {"waitLast": EXPRESSION_ROW}, {"probe": "panel", "as": "scored"},
          {"probe": "contrast", "as": "contrast answered"})
    # 1+2 asks three times: top #, read + (<); top +, read # (>); top #, read # (=).
    s.act({"type": "1+2"}, {"key": "Enter"}, {"waitQuestion": {"count": 1, "phase": "open"}},
          {"blur": True}, {"type": ">"}, {"waitRow": quiz_row(say("kWrong", "<"))},
          {"waitQuestion": {"count": 2, "phase": "open"}}, {"waitVerdict": "wrong"},
          {"probe": "panel", "as": "wrong"}, {"click": choice(">")},
          {"waitQuestion": {"count": 3, "phase": "open"}},
          {"click": "#terminal"}, {"type": "="}, {"key": "Enter"},
          {"waitRow": quiz_row(say("kScore", 2, 3))}, {"waitLast": EXPRESSION_ROW},
          {"probe": "panel", "as": "typed"})
    s.act({"type": "2*3"}, {"key": "Enter"}, {"waitQuestion": {"count": 1, "phase": "open"}},
          {"ctrl": "c"}, {"waitRunOver": True},
          {"waitLast": on_screen(PAUSE)}, {"probe": "panel", "as": "stopped"},
          {"snapshot": "end", "cells": []})
    return s


# 1+2*3 asks five times: top #, read + (<); top +, read * (<); top *, read
# the end # (>); top +, read # (>); top #, read # (=).
PLUS_ANSWERS = ["<", "<", ">", ">", "="]


def teacher_link():
    """The teacher's link of the quiz of two expressions: each line of the
    link is typed at the dialogue's prompt, none as the reply to a
    question."""
    s = Scenario("teacher link", query="?quiz&run=0&run=12&run=3*(7-2)&run=1%2B2*3")
    s.viewport = [1280, 900]
    for n, answer in enumerate(QUIZ_ANSWERS, start=1):
        s.act({"waitQuestion": {"count": n, "phase": "open"}}, {"click": choice(answer)})
    s.act({"waitRow": quiz_row(say("kScore", 7, 7))})
    for n, answer in enumerate(PLUS_ANSWERS, start=1):
        s.act({"waitQuestion": {"count": n, "phase": "open"}}, {"probe": "panel", "as": "second %d" % n},
              {"click": choice(answer)})
    s.act({"waitRow": quiz_row(say("kScore", 5, 5))}, {"waitLast": EXPRESSION_ROW}, {"sleep": 300},
          {"probe": "panel", "as": "over"}, {"snapshot": "over", "cells": []})
    return s


def quiz_phone():
    """The quiz on a phone, in Chinese: the drawing, the question and its
    buttons on the screen together, answered with a touch."""
    s = Scenario("quiz phone", query="?quiz&run=12&run=3*(7-2)")
    s.viewport = [390, 844]
    s.touch = True
    s.act({"waitQuestion": {"count": 1, "phase": "open"}}, {"probe": "panel", "as": "q1"},
          {"probe": "layout", "as": "layout"}, {"probe": "view", "as": "view"},
          {"screenshot": artifact("quiz-390.png")},
          {"tap": choice("<")}, {"waitQuestion": {"count": 2, "phase": "open"}},
          {"probe": "panel", "as": "q2"}, {"snapshot": "q2", "cells": []})
    return s


def phone():
    """A phone's width: 80 columns without sideways scrolling, the touch bar's
    digits and Enter start Hanoi 20, its Stop stops it."""
    s = Scenario("phone")
    s.viewport = [390, 844]
    s.touch = True
    s.act({"waitLast": on_screen(menu())}, {"probe": "layout", "as": "menu"},
          {"blur": True}, {"tap": "#terminal"}, {"tabTrail": 0, "as": "tapped"},
          {"click": '#touch-bar [data-key="1"]'}, {"click": '#touch-bar [data-key="1"]'},
          {"click": '#touch-bar [data-key="Enter"]'}, {"waitLast": on_screen(hanoi.PROMPT)},
          {"click": '#touch-bar [data-key="2"]'}, {"click": '#touch-bar [data-key="0"]'},
          {"click": '#touch-bar [data-key="Enter"]'},
          {"waitRow": {"pattern": "^\\s+Step (\\d+): ", "atLeast": 2000}},
          {"click": '#touch-bar [data-key="stop"]'}, {"waitLast": on_screen(PAUSE)},
          {"probe": "layout", "as": "stopped"}, {"snapshot": "stopped", "cells": []},
          {"screenshot": artifact("phone-390.png")})
    return s


def narrow():
    """The smallest width: 320 px, in step mode with its bars."""
    s = Scenario("narrow", query="?step")
    s.viewport = [320, 640]
    s.act({"waitLast": on_screen(menu())}, {"probe": "layout", "as": "menu"},
          {"screenshot": artifact("phone-320.png")})
    return s


def keyboard():
    """Tab from the terminal reaches every control and comes back; Shift-Tab
    goes the other way."""
    s = Scenario("keyboard", query="?step&run=12&run=3*(7-2)")
    s.viewport = [1280, 900]
    s.act({"waitPaused": 1}, {"tabTrail": 60, "as": "forward"},
          {"click": "#terminal"}, {"tabTrail": -2, "as": "backward"},
          {"probe": "layout", "as": "wide"})
    return s


def items():
    """Each kind of panel, a few steps into a run, pictured; and the colour
    of every text the page shows with it."""
    runs = [
        ("1", "?step&run=1", 16),
        ("11", "?step&run=11&run=3", 5),
        ("12", "?step&run=0&run=12&run=3*(7-2)", 7),
        ("14", "?step&run=0&run=14&run=4", 12),
        ("15", "?step&run=15&run=", 40),
    ]
    scenarios = []
    for item, query, steps in runs:
        s = Scenario("item " + item, query=query)
        s.viewport = [1280, 900]
        s.events = True
        s.act({"waitPaused": 1}, {"type": str(steps - 1)}, {"key": "Enter"}, {"waitPaused": steps},
              {"waitSaid": True}, {"probe": "panel", "as": "panel"}, {"probe": "contrast", "as": "contrast"},
              {"screenshot": artifact("panel-%s.png" % item), "element": "#panel-side"},
              {"key": "ArrowLeft"}, {"waitPanel": {"lines": steps - 1, "view": steps - 1}},
              {"probe": "contrast", "as": "contrast back"})
        scenarios.append(s)
    return scenarios


# A few steps of each demonstration with the Chinese menu: its query and
# the steps taken.
CHINESE_RUNS = [
    ("3", "?step&run=3&run=5", 1), ("7", "?step&run=7&run=12321", 5), ("8", "?step&run=8&run=10&run=2&run=6", 3),
    ("8 exact", "?step&run=8&run=2&run=10&run=101", 3), ("9", "?step&run=9&run=121", 5),
    ("10", "?step&run=10&run=(]", 2), ("11", "?step&run=11&run=3", 5), ("12", "?step&run=12&run=3*(7-2)", 7),
    ("12 value", "?step&run=12&run=3*(7-2)", 12), ("13", "?step&run=13&run=", 6), ("14", "?step&run=14&run=4", 12),
    ("15", "?step&run=15&run=", 120),
]


def chinese():
    """Each kind of panel with the Chinese menu, a few steps into its run."""
    scenarios = []
    for name, query, steps in CHINESE_RUNS:
        s = Scenario("chinese " + name, query=query)
        s.viewport = [1280, 900]
        s.events = True
        s.act({"waitPaused": 1})
        if steps > 1:
            s.act({"type": str(steps - 1)}, {"key": "Enter"}, {"waitPaused": steps})
        s.act({"probe": "panel", "as": "panel"})
        scenarios.append(s)
    return scenarios


def languages():
    """The page's words follow the menu's language until its own button picks
    one; the terminal's rows carry the language of their text."""
    s = Scenario("languages")
    s.act({"waitLast": on_screen(menu())}, {"probe": "page", "as": "zh"},
          {"type": "0"}, {"key": "Enter"}, {"waitLast": on_screen(menu(english=True))},
          {"probe": "page", "as": "en"},
          {"click": "#language"}, {"probe": "page", "as": "picked zh"},
          {"type": "0"}, {"key": "Enter"}, {"waitLast": on_screen(menu())},
          {"type": "0"}, {"key": "Enter"}, {"waitLast": on_screen(menu(english=True))},
          {"probe": "page", "as": "still zh"})
    return s


def cannot_run():
    """Opened from the disk, without WebAssembly, and loading slowly."""
    from_disk = Scenario("from disk")
    from_disk.file = True
    from_disk.act({"waitSelector": "#problem"}, {"probe": "page"},
                  {"screenshot": artifact("from-disk.png")})
    no_wasm = Scenario("no WebAssembly")
    no_wasm.noWasm = True
    no_wasm.act({"waitSelector": "#problem"}, {"probe": "page"})
    slow = Scenario("slow")
    slow.delayWasm = 1500
    slow.act({"probe": "page", "as": "loading"}, {"screenshot": artifact("loading.png")},
             {"waitLast": on_screen(menu())}, {"probe": "page", "as": "loaded"})
    return [from_disk, no_wasm, slow]


def scenarios():
    return [stepping(), lines_alike(), run_links(), quiz(), teacher_link(), quiz_phone(), phone(), narrow(), keyboard(),
            languages()] + \
        items() + chinese() + cannot_run()


def plan_entry(s):
    entry = {"name": s.name, "query": s.query, "actions": s.actions}
    for option in ("viewport", "touch", "events", "file", "noWasm", "delayWasm", "noWasmFile",
                   "reducedMotion", "downloads"):
        if hasattr(s, option):
            entry[option] = getattr(s, option)
    return entry


class PanelPage(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        os.makedirs(ARTIFACTS, exist_ok=True)
        cls.scenarios = {s.name: s for s in scenarios()}
        cls.results = drive([plan_entry(s) for s in cls.scenarios.values()], "plan-panel.json",
                            "result-panel.json")

    def result(self, name):
        record = self.results[name]
        failed = record["snapshots"].get("failed", {}).get("rows", [])[-30:]
        self.assertEqual([], record["errors"], "\n".join(failed))
        return record

    def assertPanelShows(self, probe, events, lines):
        """The panel draws the stacks of `events` at its step `lines`: the
        expression's as its row shows them (the stacks as the step finds
        them), Q's columns counted from 1 as the terminal counts them."""
        self.assertEqual(str(lines), probe["lines"])
        stacks = stacks_after(events)
        row = ROW.match(probe["stepLine"])
        # At an open question the newest drawing shows what the next step finds.
        asking = probe["view"] == "newest" and probe["quiz"]["phase"] == "open"
        if "opter" in stacks and row and not asking:
            stacks = {"opter": row.group(1).split(), "opval": row.group(2).split()}
        # Queens' columns and the maze's cells count from 1, as the terminal
        # counts them: the maze's [1, 1] is its cell 2,2.
        if "Q" in stacks:
            stacks["Q"] = [c + 1 for c in stacks["Q"]]
        if "S" in stacks:
            stacks["S"] = ["%d,%d" % (r + 1, c + 1) for r, c in stacks["S"]]
        want = {name: [shown(v) for v in values] for name, values in stacks.items()
                if name != "frames"}
        got = {name: values for name, values in probe["stacks"].items() if name in stacks}
        # A long stack shows its top elements, and how many are below them.
        for name, values in got.items():
            hidden = probe["hidden"].get(name, 0)
            if hidden > 0 and name in want:
                self.assertEqual(len(want[name]), hidden + len(values), name)
                want[name] = want[name][hidden:]
        if "frames" in stacks:
            # Hanoi's open calls are drawn in words around their four values.
            want["frames"] = [[str(f["n"]), f["from"], f["via"], f["to"]] for f in stacks["frames"]]
            got["frames"] = [re.findall(r"\d+|\b[ABC]\b", text) for text in got.get("frames", [])]
        self.assertEqual(want, got)

    def test_each_step_draws_the_stacks_of_the_events(self):
        probes = self.result("stepping")["probes"]
        for n in (1, 2, 3, 4, 6, 7):
            with self.subTest(step=n):
                probe = probes[str(n)]
                events = probe["events"]
                self.assertEqual(n, probe["debug"]["kept"])
                self.assertTrue(probe["debug"]["pending"], "the program waits")
                self.assertPanelShows(probe, events, n)
                # The step's trace line is marked in the terminal.
                text = [e for e in events if "text" in e][-1]["text"]
                self.assertIsNotNone(probe["marked"], "no line of the step on the screen")
                self.assertIn(text.strip()[:30], probe["marked"])
        # The first step of 3*(7-2): # on opter, then 3 on opval.
        self.assertEqual(["#"], probes["1"]["stacks"]["opter"])

    def test_back_and_forward_show_earlier_steps_without_the_program(self):
        probes = self.result("stepping")["probes"]
        events = probes["6"]["events"]
        for name, step in (("back 5", 5), ("back 4", 4), ("forward 5", 5)):
            with self.subTest(name):
                probe = probes[name]
                self.assertEqual(events, probe["events"], "the program took no step")
                self.assertEqual(str(step), probe["view"])
                self.assertPanelShows(probe, upto_step(events, step), step)
                text = [e for e in upto_step(events, step) if "text" in e][-1]["text"]
                self.assertIsNotNone(probe["marked"], "no line of the step on the screen")
                self.assertIn(text.strip()[:30], probe["marked"])
        # Step goes on from the newest state.
        self.assertEqual("newest", probes["7"]["view"])
        self.assertPanelShows(probes["7"], probes["7"]["events"], 7)

    def test_back_lights_the_line_of_its_own_step(self):
        record = self.result("lines alike")
        rows = record["snapshots"]["rows"]["rows"]
        for step in (50, 23, 6):
            with self.subTest(step=step):
                probe = record["probes"]["back %d" % step]
                shown = [e for e in probe["events"] if "text" in e]
                text = shown[step - 1]["text"]
                self.assertEqual("skip W5 = 2: 9 + 2 > 10", text)
                # The nth line of these words is the nth step that has them.
                nth = [e["text"] for e in shown[:step]].count(text) - 1
                alike = [i for i, row in enumerate(rows) if row == on_screen("\t  | " + text)]
                self.assertEqual(3, len(alike))
                self.assertEqual(alike[nth], probe["debug"]["markedRow"])

    def test_play_pause_and_to_the_end(self):
        record = self.result("stepping")
        played = record["probes"]["played"]
        self.assertGreaterEqual(played["debug"]["kept"], 9)
        self.assertFalse(played["debug"]["playing"])
        end = record["probes"]["end"]
        self.assertFalse(end["debug"]["runActive"])
        self.assertEqual({"done"}, {e["how"] for e in end["events"] if e["event"] == "end"})
        self.assertEqual(["15"], end["stacks"]["opval"])
        rows = record["snapshots"]["end"]["rows"]
        self.assertIn(VALUE_15, rows)
        self.assertEqual(EXPRESSION_ROW, rows[-1])

    def test_live_region_says_the_steps(self):
        probe = self.result("stepping")["probes"]["7"]
        # The last push or pop, by its stack's name, with the stack after it.
        self.assertRegex(probe["say"], r"^(opter|opval) ")

    def test_run_links_type_their_lines_and_the_session_link_gives_them_back(self):
        record = self.result("run links")
        rows = record["snapshots"]["typed"]["rows"]
        self.assertIn(on_screen(expression.PROMPT + "1+2*3"), rows)
        self.assertIn(on_screen(expression.PROMPT + "2+2"), rows)
        page = record["probes"]["page"]
        self.assertTrue(page["sessionLink"].endswith("/?run=12&run=1%2B2*3&run=2%2B2&run=0"),
                        page["sessionLink"])
        modes = {m["mode"]: m for m in page["modes"]}
        self.assertEqual("?step&run=12&run=1%2B2*3&run=2%2B2", modes["step"]["href"])
        self.assertEqual("?trace&run=12&run=1%2B2*3&run=2%2B2", modes["trace"]["href"])
        self.assertEqual("page", modes["off"]["current"])
        # Every worked example opens in step mode, with its lines; the quiz's
        # in quiz mode.
        self.assertGreaterEqual(len(page["examples"]), 7)
        for _, href in page["examples"]:
            self.assertRegex(href, r"^\?(step|quiz)(&run=[^&]*)+$")
        self.assertIn("?quiz&run=12&run=3*(7-2)", [href for _, href in page["examples"]])

    def test_quiz_question_shows_the_stacks_as_the_step_finds_them(self):
        record = self.result("quiz")
        probes = record["probes"]
        first = probes["q1"]
        # Asked before step 2 (push *): # on opter, 3 on opval, nothing pushed yet.
        self.assertEqual({"opter": ["#"], "opval": ["3"]},
                         {k: first["stacks"][k] for k in ("opter", "opval")})
        self.assertEqual("1", first["lines"])
        self.assertEqual(FIRST_QUESTION, first["events"][-1]["question"])
        self.assertEqual(FIRST_QUESTION, first["quiz"]["question"])
        # Each button says what it means.
        self.assertEqual([{"choice": c, "label": label, "disabled": False, "key": c}
                          for c, label in (("<", "< push"), (">", "> reduce"), ("=", "= pair"))],
                         first["quiz"]["choices"])
        self.assertTrue(first["quiz"]["shown"])
        self.assertEqual("console-side", first["quiz"]["place"], "right under the terminal")
        self.assertEqual("en", first["quiz"]["questionLang"])
        # The live region says each question at once, with its number.
        self.assertTrue(first["say"].startswith("Question 1: " + FIRST_QUESTION), first["say"])
        # At every question the panel draws the stacks of the events so far:
        # those of the step before, none of the step asked about.
        for n in range(2, 8):
            with self.subTest(question=n):
                probe = probes["q%d" % n]
                self.assertIn("question", probe["events"][-1])
                self.assertPanelShows(probe, probe["events"], int(probe["lines"]))
                self.assertEqual("open", probe["quiz"]["phase"])
                # The verdict of the answer before in the program's words,
                # the score, then the question: each a sentence.
                # The program's words made sentences (a capital, a full stop).
            said = lambda words: re.escape(words[0].upper() + words[1:] + ".")
            self.assertRegex(probe["say"], r"^%s %s Question %d: " % (
                said(say("kRight")), said(say("kScore", n - 1, n - 1)), n))
        self.assertEqual({"opter": ["#", "*"], "opval": ["3"]},
                         {k: probes["q2"]["stacks"][k] for k in ("opter", "opval")})
        # The drawing and the step's line show one moment: the asked step's
        # row as the terminal shows it at the question, with ? for its
        # action, and the stacks it finds, which the label names.
        for n in range(1, 8):
            with self.subTest(row=n):
                probe = probes["q%d" % n]
                row = ROW.match(probe["stepLine"])
                self.assertIsNotNone(row, probe["stepLine"])
                self.assertTrue(probe["stepLine"].endswith("?"), probe["stepLine"])
                k = int(probe["stepLine"].split()[0])
                self.assertEqual(int(probe["lines"]) + 1, k)
                self.assertEqual("the stacks as step %d finds them (as its row in the table shows them)" % k,
                                 probe["moment"])
                self.assertEqual({"opter": row.group(1).split(), "opval": row.group(2).split()},
                                 {name: probe["stacks"][name] for name in ("opter", "opval")})
        # Before step 7 (reduce 7 - 2 = 5) the three values are still there.
        self.assertEqual(["3", "7", "2"], probes["q4"]["stacks"]["opval"])
        modes = {m["mode"]: m for m in probes["page"]["modes"]}
        self.assertEqual("page", modes["quiz"]["current"])
        self.assertEqual("?step&run=0&run=12&run=3*(7-2)", modes["step"]["href"])

    def test_quiz_answered_with_the_buttons(self):
        record = self.result("quiz")
        probes = record["probes"]
        scored = probes["scored"]
        # Seven questions, seven answers typed by the buttons, all right.
        self.assertEqual(["0", "12", "3*(7-2)"] + QUIZ_ANSWERS, scored["typed"])
        # The run is over: the box is cleared, its score in the results.
        self.assertEqual({"phase": "idle", "question": None, "choices": []},
                         {k: scored["quiz"][k] for k in ("phase", "question", "choices")})
        self.assertEqual({"asked": 7, "right": 7}, scored["quiz"]["score"])
        self.assertEqual("The run is over: 7 of 7 right.", scored["quiz"]["note"])
        self.assertEqual(["expression 3*(7-2): 7 of 7 right"], scored["results"])
        rows = record["snapshots"]["end"]["rows"]
        first_run = rows[:rows.index(on_screen("\t  | " + say("kScore", 7, 7)))]
        self.assertEqual(7, first_run.count(on_screen("\t  | " + say("kRight"))))
        # The program's verdicts, as its answer events carry them: seven
        # rights in the first run, in the terminal as in the events; the
        # words of a wrong answer's verdict (1+2's first, without its
        # answer) in none of its rows.
        answers = [e for e in probes["typed"]["events"] if e["event"] == "answer"]
        first, second = ([e for e in answers if e["run"] == run] for run in sorted({e["run"] for e in answers}))
        self.assertEqual([(True, say("kRight"))] * 7, [(e["right"], e["verdict"]) for e in first])
        wrong = second[0]
        self.assertFalse(wrong["right"])
        self.assertTrue(wrong["verdict"].endswith(" " + wrong["expected"]), wrong["verdict"])
        not_right = wrong["verdict"][:-len(wrong["expected"])].strip()
        self.assertEqual(say("kWrong", "").strip(), not_right)
        self.assertEqual([], [row for row in first_run if not_right in row])
        self.assertIn(on_screen("\t  | " + wrong["verdict"]), rows)
        self.assertIn(VALUE_15, rows)
        # 1+2: a wrong key is named, a button and a typed answer are right.
        self.assertIn(on_screen("\t  | " + say("kWrong", "<")), rows)
        self.assertIn(on_screen("\t  | " + say("kScore", 2, 3)), rows)
        typed = probes["typed"]
        self.assertEqual(["expression 3*(7-2): 7 of 7 right", "expression 1+2: 2 of 3 right"],
                         typed["results"])
        # Ctrl-C at a question: the run stops, the box clears; nothing was
        # answered, so no score.
        stopped = probes["stopped"]
        self.assertEqual({"phase": "idle", "question": None}, {k: stopped["quiz"][k] for k in ("phase", "question")})
        self.assertEqual(2, len(stopped["results"]))
        # The question cut is not counted: no score, and its step is not
        # shown as if it had been answered; after the question, the
        # program's word.
        self.assertEqual([on_screen("\t  | " + row(2, "[#]", "[2]", "*", "?")),
                          on_screen("\t  | ? top #, read *: push, reduce or pair? (< > =)"),
                          "^C", "        Interrupted.", on_screen(PAUSE)], rows[-5:])
        self.assertEqual([], [r for r in rows[rows.index(on_screen(expression.PROMPT + "2*3")):]
                              if "score" in r])

    def test_a_links_lines_are_typed_at_prompts_never_as_replies(self):
        record = self.result("teacher link")
        probes = record["probes"]
        # The second expression's questions, its first on the bottom #.
        first = probes["second 1"]["quiz"]
        self.assertEqual("top #, read +: push, reduce or pair? (< > =)", first["question"])
        over = probes["over"]
        self.assertEqual(["expression 3*(7-2): 7 of 7 right", "expression 1+2*3: 5 of 5 right"], over["results"])
        self.assertEqual(["0", "12", "3*(7-2)"] + QUIZ_ANSWERS + ["1+2*3"] + PLUS_ANSWERS, over["typed"])
        rows = record["snapshots"]["over"]["rows"]
        self.assertIn(on_screen(expression.PROMPT + "1+2*3"), rows)
        self.assertIn("        The value of the Expression is: 7", rows)
        # No reply was asked for again.
        self.assertEqual([], [r for r in rows if "answer with" in r])

    def test_quiz_verdict_reason_and_score_in_the_box(self):
        probes = self.result("quiz")["probes"]
        wrong = probes["wrong"]
        quiz = wrong["quiz"]
        # Not by colour alone: the words say it, with the program's reason
        # (its rule for the bottom # on top: + is pushed).
        reason = "on top of the bottom #, + is pushed: the table says <"
        self.assertEqual("wrong", quiz["verdictClass"])
        self.assertEqual([reason], quiz["reason"])
        # The program's verdict, as the terminal shows it.
        self.assertIn("✗ " + say("kWrong", "<") + "Why:", quiz["verdict"])
        self.assertTrue(quiz["verdict"].startswith("The last question: top #, read +:"), quiz["verdict"])
        self.assertTrue(quiz["verdict"].endswith(reason), quiz["verdict"])
        # The score beside the question asked next.
        self.assertEqual(say("kScore", 0, 1), quiz["scoreText"])
        self.assertEqual("top +, read #: push, reduce or pair? (< > =)", quiz["question"])
        # The live region says the verdict, its reason, the score, then the
        # next question, each a sentence of its own.
        # (The program's words made sentences: a capital, a full stop.)
        sentence = lambda words: words[0].upper() + words[1:] + "."
        self.assertTrue(wrong["say"].startswith(
            sentence(say("kWrong", "<")) + " Why: " + reason + ". " + sentence(say("kScore", 0, 1)) +
            " Question 2: top +, read #: push, reduce or pair? (< > =). Answer with"), wrong["say"])

    def test_back_and_forward_at_a_question(self):
        probes = self.result("quiz")["probes"]
        asked = probes["q4"]
        for name, step, view in (("back", 5, "5"), ("forward", 6, "newest")):
            with self.subTest(name):
                probe = probes[name]
                self.assertEqual(asked["events"], probe["events"], "the program took no step")
                self.assertEqual(view, probe["view"])
                self.assertPanelShows(probe, upto_step(asked["events"], step), step)
                self.assertEqual("open", probe["quiz"]["phase"], "the question stays open")

    def test_quiz_buttons_by_keyboard(self):
        probes = self.result("quiz")["probes"]
        tabs = probes["tabs"]
        # Tab reaches the three answers, one after the other, the first
        # within three Tabs of the terminal.
        at = tabs.index("choice[<]")
        self.assertEqual(["choice[<]", "choice[>]", "choice[=]"], tabs[at:at + 3])
        self.assertEqual("terminal", tabs[0])
        self.assertLessEqual(at, 3, tabs[:6])

    def test_quiz_on_a_phone(self):
        record = self.result("quiz phone")
        probes = record["probes"]
        layout = probes["layout"]
        self.assertLessEqual(layout["scrollWidth"], layout["innerWidth"])
        view = probes["view"]
        self.assertEqual("drawing", view["view"])
        for part in ("figure", "question", "choices"):
            self.assertGreaterEqual(view[part]["top"], 0, part)
            self.assertLessEqual(view[part]["bottom"], view["innerHeight"], part)
        first = probes["q1"]["quiz"]
        self.assertEqual("console-side", first["place"])
        self.assertEqual("zh-CN", first["questionLang"])
        self.assertEqual("栈顶 #，读入 *：入栈、归约还是配对？(< > =)", first["question"])
        self.assertTrue(probes["q1"]["say"].startswith("第 1 题：栈顶 #"), probes["q1"]["say"])
        self.assertEqual({"opter": ["#", "*"], "opval": ["3"]},
                         {k: probes["q2"]["stacks"][k] for k in ("opter", "opval")})
        self.assertIn(on_screen("\t  | 答对了"), record["snapshots"]["q2"]["rows"])
        # The verdict's heading joins the question with a Chinese colon.
        self.assertTrue(probes["q2"]["quiz"]["verdict"].startswith("上一题：栈顶 #，读入 *"), probes["q2"]["quiz"]["verdict"])
        self.assertTrue(probes["q2"]["quiz"]["verdict"].endswith("✓ 答对了"), probes["q2"]["quiz"]["verdict"])
        # The live region: the verdict, the score, the next question, each a
        # sentence of its own.
        self.assertTrue(probes["q2"]["say"].startswith("答对了。得分：1 题答对 1 题。第 2 题：栈顶 *"), probes["q2"]["say"])

    def test_phone_width_has_no_sideways_scroll_and_stop_works(self):
        record = self.result("phone")
        for name in ("menu", "stopped"):
            layout = record["probes"][name]
            self.assertLessEqual(layout["scrollWidth"], layout["innerWidth"], name)
            self.assertLessEqual(layout["terminalRight"], layout["innerWidth"], name)
            self.assertEqual(COLS, layout["cols"])
            self.assertLess(layout["fontSize"], 15)
            self.assertTrue(layout["touchBar"])
        # A tap on the terminal gives it the focus: a phone opens its keyboard.
        self.assertEqual(["terminal"], record["probes"]["tapped"])
        rows = record["snapshots"]["stopped"]["rows"]
        self.assertEqual(["^C", "        Interrupted.", on_screen(PAUSE)], rows[-3:])
        self.assertRegex(rows[-4], r"^ {8}Step \d+: Move from [ABC] to [ABC]$")

    def test_narrowest_width(self):
        layout = self.result("narrow")["probes"]["menu"]
        self.assertLessEqual(layout["scrollWidth"], 320)
        self.assertLessEqual(layout["terminalRight"], 320)
        # At the menu the terminal is shown, with its bars; the drawing is
        # behind the switch.
        self.assertTrue(layout["stepBar"] and layout["touchBar"])
        self.assertFalse(layout["panel"])

    def test_tab_reaches_every_control(self):
        record = self.result("keyboard")
        forward = record["probes"]["forward"]
        self.assertEqual("terminal", forward[0])
        # Round the page and back to the terminal.
        self.assertIn("terminal", forward[1:])
        # Paused at the first step: Back and Forward cannot act, and Tab
        # passes them by.
        for control in ("#language", "#step-step", "#step-play", "#step-speed",
                        "#step-end", "#step-stop", "#maze-file", "#mode-off", "#mode-trace",
                        "#mode-step", "#copy-link", "#panel-toggle"):
            self.assertIn(control, forward)
        for control in ("#step-back", "#step-forward", "#step-scrub"):
            self.assertNotIn(control, forward)
        self.assertGreaterEqual(sum(1 for f in forward if f == "a"), 7, "the worked examples")
        backward = record["probes"]["backward"]
        self.assertEqual(["terminal", "#language"], backward[:2])
        wide = record["probes"]["wide"]
        self.assertTrue(wide["panelBeside"])
        self.assertEqual(15, wide["fontSize"])
        self.assertFalse(wide["touchBar"])

    def test_every_text_colour_has_contrast(self):
        checked = 0
        for name, s in self.scenarios.items():
            for probe_name, probe in self.result(name)["probes"].items():
                if not probe_name.startswith("contrast"):
                    continue
                for pair, seen in probe.items():
                    checked += 1
                    self.assertGreaterEqual(seen["ratio"], 4.5, "%s: %s (%r)" % (name, pair, seen["text"]))
        self.assertGreater(checked, 20)

    def test_terminal_colours_have_contrast(self):
        theme = self.result("languages")["probes"]["zh"]["theme"]
        purple = theme["magenta"]
        # The program writes bright white, light green, light aqua and light
        # yellow on purple, its trace light yellow on blue; after it, the
        # default pair.
        pairs = [(theme[c], purple) for c in ("brightWhite", "brightGreen", "brightCyan",
                                             "brightYellow")]
        pairs.append((theme["brightYellow"], theme["blue"]))
        pairs.append((theme["foreground"], theme["background"]))
        for fg, bg in pairs:
            self.assertGreaterEqual(contrast(fg, bg), 4.5, (fg, bg))

    def test_panel_pictures(self):
        for item in ("1", "11", "12", "14", "15"):
            with self.subTest(item=item):
                probe = self.result("item " + item)["probes"]["panel"]
                self.assertPanelShows(probe, probe["events"], int(probe["lines"]))
                self.assertGreater(os.path.getsize(artifact("panel-%s.png" % item)), 2000)
                # The run headed as the program heads it, in the menu's
                # language of the run (English after the 0 of the query).
                run = [e for e in probe["events"] if e["event"] == "run"][-1]
                english = "run=0&" in self.scenarios["item " + item].query
                self.assertEqual({"text": run["heading"], "lang": "en" if english else "zh-CN"}, probe["runTitle"])
        panel = self.result("item 1")["probes"]["panel"]
        self.assertIn("20", panel["text"], "s has grown to 20 slots")
        pegs = self.result("item 11")["probes"]["panel"]["stacks"]
        self.assertEqual(3, sum(len(pegs[p]) for p in "ABC"))

    def test_queens_columns_count_as_the_terminal_counts(self):
        probe = self.result("item 14")["probes"]["panel"]
        # The step's line ends with Q as the terminal writes it: columns from 1.
        self.assertEqual("row 4: 1 2 attacked, push 3  [2 4 1 3]", probe["stepLine"])
        self.assertEqual(["2", "4", "1", "3"], probe["stacks"]["Q"])
        self.assertIn("columns from 1", probe["text"])
        self.assertNotIn("from 0", probe["text"])
        # The live region counts so too.
        self.assertEqual("Q: push 3. Now 2 4 1 3.", probe["say"])

    def test_maze_cells_count_as_the_terminal_counts(self):
        probe = self.result("item 15")["probes"]["panel"]
        # The step's line ends with S as the terminal writes it; the panel
        # shows its top cells the same.
        written = re.search(r"\[(?:\.\.\. \([^)]*\) )?([^]]*)\]$", probe["stepLine"]).group(1).split()
        cells = probe["stacks"]["S"]
        self.assertGreaterEqual(len(cells), 5)
        self.assertEqual(written[-len(cells):], cells[-len(written):])
        # The live region says them so too (S 入栈 2,11。现在是 … 4,6 ... 2,11。).
        self.assertTrue(probe["say"].startswith("S 入栈 " + cells[-1]), probe["say"])
        self.assertIn(" ".join(cells[-8:]) + "。", probe["say"])

    def test_expression_drawing_and_row_show_one_moment(self):
        probe = self.result("item 12")["probes"]["panel"]
        # Step 7 reduces 7 - 2: its row and the drawing show the stacks it finds.
        self.assertEqual("   7  [# * ( -]   [3 7 2]     )     reduce 7 - 2 = 5", probe["stepLine"])
        self.assertEqual({"opter": ["#", "*", "(", "-"], "opval": ["3", "7", "2"]},
                         {k: probe["stacks"][k] for k in ("opter", "opval")})
        self.assertIn("the stacks as step 7 finds them", probe["text"])

    def test_no_english_word_on_the_chinese_panel(self):
        # The stacks' names are the program's (the terminal writes them so
        # in Chinese), as are the lines typed.
        names = {"opter", "opval", "QQQQQ"}
        for name, _, _ in CHINESE_RUNS:
            with self.subTest(name):
                probe = self.result("chinese " + name)["probes"]["panel"]
                run = [e for e in probe["events"] if e["event"] == "run"][-1]
                self.assertEqual({"text": run["heading"], "lang": "zh-CN"}, probe["runTitle"])
                self.assertEqual(set(), set(re.findall(r"[A-Za-z]{2,}", probe["text"])) - names, probe["text"])
        # Item 12's action in the row's words, as the terminal's row says it.
        reduce = self.result("chinese 12")["probes"]["panel"]
        self.assertEqual({"text": "归约 7 - 2 = 5", "lang": "zh-CN"}, reduce["action"])
        self.assertTrue(reduce["stepLine"].endswith("归约 7 - 2 = 5"), reduce["stepLine"])
        self.assertEqual("值为 15", self.result("chinese 12 value")["probes"]["panel"]["action"]["text"])
        self.assertIn("递归栈", self.result("chinese 11")["probes"]["panel"]["text"])
        self.assertEqual("4 皇后，递归搜索", self.result("chinese 14")["probes"]["panel"]["runTitle"]["text"])

    def test_words_follow_the_menu_until_picked(self):
        probes = self.result("languages")["probes"]
        self.assertEqual("zh-CN", probes["zh"]["lang"])
        self.assertEqual("en", probes["en"]["lang"])
        self.assertEqual("zh-CN", probes["picked zh"]["lang"])
        self.assertEqual("zh-CN", probes["still zh"]["lang"])
        self.assertNotEqual(probes["zh"]["help"], probes["en"]["help"])
        self.assertTrue(probes["zh"]["screenReader"])
        for lang, text in probes["zh"]["rowLangs"]:
            chinese = any("\u4e00" <= c <= "\u9fff" for c in text)
            self.assertEqual("zh-CN" if chinese else "en", lang, text)

    def test_a_page_that_cannot_run_says_why(self):
        disk = self.result("from disk")["probes"]["page"]["problem"]
        self.assertIn("python3 -m http.server", disk)
        self.assertIn("file://", disk)
        wasm = self.result("no WebAssembly")["probes"]["page"]["problem"]
        self.assertIn("WebAssembly", wasm)
        slow = self.result("slow")["probes"]
        self.assertTrue(slow["loading"]["loading"])
        self.assertIsNone(slow["loading"]["problem"])
        self.assertFalse(slow["loaded"]["loading"])


def contrast(a, b):
    def luminance(colour):
        channels = [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]
        lin = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
        return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]
    high, low = sorted([luminance(a), luminance(b)], reverse=True)
    return (high + 0.05) / (low + 0.05)


if __name__ == "__main__":
    unittest.main()
