"""Runs the real program with its output on a pseudo-terminal."""

import os
import select
import subprocess
import sys
import termios
import time
import tty

from transcript import BIN, PLAIN_ENV

ESC = b"\x1b"
NORMAL = "\x1b[97;45m"
GREEN = "\x1b[92;45m"
AQUA = "\x1b[96;45m"
YELLOW = "\x1b[93;45m"
RECOLOUR = "\x1b[97;45m\x1b[2J\x1b[H"
# The terminal's default colours, handed back at every way out.
RESET = "\x1b[0m"


def drain(master, proc, timeout):
    """What the program writes to `master` until it exits (or its terminal
    closes), for at most `timeout` seconds."""
    data = b""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        ready, _, _ = select.select([master], [], [], 0.1)
        if ready:
            try:
                chunk = os.read(master, 65536)
            except OSError:  # the terminal's other end is closed
                break
            if not chunk:
                break
            data += chunk
        elif proc.poll() is not None:
            # Exited: take what is left, then stop.
            ready, _, _ = select.select([master], [], [], 0.1)
            if not ready:
                break
    return data


def run_on_terminal(script, env_extra=None, timeout=60):
    """Input from a pipe, output to a raw pseudo-terminal (no line-end
    translation). Returns (output bytes, exit status)."""
    if isinstance(script, str):
        script = script.encode("utf-8")
    env = dict(PLAIN_ENV, TERM="xterm")
    env.update(env_extra or {})
    env = {k: v for k, v in env.items() if v is not None}
    master, slave = os.openpty()
    tty.setraw(slave)
    proc = subprocess.Popen([BIN], stdin=subprocess.PIPE, stdout=slave, stderr=subprocess.DEVNULL,
                            env=env)
    os.close(slave)
    proc.stdin.write(script)
    proc.stdin.close()
    data = drain(master, proc, timeout)
    rc = proc.wait(timeout=timeout)
    os.close(master)
    return data, rc


class Interactive:
    """The program with input and output on one pseudo-terminal, as a user
    sees it. expect() waits for text to appear; send() types a line."""

    def __init__(self, env_extra=None):
        env = dict(PLAIN_ENV, TERM="xterm")
        env.update(env_extra or {})
        self.master, slave = os.openpty()
        self.proc = subprocess.Popen([BIN], stdin=slave, stdout=slave, stderr=subprocess.DEVNULL,
                                     env=env, start_new_session=True)
        os.close(slave)
        self.seen = b""

    def expect(self, text, timeout=10):
        want = text.encode("utf-8") if isinstance(text, str) else text
        deadline = time.monotonic() + timeout
        while want not in self.seen:
            left = deadline - time.monotonic()
            if left <= 0:
                raise AssertionError("did not see %r; saw %r" % (want, self.seen[-300:]))
            ready, _, _ = select.select([self.master], [], [], left)
            if ready:
                try:
                    chunk = os.read(self.master, 65536)
                except OSError:
                    chunk = b""
                if not chunk:
                    raise AssertionError("output ended before %r" % want)
                self.seen += chunk
        index = self.seen.index(want) + len(want)
        before, self.seen = self.seen[:index], self.seen[index:]
        return before

    def send(self, line):
        os.write(self.master, line.encode("utf-8") + b"\n")

    def read_available(self):
        """What the program has written and expect() has not taken, without
        waiting for more."""
        data = b""
        while select.select([self.master], [], [], 0)[0]:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                break
            if not chunk:
                break
            data += chunk
        return data

    def close(self):
        try:
            rc = self.proc.wait(timeout=10)
        finally:
            os.close(self.master)
        return rc


class Job(Interactive):
    """The program as a job in the foreground of its own terminal, as a user
    with a shell sees it: input, output and standard error on one
    pseudo-terminal that is the program's controlling terminal, so that
    Ctrl-C and Ctrl-Z typed there arrive as signals and a stop really stops."""

    LAUNCHER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "job_launcher.py")

    def __init__(self, env_extra=None, args=()):
        env = dict(PLAIN_ENV, TERM="xterm")
        env.update(env_extra or {})
        env = {k: v for k, v in env.items() if v is not None}
        self.master, slave = os.openpty()
        # Line ends come out as written (no CR added); keys stay signals.
        attrs = termios.tcgetattr(slave)
        attrs[1] &= ~termios.OPOST
        termios.tcsetattr(slave, termios.TCSANOW, attrs)
        notes_read, notes_write = os.pipe()
        self.proc = subprocess.Popen(
            [sys.executable, self.LAUNCHER, str(notes_write), BIN] + list(args), stdin=slave,
            stdout=slave, stderr=slave, env=env, pass_fds=(notes_write,))
        os.close(slave)
        os.close(notes_write)
        self.notes = os.fdopen(notes_read)
        self.pid = int(self.notes.readline())
        self.seen = b""

    def key(self, byte):
        """Types one control key (b"\\x03" is Ctrl-C, b"\\x1a" Ctrl-Z)."""
        os.write(self.master, byte)

    def wait_stopped(self, timeout=10):
        ready, _, _ = select.select([self.notes], [], [], timeout)
        if not ready:
            raise AssertionError("the program did not stop")
        return self.notes.readline().strip()

    def read_rest(self, timeout=10):
        """Everything the program writes until it exits."""
        data = self.seen + drain(self.master, self.proc, timeout)
        self.seen = b""
        return data

    def close(self):
        try:
            rc = self.proc.wait(timeout=10)
        finally:
            os.close(self.master)
            self.notes.close()
        return rc
