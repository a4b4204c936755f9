"""A student's record (--record=FILE) and the teacher's table
(--report FILE..., --report=mistakes FILE...).

The record keeps of each run its "run" event with the item, the run's
number, the format's version and the title; the quiz's question notes and
"answer" events; the "end" events; nothing else. The report reads records
(or whole --trace-json files) and writes one CSV table (RFC 4180, UTF-8
with a byte-order mark, CR LF): a row per file, a row of all files, the
kinds of question in the order of doc/trace-events.md, two number columns
each (right, asked). --report=mistakes has a row per rule (explanation).
A file that cannot be read, or a line that is no event, is one line on
standard error naming the file and the line; the status is then 1, and
the other files' rows, and the row of what came before the bad line, are
still written.

The students' files are made by the real program from piped quizzes whose
right answers come from the models of test_trace_quiz; every expected
table is written from those answers and the rules above."""

import json
from decimal import ROUND_HALF_UP, Decimal
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

from test_puzzles_hanoi import moves
from test_trace_quiz import relations
from program_words import say
from transcript import BIN, PLAIN_ENV, UNDER_WINE, posix_only, EXIT_BYTES, EXIT, EXIT_CHOICE

HERE = os.path.dirname(os.path.abspath(__file__))
DOC = os.path.join(HERE, "..", "..", "doc", "trace-events.md")

# The kinds of question, in the order of the report's columns.
KINDS = ["pop-value", "pop-character", "pairs", "remainder", "hanoi-move", "relation",
         "push-or-skip", "queen-column", "maze-way"]
# The kinds of question about whole runs, in the order of their columns.
WHOLE_KINDS = ["top-after", "size-after", "deepest-brackets", "first-unpaired", "open-calls",
               "most-operators", "operators-at-read", "opval-capacity", "postfix"]
# The columns added since come after these, in the order they came.
HEADING = ["file", "runs", "asked", "right", "percent right"] + [
    "%s %s" % (kind, which) for kind in KINDS for which in ("right", "asked")] + [
    "interrupted", "student", "assignment", "attempts", "checked"] + [
    "%s %s" % (kind, which) for kind in WHOLE_KINDS for which in ("right", "asked")] + [
    "answers shown", "answers under a second"]
MISTAKES_HEADING = ["explanation", "answers", "wrong", "students", "students wrong",
                    "most common wrong answers"]

# The expression of the quizzes and the rule that decides each of its steps.
EXPRESSION = "3*(7-2)"
RULES = ["pushed-on-the-bottom", "open-parenthesis-is-pushed", "pushed-after-open-parenthesis",
         "close-parenthesis-reduces", "pair-of-parentheses", "end-reduces", "end-meets-start"]


def call(args, cwd=None, stdin=b""):
    """Runs the program; returns (status, stdout bytes, stderr text)."""
    proc = subprocess.run([BIN] + list(args), input=stdin, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, env=PLAIN_ENV, cwd=cwd, timeout=120)
    return proc.returncode, proc.stdout, proc.stderr.decode("utf-8")


def csv(rows):
    """The table of `rows` (lists of cells as the CSV writes them): a
    byte-order mark, then each row's cells joined by commas and ended by
    CR LF (LF from the Windows program through the Wine runner, which turns
    CR LF into LF)."""
    end = "\n" if UNDER_WINE else "\r\n"
    return ("\ufeff" + "".join(",".join(cells) + end for cells in rows)).encode("utf-8")


def row(name, runs, per_kind, interrupted=0, assignment=("", "", "", ""), shown=0, fast=None):
    """A file's row: `per_kind` maps a kind to (right, asked); `interrupted`
    the runs that ended by Ctrl-C or the end of the input; `assignment` the
    student, the assignment, the attempts and whether the file's exercises
    were checked as theirs (all empty for a file of no assignment); `shown`
    the answers shown on an empty reply, `fast` those that came in under a
    second (piped, all of them unless it says)."""
    asked = sum(a for _, a in per_kind.values())
    right = sum(r for r, _ in per_kind.values())
    percent = "" if asked == 0 else str(
        (Decimal(right * 100) / Decimal(asked)).quantize(Decimal("0.1"), rounding=ROUND_HALF_UP))
    cells = [name, str(runs), str(asked), str(right), percent]
    for kind in KINDS:
        r, a = per_kind.get(kind, (0, 0))
        cells += [str(r), str(a)]
    cells += [str(interrupted)] + list(assignment)
    for kind in WHOLE_KINDS:
        r, a = per_kind.get(kind, (0, 0))
        cells += [str(r), str(a)]
    return cells + [str(shown), str(asked if fast is None else fast)]


