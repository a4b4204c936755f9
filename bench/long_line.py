#!/usr/bin/env python3
"""The page's responsiveness on a long line, side by side: item 7 in trace
mode (index.html?trace) on a palindrome of 300,000 characters pasted at its
prompt, then on another, stopped by Ctrl-C 1.5 s after its paste, as
tests/web/test_page_long_line.py drives it (tests/web/drive_page.js, its
longLine action), on each site named, the sites interleaved, each run in a
freshly loaded page. Prints, per site, the medians (and ranges) of: the
longest task of the page's main thread while the line runs (long tasks as
Chromium reports them, 50 ms and more), the number of such tasks, the
longest wait of a timer and of an animation frame, the run's time from the
paste to its end, the longest task in the stopped run, and Stop: from
Ctrl-C to "Interrupted." on the screen.

    bench/long_line.py REPEAT SITE [OTHER_SITE ...]   (bench/run_web.sh N longline)
"""

import json
import os
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))

from test_page_long_line import scenario  # noqa: E402

DRIVER = os.path.join(HERE, "..", "tests", "web", "drive_page.js")


def once(site):
    with tempfile.TemporaryDirectory() as folder:
        plan = os.path.join(folder, "plan.json")
        result = os.path.join(folder, "result.json")
        with open(plan, "w") as f:
            json.dump({"scenarios": [scenario()], "waitSeconds": 120}, f)
        subprocess.run(["node", DRIVER, site, plan, result], check=True, timeout=900)
        with open(result) as f:
            record = json.load(f)["long line"]
    if record["errors"]:
        raise SystemExit("%s: %s" % (site, record["errors"]))
    return record["probes"]


def summary(values, unit="ms"):
    median = "%.0f" % statistics.median(values) + (" " + unit if unit else "")
    return "%s (%.0f-%.0f)" % (median, min(values), max(values))


def main():
    repeat, sites = int(sys.argv[1]), sys.argv[2:]
    seen = {site: [] for site in sites}
    for _ in range(repeat):
        for site in sites:
            seen[site].append(once(site))
    rows = [
        ("longest task while the line runs", lambda p: p["run"]["longest"], "ms"),
        ("tasks of 50 ms and more while it runs", lambda p: len(p["run"]["tasks"]), ""),
        ("longest wait of a timer", lambda p: p["run"]["longestGap"], "ms"),
        ("longest wait of an animation frame", lambda p: p["run"]["longestFrame"], "ms"),
        ("the run, paste to its end", lambda p: p["run"]["ms"], "ms"),
        ("longest task in the run stopped", lambda p: p["stop"]["longest"], "ms"),
        ("Stop: Ctrl-C to \"Interrupted.\" shown", lambda p: p["stop"]["stopMs"], "ms"),
    ]
    print("| What | " + " | ".join(os.path.relpath(site) for site in sites) + " |")
    print("|---|" + "---|" * len(sites))
    for name, value, unit in rows:
        print("| %s | %s |" % (name, " | ".join(summary([value(p) for p in seen[site]], unit) for site in sites)))


if __name__ == "__main__":
    main()
