"""Menu items 1 to 6 on the demonstration stack, through the real program."""

import unittest

from transcript import (EOF_END, NOTICE, STACK_EMPTY, START, TranscriptCase, after_demo,
                        listing, status)

SIXTY = list(range(60, 0, -1))
CREATED = "\n\tA stack has been created and initialized as: \n"
SHOWN = "\n\tThe current status of the stack is: \n"
PUSH_PROMPT = "\n\tPlease input a number: "
PUSHED = "\n\tPush data success. The current status of the stack is: \n"
CLEARED = "\n\tThe current stack has been cleared.\n"


def popped(value):
    return "\n\tPop data %d success. The current status of the stack is: \n" % value


def top_is(value):
    return "\n\tThe top data of the stack is: %d.\n" % value


class StackCommands(TranscriptCase):
    def test_show_right_after_start(self):
        self.assertTranscript("2\n\n", START + STACK_EMPTY + after_demo() + EOF_END)

    def test_create_twice_then_show(self):
        self.assertTranscript(
            "1\n\n1\n\n2\n\n",
            START + CREATED + listing(SIXTY) + after_demo()
            + CREATED + listing(SIXTY + SIXTY) + after_demo()
            + SHOWN + status(SIXTY + SIXTY) + after_demo() + EOF_END)

    def test_push_entries(self):
        # -7 is pushed; 12abc pushes 12 and the pause takes "abc"; abc is
        # answered by the notice and the number is read again.
        self.assertTranscript(
            "3\n-7\n\n3\n12abc\n\n3\nabc\n5\n\n",
            START + PUSH_PROMPT + PUSHED + status([-7]) + after_demo()
            + PUSH_PROMPT + PUSHED + status([12, -7]) + after_demo()
            + PUSH_PROMPT + NOTICE + PUSHED + status([5, 12, -7]) + after_demo() + EOF_END)

    def test_push_limits_of_int(self):
        self.assertTranscript(
            "3\n2147483648\n-2147483648\n\n",
            START + PUSH_PROMPT + NOTICE + PUSHED + status([-2147483648]) + after_demo()
            + EOF_END)

    def test_pop_to_empty_then_top_and_clear(self):
        self.assertTranscript(
            "3\n1\n\n3\n2\n\n5\n\n4\n\n4\n\n4\n\n5\n\n6\n\n",
            START + PUSH_PROMPT + PUSHED + status([1]) + after_demo()
            + PUSH_PROMPT + PUSHED + status([2, 1]) + after_demo()
            + top_is(2) + status([2, 1]) + after_demo()
            + popped(2) + status([1]) + after_demo()
            + popped(1) + status([]) + after_demo()
            + STACK_EMPTY + after_demo()
            + STACK_EMPTY + after_demo()
            + CLEARED + after_demo() + EOF_END)

    def test_clear_drops_everything_and_growth_is_silent(self):
        self.assertTranscript(
            "1\n\n6\n\n2\n\n3\n9\n\n",
            START + CREATED + listing(SIXTY) + after_demo() + CLEARED + after_demo()
            + STACK_EMPTY + after_demo() + PUSH_PROMPT + PUSHED + status([9]) + after_demo()
            + EOF_END)


if __name__ == "__main__":
    unittest.main()
