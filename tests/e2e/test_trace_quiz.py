"""sqstack --quiz: before a step, the trace shows the state the step finds
and asks what the step will be; it reads the answer from the lines that
follow, in any of its forms (a symbol or a word, in English or Chinese),
asks again when the reply is in none of them, says "right", or names the
right answer and the rule that decides it; then it shows the step. Each run
that asked ends with its score; at most 30 questions a run. Everything it
says follows the menu's language. The value that leaves an item is asked
nothing.

The right answers here come from small models of each demonstration's
rules, written apart from the program: the order of a stack's pops, the
remainders of a division, the moves of Hanoi, the operator table of the
textbook, the exact-fill search, the queens' backtracking, the maze's order
of ways."""

import json
import os
import re
import tempfile
import unittest

from terminal import Job
from test_puzzles_hanoi import moves
from test_puzzles_maze import DEFAULT
from test_trace import fit
from program_words import say
from transcript import EOF_END, START, TranscriptCase, menu, posix_only, run

QUIZ = ("--quiz",)
PREFIX = "\t  | "


def trace_lines(out):
    return [line[len(PREFIX):] for line in out.split("\n") if line.startswith(PREFIX)]


def asked(out):
    """(question, reply) for each question the trace asked, the reply being
    the first line the quiz said after it."""
    lines = trace_lines(out)
    return [(q[2:], lines[i + 1]) for i, q in enumerate(lines) if q.startswith("? ")]


def scores(out):
    return [l for l in trace_lines(out) if l.startswith("score: ") or l.startswith("得分：")]


# ---- models of the rules ------------------------------------------------------

DIGITS = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"


def remainders(number, base):
    """The divisions of number by base until the quotient is 0: the digit of
    each remainder, in the order they are found (the last digit first)."""
    found = []
    while True:
        found.append(DIGITS[number % base])
        number //= base
        if number == 0:
            return found


PRECEDENCE = {"+": 1, "-": 1, "*": 2, "/": 2}


def relation(top, read):
    """The textbook's operator table: '<' push what was read, '>' reduce the
    top, '=' a pair; None where the table has no entry."""
    if top == "(" and read == ")" or top == "#" and read == "#":
        return "="
    if top == "(" and read == "#" or top == "#" and read == ")":
        return None
    if read == "(" or top in "(#":
        return "<"
    if read in ")#":
        return ">"
    return "<" if PRECEDENCE[read] > PRECEDENCE[top] else ">"


def relations(line):
    """The table's answers while one valid expression of digits, operators
    and parentheses is evaluated with two stacks (operators from '#')."""
    answers, ops, text, i = [], ["#"], line + "#", 0
    while ops:
        ch = text[i]
        if ch.isdigit():
            i += 1
            continue
        r = relation(ops[-1], ch)
        answers.append(r)
        if r == "<":
            ops.append(ch)
            i += 1
        elif r == ">":
            ops.pop()
        else:
            ops.pop()
            if ch == "#":
                break
            i += 1
    return answers


def knapsack_decisions(w, volume):
    """The exact-fill stack search: items tried by increasing index, each one
    that fits taken ("p"), each that does not skipped ("s"); at the end of
    the items (or a full backpack) the top comes off and the search goes on
    after it. Ends when the stack is empty and nothing is left to try."""
    decisions, stack, held, k = [], [], 0, 0
    while True:
        while held < volume and k < len(w):
            if held + w[k] <= volume:
                stack.append(k)
                held += w[k]
                decisions.append("p")
            else:
                decisions.append("s")
            k += 1
        if not stack:
            return decisions
        k = stack.pop()
        held -= w[k]
        k += 1
        if not stack and k == len(w):
            return decisions


def queen_columns(n):
    """The columns (from 1) of the queens the backtracking search places, in
    order: each row tries its columns from the left, a column no queen above
    attacks takes the queen, and a row with none left sends the search back."""
    placed, cols = [], []

    def attacked(col):
        row = len(cols)
        return any(c == col or abs(c - col) == row - r for r, c in enumerate(cols))

    def fill():
        if len(cols) == n:
            return
        for col in range(n):
            if not attacked(col):
                cols.append(col)
                placed.append(col + 1)
                fill()
                cols.pop()

    fill()
    return placed


