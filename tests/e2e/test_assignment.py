"""sqstack --assignment=FILE: each student's exercises generated from the
seed of the assignment, the student and the attempt, typed into their
items as a student would type them, the quiz asking about every run; the
attempt's score, then another attempt with new exercises when asked for.
A bad assignment file is one line on standard error naming the file and
the line, status 2, and nothing run.

The words of the session are the program's own (tests/e2e/program_words.py
reads them from its tables); the demonstrations' dialogues are the ones
the other transcript tests hold to their texts."""

import json
import os
import re
import tempfile
import unittest

from program_words import say
from transcript import BIN, EXIT, PLAIN_ENV, UNDER_WINE, run, run_with_errors

HW3 = "name = hw3\nitems = 12:2 11:1 7 8:1\nruns = 1\nlanguage = en\n"


def exercise_seed(assignment, student, attempt, place, run):
    """The seed of an exercise: FNV-1a (64 bits) of its names, each ended by
    a zero byte."""
    h = 0xcbf29ce484222325
    for part in (assignment, student, str(attempt), str(place), str(run)):
        for byte in part.encode("utf-8") + b"\0":
            h = ((h ^ byte) * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
    return h


def assignment_file(folder, text, name="hw.txt"):
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path


def session(text, answers="", args=(), record=None):
    """Runs the assignment `text` with `answers` on the input; returns
    (stdout text, status, stderr text, the record's events)."""
    with tempfile.TemporaryDirectory() as folder:
        path = assignment_file(folder, text)
        extra = list(args)
        if record is not None:
            extra.append("--record=" + os.path.join(folder, "r.jsonl"))
        out, rc, err = run_with_errors(answers, args=["--assignment=" + path] + extra)
        events = []
        if record is not None and os.path.exists(os.path.join(folder, "r.jsonl")):
            with open(os.path.join(folder, "r.jsonl"), encoding="utf-8") as f:
                events = [json.loads(line) for line in f]
    return out.decode("utf-8"), rc, err.decode("utf-8"), events


def typed_lines(out):
    """The lines the session typed after the dialogues' prompts, as shown."""
    return re.findall(r"Please choose:(\d+)\n", out)


class Sessions(unittest.TestCase):
    maxDiff = None

    def test_the_same_student_and_attempt_the_same_session_twice(self):
        first = session(HW3, "\n" * 80, ["--student=li"])
        second = session(HW3, "\n" * 80, ["--student=li"])
        self.assertEqual(first[:2], second[:2])
        self.assertEqual(0, first[1])
        # The items in order, each chosen as a student would choose it
        # (the English menu first: the file's language).
        self.assertEqual(["0", "12", "11", "7", "8"], typed_lines(first[0]))
        self.assertIn(say("kAttempt", "hw3", "li", 1, place="assignment", language="en"), first[0])

    def test_another_student_or_attempt_gets_other_exercises(self):
        li = session(HW3, "\n" * 80, ["--student=li"], record=True)[3]
        wang = session(HW3, "\n" * 80, ["--student=wang"], record=True)[3]
        li2 = session(HW3, "\n" * 80, ["--student=li", "--attempt=2"], record=True)[3]
        titles = [[e["title"] for e in events if e["event"] == "run"] for events in (li, wang, li2)]
        self.assertNotEqual(titles[0], titles[1])
        self.assertNotEqual(titles[0], titles[2])
        seeds = [{e["seed"] for e in events if e["event"] == "run"} for events in (li, wang, li2)]
        self.assertEqual(3, len(seeds[0] | seeds[1] | seeds[2]) // len(seeds[0]))

    def test_the_runs_name_their_exercise_and_the_record_keeps_it(self):
        out, rc, err, events = session(HW3, "\n" * 80, ["--student= Li Lei "], record=True)
        self.assertEqual((0, ""), (rc, err))
        runs = [e for e in events if e["event"] == "run"]
        self.assertEqual([12, 11, 7, 8], [e["item"] for e in runs])
        for place, e in enumerate(runs, 1):
            self.assertEqual(("hw3", "Li Lei", 1, place, 1), (e["assignment"], e["student"],
                                                               e["attempt"], e["place"],
                                                               e["exercise"]))
            self.assertEqual(2 if place == 1 else 1, e["level"])
            # The documented hash of the exercise's names.
            self.assertEqual("%016x" % exercise_seed("hw3", "Li Lei", 1, place, 1), e["seed"])
            self.assertEqual(30, e["questions"])
        # Hanoi's level 1: 2 disks, all 3 moves asked.
        hanoi = [e for e in events if e.get("kind") == "hanoi-move" and e["event"] == "answer"]
        self.assertEqual(3, len(hanoi))

    def test_the_score_then_another_attempt_with_new_exercises(self):
        text = "name = hw1\nitems = 11\nlanguage = en\n"
        # Enter shows each of the 4 answers of attempt 1 (its 3 moves, then
        # the calls open at one of them); y asks for another; its 4 answers;
        # n ends it.
        out, rc, err, events = session(text, "\n\n\n\ny\n\n\n\n\nn\n", ["--student=li"],
                                       record=True)
        self.assertEqual((0, ""), (rc, err))
        for attempt in (1, 2):
            self.assertIn(say("kScore", "hw1", attempt, say("kScore", 0, 4), place="assignment"),
                          out)
        self.assertEqual(2, out.count(say("kAnotherAttempt", place="assignment")))
        self.assertEqual([1, 2], [e["attempt"] for e in events if e["event"] == "run"])
        self.assertTrue(out.rstrip("\n").endswith("Thank you for using~byebye~"), out[-200:])

    def test_the_attempts_allowed(self):
        # (attempts, the input: Enter for each of the 4 questions, y for
        # another), what the last attempt's end says.
        for attempts, answers, last in [
                (1, "\n" * 5, say("kOnlyAttempt", place="assignment")),
                (2, "\n" * 4 + "y\n" + "\n" * 4, say("kLastAttempt", 2, place="assignment"))]:
            out, rc, _, _ = session(
                "name = e\nitems = 11\nlanguage = en\nattempts = %d\n" % attempts, answers,
                ["--student=li"])
            self.assertEqual(0, rc)
            self.assertIn(last, out)
            self.assertEqual(attempts - 1, out.count(say("kAnotherAttempt", place="assignment")))

    def test_without_a_student_the_name_is_asked_first(self):
        out, rc, _, events = session("name = hw1\nitems = 11\n", "\n  王小明 \n\n\n\n\nn\n",
                                     record=True)
        self.assertEqual(0, rc)
        # Chinese, as the menu starts: the prompt, asked again for a blank.
        self.assertEqual(2, out.count(say("kAskName", place="assignment", language="zh")))
        self.assertEqual({"王小明"}, {e["student"] for e in events if e["event"] == "run"})

    def test_the_knapsack_and_the_maze_of_an_exercise(self):
        out, rc, _, _ = session("name = d\nitems = 13 15\nlanguage = en\n", "\n" * 100,
                                ["--student=li"])
        self.assertEqual(0, rc)
        # The example stays; then this exercise's data, its volumes its own.
        self.assertIn("\t(D)The solutions are: (1,4,3,2) (1,4,5) (8,2) (3,5,2)\n", out)
        self.assertRegex(out, re.escape("(D)The solutions are: (1,4,3,2) (1,4,5) (8,2) (3,5,2)\n")
                         + r"\tThis exercise: T=\d+, W\[5\]=\{\d+(,\d+){4}\}\.\n")
        self.assertIn(say("kExerciseMaze", place="maze"), out)
        self.assertNotIn("The Default Maze Data Are:", out)
        self.assertIn("Road was found.", out)


def report_rows(paths):
    """The rows of `sqstack --report` on `paths`, by file, as dicts."""
    out, rc, err = run_with_errors("", args=["--report"] + list(paths))
    lines = out.decode("utf-8-sig").replace("\r\n", "\n").split("\n")[:-1]
    heading = lines[0].split(",")
    rows = {}
    for line in lines[1:]:
        cells = line.split(",")
        rows[cells[0]] = dict(zip(heading, cells))
    return rows, rc, err.decode("utf-8")


class OtherPlatforms(unittest.TestCase):
    @unittest.skipUnless(UNDER_WINE and os.environ.get("SQSTACK_LINUX_BIN"),
                         "the Windows program beside the Linux one")
    def test_the_same_exercise_as_the_linux_program(self):
        # Every item, at level 3: the same name, student and attempt, the
        # same exercises (their runs' titles, seeds and questions) on both.
        text = ("name = hw\nitems = 1-6:3 7:3 8:3 10:3 11:3 12:3 13:3 14:3 15:3\n"
                "runs = 1\nlanguage = en\n")
        events = []
        with tempfile.TemporaryDirectory() as folder:
            path = assignment_file(folder, text)
            for program in (BIN, os.environ["SQSTACK_LINUX_BIN"]):
                record = os.path.join(folder, "r%d.jsonl" % len(events))
                _, rc, err = run_with_errors("\n" * 400, args=[
                    "--assignment=" + path, "--student=li", "--record=" + record],
                    program=program)
                self.assertEqual(0, rc, err)
                with open(record, encoding="utf-8") as f:
                    events.append([{k: e.get(k) for k in ("event", "title", "seed", "kind",
                                                          "expected", "question")}
                                   for e in map(json.loads, f)])
        self.assertEqual(events[1], events[0])


class Report(unittest.TestCase):
    """The report names a record's student and assignment, counts its best
    attempt and its attempts, and checks it: its exercises made again from
    their seeds, each answer held to them."""

    def record(self, folder, name, student, answers, attempts=1):
        path = os.path.join(folder, name)
        assignment = assignment_file(folder, HW3)
        for attempt in range(1, attempts + 1):
            _, rc, err = run_with_errors(answers, args=["--assignment=" + assignment,
                                                       "--student=" + student,
                                                       "--attempt=%d" % attempt,
                                                       "--record=" + path])
            self.assertEqual(0, rc, err)
        return path

    def right_answers(self, path):
        with open(path, encoding="utf-8") as f:
            return [json.loads(line)["expected"] for line in f if '"event":"answer"' in line]

    def test_honest_records_are_checked_and_their_best_attempt_counts(self):
        with tempfile.TemporaryDirectory() as folder:
            li = self.record(folder, "li.jsonl", "li", "\n" * 80, attempts=2)
            # Wang answers every question right: the answers are the right
            # answers the first session showed him.
            shown = self.record(folder, "probe.jsonl", "wang", "\n" * 80)
            right = self.right_answers(shown)
            os.remove(shown)
            wang = self.record(folder, "wang.jsonl", "wang", "\n".join(right) + "\n" * 40)
            rows, rc, err = report_rows([li, wang])
        self.assertEqual((0, ""), (rc, err))
        self.assertEqual(("li", "hw3", "2", "yes"), tuple(rows[li][k] for k in
                                                         ("student", "assignment", "attempts",
                                                          "checked")))
        self.assertEqual(("wang", "hw3", "1", "yes"), tuple(rows[wang][k] for k in
                                                           ("student", "assignment", "attempts",
                                                            "checked")))
        self.assertEqual("100.0", rows[wang]["percent right"])
        self.assertEqual(str(len(right)), rows[wang]["asked"])
        # Li's row counts one attempt, not both.
        self.assertEqual("0", rows[li]["right"])
        self.assertEqual("4", rows[li]["runs"])

    def test_a_copied_or_edited_record_is_not_checked(self):
        with tempfile.TemporaryDirectory() as folder:
            li = self.record(folder, "li.jsonl", "li", "\n" * 80)
            with open(li, encoding="utf-8") as f:
                text = f.read()
            copied = os.path.join(folder, "zhang.jsonl")
            with open(copied, "w", encoding="utf-8") as f:
                f.write(text.replace('"student":"li"', '"student":"zhang"'))
            edited = os.path.join(folder, "edited.jsonl")
            with open(edited, "w", encoding="utf-8") as f:
                f.write(text.replace('"right":false', '"right":true', 1))
            # Copied, its seeds made again for the new name (FNV-1a, as the
            # format's documentation gives it): its questions are not the
            # exercises of those seeds.
            forged = os.path.join(folder, "forged.jsonl")
            with open(forged, "w", encoding="utf-8") as f:
                for line in text.splitlines():
                    e = json.loads(line)
                    if e["event"] == "run":
                        e["student"] = "zhang"
                        e["seed"] = "%016x" % exercise_seed(e["assignment"], "zhang",
                                                            e["attempt"], e["place"], e["exercise"])
                    f.write(json.dumps(e, ensure_ascii=False, separators=(",", ":")) + "\n")
            rows, rc, _ = report_rows([li, copied, edited, forged])
        self.assertEqual(0, rc)
        self.assertEqual("yes", rows[li]["checked"])
        self.assertEqual("no", rows[copied]["checked"])
        self.assertEqual("zhang", rows[copied]["student"])
        self.assertEqual("no", rows[edited]["checked"])
        self.assertEqual("no", rows[forged]["checked"])

    def test_a_file_of_no_assignment_has_them_empty(self):
        with tempfile.TemporaryDirectory() as folder:
            plain = os.path.join(folder, "plain.jsonl")
            run_with_errors("11\n2\n\n\n\n8\n\n" + EXIT, args=["--quiz", "--record=" + plain])
            rows, rc, _ = report_rows([plain])
        self.assertEqual(("", "", "", ""), tuple(rows[plain][k] for k in
                                                 ("student", "assignment", "attempts", "checked")))


class BadFiles(unittest.TestCase):
    CASES = [
        ("items = 12\n", "sqstack: {f}: the assignment has no 'name' line"),
        ("name = a\nitems = 9\n", "sqstack: {f}:2: item '9' has no exercises (the items that "
                                  "have: 1-6, 7, 8, 10, 11, 12, 13, 14, 15)"),
        ("name = a\nitems = 12:4\n", "sqstack: {f}:2: item 12 has the level '4': a level is 1, "
                                     "2 or 3"),
        ("name = a\nitems = 12\ncolor = red\n",
         "sqstack: {f}:3: unknown key 'color' (the keys: name, items, runs, questions, mode, "
         "attempts, language, whole)"),
        ("name: a\n", "sqstack: {f}:1: not a 'key = value' line"),
    ]

    def test_each_fault_is_one_line_and_nothing_runs(self):
        with tempfile.TemporaryDirectory() as folder:
            for text, error in self.CASES:
                with self.subTest(text=text):
                    path = assignment_file(folder, text)
                    record = os.path.join(folder, "record.jsonl")
                    out, rc, err = run_with_errors("", args=["--assignment=" + path,
                                                             "--record=" + record])
                    self.assertEqual((2, b""), (rc, out))
                    self.assertEqual(error.format(f=path) + "\n", err.decode("utf-8"))
                    self.assertFalse(os.path.exists(record))
            out, rc, err = run_with_errors("", args=["--assignment=" + os.path.join(folder, "none")])
            self.assertEqual((2, b""), (rc, out))
            self.assertIn("cannot read the assignment", err.decode("utf-8"))

    def test_a_notepad_file_is_read_as_any_answer_file(self):
        # A byte-order mark and CR LF, and a file in UTF-16 (Notepad's
        # "Unicode"): the same assignment.
        text = "name = 作业\r\nitems = 11\r\nlanguage = en\r\n"
        with tempfile.TemporaryDirectory() as folder:
            outs = []
            for data in ((b"\xef\xbb\xbf" + text.encode()), (b"\xff\xfe" + text.encode("utf-16-le"))):
                path = os.path.join(folder, "n.txt")
                with open(path, "wb") as f:
                    f.write(data)
                out, rc, _ = run_with_errors("\n" * 8, args=["--assignment=" + path, "--student=li"])
                self.assertEqual(0, rc)
                outs.append(out)
            self.assertEqual(outs[0], outs[1])
            self.assertIn(say("kAttempt", "作业", "li", 1, place="assignment").encode(), outs[0])

    def test_the_options_that_go_with_an_assignment(self):
        for args in (["--student=li"], ["--attempt=2"], ["--language=en"]):
            with self.subTest(args=args):
                out, rc, err = run_with_errors("", args=args)
                self.assertEqual((2, b""), (rc, out))
                self.assertIn("goes with --assignment=FILE", err.decode())
        for args, word in ((["--attempt=0"], "--attempt"), (["--language=fr"], "--language"),
                           (["--student=  "], "--student")):
            with self.subTest(args=args):
                _, rc, err = run_with_errors("", args=["--assignment=x"] + args)
                self.assertEqual(2, rc)
                self.assertIn(word, err.decode())


if __name__ == "__main__":
    unittest.main()
