"""An assignment on the web page, in headless Chromium: the page opened as
index.html?assignment=NAME&items=...&student=ID runs the same exercises as
the Linux program given the same assignment file, student and attempt (its
terminal shows the same session, its record the same runs and seeds); "Try
again" at the attempt's end answers the program's offer, and once the
program has ended starts it at the next attempt; without a student the page
asks for a name once and remembers it; an assignment whose attempts are all
made starts no more; a query the program refuses is said in the page's
words. Pictures at 1280 and 390 pixels in both languages are kept in the
artifacts folder.

Environment: as test_page.py, and SQSTACK_LINUX (the Linux program,
default build-web/linux/sqstack).
"""

import json
import os
import subprocess
import tempfile
import unittest

from test_page import ARTIFACTS, COLS, ROOT, drive  # noqa: E402
from screen import render  # noqa: E402

LINUX = os.environ.get("SQSTACK_LINUX", os.path.join(ROOT, "build-web", "linux", "sqstack"))
# Enough Enter presses for every question of an attempt and its offer.
ENTERS = "\n" * 400
RUN_FIELDS = ("title", "assignment", "student", "attempt", "place", "exercise", "level", "seed", "questions")
OFFER = {"zh": "再做一次（换新的练习）吗？(y/n)", "en": "Another attempt, with new exercises? (y/n)"}