def maze_ways(grid, start=(1, 1), goal=(10, 12)):
    """The depth-first search on a stack of cells: from the cell on top it
    goes the first way, in the order right, down, left, up, to an open cell
    inside the border; a cell with none is a dead end ("b"). Each step is
    (way, the cell it starts from); the goal on top ends the search."""
    grid = [list(r) for r in grid]
    grid[start[0]][start[1]] = 2
    stack, steps = [start], []
    ways = (("r", 0, 1), ("d", 1, 0), ("l", 0, -1), ("u", -1, 0))
    while stack:
        p = stack.pop()
        if p == goal:
            return steps
        for way, dr, dc in ways:
            q = (p[0] + dr, p[1] + dc)
            if 1 <= q[0] <= 10 and 1 <= q[1] <= 12 and grid[q[0]][q[1]] == 0:
                stack += [p, q]
                grid[q[0]][q[1]] = 2
                steps.append((way, p))
                break
        else:
            steps.append(("b", p))
    return steps


class Models(unittest.TestCase):
    """Each model, on a case worked by hand."""

    def test_models(self):
        self.assertEqual(list("11111111"), remainders(255, 2))
        self.assertEqual(["<", "<", "<", ">", "=", ">", "="], relations("3*(7-2)"))
        self.assertEqual(["<", ">", "<", ">", "="], relations("1-2+3"))
        self.assertEqual(["p", "p", "s", "s", "s", "s", "p", "p", "s", "p"],
                         knapsack_decisions([1, 8, 4, 3, 5, 2], 10)[:10])
        self.assertEqual([1, 3, 4, 2, 2, 4, 1, 3], queen_columns(4)[:8])
        self.assertEqual([("d", (1, 1)), ("d", (2, 1)), ("r", (3, 1))], maze_ways(DEFAULT)[:3])


# ---- full scores --------------------------------------------------------------

def english(script):
    return "0\n" + script


class FullScores(TranscriptCase):
    """Answered from the models, every question is right; a run asks at
    most 30, says so when it stops, and counts the steps it did not ask."""

    def quiz(self, script):
        return self.output(english(script), args=QUIZ)

    def assert_all_right(self, out, questions, runs=1):
        replies = [r for _, r in asked(out)]
        self.assertEqual([say("kRight")] * len(replies), replies, asked(out)[:5])
        if questions <= 30:
            self.assertEqual(["score: %d of %d" % (questions, questions)] * runs, scores(out))
        else:
            self.assertEqual(["score: 30 of 30; %d steps not asked" % (questions - 30)] * runs,
                             scores(out))
            self.assertIn("30 questions asked: no more in this run, the steps go on",
                          trace_lines(out))

    def test_pop(self):
        # 60 values created; the pop takes 60. The exit is no run.
        out = self.quiz("1\n\n4\n60\n\n")
        self.assertEqual([("pop: which value comes off?", say("kRight"))], asked(out))
        self.assert_all_right(out, 1)

    def test_palindrome_pops(self):
        # Each pop until the first difference; case and blanks count.
        for line, pops in (("aBa", "aBa"), ("a b", "b"), ("上海上", "上海上")):
            with self.subTest(line=line):
                answers = ["space" if c == " " else c for c in pops]
                out = self.quiz("7\n%s\n%s\n0\n\n" % (line, "\n".join(answers)))
                self.assert_all_right(out, len(pops))

    def test_brackets(self):
        # ( [ ] ) pair; ] does not pair with (.
        out = self.quiz("10\n([])\ny\nyes\n0\n\n10\n(]\nno\n0\n\n")
        self.assertEqual(["score: 2 of 2", "score: 1 of 1"], scores(out))
        self.assertEqual([say("kRight")] * 3, [r for _, r in asked(out)])

    def test_remainders(self):
        for src, obj, number, value in ((16, 2, "ff", 255), (10, 62, "3843", 3843),
                                        (10, 16, "0", 0)):
            with self.subTest(number=number, base=obj):
                digits = remainders(value, obj)
                out = self.quiz("8\n%d\n%d\n%s\n%s\n\n" % (src, obj, number, "\n".join(digits)))
                self.assert_all_right(out, len(digits))

    def test_hanoi(self):
        for n in (1, 3, 5):
            with self.subTest(disks=n):
                answers = [a + c for a, c in moves(n)][:30]
                out = self.quiz("11\n%d\n%s\n8\n\n" % (n, "\n".join(answers)))
                self.assert_all_right(out, 2 ** n - 1)

    def test_expressions(self):
        for line in ("3*(7-2)", "1-2+3", "2*(3+4)/7", "((1))", "8/2/2-1*3"):
            with self.subTest(line=line):
                answers = relations(line)
                out = self.quiz("12\n%s\n%s\n0\n\n" % (line, "\n".join(answers)))
                self.assert_all_right(out, len(answers))

    def test_knapsack(self):
        decisions = knapsack_decisions([1, 8, 4, 3, 5, 2], 10)
        out = self.quiz("13\n\n%s\n\n" % "\n".join(decisions[:30]))
        self.assert_all_right(out, len(decisions))

    def test_queens(self):
        for n in (4, 5):
            with self.subTest(n=n):
                columns = [str(c) for c in queen_columns(n)][:30]
                # Both searches place the same queens in the same order.
                out = self.quiz("14\n%d\n%s\n%s\n\n" % (n, "\n".join(columns), "\n".join(columns)))
                self.assert_all_right(out, len(queen_columns(n)), runs=2)

    def test_maze(self):
        ways = [w for w, _ in maze_ways(DEFAULT)]
        out = self.quiz("15\n\n%s\n\n" % "\n".join(ways[:30]))
        self.assert_all_right(out, len(ways))
        # The cells counted from 1, as the screen counts.
        self.assertEqual("at 2,2: which way? (r d l u, or b for back)", asked(out)[0][0])


