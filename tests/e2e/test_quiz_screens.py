"""The quiz as a student sees it, in tmux at 80 by 24: when a question
waits, the state it asks about is on the screen with it, in either language.
The screens are kept as artifacts in the build folder (quiz-screens/). A
wider window (120 columns) gets wider trace lines; the time a search takes
leaves out the time spent answering."""

import os
import re
import shutil
import time
import unittest

from tmux_screen import TmuxScreen
from transcript import BIN, PLAIN_ENV, posix_only

ARTIFACTS = os.path.join(os.environ.get("SQSTACK_BUILD_DIR", "/tmp"), "quiz-screens")


def have_tmux():
    return shutil.which("tmux") is not None


def Screen(name, width=80, height=24):
    """sqstack --quiz in a detached tmux window of the given size."""
    env = dict(PLAIN_ENV, TERM="xterm-256color", LC_ALL="C.UTF-8")
    env.pop("NO_COLOR", None)
    return TmuxScreen(BIN + " --quiz", env, width, height)


def keep(name, screen):
    os.makedirs(ARTIFACTS, exist_ok=True)
    with open(os.path.join(ARTIFACTS, name + ".txt"), "w", encoding="utf-8") as f:
        f.write(screen)


@posix_only("tmux")
@unittest.skipUnless(have_tmux(), "tmux is not installed")
class TheBasisIsOnTheScreen(unittest.TestCase):
    # (name, keys to the question, the question's start, lines of its basis)
    CASES = {
        "english": [
            ("pop", ["1", "", "4"], "? pop: which value comes off?",
             ["s now: [... ("]),
            ("hanoi", ["11", "3", "AC", "AB"], "? disk 1: from which peg",
             ["peg A: 3", "peg B: 2", "peg C: ", "open calls: [hanoi(3,A,B,C)"]),
            ("expression", ["12", "3*(7-2)", "<", "<"], "? top (, read -",
             ["step  opter       opval       read  action",
              "   5  [# * (]     [3 7]       -     ?"]),
            ("queens", ["14", "6", "1"], "? row 2, trying from column 1",
             ["     1 2 3 4 5 6", "   1 Q . . . . .", ">  2 . . . . . .", "   6 . . . . . .",
              "Q queen, - tried"]),
            ("maze", ["15", "", "d"], "? at 3,2: which way?",
             ["     1  2  3  4  5  6  7  8  9 10 11 12 13 14", "  3  #  @  #",
              " 12  #  #  #  #", "# wall, o the road"]),
        ],
        "chinese": [
            ("pop", ["1", "", "4"], "? 出栈：弹出的是哪个值？", ["此时的 s：[... (另 "]),
            ("hanoi", ["11", "3", "AC", "AB"], "? 第 1 号盘", ["柱 A：3", "柱 B：2", "柱 C：",
                                                             "未返回的调用：[hanoi(3,A,B,C)"]),
            ("expression", ["12", "3*(7-2)", "<", "<"], "? 栈顶 (，读入 -",
             ["步骤  opter       opval       读入  动作", "   5  [# * (]     [3 7]       -     ?"]),
            ("queens", ["14", "6", "1"], "? 第 2 行，从第 1 列试起",
             ["     1 2 3 4 5 6", ">  2 . . . . . .", "Q 皇后，- 已试过"]),
            ("maze", ["15", "", "d"], "? 在 3,2：往哪走？",
             ["     1  2  3  4  5  6  7  8  9 10 11 12 13 14", "  3  #  @  #", "# 墙，o 栈中的路"]),
        ],
    }

    def test_each_question_with_its_basis(self):
        for language, cases in self.CASES.items():
            for name, keys, question, basis in cases:
                with self.subTest(language=language, item=name):
                    screen = Screen(name)
                    try:
                        screen.wait_for("Please choose:")
                        if language == "english":
                            screen.send("0")
                        screen.send(*keys)
                        text = screen.wait_for(question)
                        keep("%s-%s" % (language, name), text)
                        lines = text.split("\n")
                        # The question waits on the screen's last lines, below
                        # the state it asks about.
                        asked = [i for i, l in enumerate(lines) if question in l][-1]
                        for part in basis:
                            self.assertTrue(any(part in l for l in lines[:asked]), (part, text))
                        for l in lines:
                            self.assertLessEqual(len(l), 80, l)
                    finally:
                        screen.close()

    def test_a_wider_window_gets_wider_lines(self):
        screen = Screen("wide", width=120, height=40)
        try:
            screen.wait_for("Please choose:")
            screen.send("0", "11", "6")
            text = screen.wait_for("? disk 1")
            keep("english-hanoi-120", text)
            # All six open calls fit the line of a 120-column window.
            self.assertIn("open calls: [hanoi(6,A,B,C) hanoi(5,A,C,B) hanoi(4,A,B,C) "
                          "hanoi(3,A,C,B) hanoi(2,A,B,C) hanoi(1,A,C,B)]", text)
        finally:
            screen.close()

    def test_the_time_used_leaves_out_the_answers(self):
        from test_trace_quiz import knapsack_decisions
        decisions = knapsack_decisions([1, 8, 4, 3, 5, 2], 10)
        screen = Screen("time")
        try:
            screen.wait_for("Please choose:")
            screen.send("0", "13", "")
            screen.wait_for("? W0 = 1")
            # The student thinks for two seconds before the first answer.
            time.sleep(2.2)
            screen.send(*decisions[:30])
            text = screen.wait_for("Solutions of Second Algorithm are:")
            # Seconds of the calendar clock: 0, or 1 when a slow machine's
            # search and drawing cross a second; never the 2 s and more of
            # thinking and answering.
            used = re.search(r"There are 4 solutions\. Time used: (\d+)", text)
            self.assertIsNotNone(used, text)
            self.assertLessEqual(int(used.group(1)), 1, text)
        finally:
            screen.close()

    def test_after_ctrl_c_the_score_has_a_line_of_its_own(self):
        # Two moves of three disks answered, then Ctrl-C at the third
        # question: the terminal's ^C alone on its line, the score below it.
        screen = Screen("ctrl-c")
        try:
            screen.wait_for("Please choose:")
            screen.send("0", "11", "3", "AC", "AB")
            deadline = time.monotonic() + 30
            while screen.text().count("? disk ") < 3 and time.monotonic() < deadline:
                time.sleep(0.1)
            screen.keys("C-c")
            text = screen.wait_for("Interrupted.")
            keep("english-ctrl-c", text)
            lines = [l.rstrip() for l in text.split("\n")]
            at = [i for i, l in enumerate(lines) if "score: 2 of 2" in l]
            self.assertEqual(1, len(at), text)
            self.assertEqual(" " * 10 + "| score: 2 of 2", lines[at[0]], text)
            self.assertEqual("^C", lines[at[0] - 1], text)
        finally:
            screen.close()


if __name__ == "__main__":
    unittest.main()
