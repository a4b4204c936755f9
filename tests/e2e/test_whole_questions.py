"""The questions about a whole run (--quiz=whole, and assignments): after a
run's step questions, item 12 asks the most operators opter holds at once
besides the bottom #, what opter holds when a digit is read (outside an
assignment, the first digit read once opter is at its fullest), the least
capacity of opval the expression needs and its postfix form; item 10 the
deepest the bracket stack gets and the first character that does not pair;
item 11 the calls open at a move. Each is of a kind of its own, counts in
the run's score, and is explained when answered wrong. Plain --quiz asks
exactly what it asked before.

The right answers are the ones China's postgraduate entrance exam in
computer science (408) gives for its questions on these expressions
(2012: at most 5 operators besides #, `# - * ( ( +`; 2014: `# + ( - *`
when 6 is read; of the four expressions, only the second needs no more
than 2 places in opval); the others follow the textbook's algorithm."""

import json
import os
import re
import tempfile
import unittest

from program_words import say
from test_trace_quiz import relations, trace_lines
from transcript import EXIT, run_with_errors

WHOLE_KINDS_12 = ["most-operators", "operators-at-read", "opval-capacity", "postfix"]


def quiz(script, whole=True):
    """Runs `script` (after the switch to English) under --quiz or
    --quiz=whole with a trace file; returns (screen text, answer events)."""
    with tempfile.TemporaryDirectory() as folder:
        trace = os.path.join(folder, "t.jsonl")
        out, rc, err = run_with_errors("0\n" + script + EXIT, args=[
            "--quiz=whole" if whole else "--quiz", "--trace-json=" + trace])
        assert rc == 0, err
        with open(trace, encoding="utf-8") as f:
            events = [json.loads(line) for line in f]
    return out.decode("utf-8"), events


def expression(line, answers):
    """Item 12 on `line`: every step question answered right, then `answers`
    for the questions about the whole run."""
    return "12\n%s\n%s\n0\n\n" % (line, "\n".join(relations(line) + answers))


def verdict_after(lines, question):
    """The quiz's first line after the question at `question` (which may
    take continuation lines, indented)."""
    i = question + 1
    while lines[i].startswith("  "):
        i += 1
    return lines[i]


def whole_answers(events):
    return [e for e in events if e["event"] == "answer" and e.get("whole")]


