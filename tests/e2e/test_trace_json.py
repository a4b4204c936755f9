"""sqstack --trace-json=FILE: every event of every run as one JSON object per
line, through the real program. The screen is what it is without the
option; each line parses; each run starts with a "run" event and ends with an
"end" event; no event but the run's first carries a whole stack; and each
push, pop and clear, replayed on the run's starting stacks, gives every stack
at every event."""

import json
import os
import re
import subprocess
import tempfile
import unittest

from test_puzzles_hanoi import moves
from test_trace import with_stack
from program_words import say
from transcript import BIN, PLAIN_ENV, UNDER_WINE, posix_only, run, EXIT_BYTES, EXIT


def traced(script, args=(), cwd=None, env=None):
    """Runs `script` with the events written to a file; returns (stdout
    bytes, exit status, the events)."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "trace.jsonl")
        out, rc = run(script, args=("--trace-json=" + path,) + tuple(args), cwd=cwd, env=env)
        with open(path, "rb") as f:
            lines = f.read().decode("utf-8").split("\n")
    assert lines[-1] == "", "the file ends with a line end"
    return out, rc, [json.loads(line) for line in lines[:-1]]


def runs(events):
    """The events grouped by run, in order."""
    grouped = {}
    for e in events:
        grouped.setdefault(e["run"], []).append(e)
    return [grouped[k] for k in sorted(grouped)]


class JsonLines(unittest.TestCase):
    maxDiff = None

    def check_runs(self, events, items):
        """The shape every run has (`items`: the menu items of the runs, in
        order, or one item for all); returns the runs."""
        all_runs = runs(events)
        self.assertTrue(all_runs)
        numbers = [r[0]["run"] for r in all_runs]
        self.assertEqual(sorted(set(numbers)), numbers)
        for r in all_runs:
            self.assertEqual("run", r[0]["event"])
            self.assertEqual("end", r[-1]["event"])
            self.assertEqual("done", r[-1]["how"])
            self.assertEqual(len(r), r[-1]["steps"])
            self.assertEqual(2, r[0]["version"])
            for e in r[1:]:
                self.assertNotIn("contents", e)
                self.assertNotIn("stacks", e)
            self.assertEqual(list(range(1, len(r) + 1)), [e["step"] for e in r])
            item = items if isinstance(items, int) else items[all_runs.index(r)]
            self.assertEqual({item}, {e["item"] for e in r})
            self.assertIsInstance(r[0]["title"], str)
        return all_runs

    def replay(self, a_run):
        """Applies each push, pop and clear to the run's starting stacks (a
        pop takes the value on top) and keeps the stack after each such event
        in its "contents"; returns how many it replayed."""
        stacks = {name: list(contents) for name, contents in a_run[0]["stacks"].items()}
        replayed = 0
        for e in a_run[1:]:
            kind = e["event"]
            if kind not in ("push", "pop", "clear"):
                continue
            self.assertIn(e["stack"], stacks, e)
            stack = stacks[e["stack"]]
            if kind == "push":
                stack.append(e["value"])
            elif kind == "pop":
                self.assertTrue(stack, e)
                self.assertEqual(stack[-1], e["value"], e)
                stack.pop()
            else:
                stack.clear()
            e["contents"] = list(stack)
            replayed += 1
        return replayed

    def check(self, script, items, args=()):
        plain, _ = run(script, args=args)
        out, rc, events = traced(script, args)
        # The screen is exactly what it is without the option.
        self.assertEqual(plain, out)
        self.assertEqual(0, rc)
        all_runs = self.check_runs(events, items)
        replayed = sum(self.replay(r) for r in all_runs)
        return all_runs, replayed

    def test_stack_commands_with_growth(self):
        cases = [
            # (script, the runs' items, pushes, pops and clears replayed)
            ("1\n\n1\n\n", [1, 1], 120),
            ("3\n7\n\n", [3], 1),
            ("1\n\n4\n\n", [1, 4], 61),
            ("1\n\n6\n\n", [1, 6], 61),
            ("1\n\n2\n\n5\n\n", [1, 2, 5], 60),
        ]
        for script, items, changes in cases:
            with self.subTest(script=script):
                _, replayed = self.check(script + EXIT, items)
                self.assertEqual(changes, replayed)
        # The second 60 pushes grow the array from 60 to 120 slots.
        _, _, events = traced("1\n\n1\n\n" + EXIT)
        second = runs(events)[1]
        self.assertEqual({"s": 60}, second[0]["capacity"])
        grows = [(e["from"], e["to"], e["copied"]) for e in second if e["event"] == "grow"]
        self.assertEqual([(60 + 10 * k, 70 + 10 * k, 60 + 10 * k) for k in range(6)], grows)

    def test_palindromes_and_brackets(self):
        all_runs, replayed = self.check("7\nmadam\nmadman\n0\n\n" + EXIT, 7)
        # The 0 that leaves the item is no run.
        self.assertEqual(["palindrome madam", "palindrome madman"],
                         [r[0]["title"] for r in all_runs])
        self.assertEqual(list("madam"), all_runs[0][0]["line"])
        # madman: the first pop, n, differs from the first character, m.
        pops = [e for e in all_runs[1] if e["event"] == "pop"]
        self.assertEqual([("n", "m", False, 0)],
                         [(e["value"], e["expected"], e["same"], e["index"]) for e in pops])
        # madam's 10; madman's 6 pushes and a pop.
        self.assertEqual(10 + 7, replayed)
        all_runs, _ = self.check("10\n([)]\nx{y}z\n0\n\n" + EXIT, 10)
        stray = [e for e in all_runs[0] if e.get("stray")]
        self.assertEqual(1, len(stray))
        self.assertEqual(")", stray[0]["value"])
        self.assertEqual(["(", "[", ")"], stray[0]["contents"])

    def test_palindromes_and_brackets_grow_their_stack_in_steps(self):
        # The 11th character pushed grows `s` from 10 to 20 slots: an event
        # of its own, with its line, right before that push; each run says
        # the capacity it starts with. Brackets grow as palindromes do.
        for item, line in ((7, "abcdefghijk"), (10, "(" * 11 + ")" * 11)):
            with self.subTest(item=item):
                script = "0\n%d\n%s\n%s\n0\n\n" % (item, line, line) + EXIT
                all_runs, _ = self.check(script, item)
                self.assertEqual([{"s": 10}, {"s": 20}], [r[0]["capacity"] for r in all_runs[:2]])
                grows = [e for e in all_runs[0] if e["event"] == "grow"]
                self.assertEqual([("s", 10, 20, 10)],
                                 [(e["stack"], e["from"], e["to"], e["copied"]) for e in grows])
                after = all_runs[0][all_runs[0].index(grows[0]) + 1]
                self.assertEqual(("push", 10), (after["event"], after["contents"][:-1] and
                                                len(after["contents"][:-1])))
                self.assertEqual(say("kGrow", 10, 20, 10, place="line"), grows[0]["text"])
                # The array keeps its 20 slots: the next line does not grow it.
                self.assertEqual([], [e for e in all_runs[1] if e["event"] == "grow"])
                out, _ = run(script, args=("--trace",))
                self.assertIn("  | " + say("kGrow", 10, 20, 10, place="line") + "\n",
                              out.decode("utf-8"))

    def test_characters_are_utf8_whatever_the_input(self):
        gbk = dict(PLAIN_ENV, LC_ALL="zh_CN.GBK")
        for env, line in ((None, "上海上\n".encode()), (gbk, "上海上\n".encode("gbk"))):
            with self.subTest(gbk=env is not None):
                _, rc, events = traced(b"7\n" + line + b"0\n\n" + EXIT_BYTES, env=env)
                self.assertEqual(0, rc)
                first = runs(events)[0]
                self.assertEqual("palindrome 上海上", first[0]["title"])
                # The title as shown, in the menu's language (Chinese at start).
                self.assertEqual("回文 上海上", first[0]["heading"])
                self.assertEqual(["上", "海", "上"], first[0]["line"])
                self.replay(first)
                self.assertEqual(["上", "海", "上"], first[3]["contents"])
        # A byte of no character is the text \xhh.
        _, _, events = traced(b"7\na\xff\n0\n\n" + EXIT_BYTES)
        self.assertNotIn("contents", runs(events)[0][2])
        self.assertEqual(["a", "\\xff"], runs(events)[0][0]["line"])

    def test_expression(self):
        all_runs, _ = self.check("12\n3*(7-2)\n12)\n\n0\n\n" + EXIT, 12)
        first = all_runs[0]
        self.assertEqual("expression 3*(7-2)", first[0]["title"])
        self.assertEqual("表达式 3*(7-2)", first[0]["heading"])
        self.assertEqual({"opter": [], "opval": []}, first[0]["stacks"])
        # After choice 0 the title is shown in English too.
        _, _, events = traced("0\n3\n7\n\n" + EXIT)
        self.assertEqual(("push 7", "push 7"), (events[0]["title"], events[0]["heading"]))
        self.assertEqual([("push", "opter", "#"), ("push", "opval", 3)],
                         [(e["event"], e["stack"], e["value"]) for e in first[1:3]])
        rows = [e for e in first if e["event"] == "note"]
        self.assertEqual(12, len(rows))
        self.assertEqual((")", "reduce 7 - 2 = 5"), (rows[6]["read"], rows[6]["action"]))
        # The row's words, in the menu's language (Chinese at start), beside
        # the English action; every row has both.
        self.assertEqual("归约 7 - 2 = 5", rows[6]["words"])
        self.assertEqual(["操作数 3 入栈", "* 入栈", "( 入栈"], [r["words"] for r in rows[:3]])
        self.assertTrue(all(r["words"] in r["text"] and r["action"] for r in rows))
        _, _, events = traced("0\n12\n1+2\n0\n\n" + EXIT)
        english = [e for e in events if e["event"] == "note" and "action" in e]
        self.assertEqual(["push operand 1", "push +", "push operand 2"], [e["words"] for e in english[:3]])
        self.assertEqual([e["action"] for e in english], [e["words"] for e in english])
        self.assertEqual("\n", rows[8]["read"])
        # What a line left on opval starts the next run's stacks.
        self.assertEqual({"opter": [], "opval": []}, all_runs[1][0]["stacks"])

    def test_every_heading_is_in_the_menus_language(self):
        # One run of each item with the Chinese menu, then with the English.
        script = ("1\n\n2\n\n3\n5\n\n4\n\n5\n\n6\n\n7\n12321\n0\n\n8\n10\n2\n6\n\n9\n121\n888\n\n10\n()\n0\n\n"
                  "11\n2\n8\n\n12\n1+2\n0\n\n13\n\n\n14\n4\n\n15\n\n\n")
        _, rc, events = traced(script + "0\n" + script + EXIT)
        self.assertEqual(0, rc)
        starts = [e for e in events if e["event"] == "run"]
        chinese, english = starts[:len(starts) // 2], starts[len(starts) // 2:]
        self.assertEqual(list(range(1, 16)), sorted({e["item"] for e in chinese}))
        for e in chinese:
            with self.subTest(title=e["title"]):
                self.assertEqual([], re.findall(r"[A-Za-z]{2,}", e["heading"]), e["heading"])
        self.assertEqual(["4 皇后，递归搜索", "4 皇后，栈搜索"], [e["heading"] for e in chinese if e["item"] == 14])
        self.assertEqual([e["title"] for e in chinese], [e["title"] for e in english])
        self.assertEqual([e["title"] for e in english], [e["heading"] for e in english])
        self.assertEqual(["4 queens, recursive search", "4 queens, stack search"],
                         [e["title"] for e in english if e["item"] == 14])

    def test_hanoi_moves_are_the_moves_printed(self):
        out, rc, events = traced("11\n4\n2\n8\n\n" + EXIT)
        self.assertEqual(0, rc)
        all_runs = self.check_runs(events, 11)
        # The 8 that leaves the item is solved but is no run.
        self.assertEqual([4, 2], [r[0]["disks"] for r in all_runs])
        for r in all_runs:
            n = r[0]["disks"]
            got = [(e["from"], e["to"]) for e in r if e["event"] == "move"]
            self.assertEqual(moves(n), got)
            # Each call with disks opens a frame and closes it again.
            self.assertEqual(2 * (2 ** n - 1), self.replay(r))
            frames = []
            for e in r:
                if e.get("stack") == "frames":
                    frames = e["contents"]
                if e["event"] == "move":
                    # The call on top makes the move: its disk count is the disk.
                    self.assertEqual(e["disk"], frames[-1]["n"])
                    self.assertEqual(e["from"], frames[-1]["from"])
                    self.assertEqual(e["to"], frames[-1]["to"])
            self.assertEqual([], frames)
        printed = [tuple(line.split("Move from ")[1].split(" to "))
                   for line in out.decode().split("\n") if "Move from" in line]
        self.assertEqual(moves(4) + moves(2) + moves(8), printed)

    def test_knapsack_queens_and_maze(self):
        all_runs, replayed = self.check("13\n\n\n" + EXIT, 13)
        self.assertEqual(1, len(all_runs))
        self.assertEqual([1, 8, 4, 3, 5, 2], all_runs[0][0]["items"])
        self.assertEqual(4, len([e for e in all_runs[0] if "solution" in e]))
        self.assertGreater(replayed, 20)
        all_runs, replayed = self.check("14\n4\n\n" + EXIT, 14)
        self.assertEqual(["recursive", "stack"], [r[0]["search"] for r in all_runs])
        for r in all_runs:
            solutions = [e for e in r if "solution" in e]
            self.assertEqual(2, len(solutions))
        self.assertEqual([[1, 3, 0, 2], [2, 0, 3, 1]],
                         [e["contents"] for e in all_runs[1] if e["event"] == "push"
                          and len(e["contents"]) == 4 and e["safe"]])
        all_runs, replayed = self.check("15\n\n\n" + EXIT, 15)
        start = all_runs[0][0]
        self.assertEqual(12, len(start["grid"]))
        self.assertEqual([14] * 12, [len(row) for row in start["grid"]])
        self.assertEqual([1, 1], start["start"])
        ways = [e["way"] for e in all_runs[0] if "way" in e]
        self.assertEqual(["down", "down", "right"], ways[:3])
        self.assertTrue(any(e.get("dead_end") for e in all_runs[0]))
        road = [e["road"] for e in all_runs[0] if "road" in e]
        self.assertEqual(list(range(len(road), 0, -1)), road)

    def test_conversion_and_palindrome_numbers(self):
        all_runs, _ = self.check("8\n16\n2\nff\n\n" + EXIT, 8)
        divisions = [e for e in all_runs[0] if "dividend" in e]
        # Each digit goes in front of the digits before it.
        self.assertEqual("11111111", "".join(e["digit"] for e in reversed(divisions)))
        self.assertEqual(8, len(divisions))
        # A long number: each division's text is its words and the digits so
        # far as a stack fitted to the line, the newest kept, however many
        # there are; the dividend and the quotient stay whole.
        number = "7" * 60
        all_runs, _ = self.check("0\n8\n10\n2\n%s\n\n" % number + EXIT, 8)
        divisions = [e for e in all_runs[0] if "dividend" in e]
        self.assertEqual(len(bin(int(number))) - 2, len(divisions))
        stack = []
        for e in divisions:
            stack.append(e["digit"])
            words = "%s / 2 = %s remainder %d, push digit %s" % (
                e["dividend"], e["quotient"], e["remainder"], e["digit"])
            self.assertEqual(with_stack(words, stack), e["text"])
            self.assertLessEqual(len(e["text"]) - len(words) - 2, 68)
        self.assertEqual(bin(int(number))[2:], "".join(reversed(stack)))
        all_runs, _ = self.check("9\n232\n888\n\n" + EXIT, 9)
        # The 888 that leaves the item is examined without a run.
        self.assertEqual(1, len(all_runs))
        bases = [e for e in all_runs[0] if "base" in e]
        self.assertEqual(list(range(2, 63)), [e["base"] for e in bases])
        self.assertEqual([10, 11, 28, 57], [e["base"] for e in bases if e["palindrome"]])


class TheFile(unittest.TestCase):
    def test_a_file_that_cannot_be_opened(self):
        for arg in ("--trace-json=/nonexistent/folder/trace.jsonl", "--trace-json=",
                    "--trace-json"):
            proc = subprocess.run([BIN, arg], input=EXIT_BYTES, capture_output=True,
                                  env=PLAIN_ENV, timeout=30)
            self.assertEqual(2, proc.returncode, arg)
            self.assertEqual(b"", proc.stdout, arg)
            self.assertEqual(1, proc.stderr.count(b"\n"), proc.stderr)
            self.assertTrue(proc.stderr.startswith(b"sqstack: "), proc.stderr)

    @posix_only("/dev/stderr and /dev/full")
    def test_standard_error_and_a_failing_write(self):
        script = b"11\n3\n8\n\n" + EXIT_BYTES
        plain = subprocess.run([BIN], input=script, capture_output=True, env=PLAIN_ENV,
                               timeout=60)
        to_stderr = subprocess.run([BIN, "--trace-json=/dev/stderr"], input=script,
                                   capture_output=True, env=PLAIN_ENV, timeout=60)
        self.assertEqual(plain.stdout, to_stderr.stdout)
        events = [json.loads(line) for line in to_stderr.stderr.decode().splitlines()]
        # Per move: the move, and the frame its call opened and closed; the 8
        # that leaves the item is no run.
        self.assertEqual(2 + 3 * 7, len(events))
        # A disk that is full: one line on standard error, the session goes on.
        full = subprocess.run([BIN, "--trace-json=/dev/full"], input=script,
                              capture_output=True, env=PLAIN_ENV, timeout=60)
        self.assertEqual(0, full.returncode)
        self.assertEqual(plain.stdout, full.stdout)
        self.assertEqual(1, full.stderr.count(b"\n"), full.stderr)
        self.assertIn(b"/dev/full", full.stderr)

    def test_with_the_text_trace(self):
        # In the English menu: the text is as the screen shows it.
        script = "0\n12\n3*(7-2)\n0\n\n" + EXIT
        text, _ = run(script, args=("--trace",))
        out, rc, events = traced(script, args=("--trace",))
        self.assertEqual(text, out)
        rows = [e["text"] for e in events if e["event"] == "note"]
        self.assertEqual("   7  [# * ( -]   [3 7 2]     )     reduce 7 - 2 = 5", rows[6])


if __name__ == "__main__":
    unittest.main()