def english(script):
    return "0\n" + script


def expression_quiz(answers):
    return "12\n%s\n%s\n0\n\n" % (EXPRESSION, "\n".join(answers))


def quiz_file(folder, name, script, extra=()):
    """Runs the quiz `script` (after the switch to English, before 16) with
    its record written to folder/name; returns the record's path."""
    path = os.path.join(folder, name)
    rc, _, err = call(["--quiz", "--record=" + path] + list(extra),
                      stdin=(english(script) + EXIT).encode())
    assert rc == 0, err
    return path


def lines_of(path):
    with open(path, "rb") as f:
        text = f.read().decode("utf-8")
    assert text.endswith("\n"), "the file ends with a line end"
    return text.split("\n")[:-1]


# Li: one relation wrong (the third); Hanoi of 2 disks right.
RIGHT = relations(EXPRESSION)
LI_ANSWERS = RIGHT[:2] + [">"] + RIGHT[3:]
LI = (expression_quiz(LI_ANSWERS)
      + "11\n2\n%s\n8\n\n" % "\n".join(a + c for a, c in moves(2)))
LI_ROW = {"relation": (6, 7), "hanoi-move": (3, 3)}
# Wang: "=" for the first relation (which is <), the third and the sixth
# wrong; 60 values created, then a pop answered 59.
WANG_ANSWERS = ["="] + RIGHT[1:2] + [">"] + RIGHT[3:5] + ["<"] + RIGHT[6:]
WANG = expression_quiz(WANG_ANSWERS) + "1\n\n4\n59\n\n"
WANG_ROW = {"relation": (4, 7), "pop-value": (0, 1)}


