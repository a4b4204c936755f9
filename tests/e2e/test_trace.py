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
first). The trace speaks the menu's language: these sessions switch to the
English menu first (choice 0). The value that leaves an item (0, 888, 8) is
no run: it is not traced.
"""

import itertools
import os
import re
import tempfile
import unittest

from program_words import say
from transcript import (EOF_END, START, STACK_EMPTY, TranscriptCase, after_demo as _after_demo,
                        listing, menu, run, status)
from test_apps_expression import HEAD as EXPR_HEAD, INVALID, PROMPT as EXPR_PROMPT, value
from test_apps_number_conversion import HEAD as CONV_HEAD, OBJ_PROMPT, number_prompt
from test_apps_palindrome_number import (FOUND_888, HEAD as PN_HEAD, PROMPT as PN_PROMPT,
                                         found as pn_found)
from test_apps_text import (BR_HEAD, BR_PROMPT, MATCH, NO, NO_MATCH, PAL_HEAD, PAL_PROMPT,
                            YES)
from test_puzzles_hanoi import INTRO as HANOI_INTRO, PROMPT as HANOI_PROMPT, moves
from test_puzzles_knapsack import COUNT, FIRST, INTRO as KNAPSACK_INTRO, SECOND
from test_puzzles_maze import (DEFAULT, DEFAULT_ROAD, INTRO as MAZE_INTRO, LOADED, NO_WAY, data,
                               drawing)
from test_puzzles_queens import INTRO as QUEENS_INTRO, run_text, solutions
from test_stack_commands import CLEARED, CREATED, PUSHED, PUSH_PROMPT, SIXTY, popped
from transcript import EXIT_BYTES

TRACE = ("--trace",)
# The sessions choose the English menu first: its prompt, then the item's.
EN_START = START + menu(english=True)


def after_demo():
    """The pause and the English menu."""
    return _after_demo(english=True)


class EnglishCase(TranscriptCase):
    """Runs each script after the choice 0 that switches to the English menu."""

    @staticmethod
    def english(script):
        return (b"0\n" if isinstance(script, bytes) else "0\n") + script

    def assertTranscript(self, script, expected, **kwargs):
        super().assertTranscript(self.english(script), expected, **kwargs)

    def output(self, script, **kwargs):
        return super().output(self.english(script), **kwargs)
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
    continuation line of its own, two columns in, when little is left)."""
    left = WIDTH - len(words) - 2
    return words + "  " + fit([str(i) for i in items], left if left >= 20 else WIDTH - 2)


def shown_with_stack(words, items):
    """The screen's lines of with_stack for words that fit a line: the stack
    goes whole to a continuation line when it does not fit after them."""
    line = with_stack(words, items)
    if len(line) <= WIDTH:
        return [line]
    return [words, "  " + line[len(words) + 2:]]


class Fitting(unittest.TestCase):
    def test_model(self):
        self.assertEqual("[1 2 3]", fit(["1", "2", "3"], 7))
        self.assertEqual("[... (2 more) 3]", fit(["1", "2", "3"], 6))
        self.assertEqual("[... (10 more) 11 12]", fit([str(i) for i in range(1, 13)], 21))
        # 59 columns after "push 60" and its two blanks: 14 numbers of two
        # digits and the count of the 46 below them.
        self.assertEqual("push 60  [... (46 more) 47 48 49 50 51 52 53 54 55 56 57 58 59 60]",
                         with_stack("push 60", range(1, 61)))


class StackCommands(EnglishCase):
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
            EN_START + BREAK + visit(*self.created()) + CREATED + listing(SIXTY) + after_demo()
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


