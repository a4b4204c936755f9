"""The program as a job on its own terminal: Ctrl-C back to the menu, Ctrl-C
at the menu, Ctrl-Z, the signals that end a program, type-ahead and the
progress line of a long search. Every way out hands the terminal back its
default colours."""

import os
import re
import signal
import subprocess
import threading
import time
import unittest

from terminal import AQUA, GREEN, NORMAL, RESET, YELLOW, Job, run_on_terminal
from transcript import (BIN, FAREWELL_TAIL, PAUSE, PLAIN_ENV, STACK_EMPTY, listing, menu)
from transcript import EXIT_CHOICE, EXIT

CTRL_C = b"\x03"
CTRL_Z = b"\x1a"
CTRL_D = b"\x04"

INTERRUPTED = AQUA + "\n\tInterrupted." + NORMAL + YELLOW + PAUSE
# Generous: the program reacts within 0.2 s (BENCHMARKS.md); machines are shared.
REACTION = 3


def coloured_status(values):
    return (GREEN + "\n\tThe current status of the stack is: \n" + NORMAL + listing(values)
            + AQUA + "\n\tThe size of the stack is: %d\n" % len(values) + NORMAL)


class CtrlC(unittest.TestCase):
    maxDiff = None

    def setUp(self):
        self.job = Job()
        self.job.expect("Please choose:")

    def tearDown(self):
        if self.job.proc.poll() is None:
            self.job.proc.kill()
            self.job.close()

    def choose(self, item, prompt):
        self.job.send(str(item))
        self.job.expect(prompt)

    def interrupt(self):
        self.job.key(CTRL_C)
        self.job.expect(INTERRUPTED, timeout=REACTION)

    def back_to_menu_then_show_and_exit(self, values):
        """Enter at the pause, then items 2 and 16 as usual."""
        self.job.send("")
        self.job.expect(NORMAL + "\n\n" + menu())
        self.job.send("2")
        self.assertEqual(
            "2\n" + (coloured_status(values) if values else GREEN + STACK_EMPTY + NORMAL)
            + YELLOW + PAUSE, self.job.expect(PAUSE).decode("utf-8"))
        self.job.send("")
        self.job.expect(menu())
        self.job.send(EXIT_CHOICE)
        self.job.expect(FAREWELL_TAIL)
        self.job.send("")
        # The Enter's echo took the cursor to a new line: the reset alone.
        self.assertEqual(b"\n" + RESET.encode(), self.job.read_rest())
        self.assertEqual(0, self.job.close())

    def make_stack(self):
        """Items 1 and 3: 1 to 60, then -7 on top."""
        self.choose(1, PAUSE)
        self.job.send("")
        self.choose(3, "Please input a number: ")
        self.job.send("-7")
        self.job.expect(PAUSE)
        self.job.send("")
        self.job.expect(menu())
        return [-7] + list(range(60, 0, -1))

    def hanoi_25_interrupted(self):
        values = self.make_stack()
        self.choose(11, "Please input a number: ")
        self.job.send("25")
        self.job.expect("\tStep 5000: Move from ")
        self.interrupt()
        self.back_to_menu_then_show_and_exit(values)

    def test_during_hanoi_25(self):
        self.hanoi_25_interrupted()

    def test_during_queens_15(self):
        values = self.make_stack()
        self.choose(14, "Please input N: ")
        self.job.send("15")
        self.job.expect("\n\t.........\n")  # the boards are drawn, the search goes on
        time.sleep(0.5)
        self.interrupt()
        self.back_to_menu_then_show_and_exit(values)

    def test_in_a_traced_run(self):
        self.job.key(CTRL_C)
        self.job.close()
        self.job = Job(args=("--trace",))
        self.job.expect("Please choose:")
        self.hanoi_25_interrupted()

    def test_at_a_dialogue_prompt(self):
        values = self.make_stack()
        self.choose(3, "Please input a number: ")
        self.interrupt()
        self.back_to_menu_then_show_and_exit(values)

    def test_a_scratch_demonstration_leaves_the_stack_empty(self):
        # Palindromes use the stack as scratch and leave it empty when they
        # end; so they do when Ctrl-C ends them.
        self.make_stack()
        self.choose(7, "Please input a string: \n\t")
        self.job.send("abcba")
        self.job.expect("YES. It is a palindrome string.")
        self.interrupt()
        self.back_to_menu_then_show_and_exit([])

    def test_at_the_pause_returns_to_the_menu(self):
        self.choose(2, PAUSE)
        self.job.key(CTRL_C)
        self.job.expect(NORMAL + "\n\n" + menu(), timeout=REACTION)
        self.job.send(EXIT_CHOICE)
        self.job.expect(FAREWELL_TAIL)
        self.job.send("")
        self.assertEqual(0, self.job.close())

    def test_at_the_menu_ends_the_program(self):
        self.job.key(CTRL_C)
        self.assertEqual(b"^C" + RESET.encode() + b"\n", self.job.read_rest())
        self.assertEqual(130, self.job.close())

    def test_after_a_rejected_choice_still_at_the_menu(self):
        self.job.send("abc")
        self.job.expect("Invalid. Please input again：" + NORMAL)
        self.job.key(CTRL_C)
        self.assertTrue(self.job.read_rest().endswith(RESET.encode() + b"\n"))
        self.assertEqual(130, self.job.close())


