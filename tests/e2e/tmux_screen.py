"""A program in a detached tmux window of a given size, on a tmux server of
its own: its socket is private to the window (`tmux -L`), and no tmux
command sees the TMUX of a tmux the tests may have been started in, so the
tests run the same inside tmux as outside it. Closing the window ends its
server and the program in it; so does the end of the test process, for a
window a test forgot."""

import atexit
import itertools
import os
import subprocess
import time

_numbers = itertools.count(1)
_open = set()


def _tmux_env(env):
    env = dict(env)
    env.pop("TMUX", None)
    env.pop("TMUX_PANE", None)
    return env


class TmuxScreen:
    def __init__(self, command, env, width=80, height=24):
        self.socket = "sqstack-test-%d-%d" % (os.getpid(), next(_numbers))
        self.env = _tmux_env(env)
        self.tmux("new-session", "-d", "-s", "sqstack", "-x", str(width), "-y", str(height),
                  command)
        _open.add(self)

    def tmux(self, *args, check=True):
        return subprocess.run(["tmux", "-L", self.socket, *args], env=self.env, check=check,
                              capture_output=True, text=True)

    def send(self, *lines, pause=0.15):
        """Types each line and Enter."""
        for line in lines:
            self.tmux("send-keys", "-t", "sqstack", "-l", line)
            self.tmux("send-keys", "-t", "sqstack", "Enter")
            time.sleep(pause)

    def keys(self, *keys):
        """Presses tmux's named keys (C-c, Up, ...)."""
        self.tmux("send-keys", "-t", "sqstack", *keys)

    def text(self):
        return self.tmux("capture-pane", "-p", "-t", "sqstack").stdout

    def wait_for(self, needle, timeout=30):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            screen = self.text()
            if needle in screen:
                return screen
            time.sleep(0.1)
        raise AssertionError("did not see %r on:\n%s" % (needle, self.text()))

    def close(self):
        self.tmux("kill-server", check=False)
        _open.discard(self)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


@atexit.register
def _close_all():
    for screen in list(_open):
        screen.close()
