"""Menu item 13, the knapsack, through the real program."""

import unittest

from transcript import EOF_END, STACK_EMPTY, START, TranscriptCase, after_demo, listing

INTRO = (
    "\n\t=======================Knapsack Problem=======================\n"
    "A backpack has a volume of T. There are N items with volumes of W0, W1...Wn-1. Ask if you "
    "can put some of these N items into the backpack so that the sum of their volumes is "
    "exactly T. For example:\n"
    "\t(A)The volume of the backpack is T=10.\n"
    "\t(B)The number of the items is N=6.\n"
    "\t(C)Each volume of the items is W[6]={1,8,4,3,5,2}.\n"
    "\t(D)The solutions are: (1,4,3,2) (1,4,5) (8,2) (3,5,2)\n"
    "\n\tPress ANY key to show the solutions.\n")

FIRST = [[2, 3, 4, 1], [5, 4, 1], [2, 8], [2, 5, 3]]
SECOND = [[3, 5, 2], [1, 4, 3, 2], [8, 2], [1, 4, 5]]
COUNT = "\n\tThere are 4 solutions. Time used: 0\n"

SOLUTIONS = ("Solutions of First Algorithm are: \n"
             + "".join(listing(v) for v in FIRST) + COUNT
             + "+" * 68
             + "\nSolutions of Second Algorithm are: \n"
             + "".join(listing(v) for v in SECOND) + COUNT)


class Knapsack(TranscriptCase):
    def test_whole_output(self):
        self.assertTranscript("13\n\n\n", START + INTRO + SOLUTIONS + after_demo() + EOF_END)

    def test_any_key_and_the_demonstration_stack_emptied(self):
        # Item 1 fills the demonstration stack; item 13 leaves it empty. The
        # key line "xyz" is taken by its first character, the rest discarded.
        out = self.output("1\n\n13\nxyz\n\n2\n\n")
        self.assertTrue(out.endswith(
            INTRO + SOLUTIONS + after_demo() + STACK_EMPTY + after_demo() + EOF_END), out[-600:])

    def test_same_output_every_run(self):
        self.assertTranscript(
            "13\n\n\n13\n\n\n",
            START + INTRO + SOLUTIONS + after_demo() + INTRO + SOLUTIONS + after_demo() + EOF_END)

    def test_end_of_input_at_the_key(self):
        self.assertTranscript("13\n", START + INTRO + EOF_END)


if __name__ == "__main__":
    unittest.main()
