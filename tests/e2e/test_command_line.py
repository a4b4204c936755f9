"""The command line: --help, --version, wrong arguments, and what
`cmake --install` puts in place (the program and its manual page)."""

import os
import re
import subprocess
import tempfile
import unittest

from transcript import (BIN, PLAIN_ENV, START, EOF_END, UNDER_WINE, posix_only, run_with_errors,
                        shown_path)
from transcript import EXIT_BYTES, EXIT

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_DIR = os.path.normpath(os.path.join(HERE, "..", ".."))
BUILD_DIR = os.environ.get("SQSTACK_BUILD_DIR", os.path.join(SOURCE_DIR, "build"))


def project_version():
    with open(os.path.join(SOURCE_DIR, "CMakeLists.txt")) as f:
        return re.search(r"project\(sqstack VERSION ([0-9.]+)", f.read()).group(1)


def call(args, stdin=b""):
    proc = subprocess.run([BIN] + args, input=stdin, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, env=PLAIN_ENV, timeout=30)
    return proc.returncode, proc.stdout.decode("utf-8"), proc.stderr.decode("utf-8")


class Options(unittest.TestCase):
    def test_help(self):
        rc, out, err = call(["--help"], stdin=EXIT_BYTES)
        self.assertEqual((0, ""), (rc, err))
        self.assertTrue(out.startswith("Usage: sqstack"), out[:40])
        self.assertTrue(out.endswith("\n"))
        # What it is, that it is interactive, the keys, the environment, the
        # maze file, and the options.
        for word in ("stack", "interactive", "menu", "Enter", "piped input", "Ctrl-C", "Ctrl-Z",
                     "NO_COLOR", "CLICOLOR_FORCE", "TERM", "GBK", "UTF-8", "maze.txt",
                     "current directory", "--trace", "--help", "--version", "MiB"):
            self.assertIn(word, out)
        self.assertNotIn("====", out)  # the menu does not run
        for line in out.split("\n"):
            self.assertLessEqual(len(line), 79, line)
        keys = out[out.index("Keys:"):out.index("Options:")]
        if UNDER_WINE:
            # Windows: Ctrl-Z then Enter ends the input; nothing suspends the
            # program, and Ctrl-D is no key there. The code page, not a
            # locale, chooses the encoding.
            self.assertRegex(keys, r"\n  Ctrl-Z +then Enter: ends the program")
            for word in ("Ctrl-D", "suspend", "fg"):
                self.assertNotIn(word, keys)
            self.assertNotIn("LANG", out)
            self.assertIn("/?", out)
        else:
            self.assertRegex(keys, r"\n  Ctrl-Z +suspends the program; fg resumes it\n")
            self.assertRegex(keys, r"\n  Ctrl-D +ends the program")
            self.assertIn("LANG", out)
            self.assertNotIn("Windows", out)
            self.assertNotIn("/?", out)

    @unittest.skipUnless(UNDER_WINE, "Windows programs take /? for their help")
    def test_slash_question_mark_is_the_help(self):
        self.assertEqual(call(["--help"]), call(["/?"]))

    def test_dash_h_is_the_help(self):
        self.assertEqual(call(["--help"]), call(["-h"]))

    def test_the_help_speaks_of_the_platform(self):
        _, out, _ = call(["--help"])
        options = out[out.index("Options:"):]
        if UNDER_WINE:
            # Windows has consoles, and no /dev/stderr: CON is its console.
            self.assertIn("waiting after each step on a console", options)
            self.assertIn("CON is the console", options)
            self.assertNotIn("/dev/", out)
            self.assertNotIn("terminal", options)
        else:
            self.assertIn("waiting after each step on a terminal", options)
            self.assertIn("/dev/stderr works", options)

    def test_version(self):
        rc, out, err = call(["--version"])
        self.assertEqual((0, "sqstack %s\n" % project_version(), ""), (rc, out, err))

    def test_wrong_arguments(self):
        cases = [(["--bogus"], "'--bogus'"), (["-x"], "'-x'"), (["maze.txt"], "'maze.txt'"),
                 (["--trace", "--colour"], "'--colour'"), (["--help", "x"], "'x'")]
        if not UNDER_WINE:
            cases.append((["/?"], "'/?'"))  # a path like any other on Unix
        for args, named in cases:
            with self.subTest(args=args):
                rc, out, err = call(args, stdin=EXIT_BYTES)
                self.assertEqual((2, ""), (rc, out))
                self.assertEqual(1, err.count("\n"), err)
                self.assertTrue(err.endswith("\n"))
                self.assertIn(named, err)
                self.assertIn("--help", err)

    def test_no_arguments_runs_the_menu(self):
        rc, out, err = call([], stdin=b"")
        self.assertEqual((0, START + EOF_END, ""), (rc, out, err))


