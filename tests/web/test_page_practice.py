"""Practice to mastery on the web page (index.html?practice), in headless
Chromium: the program's practice (sqstack --practice --record=FILE) with
the history kept in the browser's localStorage, the table of the rules
drawn from the program's mastery events, and "Download my answers".

The history the page starts from is written by the test (a record whose
answers are dated days ago, as tests/e2e/test_practice.py writes them),
so that the table has every kind of rule in it. The Linux program given the
same record is the measure: the page's table at the start is the one its
practice starts with, cell for cell; after answers, a reload in the middle
of an exercise and the end of an exercise, the page's table is the one the
Linux program makes of the record the page kept; the download is that
record, and the teacher's --report=mastery reads in it what the page shows.
Pictures of the table at 1280 and 390 pixels in both languages (the phone
under each of the phones' CJK fonts) are kept in the artifacts folder.

Environment: as test_page.py, and SQSTACK_LINUX (the Linux program).
"""

import csv
import datetime
import io
import json
import os
import re
import subprocess
import tempfile
import unittest

from test_page import ARTIFACTS, drive  # noqa: E402
from test_page_assignment import LINUX  # noqa: E402
from phone_fonts import font_env, font_sets  # noqa: E402
from program_words import say  # noqa: E402
import test_practice  # noqa: E402

STORE = "sqstack-practice"
POP, HANOI, CLOSES = test_practice.POP, test_practice.HANOI, test_practice.CLOSES
# The report's cell for each of the table's groups.
CELLS = {"not-yet": "not yet", "due": "mastered", "mastered": "mastered", "never-asked": "never asked"}


def seeded_record():
    """A history with a rule due (mastered 4 days ago), one mastered
    yesterday and one not mastered: the record's text."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "r.jsonl")
        test_practice.write_record(path, test_practice.mastered(POP, 4) + test_practice.mastered(HANOI, 1, item=11)
                                   + [(10, 1, [(CLOSES, True), (CLOSES, False)])])
        with open(path, encoding="utf-8") as f:
            return f.read()


def linux_start(record, language):
    """The Linux program's practice on a copy of `record` (a text), ended at
    once: its first mastery event and its first line."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "r.jsonl")
        trace = os.path.join(folder, "t.jsonl")
        with open(path, "w", encoding="utf-8") as f:
            f.write(record)
        done = subprocess.run([LINUX, "--practice", "--record=" + path, "--trace-json=" + trace,
                               "--language=" + language], input=b"", stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, timeout=120, check=True)
        with open(trace, encoding="utf-8") as f:
            events = [e for e in map(json.loads, f) if e["event"] == "mastery"]
    return events[0], done.stdout.decode("utf-8")


def as_drawn(event):
    """A mastery event as the page draws it (the probe's groups)."""
    return [{"group": g["group"], "heading": re.sub(r"\s*[:：]\s*$", "", g["heading"]),
             "rules": [{"rule": r["rule"], "words": r["words"], "note": r.get("note", ""),
                        "marks": ["right" if right else "wrong" for right in r.get("last", [])]}
                       for r in g["rules"]]} for g in event["groups"]]


def mastery_cells(path):
    """--report=mastery of one file: {rule: cell}."""
    out = subprocess.run([LINUX, "--report=mastery", path], stdout=subprocess.PIPE, check=True, timeout=60).stdout
    rows = list(csv.reader(io.StringIO(out.decode("utf-8")[1:])))
    return dict(zip(rows[0][2:], rows[1][2:]))


def artifact(name):
    return os.path.join(ARTIFACTS, name)


def probe(name):
    return {"probe": "practice", "as": name}


DOWNLOADS = artifact("practice-downloads")
TODAY = datetime.date.today().isoformat()


