"""The page stays responsive while the trace of item 7 runs on a line of
300,000 characters, in headless Chromium: the line is pasted at the
palindrome's prompt in trace mode (index.html?trace), and the browser's
long tasks and the gaps between the page's timers are recorded until the
run is over (and, as figures only, the longest wait of a timer and of an
animation frame); on the next such line Ctrl-C stops the run, and the time
until "Interrupted." shows is recorded. No task of the page's main thread may take
more than 100 ms while it runs (the program gives the page its turn at a
checkpoint of each character, and the page takes a pasted line and the
run's 600,000 events in turns of its own), and Stop must act within 0.3 s.
The figures are kept in the artifacts (result-long-line.json).

Environment: as test_page.py.
"""

import os
import unittest

from test_page import ARTIFACTS, drive  # noqa: E402

LENGTH = 300000
PROMPT = "Press 0 to return to the menu. Please input a string:"
# The budget of one turn of the page's main thread, and of Stop.
LONGEST_TASK_MS = 100
STOP_MS = 300


def scenario():
    return {"name": "long line", "query": "?trace", "viewport": [1280, 900], "actions": [
        {"waitRow": "Please choose:"}, {"focus": ".xterm-helper-textarea"}, {"type": "7"}, {"key": "Enter"},
        {"waitRow": PROMPT},
        {"longLine": {"length": LENGTH}, "as": "run"},
        # The run is over: the program asks for the next line.
        {"longLine": {"length": LENGTH, "stopAfter": 1500}, "as": "stop"},
    ]}


class LongLine(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        os.makedirs(ARTIFACTS, exist_ok=True)
        cls.result = drive([scenario()], "plan-long-line.json", "result-long-line.json")["long line"]

    def probe(self, name):
        self.assertEqual([], self.result["errors"])
        return self.result["probes"][name]

    def test_the_trace_of_a_long_line_never_blocks_the_page(self):
        run = self.probe("run")
        # Every character pushed and popped (and the growths of s), each a
        # step of the panel.
        self.assertGreaterEqual(run["steps"], 2 * LENGTH)
        self.assertLessEqual(run["longest"], LONGEST_TASK_MS, run)

    def test_stop_stops_it_at_once(self):
        stop = self.probe("stop")
        self.assertIsNotNone(stop["stopMs"])
        self.assertLessEqual(stop["stopMs"], STOP_MS, stop)
        self.assertLess(stop["steps"], 2 * LENGTH, "stopped before its end")
        self.assertLessEqual(stop["longest"], LONGEST_TASK_MS, stop)


if __name__ == "__main__":
    unittest.main()
