#!/usr/bin/env python3
"""Whole runs of two builds of the program side by side: the costs that
follow the work (the quiz's questions, item 8's long numbers, the record,
Hanoi to a file), each session run by both programs in turn (and by the
plain C anchor where one is named), medians of the rounds. Before timing,
each session's outputs and files are compared between the two programs:
they must be the same bytes (the time an answer took aside).

    python3 bench/costs.py OLD NEW [--rounds N] [--callgrind]

OLD and NEW are two builds' programs (Release); --only N runs the
sections of point N alone. The anchor, hanoi_out.c,
is built from ../shared/bench/ into a scratch folder. --callgrind also
counts the instructions of the sessions whose counts BENCHMARKS.md gives
(valgrind's callgrind: the same count on every run)."""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ANCHOR = os.path.join(HERE, "..", "..", "shared", "bench", "hanoi_out.c")


def hanoi_moves(n, a="A", b="B", c="C"):
    if n == 0:
        return []
    return hanoi_moves(n - 1, a, c, b) + [a + c] + hanoi_moves(n - 1, b, a, c)


def inputs(folder):
    """The sessions' inputs, as files in `folder`; returns their paths."""
    texts = {
        # English, Hanoi of 14 disks: the first 30 moves answered right.
        "h14quiz": "0\n11\n14\n" + "\n".join(hanoi_moves(14)[:30]) + "\n8\n\n16\n\n",
        "h18": "11\n18\n8\n\n16\n\n",
        "h20": "11\n20\n8\n\n16\n\n",
        # A palindrome of 400,000 characters.
        "pal400k": "7\n" + "ab" * 100000 + "ba" * 100000 + "\n0\n\n16\n\n",
    }
    # Items 7 and 10 on lines of n characters, under --quiz (Enter shows each
    # of the 30 questions' answer) and --step (Enter goes on a step).
    for n in (400, 800, 1600, 3200, 20000):
        palindrome = ("ab" * n)[:n // 2]
        palindrome += palindrome[::-1]
        brackets = "(" * (n // 2) + ")" * (n // 2)
        texts["pal%d" % n] = "7\n%s\n%s0\n\n16\n\n" % (palindrome, "\n" * 30)
        texts["br%d" % n] = "10\n%s\n%s0\n\n16\n\n" % (brackets, "\n" * 30)
        # --step, on a terminal: an Enter for each step (the steps are fewer
        # than 2n + 10), the rest read by the dialogue as empty lines, then
        # the end of the input (Ctrl-D).
        texts["steppal%d" % n] = "7\n%s\n%s\x04" % (palindrome, "\n" * (2 * n + 10))
        texts["stepbr%d" % n] = "10\n%s\n%s\x04" % (brackets, "\n" * (2 * n + 10))
    for digits in (800, 1600, 3200):
        number = ("1234567890" * (digits // 10))[:digits]
        # From base 10 to base 2; Enter shows each question's answer.
        texts["conv%d" % digits] = "8\n10\n2\n%s\n%s\n16\n\n" % (number, "\n" * 40)
    paths = {}
    for name, text in texts.items():
        paths[name] = os.path.join(folder, name + ".txt")
        with open(paths[name], "w") as f:
            f.write(text)
    return paths


def fresh_files(command):
    """Removes the files a command writes: a record is added to, not
    written over, so each run starts without one."""
    for a in command:
        if a.startswith(("--record=", "--trace-json=")) and os.path.exists(a.split("=", 1)[1]):
            os.remove(a.split("=", 1)[1])


def run(command, stdin, out):
    """One run: (wall seconds, CPU seconds of the process)."""
    fresh_files(command)
    with open(stdin, "rb") as i, open(out, "wb") as o:
        start = time.perf_counter()
        proc = subprocess.Popen(command, stdin=i, stdout=o, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(proc.pid, 0)
        wall = time.perf_counter() - start
    if status != 0:
        raise SystemExit("%s exited with %d" % (command, status))
    return wall, usage.ru_utime + usage.ru_stime


def terminal_run(command, stdin):
    """One run with its input and output on a pseudo-terminal (--step waits
    only there): the input written as the terminal takes it, the output
    read as fast as it comes. Returns (wall seconds, CPU seconds)."""
    import pty  # noqa: F401 (os.openpty needs the pty support)
    import select
    with open(stdin, "rb") as f:
        data = f.read()
    fresh_files(command)
    master, slave = os.openpty()
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LANG": "C.UTF-8", "TERM": "xterm",
           "NO_COLOR": "1"}
    start = time.perf_counter()
    proc = subprocess.Popen(command, stdin=slave, stdout=slave, stderr=subprocess.DEVNULL,
                            env=env, start_new_session=True)
    os.close(slave)
    os.set_blocking(master, False)
    sent = 0
    while True:
        want_write = [master] if sent < len(data) else []
        ready, writable, _ = select.select([master], want_write, [], 0.5)
        if writable:
            try:
                sent += os.write(master, data[sent:sent + 512])
            except BlockingIOError:
                pass
        if ready:
            try:
                if not os.read(master, 1 << 16):
                    break
            except (BlockingIOError, InterruptedError):
                pass
            except OSError:
                break
        elif proc.poll() is not None:
            break
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    os.close(master)
    if status != 0:
        raise SystemExit("%s exited with %d" % (command, status))
    return wall, usage.ru_utime + usage.ru_stime


def untimed(data):
    return re.sub(rb'"ms":\d+', b'"ms":0', data)


def outputs(command, stdin, folder):
    """What a run writes: its standard output and the files it names."""
    out = os.path.join(folder, "out.txt")
    run(command, stdin, out)
    files = [a.split("=", 1)[1] for a in command if a.startswith(("--record=", "--trace-json="))]
    result = [open(out, "rb").read()] + [open(f, "rb").read() for f in files]
    return [untimed(r) for r in result]


def measure(cases, rounds, folder):
    """cases: (label, command, stdin); all run in turn, the order turned
    round every round. Returns label -> (median wall, median CPU)."""
    times = {label: [] for label, _, _ in cases}
    out = os.path.join(folder, "timed.txt")
    for r in range(rounds):
        order = cases if r % 2 == 0 else list(reversed(cases))
        for label, command, stdin in order:
            on_terminal = "--step" in command
            times[label].append(terminal_run(command, stdin) if on_terminal else
                                run(command, stdin, out))
    return {label: (statistics.median(w for w, _ in t), statistics.median(c for _, c in t))
            for label, t in times.items()}


def instructions(command, stdin, folder):
    log = os.path.join(folder, "callgrind.log")
    with open(stdin, "rb") as i:
        subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
                        "--log-file=" + log] + command, stdin=i, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True)
    with open(log) as f:
        return int(re.search(r"Collected : (\d+)", f.read()).group(1))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--rounds", type=int, default=15)
    parser.add_argument("--callgrind", action="store_true")
    parser.add_argument("--only", action="append", default=[],
                        help="the sections of this number only (1 to 5); may be repeated")
    args = parser.parse_args()
    old, new = os.path.realpath(args.old), os.path.realpath(args.new)
    folder = tempfile.mkdtemp()
    try:
        anchor = os.path.join(folder, "hanoi_out")
        subprocess.run(["gcc", "-O2", "-o", anchor, ANCHOR], check=True)
        with open(os.path.join(folder, "none.txt"), "w"):
            pass
        paths = inputs(folder)
        record = "--record=" + os.path.join(folder, "r.jsonl")
        trace = "--trace-json=" + os.path.join(folder, "t.jsonl")

        lines = lambda item, mode: [
            ("%s %d" % (who, n), [prog, mode], "%s%d" % (item, n))
            for n in (400, 800, 1600, 3200, 20000) for who, prog in (("before", old), ("after", new))
            if who == "after" or n <= 800]
        sections = [
            ("1. item 7, a palindrome, --quiz", lines("pal", "--quiz")),
            ("1. item 7, a palindrome, --step on a terminal", lines("steppal", "--step")),
            ("1. item 10, nested brackets, --quiz", lines("br", "--quiz")),
            ("1. item 10, nested brackets, --step on a terminal", lines("stepbr", "--step")),
            ("1. items 7 and 10, 20,000 characters, --trace", [
                ("after item 7", [new, "--trace"], "pal20000"),
                ("after item 10", [new, "--trace"], "br20000")]),
            ("2. Hanoi 14, --quiz (30 asked)", [
                ("before --quiz", [old, "--quiz"], "h14quiz"),
                ("after --quiz", [new, "--quiz"], "h14quiz"),
                ("before --quiz --record", [old, "--quiz", record], "h14quiz"),
                ("after --quiz --record", [new, "--quiz", record], "h14quiz")]),
            ("3. item 8, 10 to 2, --trace-json", [
                ("%s %d digits" % (who, d), [prog, trace], "conv%d" % d)
                for d in (800, 1600, 3200) for who, prog in (("before", old), ("after", new))]),
            ("3. item 8, 10 to 2, --quiz", [
                ("%s %d digits" % (who, d), [prog, "--quiz"], "conv%d" % d)
                for d in (800, 1600, 3200) for who, prog in (("before", old), ("after", new))]),
            ("4. Hanoi 18, --record", [
                ("before plain", [old], "h18"), ("before --record", [old, record], "h18"),
                ("after plain", [new], "h18"), ("after --record", [new, record], "h18")]),
            ("4. a palindrome of 400,000 characters, --record", [
                ("before plain", [old], "pal400k"), ("before --record", [old, record], "pal400k"),
                ("after plain", [new], "pal400k"), ("after --record", [new, record], "pal400k")]),
            ("5. Hanoi 20 to a file", [
                ("anchor buffered", [anchor, "20", "buffered"], "none"),
                ("anchor printf", [anchor, "20", "stdio"], "none"),
                ("before", [old], "h20"), ("after", [new], "h20")]),
        ]
        stdin = lambda name: os.path.join(folder, name + ".txt")
        for title, cases in sections:
            if args.only and not any(title.startswith(o + ".") for o in args.only):
                continue
            # The same bytes from both programs, session by session: but
            # items 7 and 10 now show their stack's growth (a line and an
            # event of each), and a run's title in the record is the start
            # of a long line.
            for label, command, name in cases:
                if label.startswith("before") and not title.startswith("1."):
                    twin = [new] + command[1:]
                    mine, theirs = outputs(command, stdin(name), folder), outputs(
                        twin, stdin(name), folder)
                    if name.startswith("pal") and record in command:
                        mine, theirs = mine[:1], theirs[:1]
                    if mine != theirs:
                        raise SystemExit("%s: %s writes other bytes" % (title, label))
            print(title)
            result = measure([(l, c, stdin(n)) for l, c, n in cases], args.rounds, folder)
            for label, (wall, cpu) in result.items():
                print("  %-28s wall %8.4f s  CPU %8.4f s" % (label, wall, cpu))
            sys.stdout.flush()

        if args.callgrind:
            print("instructions (callgrind)")
            for label, command, name in [
                    ("Hanoi 14 --quiz before", [old, "--quiz"], "h14quiz"),
                    ("Hanoi 14 --quiz after", [new, "--quiz"], "h14quiz"),
                    ("Hanoi 14 --quiz --record before", [old, "--quiz", record], "h14quiz"),
                    ("Hanoi 14 --quiz --record after", [new, "--quiz", record], "h14quiz"),
                    ("Hanoi 18 before", [old], "h18"),
                    ("Hanoi 18 --record before", [old, record], "h18"),
                    ("Hanoi 18 after", [new], "h18"),
                    ("Hanoi 18 --record after", [new, record], "h18"),
                    ("palindrome 400k before", [old], "pal400k"),
                    ("palindrome 400k --record before", [old, record], "pal400k"),
                    ("palindrome 400k after", [new], "pal400k"),
                    ("palindrome 400k --record after", [new, record], "pal400k"),
                    ("Hanoi 20 before", [old], "h20"),
                    ("Hanoi 20 after", [new], "h20"),
                    ("Hanoi 20 anchor buffered", [anchor, "20", "buffered"], "none")]:
                print("  %-34s %14s" % (label, format(instructions(command, stdin(name), folder),
                                                        ",")))
    finally:
        shutil.rmtree(folder)


if __name__ == "__main__":
    main()
