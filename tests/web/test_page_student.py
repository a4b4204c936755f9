"""The web page in a student's hand, in headless Chromium: stepping past the
text trace's 400 lines, the scrubber over a run's steps, the play rates
and the moved elements travelling, phones (the drawing, the step's line and
the controls on the screen together, 44-pixel targets, 12-pixel text),
links and pastes that hold control characters, accessibility (axe-core in
every mode, what the live region says, the missing program's message), the
quiz's results and their download. Pictures of the page at 1280, 390 and
320 pixels in both languages are kept in the artifacts folder
(SQSTACK_WEB_ARTIFACTS).

The panel is checked against the events the page was given, as in
test_page_panel; the words the page says are written from its words'
tables and the program's.
"""

import datetime
import json
import os
import re
import unittest

from test_page import ARTIFACTS, ROOT, Scenario, drive, on_screen  # noqa: E402
from phone_fonts import font_env, font_sets  # noqa: E402
from test_page_panel import PanelPage, artifact, plan_entry, stacks_after, upto_step  # noqa: E402
from program_words import say  # noqa: E402
from transcript import menu  # noqa: E402

DOWNLOADS = os.path.join(ARTIFACTS, "downloads")
TODAY = datetime.date.today().isoformat()


def long_step():
    """Hanoi 9 (511 moves) in step mode: 398 steps at once, then Step past
    the 400th; 50 steps; the scrubber back to the first step and to the
    300th, Back from there; Play; to the end, and the scrubber after it."""
    s = Scenario("long step", query="?step&run=0&run=11&run=9")
    s.viewport = [1280, 900]
    s.events = True
    s.act({"waitPaused": 1}, {"type": "398"}, {"key": "Enter"}, {"waitPaused": 399},
          {"probe": "panel", "as": "399"},
          {"key": " "}, {"waitPaused": 400}, {"probe": "panel", "as": "400"},
          {"click": "#step-step"}, {"waitPaused": 401}, {"probe": "panel", "as": "401"},
          {"type": "50"}, {"key": "Enter"}, {"waitPaused": 451}, {"probe": "panel", "as": "451"},
          {"scrub": 1}, {"waitPanel": {"lines": 1, "view": 1}}, {"probe": "panel", "as": "scrub 1"},
          {"scrub": 300}, {"waitPanel": {"lines": 300, "view": 300}}, {"probe": "panel", "as": "scrub 300"},
          {"key": "ArrowLeft"}, {"waitPanel": {"lines": 299, "view": 299}}, {"probe": "panel", "as": "back 299"},
          # The scrubber by its keys.
          {"focus": "#step-scrub"}, {"key": "End"}, {"waitPanel": {"lines": 451, "view": "newest"}},
          {"key": "Home"}, {"waitPanel": {"lines": 1, "view": 1}}, {"key": "ArrowRight"},
          {"waitPanel": {"lines": 2, "view": 2}}, {"probe": "panel", "as": "keys 2"},
          {"click": "#step-step"}, {"waitPaused": 452},
          {"speed": 6}, {"rate": 600, "as": "played"}, {"probe": "panel", "as": "paused"},
          {"click": "#step-end"}, {"waitRunOver": True}, {"waitPanel": {"lines": 511, "view": "newest"}},
          {"probe": "panel", "as": "end"},
          {"scrub": 2}, {"waitPanel": {"lines": 2, "view": 2}}, {"probe": "panel", "as": "end 2"})
    return s


def rates():
    """Hanoi 14 played at 5, 50 and 1000 steps a second and as fast as
    possible, each for two seconds."""
    s = Scenario("rates", query="?step&run=0&run=11&run=14")
    s.viewport = [1280, 900]
    s.act({"waitPaused": 1})
    for index, name in ((2, "5"), (5, "50"), (7, "1000"), (8, "fastest")):
        s.act({"speed": index}, {"rate": 2000, "as": name})
    return s


def motion(reduced):
    """Hanoi 3 stepped by hand: the disk moved travels to its peg, unless the
    reader prefers reduced motion."""
    s = Scenario("motion reduced" if reduced else "motion", query="?step&run=0&run=11&run=3")
    s.viewport = [1280, 900]
    if reduced:
        s.reducedMotion = True
    s.act({"waitPaused": 1}, {"sleep": 400}, {"key": " "}, {"waitPaused": 2}, {"probe": "motion", "as": "2"},
          {"sleep": 400}, {"key": " "}, {"waitPaused": 3}, {"probe": "motion", "as": "3"})
    return s


LANGUAGES = {"zh": [], "en": ["0"]}


# What a phone is shown of each item: step mode and quiz mode's lines, the
# steps taken (the fourth step of Hanoi 4 has all its calls open, and the
# widest line; item 12's sixth, four operators and two values) and the
# answer that is wrong at the first question.
PHONE_RUNS = {
    ("step", "11"): (["11", "4"], 4, None),
    ("quiz", "11"): (["11", "3"], 0, "AB"),
    ("step", "12"): (["12", "3*(7-2)"], 6, None),
    ("quiz", "12"): (["12", "3*(7-2)"], 0, ">"),
}


