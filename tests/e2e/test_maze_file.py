"""maze.txt as users leave it: read only, written by Windows Notepad, or
unusable, with the reason on standard error while standard output stays as
it always was."""

import os
import shutil
import subprocess
import tempfile
import unittest

from test_puzzles_maze import (DEFAULT, FAILED, INTRO, LOADED, data, drawing, grid_text,
                               loaded_maze, road)
from transcript import BIN, EOF_END, PLAIN_ENV, START, UNDER_WINE, after_demo, shown_path

SCRIPT = b"15\nx\n\n"
# The example maze the Windows release carries beside the program.
EXAMPLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "doc", "maze.txt")


def as_nobody(command):
    """The command as the unprivileged user nobody (the tests run as root,
    who may read and write any file). Under Wine the program runs as root
    (the Wine prefix is root's); a read-only file is still read-only there."""
    if os.geteuid() != 0 or UNDER_WINE:
        return command
    return ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"] + command


class MazeFile(unittest.TestCase):
    maxDiff = None

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.cwd = self.dir.name
        os.chmod(self.cwd, 0o755)
        self.path = os.path.join(self.cwd, "maze.txt")

    def tearDown(self):
        self.dir.cleanup()

    def run_maze(self, user_is_nobody=False):
        command = [BIN]
        if user_is_nobody:
            command = as_nobody(command)
        proc = subprocess.run(command, input=SCRIPT, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, env=PLAIN_ENV, cwd=self.cwd, timeout=60)
        self.assertEqual(0, proc.returncode)
        return proc.stdout.decode("utf-8"), proc.stderr.decode("utf-8")

    def assert_loaded(self, grid, **kwargs):
        out, err = self.run_maze(**kwargs)
        self.assertEqual(START + INTRO + LOADED + data(grid) + drawing(grid) + after_demo()
                         + EOF_END, out)
        self.assertEqual("", err)

    def test_read_only_file_loads(self):
        grid = loaded_maze()
        with open(self.path, "w") as f:
            f.write(grid_text(grid))
        os.chmod(self.path, 0o444)
        self.assert_loaded(grid, user_is_nobody=True)
        with open(self.path) as f:
            self.assertEqual(grid_text(grid), f.read())

    def test_example_maze_loads_and_has_a_road(self):
        with open(EXAMPLE) as f:
            grid = [[int(v) for v in line.split()] for line in f if line.strip()]
        self.assertEqual([14] * 12, [len(row) for row in grid])
        border = grid[0] + grid[-1] + [row[0] for row in grid] + [row[-1] for row in grid]
        self.assertEqual({1}, set(border))
        self.assertEqual({0, 1}, {v for row in grid for v in row})
        self.assertNotEqual(DEFAULT, grid)
        self.assertIsNotNone(road(grid))
        shutil.copy(EXAMPLE, self.path)
        self.assert_loaded(grid)

    def test_byte_order_mark_and_crlf(self):
        grid = loaded_maze()
        with open(self.path, "wb") as f:
            f.write(b"\xef\xbb\xbf" + grid_text(grid).replace("\n", "\r\n").encode())
        self.assert_loaded(grid)

    def test_each_failure_says_why(self):
        values = grid_text(DEFAULT).split()

        def write(text):
            def make():
                with open(self.path, "w") as f:
                    f.write(text)
            return make

        def unreadable():
            write(grid_text(DEFAULT))()
            os.chmod(self.path, 0o200)

        cases = [
            ("missing", lambda: None, False, "no such file"),
            ("directory", lambda: os.mkdir(self.path), False, "not a regular file"),
            ("pipe", lambda: os.mkfifo(self.path), False, "not a regular file"),
            ("unreadable", unreadable, True, "cannot be read: Permission denied"),
            ("a word", write(" ".join(values[:6] + ["x"] + values[7:])), False,
             "value 7 is not a whole number"),
            ("a fraction", write(" ".join(values[:-1] + ["0.5"])), False,
             "value 168 is not a whole number"),
            ("too large", write(" ".join(["2147483648"] + values[1:])), False,
             "value 1 does not fit an int"),
            ("too few", write(" ".join(values[:17])), False,
             "only 17 of the 168 values are there"),
            ("empty", write(""), False, "only 0 of the 168 values are there"),
        ]
        for what, make, nobody, reason in cases:
            with self.subTest(what):
                if UNDER_WINE and what in ("pipe", "unreadable"):
                    self.skipTest("Unix only: named pipes, and files root cannot read")
                if os.path.isdir(self.path):
                    os.rmdir(self.path)
                elif os.path.lexists(self.path):
                    os.remove(self.path)
                make()
                out, err = self.run_maze(user_is_nobody=nobody)
                self.assertEqual(START + INTRO + FAILED + drawing(DEFAULT) + after_demo()
                                 + EOF_END, out)
                self.assertEqual("sqstack: %s: %s\n" % (shown_path(os.path.realpath(self.path)),
                                                         reason),
                                 err)

    def test_a_folder_named_in_chinese(self):
        # A folder's name need not fit the system's code page (a Chinese
        # folder on an English Windows, whose code page is 1252, as Wine's is
        # under C.UTF-8): the reason names it whole, in the encoding of the
        # program's text. Under a Chinese code page that is GBK, and the
        # folder's name on disk is GBK too.
        for locale, encoding in (("C.UTF-8", "utf-8"), ("zh_CN.GBK", "gbk")):
            with self.subTest(locale):
                folder = os.path.join(self.cwd.encode(), "迷宫 文件".encode(encoding))
                os.mkdir(folder)
                proc = subprocess.run([BIN], input=SCRIPT, stdout=subprocess.PIPE,
                                      stderr=subprocess.PIPE, cwd=folder, timeout=60,
                                      env=dict(PLAIN_ENV, LANG=locale, LC_ALL=locale))
                self.assertEqual(0, proc.returncode)
                self.assertIn(FAILED, proc.stdout.decode(encoding))
                path = os.path.join(os.path.realpath(self.cwd), "迷宫 文件", "maze.txt")
                self.assertEqual(("sqstack: %s: no such file\n" % shown_path(path)).encode(encoding),
                                 proc.stderr)


if __name__ == "__main__":
    unittest.main()
