"""Every wrong answer of the quiz is explained in one or two lines: after the
verdict, the rule's words for the state take at most two of the trace's
80-column lines (a tab, "  | ", then the words), in both languages, for
every kind of question and every rule that decides a step, whatever the
state and whatever wrong answer was given.

Each case is run twice on the same dialogue: first every question is
answered with an empty reply ("show me"), which gives the right answers;
then every question is answered wrong, with each of the other answers of
its form in turn. The questions a run asks do not depend on the answers."""

import json
import os
import re
import tempfile
import unicodedata
import unittest

from test_trace_quiz import DIGITS, PREFIX, QUIZ, documented_explanations, trace_lines
from program_words import say
from transcript import run

# The dialogue up to an item's first question; the answers follow.
CASES = [
    "1\n\n4\n",
    "7\nabcba\n", "7\nx y\tz!\n", "7\n上海自来水来自海上\n",
    "10\n([{}])\n", "10\n(]\n", "10\n)\n", "10\n{[()]}]\n",
    "8\n10\n2\n255\n",
    "8\n10\n62\n" + "9" * 100 + "\n",
    "8\n16\n36\n" + "f" * 70 + "\n",
    "8\n10\n3\n" + "1" * 25 + "\n",
    "11\n5\n",
    "12\n3*(7-2)\n", "12\n1-2+3\n", "12\n(1+2)*3\n", "12\n8/2/2-1*3\n", "12\n((1))\n",
    "12\n2*(3+4)/7\n", "12\n1+\n", "12\n+\n",
    "13\n\n",
    "14\n4\n", "14\n8\n",
    "15\n\n",
]

# Mazes read from maze.txt (12 rows of 14; x at the prompt loads it): a
# corridor along the top row to a corner with a wall below it, a dead end
# with the border on two sides.
CORRIDOR = [[1] * 14] + [[1] + [0] * 12 + [1]] + [[1] * 11 + [0, 1, 1]] + [
    [1] + [0] * 12 + [1] for _ in range(8)] + [[1] * 14]
MAZES = [CORRIDOR]

# The verdicts before the answer, as each language's table words them.
LANGUAGES = {
    "English": ("0\n", say("kWrong", "", language="en"), say("kShown", "", language="en")),
    "Chinese": ("", say("kWrong", "", language="zh"), say("kShown", "", language="zh")),
}


def columns(text):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in text)


def screen_columns(line):
    """The columns a trace line takes: the tab to column 8, then the rest."""
    return 8 + columns(line[1:])


def quiz(script, maze=None):
    """The trace's lines and the events of a quiz on `script`, which ends
    with the end of the input (with `maze` in maze.txt)."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "events.jsonl")
        if maze is not None:
            with open(os.path.join(folder, "maze.txt"), "w") as f:
                f.write("\n".join(" ".join(map(str, row)) for row in maze) + "\n")
        out, rc = run(script, args=QUIZ + ("--trace-json=" + path,), cwd=folder)
        assert rc == 0, rc
        with open(path, encoding="utf-8") as f:
            events = [json.loads(line) for line in f]
    text = out.decode("utf-8")
    return text, events


def questions(events):
    """(question note, answer event) of the first run that asked anything."""
    first = None
    pairs = []
    for k, e in enumerate(events):
        if e["event"] != "answer":
            continue
        if first is None:
            first = e["run"]
        if e["run"] == first:
            pairs.append((events[k - 1], e))
    return pairs


def wrong(note, answer, turn):
    """The `turn`-th reply (from 1) in the question's form that is not its
    answer."""
    expected = answer["expected"]
    choices = note["choices"]
    if choices:
        return choices[(choices.index(expected) + turn) % len(choices)]
    if answer["kind"] == "pop-value":
        return str(int(expected) + turn)
    if answer["kind"] == "pop-character":
        return "~" if expected != "~" else "!"
    if answer["kind"] == "remainder":
        base = int(re.search(r" / (\d+)", answer["question"]).group(1))
        return str((DIGITS.index(expected) + turn) % base)
    raise AssertionError("no wrong answer for " + answer["kind"])


def collapsed(lines):
    """The words of `lines` as one text: a word cut at a line's end (marked
    with a backslash) joined again, blanks as one."""
    text = ""
    for line in lines:
        words = line.strip()
        text = text[:-1] + words if text.endswith("\\") else text + " " + words
    return " ".join(text.split())


class ReasonsFitTwoLines(unittest.TestCase):
    maxDiff = None

    def check(self, out, answers, verdict):
        """Each answer's verdict is one line of the trace, right after its
        question, and its reason follows in at most two lines."""
        lines = trace_lines(out)
        for line in out.split("\n"):
            if line.startswith(PREFIX):
                self.assertLessEqual(screen_columns(line), 80, line)
        at = 0
        for answer in answers:
            reason = answer["reason"]
            self.assertTrue(reason, answer)
            self.assertFalse(answer["right"], answer)
            question = "? " + answer["question"]
            while at < len(lines) and not collapsed(lines[at:at + 6]).startswith(collapsed([question])):
                at += 1
            self.assertLess(at, len(lines), question)
            at = lines.index(verdict + answer["expected"], at)
            # The fewest lines after the verdict that say the reason.
            taken = next((n for n in range(1, 8)
                          if collapsed(lines[at + 1:at + 1 + n]) == collapsed(reason)), None)
            self.assertIsNotNone(taken, (reason, lines[at:at + 8]))
            for line in lines[at + 1:at + 1 + taken]:
                self.assertTrue(line.startswith("  "), line)
            self.assertLessEqual(taken, 2, "\n".join(lines[at - 1:at + 1 + taken]))
            at += 1

    def test_every_reason_in_two_lines(self):
        seen = set()
        for language, (choose, wrong_verdict, shown_verdict) in LANGUAGES.items():
            for case, maze in [(c, None) for c in CASES] + [("15\nx\n", m) for m in MAZES]:
                with self.subTest(language=language, case=case[:24], maze=maze is not None):
                    # Shown: every reply empty.
                    out, events = quiz(choose + case + "\n" * 70, maze)
                    asked = questions(events)
                    self.assertTrue(asked)
                    self.check(out, [a for _, a in asked], shown_verdict)
                    turns = max(len(n["choices"]) for n, _ in asked) - 1
                    for turn in range(1, max(turns, 1) + 1):
                        replies = [wrong(n, a, turn) for n, a in asked]
                        out, events = quiz(choose + case + "\n".join(replies) + "\n", maze)
                        answered = [a for _, a in questions(events)]
                        self.assertEqual(replies, [a["given"] for a in answered])
                        self.check(out, answered, wrong_verdict)
                        seen |= {a["explanation"] for a in answered}
        self.assertEqual(documented_explanations(), seen)


if __name__ == "__main__":
    unittest.main()
