"""sqstack --trace: the stacks at work, step by step, through the real program.

Trace lines start with a tab, two blanks and "| "; a trace that follows the
user's entry (which a pipe does not echo) starts with a line end of its own.
Stacks are written bottom to top in square brackets. Each demonstration's
expected trace is written here from those rules and its algorithm: literally
for the small inputs; for the long ones through the recursion that defines
them (Hanoi, N queens), or, for the stack searches of the knapsack and the
maze, by replaying the trace step by step against the rules of the search.
Each is checked against a few literal lines first.
"""

import itertools
import os
import re
import tempfile
import unittest

from transcript import (EOF_END, START, STACK_EMPTY, TranscriptCase, after_demo, listing,
                        status)
from test_apps_expression import HEAD as EXPR_HEAD, INVALID, PROMPT as EXPR_PROMPT, value
from test_apps_number_conversion import HEAD as CONV_HEAD, OBJ_PROMPT, number_prompt
from test_apps_text import (BR_HEAD, BR_PROMPT, MATCH, NO, NO_MATCH, PAL_HEAD, PAL_PROMPT,
                            YES)
from test_puzzles_hanoi import INTRO as HANOI_INTRO, PROMPT as HANOI_PROMPT, moves
from test_puzzles_knapsack import COUNT, FIRST, INTRO as KNAPSACK_INTRO, SECOND
from test_puzzles_maze import (DEFAULT, DEFAULT_ROAD, INTRO as MAZE_INTRO, LOADED, NO_WAY,
                               data, drawing)
from test_puzzles_queens import INTRO as QUEENS_INTRO, run_text
from test_stack_commands import CLEARED, CREATED, PUSHED, PUSH_PROMPT, SIXTY, popped

TRACE = ("--trace",)
BREAK = "\n"  # the line end that ends the line of an entry before a trace


def t(*lines):
    return "".join("\t  | " + line + "\n" for line in lines)


def ints(values):
    return "[" + " ".join(str(v) for v in values) + "]"


def more(n):
    return t("... %d more steps not shown" % n)


class StackCommands(TranscriptCase):
    def created(self):
        """Item 1 on a fresh stack: 60 pushes, a growth before the 11th, 21st, ..."""
        lines = []
        for i in range(1, 61):
            if i > 10 and i % 10 == 1:
                lines.append("grow: capacity %d -> %d, %d elements copied" % (i - 1, i + 9, i - 1))
            lines.append("push %d  %s" % (i, ints(range(1, i + 1))))
        return lines

    def test_model_of_item_1(self):
        lines = self.created()
        self.assertEqual(65, len(lines))
        self.assertEqual(["push 10  [1 2 3 4 5 6 7 8 9 10]",
                          "grow: capacity 10 -> 20, 10 elements copied",
                          "push 11  [1 2 3 4 5 6 7 8 9 10 11]"], lines[9:12])
        self.assertEqual("grow: capacity 50 -> 60, 50 elements copied", lines[-11])

    def test_create_push_pop_clear(self):
        # Items 2, 4 and 5 on an empty stack show nothing: no trace, no line end.
        one_to_sixty = list(range(1, 61))
        self.assertTranscript(
            "1\n\n3\n7\n\n4\n\n6\n\n4\n\n2\n\n5\n\n",
            START + BREAK + t(*self.created()) + CREATED + listing(SIXTY) + after_demo()
            + PUSH_PROMPT + BREAK
            + t("grow: capacity 60 -> 70, 60 elements copied",
                "push 7  " + ints(one_to_sixty + [7]))
            + PUSHED + status([7] + SIXTY) + after_demo()
            + BREAK + t("pop 7  " + ints(one_to_sixty)) + popped(7) + status(SIXTY)
            + after_demo()
            + BREAK + t("clear: 60 elements dropped, capacity 70 kept  []") + CLEARED
            + after_demo()
            + STACK_EMPTY + after_demo() + STACK_EMPTY + after_demo() + STACK_EMPTY
            + after_demo() + EOF_END,
            args=TRACE)