class Expressions(unittest.TestCase):
    maxDiff = None

    # (expression, most operators and opter then, the digit asked about and
    # opter then, the places opval needs and its fullest, postfix)
    CASES = [
        ("1+2-1*((3+4)/5-6)+7", (5, "+", "[# - * ( ( +]"), (11, "4", "# - * ( ( +"),
         (4, "4", "[3 1 3 4]"), "1 2 + 1 3 4 + 5 / 6 - * - 7 +"),
        ("8/2+(3*4-5*6)/7", (4, "*", "[# + ( - *]"), (12, "6", "# + ( - *"),
         (4, "6", "[4 12 5 6]"), "8 2 / 3 4 * 5 6 * - 7 / +"),
    ]

    def test_the_408_examples_answered_right(self):
        for line, most, at, places, postfix in self.CASES:
            with self.subTest(line=line):
                right = [str(most[0]), at[2], str(places[0]), postfix]
                out, events = quiz(expression(line, right))
                answers = whole_answers(events)
                self.assertEqual(WHOLE_KINDS_12, [e["kind"] for e in answers])
                self.assertEqual(right, [e["expected"] for e in answers])
                self.assertEqual([True] * 4, [e["right"] for e in answers])
                self.assertEqual([[]] * 4, [e["reason"] for e in answers])
                # Each asked after the run's steps (the last row says the
                # value), each "right"; the run's score counts them.
                lines = trace_lines(out)
                value_row = max(i for i, l in enumerate(lines) if "  value " in l)
                asked = [i for i, l in enumerate(lines) if l.startswith("? ")]
                self.assertTrue(all(i > value_row for i in asked[-4:]))
                self.assertEqual([say("kRight")] * 4, [verdict_after(lines, i) for i in asked[-4:]])
                steps = len(relations(line))
                self.assertIn(say("kScore", steps + 4, steps + 4), lines)
                self.assertIn("when character %d, %s, was read" % (at[0], at[1]),
                              " ".join(lines))

    def test_the_408_examples_answered_wrong_with_their_reasons(self):
        for line, most, at, places, postfix in self.CASES:
            with self.subTest(line=line):
                # One too few, opter without its top, one too many, and
                # the postfix form without its blanks.
                wrong = [str(most[0] - 1), at[2][:-2], str(places[0] + 1),
                         postfix.replace(" ", "")]
                out, events = quiz(expression(line, wrong))
                answers = whole_answers(events)
                self.assertEqual([False] * 4, [e["right"] for e in answers])
                self.assertEqual([say("kWrong", e["expected"]) for e in answers],
                                 [e["verdict"] for e in answers])
                self.assertEqual([
                    [say("kWhyMostOperators", most[1], most[2], most[0],
                         place="expression_whole")],
                    [say("kWhyOperatorsAt", at[1], at[2], place="expression_whole")],
                    [say("kWhyLeastCapacity", places[1], places[2], places[0],
                         place="expression_whole")],
                    [say("kWhyPostfix", postfix, place="expression_whole")],
                ], [e["reason"] for e in answers])
                self.assertEqual(["most-operators-waiting", "operators-waiting-at-read",
                                  "opval-fullest", "postfix-as-reduced"],
                                 [e["explanation"] for e in answers])
                for e in answers:
                    self.assertIn(e["verdict"], trace_lines(out))

    def test_only_the_second_needs_no_more_than_two_places_in_opval(self):
        needs = {}
        for line in ("1-2*(3-4)", "(1-2)*3-4", "(1-2*3)-4", "(1-2)*(3-4)"):
            # Enter shows each answer.
            _, events = quiz(expression(line, [""] * 4))
            capacity = [e for e in whole_answers(events) if e["kind"] == "opval-capacity"]
            self.assertEqual(1, len(capacity))
            needs[line] = int(capacity[0]["expected"])
        self.assertEqual({"1-2*(3-4)": 4, "(1-2)*3-4": 2, "(1-2*3)-4": 3, "(1-2)*(3-4)": 3},
                         needs)

    def test_answers_are_compared_after_width_folding_with_runs_of_blanks_as_one(self):
        line = "8/2+(3*4-5*6)/7"
        # Full-width symbols and numbers, and ideographic blanks, as a
        # Chinese input method types them.
        replies = ["４", "＃\u3000＋  （ －\t＊", " 4 ", "８ ２ ／  3 4 * 5 6 * - 7 / +"]
        _, events = quiz(expression(line, replies))
        self.assertEqual([True] * 4, [e["right"] for e in whole_answers(events)])
        self.assertEqual(["4", "# + ( - *", "4", "8 2 / 3 4 * 5 6 * - 7 / +"],
                         [e["answer"] for e in whole_answers(events)])


class Brackets(unittest.TestCase):
    # (line, the step questions' answers, deepest, first unpaired, rule)
    CASES = [
        ("([{}])", "yyy", 3, 0, "every-bracket-pairs"),
        ("a(b[c)d]", "n", 2, 6, "unpaired-closer"),
        ("()]", "yn", 1, 3, "unpaired-closer"),
        ("{(()", "y", 3, 1, "unclosed-opener"),
        ("no brackets", "", 0, 0, "every-bracket-pairs"),
    ]

    def test_the_deepest_and_the_first_that_does_not_pair(self):
        for line, steps, deepest, first, rule in self.CASES:
            with self.subTest(line=line):
                # The step questions' answers, Enter for the two about the
                # whole run, then 0 leaves the item.
                script = "\n".join(["10", line] + list(steps) + ["", "", "0", ""]) + "\n"
                _, events = quiz(script)
                answers = whole_answers(events)
                self.assertEqual(["deepest-brackets", "first-unpaired"],
                                 [e["kind"] for e in answers])
                self.assertEqual([str(deepest), str(first)], [e["expected"] for e in answers])
                self.assertEqual(rule, answers[1]["explanation"])
                self.assertEqual(len(steps) + 2,
                                 [e["asked"] for e in events if e["event"] == "end"][0])


