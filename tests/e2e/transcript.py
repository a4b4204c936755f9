"""Runs the real sqstack program and builds the texts it must print.

Every expected text here is written from the program's specified words; a
transcript test feeds an input script to the program and compares the whole
output byte for byte with a text composed from these pieces.
"""

import os
import re
import subprocess
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
BIN = os.environ.get("SQSTACK_BIN", os.path.join(HERE, "..", "..", "build", "sqstack"))

# The Windows program under Wine (through wine_runner.py): only what a
# Windows program can do is tested.
UNDER_WINE = os.environ.get("SQSTACK_UNDER_WINE") == "1"


def posix_only(reason):
    """Skips a test of something only Unix systems have when the program is
    the Windows one."""
    return unittest.skipIf(UNDER_WINE, "Unix only: " + reason)


def shown_path(path):
    """An absolute path as the program names it: under Wine, the Unix root is
    drive Z:."""
    return "Z:" + path.replace("/", "\\") if UNDER_WINE else path


# An environment in which the program writes neither colour nor GBK.
PLAIN_ENV = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LANG": "C.UTF-8", "TERM": "dumb"}


# The whole seconds a search took depend on the machine and its load (a
# traced search under Wine can cross a second's boundary), so outputs are
# compared with each of them read as 0.
TIME_USED = re.compile(rb"Time used: \d+")


def untimed(out):
    """`out` (bytes) with every "Time used: N" read as "Time used: 0"."""
    return TIME_USED.sub(b"Time used: 0", out)


def run_with_errors(script, env=None, cwd=None, timeout=120, args=(), keep_times=False,
                    program=None):
    """Feeds `script` (str or bytes) on a pipe to the program (`program`, or
    the one under test) started with `args`; returns (stdout bytes, exit
    status, stderr bytes). The times the searches took read 0 unless
    `keep_times`."""
    if isinstance(script, str):
        script = script.encode("utf-8")
    proc = subprocess.run([program or BIN, *args], input=script, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          env=env if env is not None else PLAIN_ENV, cwd=cwd, timeout=timeout)
    return (proc.stdout if keep_times else untimed(proc.stdout)), proc.returncode, proc.stderr


def run(script, env=None, cwd=None, timeout=120, args=(), keep_times=False):
    """As run_with_errors, without standard error: (stdout bytes, exit status)."""
    out, rc, _ = run_with_errors(script, env, cwd, timeout, args, keep_times)
    return out, rc


# ---- the menus -------------------------------------------------------------

BANNER = "\t========================疏影横斜水清浅========================\n"
BORDER = "\t$" + " " * 60 + "$\n"

CN_ROWS = [
    "\t$       1. 创建顺序栈              2. 显示顺序栈             $",
    "\t$       3. 入栈                    4. 出栈                   $",
    "\t$       5. 返回栈顶元素            6. 置空顺序栈             $",
    "\t$       7. 回文问题                8. 数制转换问题           $",
    "\t$       9. 数字回文问题           10. 括号匹配问题           $",
    "\t$      11. 汉诺塔问题             12. 表达式求值             $",
    "\t$      13. 背包问题               14. N-皇后问题             $",
    "\t$      15. 迷宫问题               16. 退出(按0显示英文菜单)  $",
]
EN_ROWS = [
    "\t$      1. Create Stack          2. Show Stack                $",
    "\t$      3. Push to Stack         4. Pop form Stack            $",
    "\t$      5. Get Top of Stack      6. Clear Stack               $",
    "\t$      7. Palindrome String     8. Number System Conversion  $",
    "\t$      9. Palindrome Number     10.Brackets Matching         $",
    "\t$      11.Hanoi Tower           12.Expression Values         $",
    "\t$      13.Backpack Problem      14.N Queens Problem          $",
    "\t$      15.Maze Problem          16.Exit(0 for Chinse Menu)   $",
]
CN_TITLE = "\t" + "*" * 20 + "顺序栈基本操作演示系统" + "*" * 20 + "\n"
EN_TITLE = "\t" + "*" * 21 + "Sequence Stack System" + "*" * 20 + "\n"


def _body(title, rows):
    text = BANNER + "\n\n" + title
    for row in rows:
        text += BORDER + row + "\n"
    return text + BORDER


# The owner line's notice is the program's own choice; tests match its frame
# (asterisks, width) in test_shell and otherwise take the line as a unit.
MENU_CN_HEAD = "\n" + _body(CN_TITLE, CN_ROWS)
MENU_EN_HEAD = "\n\n" + _body(EN_TITLE, EN_ROWS)
OWNER_CN = "\t" + "*" * 18 + "  数据结构课程设计演示程序 " + "*" * 17 + "\n"
OWNER_EN = "\t" + "*" * 17 + " Data Structure Course Demo " + "*" * 17 + "\n"
MENU_CN = MENU_CN_HEAD + OWNER_CN
MENU_EN = MENU_EN_HEAD + OWNER_EN

# The menu's choice that ends the program, and a script's end: that choice
# and the Enter its farewell waits for.
EXIT_CHOICE = "16"
EXIT = EXIT_CHOICE + "\n\n"
EXIT_BYTES = EXIT.encode()

PROMPT = "\n\tPlease choose:"
NOTICE = "\n\tInvalid. Please input again："
PAUSE = "\n\tPress ANY key to return to the menu."

START = MENU_CN + PROMPT


def menu(english=False):
    return (MENU_EN if english else MENU_CN) + PROMPT


def after_demo(english=False):
    """What follows a demonstration's own output: the pause, the user's Enter,
    and the next menu with its prompt."""
    return PAUSE + "\n\n" + menu(english)


# ---- the farewell ----------------------------------------------------------

VERSE = "\t暗香浮动月黄昏"
FAREWELL_TAIL = "\n\tThank you for using~byebye~\n\n"
# End of input at a read: a line end (the colour reset adds no text on a pipe).
EOF_END = "\n"


def farewell_lines(text):
    """Splits the farewell screen out of `text` (which must start with it) into
    the 13 picture lines and what follows. Returns (lines, rest)."""
    assert text.startswith("\n"), repr(text[:40])
    lines = text[1:].split("\n")
    return lines[:13], "\n".join(lines[13:])


class TranscriptCase(unittest.TestCase):
    """Base class: assertTranscript runs a script and compares the whole output."""

    maxDiff = None

    def assertTranscript(self, script, expected, env=None, cwd=None, status=0, args=()):
        out, rc, errors = run_with_errors(script, env=env, cwd=cwd, args=args)
        text = out.decode("utf-8", errors="replace")
        self.assertEqual(expected, text)
        self.assertEqual(status, rc, errors)

    def output(self, script, env=None, cwd=None, args=()):
        out, rc, errors = run_with_errors(script, env=env, cwd=cwd, args=args)
        self.assertEqual(0, rc, errors)
        return out.decode("utf-8", errors="replace")


# ---- the demonstration stack -----------------------------------------------

def listing(values):
    """The stack's listing: `values` top first, ten to a line, each followed by
    a tab; a line end before every ten and one at the end."""
    text = ""
    for i, v in enumerate(values):
        if i % 10 == 0:
            text += "\n"
        text += "%d\t" % v
    return text + "\n"


def status(values):
    """The status block: the listing and the size line."""
    return listing(values) + "\n\tThe size of the stack is: %d\n" % len(values)


STACK_EMPTY = "\n\tThe current stack is empty.\n"
