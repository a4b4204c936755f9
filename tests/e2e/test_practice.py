"""sqstack --practice --record=FILE: the student's history read from the
record (the answers' rules, right or not, and their days), the exercise
aimed at the rule that needs it most, what changed after each run, the
table of the student's rules at the end; and --report=mastery, the
teacher's table of who holds which rule.

The records here are written by the tests, their answers dated days ago
(the program's clock is the real one): a rule mastered four days ago is
due for review, one mastered yesterday is not. The words are the
program's own (program_words.py reads them from its tables)."""

import csv
import datetime
import io
import json
import os
import tempfile
import unittest

from program_words import say, words
from transcript import BIN, run_with_errors

POP = ("pop-takes-top", "kRulePopTakesTop", "stack")
HANOI = ("hanoi-subproblem", "kRuleHanoiSubproblem", "hanoi")
CLOSES = ("pair-closes-top", "kRulePairClosesTop", "brackets")


def rule_words(rule, language="en"):
    return words(rule[1], language, rule[2])


def day(days_ago):
    return datetime.datetime.now(datetime.timezone.utc).date() - datetime.timedelta(days=days_ago)


def write_record(path, runs):
    """A record of `runs`: each (item, days ago, [(rule, right), ...])."""
    with open(path, "w", encoding="utf-8") as f:
        for number, (item, days_ago, answers) in enumerate(runs, 1):
            at = day(days_ago).isoformat() + "T10:00:00Z"
            f.write(json.dumps({"item": item, "run": number, "step": 1, "event": "run",
                                "version": 2, "title": "a run"}) + "\n")
            for step, (rule, right) in enumerate(answers, 2):
                f.write(json.dumps({
                    "item": item, "run": number, "step": step, "event": "answer",
                    "kind": "k", "form": "number", "question": "q?", "expected": "1",
                    "given": "1" if right else "2", "answer": "1" if right else "2",
                    "right": right, "ms": 0, "at": at, "explanation": rule[0]}) + "\n")
            f.write(json.dumps({"item": item, "run": number, "step": len(answers) + 2,
                                "event": "end", "steps": len(answers) + 2,
                                "how": "done"}) + "\n")


def mastered(rule, days_ago, item=4):
    """Two runs of `days_ago` whose three answers about `rule` are right."""
    return [(item, days_ago, [(rule, True), (rule, True)]), (item, days_ago, [(rule, True)])]


def practise(record, answers="", language="en"):
    out, rc, err = run_with_errors(
        answers, args=["--practice", "--record=" + record, "--language=" + language])
    return out.decode("utf-8"), rc, err.decode("utf-8")


def table(out, language="en"):
    """The session's last table of rules: {the rule's line: its heading's key},
    each rule's line with its continuation lines joined."""
    text = out[out.rindex(say("kTable", language=language, place="practice")):]
    headings = {say(key, language=language, place="practice").strip(): key
                for key in ("kNotYetGroup", "kDueGroup", "kMasteredGroup", "kNeverAskedGroup")}
    rules, heading = {}, None
    for line in text.split("\n")[2:]:
        if not line.strip():
            break
        if line.startswith("\t    "):
            last = next(reversed(rules))
            rules[last + " " + line.strip()] = rules.pop(last)
        elif line.startswith("\t  "):
            rules[line.strip()] = heading
        else:
            heading = headings[line.strip()]
    return rules


def said(out, key, language="en"):
    """What follows the words of `key` (before its first place) in each line
    that says them, with the line's continuation lines (broken at the
    window's width, indented under it) joined."""
    head = words(key, language, "practice").split("{1}")[0].lstrip("\n\t")
    lines = out.split("\n")
    found = []
    for k, line in enumerate(lines):
        if head not in line:
            continue
        text = line.split(head, 1)[1]
        for more in lines[k + 1:]:
            if not more.startswith("\t  ") or more.startswith("\t   "):
                break
            text += " " + more.strip()
        found.append(text)
    return found


def aimed_at(out):
    """The rules' words each exercise of the session was aimed at."""
    return said(out, "kAiming")


