"""Colours on a terminal, and the rules that keep them off elsewhere."""

import unittest

from terminal import (AQUA, ESC, GREEN, NORMAL, RECOLOUR, RESET, YELLOW, Interactive,
                      run_on_terminal)
from transcript import (FAREWELL_TAIL, MENU_CN, NOTICE, PAUSE, PROMPT, STACK_EMPTY, VERSE,
                        PLAIN_ENV, farewell_lines, run, untimed)
from transcript import EXIT, EXIT_CHOICE

COLOURED_START = RECOLOUR + MENU_CN + PROMPT


def coloured_pause():
    return YELLOW + PAUSE + NORMAL + "\n\n" + MENU_CN + PROMPT


class ColoursOnATerminal(unittest.TestCase):
    maxDiff = None

    def test_notice_heading_and_pause(self):
        out, rc = run_on_terminal("abc\n2\n\n")
        self.assertEqual(0, rc)
        self.assertEqual(
            COLOURED_START
            + AQUA + NOTICE + NORMAL                   # reset follows the notice at once
            + GREEN + STACK_EMPTY + NORMAL             # green heading, then the reset
            + coloured_pause()
            + RESET + "\n",                            # end of input: default colours, line end
            out.decode("utf-8"))

    def test_farewell_colours(self):
        out, rc = run_on_terminal(EXIT)
        self.assertEqual(0, rc)
        text = out.decode("utf-8")
        self.assertTrue(text.startswith(COLOURED_START + AQUA + "\n"))
        body = text[len(COLOURED_START + AQUA):]
        lines, rest = farewell_lines(body)
        # Lines 1 and 2 in the caller's colour (aqua), the verse in yellow
        # beside line 2, then aqua again for the rest of the bird.
        self.assertTrue(lines[1].endswith(YELLOW + VERSE), lines[1])
        self.assertTrue(lines[2].startswith(AQUA + "\t"), lines[2])
        # The last colour bytes hand the terminal back its default colours; the
        # cursor is at the start of a line, so no line end follows.
        self.assertEqual(NORMAL + FAREWELL_TAIL + RESET, rest)

    def test_push_dialogue(self):
        out, _ = run_on_terminal("3\n-7\n\n")
        self.assertEqual(
            COLOURED_START + "\n\tPlease input a number: "
            + GREEN + "\n\tPush data success. The current status of the stack is: \n"
            + NORMAL + "\n-7\t\n" + AQUA + "\n\tThe size of the stack is: 1\n" + NORMAL
            + coloured_pause() + RESET + "\n",
            out.decode("utf-8"))


# A session through every menu item.
EVERY_ITEM = "".join([
    "0\n0\n1\n\n2\n\n3\n-7\n\n4\n\n5\n\n6\n\n",
    "7\nmadam\nab\n0\n\n8\n16\n2\n1G\nff\n\n9\n17\n79\n888\n\n",
    "10\n{[()]}\n)(\n0\n\n11\n3\n8\n\n12\n2+3*4\n1 + 2\n+2\n0\n\n",
    "13\n\n\n14\n5\n\n15\n\n\n" + EXIT,
])


class SameTextOnATerminal(unittest.TestCase):
    """On a terminal the text is exactly the piped text with colour changes
    added, and every colour change is one of the program's four or the final
    reset."""

    def test_every_item(self):
        import re
        tty_out, rc = run_on_terminal(EVERY_ITEM)
        tty_out = untimed(tty_out)
        self.assertEqual(0, rc)
        pipe_out, _ = run(EVERY_ITEM)
        text = tty_out.decode("utf-8")
        self.assertTrue(text.startswith(RECOLOUR))
        text = text[len(RECOLOUR):]
        sequences = set(re.findall("\x1b\\[[0-9;]*[A-Za-z]", text))
        self.assertEqual({NORMAL, GREEN, AQUA, YELLOW, RESET}, sequences)
        self.assertEqual(pipe_out.decode("utf-8"), re.sub("\x1b\\[[0-9;]*m", "", text))
        self.assertTrue(text.endswith(NORMAL + "\n\tThank you for using~byebye~\n\n" + RESET))


class NoColourRules(unittest.TestCase):
    def test_no_color_and_dumb_terminals_get_no_escape(self):
        for extra in ({"NO_COLOR": "1"}, {"TERM": "dumb"}, {"TERM": None},
                      {"NO_COLOR": "1", "CLICOLOR_FORCE": "1"}):
            with self.subTest(env=extra):
                out, rc = run_on_terminal("abc\n2\n\n" + EXIT, extra)
                self.assertEqual(0, rc)
                self.assertNotIn(ESC, out)
                self.assertIn(NOTICE.encode("utf-8"), out)

    def test_clicolor_force_colours_a_pipe(self):
        out, rc = run("2\n\n", env=dict(PLAIN_ENV, CLICOLOR_FORCE="1"))
        self.assertEqual(0, rc)
        self.assertTrue(out.decode("utf-8").startswith(COLOURED_START + GREEN + STACK_EMPTY))

    def test_pipe_gets_plain_text(self):
        out, _ = run("abc\n2\n\n" + EXIT, env=dict(PLAIN_ENV, TERM="xterm"))
        self.assertNotIn(ESC, out)


class TypedAtATerminal(unittest.TestCase):
    """A person at the keyboard: each prompt must be on screen before the
    program waits, and typed lines give the same dialogue as piped ones."""

    def test_prompts_appear_before_each_wait(self):
        term = Interactive({"NO_COLOR": "1"})
        term.expect("Please choose:")
        term.send("3")
        term.expect("Please input a number: ")
        term.send("12abc")
        term.expect("The size of the stack is: 1")
        term.expect("Press ANY key to return to the menu.")
        term.send("")
        term.expect("Please choose:")
        term.send(EXIT_CHOICE)
        term.expect("Thank you for using~byebye~")
        term.send("")
        self.assertEqual(0, term.close())


if __name__ == "__main__":
    unittest.main()