# ---- wrong answers, explained --------------------------------------------------

def documented_explanations():
    """The names of the rules in the quiz's table of doc/trace-events.md
    (its last column)."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "doc",
                        "trace-events.md")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    table = text[text.index("| `kind` | Item |"):]
    table = table[:table.index("\n\n")]
    names = set()
    for row in table.split("\n")[2:]:
        names |= set(re.findall(r"`([a-z-]+)`", row.split(" | ")[-1]))
    return names


class WrongAnswers(TranscriptCase):
    """A wrong answer gets the right one and the rule that decides the step,
    from the state, in one or two lines; an empty reply shows the answer the
    same way; a reply in no form is asked again, naming the forms."""

    def explained(self, script, question, answer, explanation, reason,
                  verdict=say("kWrong", "")):
        """The verdict right after `question`, then each line of `reason`
        (a line wider than the trace's goes on on the next); the answer
        event names the rule and carries its words."""
        from test_trace_json import traced
        out, rc, events = traced(script, args=QUIZ)
        self.assertEqual(0, rc)
        lines = trace_lines(out.decode("utf-8"))
        at = lines.index("? " + question)
        self.assertEqual(verdict + answer, lines[at + 1], lines[at:at + 4])
        # The fewest lines after the verdict that say the reason's words.
        words = " ".join(" ".join(reason).split())
        taken = next((n for n in range(1, 5)
                      if " ".join(" ".join(lines[at + 2:at + 2 + n]).split()) == words), None)
        self.assertIsNotNone(taken, lines[at:at + 6])
        self.assertEqual("  " + reason[0][:20], lines[at + 2][:22])
        # The answer to the question's first asking.
        answers = [e for e in events if e["event"] == "answer" and e["question"] == question]
        self.assertEqual((answer, False, explanation, reason),
                         (answers[0]["expected"], answers[0]["right"],
                          answers[0]["explanation"], answers[0]["reason"]))

    def test_each_kind(self):
        # Every rule the quiz names, reached by a wrong answer.
        road = [w for w, _ in maze_ways(DEFAULT)]
        dead_end = road.index("b")
        cases = [
            ("1\n\n4\n59\n\n", "pop: which value comes off?", "60", "pop-takes-top",
             ["a pop takes the top, the value pushed last: 60"]),
            ("7\nab\nA\n0\n\n", "pop: which character comes off?", "b", "pop-takes-top",
             ["a pop takes the top, the character pushed last: b"]),
            # Case counts: A is not a.
            ("7\naa\nA\n0\n\n", "pop: which character comes off?", "a", "pop-takes-top",
             ["a pop takes the top, the character pushed last: a"]),
            ("10\n(]\ny\n0\n\n", "read ]: does it pair with the top? (y/n)", "n",
             "pair-does-not-close-top",
             ["] does not close (, the top: no pair, the brackets cannot match"]),
            ("10\n)\ny\n0\n\n", "read ): does it pair with the top? (y/n)", "n",
             "pair-empty-stack", ["the stack is empty: ) has nothing to close"]),
            ("10\n()\nn\n0\n\n", "read ): does it pair with the top? (y/n)", "y",
             "pair-closes-top", [") closes (, the top: they pair, and ( is popped"]),
            ("8\n10\n2\n6\n1\n\n", "6 / 2: which digit is the remainder?", "0",
             "remainder-is-the-digit", ["6 = 3 x 2 + 0: the remainder 0 is the digit 0"]),
            # A dividend of more than 24 digits is named by its first and last
            # ten; its quotient, of 24, whole.
            ("8\n10\n2\n%s\n0\n" % ("1" * 25), "%s / 2: which digit is the remainder?" % ("1" * 25),
             "1", "remainder-is-the-digit",
             ["1111111111...1111111111 = %s x 2 + 1: the remainder 1 is the digit 1" % ("5" * 24)]),
            ("11\n2\nAC\n8\n\n", "disk 1: from which peg to which? (e.g. AC)", "AB",
             "hanoi-subproblem",
             ["hanoi(1,A,C,B) moves its one disk straight from A to B",
              "first half of hanoi(2,A,B,C): the smaller disks go A to B"]),
            # The operator table, each of its rules.
            ("12\n1+2\n>\n", "top #, read +: push, reduce or pair? (< > =)", "<",
             "pushed-on-the-bottom", ["on top of the bottom #, + is pushed: the table says <"]),
            ("12\n1+2*3\n<\n>\n", "top +, read *: push, reduce or pair? (< > =)", "<",
             "binds-tighter-is-pushed", ["* binds tighter than + on top: the table says <, push *"]),
            ("12\n1*2+3\n<\n<\n", "top *, read +: push, reduce or pair? (< > =)", ">",
             "earlier-operator-reduces",
             ["* on top is not weaker than +: the table says >, reduce *"]),
            ("12\n1+2\n<\n<\n", "top +, read #: push, reduce or pair? (< > =)", ">",
             "end-reduces", ["+ on top meets the end #: the table says >, reduce what is left"]),
            ("12\n1+2\n<\n>\n<\n", "top #, read #: push, reduce or pair? (< > =)", "=",
             "end-meets-start", ["# on top meets #: the table says =, the expression is done"]),
            ("12\n(1)\n>\n", "top #, read (: push, reduce or pair? (< > =)", "<",
             "open-parenthesis-is-pushed",
             ["( is always pushed, whatever the top (#): the table says <"]),
            ("12\n(1+2)\n<\n>\n", "top (, read +: push, reduce or pair? (< > =)", "<",
             "pushed-after-open-parenthesis", ["on top of (, + is pushed: the table says <"]),
            ("12\n(1+2)\n<\n<\n<\n", "top +, read ): push, reduce or pair? (< > =)", ">",
             "close-parenthesis-reduces",
             ["+ on top meets ): the table says >, reduce back to the ("]),
            ("12\n(1+2)\n<\n<\n>\n<\n", "top (, read ): push, reduce or pair? (< > =)", "=",
             "pair-of-parentheses", ["( on top meets ): the table says =, the pair is removed"]),
            # 1+ reduces + with one operand on opval: 0 stands for the left.
            ("12\n1+\n<\n<\n", "top +, read #: push, reduce or pair? (< > =)", ">",
             "missing-operand-is-zero", [say("kWhyMissingLeft", "+", place="expression")]),
            ("13\n\nS\n", "W0 = 1, holding 0 of 10: push or skip? (p/s)", "p", "item-fits",
             ["0 + 1 = 1 is not more than 10: W0 = 1 fits, push it"]),
            ("13\n\np\np\np\n", "W2 = 4, holding 9 of 10: push or skip? (p/s)", "s",
             "item-does-not-fit", ["9 + 4 = 13 is more than 10: W2 = 4 does not fit, skip it"]),
            # The queens: the one that attacks the column given, or why a
            # column no queen attacks is not the one.
            ("14\n4\n2\n", "row 1, trying from column 1: where does its queen go? (1-4)", "1",
             "first-column-no-queen-attacks",
             ["column 2 is free too, but the search tries from the left",
              "column 1 is the first no queen attacks"]),
            ("14\n4\n1\n1\n", "row 2, trying from column 1: where does its queen go? (1-4)", "3",
             "first-column-no-queen-attacks",
             ["the queen in row 1 attacks column 1 (same column)",
              "column 3 is the first no queen attacks"]),
            ("14\n4\n1\n2\n", "row 2, trying from column 1: where does its queen go? (1-4)", "3",
             "first-column-no-queen-attacks",
             ["the queen in row 1 attacks column 2 (diagonal)",
              "column 3 is the first no queen attacks"]),
            # Row 2's queen in column 3 came off (row 3 had no column left).
            ("14\n4\n1\n3\n3\n", "row 2, trying from column 4: where does its queen go? (1-4)",
             "4", "first-column-no-queen-attacks",
             ["column 3 was tried already: this row goes on from column 4",
              "trying from column 4, the first column no queen attacks is 4"]),
            ("15\n\nr\n", "at 2,2: which way? (r d l u, or b for back)", "d", "first-open-way",
             ["the search goes the first open way of right, down, left, up",
              "right: wall; down to 3,2: open"]),
            # The first dead end: 5,10, entered from the left.
            ("15\n\n%s\nr\n" % "\n".join(road[:dead_end]),
             "at 5,10: which way? (r d l u, or b for back)", "b", "dead-end-goes-back",
             ["none of right, down, left, up is open: the search goes back",
              "right: wall; down: wall; left: visited; up: wall"]),
        ]
        self.assertEqual(documented_explanations(), {c[3] for c in cases})
        for script, question, answer, explanation, reason in cases:
            with self.subTest(question=question[:40], explanation=explanation):
                self.explained(english(script), question, answer, explanation, reason)
        # In Chinese, the same rules in its words.
        chinese = [
            ("14\n4\n1\n2\n", "第 2 行，从第 1 列试起：皇后放在第几列？(1-4)", "3",
             "first-column-no-queen-attacks",
             ["第 1 行的皇后攻击第 2 列（斜线）", "第 3 列是第一个不受攻击的列"]),
            ("14\n4\n1\n3\n3\n", "第 2 行，从第 4 列试起：皇后放在第几列？(1-4)", "4",
             "first-column-no-queen-attacks",
             ["第 3 列已经试过：这一行从第 4 列接着试", "从第 4 列试起，第一个不受攻击的是第 4 列"]),
            ("15\n\nr\n", "在 2,2：往哪走？(r d l u，死路答 b)", "d", "first-open-way",
             ["搜索按 右、下、左、上 的顺序，走第一个可走的方向", "右：墙；向下到 3,2：可走"]),
            ("15\n\n%s\nr\n" % "\n".join(road[:dead_end]), "在 5,10：往哪走？(r d l u，死路答 b)",
             "b", "dead-end-goes-back",
             ["右、下、左、上 都不可走：搜索回退", "右：墙；下：墙；左：已走过；上：墙"]),
        ]
        for script, question, answer, explanation, reason in chinese:
            with self.subTest(question=question[:20], explanation=explanation):
                self.explained(script, question, answer, explanation, reason,
                               verdict=say("kWrong", "", language="zh"))

    def test_an_empty_reply_shows_the_answer(self):
        out = self.output(english("1\n\n4\n\n\n"), args=QUIZ)
        lines = trace_lines(out)
        at = lines.index("? pop: which value comes off?")
        self.assertEqual([say("kShown", 60),
                          "  a pop takes the top, the value pushed last: 60"], lines[at + 1:at + 3])
        self.assertEqual(["score: 0 of 1"], scores(out))
        # For the queens, the columns tried before the answer: their queen,
        # when one column was; how many, when more were.
        cases = [
            ("14\n4\n1\n\n", "row 2, trying from column 1: where does its queen go? (1-4)", "3",
             ["columns 1 to 2 are each attacked by a queen above",
              "column 3 is the first no queen attacks"]),
            ("14\n4\n1\n3\n4\n\n", "row 3, trying from column 1: where does its queen go? "
                                     "(1-4)", "2",
             ["the queen in row 1 attacks column 1 (same column)",
              "column 2 is the first no queen attacks"]),
            ("14\n4\n1\n3\n\n", "row 2, trying from column 4: where does its queen go? (1-4)",
             "4", ["trying from column 4, the first column no queen attacks is 4"]),
        ]
        for script, question, answer, reason in cases:
            with self.subTest(question=question):
                self.explained(english(script), question, answer, "first-column-no-queen-attacks",
                               reason, verdict=say("kShown", ""))

    def test_a_reply_in_no_form_is_asked_again(self):
        # "maybe" and "x" are no answer to a yes-or-no question: not scored.
        out = self.output(english("10\n()\nmaybe\nx\nyes\n0\n\n"), args=QUIZ)
        lines = trace_lines(out)
        at = lines.index("? read ): does it pair with the top? (y/n)")
        self.assertEqual(["answer with y (yes) or n (no)", "answer with y (yes) or n (no)",
                          say("kRight")], lines[at + 1:at + 4])
        self.assertEqual(["score: 1 of 1"], scores(out))
        # A column outside the board is no column.
        out = self.output(english("14\n4\n9\n1\n"), args=QUIZ)
        self.assertIn("answer with a column from 1 to 4", trace_lines(out))


# ---- answers as people write them ---------------------------------------------

class Forms(unittest.TestCase):
    """Symbols and words, in either language, are the same answers: the
    transcripts are the same whichever is typed."""

    def same(self, symbols, *others):
        base, _ = run(english(symbols), args=QUIZ)
        for other in others:
            with self.subTest(other=other):
                out, _ = run(english(other), args=QUIZ)
                self.assertEqual(base, out)

    def test_each_kind_of_answer(self):
        self.same("12\n3*(7-2)\n<\n<\n<\n>\n=\n>\n=\n0\n\n",
                  "12\n3*(7-2)\npush\n入栈\nPush\nreduce\npair\n归约\n配对\n0\n\n")
        self.same("11\n2\nAB\nAC\nBC\n8\n\n",
                  "11\n2\nA to B\nA->C\nb c\n8\n\n",
                  "11\n2\n从A到B\na→c\nB, C\n8\n\n")
        self.same("10\n(]\nn\n0\n\n10\n()\ny\n0\n\n",
                  "10\n(]\nno\n0\n\n10\n()\nyes\n0\n\n",
                  "10\n(]\n否\n0\n\n10\n()\n是\n0\n\n")
        decisions = knapsack_decisions([1, 8, 4, 3, 5, 2], 10)[:30]
        words = {"p": "push", "s": "skip"}
        chinese = {"p": "装入", "s": "跳过"}
        self.same("13\n\n%s\n\n" % "\n".join(decisions),
                  "13\n\n%s\n\n" % "\n".join(words[d] for d in decisions),
                  "13\n\n%s\n\n" % "\n".join(chinese[d] for d in decisions))
        ways = [w for w, _ in maze_ways(DEFAULT)][:30]
        words = {"r": "right", "d": "down", "l": "left", "u": "up", "b": "back"}
        chinese = {"r": "右", "d": "下", "l": "左", "u": "上", "b": "回退"}
        self.same("15\n\n%s\n\n" % "\n".join(ways),
                  "15\n\n%s\n\n" % "\n".join(words[w] for w in ways),
                  "15\n\n%s\n\n" % "\n".join(chinese[w] for w in ways))
        # A blank, as space or 空格; a digit, or its value.
        self.same("7\na b\nspace\na\n0\n\n", "7\na b\n空格\na\n0\n\n")
        self.same("8\n10\n16\n255\nf\nf\n\n", "8\n10\n16\n255\n15\nF\n\n")

    def test_full_width_answers(self):
        # What a Chinese input method types: full-width digits, letters and
        # signs are the same answers as their ASCII forms.
        self.same("1\n\n4\n60\n\n", "1\n\n4\n６０\n\n")
        self.same("8\n10\n16\n255\nf\nf\n\n", "8\n10\n16\n255\n１５\nＦ\n\n")
        self.same("11\n2\nAB\nAC\nBC\n8\n\n", "11\n2\nＡＢ\nＡ　Ｃ\nｂｃ\n8\n\n")
        self.same("12\n3*(7-2)\n<\n<\n<\n>\n=\n>\n=\n0\n\n",
                  "12\n3*(7-2)\n＜\n＜\n＜\n＞\n＝\n＞\n＝\n0\n\n")
        self.same("14\n4\n1\n3\n\n", "14\n4\n１\n３\n\n")
        # The dialogue's own prompts keep their rule: ２ is no number of disks.
        out, _ = run(english("11\n２\n8\n\n"), args=QUIZ)
        self.assertIn("Invalid. Please input again", out.decode("utf-8"))

    def test_a_typed_blank(self):
        from test_trace_json import traced
        # Where the answer is a character, a blank typed alone is the blank,
        # as the page takes it; an empty line still asks to be shown it.
        # a a: the pops take a, the blank, a.
        self.same("7\na a\na\nspace\na\n0\n\n", "7\na a\na\n \na\n0\n\n",
                  "7\na a\na\n  \na\n0\n\n", "7\na a\na\n\u3000\na\n0\n\n")
        _, _, events = traced(english("7\na a\na\n \n\n0\n\n"), args=QUIZ)
        answers = [e for e in events if e["event"] == "answer"]
        self.assertEqual([("a", "a", True), (" ", "\\x20", True), ("", "", False)],
                         [(e["given"], e["answer"], e["right"]) for e in answers])
        out, _ = run(english("7\na a\na\n\n"), args=QUIZ)
        lines = trace_lines(out.decode("utf-8"))
        self.assertEqual(say("kShown", "\\x20"), lines[lines.index("? pop: which character comes off?",
                                                              lines.index(say("kRight"))) + 1])
        # Elsewhere blanks alone are an empty reply: the answer is shown.
        self.same("1\n\n4\n\n\n", "1\n\n4\n \n\n")
        self.same("10\n()\n\n0\n\n", "10\n()\n \t\n0\n\n")


# ---- the basis of each question on the screen ------------------------------------

class Pictures(TranscriptCase):
    """Before its question, the state the step finds, within the window."""

    def before(self, script, question):
        lines = trace_lines(self.output(english(script), args=QUIZ))
        at = lines.index("? " + question)
        return lines, at

    def test_each_picture(self):
        lines, at = self.before("1\n\n4\n60\n\n", "pop: which value comes off?")
        # The stack as the pop finds it, fitted to what is left of the line.
        self.assertEqual("s now: " + fit([str(v) for v in range(1, 61)], 68 - len("s now: ")),
                         lines[at - 1])
        lines, at = self.before("7\nabc\nc\n", "pop: which character comes off?")
        self.assertEqual(["s now: [a b c]", "line: a b c", "      ^ character 1"],
                         lines[at - 3:at])
        lines, at = self.before("10\n(a]\nn\n0\n\n", "read ]: does it pair with the top? (y/n)")
        self.assertEqual(["s now: [(]", "line: ( a ]", "          ^ character 3"],
                         lines[at - 3:at])
        lines, at = self.before("8\n10\n2\n6\n0\n", "3 / 2: which digit is the remainder?")
        self.assertEqual("divide 3 by 2; digits so far: [0]", lines[at - 1])
        lines, at = self.before("11\n2\nAB\n", "disk 2: from which peg to which? (e.g. AC)")
        self.assertEqual(["peg A: 2", "peg B: 1", "peg C: ", "open calls: [hanoi(2,A,B,C)]"],
                         lines[at - 4:at])
        lines, at = self.before("13\n\np\np\n",
                                "W2 = 4, holding 9 of 10: push or skip? (p/s)")
        self.assertEqual(["items: W0 = 1, W1 = 8, W2 = 4, W3 = 3, W4 = 5, W5 = 2",
                          "backpack holds 9 of 10: [1 8]"], lines[at - 2:at])
        # Row 2 goes on from column 4 once its queen in column 3 came off.
        lines, at = self.before("14\n4\n1\n3\n4\n", "row 2, trying from column 4: where does "
                                                    "its queen go? (1-4)")
        self.assertEqual(["     1 2 3 4", "   1 Q . . .", ">  2 - - - .", "   3 . . . .",
                          "   4 . . . .", "Q queen, - tried, > the row being filled"],
                         lines[at - 6:at])
        lines, at = self.before("14\n4\n1\n3\n4\n2\n", "row 3, trying from column 1: where "
                                                       "does its queen go? (1-4)")
        self.assertEqual(["   1 Q . . .", "   2 . . . Q", ">  3 . . . ."], lines[at - 5:at - 2])
        lines, at = self.before("15\n\nd\n", "at 3,2: which way? (r d l u, or b for back)")
        self.assertEqual("     1  2  3  4  5  6  7  8  9 10 11 12 13 14", lines[at - 14])
        self.assertEqual("  2  #  o  #  .  .  .  #  .  #  #  .  #  #  #", lines[at - 12])
        self.assertEqual("  3  #  @  #  .  #  .  #  .  .  .  .  .  #  #", lines[at - 11])
        self.assertEqual(" 11  #  .  #  .  .  .  .  #  .  .  .  .  G  #", lines[at - 3])
        for l in lines:
            self.assertLessEqual(len(l) + 12, 80, l)

    def test_the_question_comes_after_the_state_it_asks_about(self):
        # A line's first question finds the stack the line emptied, not what
        # the line before left: its clear goes out before the question.
        from test_trace_json import runs, traced
        _, _, events = traced(english("10\n((\n}\nn\n0\n\n"), args=QUIZ)
        second = runs(events)[1]
        kinds = [e["event"] if "question" not in e else "question" for e in second]
        self.assertEqual(["run", "clear", "question"], kinds[:3])


# ---- one language ---------------------------------------------------------------

# Words of the teaching layer may name stacks, calls and pegs: these are no
# English.
NAMES = {"opter", "opval", "hanoi"}
PEGS = re.compile(r"^[ABC]+$")


class OneLanguage(TranscriptCase):
    def test_no_english_word_with_the_chinese_menu(self):
        scripts = ["1\n\n4\n1\n\n", "7\naba\nx\n\n\n\n", "10\n(]\nn\n0\n\n",
                   "8\n10\n2\n6\n\n\n\n\n", "9\n121\n888\n\n", "11\n2\nx\nAB\n\n\n8\n\n",
                   "12\n3*(7-2)\nq\n<\n\n\n\n\n\n\n\n0\n\n", "13\n\n" + "\n" * 40 + "\n",
                   "14\n4\n" + "\n" * 30 + "\n", "15\n\n" + "\n" * 40 + "\n"]
        for script in scripts:
            with self.subTest(script=script[:10]):
                out = self.output(script, args=QUIZ)
                lines = trace_lines(out)
                self.assertTrue(lines)
                for line in lines:
                    words = {w for w in re.findall(r"[A-Za-z]{2,}", line)
                             if w not in NAMES and not PEGS.match(w)}
                    self.assertEqual(set(), words, line)

    def test_the_score_in_chinese(self):
        out = self.output("11\n1\nAC\n8\n\n", args=QUIZ)
        self.assertEqual(["得分：1 题答对 1 题"], scores(out))
        self.assertIn("答对了", trace_lines(out))


# ---- the value that leaves an item ------------------------------------------------

class Exits(TranscriptCase):
    def test_the_way_out_is_asked_nothing(self):
        for script in ("7\n0\n\n", "10\n0\n\n", "12\n0\n\n", "11\n8\n\n", "9\n888\n\n"):
            with self.subTest(script=script):
                out = self.output(english(script), args=QUIZ)
                self.assertEqual([], trace_lines(out))


# ---- the answers in the stream ---------------------------------------------------

class AnswerEvents(unittest.TestCase):
    def test_answers_and_the_runs_totals(self):
        from test_trace_json import runs, traced
        # 3*(7-2): two wrong (one in no form first), one shown, four right.
        replies = ["push", "<", "reduce", ">", "", ">", "="]
        script = english("12\n3*(7-2)\n" + replies[0] + "\nbad\n" + "\n".join(replies[1:])
                         + "\n0\n\n")
        out, rc, events = traced(script, args=QUIZ)
        self.assertEqual(0, rc)
        first = runs(events)[0]
        answers = [e for e in first if e["event"] == "answer"]
        self.assertEqual(relations("3*(7-2)"), [e["expected"] for e in answers])
        self.assertEqual(replies, [e["given"] for e in answers])
        self.assertEqual(["<", "<", ">", ">", "", ">", "="], [e["answer"] for e in answers])
        self.assertEqual([True, True, False, True, False, True, True],
                         [e["right"] for e in answers])
        self.assertEqual({"relation"}, {e["kind"] for e in answers})
        # The answer's form, and the verdict in the words the quiz said.
        self.assertEqual({"relation"}, {e["form"] for e in answers})
        right = say("kRight")
        self.assertEqual([right, right, say("kWrong", "<"), right, say("kShown", "="), right, right],
                         [e["verdict"] for e in answers])
        for e in answers:
            self.assertIsInstance(e["ms"], int)
            self.assertGreaterEqual(e["ms"], 0)
            self.assertRegex(e["explanation"], r"^[a-z-]+$")
            self.assertTrue(e["question"].startswith("top "))
        self.assertEqual("end-reduces", answers[5]["explanation"])
        # The rule's words come with a wrong or an empty reply, as the trace
        # said them; none with a right one.
        self.assertEqual([[], [], ["on top of (, - is pushed: the table says <"], [],
                          ["( on top meets ): the table says =, the pair is removed"], [], []],
                         [e["reason"] for e in answers])
        # Each answer follows its question; the step's events follow it.
        for e in answers:
            k = first.index(e)
            self.assertEqual(e["question"], first[k - 1]["question"])
            self.assertEqual("relation", first[k - 1]["kind"])
            self.assertEqual("relation", first[k - 1]["form"])
        # Each question has the row of its step as the terminal shows it
        # right before the question: the step's number, the stacks as the
        # step finds them, the character read and ? for the action.
        asked = [first[first.index(e) - 1] for e in answers]
        self.assertEqual(["   2  [#]         [3]         *     ?", "   3  [# *]       [3]         (     ?"],
                         [q["row"] for q in asked[:2]])
        for q in asked:
            self.assertIn(PREFIX + q["row"] + "\n" + PREFIX + "? " + q["question"], out.decode())
        end = first[-1]
        self.assertEqual((7, 5), (end["asked"], end["right"]))
        # A run that asked nothing (60 pushes) has no totals.
        _, _, events = traced(english("1\n\n"), args=QUIZ)
        self.assertNotIn("asked", runs(events)[0][-1])
        # A question whose picture is not its step's line has no row.
        _, _, events = traced(english("11\n1\nAC\n8\n\n"), args=QUIZ)
        self.assertEqual([False], ["row" in e for e in events if "question" in e and e["event"] == "note"])

    def test_without_the_quiz_no_answers(self):
        from test_trace_json import traced
        _, _, events = traced(english("12\n3*(7-2)\n0\n\n"))
        self.assertEqual([], [e for e in events if e["event"] == "answer" or "question" in e])


# ---- Ctrl-C --------------------------------------------------------------------

@posix_only("a pseudo-terminal")
class CtrlCInAQuiz(unittest.TestCase):
    def test_a_question_cut_is_not_counted(self):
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
            job.expect(say("kRight"))
            job.expect("? disk 2")
            job.key(b"\x03")
            text = job.expect("Interrupted.").decode()
            # The line without its colour changes; the question Ctrl-C cut is
            # not counted.
            self.assertIn("\t  | score: 1 of 1\n", re.sub(r"\x1b\[[0-9;]*m", "", text))
        finally:
            job.proc.kill()
            job.close()


if __name__ == "__main__":
    unittest.main()
