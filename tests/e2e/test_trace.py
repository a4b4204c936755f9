"""sqstack --trace: the stacks at work, step by step, through the real program.

Trace lines start with a tab, two blanks and "| "; a trace that follows the
user's entry (which a pipe does not echo) starts with a line end of its own.
The first line of each visit of a menu item says how stacks are written:
bottom to top, in square brackets. Every line fits 80 columns: a stack too
long for what is left of its line shows how many elements are left out at
its bottom, then as many from the top as fit. A run (one command, one line,
one search, ...) shows at most 400 steps, then "... N more steps not shown".
Each demonstration's expected trace is written here from those rules and its
algorithm: literally for the small inputs, through a small model of the
algorithm for the long ones (each model checked against a few literal lines
first).
"""

import os
import tempfile
import unittest

from transcript import (EOF_END, START, STACK_EMPTY, TranscriptCase, after_demo, listing, run,
                        status)
from test_apps_expression import HEAD as EXPR_HEAD, INVALID, PROMPT as EXPR_PROMPT, value
from test_apps_number_conversion import HEAD as CONV_HEAD, OBJ_PROMPT, number_prompt
from test_apps_palindrome_number import FOUND_888, HEAD as PN_HEAD, PROMPT as PN_PROMPT
from test_apps_text import (BR_HEAD, BR_PROMPT, MATCH, NO, NO_MATCH, PAL_HEAD, PAL_PROMPT,
                            YES)
from test_puzzles_hanoi import INTRO as HANOI_INTRO, PROMPT as HANOI_PROMPT, moves
from test_puzzles_knapsack import COUNT, INTRO as KNAPSACK_INTRO, SECOND
from test_puzzles_maze import DEFAULT, INTRO as MAZE_INTRO, LOADED, NO_WAY, data, drawing
from test_puzzles_queens import INTRO as QUEENS_INTRO, run_text
from test_stack_commands import CLEARED, CREATED, PUSHED, PUSH_PROMPT, SIXTY, popped

TRACE = ("--trace",)
BREAK = "\n"  # the line end that ends the line of an entry before a trace
HEADING = "stacks are written bottom to top: [bottom ... top]"
WIDTH = 68  # 80 columns less the tab (8) and "  | "


def t(*lines):
    return "".join("\t  | " + line + "\n" for line in lines)


def visit(*lines):
    """The trace lines of a visit: the heading, then the lines."""
    return t(HEADING, *lines)


def more(n):
    return t("... %d more steps not shown" % n)


def fit(items, width):
    """Elements (texts, bottom first) in brackets within `width` columns: all
    of them when they fit, else the count of those left out at the bottom,
    then as many from the top as fit (at least the top one)."""
    whole = "[" + " ".join(items) + "]"
    if len(whole) <= width:
        return whole
    shown, used, i = [], 2, len(items)
    while i > 0:
        w = len(items[i - 1]) + (1 if shown else 0)
        below = len(str(i - 1)) + 12 if i > 1 else 0
        if shown and used + w + below > width:
            break
        used += w
        shown.insert(0, items[i - 1])
        i -= 1
    return "[... (%d more)%s%s]" % (i, " " if shown else "", " ".join(shown))


def with_stack(words, items):
    """A line of words followed by a stack in what is left of the line (or a
    whole line when little is left)."""
    left = WIDTH - len(words) - 2
    return words + "  " + fit([str(i) for i in items], left if left >= 20 else WIDTH)


class Fitting(unittest.TestCase):
    def test_model(self):
        self.assertEqual("[1 2 3]", fit(["1", "2", "3"], 7))
        self.assertEqual("[... (2 more) 3]", fit(["1", "2", "3"], 6))
        self.assertEqual("[... (10 more) 11 12]", fit([str(i) for i in range(1, 13)], 21))
        # 59 columns after "push 60" and its two blanks: 14 numbers of two
        # digits and the count of the 46 below them.
        self.assertEqual("push 60  [... (46 more) 47 48 49 50 51 52 53 54 55 56 57 58 59 60]",
                         with_stack("push 60", range(1, 61)))


