"""sqstack --quiz: before a step is shown, the trace asks what it will be,
reads the answer from the lines that follow, says "right" or what the answer
was, then shows the step; each run that asked ends with its score. The
questions follow the menu's language. A file of answers replays a quiz."""

import re
import unittest

from terminal import Job
from test_apps_expression import HEAD as EXPR_HEAD, PROMPT as EXPR_PROMPT, value
from test_puzzles_hanoi import moves
from test_trace import (HEADING, QUEEN_PUSH, ROWS_3_TIMES_7_MINUS_2, TABLE_HEADING,
                        knapsack_decisions, maze_answers, row, t)
from transcript import EOF_END, START, TranscriptCase, after_demo, menu, posix_only

QUIZ = ("--quiz",)
ASK_EXPR = "? top %s, read %s: push, reduce or pair? (< > =)"
ASK_EXPR_CN = "? 栈顶 %s，读到 %s：入栈、归约还是配对？(< > =)"


def trace_lines(out):
    return [line[len("\t  | "):] for line in out.split("\n") if line.startswith("\t  | ")]


class Expression(TranscriptCase):
    # 3*(7-2): the table is consulted at *, (, -, ) twice, and # twice.
    ANSWERS = ["<", "<", "<", ">", "=", ">", "="]

    # The steps asked about (from 1): the table is consulted there, with
    # the top of opter and the character read.
    ASKED = {2: ("#", "*"), 3: ("*", "("), 5: ("(", "-"), 7: ("-", ")"), 8: ("(", ")"),
             10: ("*", "#"), 11: ("#", "#")}

    def table(self, replies):
        """The quizzed table of 3*(7-2) in English, `replies` being what the
        quiz says to each answer: each question and its reply come before
        the row of its step."""
        said = iter(replies)
        lines = [HEADING, TABLE_HEADING]
        for step, text in enumerate(ROWS_3_TIMES_7_MINUS_2, 1):
            if step in self.ASKED:
                lines += [ASK_EXPR % self.ASKED[step], next(said)]
            lines.append(text)
        return t(*lines)

    def test_all_right(self):
        # The answers follow the expression's line; the quiz of "0" is
        # answered too.
        script = "0\n12\n3*(7-2)\n" + "\n".join(self.ANSWERS) + "\n0\n=\n\n"
        zero = t(TABLE_HEADING, row(1, "[#]", "[]", "0", "push operand 0"),
                 row(2, "[#]", "[0]", "\\n", "line end, read as #"),
                 ASK_EXPR % ("#", "#"), "right",
                 row(3, "[#]", "[0]", "#", "pair # # removed: end"),
                 row(4, "[]", "[0]", "#", "value 0"), "score: 1 of 1")
        self.assertTranscript(
            script,
            START + menu(True) + EXPR_HEAD + EXPR_PROMPT + "\n"
            + self.table(["right"] * 7) + t("score: 7 of 7") + value("15")
            + EXPR_PROMPT + "\n" + zero + value("0") + after_demo(True) + EOF_END,
            args=QUIZ)

    def test_two_wrong_answers_are_named(self):
        # Blanks and case do not matter; an empty answer counts as not
        # answered.
        answers = ["<", " < ", ">", ">", "", ">", "="]
        out = self.output("0\n12\n3*(7-2)\n" + "\n".join(answers) + "\n0\n=\n\n", args=QUIZ)
        replies = ["right", "right", "the answer was <", "right", "the answer was =", "right",
                   "right"]
        self.assertIn(self.table(replies) + t("score: 5 of 7"), out)

    def test_chinese_while_the_chinese_menu_is_shown(self):
        out = self.output("12\n3*(7-2)\n<\nx\n", args=QUIZ)
        lines = trace_lines(out)
        self.assertEqual([ASK_EXPR_CN % ("#", "*"), "答对了", ASK_EXPR_CN % ("*", "("),
                          "答案是 <"],
                         [l for l in lines if l.startswith("?") or l.startswith("答")][:4])


