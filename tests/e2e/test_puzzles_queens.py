"""Menu item 14, N queens, through the real program."""

import subprocess
import unittest

from transcript import EOF_END, NOTICE, PLAIN_ENV, START, TranscriptCase, after_demo, run

INTRO = (
    "\n\t=======================N Queens Problem=======================\n"
    "\nThe N-queen problem is the generalized problem of 8-queens or 4 queens' problem. "
    "Here, the N-queens are placed on a N * N chess board, which means that the chessboard "
    "has N rows and N columns and the N queens are placed on thus N * N chessboard such that "
    "no two queens are placed in the same row or in the same column or in same diagonal. "
    "So that, no two queens attack each other.\n"
    "\n\tPlease input N: ")

FILLED, EMPTY = "■ ", "□ "


def solutions(n):
    """Every placement (0-based column per row) in lexicographic order."""
    found = []

    def place(cols):
        row = len(cols)
        if row == n:
            found.append(list(cols))
            return
        for col in range(n):
            if all(c != col and abs(c - col) != row - r for r, c in enumerate(cols)):
                place(cols + [col])

    place([])
    return found


def board(cols, letters, filled=FILLED, empty=EMPTY):
    if letters:
        return "".join("\t" + "".join("Q " if c == q else "X " for c in range(len(cols))) + "\n"
                       for q in cols)
    rows = "".join("\t" + "".join(filled if c == q else empty for c in range(len(cols))) + "\n"
                   for q in cols)
    return "\n" + rows + "\n"


def run_text(n, letters_first, **glyphs):
    """One run of the item for size n (after the prompt); returns the text and
    whether the next run starts with letters."""
    found = solutions(n)
    letters = letters_first
    text = ""
    for k, cols in enumerate(found[:100], 1):
        text += "\n\n  Solution %d: " % k + "".join("%d " % (c + 1) for c in cols) + "\n\n"
        text += board(cols, letters, **glyphs)
        letters = not letters
    if len(found) > 100:
        text += "\n\t.........\n"
    stack_count = len(found) if n > 0 else 0
    text += ("\n\tBacktracking Alogithm:\n"
             "\n\tThere are %d solutions.\n"
             "\n\tTime used: 0\n"
             "\n\n\tStack Backtracking Alogithm:\n"
             "\n\tThere are %d solutions.\n"
             "\n\tTime used: 0\n") % (len(found), stack_count)
    return text, letters


class NQueens(TranscriptCase):
    def test_reference_solutions(self):
        self.assertEqual([1, 1, 0, 0, 2, 10, 4, 40, 92, 352],
                         [len(solutions(n)) for n in range(10)])
        self.assertEqual([[1, 3, 0, 2], [2, 0, 3, 1]], solutions(4))
        self.assertEqual([0, 4, 7, 5, 2, 6, 1, 3], solutions(8)[0])

    def test_zero_then_one(self):
        # N = 0: one empty solution, drawn in letters (nothing at all); the
        # stack search tries no column. N = 1 then draws in glyphs.
        zero, letters = run_text(0, True)
        self.assertEqual("\n\n  Solution 1: \n\n", zero[:len("\n\n  Solution 1: \n\n")])
        one, _ = run_text(1, letters)
        self.assertIn("\n\n  Solution 1: 1 \n\n\n\t■ \n\n", one)
        self.assertTranscript(
            "14\n0\n\n14\n1\n\n",
            START + INTRO + zero + after_demo() + INTRO + one + after_demo() + EOF_END)

    def test_four_letters_then_glyphs(self):
        four, _ = run_text(4, True)
        self.assertIn("\n\n  Solution 1: 2 4 1 3 \n\n\tX Q X X \n", four)
        self.assertTranscript("14\n4\n\n", START + INTRO + four + after_demo() + EOF_END)

    def test_style_carries_over_between_runs(self):
        # One board drawn in the first run: the second starts with glyphs.
        one, letters = run_text(1, True)
        self.assertFalse(letters)
        four, _ = run_text(4, letters)
        self.assertIn("\n\n  Solution 2: 3 1 4 2 \n\n\tX X Q X \n", four)
        self.assertTranscript(
            "14\n1\n\n14\n4\n\n",
            START + INTRO + one + after_demo() + INTRO + four + after_demo() + EOF_END)

    def test_nine_prints_a_hundred_boards_then_dots(self):
        nine, _ = run_text(9, True)
        self.assertEqual(1, nine.count("........."))
        self.assertTranscript("14\n9\n\n", START + INTRO + nine + after_demo() + EOF_END)

    def test_rejected_sizes(self):
        # A word, a negative number, more than 20, too large for an int; the
        # rest of the accepted line is discarded before the stack search.
        two, _ = run_text(2, True)
        self.assertTranscript(
            "14\nabc\n-1\n21\n99999999999\n2 junk\n\n",
            START + INTRO + NOTICE * 4 + two + after_demo() + EOF_END)

    def test_end_of_input_at_the_size(self):
        self.assertTranscript("14\n", START + INTRO + EOF_END)

    def test_glyphs_are_gbk_bytes_under_a_gbk_locale(self):
        names = subprocess.run(["locale", "-a"], stdout=subprocess.PIPE).stdout.decode()
        if "zh_cn.gbk" not in names.lower().split():
            self.skipTest("no zh_CN.GBK locale")
        env = dict(PLAIN_ENV, LANG="zh_CN.GBK", LC_ALL="zh_CN.GBK")
        out, rc = run("14\n4\n\n", env=env)
        self.assertEqual(0, rc)
        four, _ = run_text(4, True, filled="■", empty="□")
        self.assertIn(("\n\t□□■□\n\t■□□□\n\t□□□■\n\t□■□□\n\n").encode("gbk"), out)
        self.assertIn((INTRO + four).encode("gbk"), out)


if __name__ == "__main__":
    unittest.main()
