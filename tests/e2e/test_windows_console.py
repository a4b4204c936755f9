"""The Windows program on a console: Wine's console, drawn on a
pseudo-terminal. Wine draws the screen itself (tabs as blanks, the cursor
hidden and shown around each change, only the colour changes it sees), so the
screen is read for its text and colours, not compared byte for byte.

Wine's console leaves the terminal's own Ctrl-C, Ctrl-Z and CR-to-LF handling
on; they are turned off before it starts, so those keys reach the console as
they would on Windows. Only for the Windows program (SQSTACK_EXE, under
Wine)."""

import os
import pty
import re
import select
import subprocess
import tempfile
import termios
import time
import unittest

from terminal import drain
from tmux_screen import TmuxScreen
from transcript import EXIT_BYTES, EXIT_CHOICE, PLAIN_ENV, UNDER_WINE

EXE = os.environ.get("SQSTACK_EXE", "")
SGR = re.compile(rb"\x1b\[[0-9;]*m")
ESCAPE = re.compile(rb"\x1b\[[0-9;?]*[A-Za-z]")


def windows_path(path):
    """A Unix path as a Windows program names it: the root is drive Z:."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class WineConsole:
    """The program on Wine's console on a fresh pseudo-terminal."""

    def __init__(self, cwd=None, args=(), stdin=None, code_page=None, **env):
        """`stdin`: a file for standard input instead of the console;
        `code_page`: the console's code page, set by chcp in cmd before the
        program starts there."""
        master, slave = pty.openpty()
        attrs = termios.tcgetattr(slave)
        attrs[0] &= ~termios.ICRNL  # Enter reaches the console as CR
        attrs[3] &= ~termios.ISIG  # Ctrl-C and Ctrl-Z reach it as keys
        termios.tcsetattr(slave, termios.TCSANOW, attrs)
        full_env = dict(PLAIN_ENV, TERM="xterm", WINEDEBUG="-all",
                        WINEPREFIX=os.environ.get("WINEPREFIX", ""), **env)
        command = ["wine", EXE, *args]
        if code_page is not None:
            command = ["wine", "cmd", "/c", "chcp %d >nul & %s" % (
                code_page, " ".join([windows_path(EXE), *args]))]
        self.proc = subprocess.Popen(command, stdin=stdin if stdin else slave,
                                     stdout=slave, stderr=slave,
                                     env=full_env, cwd=cwd, start_new_session=True)
        os.close(slave)
        self.master = master
        self.raw = b""

    def text(self):
        """What the screen shows, without the drawing's control sequences."""
        return ESCAPE.sub(b"", self.raw).replace(b"\r", b"")

    def _read(self, timeout):
        ready, _, _ = select.select([self.master], [], [], timeout)
        if not ready:
            return True
        try:
            data = os.read(self.master, 65536)
        except OSError:
            return False
        self.raw += data
        return bool(data)

    def wait_for(self, text, count=1, timeout=90):
        deadline = time.time() + timeout
        while self.text().count(text) < count:
            if time.time() > deadline or not self._read(0.2):
                raise AssertionError("%r never came; the screen:\n%s"
                                     % (text, self.text()[-2000:].decode("utf-8", "replace")))

    def type(self, keys):
        os.write(self.master, keys)

    def finish(self, timeout=60):
        """Reads to the end; returns the exit status."""
        self.raw += drain(self.master, self.proc, timeout)
        os.close(self.master)
        if self.proc.poll() is None:
            self.proc.kill()
        return self.proc.wait(timeout=10)


PROMPT = b"Please choose:"