class WaysOut(unittest.TestCase):
    """The last colour bytes are the reset, with a line end when the cursor
    was not at the start of a line."""

    def at_the_menu(self, env_extra=None):
        job = Job(env_extra)
        job.expect("Please choose:")
        return job

    def test_end_of_input(self):
        job = self.at_the_menu()
        job.key(CTRL_D)
        self.assertEqual(RESET.encode() + b"\n", job.read_rest())
        self.assertEqual(0, job.close())

    def test_terminating_signals(self):
        for sig in (signal.SIGTERM, signal.SIGHUP):
            with self.subTest(sig=sig):
                job = self.at_the_menu()
                os.kill(job.pid, sig)
                self.assertEqual(RESET.encode() + b"\n", job.read_rest())
                self.assertEqual(128 + sig, job.close())

    def test_terminated_while_computing(self):
        job = self.at_the_menu()
        job.send("14")
        job.expect("Please input N: ")
        job.send("15")
        job.expect("\n\t.........\n")
        os.kill(job.pid, signal.SIGTERM)
        rest = job.read_rest()
        self.assertTrue(rest.endswith(RESET.encode()), rest[-40:])
        self.assertEqual(128 + signal.SIGTERM, job.close())

    def test_a_crash(self):
        job = self.at_the_menu()
        os.kill(job.pid, signal.SIGSEGV)
        # The reset comes first; then whatever handled the crash before (a
        # sanitizer build's checker reports it and aborts).
        rest = job.read_rest()
        self.assertTrue(rest.startswith(RESET.encode() + b"\n"), rest[:80])
        if os.environ.get("SQSTACK_SANITIZED") == "1":
            self.assertNotEqual(0, job.close())  # the checker's own way out
        else:
            self.assertEqual(b"", rest[len(RESET) + 1:])
            self.assertEqual(128 + signal.SIGSEGV, job.close())

    def test_nothing_is_added_without_colours(self):
        job = self.at_the_menu({"NO_COLOR": "1"})
        os.kill(job.pid, signal.SIGTERM)
        self.assertEqual(b"", job.read_rest())
        job.close()

    def test_stop_and_continue(self):
        job = self.at_the_menu()
        job.key(CTRL_Z)
        self.assertEqual("stopped", job.wait_stopped())
        self.assertEqual(b"^Z" + RESET.encode(), job.read_rest(timeout=0.5))
        os.kill(job.pid, signal.SIGCONT)
        self.assertEqual(NORMAL.encode(), job.expect(NORMAL))
        job.send(EXIT_CHOICE)  # and it goes on as before
        job.expect(FAREWELL_TAIL)
        job.send("")
        self.assertEqual(b"\n" + RESET.encode(), job.read_rest())
        self.assertEqual(0, job.close())


class TypeAhead(unittest.TestCase):
    def test_dropped_on_a_terminal(self):
        job = Job()
        job.expect("Please choose:")
        job.send("14")
        job.expect("Please input N: ")
        # Typed while the searches run: an Enter for the pause and a choice.
        job.send("12\n\n2")
        job.expect(PAUSE)
        # The pause dropped them before it was written, so the Enter typed now
        # is the first line it reads. Had it kept them, their Enter would
        # pass it and their 2 would show the stack with a second pause, all
        # before the farewell.
        job.send("")
        job.expect(menu())
        job.send(EXIT_CHOICE)
        rest = job.expect(FAREWELL_TAIL)
        self.assertNotIn(STACK_EMPTY.encode(), rest)
        self.assertNotIn(PAUSE.encode(), rest)
        job.send("")
        self.assertEqual(0, job.close())

    def test_kept_on_a_pipe(self):
        out, rc = run_on_terminal("14\n12\n\n2\n\n" + EXIT)
        self.assertEqual(0, rc)
        self.assertIn((GREEN + STACK_EMPTY).encode(), out)
        self.assertTrue(out.endswith((FAREWELL_TAIL + RESET).encode()))