def phone(width, height, language, mode, item, font):
    """A phone's screen in step mode (steps by touch) or quiz mode (a wrong
    answer by touch, and the next question) on Hanoi or an expression, in
    one language, its own text in one of the phones' CJK fonts: where the
    drawing, the step's line, the verdict and the controls stand, what is
    cut or broken, the size of every control and of the text."""
    runs, steps, wrong = PHONE_RUNS[(mode, item)]
    query = "?%s&%s" % (mode, "&".join("run=" + r for r in LANGUAGES[language] + runs))
    s = Scenario(phone_name(mode, language, width, item, font), query=query)
    s.viewport = [width, height]
    s.touch = True
    picture = artifact(phone_picture(mode, language, width, item, font))
    if mode == "step":
        s.act({"waitPaused": 1})
        for k in range(2, steps + 2):
            s.act({"tap": "#step-step"}, {"waitPaused": k})
    else:
        s.act({"waitQuestion": {"count": 1, "phase": "open"}}, {"tap": '#quiz-choices [data-choice="%s"]' % wrong},
              {"waitQuestion": {"count": 2, "phase": "open"}}, {"waitVerdict": "wrong"})
    s.act({"sleep": 300}, {"probe": "view", "as": "view"}, {"probe": "targets", "as": "targets"},
          {"probe": "fonts", "as": "fonts"}, {"screenshot": picture, "viewport": True})
    return s


def phone_name(mode, language, width, item, font):
    return "%s %s %d%s %s" % (mode, language, width, "" if item == "11" else " item " + item, font)


def phone_picture(mode, language, width, item, font):
    return "%s-%s-%d%s-%s.png" % (mode, language, width, "" if item == "11" else "-" + item, font)


def phone_menu(width, height):
    """A phone at the menu in step mode: the terminal shown, with its bars."""
    s = Scenario("menu %d" % width, query="?step")
    s.viewport = [width, height]
    s.touch = True
    s.act({"waitLast": on_screen(menu())}, {"probe": "view", "as": "view"},
          {"probe": "targets", "as": "targets"}, {"probe": "fonts", "as": "fonts"},
          {"screenshot": artifact("menu-%d.png" % width), "viewport": True})
    return s


def wide(language, mode):
    """The desktop's width, pictured in each language and mode."""
    runs = LANGUAGES[language] + (["11", "3"] if mode == "step" else ["12", "1+2"])
    query = "?%s&%s" % (mode, "&".join("run=" + r.replace("+", "%2B") for r in runs))
    s = Scenario("%s %s 1280" % (mode, language), query=query)
    s.viewport = [1280, 800]
    picture = artifact("%s-%s-1280.png" % (mode, language))
    if mode == "step":
        s.act({"waitPaused": 1}, {"type": "2"}, {"key": "Enter"}, {"waitPaused": 3}, {"sleep": 300},
              {"screenshot": picture, "viewport": True})
    else:
        s.act({"waitQuestion": {"count": 1, "phase": "open"}}, {"click": '#quiz-choices [data-choice=">"]'},
              {"waitQuestion": {"count": 2, "phase": "open"}}, {"waitVerdict": "wrong"}, {"sleep": 300},
              {"probe": "panel", "as": "panel"}, {"screenshot": picture, "viewport": True})
    return s


# Demonstrations whose drawing is taller than a small phone's box: their
# lines, and the steps taken.
TALL_RUNS = {"7": (["7", "abcdefgfedcba"], 13), "14": (["14", "8"], 30), "15": (["15", ""], 40)}


def tall(language, item):
    """A drawing taller than its box at 320 by 568: the maze's S and legend,
    the queens' stack, the palindrome's last push below the fold."""
    runs, steps = TALL_RUNS[item]
    s = Scenario("tall %s %s" % (item, language),
                 query="?step&" + "&".join("run=" + r for r in LANGUAGES[language] + runs))
    s.viewport = [320, 568]
    s.touch = True
    s.act({"waitPaused": 1}, {"type": str(steps - 1)}, {"key": "Enter"}, {"waitPaused": steps},
          {"sleep": 300}, {"probe": "view", "as": "view"},
          {"screenshot": artifact("tall-%s-%s-320.png" % (item, language)), "viewport": True},
          # Scrolled to its foot, the drawing's box shows the rest; the cue goes.
          {"eval": "document.getElementById('stacks').scrollTop = 1e6", "as": "scrolled"},
          {"sleep": 300}, {"probe": "view", "as": "foot"})
    return s


def maze_refused():
    """A maze file that item 15 cannot take: the control says why in the
    page's language, naming the student's file."""
    s = Scenario("maze refused")
    s.viewport = [1280, 900]
    status = {"eval": "[document.getElementById('maze-status').textContent,"
                      " document.getElementById('maze-status').lang]"}
    s.act({"waitLast": on_screen(menu())}, {"mazeFile": BAD_MAZE},
          {"type": "15"}, {"key": "Enter"}, {"waitRow": "others to load from maze.txt"},
          {"type": "x"}, {"key": "Enter"}, {"waitRow": "Press ANY key"}, {"sleep": 300},
          dict(status, **{"as": "zh"}), {"key": "Enter"}, {"waitLast": on_screen(menu())},
          {"type": "0"}, {"key": "Enter"}, {"waitLast": on_screen(menu(english=True))},
          dict(status, **{"as": "en"}))
    return s