class LineJudges(TranscriptCase):
    def test_palindromes(self):
        madam = t("1. read m: push  [m]",
                  "2. read a: push  [m a]",
                  "3. read d: push  [m a d]",
                  "4. read a: push  [m a d a]",
                  "5. read m: push  [m a d a m]",
                  "6. pop m, character 1 is m: same  [m a d a]",
                  "7. pop a, character 2 is a: same  [m a d]",
                  "8. pop d, character 3 is d: same  [m a]",
                  "9. pop a, character 4 is a: same  [m]",
                  "10. pop m, character 5 is m: same  []",
                  "verdict at step 10: a palindrome")
        # A blank and bytes above 127 are written as \xhh.
        blank = t("1. read a: push  [a]",
                  "2. read \\x20: push  [a \\x20]",
                  "3. read \\xc3: push  [a \\x20 \\xc3]",
                  "4. read \\xa9: push  [a \\x20 \\xc3 \\xa9]",
                  "5. pop \\xa9, character 1 is a: different  [a \\x20 \\xc3]",
                  "verdict at step 5: not a palindrome")
        empty = t("verdict at step 0: a palindrome")
        zero = t("1. read 0: push  [0]",
                 "2. pop 0, character 1 is 0: same  []",
                 "verdict at step 2: a palindrome")
        self.assertTranscript(
            "7\nmadam\na é\n\n0\n\n",
            START + PAL_HEAD + PAL_PROMPT + BREAK + madam + YES + PAL_PROMPT + BREAK + blank + NO
            + PAL_PROMPT + BREAK + empty + YES + PAL_PROMPT + BREAK + zero + YES + after_demo()
            + EOF_END,
            args=TRACE)

    def test_brackets(self):
        crossed = t("1. read (: push  [(]",
                    "2. read [: push  [( []",
                    "3. read ): top is [, no pair: push ) and stop  [( [ )]",
                    "verdict at step 3: cannot match, 3 left on the stack")
        paired = t("1. read {: push  [{]",
                   "2. read }: top is {, a pair: pop  []",
                   "verdict at step 2: can match, the stack is empty")
        stray = t("1. read ): stack empty: push ) and stop  [)]",
                  "verdict at step 1: cannot match, 1 left on the stack")
        zero = t("verdict at step 0: can match, the stack is empty")
        self.assertTranscript(
            "10\n([)]\nx{y}z\n)(\n0\n\n",
            START + BR_HEAD + BR_PROMPT + BREAK + crossed + NO_MATCH + BR_PROMPT + BREAK + paired
            + MATCH + BR_PROMPT + BREAK + stray + NO_MATCH + BR_PROMPT + BREAK + zero + MATCH
            + after_demo() + EOF_END,
            args=TRACE)