class Students(unittest.TestCase):
    """Two students' records, made once."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp()
        cls.li = quiz_file(cls.folder, "li.jsonl", LI)
        cls.wang = quiz_file(cls.folder, "wang.jsonl", WANG)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder)

    def setUp(self):
        self.maxDiff = None
        # Each test's own files, named as the table shows them.
        self.here = tempfile.mkdtemp(dir=self.folder)

    def copy(self, source, name):
        shutil.copyfile(source, os.path.join(self.here, name))
        return name

    def report(self, *args):
        return call(args, cwd=self.here)


# ---- the record ------------------------------------------------------------------

def kept(event):
    """What the record keeps of a trace event: None when nothing."""
    kind = event["event"]
    if kind == "run":
        return {k: event[k] for k in ("item", "run", "step", "event", "version", "title")}
    if kind in ("answer", "end") or (kind == "note" and "question" in event):
        return event
    return None


class Record(unittest.TestCase):
    maxDiff = None

    def test_it_keeps_runs_questions_answers_and_ends(self):
        # An expression, a palindrome (its run has the line) and the maze
        # (its run has the grid; 30 questions, each shown on Enter).
        script = english(expression_quiz(LI_ANSWERS) + "7\naBa\na\nB\na\n0\n\n"
                         + "15\n\n" + "\n" * 30 + "\n" + EXIT)
        with tempfile.TemporaryDirectory() as folder:
            record = os.path.join(folder, "record.jsonl")
            trace = os.path.join(folder, "trace.jsonl")
            rc, _, err = call(["--quiz", "--record=" + record, "--trace-json=" + trace],
                              stdin=script.encode())
            self.assertEqual((0, ""), (rc, err))
            kept_lines = lines_of(record)
            events = [json.loads(line) for line in lines_of(trace)]
        expected = [k for k in map(kept, events) if k is not None]
        self.assertEqual(expected, [json.loads(line) for line in kept_lines])
        # Each line starts as the trace's do.
        for line in kept_lines:
            self.assertRegex(line, r'^\{"item":\d+,"run":\d+,"step":\d+,"event":"')
        kinds = [json.loads(line)["event"] for line in kept_lines]
        self.assertEqual(3, kinds.count("run"))
        self.assertEqual(7 + 3 + 30, kinds.count("answer"))
        self.assertEqual(kinds.count("answer"), kinds.count("note"))

    def test_an_answer_is_in_the_record_once_given(self):
        # The program is stopped for good at the next question (a closed
        # page, a terminal gone): the answer before it is in the file.
        with tempfile.TemporaryDirectory() as folder:
            record = os.path.join(folder, "record.jsonl")
            # In a session of its own, so that under Wine the program goes
            # with the script that starts it.
            proc = subprocess.Popen([BIN, "--quiz", "--record=" + record], stdin=subprocess.PIPE,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=PLAIN_ENV,
                                    start_new_session=True)
            try:
                proc.stdin.write(english("12\n%s\n%s\n" % (EXPRESSION, RIGHT[0])).encode())
                proc.stdin.flush()
                answers = []
                deadline = time.monotonic() + 60
                while not answers and time.monotonic() < deadline and proc.poll() is None:
                    time.sleep(0.05)
                    if os.path.exists(record):
                        with open(record, encoding="utf-8") as f:
                            # Whole lines only: one may be on its way.
                            lines = f.read().split("\n")[:-1]
                        answers = [e for e in map(json.loads, lines) if e["event"] == "answer"]
                self.assertIsNone(proc.poll(), "the program waits at the second question")
            finally:
                os.killpg(proc.pid, signal.SIGKILL)
                proc.wait()
            self.assertEqual([(RIGHT[0], True)], [(a["answer"], a["right"]) for a in answers])

    def test_alone_it_keeps_the_same_lines(self):
        # Without the event trace beside it, the record makes no step's
        # fields; its lines are the same all the same, numbers and all (but
        # the time each answer took).
        script = english(expression_quiz(LI_ANSWERS) + "11\n3\n%s\n8\n\n" % "\n".join(
            a + c for a, c in moves(3)) + "15\n\n" + "\n" * 30 + "\n" + EXIT).encode()
        with tempfile.TemporaryDirectory() as folder:
            alone, beside = os.path.join(folder, "alone.jsonl"), os.path.join(folder, "r.jsonl")
            first = call(["--quiz", "--record=" + alone], stdin=script)
            second = call(["--quiz", "--record=" + beside,
                           "--trace-json=" + os.path.join(folder, "t.jsonl")], stdin=script)
            self.assertEqual(first, second)
            untimed = [[re.sub(r'"at":"[^"]*"', '"at":""', re.sub(r'"ms":\d+', '"ms":0', line))
                        for line in lines_of(path)] for path in (alone, beside)]
        self.assertEqual(untimed[1], untimed[0])
        self.assertEqual(1 + 7 + 7 + 1 + 1 + 7 + 7 + 1 + 1 + 30 + 30 + 1, len(untimed[0]))

    def test_without_the_quiz_runs_and_ends_and_the_screen_unchanged(self):
        script = english("12\n%s\n0\n\n11\n3\n8\n\n" % EXPRESSION + EXIT).encode()
        with tempfile.TemporaryDirectory() as folder:
            record = os.path.join(folder, "record.jsonl")
            rc, out, err = call(["--record=" + record], stdin=script)
            plain = call([], stdin=script)
            events = [json.loads(line) for line in lines_of(record)]
        self.assertEqual((0, ""), (rc, err))
        self.assertEqual(plain[1], out)
        self.assertEqual(["run", "end", "run", "end"], [e["event"] for e in events])
        self.assertEqual(["expression 3*(7-2)", "hanoi 3 disks"],
                         [e["title"] for e in events if e["event"] == "run"])
        self.assertEqual(["done", "done"], [e["how"] for e in events if e["event"] == "end"])

    def test_a_long_run_stays_small(self):
        # Hanoi of 12 disks: 4095 moves, 30 of them asked.
        answers = [a + c for a, c in moves(12)[:30]]
        with tempfile.TemporaryDirectory() as folder:
            record = quiz_file(folder, "hanoi.jsonl", "11\n12\n%s\n8\n\n" % "\n".join(answers))
            size = os.path.getsize(record)
            events = [json.loads(line) for line in lines_of(record)]
            # Without the quiz, 20 disks (a million moves): two lines.
            path = os.path.join(folder, "plain.jsonl")
            rc, _, _ = call(["--record=" + path], stdin=b"11\n20\n8\n\n" + EXIT_BYTES)
            self.assertEqual(0, rc)
            self.assertEqual(2, len(lines_of(path)))
        self.assertEqual(1 + 30 + 30 + 1, len(events))
        self.assertLess(size, 16 * 1024)
        self.assertEqual((30, 30), (events[-1]["asked"], events[-1]["right"]))

    def test_a_second_session_adds_to_the_record(self):
        # Two sessions on one record: the first's answers stay, the second's
        # follow them; each answer says when it came, in UTC.
        with tempfile.TemporaryDirectory() as folder:
            record = os.path.join(folder, "li.jsonl")
            for answers in (LI_ANSWERS, relations(EXPRESSION)):
                rc, _, err = call(["--quiz", "--record=" + record],
                                  stdin=english(expression_quiz(answers) + EXIT).encode())
                self.assertEqual((0, ""), (rc, err))
            events = [json.loads(line) for line in lines_of(record)]
        runs = [e for e in events if e["event"] == "run"]
        self.assertEqual(2, len(runs))
        answers = [e for e in events if e["event"] == "answer"]
        self.assertEqual(list(LI_ANSWERS) + relations(EXPRESSION), [e["answer"] for e in answers])
        for e in answers:
            self.assertRegex(e["at"], r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$")

    def test_a_record_cut_short_goes_on_on_a_line_of_its_own(self):
        with tempfile.TemporaryDirectory() as folder:
            record = os.path.join(folder, "li.jsonl")
            with open(record, "w") as f:
                f.write('{"item":4,"run":1,"step":1,"event":"run","version":2,"title":"pop"}\n'
                        '{"item":4,"run":1,"step":2,"eve')
            rc, _, err = call(["--record=" + record], stdin=english("1\n\n" + EXIT).encode())
            self.assertEqual((0, ""), (rc, err))
            lines = lines_of(record)
        self.assertEqual('{"item":4,"run":1,"step":2,"eve', lines[1])
        self.assertEqual("run", json.loads(lines[2])["event"])

    def test_a_file_that_is_no_record_is_refused_and_left_as_it_was(self):
        with tempfile.TemporaryDirectory() as folder:
            for text in (b"my essay\n", b"[1, 2]\n", b"\n{\"event\":\"run\"}\n"):
                with self.subTest(text=text):
                    path = os.path.join(folder, "essay.txt")
                    with open(path, "wb") as f:
                        f.write(text)
                    rc, out, err = call(["--quiz", "--record=" + path], stdin=EXIT_BYTES)
                    self.assertEqual((2, b""), (rc, out))
                    self.assertEqual("sqstack: '%s' is no record (its first line is no event): "
                                     "it is left as it was\n" % path, err)
                    with open(path, "rb") as f:
                        self.assertEqual(text, f.read())
            # An empty file is a record not yet begun.
            empty = os.path.join(folder, "empty.jsonl")
            open(empty, "w").close()
            rc, _, _ = call(["--record=" + empty], stdin=english("1\n\n" + EXIT).encode())
            self.assertEqual(0, rc)
            self.assertEqual(2, len(lines_of(empty)))

    def test_the_file_cannot_be_opened(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "no", "such", "folder.jsonl")
            rc, out, err = call(["--record=" + path], stdin=EXIT_BYTES)
        self.assertEqual((2, b""), (rc, out))
        self.assertEqual(1, err.count("\n"), err)
        self.assertIn("for the record", err)


# ---- the scores -------------------------------------------------------------------

class Scores(Students):
    def test_two_students_and_all_together(self):
        li, wang = self.copy(self.li, "li.jsonl"), self.copy(self.wang, "wang.jsonl")
        rc, out, err = self.report("--report", li, wang)
        self.assertEqual((0, ""), (rc, err))
        self.assertEqual(csv([
            HEADING,
            row("li.jsonl", 2, LI_ROW),
            row("wang.jsonl", 3, WANG_ROW),
            row("(all files)", 5, {"relation": (10, 14), "hanoi-move": (3, 3),
                                   "pop-value": (0, 1)}),
        ]), out)
        # Worked by hand: 9 of 10, 4 of 8, 13 of 18.
        text = out.decode("utf-8")
        self.assertIn(",10,9,90.0,", text)
        self.assertIn(",8,4,50.0,", text)
        self.assertIn(",18,13,72.2,", text)

    def test_a_trace_file_counts_as_its_record(self):
        with tempfile.TemporaryDirectory() as folder:
            trace = os.path.join(self.here, "trace.jsonl")
            quiz_file(folder, "record.jsonl", LI, extra=("--trace-json=" + trace,))
        rc, out, err = self.report("--report", "trace.jsonl")
        self.assertEqual((0, ""), (rc, err))
        self.assertEqual(csv([HEADING, row("trace.jsonl", 2, LI_ROW),
                              row("(all files)", 2, LI_ROW)]), out)

    def test_names_are_quoted_and_never_formulas(self):
        names = [("a, b.jsonl", '"a, b.jsonl"'), ("=1+1.jsonl", '"\'=1+1.jsonl"'),
                 ("+x.jsonl", '"\'+x.jsonl"'), ("-x.jsonl", '"\'-x.jsonl"'),
                 ("@x.jsonl", '"\'@x.jsonl"'), ("x=1.jsonl", "x=1.jsonl")]
        for name, _ in names:
            self.copy(self.wang, name)
        # "--" ends the options: "-x.jsonl" is a file.
        rc, out, err = self.report("--report", "--", *[n for n, _ in names])
        self.assertEqual((0, ""), (rc, err))
        self.assertEqual(csv([HEADING] + [row(cell, 3, WANG_ROW) for _, cell in names] + [
            row("(all files)", 18, {"relation": (24, 42), "pop-value": (0, 6)})]), out)

    @posix_only("Windows file names hold no quote and no line end")
    def test_quotes_and_line_ends_in_names(self):
        names = [('say "hi".jsonl', '"say ""hi"".jsonl"'), ("two\nlines.jsonl", '"two\nlines.jsonl"'),
                 ("张三.jsonl", "张三.jsonl")]
        for name, _ in names:
            self.copy(self.li, name)
        rc, out, err = self.report("--report", *[n for n, _ in names])
        self.assertEqual((0, ""), (rc, err))
        self.assertEqual(csv([HEADING] + [row(cell, 2, LI_ROW) for _, cell in names] + [
            row("(all files)", 6, {"relation": (18, 21), "hanoi-move": (9, 9)})]), out)

    def test_a_chinese_name_under_a_gbk_locale(self):
        # A name typed under a GBK locale (on Windows, code page 936) is GBK;
        # the table is UTF-8 all the same, and standard error speaks GBK.
        shutil.copyfile(self.li, os.path.join(self.here.encode(), "张三.jsonl".encode("gbk")))
        env = dict(PLAIN_ENV, LANG="zh_CN.GBK", LC_ALL="zh_CN.GBK")
        proc = subprocess.run([BIN, "--report", "张三.jsonl".encode("gbk"),
                               "李四.jsonl".encode("gbk")], stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, env=env, cwd=self.here, timeout=120)
        self.assertEqual(1, proc.returncode)
        self.assertEqual(csv([HEADING, row("张三.jsonl", 2, LI_ROW), row("(all files)", 2, LI_ROW)]),
                         proc.stdout)
        self.assertTrue(proc.stderr.startswith("sqstack: 李四.jsonl: cannot be read".encode("gbk")),
                        proc.stderr)

    @unittest.skipUnless(UNDER_WINE, "a Unix shell expands the wildcards itself")
    def test_windows_expands_the_wildcards_its_shells_leave(self):
        # cmd and PowerShell hand "*.jsonl" to the program as it is.
        self.copy(self.wang, "b.jsonl")
        self.copy(self.li, "a.jsonl")
        self.copy(self.li, "c.txt")
        os.mkdir(os.path.join(self.here, "folder.jsonl"))
        os.mkdir(os.path.join(self.here, "week 2"))
        shutil.copyfile(self.li, os.path.join(self.here, "week 2", "li.jsonl"))
        rc, out, err = self.report("--report", "*.jsonl", "week 2\\?i.jsonl", "none*.jsonl")
        self.assertEqual(1, rc)
        self.assertEqual(csv([HEADING, row("a.jsonl", 2, LI_ROW), row("b.jsonl", 3, WANG_ROW),
                              row("week 2\\li.jsonl", 2, LI_ROW),
                              row("(all files)", 7, {"relation": (16, 21), "hanoi-move": (6, 6),
                                                     "pop-value": (0, 1)})]), out)
        self.assertTrue(err.startswith("sqstack: none*.jsonl: cannot be read"), err)
        self.assertEqual(1, err.count("\n"), err)

    @unittest.skipUnless(UNDER_WINE, "a Unix shell expands the wildcards itself")
    def test_windows_lists_the_matches_as_dir_does(self):
        # dir lists A, a2, b, Zed: the names compared without regard to case.
        for name in ("b.jsonl", "Zed.jsonl", "a2.jsonl", "A.jsonl"):
            self.copy(self.li, name)
        rc, out, err = self.report("--report", "*.jsonl")
        self.assertEqual((0, ""), (rc, err))
        self.assertEqual(csv([HEADING] + [row(name, 2, LI_ROW) for name in (
            "A.jsonl", "a2.jsonl", "b.jsonl", "Zed.jsonl")] + [
            row("(all files)", 8, {"relation": (24, 28), "hanoi-move": (12, 12)})]), out)

    def test_a_name_that_names_no_file(self):
        # A wildcard that matches nothing names no file, as on Linux, where
        # the shell hands it on as it is.
        for name in ("none.jsonl", "none*.jsonl", "no?e.jsonl"):
            with self.subTest(name):
                rc, out, err = self.report("--report", name)
                self.assertEqual(1, rc)
                self.assertEqual(
                    "sqstack: %s: cannot be read (No such file or directory); it has no row\n"
                    % name, err)

    def test_nothing_asked_leaves_the_percentage_empty(self):
        # A file with no event (empty, or blank lines) has its row, and a
        # line on standard error says that it holds nothing.
        for name, text in (("empty.jsonl", b""), ("blank.jsonl", b"\n \r\n")):
            with self.subTest(name=name):
                with open(os.path.join(self.here, name), "wb") as f:
                    f.write(text)
                rc, out, err = self.report("--report", name)
                self.assertEqual(0, rc)
                self.assertEqual("sqstack: %s: holds no event" % name, err.rstrip("\r\n"))
                self.assertEqual(1, err.count("\n"), err)
                self.assertEqual(csv([HEADING, row(name, 0, {}), row("(all files)", 0, {})]),
                                 out)
                self.assertIn(b",0,0,0,,0,0,", out)

    def test_the_columns_are_the_kinds_of_the_format(self):
        with open(DOC, encoding="utf-8") as f:
            text = f.read()
        whole = text.index("### Questions about whole runs")
        quiz = text[text.index("## The quiz"):whole]
        self.assertEqual(KINDS, re.findall(r"^\| `([a-z-]+)` \| \d+ \|", quiz, re.M))
        # The kinds of question about whole runs, in their table's order.
        self.assertEqual(WHOLE_KINDS, re.findall(r"^\| `([a-z-]+)` \| [\d-]+ \|", text[whole:],
                                                 re.M))


# ---- runs left early ------------------------------------------------------------------

class RunsLeftEarly(unittest.TestCase):
    """A run that Ctrl-C or the end of the input cut short is counted in the
    column `interrupted`: its score alone could read 100.0."""
    maxDiff = None

    def report_of(self, folder, name):
        rc, out, err = call(["--report", name], cwd=folder)
        self.assertEqual((0, ""), (rc, err))
        return out

    def test_the_input_ends_in_a_quiz(self):
        # Hanoi of 2 disks: its first move answered, then the input ends.
        with tempfile.TemporaryDirectory() as folder:
            rc, _, err = call(["--quiz", "--record=" + os.path.join(folder, "cut.jsonl")],
                              stdin=english("11\n2\nAB\n").encode())
            self.assertEqual(0, rc, err)
            out = self.report_of(folder, "cut.jsonl")
        cut = {"hanoi-move": (1, 1)}
        self.assertEqual(csv([HEADING, row("cut.jsonl", 1, cut, 1),
                              row("(all files)", 1, cut, 1)]), out)

    @posix_only("a pseudo-terminal")
    def test_ctrl_c_in_a_quiz(self):
        from terminal import Job
        # Hanoi of 3 disks: two moves answered right, Ctrl-C at the third
        # question; then 2 disks done whole.
        with tempfile.TemporaryDirectory() as folder:
            job = Job(args=("--quiz", "--record=" + os.path.join(folder, "li.jsonl")))
            try:
                job.expect("Please choose:")
                job.send("0")
                job.expect("Please choose:")
                job.send("11")
                job.expect("Please input a number: ")
                job.send("3")
                for answer in ("AC", "AB"):
                    job.expect("from which peg to which?")
                    job.send(answer)
                    job.expect(say("kRight"))
                job.expect("from which peg to which?")
                job.key(b"\x03")
                job.expect("Interrupted.")
                job.send("")
                job.expect("Please choose:")
                job.send("11")
                job.expect("Please input a number: ")
                job.send("2")
                for answer in ("AB", "AC", "BC"):
                    job.expect("from which peg to which?")
                    job.send(answer)
                    job.expect(say("kRight"))
                job.send("8")
                job.expect("Press ANY key")
                job.send("")
                job.expect("Please choose:")
                job.send(EXIT_CHOICE)
                job.expect("byebye")
                job.send("")
                self.assertEqual(0, job.close())
            finally:
                if job.proc.poll() is None:
                    job.proc.kill()
                    job.close()
            out = self.report_of(folder, "li.jsonl")
        self.assertEqual(csv([HEADING, row("li.jsonl", 2, {"hanoi-move": (5, 5)}, 1),
                              row("(all files)", 2, {"hanoi-move": (5, 5)}, 1)]), out)


# ---- files that are not all events --------------------------------------------------

class Damaged(Students):
    def damaged(self, name, cut):
        """Li's record with its lines after the first run's end replaced by
        `cut(rest)` (a list of lines, without their line ends, and the text
        that ends the file); returns the line number of the first line of
        the replacement."""
        lines = lines_of(self.li)
        first_end = next(i for i, l in enumerate(lines) if json.loads(l)["event"] == "end")
        head = lines[:first_end + 1]
        rest, tail = cut(lines[first_end + 1:])
        with open(os.path.join(self.here, name), "wb") as f:
            f.write(("\n".join(head + rest) + tail).encode("utf-8"))
        return len(head) + 1

    def test_a_bad_line_keeps_the_row_of_what_came_before(self):
        # What came before: the expression's run, 6 of 7 right.
        before = {"relation": (6, 7)}
        cases = [
            ("a line of no JSON", lambda rest: (["this is no event"] + rest, "\n")),
            ("an object with no event", lambda rest: (['{"item":11,"run":2}'] + rest, "\n")),
            ("an answer without its verdict",
             lambda rest: (['{"event":"answer","kind":"relation","answer":"<",'
                            '"explanation":"end-reduces"}'] + rest, "\n")),
            # The program stopped while writing: the last line is cut short.
            ("a last line cut short", lambda rest: ([rest[0][:20]], "")),
        ]
        wang = self.copy(self.wang, "wang.jsonl")
        for what, cut in cases:
            with self.subTest(what=what):
                line = self.damaged("li.jsonl", cut)
                rc, out, err = self.report("--report", "li.jsonl", wang)
                self.assertEqual(1, rc)
                self.assertEqual(csv([
                    HEADING, row("li.jsonl", 1, before), row("wang.jsonl", 3, WANG_ROW),
                    row("(all files)", 4, {"relation": (10, 14), "pop-value": (0, 1)})]), out)
                self.assertEqual(1, err.count("\n"), err)
                self.assertTrue(err.startswith("sqstack: li.jsonl:%d: " % line), err)

    def test_a_file_that_cannot_be_read_has_no_row(self):
        li = self.copy(self.li, "li.jsonl")
        os.mkdir(os.path.join(self.here, "folder.jsonl"))
        rc, out, err = self.report("--report", "missing.jsonl", li, "folder.jsonl")
        self.assertEqual(1, rc)
        self.assertEqual(csv([HEADING, row("li.jsonl", 2, LI_ROW), row("(all files)", 2, LI_ROW)]),
                         out)
        lines = err.split("\n")
        self.assertEqual(3, len(lines), err)
        self.assertTrue(lines[0].startswith("sqstack: missing.jsonl: cannot be read"), err)
        self.assertTrue(lines[1].startswith("sqstack: folder.jsonl: cannot be read"), err)
        self.assertEqual("", lines[2])

    def test_a_byte_order_mark_and_crlf_line_ends_are_read(self):
        # The file as a Windows editor saves it.
        with open(self.li, "rb") as f:
            text = f.read()
        with open(os.path.join(self.here, "li.jsonl"), "wb") as f:
            f.write(b"\xef\xbb\xbf" + text.replace(b"\n", b"\r\n"))
        rc, out, err = self.report("--report", "li.jsonl")
        self.assertEqual((0, ""), (rc, err))
        self.assertEqual(csv([HEADING, row("li.jsonl", 2, LI_ROW), row("(all files)", 2, LI_ROW)]),
                         out)


# ---- the mistakes -------------------------------------------------------------------

class Mistakes(Students):
    def test_the_same_mistake_across_files(self):
        li, wang = self.copy(self.li, "li.jsonl"), self.copy(self.wang, "wang.jsonl")
        rc, out, err = self.report("--report=mistakes", li, wang)
        self.assertEqual((0, ""), (rc, err))
        self.assertEqual(csv([
            MISTAKES_HEADING,
            # Both took the third step for a reduction.
            ["pushed-after-open-parenthesis", "2", "2", "2", "2", "> (2)"],
            # One wrong answer each, of one student: by name. "=" is text.
            ["end-reduces", "2", "1", "2", "1", "< (1)"],
            ["pop-takes-top", "1", "1", "1", "1", "59 (1)"],
            ["pushed-on-the-bottom", "2", "1", "2", "1", '"\'= (1)"'],
            # No wrong answer: by name.
            ["close-parenthesis-reduces", "2", "0", "2", "0", ""],
            ["end-meets-start", "2", "0", "2", "0", ""],
            ["hanoi-subproblem", "3", "0", "1", "0", ""],
            ["open-parenthesis-is-pushed", "2", "0", "2", "0", ""],
            ["pair-of-parentheses", "2", "0", "2", "0", ""],
        ]), out)

    def test_an_empty_reply_is_wrong_and_named(self):
        # Enter alone asks to be shown the answer: it is not right.
        quiz_file(self.here, "shown.jsonl", "1\n\n4\n\n\n")
        rc, out, err = self.report("--report=mistakes", "shown.jsonl")
        self.assertEqual((0, ""), (rc, err))
        self.assertEqual(csv([MISTAKES_HEADING, ["pop-takes-top", "1", "1", "1", "1",
                                                 "(no answer) (1)"]]), out)


# ---- the command line ----------------------------------------------------------------

class CommandLine(unittest.TestCase):
    def test_wrong_uses(self):
        cases = [(["--report"], "FILE"), (["--report=scores", "x"], "'--report=scores'"),
                 (["--report", "--quiz", "x"], "'--quiz'"),
                 (["--report", "--record=r", "x"], "'--record'"),
                 (["--report", "-x.jsonl"], "'-x.jsonl'"),
                 (["--record"], "--record=FILE"), (["--record="], "--record=FILE"),
                 (["--record=same", "--trace-json=same"], "'same'"),
                 (["x.jsonl"], "'x.jsonl'")]
        for args, named in cases:
            with self.subTest(args=args):
                rc, out, err = call(args, stdin=EXIT_BYTES)
                self.assertEqual((2, b""), (rc, out))
                self.assertEqual(1, err.count("\n"), err)
                self.assertIn(named, err)

    def test_the_help_names_both(self):
        rc, out, _ = call(["--help"])
        self.assertEqual(0, rc)
        for words in (b"--record=FILE", b"--report FILE...", b"--report=mistakes FILE...", b"CSV"):
            self.assertIn(words, out)


if __name__ == "__main__":
    unittest.main()
