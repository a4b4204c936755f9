"""Input no user should send, and files no user should leave: each gets its
ordinary answer, and nothing crashes, hangs or is lost."""

import os
import tempfile
import unittest

from test_apps_number_conversion import dialogue, results
from test_puzzles_maze import FAILED as LOAD_FAILED
from transcript import EOF_END, NOTICE, START, TranscriptCase, after_demo, run

# The sanitizers' allocator copies on every one of the stack's 10-slot
# growths, so their build gets shorter long lines.
MEGABYTE = (1 << 16) if os.environ.get("SQSTACK_SANITIZED") == "1" else (1 << 20)
ALPHABET = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
ROAD_FOUND = "\n\tRoad was found. Maze and Road are: \n"


def digits(value, base):
    text = ""
    while value > 0:
        value, r = divmod(value, base)
        text = ALPHABET[r] + text
    return text


class HostileInput(TranscriptCase):
    def test_megabyte_and_nul_lines_at_the_menu(self):
        script = "x" * MEGABYTE + "\n" + "\0" * 1000 + "\n" + "9" * 5000 + "\n"
        self.assertTranscript(script, START + NOTICE * 3 + EOF_END)

    def test_megabyte_palindrome_line(self):
        line = "ab" * (MEGABYTE // 4) + "ba" * (MEGABYTE // 4)
        out = self.output("7\n" + line + "\n" + line + "x\n0\n\n")
        self.assertEqual(2, out.count("\n\tYES. It is a palindrome string.\n"))
        self.assertEqual(1, out.count("\n\tNO. It is not a palindrome string.\n"))
        self.assertTrue(out.endswith(after_demo() + EOF_END))

    def test_megabyte_bracket_line(self):
        line = "(" * (MEGABYTE // 2) + ")" * (MEGABYTE // 2)
        out = self.output("10\n" + line + "\n" + line + "(\n0\n\n")
        self.assertEqual(2, out.count("\n\tThe brackets can exactly match.\n"))
        self.assertEqual(1, out.count("\n\tThe brackets cannot match.\n"))

    def test_invalid_utf8_is_taken_byte_by_byte(self):
        script = b"7\n\xff\xfe\xff\n\xc3\x28\n0\n\n"
        out, rc = run(script)
        self.assertEqual(0, rc)
        text = out.decode("utf-8", "replace")
        self.assertEqual(2, text.count("\n\tYES. It is a palindrome string.\n"))
        self.assertEqual(1, text.count("\n\tNO. It is not a palindrome string.\n"))

    def test_thousands_of_digits_convert_exactly(self):
        number = "9" * 3000
        value = int(number)
        out = self.output("8\n10\n16\n" + number + "\n\n")
        self.assertEqual(
            START + dialogue(10, 16, results(number, 10, 16, str(value), digits(value, 16)))
            + after_demo() + EOF_END, out)

    def test_thousands_of_digits_as_counts(self):
        # Hanoi and N queens refuse them with the notice, like any bad entry.
        out = self.output("11\n" + "7" * 4000 + "\n8\n\n14\n" + "5" * 4000 + "\n4\n\n")
        self.assertEqual(2, out.count(NOTICE))
        self.assertTrue(out.endswith(after_demo() + EOF_END))


class HostileMazeFiles(TranscriptCase):
    def solve_with(self, prepare):
        with tempfile.TemporaryDirectory() as cwd:
            prepare(os.path.join(cwd, "maze.txt"))
            out = self.output("15\nx\n\n", cwd=cwd)
        self.assertIn(LOAD_FAILED, out)
        self.assertIn(ROAD_FOUND, out)
        self.assertNotIn("The Maze Data of maze.txt Are", out)
        self.assertTrue(out.endswith(after_demo() + EOF_END))

    def test_directory(self):
        self.solve_with(os.mkdir)

    def test_empty_file(self):
        self.solve_with(lambda p: open(p, "wb").close())

    def test_binary_file(self):
        self.solve_with(lambda p: open(p, "wb").write(bytes(range(256)) * 64))

    def test_huge_file_of_garbage(self):
        self.solve_with(lambda p: open(p, "wb").write(b"0 1 x" * (8 * MEGABYTE // 5)))

    def test_value_too_large_for_int(self):
        self.solve_with(lambda p: open(p, "w").write("0 " * 100 + "99999999999 " + "0 " * 67))

    def test_too_few_values(self):
        self.solve_with(lambda p: open(p, "w").write("1 " * 167))


if __name__ == "__main__":
    unittest.main()