def linux(text, student, attempt):
    """The Linux program on the assignment file `text`: every question and
    the offer answered with Enter. Gives its terminal's rows up to the
    offer (a question's Enter, which the page echoes, as a blank row after
    it) and the record's run events."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "hw.txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        record = os.path.join(folder, "r.jsonl")
        done = subprocess.run([LINUX, "--assignment=" + path, "--student=" + student, "--attempt=%d" % attempt,
                               "--record=" + record], input=ENTERS.encode(), stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, timeout=120, check=True)
        with open(record, encoding="utf-8") as f:
            runs = [e for e in map(json.loads, f) if e["event"] == "run"]
    rows = []
    screen = render(done.stdout.decode("utf-8"), COLS).text_rows()
    asking = False
    for i, row in enumerate(screen):
        rows.append(row)
        # The blank row follows a question's last row (a long one goes on,
        # indented, on the next).
        asking = row.startswith(" " * 10 + "| ? ") or (asking and row.startswith(" " * 10 + "|   "))
        if asking and not (i + 1 < len(screen) and screen[i + 1].startswith(" " * 10 + "|   ")):
            rows.append("")
            asking = False
        if row.strip() in OFFER.values():
            return rows, runs
    raise AssertionError("no offer in the Linux session")


def fields(runs):
    return [{k: e.get(k) for k in RUN_FIELDS} for e in runs]


def artifact(name):
    return os.path.join(ARTIFACTS, name)


def scenario(name, query, actions, viewport=(1280, 900), touch=False):
    return {"name": name, "query": query, "actions": actions, "viewport": list(viewport), "touch": touch}


def probe(name):
    return {"probe": "assignment", "as": name}


TWIN = "?assignment=hw3&items=12:2+11:1+7:3&student=li"
TWIN_FILE = "name = hw3\nitems = 12:2 11:1 7:3\n"
NAMED = "?assignment=named&items=11&language=en"
NAMED_FILE = "name = named\nitems = 11\nlanguage = en\n"
ONCE = "?assignment=once&items=11&attempts=1&language=en&student=li"

# Queries the program (or the page) refuses, and what the page says, in its
# language (the assignment's: Chinese unless it says en).
REFUSED = [
    ("?assignment=bad1&items=9&student=li", 2,
     "这份作业无法开始：第 9 项没有练习（有练习的项：1-6, 7, 8, 10, 11, 12, 13, 14, 15）。"),
    ("?assignment=bad2&items=12:4&language=en&student=li", 2,
     "This assignment cannot start: item 12 has the level 4: a level is 1, 2 or 3."),
    ("?assignment=bad3&items=12&runs=50&language=en&student=li", 2,
     "This assignment cannot start: runs is “50”: a whole number from 1 to 20."),
    ("?assignment=bad4&items=12&language=fr&student=li", 2,
     "这份作业无法开始：language 是“fr”：应为 zh 或 en。"),
    ("?assignment=bad5&language=en&student=li", 2,
     "This assignment cannot start: the link names no items (items=…)."),
    ("?assignment=bad6&items=12&items=11&language=en&student=li", 2,
     "This assignment cannot start: items is given twice."),
    ("?assignment=bad7&items=12&language=en&student=a%1Bb", None,
     "This assignment cannot start: the link’s student holds a control character, \\x1b."),
]


def scenarios():
    out = [
        # The same exercises as the Linux program; Try again at the offer,
        # Enter (no) at the next one, Try again once the program has ended.
        scenario("twin", TWIN, [
            {"answerUntil": "offer"}, {"sleep": 300}, probe("offer 1"),
            {"screenshot": artifact("assignment-zh-1280.png"), "viewport": True}, {"axe": "axe offer"},
            {"click": "#try-again"}, {"eval": "document.activeElement.className", "as": "focus"}, {"answerUntil": "offer"}, probe("offer 2"),
            {"focus": ".xterm-helper-textarea"}, {"key": "Enter"}, {"waitAssignment": "ended"}, probe("ended"),
            {"click": "#try-again"}, {"waitQuestion": {"count": 1, "phase": "open"}}, probe("attempt 3"),
        ]),
        scenario("wide en", "?assignment=wide&items=12:1+10:1&runs=1&language=en&student=wang", [
            {"waitQuestion": {"count": 1, "phase": "open"}}, {"sleep": 300},
            {"screenshot": artifact("assignment-en-1280-question.png"), "viewport": True},
            {"answerUntil": "offer"}, {"sleep": 300},
            {"screenshot": artifact("assignment-en-1280.png"), "viewport": True}, probe("offer"),
        ]),
        scenario("phone en", "?assignment=phone&items=12:1&runs=1&language=en&student=li", [
            {"waitQuestion": {"count": 1, "phase": "open"}}, {"sleep": 300},
            {"screenshot": artifact("assignment-en-390-question.png"), "viewport": True},
            {"answerUntil": "offer"}, {"sleep": 300}, {"probe": "targets", "as": "targets"},
            {"screenshot": artifact("assignment-en-390.png"), "viewport": True}, probe("offer"),
        ], viewport=(390, 844), touch=True),
        scenario("phone zh", "?assignment=phone-zh&items=11:1&student=li", [
            {"waitQuestion": {"count": 1, "phase": "open"}}, {"sleep": 300},
            {"screenshot": artifact("assignment-zh-390-question.png"), "viewport": True},
            {"answerUntil": "offer"}, {"sleep": 300}, {"probe": "targets", "as": "targets"},
            {"screenshot": artifact("assignment-zh-390.png"), "viewport": True}, probe("offer"),
        ], viewport=(390, 844), touch=True),
        # No student: the page asks, once.
        scenario("named", NAMED, [
            {"waitSelector": "#name-form"}, {"sleep": 300}, probe("asked"),
            {"screenshot": artifact("assignment-name-en-1280.png"), "viewport": True}, {"axe": "axe name"},
            {"eval": "document.activeElement.id", "as": "focus"},
            {"click": "#name-start"}, {"sleep": 300}, probe("empty"),
            {"fill": ["#name-field", "  Wang Xiaoming "]}, {"click": "#name-start"},
            {"answerUntil": "offer"}, probe("offer"),
        ]),
        scenario("named again", NAMED, [{"waitQuestion": {"count": 1, "phase": "open"}}, probe("again")]),
        scenario("name zh phone", "?assignment=named-zh&items=11", [
            {"waitSelector": "#name-form"}, {"sleep": 300}, probe("asked"), {"probe": "targets", "as": "targets"},
            {"screenshot": artifact("assignment-name-zh-390.png"), "viewport": True},
        ], viewport=(390, 844), touch=True),
        # One attempt allowed: none after it, now or at the next visit.
        scenario("once", ONCE, [{"answerUntil": "spent"}, {"waitEnded": 0}, probe("spent")]),
        scenario("once again", ONCE, [{"waitAssignment": "spent"}, {"sleep": 500}, probe("spent")]),
    ]
    for n, (query, status, _) in enumerate(REFUSED):
        out.append(scenario("refused %d" % n, query, [
            {"waitAssignment": "refused"}] + ([{"waitEnded": status}] if status is not None else [{"sleep": 500}])
            + [probe("refused")]))
    return out


class Assignment(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        os.makedirs(ARTIFACTS, exist_ok=True)
        cls.results = drive(scenarios(), "plan-assignment.json", "result-assignment.json")

    def probes(self, name):
        record = self.results[name]
        self.assertEqual([], record["errors"], "\n".join(record["snapshots"].get("failed", {}).get("rows", [])[-30:]))
        return record["probes"]

    def test_the_page_runs_the_exercises_of_the_linux_program(self):
        probes = self.probes("twin")
        first = probes["offer 1"]
        rows, runs = linux(TWIN_FILE, "li", 1)
        # The same session in the terminal, to the offer of another attempt.
        self.assertEqual(rows, first["rows"])
        self.assertEqual(fields(runs), fields(first["runs"]))
        self.assertEqual(["hw3"] * 7, [r["assignment"] for r in first["runs"]])
        self.assertEqual([1, 1, 1, 2, 3, 3, 3], [r["place"] for r in first["runs"]])
        self.assertEqual(("作业 hw3", "li · 第 1 次"), (first["heading"], first["who"]))
        self.assertEqual("第 1 次：%d 题答对 0 题。" % first["answers"], first["score"])
        self.assertEqual("再做一次", first["tryAgain"])
        self.assertEqual("li", first["downloadName"])

    def test_try_again_answers_the_offer_then_starts_the_next_attempt(self):
        probes = self.probes("twin")
        first, second, third = probes["offer 1"]["runs"], probes["offer 2"]["runs"], probes["attempt 3"]["runs"]
        attempt2 = [r for r in second if r["attempt"] == 2]
        _, linux2 = linux(TWIN_FILE, "li", 2)
        self.assertEqual(fields(linux2), fields(attempt2))
        # Other exercises: no seed of attempt 1 again, and other lines.
        self.assertFalse({r["seed"] for r in first} & {r["seed"] for r in attempt2})
        self.assertNotEqual([r["title"] for r in first], [r["title"] for r in attempt2])
        # Enter at the offer is no: the program ends, and Try again starts
        # it at attempt 3.
        ended = probes["ended"]
        self.assertEqual(0, ended["exit"])
        self.assertEqual("再做一次", ended["tryAgain"])
        self.assertEqual("ended", ended["debug"]["phase"])
        attempt3 = [r for r in third if r["attempt"] == 3]
        _, linux3 = linux(TWIN_FILE, "li", 3)
        self.assertEqual(fields(linux3[:1]), fields(attempt3))
        self.assertEqual("li · 第 3 次", probes["attempt 3"]["who"])
        # Kept for the next visit: attempt 3, its counts, the best before it.
        kept = json.loads(probes["attempt 3"]["stored"]['sqstack-attempts:["hw3","li"]'])
        self.assertEqual((3, 0, False), (kept["attempt"], kept["asked"], kept["done"]))
        self.assertEqual(1, kept["best"]["attempt"], "all wrong: the first is the best, with the fewest asked")

    def test_without_a_student_the_page_asks_once_and_remembers(self):
        probes = self.probes("named")
        asked = probes["asked"]
        self.assertTrue(asked["form"])
        self.assertEqual((None, []), (asked["exit"], asked["runs"]), "no program before the name")
        self.assertEqual("Assignment named", asked["heading"])
        self.assertEqual("en", asked["lang"], "the assignment's language from the start")
        self.assertTrue(probes["empty"]["form"], "no name, no start")
        offer = probes["offer"]
        self.assertFalse(offer["form"])
        self.assertEqual({"Wang Xiaoming"}, {r["student"] for r in offer["runs"]})
        self.assertEqual("Wang Xiaoming", offer["stored"]["sqstack-student:named"])
        self.assertEqual("Wang Xiaoming · attempt 1", offer["who"])
        _, expected = linux(NAMED_FILE, "Wang Xiaoming", 1)
        self.assertEqual(fields(expected), fields(offer["runs"]))
        # The next visit: no question, the same student, the next attempt.
        again = self.probes("named again")["again"]
        self.assertFalse(again["form"])
        self.assertEqual("Wang Xiaoming · attempt 2", again["who"])
        _, expected = linux(NAMED_FILE, "Wang Xiaoming", 2)
        self.assertEqual(fields(expected), fields(again["runs"]))
        zh = self.probes("name zh phone")
        self.assertTrue(zh["asked"]["form"])
        self.assertEqual("zh-CN", zh["asked"]["lang"])

    def test_the_last_attempt_allowed_ends_the_assignment(self):
        spent = self.probes("once")["spent"]
        # Hanoi's 3 moves, and the calls open at one of them.
        self.assertEqual("Attempt 1: 0 of 4 right. No attempt is left: this assignment allows 1.", spent["score"])
        self.assertIsNone(spent["tryAgain"])
        self.assertIsNone(spent["restart"])
        again = self.probes("once again")["spent"]
        self.assertEqual((None, []), (again["exit"], again["runs"]), "no program started")
        self.assertEqual("Attempt 1: 0 of 4 right. No attempt is left: this assignment allows 1.", again["score"])
        self.assertIsNone(again["tryAgain"])

    def test_a_refused_query_is_said_in_the_pages_words(self):
        for n, (query, status, words) in enumerate(REFUSED):
            with self.subTest(query):
                refused = self.probes("refused %d" % n)["refused"]
                self.assertEqual(words, refused["status"])
                self.assertEqual(status, refused["exit"])
                self.assertEqual([], refused["runs"])
                self.assertIsNone(refused["tryAgain"])

    def test_no_serious_or_critical_axe_violation_and_the_focus_where_the_keys_go(self):
        for scenario, name in (("twin", "axe offer"), ("named", "axe name")):
            with self.subTest(name):
                violations = self.probes(scenario)[name]
                self.assertEqual([], [v for v in violations if v["impact"] in ("serious", "critical")])
        # The name's field has the focus when the page asks; after Try
        # again, the terminal.
        self.assertEqual("name-field", self.probes("named")["focus"])
        self.assertEqual("xterm-helper-textarea", self.probes("twin")["focus"])

    def test_the_pages_in_a_phones_hand(self):
        for name in ("phone en", "phone zh", "name zh phone"):
            with self.subTest(name):
                probes = self.probes(name)
                small = [t for t in probes["targets"] if t["width"] < 44 or t["height"] < 44]
                self.assertEqual([], small)
        en = self.probes("phone en")["offer"]
        self.assertEqual("Try again", en["tryAgain"])
        self.assertEqual("Assignment phone", en["heading"])
        zh = self.probes("phone zh")["offer"]
        # Hanoi's 3 moves, and the calls open at one of them.
        self.assertEqual("第 1 次：4 题答对 0 题。", zh["score"])
        for picture in ("assignment-zh-1280.png", "assignment-en-1280.png", "assignment-en-390.png",
                        "assignment-zh-390.png", "assignment-name-en-1280.png", "assignment-name-zh-390.png"):
            self.assertGreater(os.path.getsize(artifact(picture)), 0, picture)


if __name__ == "__main__":
    unittest.main()