class Hanoi(unittest.TestCase):
    def test_the_calls_open_at_a_move(self):
        # 3 disks: at move k, the calls open are those down to the one that
        # moves disk d, n - d + 1 of them (the move of disk d: k's lowest 1
        # bit is d - 1).
        _, events = quiz("11\n3\n%s\n8\n\n" % ("\n" * 8))
        answers = whole_answers(events)
        self.assertEqual(["open-calls"], [e["kind"] for e in answers])
        k = int(re.search(r"move (\d+)", answers[0]["question"]).group(1))
        disk = (k & -k).bit_length()
        self.assertEqual(str(3 - disk + 1), answers[0]["expected"])


class Assignments(unittest.TestCase):
    def test_asked_unless_the_file_says_whole_no_and_checked_either_way(self):
        kinds = {}
        with tempfile.TemporaryDirectory() as folder:
            records = []
            for whole in ("", "whole = no\n"):
                path = os.path.join(folder, "hw.txt")
                with open(path, "w", encoding="utf-8") as f:
                    f.write("name = hw\nitems = 1-6:1 10:1 11:1 12:1\nruns = 1\n" + whole)
                record = os.path.join(folder, "r%d.jsonl" % len(records))
                _, rc, err = run_with_errors("\n" * 300, args=[
                    "--assignment=" + path, "--student=li", "--record=" + record])
                self.assertEqual(0, rc, err)
                with open(record, encoding="utf-8") as f:
                    events = [json.loads(line) for line in f]
                self.assertEqual({not whole}, {e["whole"] for e in events if e["event"] == "run"})
                kinds[whole] = [e["kind"] for e in events if e["event"] == "answer"]
                records.append(record)
            out, rc, err = run_with_errors("", args=["--report"] + records)
        self.assertEqual((0, b""), (rc, err))
        rows = out.decode("utf-8-sig").splitlines()
        heading = rows[0].split(",")
        self.assertEqual(["yes", "yes"], [dict(zip(heading, r.split(",")))["checked"]
                                          for r in rows[1:3]])
        steps = ["pop-value", "pairs", "hanoi-move", "relation"]
        self.assertEqual(set(steps), set(kinds["whole = no\n"]))
        self.assertEqual(kinds["whole = no\n"], [k for k in kinds[""] if k in steps])
        self.assertEqual(["top-after", "size-after", "deepest-brackets", "first-unpaired",
                          "open-calls"] + WHOLE_KINDS_12, [k for k in kinds[""] if k not in steps])


class PlainQuiz(unittest.TestCase):
    def test_plain_quiz_asks_what_it_asked_before_and_whole_adds_to_it(self):
        # An expression (its steps answered right), a bracket line and
        # Hanoi of 2 disks (Enter shows each answer).
        plain, plain_events = quiz(expression("3*(7-2)", []) + "10\n(]\n\n0\n\n"
                                   + "11\n2\n\n\n\n8\n\n", whole=False)
        whole, whole_events = quiz(expression("3*(7-2)", [""] * 4) + "10\n(]\n\n\n\n0\n\n"
                                   + "11\n2\n\n\n\n\n8\n\n")
        kinds = [e["kind"] for e in plain_events if e["event"] == "answer"]
        self.assertEqual(["relation"] * 7 + ["pairs"] + ["hanoi-move"] * 3, kinds)
        self.assertFalse(any("whole" in e for e in plain_events))
        self.assertFalse(any(q in plain for q in (say("kAskMostOperators", place="expression_whole"),
                                                  say("kAskDeepest", place="brackets_whole"))))
        whole_kinds = [e["kind"] for e in whole_events if e["event"] == "answer"]
        self.assertEqual(["relation"] * 7 + WHOLE_KINDS_12 + ["pairs", "deepest-brackets",
                                                              "first-unpaired"]
                         + ["hanoi-move"] * 3 + ["open-calls"], whole_kinds)
        # The questions of plain --quiz, in order, are the steps' of
        # --quiz=whole; each run's score counts all it asked.
        self.assertEqual([e["question"] for e in plain_events if e["event"] == "answer"],
                         [e["question"] for e in whole_events
                          if e["event"] == "answer" and not e.get("whole")])
        self.assertEqual([(7, 7), (1, 0), (3, 0)],
                         [(e["asked"], e["right"]) for e in plain_events if e["event"] == "end"])
        self.assertEqual([(11, 7), (3, 0), (4, 0)],
                         [(e["asked"], e["right"]) for e in whole_events if e["event"] == "end"])


if __name__ == "__main__":
    unittest.main()