class TraceFile(unittest.TestCase):
    """--trace-json=FILE opens FILE whatever characters its path holds: on
    Windows through the wide calls, also under an English code page (the
    tests' locale is C.UTF-8, which gives Wine's programs code page 1252)."""

    def test_a_path_with_chinese_folder_names(self):
        with tempfile.TemporaryDirectory() as parent:
            folder = os.path.join(os.path.realpath(parent), "迷宫 文件")
            os.mkdir(folder)
            path = os.path.join(folder, "步骤.jsonl")
            out, rc, err = run_with_errors("12\n1+2\n0\n\n" + EXIT,
                                           args=["--trace-json=" + shown_path(path)])
            self.assertEqual((0, b""), (rc, err))
            with open(path, encoding="utf-8") as f:
                events = f.read().splitlines()
            self.assertIn('"title":"expression 1+2"', events[0])
            self.assertTrue(all(e.startswith('{"item":12,') for e in events), events)

    def test_a_path_that_cannot_be_opened_is_named_whole(self):
        with tempfile.TemporaryDirectory() as parent:
            path = shown_path(os.path.join(os.path.realpath(parent), "没有 这个", "x.jsonl"))
            out, rc, err = run_with_errors(EXIT, args=["--trace-json=" + path])
            self.assertEqual((2, b""), (rc, out))
            self.assertTrue(err.decode("utf-8").startswith("sqstack: cannot open '%s' for the trace: "
                                                           % path), err)
            self.assertEqual(1, err.count(b"\n"))


@posix_only("the Windows program is installed from its zip")
class Install(unittest.TestCase):
    def test_install_puts_the_program_and_its_manual_page(self):
        with tempfile.TemporaryDirectory() as prefix:
            subprocess.run(["cmake", "--install", BUILD_DIR, "--prefix", prefix], check=True,
                           stdout=subprocess.DEVNULL)
            program = os.path.join(prefix, "bin", "sqstack")
            page = os.path.join(prefix, "share", "man", "man1", "sqstack.1")
            self.assertTrue(os.access(program, os.X_OK))
            proc = subprocess.run([program, "--version"], stdout=subprocess.PIPE, check=True)
            self.assertEqual("sqstack %s\n" % project_version(), proc.stdout.decode())
            with open(page) as f:
                text = f.read()
            self.assertIn(project_version(), text.split("\n")[0])
            for section in ("NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "ENVIRONMENT", "FILES",
                            "EXIT STATUS"):
                self.assertIn(".SH " + section + "\n", text)
            for item in range(17):
                self.assertRegex(text, r"\.B(R)? %d\b" % item if item not in range(2, 7) else
                                 r"\.BR 1 \" to \" 6")
            # groff checks the page with every warning on and prints nothing.
            lint = subprocess.run(["groff", "-ww", "-z", "-man", page], stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE)
            self.assertEqual((0, b"", b""), (lint.returncode, lint.stdout, lint.stderr))
            shown = subprocess.run(["man", "-l", page], stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, env=dict(PLAIN_ENV, MANWIDTH="80"))
            self.assertEqual((0, b""), (shown.returncode, shown.stderr))
            self.assertIn(b"maze.txt", shown.stdout)


if __name__ == "__main__":
    unittest.main()
