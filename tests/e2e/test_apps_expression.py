"""Menu item 12, expression values, through the real program."""

import unittest

from transcript import EOF_END, START, TranscriptCase, after_demo

HEAD = ("\n\t=======================Expression Values=======================\n"
        "\n\tEnter an expression with +-*/ and (), then caculate its value.\n"
        "\n\tPress 0 to return to the menu. \n")
PROMPT = "\n\tPlease input an Expression: "
INVALID = "Invalid. Please input again:"


def value(text):
    return "\n\tThe value of the Expression is: %s\n" % text


def rounds(*values):
    """One prompt and one printed value for each entry; an entry may carry
    notices printed before its value: ("3", 1)."""
    text = ""
    for v in values:
        shown, notices = v if isinstance(v, tuple) else (v, 0)
        text += PROMPT + INVALID * notices + value(shown)
    return text


class Expression(TranscriptCase):
    def run_lines(self, lines, *values):
        self.assertTranscript("12\n" + "\n".join(lines) + "\n\n",
                              START + HEAD + rounds(*values) + after_demo() + EOF_END)

    def test_values(self):
        self.run_lines(["2+3*4", "(2+3)*4", "8-3-2", "8/2/2", "7/2", "1/3", "2*(3+4)", "007",
                        "1-1"],
                       "14", "20", "3", "2", "3.5", "0.333333", "14", "7", "0")

    def test_zero_ends_at_once(self):
        self.run_lines(["0"], "0")
        self.run_lines(["0*5"], "0")

    def test_incomplete_lines_recover(self):
        # "(1+2": the notice at the line end, ")" completes it. "1+2)": the
        # notice at ")", a further Enter ends it. "1 + 2": the notice at the
        # first blank, "+2" completes it. "1+2#5": 3, the 5 is discarded.
        self.run_lines(["(1+2", ")", "1+2)", "", "1 + 2", "+2", "1+2#5", "0"],
                       ("3", 1), ("3", 1), ("3", 1), "3", "0")

    def test_left_over_operand_serves_the_next_line(self):
        self.run_lines(["2(3)", "+1", "0"], "3", "3", "0")

    def test_value_less_line_gives_the_left_over_operand(self):
        # The empty line and "()" give the 2 that "2(3)" left, and the loop
        # goes on; a value-less line gives 0 only on an empty operand stack.
        self.run_lines(["2(3)", "", "0"], "3", "2", "0")
        self.run_lines(["2(3)", "()", "()"], "3", "2", "0")

    def test_missing_operands_and_empty_lines(self):
        self.run_lines(["-5", "1+", "()"], "-5", "1", "0")
        self.run_lines([""], "0")

    def test_division_by_zero_does_not_end(self):
        out = self.output("12\n1/0\n0/0\n0\n\n")
        # The stream writes a NaN with or without its sign bit.
        for nan in ("nan", "-nan"):
            if out == START + HEAD + rounds("inf", nan, "0") + after_demo() + EOF_END:
                return
        self.fail(repr(out))

    def test_end_of_input_ends_the_program(self):
        self.assertTranscript("12\n1+\n(2\n", START + HEAD + rounds("1") + PROMPT + INVALID + EOF_END)


if __name__ == "__main__":
    unittest.main()