BAD_MAZE = os.path.join(ARTIFACTS, "bad-maze.txt")


def quiz_focus():
    """A quiz answered by the keyboard on its buttons: the focus stays on
    them from one question to the next, and goes to the terminal when the
    run is over and the buttons go."""
    s = Scenario("quiz focus", query="?quiz&run=0&run=12&run=1%2B2")
    s.viewport = [1280, 900]
    s.act({"waitQuestion": {"count": 1, "phase": "open"}}, {"focus": '#quiz-choices [data-choice="<"]'},
          {"key": "Enter"}, {"waitQuestion": {"count": 2, "phase": "open"}}, {"tabTrail": 0, "as": "q2"},
          {"key": "Tab"}, {"key": "Enter"}, {"waitQuestion": {"count": 3, "phase": "open"}},
          {"tabTrail": 0, "as": "q3"}, {"key": "Tab"}, {"key": "Enter"},
          {"waitRunOver": True}, {"waitSelector": "#results"}, {"sleep": 300}, {"tabTrail": 1, "as": "over"})
    return s


def links():
    """Links whose lines hold control characters, and a paste that does."""
    escape = Scenario("link escape", query="?run=7&run=%1B%5B2J%1B%5B1%3B33mYour%20session%20expired")
    escape.act({"waitLast": on_screen(menu())}, {"sleep": 300}, {"probe": "panel", "as": "page"},
               {"snapshot": "rows", "cells": []})
    nul = Scenario("link nul", query="?run=0&run=7&run=a%00b")
    nul.act({"waitLast": on_screen(menu())}, {"sleep": 300}, {"probe": "panel", "as": "page"})
    paste = Scenario("paste control")
    paste.act({"waitLast": on_screen(menu())}, {"paste": "7\nab\x1b]8;;http://x\x07c\n0\n"}, {"sleep": 300},
              {"probe": "panel", "as": "refused"}, {"snapshot": "rows", "cells": []},
              {"paste": "3\n5\n"}, {"waitRow": "Push data success"}, {"probe": "panel", "as": "taken"})
    return [escape, nul, paste]


def accessibility():
    """axe-core in every mode and state; the live region's words for Hanoi's
    calls and a conversion's divisions; controls that cannot act hidden; the
    maze file's focus; the page without its program."""
    off = Scenario("a11y off")
    off.viewport = [1280, 900]
    off.act({"waitLast": on_screen(menu())}, {"axe": "axe menu"},
            {"eval": "[...document.scripts].filter((s) => s.src).map((s) => [s.getAttribute('src'), s.type])",
             "as": "scripts"},
            {"eval": "performance.getEntriesByType('resource').map((r) => new URL(r.name).pathname)",
             "as": "loaded"},
            {"eval": "Object.keys(window).filter((name) => /^sqstack|^Sqstack/i.test(name)).sort()",
             "as": "globals"},
            {"focus": "#maze-file"},
            {"eval": "[getComputedStyle(document.getElementById('maze-load')).outlineStyle,"
                     " getComputedStyle(document.getElementById('maze-status')).outlineStyle]",
             "as": "maze focus"})
    trace = Scenario("a11y trace", query="?trace&run=0&run=15&run=")
    trace.viewport = [1280, 900]
    trace.events = True
    trace.act({"waitRow": "Press ANY key"}, {"waitRunOver": True}, {"sleep": 300}, {"probe": "panel", "as": "panel"},
              {"probe": "targets", "as": "targets"}, {"axe": "axe trace"})
    step = Scenario("a11y step", query="?step&run=0&run=11&run=3")
    step.viewport = [1280, 900]
    step.act({"waitPaused": 1}, {"sleep": 700}, {"probe": "panel", "as": "1"},
             {"key": " "}, {"waitPaused": 2}, {"sleep": 700}, {"probe": "panel", "as": "2"},
             {"axe": "axe step"})
    divisions = Scenario("a11y divisions", query="?step&run=0&run=8&run=10&run=2&run=6")
    divisions.viewport = [1280, 900]
    divisions.events = True
    divisions.act({"waitPaused": 1})
    for k in (2, 3, 4):
        divisions.act({"key": " "}, {"waitPaused": k}, {"sleep": 700}, {"probe": "panel", "as": str(k)})
    quiz = Scenario("a11y quiz", query="?quiz&run=0&run=12&run=1%2B2")
    quiz.viewport = [1280, 900]
    quiz.act({"waitQuestion": {"count": 1, "phase": "open"}}, {"click": '#quiz-choices [data-choice=">"]'},
             {"waitQuestion": {"count": 2, "phase": "open"}}, {"waitVerdict": "wrong"}, {"axe": "axe question"},
             {"click": '#quiz-choices [data-choice=">"]'}, {"waitQuestion": {"count": 3, "phase": "open"}},
             {"click": '#quiz-choices [data-choice="="]'}, {"waitRunOver": True}, {"waitSelector": "#results"},
             {"probe": "targets", "as": "targets"}, {"axe": "axe results"})
    phone = Scenario("a11y phone", query="?step&run=0&run=12&run=3*(7-2)")
    phone.viewport = [390, 844]
    phone.touch = True
    phone.act({"waitPaused": 1}, {"axe": "axe phone"})
    missing = Scenario("no program file")
    missing.noWasmFile = True
    missing.act({"waitSelector": "#problem"}, {"probe": "page"}, {"axe": "axe problem"},
                {"screenshot": artifact("no-program.png")})
    return [off, trace, step, divisions, quiz, phone, missing]