@unittest.skipUnless(UNDER_WINE and EXE, "the Windows program under Wine")
class WindowsConsole(unittest.TestCase):
    maxDiff = None

    def session(self, **env):
        """The stack shown and the program left with 16: returns the console."""
        console = WineConsole(**env)
        console.wait_for(PROMPT)
        console.type(b"2\r")
        console.wait_for(b"Press ANY key")
        console.type(b"\r")
        console.wait_for(PROMPT, 2)
        console.type(EXIT_CHOICE.encode() + b"\r")
        console.wait_for(b"Thank you for using~byebye~")
        console.type(b"\r")
        self.assertEqual(0, console.finish())
        return console

    def test_texts_are_right_whatever_the_code_page(self):
        # The console's code page follows the locale: 437 under C.UTF-8,
        # 936 under zh_CN.GBK. The program writes UTF-16 either way; Wine
        # turns it into the terminal's encoding.
        for locale, encoding in (("C.UTF-8", "utf-8"), ("zh_CN.GBK", "gbk")):
            with self.subTest(locale):
                console = self.session(LANG=locale, LC_ALL=locale)
                screen = console.text().decode(encoding)
                for text in ("顺序栈基本操作演示系统", "16. 退出(按0显示英文菜单)",
                             "The current stack is empty.", "暗香浮动月黄昏"):
                    self.assertIn(text, screen)
                self.assertNotIn("\ufffd", screen)

    def test_palindromes_compare_the_characters_typed(self):
        # Typed in the terminal's encoding, handed on by the console as
        # characters: the verdicts are the same in either code page.
        for locale, encoding in (("C.UTF-8", "utf-8"), ("zh_CN.GBK", "gbk")):
            with self.subTest(locale):
                console = WineConsole(LANG=locale, LC_ALL=locale)
                console.wait_for(PROMPT)
                console.type(b"7\r")
                console.wait_for(b"Please input a string")
                console.type("上海自来水来自海上\r".encode(encoding))
                console.wait_for(b"YES. It is a palindrome string.")
                console.type("上海自来水来自上海\r".encode(encoding))
                console.wait_for(b"NO. It is not a palindrome string.")
                console.type(b"0\r")
                console.wait_for(b"Press ANY key")
                console.type(b"\x1a\r")  # Ctrl-Z, then Enter: the input ends
                self.assertEqual(0, console.finish())
                screen = console.text()
                self.assertEqual(2, screen.count(b"YES. It is a palindrome string."))
                self.assertEqual(1, screen.count(b"NO. It is not a palindrome string."))

    def test_colours_are_the_consoles_and_no_color_turns_them_off(self):
        coloured = self.session(LANG="C.UTF-8").raw
        # The pause in yellow, notices in light aqua, the text in bright white.
        for sgr in (b"\x1b[93m", b"\x1b[97m"):
            self.assertIn(sgr, coloured)
        self.assertEqual([], SGR.findall(self.session(LANG="C.UTF-8", NO_COLOR="1").raw))

    def test_step_mode_waits_on_the_console(self):
        console = WineConsole(args=("--step",), LANG="C.UTF-8")
        try:
            console.wait_for(PROMPT)
            # The trace speaks the menu's language: English.
            console.type(b"0\r")
            console.wait_for(PROMPT, count=2)
            console.type(b"12\r")
            console.wait_for(b"Please input an Expression:")
            console.type(b"3*(7-2)\r")
            console.wait_for(b"Enter: next step  5 Enter: 5 steps  c Enter: run on  q Enter: quiet")
            # The first step is shown, the second waits for Enter.
            time.sleep(1)
            console._read(0.5)
            self.assertIn(b"push operand 3", console.text())
            self.assertNotIn(b"push *", console.text())
            console.type(b"\r")
            console.wait_for(b"push *")
            console.type(b"c\r")
            console.wait_for(b"The value of the Expression is: 15")
            # The 0 that leaves the item is no run: nothing waits.
            console.type(b"0\r")
            console.wait_for(b"Press ANY key to return to the menu.")
            console.type(b"\r")
            console.wait_for(PROMPT, count=3)
            console.type(EXIT_CHOICE.encode() + b"\r")
            console.wait_for(b"Thank you for using~byebye~")
            console.type(b"\r")
        finally:
            self.assertEqual(0, console.finish())

    def test_a_trace_line_leaves_the_consoles_last_column_free(self):
        # The console goes to the next row once a row's last column is
        # written: a line that filled the row would leave a blank row after
        # it. Drawn by Wine's console in an 80-column tmux window, item 7's
        # stack fills its lines as far as they go from the 25th letter on.
        env = dict(PLAIN_ENV, TERM="xterm", LANG="C.UTF-8", WINEDEBUG="-all",
                   WINEPREFIX=os.environ.get("WINEPREFIX", ""))
        letters = "abcdefghijklmnopqrstuvwxyza"
        with TmuxScreen("wine %s --trace" % EXE, env, width=80, height=60) as screen:
            screen.wait_for("16.")
            screen.send("0")
            screen.wait_for("Sequence Stack System")
            screen.send("7")
            screen.wait_for("Please input a string")
            screen.send(letters)
            rows = screen.wait_for("NO. It is not a palindrome string.", timeout=60).split("\n")
        first = next(i for i, row in enumerate(rows) if row.startswith(" " * 8 + "  | 1. "))
        last = max(i for i, row in enumerate(rows) if row.startswith(" " * 8 + "  | "))
        trace = rows[first:last + 1]
        # Every step on a row of its own, the rows one after another.
        self.assertEqual([], [row for row in trace if not row.startswith(" " * 8 + "  | ")])
        for step in range(1, len(letters) + 1):
            self.assertEqual(1, sum(row.startswith(" " * 8 + "  | %d. " % step) for row in trace),
                             step)
        # The widest take all but the last column.
        self.assertEqual(79, max(len(row) for row in trace), "\n".join(trace))

    def test_events_to_con_are_written_in_unicode(self):
        # --trace-json=CON writes the events to the console as the dialogue
        # is written, in Unicode: whatever the code page, the console shows
        # the text a file of them holds (the Chinese menu's words in it).
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "events.jsonl")
            subprocess.run(["wine", EXE, "--trace-json=" + windows_path(path)],
                           input=b"7\nab\n0\n\n" + EXIT_BYTES, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, check=True,
                           env=dict(PLAIN_ENV, WINEDEBUG="-all",
                                    WINEPREFIX=os.environ.get("WINEPREFIX", "")))
            with open(path, "rb") as f:
                events = f.read().decode("utf-8").splitlines()
        self.assertTrue(any(re.search("[\u4e00-\u9fff]", event) for event in events), events)
        # The console's rows hold the lines cut at its width, blanks after.
        squeezed = lambda text: re.sub(r"\s", "", text)
        for locale, encoding in (("C.UTF-8", "utf-8"), ("zh_CN.GBK", "gbk")):
            with self.subTest(locale):
                console = WineConsole(args=("--trace-json=CON",), LANG=locale, LC_ALL=locale)
                console.wait_for(PROMPT)
                console.type(b"7\r")
                console.wait_for(b"Please input a string")
                console.type(b"ab\r")
                console.wait_for(b"NO. It is not a palindrome string.")
                console.type(b"0\r")
                console.wait_for(b"Press ANY key")
                console.type(b"\x1a\r")
                self.assertEqual(0, console.finish())
                screen = squeezed(console.text().decode(encoding, "replace"))
                for event in events:
                    self.assertIn(squeezed(event), screen)

    def test_ctrl_z_then_enter_and_ctrl_c_at_the_menu_end_the_program(self):
        for keys, status in ((b"\x1a\r", 0), (b"\x03", 130)):
            with self.subTest(keys=keys):
                console = WineConsole(LANG="C.UTF-8")
                console.wait_for(PROMPT)
                console.type(keys)
                self.assertEqual(status, console.finish())
                # The console's own colours are back: its last colour change
                # is a reset.
                self.assertEqual(b"\x1b[m", SGR.findall(console.raw)[-1])

    def test_an_answer_file_reads_the_same_to_the_console_and_to_a_file(self):
        # Code page 936. A file on standard input is read by one rule
        # whatever the output is: a byte-order mark means UTF-8 (UTF-16, the
        # mark in UTF-16); otherwise the first line with a byte above 127
        # decides, UTF-8 when it is valid UTF-8, else GBK. 上海海上 reads the
        # same backwards only when it is read in its own encoding.
        gbk_env = dict(LANG="zh_CN.GBK", LC_ALL="zh_CN.GBK")
        palindrome = "上海海上"
        bom = b"\xef\xbb\xbf"
        yes, no = b"YES. It is a palindrome string.", b"NO. It is not a palindrome string."
        utf8, gbk = palindrome.encode("utf-8"), palindrome.encode("gbk")
        def answers_in(mark, chinese):
            return mark + b"7\nabc\n" + chinese + b"\n0\n\n" + EXIT_BYTES

        def utf16(order):
            # Notepad's "Unicode" and "Unicode big endian": the mark, CR LF.
            text = "\ufeff7\r\nabc\r\n%s\r\n0\r\n\r\n%s\r\n\r\n" % (palindrome, EXIT_CHOICE)
            return text.encode("utf-16-" + order)

        cases = [
            # (the file, its bytes, the verdicts of abc, the Chinese line and 0)
            ("UTF-8", answers_in(b"", utf8), [no, yes, yes]),
            ("GBK (ANSI)", answers_in(b"", gbk), [no, yes, yes]),
            ("UTF-8 with a byte-order mark", answers_in(bom, utf8), [no, yes, yes]),
            # The mark says UTF-8: GBK bytes are then no characters.
            ("GBK after a byte-order mark", answers_in(bom, gbk), [no, no, yes]),
            ("UTF-16 (Unicode)", utf16("le"), [no, yes, yes]),
            ("UTF-16 big-endian", utf16("be"), [no, yes, yes]),
        ]
        verdict = re.compile(re.escape(yes) + b"|" + re.escape(no))
        for name, contents, verdicts in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                answers = os.path.join(folder, "answers.txt")
                with open(answers, "wb") as f:
                    f.write(contents)
                # sqstack < answers.txt, on the console.
                with open(answers, "rb") as stdin:
                    console = WineConsole(stdin=stdin, **gbk_env)
                    self.assertEqual(0, console.finish())
                self.assertIn("顺序栈基本操作演示系统", console.text().decode("gbk", "replace"))
                self.assertEqual(verdicts, verdict.findall(console.text()))
                # sqstack < answers.txt > out.txt
                out = os.path.join(folder, "out.txt")
                with open(answers, "rb") as stdin, open(out, "wb") as stdout:
                    done = subprocess.run(["wine", EXE], stdin=stdin, stdout=stdout,
                                          stderr=subprocess.PIPE,
                                          env=dict(PLAIN_ENV, WINEDEBUG="-all",
                                                   WINEPREFIX=os.environ.get("WINEPREFIX", ""),
                                                   **gbk_env))
                self.assertEqual(0, done.returncode, done.stderr)
                with open(out, "rb") as f:
                    written = f.read()
                self.assertIn("顺序栈基本操作演示系统".encode("gbk"), written)
                self.assertEqual(verdicts, verdict.findall(written))

    def test_an_ansi_file_is_in_the_systems_code_page_whatever_chcp_says(self):
        # A Chinese Windows (Wine's system code page is 936 under
        # zh_CN.GBK) whose console chcp set to 65001 or 437: a file saved as
        # ANSI is GBK all the same, read the same to the console and to a
        # file.
        gbk_env = dict(LANG="zh_CN.GBK", LC_ALL="zh_CN.GBK")
        yes, no = b"YES. It is a palindrome string.", b"NO. It is not a palindrome string."
        verdict = re.compile(re.escape(yes) + b"|" + re.escape(no))
        for code_page in (65001, 437):
            with self.subTest(code_page=code_page), tempfile.TemporaryDirectory() as folder:
                answers = os.path.join(folder, "answers.txt")
                with open(answers, "wb") as f:
                    f.write(b"7\nabc\n" + "上海海上".encode("gbk") + b"\n0\n\n" + EXIT_BYTES)
                with open(answers, "rb") as stdin:
                    console = WineConsole(stdin=stdin, code_page=code_page, **gbk_env)
                    self.assertEqual(0, console.finish())
                self.assertEqual([no, yes, yes], verdict.findall(console.text()))
                # sqstack < answers.txt > out.txt, the text in UTF-8 (the
                # console's code page is no Chinese one).
                out = os.path.join(folder, "out.txt")
                with open(answers, "rb") as stdin:
                    console = WineConsole(stdin=stdin, code_page=code_page,
                                          args=(">", windows_path(out)), **gbk_env)
                    self.assertEqual(0, console.finish())
                with open(out, "rb") as f:
                    written = f.read()
                self.assertIn("顺序栈基本操作演示系统".encode("utf-8"), written)
                self.assertEqual([no, yes, yes], verdict.findall(written))

    def test_the_maze_files_reason_names_a_chinese_folder_whole(self):
        # Standard error on a console is written in Unicode: the folder's
        # name shows whole whatever the console's code page.
        # Under the Chinese one the folder's name on disk is GBK.
        for locale, encoding in (("C.UTF-8", "utf-8"), ("zh_CN.GBK", "gbk")):
            with self.subTest(locale), tempfile.TemporaryDirectory() as parent:
                folder = os.path.join(os.path.realpath(parent), "迷宫 文件")
                os.mkdir(folder.encode(encoding))
                console = WineConsole(cwd=folder.encode(encoding), LANG=locale, LC_ALL=locale)
                console.wait_for(PROMPT)
                console.type(b"15\r")
                console.wait_for(b"others to load from maze.txt")
                console.type(b"x\r")
                console.wait_for(b"Press ANY key")
                console.type(b"\r")
                console.wait_for(PROMPT, 2)
                console.type(b"\x1a\r")
                self.assertEqual(0, console.finish())
                line = "sqstack: Z:%s\\maze.txt: no such file" % folder.replace("/", "\\")
                self.assertIn(line, console.text().decode(encoding, "replace"))


if __name__ == "__main__":
    unittest.main()