class StackCommands(TranscriptCase):
    def created(self):
        """Item 1 on a fresh stack: 60 pushes, a growth before the 11th, 21st, ..."""
        lines = []
        for i in range(1, 61):
            if i > 10 and i % 10 == 1:
                lines.append("grow: capacity %d -> %d, %d elements copied" % (i - 1, i + 9, i - 1))
            lines.append(with_stack("push %d" % i, range(1, i + 1)))
        return lines

    def test_model_of_item_1(self):
        lines = self.created()
        self.assertEqual(65, len(lines))
        self.assertEqual(["push 10  [1 2 3 4 5 6 7 8 9 10]",
                          "grow: capacity 10 -> 20, 10 elements copied",
                          "push 11  [1 2 3 4 5 6 7 8 9 10 11]"], lines[9:12])
        self.assertEqual("grow: capacity 50 -> 60, 50 elements copied", lines[-11])
        self.assertEqual("push 60  [... (46 more) 47 48 49 50 51 52 53 54 55 56 57 58 59 60]",
                         lines[-1])
        self.assertLessEqual(max(len(line) for line in lines), WIDTH)

    def test_create_push_pop_clear(self):
        # Items 2, 4 and 5 on an empty stack show nothing: no trace, no line end.
        one_to_sixty = list(range(1, 61))
        self.assertTranscript(
            "1\n\n3\n7\n\n4\n\n6\n\n4\n\n2\n\n5\n\n",
            START + BREAK + visit(*self.created()) + CREATED + listing(SIXTY) + after_demo()
            + PUSH_PROMPT + BREAK
            + visit("grow: capacity 60 -> 70, 60 elements copied",
                    with_stack("push 7", one_to_sixty + [7]))
            + PUSHED + status([7] + SIXTY) + after_demo()
            + BREAK + visit(with_stack("pop 7", one_to_sixty)) + popped(7) + status(SIXTY)
            + after_demo()
            + BREAK + visit("clear: 60 elements dropped, capacity 70 kept  []") + CLEARED
            + after_demo()
            + STACK_EMPTY + after_demo() + STACK_EMPTY + after_demo() + STACK_EMPTY
            + after_demo() + EOF_END,
            args=TRACE)