class NumberConversion(TranscriptCase):
    def convert(self, src, obj, number, steps, decimal, divisions, digits):
        self.assertTranscript(
            "8\n%d\n%d\n%s\n\n" % (src, obj, number),
            START + CONV_HEAD + OBJ_PROMPT + number_prompt(src) + BREAK + t(*steps)
            + "\n\tThe decimal number of %s(%d) is %s(10).\n" % (number, src, decimal)
            + t(*divisions)
            + "\n\tThe number %s(%d) in base %d is: %s(%d)\n" % (number, src, obj, digits, obj)
            + after_demo() + EOF_END,
            args=TRACE)

    def test_sum_of_terms_then_divisions(self):
        self.convert(16, 2, "ff",
                     ["f is 15: 15 x 16^1 = 240, sum 240",
                      "f is 15: 15 x 16^0 = 15, sum 255"],
                     "255",
                     ["255 / 2 = 127 remainder 1, digit 1 in front: 1",
                      "127 / 2 = 63 remainder 1, digit 1 in front: 11",
                      "63 / 2 = 31 remainder 1, digit 1 in front: 111",
                      "31 / 2 = 15 remainder 1, digit 1 in front: 1111",
                      "15 / 2 = 7 remainder 1, digit 1 in front: 11111",
                      "7 / 2 = 3 remainder 1, digit 1 in front: 111111",
                      "3 / 2 = 1 remainder 1, digit 1 in front: 1111111",
                      "1 / 2 = 0 remainder 1, digit 1 in front: 11111111"],
                     "11111111")

    def test_zero_has_no_division(self):
        self.convert(7, 3, "00", ["0 is 0: 0 x 7^1 = 0, sum 0", "0 is 0: 0 x 7^0 = 0, sum 0"],
                     "0", [], "")

    def test_terms_past_32_bits_are_built_digit_by_digit(self):
        self.convert(10, 16, "3000000000",
                     ["the terms do not fit 32 bits: the value is built digit by digit",
                      "3 is 3: 0 x 10 + 3 = 3"]
                     + ["0 is 0: 3%s x 10 + 0 = 3%s0" % ("0" * k, "0" * k) for k in range(9)],
                     "3000000000",
                     ["3000000000 / 16 = 187500000 remainder 0, digit 0 in front: 0",
                      "187500000 / 16 = 11718750 remainder 0, digit 0 in front: 00",
                      "11718750 / 16 = 732421 remainder 14, digit e in front: e00",
                      "732421 / 16 = 45776 remainder 5, digit 5 in front: 5e00",
                      "45776 / 16 = 2861 remainder 0, digit 0 in front: 05e00",
                      "2861 / 16 = 178 remainder 13, digit d in front: d05e00",
                      "178 / 16 = 11 remainder 2, digit 2 in front: 2d05e00",
                      "11 / 16 = 0 remainder 11, digit b in front: b2d05e00"],
                     "b2d05e00")


def row(step, opter, opval, read, action):
    """A row of the expression table: the step number right-aligned in four
    columns, then each cell padded to its width with at least two blanks."""
    def cell(text, width):
        return text + " " * max(2, width - len(text))
    return cell("%4s" % step, 6) + cell(opter, 12) + cell(opval, 12) + cell(read, 6) + action


HEADING = row("step", "opter", "opval", "read", "action")

# The table of 3*(7-2): the stacks as each step finds them.
TABLE_3_TIMES_7_MINUS_2 = t(HEADING,
                            row(1, "[#]", "[]", "3", "push operand 3"),
                            row(2, "[#]", "[3]", "*", "push *"),
                            row(3, "[# *]", "[3]", "(", "push ("),
                            row(4, "[# * (]", "[3]", "7", "push operand 7"),
                            row(5, "[# * (]", "[3 7]", "-", "push -"),
                            row(6, "[# * ( -]", "[3 7]", "2", "push operand 2"),
                            row(7, "[# * ( -]", "[3 7 2]", ")", "reduce 7 - 2 = 5"),
                            row(8, "[# * (]", "[3 5]", ")", "pair ( ) removed"),
                            row(9, "[# *]", "[3 5]", "\\n", "line end, read as #"),
                            row(10, "[# *]", "[3 5]", "#", "reduce 3 * 5 = 15"),
                            row(11, "[#]", "[15]", "#", "pair # # removed: end"),
                            row(12, "[]", "[15]", "#", "value 15"))


