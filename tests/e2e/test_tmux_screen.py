"""The tmux windows of the screen tests, as they behave when the tests run
inside a tmux of a developer's: each window talks to its own server, never
to the one named by TMUX, and closing it leaves no server and no program
behind."""

import os
import shutil
import subprocess
import time
import unittest

from tmux_screen import TmuxScreen
from transcript import BIN, PLAIN_ENV, posix_only


@posix_only("tmux")
@unittest.skipUnless(shutil.which("tmux"), "tmux is not installed")
class WindowsOfTheirOwn(unittest.TestCase):
    def setUp(self):
        # As inside a developer's tmux: TMUX names that tmux's socket (here
        # one that does not exist, so that a command sent there fails).
        self.saved = {k: os.environ.get(k) for k in ("TMUX", "TMUX_PANE")}
        os.environ["TMUX"] = "/tmp/no-such-tmux-socket-%d,1,0" % os.getpid()
        os.environ["TMUX_PANE"] = "%0"

    def tearDown(self):
        for key, value in self.saved.items():
            if value is None:
                os.environ.pop(key, None)
            else:
                os.environ[key] = value

    def test_a_window_inside_tmux_is_seen_and_closed_whole(self):
        env = dict(os.environ, **PLAIN_ENV)
        screen = TmuxScreen(BIN, env)
        try:
            screen.wait_for("Please choose:")
            pid = screen.tmux("display-message", "-p", "-t", "sqstack", "#{pane_pid}").stdout
            self.assertTrue(pid.strip().isdigit(), pid)
        finally:
            screen.close()
        # Its server is gone, and the program with it.
        self.assertNotEqual(subprocess.run(["tmux", "-L", screen.socket, "ls"],
                                           capture_output=True).returncode, 0)
        # The program hears its terminal hang up and ends.
        deadline = time.monotonic() + 5
        while os.path.exists("/proc/%s" % pid.strip()) and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertFalse(os.path.exists("/proc/%s" % pid.strip()))


if __name__ == "__main__":
    unittest.main()