def scenarios(record):
    storage = {STORE: record}
    out = [
        {"name": "history", "query": "?practice&language=en", "viewport": [1280, 900], "storage": storage,
         "downloads": DOWNLOADS, "actions": [
             {"waitTable": "start"}, {"sleep": 300}, probe("start"),
             {"screenshot": artifact("practice-en-1280.png")}, {"axe": "axe"},
             # One answer, and the page closed in the middle of the exercise.
             {"answer": 1}, {"reload": True},
             {"waitTable": "start"}, probe("reloaded"),
             {"answerUntilTable": "run"}, {"sleep": 300}, probe("run"),
             {"screenshot": artifact("practice-en-1280-run.png")}, {"axe": "axe run"},
             {"fill": ["#student-name", "li"]}, {"click": "#download"},
             {"waitDownload": "sqstack-li-%s.jsonl" % TODAY, "as": "download"},
         ]},
        {"name": "wide zh", "query": "?practice", "viewport": [1280, 900], "storage": storage, "actions": [
            {"waitTable": "start"}, {"answerUntilTable": "run"}, {"sleep": 300}, probe("run"),
            {"screenshot": artifact("practice-zh-1280.png")}, {"axe": "axe"},
        ]},
        # A first visit: every rule is new.
        {"name": "fresh", "query": "?practice&language=en", "viewport": [1280, 900], "storage": {}, "actions": [
            {"waitTable": "start"}, probe("start"),
        ]},
    ]
    return out


def phone_scenarios(record, font):
    return [{"name": "phone %s %s" % (language, font), "query": "?practice" + ("&language=en" if language == "en" else ""),
             "viewport": [390, 844], "touch": True, "storage": {STORE: record}, "actions": [
                 {"waitTable": "start"}, {"answerUntilTable": "run"}, {"sleep": 400}, probe("run"),
                 {"probe": "targets", "as": "targets"}, {"probe": "fonts", "as": "fonts"},
                 {"probe": "layout", "as": "layout"},
                 {"screenshot": artifact("practice-%s-390-%s.png" % (language, font))},
                 {"screenshot": artifact("practice-%s-390-%s-table.png" % (language, font)), "element": "#practice"},
             ]} for language in ("zh", "en")]


