"""The code beside each step: every step's event names the line of its
listing that it ran (`code_line`, from 1), a run its listing (`code`), a
question the line about to run; `--code` shows the lines before each trace
line, dimmed and numbered ("  7 │ code"), within 80 columns in both
languages and encodings; with --step the whole listing before a run's
first step, the line marked; the quiz's reason names the line that decided. The
sequences of lines below are written from the listings by hand."""

import json
import os
import re
import tempfile
import unicodedata
import unittest

from terminal import Job
from test_gbk import GBK_ENV, have_gbk_locale
from transcript import PLAIN_ENV, posix_only, run, run_with_errors
from transcript import EXIT

# A line of code as the trace shows it: after the tab, its number in three
# columns (">" in the first for the line a whole listing marks), a blank,
# the bar and a blank.
CODE_LINE = re.compile(r"^\t([ >][ \d]\d) │ (.*)$")


def traced(script, args=()):
    """The events of `script` run with --trace-json, grouped by run."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "t.jsonl")
        _, rc = run(script, args=("--trace-json=" + path,) + tuple(args))
        assert rc == 0
        with open(path, encoding="utf-8") as f:
            events = [json.loads(line) for line in f]
    runs = {}
    for e in events:
        runs.setdefault(e["run"], []).append(e)
    return [runs[k] for k in sorted(runs)]


def lines_of(a_run):
    """The code lines of a run's events between its start and its end."""
    return [e.get("code_line") for e in a_run[1:-1]]


class CodeLinesOfTheEvents(unittest.TestCase):
    maxDiff = None

    def test_create_crosses_the_growths_of_push(self):
        # A fresh `s` holds 10: the 11th, 21st, ... 51st pushes grow it first
        # (line 5, the realloc), every push stores on line 12.
        [create] = traced("1\n\n" + EXIT)
        self.assertEqual("push", create[0]["code"])
        expected = []
        for value in range(1, 61):
            if value in (11, 21, 31, 41, 51):
                expected.append(5)
            expected.append(12)
        self.assertEqual(expected, lines_of(create))
        self.assertEqual(["grow" if k == 5 else "push" for k in expected],
                         [e["event"] for e in create[1:-1]])

    def test_three_times_seven_minus_two(self):
        [expression] = traced("12\n3*(7-2)\n0\n\n" + EXIT)
        self.assertEqual("expression", expression[0]["code"])
        # The bottom mark (3); an operand and its row (7); an operator pushed
        # and its row (17); a reduction's three pops (21), its result and its
        # row (22); a pair's pop and row (19); the line end (13); the value
        # (28).
        self.assertEqual([3, 7, 7, 17, 17, 17, 17, 7, 7, 17, 17, 7, 7,
                          21, 21, 21, 22, 22, 19, 19, 13, 21, 21, 21, 22, 22, 19, 19, 28],
                         lines_of(expression))

    def test_hanoi_two(self):
        [hanoi] = traced("11\n2\n8\n\n" + EXIT)
        self.assertEqual("hanoi", hanoi[0]["code"])
        # The first call on the head (2), its first half's call (8), the one
        # disk's move (5), the return (14), disk 2's move (10), the second
        # half's call (12), its move and return, the first call's return.
        self.assertEqual([2, 8, 5, 14, 10, 12, 5, 14, 14], lines_of(hanoi))

    def test_a_second_listing_is_named_by_its_events(self):
        [maze] = traced("15\n\n\n" + EXIT)
        self.assertEqual("maze-search", maze[0]["code"])
        road = [e for e in maze if "road" in e]
        self.assertEqual(28, len(road))
        # The road's pops are line 5 of the numbering; no other event names
        # a listing of its own.
        self.assertEqual({("maze-road", 5)}, {(e["code"], e["code_line"]) for e in road})
        self.assertEqual(road, [e for e in maze if "code" in e and e["event"] != "run"])

    def test_get_top_is_an_event_of_its_line(self):
        runs = traced("1\n\n5\n\n" + EXIT)
        self.assertEqual("get-top", runs[1][0]["code"])
        self.assertEqual([{"item": 5, "run": 2, "step": 2, "event": "note", "stack": "s",
                           "top": 60, "code_line": 6}], runs[1][1:-1])

    def test_a_question_names_the_line_about_to_run(self):
        [hanoi] = traced("11\n2\n\n\n\n8\n\n" + EXIT, args=("--quiz",))
        notes = [e["code_line"] for e in hanoi if e["event"] == "note" and "question" in e]
        # Disk 1 moves where n == 1 is tested (4), disk 2 on line 10.
        self.assertEqual([4, 10, 4], notes)


