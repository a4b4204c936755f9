"""Menu item 8, number system conversion, through the real program."""

import unittest

from transcript import EOF_END, NOTICE, START, TranscriptCase, after_demo

HEAD = ("\n\t=====================Number System Conversion=====================\n"
        "\nTo convert a number from source base to objective base. Each base of a number is"
        " between 2 and 62. Characters a-z stand for 10-35 and A-Z stand for 36-61.\n"
        "\n\tPlease input the source base(2-62):")
OBJ_PROMPT = "\n\tPlease input the objective base(2-62):"
OBJ_REFUSED = "\n\tThe objective base must between 2 and 62.\n" + NOTICE
AGAIN = "\n\tPlease input again:"


def number_prompt(src):
    return "\n\tPlease input a number of Base %d: " % src


def rejected(src, stem, high, ending):
    return "\n\tThe characters for BASE %d%s%s%s\n" % (src, stem, high, ending) + AGAIN


def results(number, src, obj, decimal, digits):
    return ("\n\tThe decimal number of %s(%d) is %s(10).\n" % (number, src, decimal)
            + "\n\tThe number %s(%d) in base %d is: %s(%d)\n" % (number, src, obj, digits, obj))


def dialogue(src, obj, body):
    return HEAD + OBJ_PROMPT + number_prompt(src) + body


class NumberConversion(TranscriptCase):
    def check(self, src, obj, number, decimal, digits):
        self.assertTranscript(
            "8\n%d\n%d\n%s\n\n" % (src, obj, number),
            START + dialogue(src, obj, results(number, src, obj, decimal, digits))
            + after_demo() + EOF_END)

    def test_conversions(self):
        cases = [
            (2, 10, "1010", "10", "10"),
            (16, 2, "ff", "255", "11111111"),
            (62, 10, "zZ", "2231", "2231"),
            (10, 62, "2147483647", "2147483647", "2lkCB1"),
            (10, 10, "007", "7", "7"),
            # Zero has the digit 0, however it is written.
            (10, 2, "0", "0", "0"),
            (7, 3, "0", "0", "0"),
            (36, 62, "000", "0", "0"),
            (62, 62, "0" * 40, "0", "0"),
            # Terms past 32 bits, values past 64 bits: exact.
            (10, 16, "3000000000", "3000000000", "b2d05e00"),
            (36, 10, "zzzzzzzzzzzzzzzzzzzzzzzzzz", "29098125988731506183153025616435306561535",
             "29098125988731506183153025616435306561535"),
            (10, 16, "18446744073709551616", "18446744073709551616", "10000000000000000"),
        ]
        for src, obj, number, decimal, digits in cases:
            with self.subTest(number=number, src=src, obj=obj):
                self.check(src, obj, number, decimal, digits)

    def test_bad_bases_and_their_two_answers(self):
        # Source: 1, 63, 0, ten and -2 draw the notice only; objective: 63 and
        # ten draw the line and the notice.
        self.assertTranscript(
            "8\n1\n63\n0\nten\n-2\n16\n63\nten\n2\nff\n\n",
            START + HEAD + NOTICE * 5 + OBJ_PROMPT + OBJ_REFUSED * 2 + number_prompt(16)
            + results("ff", 16, 2, "255", "11111111") + after_demo() + EOF_END)

    def test_rejected_digits_then_an_accepted_word(self):
        # 1G: G lies between 9 and a in code order for base 16 (".  "); 1g lies
        # above f (". "); -1 lies below 0.
        two_groups = " can only be 0-9 and a-"
        self.assertTranscript(
            "8\n16\n10\n1G\n1g\n-1\n+1\n1f\n\n",
            START + dialogue(16, 10,
                             rejected(16, two_groups, "f", ".  ")
                             + rejected(16, two_groups, "f", ". ")
                             + rejected(16, two_groups, "f", ". ")
                             + rejected(16, two_groups, "f", ". ")
                             + results("1f", 16, 10, "31", "31"))
            + after_demo() + EOF_END)

    def test_rejection_lines_of_each_group(self):
        self.assertTranscript(
            "8\n8\n10\n19\n17\n\n8\n36\n2\nA\nz\n\n8\n40\n10\nE\n[\nD\n\n",
            START + dialogue(8, 10, rejected(8, " can only be 0-", "7", ". ")
                             + results("17", 8, 10, "15", "15"))
            + after_demo()
            + dialogue(36, 2, rejected(36, " can only be 0-9 and a-", "z", ".  ")
                       + results("z", 36, 2, "35", "100011"))
            + after_demo()
            + dialogue(40, 10, rejected(40, " can only be 0-9, a-z and A-", "D", ". ")
                       + rejected(40, " can only be 0-9, a-z and A-", "D", ".  ")
                       + results("D", 40, 10, "39", "39"))
            + after_demo() + EOF_END)

    def test_a_rejected_word_drops_the_rest_of_its_line(self):
        # "12 34": only 12 is converted, the pause takes the rest of the line.
        self.assertTranscript(
            "8\n10\n2\n1x 5\n12 34\n\n",
            START + dialogue(10, 2, rejected(10, " can only be 0-", "9", ". ")
                             + results("12", 10, 2, "12", "1100"))
            + after_demo() + EOF_END)

    def test_end_of_input_at_the_number_ends_the_program(self):
        self.assertTranscript("8\n10\n2\n", START + dialogue(10, 2, "") + EOF_END)
        self.assertTranscript("8\n10\n2\n1x\n",
                              START + dialogue(10, 2, rejected(10, " can only be 0-", "9", ". "))
                              + EOF_END)


if __name__ == "__main__":
    unittest.main()
