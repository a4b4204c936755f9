"""sqstack --step on a terminal: after each trace line the program waits;
Enter shows the next step, a number n the next n, c the rest of the run and
q the rest of the run untraced. The answers are lines typed after the line
the demonstration works on; the line end the terminal echoes for them is
taken back. And a traced run cut by Ctrl-C still says how many of its steps
were not shown. The sessions use the English menu, whose words the trace
then speaks."""

import re
import time
import unittest

from terminal import Job
from transcript import posix_only, EXIT_CHOICE

CTRL_C = b"\x03"
# The cursor up one line, and the line cleared: an echoed line end taken back.
TAKEN_BACK = b"\x1b[A\x1b[2K"
HINT = "Enter: next step  5 Enter: 5 steps  c Enter: run on  q Enter: quiet"
# How long a step that must not come yet is given to come anyway.
SETTLE = 0.3


def row(step, opter, opval, read, action):
    def cell(text, width):
        return text + " " * max(2, width - len(text))
    return "\t  | " + cell("%4s" % step, 6) + cell(opter, 12) + cell(opval, 12) + cell(read, 6) \
        + action + "\n"


@posix_only("a pseudo-terminal")
class StepMode(unittest.TestCase):
    maxDiff = None

    def setUp(self):
        # Without colours: a trace line's colour changes stand inside it.
        self.job = Job(env_extra={"NO_COLOR": "1"}, args=("--step",))
        self.job.expect("Please choose:")
        self.job.send("0")
        self.job.expect("Please choose:")

    def tearDown(self):
        if self.job.proc.poll() is None:
            self.job.proc.kill()
            self.job.close()

    def waiting(self, text):
        """`text` appears, and then nothing more until the user answers;
        returns what came with it."""
        got = self.job.expect(text)
        time.sleep(SETTLE)
        self.job.seen += self.job.read_available()
        # Colour changes are no text.
        self.assertEqual(b"", re.sub(rb"\x1b\[[0-9;]*m", b"", self.job.seen),
                         "the program went on without waiting")
        return got

    def test_enter_a_number_c_and_q(self):
        self.job.send("12")
        self.job.expect("Please input an Expression: ")
        self.job.send("3*(7-2)")
        self.job.expect(row(1, "[#]", "[]", "3", "push operand 3"))
        self.waiting(HINT + "\n")
        self.job.send("")
        after = self.waiting(row(2, "[#]", "[3]", "*", "push *"))
        # The Enter typed at the wait leaves no blank line: it is taken back.
        self.assertIn(TAKEN_BACK, after)
        self.job.send("3")
        self.job.expect(row(3, "[# *]", "[3]", "(", "push ("))
        self.job.expect(row(4, "[# * (]", "[3]", "7", "push operand 7"))
        self.waiting(row(5, "[# * (]", "[3 7]", "-", "push -"))
        self.job.send("c")
        self.job.expect(row(12, "[]", "[15]", "#", "value 15"))
        self.job.expect("The value of the Expression is: 15")
        # The next expression is a run of its own; the hint is not repeated.
        self.job.expect("Please input an Expression: ")
        self.job.send("1+2")
        first = self.job.expect(row(1, "[#]", "[]", "1", "push operand 1"))
        self.assertNotIn(HINT.encode(), first)
        self.waiting(b"")
        self.job.send("q")
        rest = self.job.expect("The value of the Expression is: 3")
        self.assertNotIn(b"\t  | ", rest)
        self.job.expect("Please input an Expression: ")
        # The 0 that leaves the item is no run: nothing to wait at.
        self.job.send("0")
        left = self.job.expect("Press ANY key to return to the menu.")
        self.assertNotIn(b"\t  | ", left)
        self.job.send("")
        self.job.expect("Please choose:")
        self.job.send(EXIT_CHOICE)
        self.job.expect("Thank you for using~byebye~")
        self.job.send("")
        self.assertEqual(0, self.job.close())

    def test_ctrl_c_at_a_wait(self):
        self.job.send("11")
        self.job.expect("Please input a number: ")
        self.job.send("3")
        self.waiting(HINT + "\n")
        self.job.key(CTRL_C)
        self.job.expect("Interrupted.")
        self.job.expect("Press ANY key to return to the menu.")


@posix_only("a pseudo-terminal")
class CtrlCInATracedRun(unittest.TestCase):
    def test_the_count_comes_before_the_word(self):
        job = Job(args=("--trace",))
        try:
            job.expect("Please choose:")
            job.send("0")
            job.expect("Please choose:")
            job.send("11")
            job.expect("Please input a number: ")
            job.send("20")
            job.expect("\tStep 5000: Move from ")
            job.key(CTRL_C)
            text = job.expect("Interrupted.", timeout=30).decode("utf-8", "replace")[-200:]
            # Between the run's output and the word, only colour changes.
            text = re.sub(r"\x1b\[[0-9;]*m", "", text)
            self.assertRegex(text, r"\t  \| \.\.\. \d+ more steps not shown\n\n\tInterrupted\.$")
            # 400 lines were shown; the count is of the moves made after them.
            hidden = int(re.search(r"\.\.\. (\d+) more", text).group(1))
            self.assertGreaterEqual(hidden, 5000 - 400)
        finally:
            job.proc.kill()
            job.close()


if __name__ == "__main__":
    unittest.main()