def width(text, gbk):
    """The columns `text` takes on a terminal: a tab to the next multiple of
    8, a wide character two, and the box's bar two where GBK draws it."""
    columns = 0
    for c in text:
        if c == "\t":
            columns += 8 - columns % 8
        elif unicodedata.east_asian_width(c) in "WF" or (gbk and c == "│"):
            columns += 2
        else:
            columns += 1
    return columns


# A run of every item, each in a session of its own; the Enters after them
# answer the quiz's questions (and are lines or entries after that).
SCRIPTS = ["1\n\n4\n", "3\n7\n\n5\n", "1\n\n6\n", "1\n\n7\nabba\n", "8\n10\n2\n255\n",
           "8\n10\n2\n123456789012345678901234567890\n", "9\n121\n", "10\n(a[b])\n",
           "10\n([)]\n", "11\n3\n", "12\n(1+2)*3-4/(5-6)\n", "13\n\n", "14\n4\n", "15\n\n"]
ENTERS = "\n" * 200


class CodeOnTheScreen(unittest.TestCase):
    maxDiff = None

    def test_hanoi_two_with_its_code(self):
        out, _ = run("0\n11\n2\n8\n\n" + EXIT, args=("--trace", "--code"))
        text = out.decode("utf-8")
        start = text.index("\tStep 1:")
        self.assertEqual(
            "\tStep 1: Move from A to B\n"
            "\t  | stacks are written bottom to top: [bottom ... top]\n"
            "\t  2 │ void hanoi(int n, char a, char b, char c) {\n"
            "\t  8 │         hanoi(n - 1, a, c, b);\n"
            "\t  5 │         move(a, 1, c);\n"
            "\t  | recursion stack  [hanoi(2,A,B,C) hanoi(1,A,C,B)]\n"
            "\tStep 2: Move from A to C\n"
            "\t 14 │ }\n"
            "\t 10 │         move(a, n, c);\n"
            "\t  | recursion stack  [hanoi(2,A,B,C)]\n"
            "\tStep 3: Move from B to C\n"
            "\t 12 │         hanoi(n - 1, b, a, c);\n"
            "\t  5 │         move(a, 1, c);\n"
            "\t  | recursion stack  [hanoi(2,A,B,C) hanoi(1,B,A,C)]\n"
            "\n\tThe total steps are: 3\n", text[start:text.index("\n\tPlease", start)])

    def test_the_code_is_all_that_the_option_adds(self):
        # Without --code the screen is as it was; with it, only lines of
        # code come in, in both languages and with the quiz.
        for script in SCRIPTS:
            for language in ("", "0\n"):
                for mode in ("--trace", "--quiz"):
                    with self.subTest(script=script, language=language, mode=mode):
                        plain, _ = run(language + script + ENTERS, args=(mode,))
                        coded, _ = run(language + script + ENTERS, args=(mode, "--code"))
                        lines = coded.decode("utf-8").split("\n")
                        code = [l for l in lines if CODE_LINE.match(l)]
                        self.assertTrue(code)
                        # The quiz's reasons quote their code in backticks,
                        # which no other line holds.
                        without = "\n".join(l for l in lines
                                            if not CODE_LINE.match(l) and "`" not in l)
                        self.assertEqual(plain.decode("utf-8"), without)

    def test_code_lines_keep_to_80_columns_in_both_languages_and_encodings(self):
        encodings = [("utf-8", PLAIN_ENV, False)]
        if have_gbk_locale():
            encodings.append(("gbk", GBK_ENV, True))
        for name, env, gbk in encodings:
            for script in SCRIPTS:
                for language in ("", "0\n"):
                    for mode in ("--trace", "--quiz"):
                        with self.subTest(encoding=name, script=script, language=language,
                                          mode=mode):
                            out, rc = run(language + script + ENTERS, env=env,
                                          args=(mode, "--code"))
                            self.assertEqual(0, rc)
                            lines = out.decode(name).split("\n")
                            code = [l for l in lines if CODE_LINE.match(l)]
                            self.assertTrue(code)
                            # The lines of code, and the reasons that quote them.
                            for line in code + [l for l in lines if "`" in l]:
                                self.assertLessEqual(width(line, gbk), 80, line)
                            if gbk:
                                self.assertIn("│".encode("gbk"), out)
                                self.assertEqual(b"\xa9\xa6", "│".encode("gbk"))

    def test_the_code_is_dimmed(self):
        out, _ = run("0\n11\n1\n8\n\n" + EXIT, args=("--trace", "--code"),
                     env=dict(PLAIN_ENV, CLICOLOR_FORCE="1"))
        # Grey on the trace's blue, the line's tab in the normal colour.
        self.assertIn("\t\x1b[37;44m  5 │         move(a, 1, c);\x1b[97;45m\n".encode(), out)


