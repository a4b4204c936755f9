"""Menu item 9, palindrome numbers, through the real program."""

import unittest

from transcript import EOF_END, NOTICE, START, TranscriptCase, after_demo

HEAD = ("\n\t=======================Palindrom Number=======================\n"
        "\nA palindrome number reads the same backward as forward, such as 121 and 232. Of"
        " course, the property depends on the basis in which the number is represented. \n"
        "\nFor example, the number 75457 is a palindrome. The number 17 is not a palindrome in"
        " base 10, but its representation in base 2 (10001) is a palindrome.\n"
        "\nThe objective of this program is to verify if a given number is palindrome in any"
        " base from 2 to 62.\n"
        "\n\t  ================Press 888 to return to MENU===============  \n")
PROMPT = "\n\tPlease input a number: "


def found(number, bases):
    """The line for a number with palindrome bases [(digits, base), ...]."""
    text = "\n\t%s is a palindtrom nubmer at base: " % number
    return text + "".join("%s(%d)  " % (digits, base) for digits, base in bases) + "\n"


def none(number):
    return "\n\t%s is not a palindtrom at base 2 to base 62.\n" % number


FOUND_888 = found(888, [("888", 10), ("3e3", 15), ("oo", 36)])


class PalindromeNumber(TranscriptCase):
    def test_examples(self):
        seventeen = [("10001", 2), ("101", 4), ("11", 16)] + [("h", b) for b in range(18, 63)]
        self.assertTranscript(
            "9\n0\n1\n17\n61\n62\n79\n121\n75457\n888\n\n",
            START + HEAD
            + PROMPT + found(0, [("0", b) for b in range(2, 63)])
            + PROMPT + found(1, [("1", b) for b in range(2, 63)])
            + PROMPT + found(17, seventeen)
            + PROMPT + found(61, [("141", 6), ("11", 60), ("Z", 62)])
            + PROMPT + found(62, [("222", 5), ("22", 30), ("11", 61)])
            + PROMPT + none(79)
            + PROMPT + found(121, [("11111", 3), ("232", 7), ("171", 8), ("121", 10)])
            + PROMPT + found(75457, [("10211111201", 3), ("75457", 10), ("BbB", 45)])
            + PROMPT + FOUND_888 + after_demo() + EOF_END)

    def test_two_numbers_on_one_line_and_bad_entries(self):
        # 6 comes from the pending input; -1, abc and a number past 64 bits get
        # the notice without a new prompt; 7x leaves x, which draws the notice.
        six = [("11", 5)] + [("6", b) for b in range(7, 63)]
        seven = [("111", 2), ("11", 6)] + [("7", b) for b in range(8, 63)]
        self.assertTranscript(
            "9\n79 6\n-1\nabc\n9223372036854775808\n7x\n888\n\n",
            START + HEAD + PROMPT + none(79) + PROMPT + found(6, six)
            + PROMPT + NOTICE * 3 + found(7, seven)
            + PROMPT + NOTICE + FOUND_888 + after_demo() + EOF_END)

    def test_numbers_past_32_bits_are_whole(self):
        largest = "9223372036854775807"
        self.assertTranscript(
            "9\n2147483648\n4294967296\n0888\n\n9\n+888\n\n",
            START + HEAD + PROMPT + none(2147483648) + PROMPT + none(4294967296)
            + PROMPT + FOUND_888 + after_demo()
            + HEAD + PROMPT + FOUND_888 + after_demo() + EOF_END)
        self.assertTranscript(
            "9\n%s\n888\n\n" % largest,
            START + HEAD + PROMPT + found(largest, [("1" * 63, 2), ("7" * 21, 8)])
            + PROMPT + FOUND_888 + after_demo() + EOF_END)

    def test_end_of_input_ends_the_program(self):
        self.assertTranscript("9\n5x\n", START + HEAD + PROMPT
                              + found(5, [("101", 2), ("11", 4)] + [("5", b) for b in range(6, 63)])
                              + PROMPT + NOTICE + EOF_END)


if __name__ == "__main__":
    unittest.main()
