"""The menu loop, the notice, the pause, the farewell screen and the end of
input, through the real program on pipes."""

import unittest

from transcript import (EOF_END, FAREWELL_TAIL, MENU_CN, MENU_EN, NOTICE, PAUSE, PROMPT,
                        STACK_EMPTY, START, VERSE, TranscriptCase, after_demo, farewell_lines,
                        menu)
from transcript import EXIT, EXIT_CHOICE

# Line lengths after the tab, last drawn column and leading blanks of the bird.
BIRD_SHAPE = [(64, 26, 20), (28, 26, 19), (64, 25, 15), (64, 24, 1), (64, 39, 1), (64, 41, 14),
              (63, 40, 16), (54, 39, 15), (58, 42, 11), (55, 44, 2), (60, 45, 12), (60, 37, 2),
              (63, 37, 30)]


class Farewell(TranscriptCase):
    def check_farewell(self, text):
        lines, rest = farewell_lines(text)
        self.assertEqual(13, len(lines))
        for number, (line, (length, last, lead)) in enumerate(zip(lines, BIRD_SHAPE), 1):
            if number == 2:
                self.assertTrue(line.endswith(VERSE), line)
                line = line[:-len(VERSE)]
            self.assertTrue(line.startswith("\t"), number)
            drawing = line[1:]
            self.assertEqual(length, len(drawing), "length of line %d" % number)
            self.assertEqual(lead, len(drawing) - len(drawing.lstrip(" ")), "lead of %d" % number)
            self.assertEqual(last, len(drawing.rstrip(" ")), "last column of %d" % number)
            self.assertTrue(all(32 <= ord(c) < 127 for c in drawing), number)
        return rest

    def test_exit_from_the_chinese_menu(self):
        out = self.output(EXIT)
        self.assertTrue(out.startswith(START))
        self.assertEqual(FAREWELL_TAIL, self.check_farewell(out[len(START):]))

    def test_exit_from_the_english_menu_shows_the_same_screen(self):
        out = self.output("0\n" + EXIT)
        head = START + menu(english=True)
        self.assertTrue(out.startswith(head))
        self.assertEqual(FAREWELL_TAIL, self.check_farewell(out[len(head):]))

    def test_end_of_input_at_the_last_wait(self):
        out = self.output(EXIT_CHOICE + "\n")
        self.assertEqual(FAREWELL_TAIL + EOF_END, self.check_farewell(out[len(START):]))


class MenuLoop(TranscriptCase):
    def test_menus_are_62_columns_wide(self):
        import unicodedata

        def width(s):
            return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in s)

        for menu_text in (MENU_CN, MENU_EN):
            lines = [l for l in menu_text.split("\n") if l]
            self.assertEqual(20, len(lines))
            for line in lines:
                self.assertTrue(line.startswith("\t"))
                self.assertEqual(62, width(line[1:]), line)
        owner_cn = MENU_CN.rstrip("\n").split("\n")[-1]
        owner_en = MENU_EN.rstrip("\n").split("\n")[-1]
        self.assertTrue(owner_cn.startswith("\t" + "*" * 18) and owner_cn.endswith("*" * 17))
        self.assertTrue(owner_en.startswith("\t" + "*" * 17) and owner_en.endswith("*" * 17))

    def test_start_and_end_at_the_prompt(self):
        self.assertTranscript("", START + EOF_END)

    def test_language_switch_both_ways(self):
        self.assertTranscript("0\n0\n0\n",
                              START + menu(english=True) + menu() + menu(english=True) + EOF_END)

    def test_rejected_choices_do_not_reprint_the_prompt(self):
        script = "17\n-1\nabc\n99999999999\n\n   \n2\n\n"
        self.assertTranscript(script, START + NOTICE * 4 + STACK_EMPTY + after_demo() + EOF_END)

    def test_text_after_the_choice_never_reaches_the_demonstration(self):
        # "3xyz" runs push; its number comes from the next line, not from "xyz".
        out = self.output("3xyz\n4\n\n6\n\n")
        self.assertEqual(
            START + "\n\tPlease input a number: "
            + "\n\tPush data success. The current status of the stack is: \n"
            + "\n4\t\n" + "\n\tThe size of the stack is: 1\n" + after_demo()
            + "\n\tThe current stack has been cleared.\n" + after_demo() + EOF_END, out)

    def test_5xyz_and_signed_choices(self):
        self.assertTranscript("5xyz\n\n+2\n\n",
                              START + STACK_EMPTY + after_demo() + STACK_EMPTY + after_demo()
                              + EOF_END)

    def test_pause_and_the_text_up_to_the_next_menu(self):
        # The pause takes any line; its rest is discarded before the next choice.
        self.assertTranscript("2\nsome words 16\n0\n",
                              START + STACK_EMPTY + PAUSE + "\n\n" + MENU_CN + PROMPT
                              + menu(english=True) + EOF_END)

    def test_english_menu_after_a_demonstration(self):
        self.assertTranscript("0\n2\n\n",
                              START + menu(english=True) + STACK_EMPTY + after_demo(english=True)
                              + EOF_END)

    def test_end_of_input_in_every_dialogue(self):
        cases = {
            "": START + EOF_END,                                   # menu prompt
            "abc\n": START + NOTICE + EOF_END,                      # after a notice
            "2\n": START + STACK_EMPTY + PAUSE + EOF_END,           # the pause
            "3\n": START + "\n\tPlease input a number: " + EOF_END,  # push
            "3\nx\n": START + "\n\tPlease input a number: " + NOTICE + EOF_END,
        }
        for script, expected in cases.items():
            with self.subTest(script=script):
                self.assertTranscript(script, expected)


if __name__ == "__main__":
    unittest.main()