class CodeInTheQuiz(unittest.TestCase):
    maxDiff = None

    def test_a_reason_names_the_line_that_decided(self):
        cases = [
            # (the menu's language, the script, the line the reason starts with)
            ("0\n", "13\n\ns\n", "line 7: `w[k] <= T` holds, so line 8 runs: `Push(s, w[k]);`"),
            ("", "13\n\ns\n", "第 7 行：`w[k] <= T` 成立，所以执行第 8 行：`Push(s, w[k]);`"),
            ("0\n", "10\n(]\ny\n", "line 9: `GetTop(s, &e) && Pairs(e, c)` does not hold, "
                                     "so line 13 runs: `Push(s, c);`"),
            ("0\n", "1\n\n4\n1\n", "line 6 runs: `*e = *--S.top;`"),
            ("0\n", "11\n1\nBC\n", "line 4: `n == 1` holds, so line 5 runs: `move(a, 1, c);`"),
            ("0\n", "11\n2\nAB\nAB\n", "line 10 runs: `move(a, n, c);`"),
        ]
        for language, script, reason in cases:
            with self.subTest(script=script, language=language):
                out, _ = run(language + script + ENTERS, args=("--quiz", "--code"))
                # The reason's first line; one too long for a line goes on
                # on the next at a blank.
                pattern = r"\t  \|   " + r"(?: |\n\t  \|   )".join(
                    re.escape(word) for word in reason.split(" ")) + "\n"
                self.assertTrue(re.search(pattern, out.decode("utf-8")), reason)
                # Without --code the reason is as it was.
                plain, _ = run(language + script + ENTERS, args=("--quiz",))
                self.assertNotIn(reason, plain.decode("utf-8"))
                self.assertNotIn("`", plain.decode("utf-8"))

    def test_the_answer_event_keeps_the_reason_as_said(self):
        [knapsack] = traced("0\n13\n\ns\n" + ENTERS, args=("--quiz", "--code"))
        answer = next(e for e in knapsack if e["event"] == "answer")
        self.assertEqual(["line 7: `w[k] <= T` holds, so line 8 runs: `Push(s, w[k]);`",
                          "0 + 1 = 1 is not more than 10: W0 = 1 fits, push it"],
                         answer["reason"])

    def test_the_line_about_to_run_comes_before_the_question(self):
        out, _ = run("0\n13\n\np\n" + ENTERS, args=("--quiz", "--code"))
        text = out.decode("utf-8")
        self.assertIn("\t  | backpack holds 0 of 10: []\n"
                      "\t  7 │             if (w[k] <= T) {\n"
                      "\t  | ? W0 = 1, holding 0 of 10: push or skip? (p/s)\n", text)
        # The stack emptied before the question ran line 3: it comes first.
        self.assertIn("\t  3 │     cnt = 0; ClearStack(s); k = 0;\n"
                      "\t  | items: W0 = 1", text)


