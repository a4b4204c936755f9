"""Menu items 7 (palindrome strings) and 10 (bracket matching), through the
real program."""

import unittest

from transcript import (EOF_END, START, STACK_EMPTY, TranscriptCase, after_demo, status)

PAL_HEAD = ("\n\t=======================Palindrome String=======================\n"
            "\nA palindrome string is a sequence of characters which reads the same backward"
            " as forward, such as madam or racecar or abba.\n"
            "\n\tPlease check if a string is a Palindrome string.\n")
PAL_PROMPT = "\n\tPress 0 to return to the menu. Please input a string: \n\t"
YES = "\n\tYES. It is a palindrome string.\n"
NO = "\n\tNO. It is not a palindrome string.\n"

BR_HEAD = ("\n\t=======================Bracket Matching=======================\n"
           "\nCheck wheter the brackets in the input string are matched exactly."
           " The brackets include {,},[,],(,).\n")
BR_PROMPT = "\n\tPress 0 to return to the menu. Please input a string:\n\t"
MATCH = "\n\tThe brackets can exactly match.\n"
NO_MATCH = "\n\tThe brackets cannot match.\n"

PUSHED_5 = ("\n\tPlease input a number: "
            "\n\tPush data success. The current status of the stack is: \n" + status([5]))


def judged(prompt, verdicts):
    return "".join(prompt + v for v in verdicts)


class PalindromeString(TranscriptCase):
    def test_only_the_exact_line_0_ends_and_is_judged(self):
        lines = ["00", " 0", "0 ", "", "0"]
        self.assertTranscript(
            "7\n" + "\n".join(lines) + "\n\n",
            START + PAL_HEAD + judged(PAL_PROMPT, [YES, NO, NO, YES, YES])
            + after_demo() + EOF_END)

    def test_bytes_blanks_and_case_count(self):
        lines = ["madam", "abba", "a b a", "Abba", "ab a", "x" * 3000 + "y" + "x" * 3000, "0"]
        self.assertTranscript(
            "7\n" + "\n".join(lines) + "\n\n",
            START + PAL_HEAD + judged(PAL_PROMPT, [YES, YES, YES, NO, NO, YES, YES])
            + after_demo() + EOF_END)

    def test_whole_utf8_characters_are_compared(self):
        # Reversed byte by byte, none of the Chinese lines would read the same.
        lines = [("上海自来水来自海上", YES), ("上海自来水来自海下", NO), ("上海自来水自来海上", NO),
                 ("你你", YES), ("你好", NO), ("été", YES), ("😀a😀", YES), ("😀😁", NO)]
        self.assertTranscript(
            "7\n" + "\n".join(line for line, _ in lines) + "\n0\n\n",
            START + PAL_HEAD + judged(PAL_PROMPT, [v for _, v in lines] + [YES])
            + after_demo() + EOF_END)

    def test_bytes_of_no_character_count_one_by_one(self):
        # A sequence cut short (E4 B8) and an overlong one (C0 AF) are bytes.
        lines = [b"\xe4\xb8x\xb8\xe4", b"\xe4\xb8x\xe4\xb8", b"\xc0\xaf\xaf\xc0"]
        self.assertTranscript(
            b"7\n" + b"\n".join(lines) + b"\n0\n\n",
            START + PAL_HEAD + judged(PAL_PROMPT, [YES, NO, YES, YES]) + after_demo() + EOF_END)

    def test_empties_the_demonstration_stack(self):
        self.assertTranscript(
            "3\n5\n\n7\nabc\n0\n\n2\n\n",
            START + PUSHED_5 + after_demo()
            + PAL_HEAD + judged(PAL_PROMPT, [NO, YES]) + after_demo()
            + STACK_EMPTY + after_demo() + EOF_END)

    def test_end_of_input_ends_the_program(self):
        self.assertTranscript("7\nabc\n", START + PAL_HEAD + PAL_PROMPT + NO + PAL_PROMPT + EOF_END)


class BracketMatching(TranscriptCase):
    def test_verdicts(self):
        lines = ["{[()]}", "a(b[c]d)e", "([)]", "((", "(]", ")(", ")(((((", "<x>", "", "00",
                 " 0", "0"]
        verdicts = [MATCH, MATCH, NO_MATCH, NO_MATCH, NO_MATCH, NO_MATCH, NO_MATCH, MATCH,
                    MATCH, MATCH, MATCH, MATCH]
        self.assertTranscript(
            "10\n" + "\n".join(lines) + "\n\n",
            START + BR_HEAD + judged(BR_PROMPT, verdicts) + after_demo() + EOF_END)

    def test_only_bracket_characters_count(self):
        # Full-width brackets are other characters; a byte of no character
        # before a bracket leaves the bracket whole.
        lines = [("（中文）".encode(), MATCH), ("括号(上海]".encode(), NO_MATCH),
                 ("【{你}】".encode(), MATCH), (b"\xe4)", NO_MATCH)]
        self.assertTranscript(
            b"10\n" + b"\n".join(line for line, _ in lines) + b"\n0\n\n",
            START + BR_HEAD + judged(BR_PROMPT, [v for _, v in lines] + [MATCH]) + after_demo()
            + EOF_END)

    def test_long_line_and_the_demonstration_stack(self):
        line = "(" * 2500 + "[x]" + ")" * 2500
        self.assertTranscript(
            "3\n5\n\n10\n" + line + "\n0\n\n2\n\n",
            START + PUSHED_5 + after_demo()
            + BR_HEAD + judged(BR_PROMPT, [MATCH, MATCH]) + after_demo()
            + STACK_EMPTY + after_demo() + EOF_END)

    def test_end_of_input_ends_the_program(self):
        self.assertTranscript("10\n(\n", START + BR_HEAD + BR_PROMPT + NO_MATCH + BR_PROMPT + EOF_END)


if __name__ == "__main__":
    unittest.main()