def answered_in_the_terminal(s, *runs):
    """The questions of each run answered by lines typed in the terminal."""
    for answers in runs:
        for n, answer in enumerate(answers, start=1):
            s.act({"waitQuestion": {"count": n, "phase": "open"}}, {"type": answer}, {"key": "Enter"})
    return s


def results():
    """A quiz whose lines a link types, its answers typed in the terminal,
    its results and the download of its record under the student's name."""
    s = Scenario("results", query="?quiz&run=0&run=12&run=1%2B2&run=2*3&run=0")
    s.viewport = [1280, 900]
    s.events = True
    s.downloads = DOWNLOADS
    name = "sqstack-Zhang-San-%s.jsonl" % TODAY
    path = os.path.join(DOWNLOADS, name)
    if os.path.exists(path):
        os.remove(path)
    answered_in_the_terminal(s, ["<", ">", "="], ["push", "push", "pair"])
    s.act({"waitRow": "The value of the Expression is: 6"}, {"waitSelector": "#results"},
          {"probe": "panel", "as": "results"},
          {"fill": ["#student-name", "Zhang San"]}, {"click": "#download"}, {"waitDownload": name},
          {"probe": "panel", "as": "saved"},
          {"eval": "document.getElementById('download-note').textContent", "as": "note"},
          {"screenshot": artifact("results.png"), "element": "#results"},
          {"screenshot": artifact("results-page.png")})
    return s


def results_in_chinese():
    """A quiz with the Chinese menu: its results in Chinese; after the menu
    is switched to English (0), the list's words are English and the run's
    title stays as the run was headed."""
    s = Scenario("results zh", query="?quiz&run=12&run=1%2B2&run=0&run=")
    s.viewport = [1280, 900]
    answered_in_the_terminal(s, ["<", ">", "="])
    s.act({"waitLast": on_screen(menu())}, {"waitSelector": "#results"}, {"probe": "panel", "as": "zh"},
          {"type": "0"}, {"key": "Enter"}, {"waitLast": on_screen(menu(english=True))},
          {"probe": "panel", "as": "en"})
    return s


def quiz_answers():
    """Conversions: to base 16 a remainder's digit is typed in the quiz's
    field, which names the digits allowed; to base 2 the digits are
    buttons."""
    field = Scenario("quiz field", query="?quiz&run=0&run=8&run=10&run=16&run=255")
    field.viewport = [1280, 900]
    field.act({"waitQuestion": {"count": 1, "phase": "open"}}, {"probe": "panel", "as": "asked"},
              {"fill": ["#quiz-field", "f"]}, {"click": "#quiz-submit"},
              {"waitQuestion": {"count": 2, "phase": "open"}}, {"waitVerdict": "right"},
              {"probe": "panel", "as": "answered"},
              # Blanks alone where the answer is a digit: no answer, "show me".
              {"fill": ["#quiz-field", "  "]}, {"click": "#quiz-submit"},
              {"waitVerdict": "shown"}, {"probe": "panel", "as": "blank"})
    # Where the answer is a character, a blank alone is the blank.
    blank = Scenario("quiz blank", query="?quiz&run=0&run=7&run=a%20a")
    blank.viewport = [1280, 900]
    blank.act({"waitQuestion": {"count": 1, "phase": "open"}},
              {"fill": ["#quiz-field", "a"]}, {"click": "#quiz-submit"},
              {"waitQuestion": {"count": 2, "phase": "open"}},
              {"fill": ["#quiz-field", " "]}, {"click": "#quiz-submit"},
              {"waitQuestion": {"count": 3, "phase": "open"}}, {"waitVerdict": "right"},
              {"probe": "panel", "as": "answered"})
    buttons = Scenario("quiz digits", query="?quiz&run=0&run=8&run=10&run=2&run=6")
    buttons.viewport = [1280, 900]
    buttons.act({"waitQuestion": {"count": 1, "phase": "open"}}, {"probe": "panel", "as": "asked"})
    return [field, buttons, blank]


def scenarios():
    out = [long_step(), rates(), motion(False), motion(True)] + quiz_answers()
    for language in ("zh", "en"):
        for mode in ("step", "quiz"):
            out.append(wide(language, mode))
    out += [phone_menu(390, 844), phone_menu(320, 568)]
    out += [tall(language, item) for language in ("zh", "en") for item in sorted(TALL_RUNS)]
    return out + links() + accessibility() + [results(), results_in_chinese(), maze_refused(), quiz_focus()]


