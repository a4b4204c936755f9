"""Streams no program should trust: answer files written on Windows, an
endless line, a reader that goes away, a full disk, a terminal that is
gone."""

import os
import signal
import subprocess
import time
import unittest

from terminal import run_on_terminal
from test_terminal import EVERY_ITEM
from transcript import BIN, PLAIN_ENV, UNDER_WINE, posix_only, run, EXIT_BYTES


class AnswerFiles(unittest.TestCase):
    def test_crlf_reads_like_lf_through_every_menu_item(self):
        lf, rc = run(EVERY_ITEM)
        self.assertEqual(0, rc)
        crlf, rc = run(EVERY_ITEM.replace("\n", "\r\n"))
        self.assertEqual(0, rc)
        self.assertEqual(lf.decode("utf-8"), crlf.decode("utf-8"))
        # The same on a terminal, colours and all.
        if not UNDER_WINE:
            self.assertEqual(run_on_terminal(EVERY_ITEM), run_on_terminal(EVERY_ITEM.replace("\n", "\r\n")))

    def test_a_lone_carriage_return_stays_a_character(self):
        out, _ = run("7\na\rb\rab\r\n0\n\n")
        self.assertEqual(1, out.count(b"\n\tNO. It is not a palindrome string.\n"))


def peak_rss_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


@posix_only("memory is read from /proc and the program ended by a signal")
class EndlessInput(unittest.TestCase):
    def test_dev_zero_stays_bounded_and_sigterm_ends_it(self):
        with open("/dev/zero", "rb") as zero:
            proc = subprocess.Popen([BIN], stdin=zero, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL, env=PLAIN_ENV)
        peak = 0
        for _ in range(30):
            time.sleep(0.1)
            peak = max(peak, peak_rss_kib(proc.pid))
        self.assertIsNone(proc.poll())  # still reading its one endless line
        self.assertLess(peak, 64 * 1024, "peak RSS %d KiB" % peak)
        proc.send_signal(signal.SIGTERM)
        self.assertEqual(-signal.SIGTERM, proc.wait(timeout=30))


class BrokenOutput(unittest.TestCase):
    """The program ends quietly with a non-zero status: no crash, no spin."""

    HANOI_20 = b"11\n20\n8\n\n" + EXIT_BYTES

    def test_reader_goes_away(self):
        proc = subprocess.Popen([BIN], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, env=PLAIN_ENV)
        proc.stdin.write(self.HANOI_20)
        proc.stdin.close()
        proc.stdout.read(100000)
        proc.stdout.close()
        self.assertEqual(1, proc.wait(timeout=30))
        self.assertEqual(b"", proc.stderr.read())
        proc.stderr.close()

    @posix_only("the runner under Wine stands between the program and /dev/full")
    def test_full_disk(self):
        with open("/dev/full", "wb") as full:
            proc = subprocess.run([BIN], input=b"2\n\n" + EXIT_BYTES, stdout=full, stderr=subprocess.PIPE,
                                  env=PLAIN_ENV, timeout=30)
        self.assertEqual(1, proc.returncode)
        self.assertEqual(b"sqstack: cannot write the output: No space left on device\n",
                         proc.stderr)

    @posix_only("a pseudo-terminal")
    def test_terminal_goes_away(self):
        master, slave = os.openpty()
        proc = subprocess.Popen([BIN], stdin=subprocess.PIPE, stdout=slave,
                                stderr=subprocess.DEVNULL, env=dict(PLAIN_ENV, TERM="xterm"))
        os.close(slave)
        proc.stdin.write(self.HANOI_20)
        proc.stdin.close()
        os.read(master, 10000)
        os.close(master)
        self.assertEqual(1, proc.wait(timeout=30))


if __name__ == "__main__":
    unittest.main()