class ExpressionTable(TranscriptCase):
    def test_layout(self):
        self.assertEqual("step  opter       opval       read  action", HEADING)
        self.assertEqual("   7  [# * ( -]   [3 7 2]     )     reduce 7 - 2 = 5",
                         row(7, "[# * ( -]", "[3 7 2]", ")", "reduce 7 - 2 = 5"))

    # The stacks are shown as each step finds them; the last row shows them at
    # the end, with the value on opval.
    ZERO = t(HEADING,
             row(1, "[#]", "[]", "0", "push operand 0"),
             row(2, "[#]", "[0]", "\\n", "line end, read as #"),
             row(3, "[#]", "[0]", "#", "pair # # removed: end"),
             row(4, "[]", "[0]", "#", "value 0"))

    def test_three_times_seven_minus_two(self):
        self.assertTranscript(
            "12\n3*(7-2)\n0\n\n",
            START + EXPR_HEAD + EXPR_PROMPT + BREAK + TABLE_3_TIMES_7_MINUS_2 + value("15")
            + EXPR_PROMPT + BREAK
            + self.ZERO + value("0") + after_demo() + EOF_END,
            args=TRACE)

    def test_notice_and_several_digits(self):
        # The notice follows its row; the answer to it (an empty line) is an
        # entry, so the next row starts on a line of its own.
        table = t(HEADING,
                  row(1, "[#]", "[]", "1", "push operand 1"),
                  row(2, "[#]", "[1]", "2", "operand 1 becomes 12"),
                  row(3, "[#]", "[12]", ")", "notice, input again"))
        rest = t(row(4, "[#]", "[12]", "\\n", "line end, read as #"),
                 row(5, "[#]", "[12]", "#", "pair # # removed: end"),
                 row(6, "[]", "[12]", "#", "value 12"))
        self.assertTranscript(
            "12\n12)\n\n0\n\n",
            START + EXPR_HEAD + EXPR_PROMPT + BREAK + table + INVALID + BREAK + rest + value("12")
            + EXPR_PROMPT + BREAK + self.ZERO + value("0") + after_demo() + EOF_END,
            args=TRACE)


def framed_moves(n, a="A", b="B", c="C", frames=()):
    """The moves of n disks with the calls open at each: (from, to, frames)."""
    if n == 0:
        return []
    frames = frames + ("hanoi(%d,%s,%s,%s)" % (n, a, b, c),)
    return (framed_moves(n - 1, a, c, b, frames) + [(a, c, frames)]
            + framed_moves(n - 1, b, a, c, frames))


def hanoi_text(n, traced):
    """The steps of n disks, each followed by its recursion stack while
    `traced` (the number of moves still shown) lasts; returns the text and
    what is left of `traced`."""
    text = "\n"
    for i, (a, c, frames) in enumerate(framed_moves(n), 1):
        text += "\tStep %d: Move from %s to %s\n" % (i, a, c)
        if traced > 0:
            text += t("recursion stack [" + " ".join(frames) + "]")
            traced -= 1
    return text + "\n\tThe total steps are: %d\n" % (2 ** n - 1), traced


class Hanoi(TranscriptCase):
    def test_two_disks(self):
        two = ("\n"
               "\tStep 1: Move from A to B\n" + t("recursion stack [hanoi(2,A,B,C) hanoi(1,A,C,B)]")
               + "\tStep 2: Move from A to C\n" + t("recursion stack [hanoi(2,A,B,C)]")
               + "\tStep 3: Move from B to C\n" + t("recursion stack [hanoi(2,A,B,C) hanoi(1,B,A,C)]")
               + "\n\tThe total steps are: 3\n")
        self.assertEqual(two, hanoi_text(2, 3)[0])
        self.assertEqual([(a, c) for a, c, _ in framed_moves(5)], moves(5))
        self.assertTranscript("11\n2\n", START + HANOI_INTRO + HANOI_PROMPT + two + HANOI_PROMPT
                              + EOF_END, args=TRACE)

    def test_four_hundred_lines_across_problems_then_the_count(self):
        # 9 disks: 511 moves, the first 400 traced; then 8 disks untraced. The
        # count comes when the demonstration is over: 111 + 255 steps.
        nine, left = hanoi_text(9, 400)
        eight, _ = hanoi_text(8, left)
        self.assertEqual(0, left)
        out = self.output("11\n9\n8\n\n", args=TRACE)
        self.assertEqual(START + HANOI_INTRO + HANOI_PROMPT + nine + HANOI_PROMPT + eight
                         + more(366) + after_demo() + EOF_END, out)
        self.assertEqual(401, out.count("\t  | "))


