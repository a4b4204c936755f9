"""Menu item 11, the Tower of Hanoi, through the real program."""

import unittest

from transcript import EOF_END, NOTICE, START, TranscriptCase, after_demo

INTRO = (
    "\n\t========================Hanoi Tower Problem=======================\n"
    "\nYou have 3 rods and N disks of different sizes which can slide onto any tower.  "
    "The disks are sorted in ascending order of size from top to bottom. You have the "
    "following constraints: \n"
    "\n * (A) Only one disk can be moved at a time.\n"
    " * (B) A disk is slid off the top of one rod onto the next rod.\n"
    " * (C) A disk can only be placed on top of a larger disk.\n"
    "\nWrite a program to move the N disks from the first rod to the last rod.\n"
    "\n\t  ================Press 8 to return to MENU===============  \n")
PROMPT = "\n\tPlease input a number: "


def moves(n, source="A", spare="B", target="C"):
    """The moves of n disks from source to target, in order."""
    if n == 0:
        return []
    return (moves(n - 1, source, target, spare) + [(source, target)]
            + moves(n - 1, spare, source, target))


def solved(n):
    """What follows an accepted number: an empty line, the steps, the total."""
    steps = "".join("\tStep %d: Move from %s to %s\n" % (i + 1, a, b)
                    for i, (a, b) in enumerate(moves(n)))
    return "\n" + steps + "\n\tThe total steps are: %d\n" % len(moves(n))


class HanoiTower(TranscriptCase):
    def test_reference_moves(self):
        # The stated moves of three disks, as a check on the reference above.
        self.assertEqual([("A", "C"), ("A", "B"), ("C", "B"), ("A", "C"), ("B", "A"),
                          ("B", "C"), ("A", "C")], moves(3))

    def test_zero_to_three_then_eight(self):
        self.assertTranscript(
            "11\n0\n1\n2\n3\n8\n\n",
            START + INTRO + PROMPT + solved(0) + PROMPT + solved(1) + PROMPT + solved(2)
            + PROMPT + solved(3) + PROMPT + solved(8) + after_demo() + EOF_END)

    def test_rejected_entries(self):
        # Negative, not a number, more than 31 disks, too large for an int.
        self.assertTranscript(
            "11\n-1\nabc\n32\n2147483648\n8\n\n",
            START + INTRO + PROMPT + NOTICE * 4 + solved(8) + after_demo() + EOF_END)

    def test_numbers_on_one_line_and_a_fraction(self):
        # "3 4" solves 3 then 4 without waiting; "2.5" solves 2 and the next
        # read meets ".5".
        self.assertTranscript(
            "11\n3 4\n2.5\n8\n\n",
            START + INTRO + PROMPT + solved(3) + PROMPT + solved(4) + PROMPT + solved(2)
            + PROMPT + NOTICE + solved(8) + after_demo() + EOF_END)

    def test_end_of_input_at_the_number(self):
        self.assertTranscript("11\n1\n", START + INTRO + PROMPT + solved(1) + PROMPT + EOF_END)


if __name__ == "__main__":
    unittest.main()