class LineJudges(EnglishCase):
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
        # The 0 that leaves the item is judged, untraced.
        self.assertTranscript(
            b"7\nmadam\na \xff\n\n0\n\n",
            EN_START + PAL_HEAD + PAL_PROMPT + BREAK + madam + YES + PAL_PROMPT + BREAK + blank + NO
            + PAL_PROMPT + BREAK + empty + YES + PAL_PROMPT + YES + after_demo()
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
        self.assertTranscript(
            "7\n上海上\n".encode() + "你".encode() + b"\xe4\xbd\n0\n\n",
            EN_START + PAL_HEAD + PAL_PROMPT + BREAK + chinese + YES + PAL_PROMPT + BREAK + cut + NO
            + PAL_PROMPT + YES + after_demo() + EOF_END,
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
        self.assertTranscript(
            "10\n([)]\nx{y}z\n)(\n0\n\n",
            EN_START + BR_HEAD + BR_PROMPT + BREAK + crossed + NO_MATCH + BR_PROMPT + BREAK + paired
            + MATCH + BR_PROMPT + BREAK + stray + NO_MATCH + BR_PROMPT + MATCH
            + after_demo() + EOF_END,
            args=TRACE)

    def test_a_long_palindrome_keeps_to_the_window(self):
        line = "ab" * 150 + "ba" * 150
        out = self.output("7\n%s\n0\n\n" % line, args=TRACE)
        lines = [l for l in out.split("\n") if l.startswith("\t  | ")]
        # 600 pushes, 600 pops, the verdict, and the array's growths at the
        # 11th, 21st, ... 591st push (59): the heading, 400 steps, the count;
        # nothing for the "0".
        self.assertEqual(1 + 400 + 1, len(lines))
        self.assertEqual("\t  | ... %d more steps not shown" % (1201 + 59 - 400), lines[401])
        self.assertIn("\t  | " + with_stack("300. read b: push", list("ab" * 150)), lines)
        self.assertEqual("\t  | " + say("kGrow", 290, 300, 290, place="line"),
                         lines[lines.index("\t  | " + with_stack("291. read a: push",
                                                                 list(("ab" * 150)[:291]))) - 1])
        for l in lines:
            self.assertLessEqual(len(l.expandtabs(8)), 80, l)


ON_A_STACK = "each digit goes on top: the number reads from the top down"


def divisions(value, base):
    """The screen's lines of the divisions of `value` to `base`: each
    remainder's digit goes on top of the stack of digits, shown after the
    division's words."""
    alphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
    lines, stack = [], []
    while True:
        quotient, remainder = divmod(value, base)
        stack.append(alphabet[remainder])
        lines += shown_with_stack("%d / %d = %d remainder %d, push digit %s"
                                  % (value, base, quotient, remainder, alphabet[remainder]),
                                  stack)
        value = quotient
        if value == 0:
            return lines


class NumberConversion(EnglishCase):
    def convert(self, src, obj, number, steps, decimal, divisions, digits):
        self.assertTranscript(
            "8\n%d\n%d\n%s\n\n" % (src, obj, number),
            EN_START + CONV_HEAD + OBJ_PROMPT + number_prompt(src) + BREAK + visit(*steps)
            + "\n\tThe decimal number of %s(%d) is %s(10).\n" % (number, src, decimal)
            + t(ON_A_STACK, *divisions)
            + "\n\tThe number %s(%d) in base %d is: %s(%d)\n" % (number, src, obj, digits, obj)
            + after_demo() + EOF_END,
            args=TRACE)

    def test_sum_of_terms_then_divisions(self):
        self.convert(16, 2, "ff",
                     ["f is 15: 15 x 16^1 = 240, sum 240",
                      "f is 15: 15 x 16^0 = 15, sum 255"],
                     "255",
                     ["255 / 2 = 127 remainder 1, push digit 1  [1]",
                      "127 / 2 = 63 remainder 1, push digit 1  [1 1]",
                      "63 / 2 = 31 remainder 1, push digit 1  [1 1 1]",
                      "31 / 2 = 15 remainder 1, push digit 1  [1 1 1 1]",
                      "15 / 2 = 7 remainder 1, push digit 1  [1 1 1 1 1]",
                      "7 / 2 = 3 remainder 1, push digit 1  [1 1 1 1 1 1]",
                      "3 / 2 = 1 remainder 1, push digit 1  [1 1 1 1 1 1 1]",
                      "1 / 2 = 0 remainder 1, push digit 1  [1 1 1 1 1 1 1 1]"],
                     "11111111")

    def test_zero_takes_one_division(self):
        self.convert(7, 3, "00", ["0 is 0: 0 x 7^1 = 0, sum 0", "0 is 0: 0 x 7^0 = 0, sum 0"],
                     "0", ["0 / 3 = 0 remainder 0, push digit 0  [0]"], "0")

    def test_terms_past_32_bits_are_built_digit_by_digit(self):
        # The stack holds the digits from the last found: the number reads
        # from its top down.
        self.convert(10, 16, "3000000000",
                     ["the terms do not fit 32 bits: the value is built digit by digit",
                      "3 is 3: 0 x 10 + 3 = 3"]
                     + ["0 is 0: 3%s x 10 + 0 = 3%s0" % ("0" * k, "0" * k) for k in range(9)],
                     "3000000000",
                     ["3000000000 / 16 = 187500000 remainder 0, push digit 0  [0]",
                      "187500000 / 16 = 11718750 remainder 0, push digit 0  [0 0]",
                      "11718750 / 16 = 732421 remainder 14, push digit e  [0 0 e]",
                      "732421 / 16 = 45776 remainder 5, push digit 5  [0 0 e 5]",
                      "45776 / 16 = 2861 remainder 0, push digit 0  [0 0 e 5 0]",
                      "2861 / 16 = 178 remainder 13, push digit d  [0 0 e 5 0 d]",
                      "178 / 16 = 11 remainder 2, push digit 2  [0 0 e 5 0 d 2]",
                      "11 / 16 = 0 remainder 11, push digit b  [0 0 e 5 0 d 2 b]"],
                     "b2d05e00")

    def test_a_long_number_keeps_its_newest_digits(self):
        # 2^40 - 1: forty divisions by 2, the stack cut from its bottom once
        # it outgrows what the words leave of the line: the last words take
        # 35 columns and two blanks, which leave 31 for the count of 32 and
        # the newest 8. Where the words leave less than 20 columns, the
        # stack has a continuation line (66 columns) of its own.
        value = 2 ** 40 - 1
        lines = divisions(value, 2)
        self.assertEqual("1 / 2 = 0 remainder 1, push digit 1  [... (32 more) %s]"
                         % " ".join(["1"] * 8), lines[-1])
        # 55 columns of words, two blanks and 13 of the stack: 70.
        self.assertEqual(["34359738367 / 2 = 17179869183 remainder 1, push digit 1",
                          "  [1 1 1 1 1 1]"], lines[5:7])
        # 46 columns of words leave 20 for the stack of 21 digits.
        self.assertIn("1048575 / 2 = 524287 remainder 1, push digit 1  [... (19 more) 1 1]", lines)
        self.convert(10, 2, str(value),
                     ["the terms do not fit 32 bits: the value is built digit by digit"]
                     + ["%s is %s: %d x 10 + %s = %s" % (d, d, int("0" + str(value)[:k]), d,
                                                         str(value)[:k + 1])
                        for k, d in enumerate(str(value))],
                     str(value), lines, "1" * 40)


class PalindromeNumbers(EnglishCase):
    def test_each_base_of_a_number(self):
        def digits(n, base):
            alphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
            text = ""
            while n:
                text = alphabet[n % base] + text
                n //= base
            return text

        lines = ["base %d: %s, %s" % (b, digits(121, b),
                                      "a palindrome" if digits(121, b) == digits(121, b)[::-1]
                                      else "not a palindrome") for b in range(2, 63)]
        self.assertEqual("base 10: 121, a palindrome", lines[8])
        self.assertEqual("base 2: 1111001, not a palindrome", lines[0])
        bases = [(digits(121, b), b) for b in range(2, 63) if digits(121, b) == digits(121, b)[::-1]]
        # The 888 that leaves the item is examined, untraced.
        self.assertTranscript("9\n121\n888\n\n", EN_START + PN_HEAD + PN_PROMPT + BREAK
                              + visit(*lines) + pn_found(121, bases) + PN_PROMPT + FOUND_888
                              + after_demo() + EOF_END, args=TRACE)


def row(step, opter, opval, read, action, opter_column=12, opval_column=12):
    """A row of the expression table: the step number right-aligned in four
    columns, then each cell padded to its width with at least two blanks.
    A stack's column is 12 wide, or as wide as the run's widest writing of
    that stack needs, with its two blanks (at most 20 columns and two)."""
    def cell(text, width):
        return text + " " * max(2, width - len(text))
    return (cell("%4s" % step, 6) + cell(opter, opter_column) + cell(opval, opval_column)
            + cell(read, 6) + action)


TABLE_HEADING = row("step", "opter", "opval", "read", "action")

# The rows of 3*(7-2)'s table: the stacks as each step finds them.
ROWS_3_TIMES_7_MINUS_2 = [row(1, "[#]", "[]", "3", "push operand 3"),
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
                          row(12, "[]", "[15]", "#", "value 15")]
TABLE_3_TIMES_7_MINUS_2 = visit(TABLE_HEADING, *ROWS_3_TIMES_7_MINUS_2)


class ExpressionTable(EnglishCase):
    def test_layout(self):
        self.assertEqual("step  opter       opval       read  action", TABLE_HEADING)
        self.assertEqual("   7  [# * ( -]   [3 7 2]     )     reduce 7 - 2 = 5",
                         row(7, "[# * ( -]", "[3 7 2]", ")", "reduce 7 - 2 = 5"))

    # The stacks are shown as each step finds them; the last row shows them at
    # the end, with the value on opval. The 0 that leaves the item is
    # evaluated, untraced.
    def test_three_times_seven_minus_two(self):
        self.assertTranscript(
            "12\n3*(7-2)\n0\n\n",
            EN_START + EXPR_HEAD + EXPR_PROMPT + BREAK + TABLE_3_TIMES_7_MINUS_2 + value("15")
            + EXPR_PROMPT + value("0") + after_demo() + EOF_END,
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
            EN_START + EXPR_HEAD + EXPR_PROMPT + BREAK + table + INVALID + BREAK + rest + value("12")
            + EXPR_PROMPT + value("0") + after_demo() + EOF_END,
            args=TRACE)

    def test_deep_stacks_are_cut_to_keep_the_row_on_its_line(self):
        out = self.output("12\n" + "(" * 30 + "1" + ")" * 30 + "\n0\n\n", args=TRACE)
        rows = [l for l in out.split("\n") if l.startswith("\t  | ")]
        # opter holds "#" and 30 brackets: the top two fit a stack's 20
        # columns; the widest it is written, at the tenth step, makes its
        # column: every row keeps its columns.
        column = len("[... (7 more) ( ( (]") + 2
        self.assertEqual("\t  | " + row("step", "opter", "opval", "read", "action", column),
                         rows[1])
        self.assertIn("\t  | " + row(31, "[... (29 more) ( (]", "[]", "1", "push operand 1", column),
                      rows)
        self.assertIn("\t  | " + row(2, "[# (]", "[]", "(", "push (", column), rows)
        for l in rows:
            self.assertLessEqual(len(l.expandtabs(8)), 80, l)

    def test_the_columns_are_as_wide_as_the_widest_stack(self):
        # ((((1)))): opter is widest as [# ( ( ( (], 11 columns and two
        # blanks. Seven parentheses and a sum: [# ( ( ( ( ( ( ( +], 19 and
        # two. 1+2: the table's 12.
        for line, widest_opter in (("((((1))))", 11 + 2), ("(((((((1+2)))))))*3", 19 + 2),
                                   ("1+2", 12)):
            with self.subTest(line=line):
                out = self.output("12\n%s\n0\n\n" % line, args=TRACE)
                rows = [l[5:] for l in out.split("\n") if l.startswith("\t  | ")][1:]
                heading = row("step", "opter", "opval", "read", "action", widest_opter)
                self.assertEqual(heading, rows[0])
                # Each row's opval column starts where the heading's does.
                at = heading.index("opval")
                for r in rows[1:]:
                    if r.startswith(("   ", "  ")) and r[4] != " ":
                        self.assertEqual("[", r[at], r)

    def test_a_missing_operand_is_said_missing(self):
        # 1+ reduces + with one operand on opval: 0 stands for the left one.
        # The row says so; its event names the operand missing.
        from test_trace_json import traced
        for line, read, left, op, right, value, missing in (
                ("1+", "#", None, "+", "1", "1", "left"),
                ("+", "#", None, "+", None, "0", "both")):
            with self.subTest(line=line):
                missed = say("kMissingOperand", place="expression")
                action = say("kReduce", left or missed, op, right or missed, value,
                             place="expression")
                self.assertIn("missing", action)
                out, _, events = traced("0\n12\n1\n%s\n0\n\n" % line, args=TRACE)
                notes = [e for e in events if e.get("action") == action]
                self.assertEqual(1, len(notes), [e.get("action") for e in events])
                self.assertEqual(missing, notes[0]["missing"])
                self.assertIn(action, out.decode("utf-8").replace("\n\t  |   ", " "))
                others = [e for e in events if "missing" in e and e is not notes[0]]
                self.assertEqual([], others)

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


class Hanoi(EnglishCase):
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
        self.assertTranscript("11\n2\n", EN_START + HANOI_INTRO + HANOI_PROMPT + two + HANOI_PROMPT
                              + EOF_END, args=TRACE)

    def test_each_problem_has_its_own_four_hundred_lines(self):
        # 10 disks: 1023 moves, the first 400 traced, the count right after
        # them; then 3 disks traced in full; then 8, which leaves the item,
        # untraced.
        out = self.output("11\n10\n3\n8\n\n", args=TRACE)
        eight = ("\n" + "".join("\tStep %d: Move from %s to %s\n" % (i, a, c)
                                for i, (a, c) in enumerate(moves(8), 1))
                 + "\n\tThe total steps are: 255\n")
        self.assertEqual(EN_START + HANOI_INTRO + HANOI_PROMPT + hanoi_text(10) + HANOI_PROMPT
                         + hanoi_text(3, False) + HANOI_PROMPT + eight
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


def traced_lines(text):
    """The trace lines of `text` without their prefix, and the other lines as
    they are: (line, traced)."""
    return [(line[5:], True) if line.startswith("\t  | ") else (line, False)
            for line in text.split("\n")]


def stack_of(shown, parse=int):
    """The elements of a stack written in full, "[3 7 2]"."""
    inside = shown[1:-1]
    return [parse(v) for v in inside.split(" ")] if inside else []


# Items are named as the problem's text names them, W0 to W5, with their
# volumes.
KNAPSACK_PUSH_POP = re.compile(r"(push|pop) W(\d) = (\d+): volume (\d+)  (\[[\d ]*\])$")
KNAPSACK_SKIP = re.compile(r"skip W(\d) = (\d+): (\d+) \+ (\d+) > (\d+)$")
KNAPSACK_W, KNAPSACK_VOLUME = (1, 8, 4, 3, 5, 2), 10


def knapsack_decisions(text):
    """The stack search's decisions in its trace: "p" for each push, "s" for
    each item skipped."""
    return [("p" if line.startswith("push") else "s") for line, traced in traced_lines(text)
            if traced and (line.startswith("push") or line.startswith("skip"))]


class Knapsack(EnglishCase):
    W, VOLUME = KNAPSACK_W, KNAPSACK_VOLUME

    def replay(self, text):
        """Replays the stack search's trace and the selections it prints: a
        push puts an item that fits on top, later in the list than the one
        below it; a skip names an item that does not fit and why; a pop takes
        the top off; the volume is what the stack holds; a selection that
        fills the backpack is printed (top first) and counted as it stands.
        Returns the selections found and the stacks pushed."""
        stack, found, pushed = [], [], []
        lines = traced_lines(text)
        i = 0
        while i < len(lines):
            line, traced = lines[i]
            i += 1
            if not traced:
                self.assertEqual("", line)  # the line ends around the listings
                continue
            if line == HEADING:
                continue
            skip = KNAPSACK_SKIP.match(line)
            if skip:
                index, item, held, again, volume = map(int, skip.groups())
                self.assertEqual(self.W[index], item, line)
                self.assertEqual((item, held, volume), (again, sum(stack), self.VOLUME), line)
                self.assertGreater(held + item, volume, line)
                continue
            step = KNAPSACK_PUSH_POP.match(line)
            self.assertIsNotNone(step, line)
            action, index, item, volume, shown = step.groups()
            item, volume, shown = int(item), int(volume), stack_of(shown)
            self.assertEqual(self.W[int(index)], item, line)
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
        head = EN_START + KNAPSACK_INTRO + "Solutions of First Algorithm are: \n"
        tail = (COUNT + "+" * 68 + "\nSolutions of Second Algorithm are: \n"
                + "".join(listing(v) for v in SECOND) + COUNT + after_demo() + EOF_END)
        self.assertTrue(out.startswith(head), out[:len(head) + 200])
        self.assertTrue(out.endswith(tail), out[-len(tail) - 200:])
        first = out[len(head):-len(tail)]
        self.assertTrue(first.startswith(visit("push W0 = 1: volume 1  [1]",
                                               "push W1 = 8: volume 9  [1 8]",
                                               "skip W2 = 4: 9 + 4 > 10", "skip W3 = 3: 9 + 3 > 10",
                                               "skip W4 = 5: 9 + 5 > 10", "skip W5 = 2: 9 + 2 > 10",
                                               "pop W1 = 8: volume 1  [1]",
                                               "push W2 = 4: volume 5  [1 4]",
                                               "push W3 = 3: volume 8  [1 4 3]",
                                               "skip W4 = 5: 8 + 5 > 10",
                                               "push W5 = 2: volume 10  [1 4 3 2]")
                                         + listing([2, 3, 4, 1])
                                         + t("solution 1 found  [1 4 3 2]")), first[:700])
        self.assertTrue(first.endswith(t("push W5 = 2: volume 2  [2]",
                                         "pop W5 = 2: volume 0  []")))
        found, pushed = self.replay(first)
        # The selections of the untraced search, in its order, which are
        # every subset that fills the backpack; no selection is tried twice.
        self.assertEqual([list(reversed(v)) for v in FIRST], found)
        subsets = [sorted(c) for n in range(1, 7) for c in itertools.combinations(self.W, n)
                   if sum(c) == self.VOLUME]
        self.assertEqual(sorted(subsets), sorted(sorted(v) for v in found))
        self.assertEqual(len(pushed), len({tuple(v) for v in pushed}))


def ints(values):
    return "[" + " ".join(str(v) for v in values) + "]"


QUEENS_NOTE = "the stack Q holds one column per row, counted from 1"
BACKTRACKING = "\n\tBacktracking Alogithm:"
STACK_HEADING = "\n\n\tStack Backtracking Alogithm:"


QUEEN_PUSH = re.compile(r"(?:row (\d+): )?(?:([\d ]+) attacked, )?push (\d+)  (\[[\d ]*\])$")
QUEEN_POP = re.compile(r"(?:row (\d+): ([\d ]+) attacked, none left: |back: )pop (\d+) "
                       r"from row (\d+)  (\[[\d ]*\])$")
QUEEN_SOLUTION = re.compile(r"solution (\d+) found  (\[[\d ]*\])$")


def attacked(cols, col):
    """Whether a queen in column `col` of the next row is attacked by the
    queens of `cols` (one column per row, counted from 1)."""
    row = len(cols)
    return any(c == col or abs(c - col) == row - r for r, c in enumerate(cols))


class NQueens(EnglishCase):
    def replay(self, n, lines):
        """Replays one search's trace: a queen goes into the next row, in the
        first column from where that row's search stands that no queen
        attacks, and the columns passed over are named as attacked; when a
        row has no such column, the queen above it comes off; a full board is
        a solution. Returns the solutions (columns from 1)."""
        cols, found = [], []
        at = {1: 1}  # the next column each row's search tries

        def passed(row, names, end):
            names = [int(c) for c in names.split()] if names else []
            self.assertEqual(list(range(at[row], end)), names, (row, names))
            for c in names:
                self.assertTrue(attacked(cols, c), (cols, c))

        for line in lines:
            push, pop, solution = (QUEEN_PUSH.match(line), QUEEN_POP.match(line),
                                   QUEEN_SOLUTION.match(line))
            if push:
                row, names, col, shown = push.groups()
                row = len(cols) + 1
                if push.group(1):
                    self.assertEqual(row, int(push.group(1)), line)
                col = int(col)
                passed(row, names, col)
                self.assertFalse(attacked(cols, col), line)
                cols.append(col)
                at[row], at[row + 1] = col + 1, 1
                self.assertEqual(cols, stack_of(shown), line)
            elif pop:
                deeper, names, col, row, shown = pop.groups()
                row = int(row)
                self.assertEqual((row, int(col)), (len(cols), cols[-1]), line)
                if row < n:
                    passed(row + 1, names, n + 1)
                else:
                    self.assertIsNone(names, line)
                if deeper:
                    self.assertEqual(row + 1, int(deeper), line)
                cols.pop()
                self.assertEqual(cols, stack_of(shown), line)
            else:
                self.assertIsNotNone(solution, line)
                self.assertEqual(n, len(cols), line)
                found.append(list(cols))
                self.assertEqual((len(found), cols),
                                 (int(solution.group(1)), stack_of(solution.group(2))), line)
        self.assertEqual([], cols)
        self.assertEqual(n + 1, at[1])
        return found

    def runs(self, out):
        """The trace lines of the two searches."""
        recursive, stack = out.split(BACKTRACKING)
        lines = [line for line, traced in traced_lines(recursive) if traced]
        self.assertEqual([HEADING, QUEENS_NOTE], lines[:2])
        return lines[2:], [line for line, traced in traced_lines(stack) if traced]

    def test_four(self):
        out = self.output("14\n4\n\n", args=TRACE)
        plain = self.output("14\n4\n\n")
        # Without its trace lines, the output is the untraced one and the
        # line end that ends the entry's line.
        untraced = "".join(line + "\n" for line, traced in traced_lines(out) if not traced)
        self.assertEqual(plain.replace(QUEENS_INTRO, QUEENS_INTRO + BREAK, 1) + "\n", untraced)
        recursive, stack = self.runs(out)
        self.assertEqual(["row 1: push 1  [1]", "row 2: 1 2 attacked, push 3  [1 3]",
                          "row 3: 1 2 3 4 attacked, none left: pop 3 from row 2  [1]",
                          "row 2: push 4  [1 4]"], stack[:4])
        self.assertEqual("row 2: 3 4 attacked, none left: pop 4 from row 1  []", stack[-1])
        # Both searches find the solutions, in the same order, as the
        # untraced search prints them.
        expected = [[c + 1 for c in cols] for cols in solutions(4)]
        self.assertEqual(expected, self.replay(4, recursive))
        self.assertEqual(expected, self.replay(4, stack))
        self.assertEqual(recursive, stack)

    def test_six_reaches_its_first_solution_within_the_limit(self):
        out = self.output("14\n6\n\n", args=TRACE)
        recursive, stack = self.runs(out)
        expected = [[c + 1 for c in cols] for cols in solutions(6)]
        self.assertEqual(expected, self.replay(6, stack))
        self.assertLess(stack.index("solution 1 found  [2 4 6 1 3 5]"), 400)

    def test_boards_above_eight_are_not_traced(self):
        text, _ = run_text(9, True)
        self.assertTranscript(
            "14\n9\n\n",
            EN_START + QUEENS_INTRO + BREAK + visit("boards above 8 by 8 are searched without a trace")
            + text + after_demo() + EOF_END, args=TRACE)


MAZE_WAY = re.compile(r"(right|down|left|up) to (\d+),(\d+)  (\[.*\])$")
MAZE_DEAD_END = re.compile(r"dead end at (\d+),(\d+): back  (\[.*\])$")
MAZE_ROAD = re.compile(r"road cell (\d+): (\d+),(\d+)  (\[.*\])$")
START_CELL, GOAL = (1, 1), (10, 12)
# Where the search looks from a cell, in this order.
MOVES = (("right", 0, 1), ("down", 1, 0), ("left", 0, -1), ("up", -1, 0))


def cell(text):
    """A cell as the screen names it (from 1) as the grid's indexes (from 0)."""
    row, col = text.split(",")
    return int(row) - 1, int(col) - 1


def shown_cell(c):
    """The grid's cell as the screen names it, counting from 1."""
    return "%d,%d" % (c[0] + 1, c[1] + 1)


def open_ways(grid, entered, p):
    """The ways from p to an open cell inside the border not entered yet, in
    the order the search looks, with the cells they lead to."""
    return [(way, (p[0] + dr, p[1] + dc)) for way, dr, dc in MOVES
            if 1 <= p[0] + dr <= 10 and 1 <= p[1] + dc <= 12
            and grid[p[0] + dr][p[1] + dc] == 0 and (p[0] + dr, p[1] + dc) not in entered]


def reachable(grid):
    """The open cells inside the border that can be reached from the start."""
    seen, todo = {START_CELL}, [START_CELL]
    while todo:
        p = todo.pop()
        for _, q in open_ways(grid, seen, p):
            seen.add(q)
            todo.append(q)
    return seen


def maze_answers(text):
    """The quiz's answers to a maze's trace: the first letter of each way,
    b for each dead end."""
    answers = []
    for line, traced in traced_lines(text):
        if traced and MAZE_WAY.match(line):
            answers.append(line[0])
        elif traced and MAZE_DEAD_END.match(line):
            answers.append("b")
    return answers


class Maze(EnglishCase):
    def replay(self, grid, lines):
        """Replays the search's trace: from the cell on top, the search goes
        the first way (right, down, left, up) to an open cell it never
        entered, or, when there is none, the cell is a dead end and comes
        off; the goal on top ends the search, and the road comes off the
        stack numbered down to 1. Returns the road (None when there is none)
        and the cells entered."""
        self.assertEqual("start at 2,2  [2,2]", lines[0])
        stack, entered, road = [START_CELL], {START_CELL}, None
        for k, line in enumerate(lines[1:], 1):
            shown = line[line.index("["):] if "[" in line else None
            if line == "goal 11,13 reached; the road is on the stack":
                self.assertEqual(GOAL, stack.pop(), k)
                road = stack + [GOAL]
                continue
            p = stack[-1] if stack else None
            way, dead, numbered = (MAZE_WAY.match(line), MAZE_DEAD_END.match(line),
                                   MAZE_ROAD.match(line))
            if road is not None:
                self.assertIsNotNone(numbered, line)
                number, q = int(numbered.group(1)), cell(numbered.group(2) + "," +
                                                         numbered.group(3))
                self.assertEqual((len(stack), p), (number, q), k)
                stack.pop()
            elif way:
                self.assertNotEqual(GOAL, p, k)
                q = cell(way.group(2) + "," + way.group(3))
                self.assertEqual(open_ways(grid, entered, p)[:1], [(way.group(1), q)], k)
                stack.append(q)
                entered.add(q)
            else:
                self.assertIsNotNone(dead, line)
                self.assertEqual(p, cell(dead.group(1) + "," + dead.group(2)), k)
                self.assertEqual([], open_ways(grid, entered, p), k)
                stack.pop()
            self.assertEqual(fit([shown_cell(c) for c in stack], WIDTH - len(line) + len(shown)),
                             shown, k)
        self.assertEqual([], stack)
        return road, entered

    def test_default_maze(self):
        out = self.output("15\n\n\n", args=TRACE)
        head = EN_START + MAZE_INTRO + BREAK + t(HEADING)
        tail = drawing(DEFAULT) + after_demo() + EOF_END
        self.assertTrue(out.startswith(head) and out.endswith(tail), out[-400:])
        lines = [line for line, traced in traced_lines(out[len(head):-len(tail)])[:-1]]
        # Rows and columns counted from 1: the start is the second cell of the
        # second row.
        self.assertEqual(["start at 2,2  [2,2]", "down to 3,2  [2,2 3,2]",
                          "down to 4,2  [2,2 3,2 4,2]", "right to 4,3  [2,2 3,2 4,2 4,3]"],
                         lines[:4])
        self.assertIn("dead end at 5,10: back  [... (8 more) 2,6 3,6 4,6 4,7 4,8 5,8 5,9]", lines)
        road, _ = self.replay(DEFAULT, lines)
        # The road drawn, walked from the goal back to the start.
        self.assertEqual(DEFAULT_ROAD, road)
        self.assertEqual("road cell 1: 2,2  []", lines[-1])
        self.assertLess(len(lines), 400)  # below the limit: the whole trace
        for l in out.split("\n"):
            if l.startswith("\t  | "):
                self.assertLessEqual(len(l.expandtabs(8)), 80, l)

    def test_open_maze_without_a_way_out(self):
        # Every open cell is entered once and left again as a dead end.
        grid = [[1] * 14] + [[1] + [0] * 12 + [1] for _ in range(10)] + [[1] * 14]
        grid[10][12] = 1
        with tempfile.TemporaryDirectory() as cwd:
            with open(os.path.join(cwd, "maze.txt"), "w") as f:
                f.write(" ".join(str(v) for r in grid for v in r))
            out = self.output("15\nx\n\n", cwd=cwd, args=TRACE)
        head = EN_START + MAZE_INTRO + LOADED + data(grid) + t(HEADING)
        tail = NO_WAY + after_demo() + EOF_END
        self.assertTrue(out.startswith(head) and out.endswith(tail), out[-400:])
        lines = [line for line, _ in traced_lines(out[len(head):-len(tail)])[:-1]]
        road, entered = self.replay(grid, lines)
        self.assertIsNone(road)
        # Each of the k cells it can reach is entered once (the start, then
        # k - 1 steps) and is a dead end once.
        k = len(reachable(grid))
        self.assertEqual(119, k)
        self.assertEqual(reachable(grid), entered)
        self.assertEqual(1 + (k - 1) + k, len(lines))


class Step(unittest.TestCase):
    def test_on_a_pipe_step_is_the_trace_and_says_so(self):
        import subprocess
        from transcript import BIN, PLAIN_ENV, UNDER_WINE
        script = b"12\n3*(7-2)\n0\n\n" + EXIT_BYTES
        traced = subprocess.run([BIN, "--trace"], input=script, capture_output=True,
                                env=PLAIN_ENV, timeout=60)
        stepped = subprocess.run([BIN, "--step"], input=script, capture_output=True,
                                 env=PLAIN_ENV, timeout=60)
        self.assertEqual(traced.stdout, stepped.stdout)
        self.assertEqual(b"", traced.stderr)
        self.assertEqual(1, stepped.stderr.count(b"\n"), stepped.stderr)
        self.assertIn(b"--step", stepped.stderr)
        # In the platform's words: Windows has consoles.
        self.assertIn(b"waits only on a " + (b"console" if UNDER_WINE else b"terminal"),
                      stepped.stderr)
        self.assertEqual(0, stepped.returncode)


if __name__ == "__main__":
    unittest.main()