def traced_lines(text):
    """The trace lines of `text` without their prefix, and the other lines as
    they are."""
    return [(line[5:], True) if line.startswith("\t  | ") else (line, False)
            for line in text.split("\n")]


def stack_of(shown, parse=int):
    inside = shown[1:-1]
    return [parse(v) for v in inside.split(" ")] if inside else []


KNAPSACK_STEP = re.compile(r"(push|pop) (\d+)  (\[[\d ]*\])  volume (\d+)$")


class Knapsack(TranscriptCase):
    W, VOLUME = (1, 8, 4, 3, 5, 2), 10

    def replay(self, text):
        """Replays the stack search's trace and the selections it prints: a
        push puts an item that still fits on top, later in the list than the
        one below it; a pop takes the top off; the volume is what the stack
        holds; a selection that fills the backpack is printed (top first) and
        counted as it stands. Returns the selections found and the stacks
        pushed."""
        stack, found, pushed = [], [], []
        lines = traced_lines(text)
        i = 0
        while i < len(lines):
            line, traced = lines[i]
            i += 1
            if not traced:
                self.assertEqual("", line)  # the line ends around the listings
                continue
            step = KNAPSACK_STEP.match(line)
            self.assertIsNotNone(step, line)
            action, item, shown, volume = step.groups()
            item, shown, volume = int(item), stack_of(shown), int(volume)
            if action == "push":
                self.assertIn(item, self.W)
                if stack:
                    self.assertGreater(self.W.index(item), self.W.index(stack[-1]), line)
                stack.append(item)
                pushed.append(list(stack))
            else:
                self.assertEqual(item, stack.pop(), line)
            self.assertEqual((stack, sum(stack)), (shown, volume), line)
            self.assertLessEqual(volume, self.VOLUME, line)
            if action == "push" and volume == self.VOLUME:
                found.append(list(stack))
                self.assertEqual([("", False), (listing(reversed(stack)).split("\n")[1], False)],
                                 lines[i:i + 2])
                self.assertEqual(("solution %d found  %s" % (len(found), ints(stack)), True),
                                 lines[i + 2])
                i += 3
        self.assertEqual([], stack)
        return found, pushed

    def test_stack_search(self):
        out = self.output("13\n\n\n", args=TRACE)
        head = START + KNAPSACK_INTRO + "Solutions of First Algorithm are: \n"
        tail = (COUNT + "+" * 68 + "\nSolutions of Second Algorithm are: \n"
                + "".join(listing(v) for v in SECOND) + COUNT + after_demo() + EOF_END)
        self.assertTrue(out.startswith(head), out[:len(head) + 200])
        self.assertTrue(out.endswith(tail), out[-len(tail) - 200:])
        first = out[len(head):-len(tail)]
        self.assertTrue(first.startswith(t("push 1  [1]  volume 1", "push 8  [1 8]  volume 9",
                                           "pop 8  [1]  volume 1", "push 4  [1 4]  volume 5",
                                           "push 3  [1 4 3]  volume 8",
                                           "push 2  [1 4 3 2]  volume 10")
                                         + listing([2, 3, 4, 1])
                                         + t("solution 1 found  [1 4 3 2]")))
        self.assertTrue(first.endswith(t("push 2  [2]  volume 2", "pop 2  []  volume 0")))
        found, pushed = self.replay(first)
        # The selections of the untraced search, in its order, which are
        # every subset that fills the backpack; no selection is tried twice.
        self.assertEqual([list(reversed(v)) for v in FIRST], found)
        subsets = [sorted(c) for n in range(1, 7) for c in itertools.combinations(self.W, n)
                   if sum(c) == self.VOLUME]
        self.assertEqual(sorted(subsets), sorted(sorted(v) for v in found))
        self.assertEqual(len(pushed), len({tuple(v) for v in pushed}))


QUEENS_NOTE = "the stack Q holds one column per row, counted from 1"
STACK_HEADING = "\n\n\tStack Backtracking Alogithm:"