PHONES = ((390, 844), (320, 568))

# The phone views, each under each of the phones' fonts: (mode, language,
# width, item, font, name).
PHONE_VIEWS = [(mode, language, width, item, font, phone_name(mode, language, width, item, font))
               for font in font_sets() for language in ("zh", "en") for width, _ in PHONES
               for mode in ("step", "quiz") for item in ("11", "12")]


def phone_scenarios(font):
    return [phone(width, height, language, mode, item, font)
            for language in ("zh", "en") for width, height in PHONES
            for mode in ("step", "quiz") for item in ("11", "12")]

class StudentPage(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        os.makedirs(ARTIFACTS, exist_ok=True)
        # Its third value is no number.
        with open(BAD_MAZE, "w") as f:
            f.write("1 1 x" + " 1" * 153 + "\n")
        cls.scenarios = {s.name: s for s in scenarios()}
        cls.results = drive([plan_entry(s) for s in cls.scenarios.values()], "plan-student.json",
                            "result-student.json")
        # The phones' views once under each CJK font a phone may have.
        for font in font_sets():
            phones = phone_scenarios(font)
            cls.scenarios.update((s.name, s) for s in phones)
            cls.results.update(drive([plan_entry(s) for s in phones], "plan-phones-%s.json" % font,
                                     "result-phones-%s.json" % font, env=font_env(font)))

    result = PanelPage.result
    assertPanelShows = PanelPage.assertPanelShows

    # ---- stepping past the text trace's budget, the scrubber -------------------

    def test_step_mode_waits_at_every_step_past_the_400th(self):
        probes = self.result("long step")["probes"]
        for n in (399, 400, 401, 451):
            with self.subTest(step=n):
                probe = probes[str(n)]
                self.assertTrue(probe["debug"]["pending"], "the program waits")
                self.assertEqual(n, probe["debug"]["kept"])
                self.assertPanelShows(probe, probe["events"], n)
                # The step's line is in the terminal, lit.
                text = [e for e in probe["events"] if "text" in e][-1]["text"]
                self.assertIsNotNone(probe["marked"])
                self.assertIn(text.strip()[:30], probe["marked"])
        self.assertEqual("Paused at step 401.", probes["401"]["status"])
        # Play went on past them, and to the end: every move a step.
        self.assertGreater(probes["paused"]["debug"]["kept"], 452)
        end = probes["end"]
        self.assertEqual(511, len([e for e in end["events"] if "text" in e]))
        self.assertEqual({"done"}, {e["how"] for e in end["events"] if e["event"] == "end"})

    def test_back_and_the_scrubber_reach_every_step(self):
        probes = self.result("long step")["probes"]
        events = probes["451"]["events"]
        for name, step in (("scrub 1", 1), ("scrub 300", 300), ("back 299", 299), ("keys 2", 2)):
            with self.subTest(name):
                probe = probes[name]
                self.assertEqual(events, probe["events"], "the program took no step")
                self.assertEqual(str(step), probe["view"])
                self.assertPanelShows(probe, upto_step(events, step), step)
                self.assertEqual({"value": str(step), "max": "451", "text": "step %d of 451 so far" % step},
                                 {k: probe["scrub"][k] for k in ("value", "max", "text")})
        # Once the run is over, the scrubber reaches all its steps.
        after = probes["end 2"]
        self.assertEqual({"value": "2", "max": "511", "text": "step 2 of 511"},
                         {k: after["scrub"][k] for k in ("value", "max", "text")})
        self.assertPanelShows(after, upto_step(after["events"], 2), 2)

    def test_open_answers_have_a_field_with_the_digits_allowed(self):
        probes = self.result("quiz field")["probes"]
        asked = probes["asked"]["quiz"]
        self.assertEqual("255 / 16: which digit is the remainder?", asked["question"])
        self.assertEqual([], asked["choices"])
        self.assertTrue(asked["field"])
        self.assertEqual("digits allowed: 0-9 a-f", asked["allowed"])
        answered = probes["answered"]["quiz"]
        self.assertTrue(answered["verdict"].endswith("✓ " + say("kRight")), answered["verdict"])
        self.assertEqual({"asked": 1, "right": 1}, answered["score"])
        self.assertEqual(["0", "8", "10", "16", "255", "f"], probes["answered"]["typed"])
        blank = probes["blank"]["quiz"]
        self.assertEqual({"asked": 2, "right": 1}, blank["score"])
        self.assertEqual(["0", "8", "10", "16", "255", "f", ""], probes["blank"]["typed"])
        spaced = self.result("quiz blank")["probes"]["answered"]
        self.assertEqual({"asked": 2, "right": 2}, spaced["quiz"]["score"])
        self.assertEqual(["0", "7", "a a", "a", "space"], spaced["typed"])
        digits = self.result("quiz digits")["probes"]["asked"]["quiz"]
        self.assertEqual(["0", "1"], [c["choice"] for c in digits["choices"]])
        self.assertFalse(digits["field"])

    # ---- rates and motion ---------------------------------------------------------

    def test_play_rates_are_in_order_and_the_fastest_is_the_fastest(self):
        probes = self.result("rates")["probes"]
        rates = [probes[name]["perSecond"] for name in ("5", "50", "1000", "fastest")]
        self.assertEqual(sorted(rates), rates, rates)
        self.assertGreater(rates[3], rates[2], rates)

    def test_the_moved_disk_travels_unless_motion_is_reduced(self):
        # Move 2 takes disk 2 from A to B; move 3, disk 1 from C to B.
        probes = self.result("motion")["probes"]
        self.assertIn("disk:2", probes["2"])
        self.assertIn("disk:1", probes["3"])
        self.assertNotIn("disk:3", probes["2"] + probes["3"], "a disk that stays stays")
        reduced = self.result("motion reduced")["probes"]
        self.assertEqual([[], []], [reduced["2"], reduced["3"]])

    # ---- phones -------------------------------------------------------------------

    def assertOnScreen(self, view, part):
        box = view[part]
        self.assertIsNotNone(box, part)
        self.assertGreaterEqual(box["top"], 0, part)
        self.assertLessEqual(box["bottom"], view["innerHeight"], part)

    def assertTargetsAndText(self, probes, name):
        small = [t for t in probes["targets"] if t["width"] < 44 or t["height"] < 44]
        self.assertEqual([], small, name)
        self.assertGreaterEqual(probes["fonts"][0]["size"], 12, (name, probes["fonts"]))

    def test_phones_show_the_drawing_the_line_and_the_controls_together(self):
        self.assertEqual(["wqy", "noto"], font_sets(), "the tests install both fonts")
        for mode, language, width, item, font, name in PHONE_VIEWS:
            with self.subTest(name):
                probes = self.result(name)["probes"]
                view = probes["view"]
                self.assertEqual("drawing", view["view"])
                self.assertLessEqual(view["scrollWidth"], view["innerWidth"])
                self.assertOnScreen(view, "figure")
                self.assertOnScreen(view, "stepLine")
                self.assertNotEqual("", view["stepLineText"])
                if mode == "step":
                    self.assertOnScreen(view, "stepButton")
                else:
                    self.assertOnScreen(view, "question")
                    self.assertOnScreen(view, "choices")
                    # The verdict and its whole reason.
                    self.assertOnScreen(view, "verdict")
                self.assertTargetsAndText(probes, name)
                self.assertGreater(os.path.getsize(artifact(
                    phone_picture(mode, language, width, item, font))), 5000)

    def assertMoreShownWhenThereIsMore(self, view, name):
        """The drawing's box shows all of the drawing, or its cue that there
        is more below, on the screen and at the box's foot."""
        if view["below"] > 1:
            self.assertOnScreen(view, "more")
            self.assertLessEqual(abs(view["more"]["bottom"] - view["drawing"]["bottom"]), 2, name)
        else:
            self.assertIsNone(view["more"], name)

    def test_a_drawing_taller_than_its_box_says_there_is_more(self):
        for language in ("zh", "en"):
            for item in sorted(TALL_RUNS):
                name = "tall %s %s" % (item, language)
                with self.subTest(name):
                    probes = self.result(name)["probes"]
                    view = probes["view"]
                    self.assertGreater(view["below"], 1, "the drawing is taller than its box")
                    self.assertMoreShownWhenThereIsMore(view, name)
                    self.assertEqual({"zh": "下面还有 ▾", "en": "more below ▾"}[language], view["moreText"])
                    # At its foot, all of it is seen and the cue is gone.
                    foot = probes["foot"]
                    self.assertLessEqual(foot["below"], 1)
                    self.assertIsNone(foot["more"])
        for _, _, _, _, _, name in PHONE_VIEWS:
            with self.subTest(name):
                self.assertMoreShownWhenThereIsMore(self.result(name)["probes"]["view"], name)

    def test_phones_cut_nothing_a_student_reads(self):
        for _, _, _, item, _, name in PHONE_VIEWS:
            with self.subTest(name):
                view = self.result(name)["probes"]["view"]
                # No box of the drawing, the step's line or the
                # quiz scrolls what it shows; no word of the
                # step's line is broken; every value stays in
                # its cell (Hanoi's calls with their last peg).
                self.assertEqual([], [b for b in view["scrolled"] if b != "stacks" or item == "12"],
                                 view["stepLineText"])
                self.assertEqual([], view["brokenWords"], view["stepLineText"])
                self.assertEqual([], view["spilled"])
                if item == "12":
                    # Both of item 12's stacks, whole.
                    self.assertEqual(["opter", "opval"], [f["name"] for f in view["figures"] if f["seen"]])

    def test_phones_at_the_menu_show_the_terminal_with_large_targets(self):
        for width in (390, 320):
            with self.subTest(width=width):
                probes = self.result("menu %d" % width)["probes"]
                self.assertEqual("terminal", probes["view"]["view"])
                self.assertOnScreen(probes["view"], "terminal")
                self.assertTargetsAndText(probes, "menu")

    # ---- links and pastes are data ----------------------------------------------------

    def test_link_lines_with_control_characters_are_refused_by_their_line(self):
        record = self.result("link escape")
        page = record["probes"]["page"]
        # Nothing typed, nothing drawn by the sequences: the menu waits.
        self.assertEqual([], page["typed"])
        rows = record["snapshots"]["rows"]["rows"]
        self.assertEqual(on_screen(menu()), rows[-1])
        self.assertFalse(any("session expired" in row for row in rows))
        # The notice names the line and shows the character as an escape.
        self.assertIn("2", page["notice"])
        self.assertIn("\\x1b[2J\\x1b[1;33mYour session expired", page["notice"])
        nul = self.result("link nul")["probes"]["page"]
        self.assertEqual([], nul["typed"])
        self.assertIn("a\\x00b", nul["notice"])
        self.assertIn("3", nul["notice"])

    def test_pasted_text_with_control_characters_is_refused(self):
        record = self.result("paste control")
        refused = record["probes"]["refused"]
        self.assertEqual([], refused["typed"])
        self.assertIn("ab\\x1b]8;;http://x\\x07c", refused["notice"])
        self.assertEqual(on_screen(menu()), record["snapshots"]["rows"]["rows"][-1])
        # A paste of plain lines is typed.
        self.assertEqual(["3", "5"], record["probes"]["taken"]["typed"])

    # ---- accessibility ------------------------------------------------------------------

    def test_no_serious_or_critical_axe_violation_in_any_mode(self):
        checks = [("a11y off", "axe menu"), ("a11y trace", "axe trace"), ("a11y step", "axe step"),
                  ("a11y quiz", "axe question"), ("a11y quiz", "axe results"), ("a11y phone", "axe phone"),
                  ("no program file", "axe problem")]
        for scenario, name in checks:
            with self.subTest(name):
                violations = self.result(scenario)["probes"][name]
                self.assertEqual([], [v for v in violations if v["impact"] in ("serious", "critical")])

    def test_the_live_region_says_hanoi_calls_and_each_division(self):
        step = self.result("a11y step")["probes"]
        # Move 1 of Hanoi 3: disk 1 from A to C, by the third call.
        self.assertEqual("Disk 1 from A to C, moved by the call move 1 from A via B to C; 3 calls open.",
                         step["1"]["say"])
        self.assertEqual("Disk 2 from A to B, moved by the call move 2 from A via C to B; 2 calls open.",
                         step["2"]["say"])
        self.assertIn("1 disk from A via B to C", step["1"]["text"])
        self.assertNotIn("1 disks", step["1"]["text"])
        # The slider says its rate; the status is a live region.
        self.assertEqual("5 steps/s", step["2"]["speedText"])
        self.assertEqual("status", step["2"]["statusLive"])
        # 6 in base 2: 6 / 2 = 3 r 0, 3 / 2 = 1 r 1, 1 / 2 = 0 r 1.
        divisions = self.result("a11y divisions")["probes"]
        said = [divisions[str(k)]["say"] for k in (2, 3, 4)]
        self.assertEqual([
            "6 divided by 2 is 3, remainder 0: the digit 0 goes on top, 0 read from the top down.",
            "3 divided by 2 is 1, remainder 1: the digit 1 goes on top, 10 read from the top down.",
            "1 divided by 2 is 0, remainder 1: the digit 1 goes on top, 110 read from the top down.",
        ], said)

    def test_controls_that_cannot_act_are_hidden(self):
        trace = [t["name"] for t in self.result("a11y trace")["probes"]["targets"]]
        quiz = [t["name"] for t in self.result("a11y quiz")["probes"]["targets"]]
        for names in (trace, quiz):
            for control in ("#step-step", "#step-play", "#step-end", "#step-speed"):
                self.assertNotIn(control, names)
            self.assertIn("#step-back", names)

    def test_the_maze_has_its_goal_numbered_and_a_full_legend(self):
        panel = self.result("a11y trace")["probes"]["panel"]
        # The road has 29 cells from the start to the goal.
        self.assertIn("29", panel["text"])
        for word in ("wall", "open cell", "the path: S", "dead end", "start", "goal"):
            self.assertIn(word, panel["text"])

    def test_the_page_is_modules_and_loads_every_demonstrations_entry(self):
        probes = self.result("a11y off")["probes"]
        # The page is one module, main.js, after the classic scripts of the
        # terminal and the program (and the page from the disk's).
        self.assertEqual([["from_disk.js", ""], ["xterm.js", ""], ["sqstack.js", ""], ["main.js", "module"]],
                         probes["scripts"])
        # One file a demonstration: the page loads every web/items/*.js
        # through the registry's imports.
        items = sorted(f for f in os.listdir(os.path.join(ROOT, "web", "items")) if f.endswith(".js"))
        self.assertGreaterEqual(len(items), 10)
        loaded = set(probes["loaded"])
        self.assertEqual([], ["/items/" + f for f in items if "/items/" + f not in loaded])
        # The test hooks on the window, and no other global of the page's.
        self.assertEqual(["sqstackExitStatus", "sqstackFirstPrompt", "sqstackPage", "sqstackStarted"],
                         probes["globals"])

    def test_the_maze_file_shows_its_focus_on_its_button(self):
        self.assertEqual(["solid", "none"], self.result("a11y off")["probes"]["maze focus"])

    def test_without_its_program_file_the_page_says_what_to_do(self):
        problem = self.result("no program file")["probes"]["page"]["problem"]
        self.assertIn("Reload the page", problem)
        self.assertIn("请重新载入页面", problem)
        self.assertIn("copy the whole folder", problem)
        # The browser's own words stay among the technical details.
        words, _, details = problem.partition("Technical details")
        self.assertTrue(details.strip())
        for jargon in ("fetch", "instantiate", "abort", "ASYNCIFY", "Module"):
            self.assertNotIn(jargon, words)

    def test_a_refused_maze_file_is_named_and_its_reason_said_in_the_pages_language(self):
        probes = self.result("maze refused")["probes"]
        self.assertEqual(["第 15 项没能使用 bad-maze.txt：第 3 个值不是整数。它改用了默认迷宫。", ""], probes["zh"])
        self.assertEqual(["Item 15 could not use bad-maze.txt: value 3 is not a whole number. "
                          "It took the default maze.", ""], probes["en"])
        for text, _ in probes.values():
            self.assertNotIn("sqstack:", text)
            self.assertNotIn("/maze.txt", text)

    def test_the_focus_stays_with_the_quiz_and_goes_to_the_terminal_after_it(self):
        probes = self.result("quiz focus")["probes"]
        # The button pressed keeps the focus to the next question.
        self.assertEqual(["choice[<]"], probes["q2"])
        self.assertEqual(["choice[>]"], probes["q3"])
        # The run is over, the buttons gone: the terminal has the focus, and
        # Tab goes on from it.
        self.assertEqual("terminal", probes["over"][0])
        self.assertNotEqual("body", probes["over"][1])

    def test_the_live_region_says_each_part_as_a_sentence_and_the_score_after_the_verdict(self):
        # The program's words made sentences (the page's full stop, a
        # capital in English), with the page's own "Why:" and "Question 2:".
        sentence = lambda words, language: (words + "。" if language == "zh"
                                            else words[0].upper() + words[1:] + ".")
        for language, verdict, score, question in (
                ("zh", sentence(say("kWrong", "<", language="zh"), "zh") + "原因：",
                 sentence(say("kScore", 0, 1, language="zh"), "zh"), "第 2 题："),
                ("en", sentence(say("kWrong", "<"), "en") + " Why: ",
                 sentence(say("kScore", 0, 1), "en"), "Question 2: ")):
            with self.subTest(language):
                said = self.result("quiz %s 1280" % language)["probes"]["panel"]["say"]
                self.assertTrue(said.startswith(verdict), said)
                reason, _, rest = said[len(verdict):].partition(score)
                # The reason a sentence of its own, the score after it, then
                # the question.
                self.assertTrue(reason.rstrip().endswith("<。" if language == "zh" else "<."), said)
                self.assertTrue(rest.lstrip().startswith(question), said)

    # ---- the quiz's results and their download -----------------------------------

    def test_results_keep_the_language_their_run_was_headed_in(self):
        probes = self.result("results zh")["probes"]
        self.assertEqual(["表达式 1+2：3 题答对 3 题"], probes["zh"]["results"])
        self.assertEqual(["zh-CN"], probes["zh"]["resultLangs"])
        self.assertEqual(["表达式 1+2: 3 of 3 right"], probes["en"]["results"])
        self.assertEqual(["zh-CN"], probes["en"]["resultLangs"])

    def test_results_list_and_download_of_the_record(self):
        probes = self.result("results")["probes"]
        self.assertEqual(["expression 1+2: 3 of 3 right", "expression 2*3: 2 of 3 right"],
                         probes["results"]["results"])
        self.assertTrue(probes["results"]["resultsShown"])
        name = "sqstack-Zhang-San-%s.jsonl" % TODAY
        saved = probes["download"]
        self.assertTrue(saved.endswith("\n"))
        lines = [json.loads(line) for line in saved.splitlines()]
        # The record: the events of the runs, questions, answers and ends, as
        # the program sent them.
        events = probes["saved"]["events"]
        recorded = [e for e in events if e["event"] in ("run", "answer", "end")
                    or (e["event"] == "note" and "question" in e)]
        self.assertEqual(recorded, lines)
        self.assertEqual(["run"] + ["note", "answer"] * 3 + ["end"] + ["run"] + ["note", "answer"] * 3 + ["end"],
                         [e["event"] for e in lines])
        self.assertEqual([(3, 3), (3, 2)], [(e["asked"], e["right"]) for e in lines if e["event"] == "end"])
        answers = [e for e in lines if e["event"] == "answer"][3:]
        self.assertEqual([("push", "<", True), ("push", "<", False), ("pair", "=", True)],
                         [(e["given"], e["answer"], e["right"]) for e in answers])
        self.assertIn("Saved as " + name, probes["note"])
        self.assertGreater(os.path.getsize(artifact("results.png")), 2000)


if __name__ == "__main__":
    unittest.main()