class Review(unittest.TestCase):
    def test_a_rule_mastered_four_days_ago_is_due_and_one_mastered_yesterday_is_not(self):
        with tempfile.TemporaryDirectory() as folder:
            record = os.path.join(folder, "r.jsonl")
            write_record(record, mastered(POP, 4) + mastered(HANOI, 1, item=11))
            out, rc, err = practise(record)
            self.assertEqual((rc, err), (0, ""))
            self.assertIn(say("kStart", 2, "", 1, place="practice").split(" of ")[0], out)
            # The one due comes before every rule never asked.
            self.assertEqual(rule_words(POP), aimed_at(out)[0])
            # The input ended in the exercise: the table of the rules.
            rules = table(out)
            review = (day(1) + datetime.timedelta(days=3)).isoformat()
            self.assertEqual("kDueGroup", rules[rule_words(POP)])
            self.assertEqual("kMasteredGroup", rules[rule_words(HANOI) +
                                                     say("kMastered", review, place="practice")])
            self.assertEqual("kNeverAskedGroup", rules[rule_words(CLOSES)])

    def test_a_rule_mastered_yesterday_is_not_offered(self):
        with tempfile.TemporaryDirectory() as folder:
            record = os.path.join(folder, "r.jsonl")
            write_record(record, mastered(POP, 1))
            out, rc, _ = practise(record)
            self.assertEqual(0, rc)
            # The next rule is a new one, never asked.
            self.assertNotIn(rule_words(POP), aimed_at(out))
            self.assertEqual("kNeverAskedGroup", table(out)[aimed_at(out)[0]])

    def test_the_rule_answered_wrong_most_recently_comes_first(self):
        with tempfile.TemporaryDirectory() as folder:
            record = os.path.join(folder, "r.jsonl")
            write_record(record, [(10, 2, [(CLOSES, False)]), (4, 1, [(POP, True), (POP, False)]),
                                  (11, 1, [(HANOI, True)])])
            out, _, _ = practise(record)
            self.assertEqual(rule_words(POP), aimed_at(out)[0])
            self.assertEqual("kNotYetGroup",
                             table(out)[rule_words(POP) + say("kNotYet", 1, 2,
                                                                     place="practice")])


class Session(unittest.TestCase):
    def test_a_wrong_answer_unmasters_the_rule_and_the_record_keeps_the_session(self):
        with tempfile.TemporaryDirectory() as folder:
            record = os.path.join(folder, "r.jsonl")
            write_record(record, mastered(POP, 4))
            with open(record, encoding="utf-8") as f:
                before = f.read()
            # Every answer of the stack commands' exercises wrong (-1 is no
            # value pushed), Enter for another exercise, to the end of the
            # input.
            out, rc, _ = practise(record, "-1\n" * 40)
            self.assertEqual(0, rc)
            self.assertEqual(rule_words(POP), aimed_at(out)[0])
            between = words("kBetween", "en", "practice")
            self.assertIn(rule_words(POP), said(out, "kAsked")[0].split(between))
            self.assertEqual(POP[0] + " (" + rule_words(POP) + ")",
                             said(out, "kNoLongerMastered")[0])
            with open(record, encoding="utf-8") as f:
                after = f.read()
            # Appended to, not written over.
            self.assertTrue(after.startswith(before))
            wrong = [json.loads(line) for line in after[len(before):].splitlines()]
            self.assertTrue(any(e["event"] == "answer" and not e["right"] for e in wrong))
            # The next session starts from it: nothing mastered now.
            again, _, _ = practise(record)
            self.assertIn(say("kStart", 0, "", 0, place="practice").split(" of ")[0], again)
            # Aimed at a rule answered wrong (the last one the session got
            # wrong: the run's questions about the whole run come after its
            # pops').
            again_rules = table(again)
            self.assertEqual("kNotYetGroup", next(
                group for rule, group in again_rules.items() if rule.startswith(rule_words(POP))))
            self.assertEqual("kNotYetGroup", next(
                group for rule, group in again_rules.items()
                if rule.startswith(aimed_at(again)[0])))

    def test_the_words_are_the_language_asked_for(self):
        with tempfile.TemporaryDirectory() as folder:
            record = os.path.join(folder, "r.jsonl")
            out, rc, _ = practise(record, language="zh")
            self.assertEqual(0, rc)
            self.assertEqual("kNeverAskedGroup", table(out, "zh")[rule_words(POP, "zh")])

    def test_errors(self):
        with tempfile.TemporaryDirectory() as folder:
            not_a_record = os.path.join(folder, "notes.txt")
            with open(not_a_record, "w", encoding="utf-8") as f:
                f.write("my notes\n")
            for args, says in [
                (["--practice"], "--record"),
                (["--practice", "--record=" + not_a_record], "notes.txt"),
            ]:
                out, rc, err = run_with_errors("", args=args)
                self.assertEqual(2, rc, args)
                self.assertIn(says, err.decode("utf-8"), args)
                self.assertEqual(b"", out, args)
            with open(not_a_record, encoding="utf-8") as f:
                self.assertEqual("my notes\n", f.read())