# The progress line is shown once a search has written nothing for more than
# a second. Rather than a board whose searches take that long on their own
# (N = 14: 15 s, 80 s under the sanitizers), the tests hold a smaller search
# still with SIGSTOP for longer than that, as a busy machine would, once its
# boards are written. The boards are the smallest whose searches go on
# computing for more than half a second after their row of dots (a second
# and more of processor time in all), long enough to be caught and held.
QUEENS = 12 if os.environ.get("SQSTACK_SANITIZED") == "1" else 13
QUEEN_SOLUTIONS = {12: 14200, 13: 73712}[QUEENS]
HOLD = 1.5  # seconds, more than the second of quiet
DOTS = b"\n\t.........\n"  # the boards are written, the search goes on quietly


def hold(pid, stopped, computed):
    """Once the program has used `computed` seconds of processor time, stops
    it, waits until `stopped()` confirms it, keeps it stopped for HOLD seconds
    and lets it go on."""
    deadline = time.monotonic() + 30
    while processor_seconds(pid) < computed:
        if state(pid) == "Z" or time.monotonic() > deadline:
            raise AssertionError("the searches ended before they could be held")
        time.sleep(0.01)
    os.kill(pid, signal.SIGSTOP)
    stopped()
    time.sleep(HOLD)
    os.kill(pid, signal.SIGCONT)


def times_used(out):
    return [int(t) for t in re.findall(rb"Time used: (\d+)", out)]


def processor_seconds(pid):
    """User and system time the process has used so far."""
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def state(pid):
    with open("/proc/%d/stat" % pid) as f:
        return f.read().rsplit(")", 1)[1].split()[0]


class ProgressLine(unittest.TestCase):
    SHOWN = b" solutions so far, "

    def search_held_on_a_job(self, job):
        """Items 14 and QUEENS on `job`, held after the dots; returns what it
        wrote from the dots to the pause."""
        job.expect("Please choose:")
        job.send("14")
        job.expect("Please input N: ")
        job.send(str(QUEENS))
        job.expect(DOTS, timeout=60)
        # The dots reach the terminal a moment before the program notes that
        # it wrote them; a tenth of a second of computing later it has.
        hold(job.pid, lambda: self.assertEqual("stopped", job.wait_stopped()),
             processor_seconds(job.pid) + 0.1)
        return job.expect(PAUSE, timeout=120)

    def assertHeldInASearch(self, out):
        # Its searches found every solution, and the hold fell inside one of
        # them: a search that was held took a second or more.
        self.assertEqual(2, out.count(b"There are %d solutions." % QUEEN_SOLUTIONS), out[-300:])
        self.assertGreaterEqual(max(times_used(out)), 1, out[-300:])

    def leave(self, job):
        job.send("")
        job.expect("Please choose:")
        job.key(CTRL_C)
        self.assertEqual(130, job.close())

    def test_shown_on_a_terminal_and_erased_before_the_next_output(self):
        job = Job()
        out = self.search_held_on_a_job(job)
        self.assertIn(self.SHOWN, out)
        # The line is drawn on standard error, updated, and erased just before
        # the next heading, whichever search was held.
        shown, _, after = out.partition(b"\r\x1b[K" + AQUA.encode())
        self.assertRegex(shown, rb"\r\t\d+ solutions so far, \d+ s\x1b\[K\Z")
        self.assertTrue(after.startswith(b"\n\tBacktracking Alogithm:")
                        or after.startswith(b"\n\n\tStack Backtracking Alogithm:"), after[:80])
        self.assertHeldInASearch(out)
        self.leave(job)

    def test_absent_on_a_dumb_terminal(self):
        job = Job({"TERM": "dumb"})
        out = self.search_held_on_a_job(job)
        self.assertNotIn(self.SHOWN, out)
        self.assertHeldInASearch(out)
        self.leave(job)

    def test_absent_on_a_pipe(self):
        # Output on a pipe cannot be watched while the program runs: it is
        # held once it has computed for a fifth of a second, long after its
        # boards and long before the end of its searches.
        proc = subprocess.Popen([BIN], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, env=dict(PLAIN_ENV, TERM="xterm"))
        out = []
        reader = threading.Thread(target=lambda: out.append(proc.stdout.read()))
        reader.start()
        proc.stdin.write(b"14\n%d\n\n" % QUEENS)
        proc.stdin.close()

        def stopped():
            while state(proc.pid) != "T":
                self.assertNotEqual("Z", state(proc.pid), "it ended before it was held")
                time.sleep(0.01)

        hold(proc.pid, stopped, 0.2)
        self.assertEqual(0, proc.wait(timeout=120))
        reader.join()
        self.assertEqual(b"", proc.stderr.read())
        proc.stderr.close()
        proc.stdout.close()
        self.assertHeldInASearch(out[0])


if __name__ == "__main__":
    unittest.main()