class PracticePage(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        os.makedirs(ARTIFACTS, exist_ok=True)
        os.makedirs(DOWNLOADS, exist_ok=True)
        for name in os.listdir(DOWNLOADS):
            os.remove(os.path.join(DOWNLOADS, name))
        cls.record = seeded_record()
        cls.results = drive(scenarios(cls.record), "plan-practice.json", "result-practice.json")
        for font in font_sets():
            cls.results.update(drive(phone_scenarios(cls.record, font), "plan-practice-%s.json" % font,
                                     "result-practice-%s.json" % font, env=font_env(font)))

    def probes(self, name):
        record = self.results[name]
        self.assertEqual([], record["errors"], "\n".join(record["snapshots"].get("failed", {}).get("rows", [])[-30:]))
        return record["probes"]

    def assertLinuxTable(self, seen, record, language="en"):
        """The page shows the table the Linux program starts from on
        `record`, and the terminal its first line."""
        event, _ = linux_start(record, language)
        self.assertEqual(as_drawn(event), seen["groups"])
        self.assertEqual(event["line"], seen["line"])
        self.assertEqual(re.sub(r"\s*[:：]\s*$", "", event["heading"]), seen["heading"])
        return event

    def test_the_page_starts_from_the_history_this_browser_keeps(self):
        start = self.probes("history")["start"]
        self.assertTrue(start["shown"])
        self.assertEqual("en", start["lang"])
        self.assertLinuxTable(start, self.record)
        # Two mastered, one of them due: as the program says it, there too.
        line = say("kStart", 2, "", 1, place="practice").split(" of ")[0].strip()
        self.assertTrue(start["line"].startswith(line), start["line"])
        self.assertIn("\t" + start["line"], "\t" + "\n\t".join(row.strip() for row in start["rows"]))
        groups = {g["group"]: {r["rule"]: r for r in g["rules"]} for g in start["groups"]}
        self.assertIn(POP[0], groups["due"])
        self.assertIn(HANOI[0], groups["mastered"])
        self.assertEqual(["right", "wrong"], groups["not-yet"][CLOSES[0]]["marks"])
        self.assertEqual(test_practice.rule_words(CLOSES), groups["not-yet"][CLOSES[0]]["words"])
        self.assertEqual(self.record, start["stored"], "nothing answered yet")
        self.assertEqual(["not-yet", "due", "mastered", "never-asked"], [g["group"] for g in start["groups"]])

    def test_an_answer_is_kept_at_once_and_survives_a_reload(self):
        reloaded = self.probes("history")["reloaded"]
        # The page was closed right after the answer, in the middle of the
        # exercise: the record kept holds the history and that answer.
        self.assertTrue(reloaded["stored"].startswith(self.record))
        added = [json.loads(line) for line in reloaded["stored"][len(self.record):].splitlines()]
        self.assertEqual(1, [e["event"] for e in added].count("answer"))
        # The program started again from it: the page's table and its first
        # line are the Linux program's for that record.
        event = self.assertLinuxTable(reloaded, reloaded["stored"])
        self.assertNotEqual(as_drawn(linux_start(self.record, "en")[0]), as_drawn(event), "the answer counts")
        self.assertEqual(reloaded["record"], reloaded["stored"])

    def test_after_an_exercise_the_table_is_the_records(self):
        run = self.probes("history")["run"]
        self.assertEqual("run", run["when"])
        self.assertEqual(run["record"], run["stored"])
        answers = [e for e in map(json.loads, run["stored"].splitlines()) if e["event"] == "answer"]
        self.assertGreater(len(answers), 6)
        # The Linux program on the record kept: the same table.
        self.assertLinuxTable(run, run["stored"])
        self.assertTrue(run["results"])
        self.assertEqual(("Saves your practice record", None),
                         (run["downloadNote"][:len("Saves your practice record")], run["refusal"]))

    def test_the_download_is_the_record_the_report_reads_as_the_page_shows_it(self):
        probes = self.probes("history")
        download = probes["download"]
        self.assertEqual(probes["run"]["stored"], download)
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "li.jsonl")
            with open(path, "w", encoding="utf-8") as f:
                f.write(download)
            cells = mastery_cells(path)
        shown = {r["rule"]: CELLS[g["group"]] for g in probes["run"]["groups"] for r in g["rules"]}
        self.assertEqual(shown, {rule: cells[rule] for rule in shown})
        self.assertEqual(set(shown), set(cells), "every rule in both")

    def test_the_table_in_chinese(self):
        run = self.probes("wide zh")["run"]
        self.assertEqual("zh-CN", run["lang"])
        self.assertLinuxTable(run, run["stored"], "zh")
        self.assertEqual(say("kTable", language="zh", place="practice").strip().rstrip("："), run["heading"])

    def test_a_first_visit_starts_with_every_rule_new(self):
        start = self.probes("fresh")["start"]
        self.assertEqual(say("kStart", 0, "", 0, place="practice").split(" of ")[0].strip(),
                         start["line"].split(" of ")[0])
        self.assertEqual(["never-asked"], [g["group"] for g in start["groups"]])

    def test_no_serious_or_critical_axe_violation(self):
        for scenario, name in (("history", "axe"), ("history", "axe run"), ("wide zh", "axe")):
            with self.subTest(scenario + " " + name):
                violations = self.probes(scenario)[name]
                self.assertEqual([], [v for v in violations if v["impact"] in ("serious", "critical")])

    def test_the_table_on_a_phone(self):
        fonts = font_sets()
        self.assertEqual(["wqy", "noto"], fonts, "the tests install both fonts")
        for font in fonts:
            for language in ("zh", "en"):
                with self.subTest(font=font, language=language):
                    probes = self.probes("phone %s %s" % (language, font))
                    run = probes["run"]
                    self.assertTrue(run["shown"])
                    self.assertLinuxTable(run, run["stored"], language)
                    layout = probes["layout"]
                    self.assertLessEqual(layout["scrollWidth"], layout["innerWidth"], "nothing wider than the phone")
                    small = [t for t in probes["targets"] if t["width"] < 44 or t["height"] < 44]
                    self.assertEqual([], small)
                    self.assertGreaterEqual(probes["fonts"][0]["size"], 12, probes["fonts"])


if __name__ == "__main__":
    unittest.main()
