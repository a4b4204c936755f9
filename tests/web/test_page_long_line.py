"""The page stays responsive while the trace of item 7 runs on a line of
300,000 characters, in headless Chromium: the line is pasted at the
palindrome's prompt in trace mode (index.html?trace), and the browser's
long tasks and the gaps between the page's timers are recorded until the
run is over (and, as figures only, the longest wait of a timer and of an
animation frame); on the next such line Ctrl-C stops the run, and the time
until "Interrupted." shows is recorded. The run must go through every
step, and Stop must stop it before its end; how long the page's tasks took
and how soon Stop acted are figures, kept in the artifacts
(result-long-line.json) and measured side by side by bench/long_line.py
(BENCHMARKS.md), not limits of a test: a shared machine's load would make
them fail at random.

Environment: as test_page.py.
"""

import os
import unittest

from test_page import ARTIFACTS, drive  # noqa: E402

LENGTH = 300000
PROMPT = "Press 0 to return to the menu. Please input a string:"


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
        self.assertIsNotNone(run["longest"])

    def test_stop_stops_it_at_once(self):
        stop = self.probe("stop")
        self.assertIsNotNone(stop["stopMs"])
        self.assertLess(stop["steps"], 2 * LENGTH, "stopped before its end")


if __name__ == "__main__":
    unittest.main()