def queen_trace(n):
    """The stack search's trace: columns counted from 1."""
    lines, cols, found = [], [], [0]

    def search(row):
        for col in range(n):
            cols.append(col)
            safe = all(c != col and abs(c - col) != row - r for r, c in enumerate(cols[:-1]))
            shown = ints(c + 1 for c in cols)
            lines.append("push %d  %s  %s" % (col + 1, shown, "safe" if safe else "attacked"))
            if safe:
                if row < n - 1:
                    search(row + 1)
                else:
                    found[0] += 1
                    lines.append("solution %d found  %s" % (found[0], shown))
            cols.pop()
            lines.append("pop %d  %s" % (col + 1, ints(c + 1 for c in cols)))

    search(0)
    return lines


class NQueens(TranscriptCase):
    def expect(self, n, trace):
        text, _ = run_text(n, True)
        head, tail = text.split(STACK_HEADING)
        return START + QUEENS_INTRO + head + trace + STACK_HEADING + tail + after_demo() + EOF_END

    def test_four(self):
        lines = queen_trace(4)
        self.assertEqual(["push 1  [1]  safe", "push 1  [1 1]  attacked", "pop 1  [1]",
                          "push 2  [1 2]  attacked", "pop 2  [1]", "push 3  [1 3]  safe"],
                         lines[:6])
        self.assertIn("push 3  [2 4 1 3]  safe", lines)
        self.assertEqual(["solution 1 found  [2 4 1 3]", "solution 2 found  [3 1 4 2]"],
                         [line for line in lines if line.startswith("solution")])
        self.assertEqual(122, len(lines))  # 60 pushes, 60 pops, 2 solutions
        self.assertTranscript("14\n4\n\n", self.expect(4, t(QUEENS_NOTE, *lines)), args=TRACE)

    def test_five_reaches_the_limit(self):
        # The note and 399 steps make 400 lines; 450 - 399 steps are not shown.
        lines = queen_trace(5)
        self.assertEqual(450, len(lines))
        self.assertTranscript("14\n5\n\n",
                              self.expect(5, t(QUEENS_NOTE, *lines[:399]) + more(51)), args=TRACE)

    def test_boards_above_eight_are_not_traced(self):
        self.assertTranscript(
            "14\n9\n\n",
            self.expect(9, t("boards above 8 by 8 are searched without a trace")), args=TRACE)


MAZE_STEP = re.compile(r"(push|pop) (\d+,\d+)  (\[[\d, ]*\])(?:  road cell (\d+))?$")
START_CELL, GOAL = (1, 1), (10, 12)
# Where the search looks from a cell, in this order: right, down, left, up.
MOVES = ((0, 1), (1, 0), (0, -1), (-1, 0))


def cell(text):
    row, col = text.split(",")
    return int(row), int(col)


def open_neighbours(grid, entered, p):
    """The cells next to p inside the border that are open and not entered
    yet, in the order the search looks."""
    return [(p[0] + dr, p[1] + dc) for dr, dc in MOVES
            if 1 <= p[0] + dr <= 10 and 1 <= p[1] + dc <= 12
            and grid[p[0] + dr][p[1] + dc] == 0 and (p[0] + dr, p[1] + dc) not in entered]


def reachable(grid):
    """The open cells inside the border that can be reached from the start."""
    seen, todo = {START_CELL}, [START_CELL]
    while todo:
        p = todo.pop()
        for q in open_neighbours(grid, seen, p):
            seen.add(q)
            todo.append(q)
    return seen