class LineJudges(TranscriptCase):
    def test_palindromes(self):
        madam = visit("1. read m: push  [m]",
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
        # A blank and a byte of no character are written as \xhh.
        blank = t("1. read a: push  [a]",
                  "2. read \\x20: push  [a \\x20]",
                  "3. read \\xff: push  [a \\x20 \\xff]",
                  "4. pop \\xff, character 1 is a: different  [a \\x20]",
                  "verdict at step 4: not a palindrome")
        empty = t("verdict at step 0: a palindrome")
        zero = t("1. read 0: push  [0]",
                 "2. pop 0, character 1 is 0: same  []",
                 "verdict at step 2: a palindrome")
        self.assertTranscript(
            b"7\nmadam\na \xff\n\n0\n\n",
            START + PAL_HEAD + PAL_PROMPT + BREAK + madam + YES + PAL_PROMPT + BREAK + blank + NO
            + PAL_PROMPT + BREAK + empty + YES + PAL_PROMPT + BREAK + zero + YES + after_demo()
            + EOF_END,
            args=TRACE)

    def test_palindromes_of_characters(self):
        chinese = visit("1. read 上: push  [上]",
                        "2. read 海: push  [上 海]",
                        "3. read 上: push  [上 海 上]",
                        "4. pop 上, character 1 is 上: same  [上 海]",
                        "5. pop 海, character 2 is 海: same  [上]",
                        "6. pop 上, character 3 is 上: same  []",
                        "verdict at step 6: a palindrome")
        # A byte of no character (a sequence cut short) is written as \xhh.
        cut = t("1. read 你: push  [你]",
                "2. read \\xe4: push  [你 \\xe4]",
                "3. read \\xbd: push  [你 \\xe4 \\xbd]",
                "4. pop \\xbd, character 1 is 你: different  [你 \\xe4]",
                "verdict at step 4: not a palindrome")
        zero = t("1. read 0: push  [0]",
                 "2. pop 0, character 1 is 0: same  []",
                 "verdict at step 2: a palindrome")
        self.assertTranscript(
            "7\n上海上\n".encode() + "你".encode() + b"\xe4\xbd\n0\n\n",
            START + PAL_HEAD + PAL_PROMPT + BREAK + chinese + YES + PAL_PROMPT + BREAK + cut + NO
            + PAL_PROMPT + BREAK + zero + YES + after_demo() + EOF_END,
            args=TRACE)

    def test_brackets(self):
        crossed = visit("1. read (: push  [(]",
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

    def test_a_long_palindrome_keeps_to_the_window(self):
        line = "ab" * 150 + "ba" * 150
        out = self.output("7\n%s\n0\n\n" % line, args=TRACE)
        lines = [l for l in out.split("\n") if l.startswith("\t  | ")]
        # 600 pushes, 600 pops and the verdict: the heading, 400 steps, the
        # count; then the three lines of "0".
        self.assertEqual(1 + 400 + 1 + 3, len(lines))
        self.assertEqual("\t  | ... 801 more steps not shown", lines[401])
        self.assertEqual("\t  | " + with_stack("300. read b: push", list("ab" * 150)), lines[300])
        for l in lines:
            self.assertLessEqual(len(l.expandtabs(8)), 80, l)


class NumberConversion(TranscriptCase):
    def convert(self, src, obj, number, steps, decimal, divisions, digits):
        self.assertTranscript(
            "8\n%d\n%d\n%s\n\n" % (src, obj, number),
            START + CONV_HEAD + OBJ_PROMPT + number_prompt(src) + BREAK + visit(*steps)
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

    def test_zero_takes_one_division(self):
        self.convert(7, 3, "00", ["0 is 0: 0 x 7^1 = 0, sum 0", "0 is 0: 0 x 7^0 = 0, sum 0"],
                     "0", ["0 / 3 = 0 remainder 0, digit 0 in front: 0"], "0")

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


class PalindromeNumbers(TranscriptCase):
    def test_each_base_of_a_number(self):
        def digits(n, base):
            alphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
            text = ""
            while n:
                text = alphabet[n % base] + text
                n //= base
            return text

        lines = ["base %d: %s, %s" % (b, digits(888, b),
                                      "a palindrome" if digits(888, b) == digits(888, b)[::-1]
                                      else "not a palindrome") for b in range(2, 63)]
        self.assertEqual("base 10: 888, a palindrome", lines[8])
        self.assertEqual("base 2: 1101111000, not a palindrome", lines[0])
        self.assertTranscript("9\n888\n\n", START + PN_HEAD + PN_PROMPT + BREAK + visit(*lines)
                              + FOUND_888 + after_demo() + EOF_END, args=TRACE)


def row(step, opter, opval, read, action):
    """A row of the expression table: the step number right-aligned in four
    columns, then each cell padded to its width with at least two blanks."""
    def cell(text, width):
        return text + " " * max(2, width - len(text))
    return cell("%4s" % step, 6) + cell(opter, 12) + cell(opval, 12) + cell(read, 6) + action


TABLE_HEADING = row("step", "opter", "opval", "read", "action")

# The table of 3*(7-2): the stacks as each step finds them.
TABLE_3_TIMES_7_MINUS_2 = visit(TABLE_HEADING,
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
        self.assertEqual("step  opter       opval       read  action", TABLE_HEADING)
        self.assertEqual("   7  [# * ( -]   [3 7 2]     )     reduce 7 - 2 = 5",
                         row(7, "[# * ( -]", "[3 7 2]", ")", "reduce 7 - 2 = 5"))

    # The stacks are shown as each step finds them; the last row shows them at
    # the end, with the value on opval.
    ZERO = t(TABLE_HEADING,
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
        table = visit(TABLE_HEADING,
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

    def test_deep_stacks_are_cut_to_keep_the_row_on_its_line(self):
        out = self.output("12\n" + "(" * 30 + "1" + ")" * 30 + "\n0\n\n", args=TRACE)
        rows = [l for l in out.split("\n") if l.startswith("\t  | ")]
        # opter holds "#" and 30 brackets: the top two fit the row's 20 columns.
        self.assertIn("\t  | " + row(31, "[... (29 more) ( (]", "[]", "1", "push operand 1"),
                      rows)
        for l in rows:
            self.assertLessEqual(len(l.expandtabs(8)), 80, l)

    def test_a_run_cut_by_the_end_of_input_shows_its_count(self):
        # 250 operands and their operators make more than 400 steps; the
        # notice's read for the next line finds the input's end.
        # The first "1+" takes two rows (operand, push), each other three
        # (operand, reduce, push), the "x" one (the notice): 750 rows, of
        # which 399 are shown after the table's heading.
        out = self.output("12\n" + "1+" * 250 + "x\n", args=TRACE)
        self.assertTrue(out.endswith("Invalid. Please input again:\n"
                                     + t("... %d more steps not shown" % (2 + 249 * 3 + 1 - 399))
                                     + EOF_END), out[-300:])


def framed_moves(n, a="A", b="B", c="C", frames=()):
    """The moves of n disks with the calls open at each: (from, to, frames)."""
    if n == 0:
        return []
    frames = frames + ("hanoi(%d,%s,%s,%s)" % (n, a, b, c),)
    return (framed_moves(n - 1, a, c, b, frames) + [(a, c, frames)]
            + framed_moves(n - 1, b, a, c, frames))


def hanoi_text(n, first=True):
    """The steps of n disks, each followed by its recursion stack while the
    run's 400 lines last, then the count of the others."""
    text = "\n"
    for i, (a, c, frames) in enumerate(framed_moves(n), 1):
        text += "\tStep %d: Move from %s to %s\n" % (i, a, c)
        if i == 1 and first:
            text += t(HEADING)
        if i <= 400:
            text += t("recursion stack  " + fit(list(frames), WIDTH - len("recursion stack") - 2))
    if 2 ** n - 1 > 400:
        text += more(2 ** n - 1 - 400)
    return text + "\n\tThe total steps are: %d\n" % (2 ** n - 1)


class Hanoi(TranscriptCase):
    def test_two_disks(self):
        two = ("\n"
               "\tStep 1: Move from A to B\n"
               + visit("recursion stack  [hanoi(2,A,B,C) hanoi(1,A,C,B)]")
               + "\tStep 2: Move from A to C\n" + t("recursion stack  [hanoi(2,A,B,C)]")
               + "\tStep 3: Move from B to C\n"
               + t("recursion stack  [hanoi(2,A,B,C) hanoi(1,B,A,C)]")
               + "\n\tThe total steps are: 3\n")
        self.assertEqual(two, hanoi_text(2))
        self.assertEqual([(a, c) for a, c, _ in framed_moves(5)], moves(5))
        self.assertTranscript("11\n2\n", START + HANOI_INTRO + HANOI_PROMPT + two + HANOI_PROMPT
                              + EOF_END, args=TRACE)

    def test_each_problem_has_its_own_four_hundred_lines(self):
        # 10 disks: 1023 moves, the first 400 traced, the count right after
        # them; then 3 disks traced in full; then 8.
        out = self.output("11\n10\n3\n8\n\n", args=TRACE)
        self.assertEqual(START + HANOI_INTRO + HANOI_PROMPT + hanoi_text(10) + HANOI_PROMPT
                         + hanoi_text(3, False) + HANOI_PROMPT + hanoi_text(8, False)
                         + after_demo() + EOF_END, out)
        self.assertIn("\tStep 1023: Move from B to C\n" + more(623), out)

    def test_nine_disks_keep_to_the_window(self):
        out = self.output("11\n9\n8\n\n", args=TRACE)
        lines = [l for l in out.split("\n") if l.startswith("\t  | ")]
        # Step 1: nine calls open, the top two fit beside the words.
        self.assertEqual("\t  | recursion stack  [... (7 more) hanoi(2,A,C,B) hanoi(1,A,B,C)]",
                         lines[1])
        for l in lines:
            self.assertLessEqual(len(l.expandtabs(8)), 80, l)


def knapsack_trace(w=(1, 8, 4, 3, 5, 2), volume=10):
    """The stack search with its trace and its printed solutions."""
    text, stack, k, T, count = "", [], 0, volume, 0
    while True:
        while T > 0 and k < len(w):
            if w[k] <= T:
                stack.append(w[k])
                T -= w[k]
                text += t(with_stack("push %d: volume %d" % (w[k], volume - T), stack))
            else:
                text += t("skip %d: %d + %d > %d" % (w[k], volume - T, w[k], volume))
            k += 1
        if T == 0:
            count += 1
            text += listing(reversed(stack)) + t(with_stack("solution %d found" % count, stack))
        if not stack:
            return text
        top = stack.pop()
        k = max(i for i in range(len(w)) if w[i] == top)
        T += w[k]
        text += t(with_stack("pop %d: volume %d" % (top, volume - T), stack))
        k += 1
        if not stack and k == len(w):
            return text


class Knapsack(TranscriptCase):
    def test_stack_search(self):
        first = knapsack_trace()
        self.assertTrue(first.startswith(t("push 1: volume 1  [1]", "push 8: volume 9  [1 8]",
                                           "skip 4: 9 + 4 > 10", "skip 3: 9 + 3 > 10",
                                           "skip 5: 9 + 5 > 10", "skip 2: 9 + 2 > 10",
                                           "pop 8: volume 1  [1]", "push 4: volume 5  [1 4]",
                                           "push 3: volume 8  [1 4 3]", "skip 5: 8 + 5 > 10",
                                           "push 2: volume 10  [1 4 3 2]")
                                         + listing([2, 3, 4, 1])
                                         + t("solution 1 found  [1 4 3 2]")))
        self.assertTrue(first.endswith(t("push 2: volume 2  [2]", "pop 2: volume 0  []")))
        self.assertTranscript(
            "13\n\n\n",
            START + KNAPSACK_INTRO + "Solutions of First Algorithm are: \n" + t(HEADING) + first
            + COUNT + "+" * 68 + "\nSolutions of Second Algorithm are: \n"
            + "".join(listing(v) for v in SECOND) + COUNT + after_demo() + EOF_END,
            args=TRACE)


QUEENS_NOTE = "the stack Q holds one column per row, counted from 1"
BACKTRACKING = "\n\tBacktracking Alogithm:"
STACK_HEADING = "\n\n\tStack Backtracking Alogithm:"


def queen_trace(n, text_of_solution=lambda cols: ""):
    """The lines of one search: a line for each queen placed or taken away,
    naming the columns of its row found attacked since the line before; a
    line for each solution, after the text the search prints for it."""
    out, cols, pending, found = [], [], [], [0]

    def attacked_before():
        if not pending:
            return ""
        text = "row %d: %s attacked, " % (pending[0][0] + 1, " ".join(str(c + 1) for _, c in pending))
        del pending[:]
        return text

    def search(row):
        for col in range(n):
            safe = all(c != col and abs(c - col) != row - r for r, c in enumerate(cols))
            if not safe:
                pending.append((row, col))
                continue
            cols.append(col)
            before = attacked_before()
            words = (before + "push " if before else "row %d: push " % (row + 1)) + str(col + 1)
            out.append(t(with_stack(words, [c + 1 for c in cols])))
            if row < n - 1:
                search(row + 1)
            else:
                found[0] += 1
                out.append(text_of_solution(list(cols)))
                out.append(t(with_stack("solution %d found" % found[0], [c + 1 for c in cols])))
            cols.pop()
            before = attacked_before()
            words = (before + "none left: pop " if before else "back: pop ") + \
                "%d from row %d" % (col + 1, row + 1)
            out.append(t(with_stack(words, [c + 1 for c in cols])))

    search(0)
    return out


class NQueens(TranscriptCase):
    def test_four(self):
        lines = queen_trace(4)
        self.assertEqual(t("row 1: push 1  [1]", "row 2: 1 2 attacked, push 3  [1 3]",
                           "row 3: 1 2 3 4 attacked, none left: pop 3 from row 2  [1]",
                           "row 2: push 4  [1 4]"), "".join(lines[:4]))
        self.assertIn(t("solution 1 found  [2 4 1 3]"), lines)
        self.assertEqual(t("row 2: 3 4 attacked, none left: pop 4 from row 1  []"), lines[-1])
        text, _ = run_text(4, True)
        # The boards the recursive search prints come in its run, before the
        # solution's line; the stack search prints nothing of its own.
        boards = text[:text.index(BACKTRACKING)].split("\n\n  Solution ")[1:]
        recursive = queen_trace(4, lambda cols: "\n\n  Solution " + boards.pop(0))
        head, tail = text[text.index(BACKTRACKING):].split(STACK_HEADING)
        self.assertTranscript(
            "14\n4\n\n",
            START + QUEENS_INTRO + BREAK + visit(QUEENS_NOTE) + "".join(recursive) + head
            + "".join(lines) + STACK_HEADING + tail + after_demo() + EOF_END,
            args=TRACE)

    def test_six_reaches_its_first_solution_within_the_limit(self):
        lines = queen_trace(6)
        first = lines.index(t("solution 1 found  [2 4 6 1 3 5]"))
        self.assertLess(first, 400)
        out = self.output("14\n6\n\n", args=TRACE)
        stack_part = out[out.index(BACKTRACKING):]
        self.assertIn("".join(lines[:first + 1]), stack_part)

    def test_boards_above_eight_are_not_traced(self):
        text, _ = run_text(9, True)
        self.assertTranscript(
            "14\n9\n\n",
            START + QUEENS_INTRO + BREAK + visit("boards above 8 by 8 are searched without a trace")
            + text + after_demo() + EOF_END, args=TRACE)


WAYS = ((0, 1, "right"), (1, 0, "down"), (0, -1, "left"), (-1, 0, "up"))


def maze_trace(grid):
    """The search's lines: the start, each cell entered with the way taken,
    each dead end, the goal, then the numbering pops."""
    g = [row[:] for row in grid]
    stack, lines = [(1, 1)], []

    def cells(s):
        return ["%d,%d" % p for p in s]

    g[1][1] = 2
    lines.append("start at 1,1  [1,1]")
    while stack:
        p = stack.pop()
        if p == (10, 12):
            lines.append("goal 10,12 reached; the road is on the stack")
            number = len(stack)
            while stack:
                q = stack.pop()
                lines.append(with_stack("road cell %d: %d,%d" % ((number,) + q), cells(stack))[:0]
                             + "road cell %d: %d,%d  " % ((number,) + q)
                             + fit(cells(stack), WIDTH - len("road cell %d: %d,%d" % ((number,) + q)) - 2))
                number -= 1
            return lines
        r, c = p
        for dr, dc, way in WAYS:
            inside = 1 <= r + dr <= 10 and 1 <= c + dc <= 12
            if inside and g[r + dr][c + dc] == 0:
                stack.append(p)
                g[r + dr][c + dc] = 2
                stack.append((r + dr, c + dc))
                words = "%s to %d,%d" % (way, r + dr, c + dc)
                lines.append(words + "  " + fit(cells(stack), WIDTH - len(words) - 2))
                break
        else:
            words = "dead end at %d,%d: back" % p
            lines.append(words + "  " + fit(cells(stack), WIDTH - len(words) - 2))
    return lines


class Maze(TranscriptCase):
    def test_default_maze(self):
        lines = maze_trace(DEFAULT)
        self.assertEqual(["start at 1,1  [1,1]", "down to 2,1  [1,1 2,1]",
                          "down to 3,1  [1,1 2,1 3,1]", "right to 3,2  [1,1 2,1 3,1 3,2]"],
                         lines[:4])
        self.assertIn("dead end at 4,9: back  [... (8 more) 1,5 2,5 3,5 3,6 3,7 4,7 4,8]", lines)
        self.assertIn("goal 10,12 reached; the road is on the stack", lines)
        self.assertEqual("road cell 1: 1,1  []", lines[-1])
        self.assertLess(len(lines), 400)  # below the limit: the whole trace
        out = self.output("15\n\n\n", args=TRACE)
        self.assertEqual(START + MAZE_INTRO + BREAK + visit(*lines) + drawing(DEFAULT)
                         + after_demo() + EOF_END, out)
        for l in out.split("\n"):
            if l.startswith("\t  | "):
                self.assertLessEqual(len(l.expandtabs(8)), 80, l)

    def test_open_maze_without_a_way_out(self):
        # Every open cell is entered once and left again as a dead end.
        grid = [[1] * 14] + [[1] + [0] * 12 + [1] for _ in range(10)] + [[1] * 14]
        grid[10][12] = 1
        lines = maze_trace(grid)
        self.assertEqual(1 + 118 + 119, len(lines))
        self.assertEqual("dead end at 1,1: back  []", lines[-1])
        with tempfile.TemporaryDirectory() as cwd:
            with open(os.path.join(cwd, "maze.txt"), "w") as f:
                f.write(" ".join(str(v) for r in grid for v in r))
            self.assertTranscript(
                "15\nx\n\n",
                START + MAZE_INTRO + LOADED + data(grid) + visit(*lines) + NO_WAY + after_demo()
                + EOF_END,
                cwd=cwd, args=TRACE)


class Step(unittest.TestCase):
    def test_on_a_pipe_step_is_the_trace_and_says_so(self):
        import subprocess
        from transcript import BIN, PLAIN_ENV
        script = b"12\n3*(7-2)\n0\n\n16\n\n"
        traced = subprocess.run([BIN, "--trace"], input=script, capture_output=True,
                                env=PLAIN_ENV, timeout=60)
        stepped = subprocess.run([BIN, "--step"], input=script, capture_output=True,
                                 env=PLAIN_ENV, timeout=60)
        self.assertEqual(traced.stdout, stepped.stdout)
        self.assertEqual(b"", traced.stderr)
        self.assertEqual(1, stepped.stderr.count(b"\n"), stepped.stderr)
        self.assertIn(b"--step", stepped.stderr)
        self.assertEqual(0, stepped.returncode)


if __name__ == "__main__":
    unittest.main()