class CodeOption(unittest.TestCase):
    def test_code_goes_with_a_trace_that_shows_lines(self):
        for args in (["--code"], ["--code", "--trace-json=/dev/null"],
                     ["--code", "--record=/dev/null"], ["--assignment=a.txt", "--code"],
                     ["--practice", "--record=r.jsonl", "--code"]):
            with self.subTest(args=args):
                out, rc, err = run_with_errors(EXIT, args=args)
                self.assertEqual((2, b""), (rc, out))
                self.assertEqual(b"sqstack: '--code' goes with --trace, --step or --quiz; "
                                 b"see 'sqstack --help'\n", err)
        out, rc, err = run_with_errors(EXIT, args=["--report", "--code", "x.jsonl"])
        self.assertEqual((2, b""), (rc, out))
        self.assertIn(b"'--code' does not go with --report", err)
        for args in (["--trace", "--code"], ["--code", "--step"], ["--quiz", "--code"]):
            with self.subTest(args=args):
                _, rc, err = run_with_errors(EXIT, args=args)
                self.assertEqual(0, rc)
                self.assertNotIn(b"--code", err)

    def test_the_help_names_it(self):
        out, rc, _ = run_with_errors("", args=["--help"])
        self.assertEqual(0, rc)
        self.assertIn(b"[--code]", out)
        self.assertIn(b"\n  --code    with --trace, --step or --quiz:", out)


@posix_only("a pseudo-terminal")
class CodeInStepMode(unittest.TestCase):
    maxDiff = None

    def test_the_first_step_shows_the_whole_listing_the_line_marked(self):
        job = Job(env_extra={"NO_COLOR": "1"}, args=("--step", "--code"))
        try:
            job.expect("Please choose:")
            job.send("0")
            job.expect("Please choose:")
            job.send("11")
            job.expect("Please input a number: ")
            job.send("2")
            got = job.expect("q Enter: quiet")
            text = got.decode("utf-8").replace("\r\n", "\n")
            listing = [
                "  1 │ // hanoi: n disks from a to c, by way of b",
                "  2 │ void hanoi(int n, char a, char b, char c) {",
                "  3 │     // one disk goes straight from a to c",
                "  4 │     if (n == 1)",
                "> 5 │         move(a, 1, c);",
                "  6 │     else {",
                "  7 │         // the n-1 smaller disks from a onto b, out of the way",
                "  8 │         hanoi(n - 1, a, c, b);",
                "  9 │         // disk n from a to c",
                " 10 │         move(a, n, c);",
                " 11 │         // the n-1 smaller disks from b onto c, on top of it",
                " 12 │         hanoi(n - 1, b, a, c);",
                " 13 │     }",
                " 14 │ }",
            ]
            # The code whole before the run's first step, the line it ran
            # marked; then the step's line of code and its line as always.
            self.assertIn("\tStep 1: Move from A to B\n"
                          + "".join("\t" + l + "\n" for l in listing)
                          + "\t  5 │         move(a, 1, c);\n"
                          + "\t  | recursion stack  [hanoi(2,A,B,C) hanoi(1,A,C,B)]\n"
                          + "\t  | Enter: next step", text)
            # The next wait shows its step's line alone.
            job.seen = b""
            job.send("")
            got = job.expect("recursion stack  [hanoi(2,A,B,C)]")
            self.assertNotIn("│ // hanoi", got.decode("utf-8"))
            self.assertIn(" 10 │         move(a, n, c);", got.decode("utf-8"))
            job.send("c")
            job.expect("Please input a number: ")
        finally:
            if job.proc.poll() is None:
                job.proc.kill()
            job.close()


if __name__ == "__main__":
    unittest.main()