class Maze(TranscriptCase):
    def replay(self, grid, lines):
        """Replays the search's trace: every push and pop changes the stack
        as shown; a popped cell is pushed back with the first open cell next
        to it that was never entered (right, down, left, up), or is a dead
        end; the goal ends the search, and the road is popped off the stack,
        numbered from the goal down to 1. Returns the road (None when the
        search ended without one) and the cells entered."""
        stack, entered, road = [], {START_CELL}, None
        expected = ["push 1,1"]  # what the next step must be, when it is known
        for k, line in enumerate(lines):
            if line.startswith("dead end ") or line == "goal 10,12 reached":
                self.assertTrue(expected, line)
                self.assertEqual(expected.pop(0), line, k)
                if line.startswith("goal"):
                    road = stack + [GOAL]
                continue
            step = MAZE_STEP.match(line)
            self.assertIsNotNone(step, line)
            action, p, shown, number = step.groups()
            p = cell(p)
            if expected:
                self.assertEqual(expected.pop(0), "%s %d,%d" % (action, *p), k)
            if action == "push":
                stack.append(p)
                entered.add(p)
            else:
                self.assertEqual(p, stack.pop(), k)
            self.assertEqual(stack, stack_of(shown, cell), k)
            if road is not None:
                self.assertEqual(("pop", len(stack) + 1), (action, int(number or 0)), k)
            elif action == "pop":
                self.assertIsNone(number, k)
                ahead = open_neighbours(grid, entered, p)
                if p == GOAL:
                    expected = ["goal 10,12 reached"]
                elif ahead:
                    expected = ["push %d,%d" % p, "push %d,%d" % ahead[0]]
                else:
                    expected = ["dead end %d,%d" % p]
        return road, entered, stack, expected

    def test_default_maze(self):
        out = self.output("15\n\n\n", args=TRACE)
        head = START + MAZE_INTRO + BREAK
        tail = drawing(DEFAULT) + after_demo() + EOF_END
        self.assertTrue(out.startswith(head) and out.endswith(tail), out[-400:])
        steps = traced_lines(out[len(head):-len(tail)])[:-1]
        self.assertTrue(all(traced for _, traced in steps))
        lines = [line for line, _ in steps]
        self.assertEqual(["push 1,1  [1,1]", "pop 1,1  []", "push 1,1  [1,1]",
                          "push 2,1  [1,1 2,1]", "pop 2,1  [1,1]"], lines[:5])
        self.assertIn("dead end 1,3", lines)
        road, _, stack, expected = self.replay(DEFAULT, lines)
        # The road drawn, walked from the goal back to the start.
        self.assertEqual(DEFAULT_ROAD, road)
        self.assertEqual(([], []), (stack, expected))
        self.assertEqual("pop 1,1  []  road cell 1", lines[-1])
        self.assertLess(len(lines), 400)  # below the limit: the whole trace

    def test_open_maze_without_a_way_out_reaches_the_limit(self):
        # Every open cell is entered and left again.
        grid = [[1] * 14] + [[1] + [0] * 12 + [1] for _ in range(10)] + [[1] * 14]
        grid[10][12] = 1
        with tempfile.TemporaryDirectory() as cwd:
            with open(os.path.join(cwd, "maze.txt"), "w") as f:
                f.write(" ".join(str(v) for r in grid for v in r))
            out = self.output("15\nx\n\n", cwd=cwd, args=TRACE)
        head = START + MAZE_INTRO + LOADED + data(grid)
        tail = NO_WAY + after_demo() + EOF_END
        self.assertTrue(out.startswith(head) and out.endswith(tail), out[-400:])
        lines = traced_lines(out[len(head):-len(tail)])[:-1]
        self.assertTrue(all(traced for _, traced in lines))
        shown = [line for line, _ in lines[:-1]]
        self.assertEqual(400, len(shown))
        road, entered, _, _ = self.replay(grid, shown)
        self.assertIsNone(road)
        # Each of the k cells it can reach is entered once: k - 1 pairs of
        # pushes and the start, as many pops, and a dead end at each cell.
        k = len(reachable(grid))
        self.assertEqual(119, k)
        self.assertEqual(("... %d more steps not shown" % (2 * (2 * k - 1) + k - 400), True),
                         lines[-1])


if __name__ == "__main__":
    unittest.main()