class Puzzles(TranscriptCase):
    def score(self, out):
        return re.findall(r"\t  \| (score: .*)\n", out)

    def test_hanoi_two_disks(self):
        out = self.output("0\n11\n2\nAB\nac\n b C \n8\n" + "\n" * 255 + "\n", args=QUIZ)
        lines = trace_lines(out)
        self.assertEqual(["? disk 1: from which peg to which? (e.g. AC)", "right"], lines[1:3])
        self.assertIn("? disk 2: from which peg to which? (e.g. AC)", lines)
        # Each question comes before its move is printed.
        self.assertLess(out.index("? disk 1"), out.index("Step 1: Move from A to B"))
        self.assertEqual("score: 3 of 3", self.score(out)[0])
        self.assertEqual([(a + c) for a, c in moves(2)], ["AB", "AC", "BC"])

    def test_thirty_questions_a_run(self):
        # Hanoi 5 has 31 moves: 30 asked (all right here), the last shown
        # unasked.
        answers = "\n".join(a + c for a, c in moves(5)[:30])
        out = self.output("0\n11\n5\n" + answers + "\n8\n" + "\n" * 255 + "\n", args=QUIZ)
        self.assertEqual("score: 30 of 30, 1 steps not asked", self.score(out)[0])

    def test_knapsack_decisions(self):
        # The stack search's pushes are "p", its skipped items "s".
        decisions = knapsack_decisions(self.output("13\n\n\n", args=("--trace",)))
        self.assertEqual(["p", "p", "s", "s", "s", "s", "p", "p", "s", "p"], decisions[:10])
        out = self.output("0\n13\n\n" + "\n".join(decisions) + "\n\n", args=QUIZ)
        self.assertEqual(["score: 30 of 30, %d steps not asked" % (len(decisions) - 30)],
                         self.score(out))
        self.assertIn("? item 8, holding 1 of 10: push or skip? (p/s)", trace_lines(out))

    def test_queens_four(self):
        # Each queen placed is asked its column, in both searches.
        traced = self.output("14\n4\n\n", args=("--trace",))
        columns = [QUEEN_PUSH.match(line).group(3) for line in trace_lines(traced)
                   if QUEEN_PUSH.match(line)]
        columns = columns[:len(columns) // 2]  # the recursive search's; the stack's are the same
        self.assertEqual(["1", "3", "4", "2"], columns[:4])
        out = self.output("0\n14\n4\n" + "\n".join(columns * 2) + "\n\n", args=QUIZ)
        self.assertEqual(["score: %d of %d" % (len(columns), len(columns))] * 2, self.score(out))
        self.assertIn("? row 2: which column for its queen? (1-4)", trace_lines(out))

    def test_maze_from_a_file_of_ways(self):
        ways = maze_answers(self.output("15\n\n\n", args=("--trace",)))
        self.assertEqual(["d", "d", "r", "r", "u"], ways[:5])
        with_words = ["right" if w == "r" else w for w in ways]  # the word works too
        out = self.output("0\n15\n\n" + "\n".join(with_words) + "\n\n", args=QUIZ)
        self.assertEqual(["score: 30 of 30, %d steps not asked" % (len(ways) - 30)],
                         self.score(out))
        self.assertEqual(["? at 1,1: which way? (r d l u, or b for back)", "right"],
                         trace_lines(out)[2:4])


class OtherItems(TranscriptCase):
    def test_pop_palindrome_brackets_and_division(self):
        out = self.output("0\n1\n\n4\n60\n\n7\naba\nA\nx\na\n0\n0\n\n10\n(]\nn\n0\n\n"
                          "8\n16\n2\nf\n1\n1\n\n\n", args=QUIZ)
        lines = trace_lines(out)
        asked = [(q, lines[i + 1]) for i, q in enumerate(lines) if q.startswith("? ")]
        self.assertEqual([
            ("? pop: which value comes off?", "right"),
            # aba: "A" is right (case does not matter), "x" is not.
            ("? pop: which character comes off?", "right"),
            ("? pop: which character comes off?", "the answer was b"),
            ("? pop: which character comes off?", "right"),
            ("? pop: which character comes off?", "right"),  # the line "0"
            ("? read ]: does it pair with the top? (y/n)", "right"),
            ("? 15 / 2: which digit is the remainder?", "right"),
            ("? 7 / 2: which digit is the remainder?", "right"),
            ("? 3 / 2: which digit is the remainder?", "the answer was 1"),
            ("? 1 / 2: which digit is the remainder?", "the answer was 1"),
        ], asked)


class Events(unittest.TestCase):
    def test_each_question_comes_before_its_steps_events(self):
        from test_trace_json import JsonLines, runs, traced
        script = "0\n12\n3*(7-2)\n" + "\n".join(Expression.ANSWERS) + "\n0\n=\n\n"
        _, rc, events = traced(script, args=QUIZ)
        self.assertEqual(0, rc)
        first = runs(events)[0]
        self.assertEqual(list(range(1, len(first) + 1)), [e["step"] for e in first])
        questions = [i for i, e in enumerate(first) if "question" in e]
        self.assertEqual(7, len(questions))
        self.assertEqual(["<", ">", "="], first[questions[0]]["choices"])
        # The push of "*" comes after its question, and its row after that.
        asked = first[questions[0]]
        self.assertEqual("top #, read *: push, reduce or pair? (< > =)", asked["question"])
        after = first[questions[0] + 1]
        self.assertEqual(("push", "opter", "*"), (after["event"], after["stack"], after["value"]))
        checker = JsonLines()
        checker.replay(first)


@posix_only("a pseudo-terminal")
class CtrlCInAQuiz(unittest.TestCase):
    def test_the_score_still_closes_the_run(self):
        job = Job(args=("--quiz",))
        try:
            job.expect("Please choose:")
            job.send("0")
            job.expect("Please choose:")
            job.send("11")
            job.expect("Please input a number: ")
            job.send("3")
            job.expect("? disk 1: from which peg to which? (e.g. AC)")
            job.send("AC")
            job.expect("right")
            job.expect("? disk 2")
            job.key(b"\x03")
            text = job.expect("Interrupted.").decode()
            # The line without its colour changes.
            self.assertIn("\t  | score: 1 of 2\n", re.sub(r"\x1b\[[0-9;]*m", "", text))
        finally:
            job.proc.kill()
            job.close()


if __name__ == "__main__":
    unittest.main()
