#!/usr/bin/env python3
"""Whole-process timings on a pseudo-terminal, measured side by side.

  bench/terminal.py [path/to/sqstack [path/to/another/sqstack ...]]

1. Hanoi with 20 disks (1,048,575 move lines, 32.5 MB) written to a
   pseudo-terminal with a reader draining it, against `cat` of the same bytes
   into a pseudo-terminal. Runs alternate; medians and their ratio to `cat`.
2. How long Ctrl-C takes to bring the menu back during Hanoi 25 and N
   queens 15: from the key to "Interrupted." on the terminal.
"""

import os
import select
import statistics
import subprocess
import sys
import tempfile
import time
import tty

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))

HANOI_20 = b"11\n20\n8\n\n16\n\n"
ENV = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LANG": "C.UTF-8", "TERM": "xterm"}


def drained_run(command, stdin_data):
    """Runs `command` with its output on a raw pseudo-terminal that is read
    as fast as it comes; returns (seconds, bytes read)."""
    master, slave = os.openpty()
    tty.setraw(slave)
    start = time.perf_counter()
    proc = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=slave,
                            stderr=subprocess.DEVNULL, env=ENV)
    os.close(slave)
    proc.stdin.write(stdin_data)
    proc.stdin.close()
    total = 0
    while True:
        ready, _, _ = select.select([master], [], [], 1)
        if not ready:
            if proc.poll() is not None:
                break
            continue
        try:
            chunk = os.read(master, 1 << 16)
        except OSError:
            break
        if not chunk:
            break
        total += len(chunk)
    proc.wait()
    elapsed = time.perf_counter() - start
    os.close(master)
    return elapsed, total


def terminal_output(programs, rounds=7):
    with tempfile.NamedTemporaryFile() as bytes_file:
        # The same bytes the program writes on a terminal, for cat.
        subprocess.run([programs[0]], input=HANOI_20, stdout=bytes_file,
                       env=dict(ENV, CLICOLOR_FORCE="1"), check=True)
        bytes_file.flush()
        size = os.path.getsize(bytes_file.name)
        times = {p: [] for p in programs}
        times["cat"] = []
        for _ in range(rounds):
            for p in programs:
                times[p].append(drained_run([p], HANOI_20)[0])
            times["cat"].append(drained_run(["cat", bytes_file.name], b"")[0])
    cat = statistics.median(times["cat"])
    print("Hanoi 20 to a pseudo-terminal, %d bytes, median of %d:" % (size, rounds))
    for name, values in times.items():
        median = statistics.median(values)
        print("  %-40s %7.3f s  ratio to cat %5.2f" % (name, median, median / cat))


def reaction(program, rounds=5):
    import terminal
    terminal.BIN = program
    for label, item, entry, marker in (("Hanoi 25", "11", "25", "\tStep 20000: "),
                                       ("N queens 15", "14", "15", "\n\t.........\n")):
        delays = []
        for _ in range(rounds):
            job = terminal.Job()
            job.expect("Please choose:")
            job.send(item)
            job.expect(": ")
            job.send(entry)
            job.expect(marker, timeout=60)
            time.sleep(0.3)
            start = time.perf_counter()
            job.key(b"\x03")
            job.expect("Interrupted.", timeout=10)
            delays.append(time.perf_counter() - start)
            job.expect("Press ANY key")
            job.send("")
            job.expect("Please choose:")
            job.key(b"\x03")
            job.close()
        print("  Ctrl-C during %-12s median %.1f ms, worst %.1f ms over %d runs"
              % (label, statistics.median(delays) * 1000, max(delays) * 1000, rounds))


def main():
    programs = [os.path.abspath(p) for p in sys.argv[1:]] or [
        os.path.join(HERE, "..", "build", "sqstack")]
    terminal_output(programs)
    print("Ctrl-C back to the menu (%s):" % programs[0])
    reaction(programs[0])


if __name__ == "__main__":
    main()