def mastery_events(trace):
    with open(trace, encoding="utf-8") as f:
        return [e for e in map(json.loads, f) if e["event"] == "mastery"]


def event_table(event):
    """A mastery event's rules as table() gives the console's: {the rule's
    words and note: its heading's key}."""
    keys = {"not-yet": "kNotYetGroup", "due": "kDueGroup", "mastered": "kMasteredGroup",
            "never-asked": "kNeverAskedGroup"}
    rules = {}
    for group in event["groups"]:
        for rule in group["rules"]:
            note = rule.get("note", "")
            # The note's words follow the rule's as the console writes them.
            rules[rule["words"] + (" " + note if note and note[0] == "(" else note)] = keys[group["group"]]
    return rules


class MasteryEvents(unittest.TestCase):
    """The page draws the table from the program's mastery events; a
    learning system keeps their summary, from which a record may begin."""

    def session(self, folder, record, answers, language="en"):
        trace = os.path.join(folder, "t.jsonl")
        out, rc, err = run_with_errors(answers, args=["--practice", "--record=" + record, "--trace-json=" + trace,
                                                      "--language=" + language])
        self.assertEqual((0, b""), (rc, err))
        return out.decode("utf-8"), mastery_events(trace)

    def test_at_the_start_after_each_run_and_at_the_end_the_tables_words(self):
        for language in ("en", "zh"):
            with self.subTest(language), tempfile.TemporaryDirectory() as folder:
                record = os.path.join(folder, "r.jsonl")
                write_record(record, mastered(POP, 4) + mastered(HANOI, 1, item=11) +
                             [(10, 1, [(CLOSES, True), (CLOSES, False)])])
                # Every answer shown (Enter), Enter for the next exercise,
                # to the end of the input.
                out, events = self.session(folder, record, "\n" * 40, language)
                self.assertEqual("start", events[0]["when"])
                self.assertEqual("end", events[-1]["when"])
                # One after each exercise done, as the prompt for the next.
                runs = out.count(say("kNextOrEnd", language=language, place="practice").strip())
                self.assertGreater(runs, 1)
                self.assertEqual(["run"] * runs, [e["when"] for e in events[1:-1]])
                # The first says what the session's first line says; the
                # last is the table the console shows at the end.
                self.assertIn("\t" + events[0]["line"], out)
                # 2 mastered (one due) of every rule the table holds.
                every = sum(len(g["rules"]) for g in events[0]["groups"])
                self.assertEqual(
                    say("kStart", 2, every, 1, language=language, place="practice").strip(),
                    events[0]["line"])
                self.assertEqual(table(out, language), event_table(events[-1]))
                self.assertEqual(say("kTable", language=language, place="practice").strip(), events[-1]["heading"])
                headings = {g["group"]: g["heading"] for e in events for g in e["groups"]}
                for group, key in (("not-yet", "kNotYetGroup"), ("due", "kDueGroup"),
                                   ("mastered", "kMasteredGroup"), ("never-asked", "kNeverAskedGroup")):
                    if group in headings:
                        self.assertEqual(say(key, language=language, place="practice").strip(), headings[group])
                first = {r["rule"]: (g["group"], r) for g in events[0]["groups"] for r in g["rules"]}
                self.assertEqual("due", first[POP[0]][0])
                self.assertEqual(("mastered", (day(1) + datetime.timedelta(days=3)).isoformat()),
                                 (first[HANOI[0]][0], first[HANOI[0]][1]["review"]))
                self.assertEqual(("not-yet", [True, False]), (first[CLOSES[0]][0], first[CLOSES[0]][1]["last"]))
                self.assertEqual(rule_words(CLOSES, language), first[CLOSES[0]][1]["words"])
                self.assertEqual(day(0).isoformat(), events[0]["today"])

    def test_a_record_that_begins_with_a_summary_goes_on_from_it(self):
        with tempfile.TemporaryDirectory() as folder:
            record = os.path.join(folder, "r.jsonl")
            write_record(record, mastered(POP, 4) + mastered(HANOI, 1, item=11) +
                         [(10, 1, [(CLOSES, True), (CLOSES, False)]), (4, 0, [(CLOSES, True)])])
            _, events = self.session(folder, record, "q\n")
            summary = events[0]["summary"]
            self.assertEqual(1, summary["v"])
            self.assertLessEqual(len(json.dumps(summary, separators=(",", ":"))), 1500)
            # The summary alone, as a record's first line: the same table,
            # the same cells of the teacher's report.
            short = os.path.join(folder, "short.jsonl")
            with open(short, "w", encoding="utf-8") as f:
                f.write(json.dumps(dict({"event": "summary"}, **summary)) + "\n")
            _, again = self.session(folder, short, "q\n")
            self.assertEqual(events[0]["groups"], again[0]["groups"])
            self.assertEqual(summary, again[0]["summary"])
            reports = []
            for path in (record, short):
                out, rc, _ = run_with_errors("", args=["--report=mastery", path])
                self.assertEqual(0, rc)
                reports.append([row[2:] for row in csv.reader(io.StringIO(out.decode("utf-8")[1:]))])
            self.assertEqual(reports[0], reports[1])
            # A summary the program cannot read stops practice, naming its line.
            for bad in ({"v": 2, "rules": []}, {"v": 1, "rules": [["pop-takes-top", "rx"]]},
                        {"v": 1, "rules": [["pop-takes-top", "rr.r", "yesterday"]]}, {"v": 1},
                        # No more answers than a state in short takes.
                        {"v": 1, "rules": [["pop-takes-top", "r" * 100000]]},
                        {"v": 1, "rules": [["pop-takes-top", "r"]] * 1001}):
                with open(short, "w", encoding="utf-8") as f:
                    f.write(json.dumps(dict({"event": "summary"}, **bad)) + "\n")
                out, rc, err = run_with_errors("", args=["--practice", "--record=" + short])
                self.assertEqual((2, b""), (rc, out), bad)
                self.assertIn("short.jsonl:1: a summary", err.decode("utf-8"), bad)


class MasteryReport(unittest.TestCase):
    def test_three_students(self):
        with tempfile.TemporaryDirectory() as folder:
            paths = [os.path.join(folder, name + ".jsonl") for name in ("ann", "bo", "cy")]
            write_record(paths[0], mastered(POP, 5) + mastered(HANOI, 1, item=11))
            write_record(paths[1], mastered(POP, 5) + [(4, 0, [(POP, False)])])
            write_record(paths[2], [(10, 0, [(CLOSES, True)])])
            out, rc, err = run_with_errors("", args=["--report=mastery"] + paths)
            self.assertEqual((0, b""), (rc, err))
            text = out.decode("utf-8")
            self.assertTrue(text.startswith("\ufeff"))
            rows = list(csv.reader(io.StringIO(text[1:])))
            heading = rows[0]
            self.assertEqual(["file", "student"], heading[:2])
            self.assertEqual(POP[0], heading[2])
            self.assertEqual(len(heading), len(set(heading)))
            for rule in (POP, HANOI, CLOSES):
                self.assertIn(rule[0], heading)
            cells = {row[0]: dict(zip(heading, row)) for row in rows[1:]}
            self.assertEqual(4, len(cells))
            expected = {
                paths[0]: {POP: "mastered", HANOI: "mastered", CLOSES: "never asked"},
                paths[1]: {POP: "not yet", HANOI: "never asked", CLOSES: "never asked"},
                paths[2]: {POP: "never asked", HANOI: "never asked", CLOSES: "not yet"},
            }
            for path, states in expected.items():
                for rule, state in states.items():
                    self.assertEqual(state, cells[path][rule[0]], (path, rule))
            holding = rows[-1]
            self.assertEqual({POP[0]: "1", HANOI[0]: "1", CLOSES[0]: "0"},
                             {rule[0]: dict(zip(heading, holding))[rule[0]]
                              for rule in (POP, HANOI, CLOSES)})

    def test_an_unknown_report_names_the_three(self):
        _, rc, err = run_with_errors("", args=["--report=masteries", "x.jsonl"])
        self.assertEqual(2, rc)
        self.assertIn("--report=mastery", err.decode("utf-8"))


if __name__ == "__main__":
    unittest.main()
