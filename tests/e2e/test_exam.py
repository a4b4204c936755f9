"""An exam (an assignment's `mode = exam`): every question is answered, and
Enter alone asks again (no answer is shown); nothing tells right from wrong
until the attempt's end: no verdict, no reason, no run's score. At the end
the score in the quiz's words, then every question with the reply, the
right answer and its reason, in the menu's language. The record has each
answer as a quiz's (marked `exam`), which the report checks, and the
attempt's end as one event.

The right answers come from the same assignment as a quiz (the seeds do not
depend on the mode), each question answered by Enter, which shows it."""

import json
import os
import re
import shutil
import tempfile
import unittest

from program_words import say, words
from tmux_screen import TmuxScreen
from transcript import BIN, PLAIN_ENV, posix_only, run_with_errors

ITEMS = "items = 12:1 10:1 11:1 1-6:1\nruns = 1\n"


def session(mode, answers, language, record):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "exam.txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write("name = midterm\n" + ITEMS + "mode = %s\n" % mode)
        out, rc, err = run_with_errors("\n".join(answers) + "\n", args=[
            "--assignment=" + path, "--student=li", "--language=" + language,
            "--record=" + record])
    assert rc == 0, err
    with open(record, encoding="utf-8") as f:
        return out.decode("utf-8"), [json.loads(line) for line in f]


def wrong(answer):
    """A reply in the answer's form that is not the answer."""
    form, expected = answer["form"], answer["expected"]
    if form == "number":
        return str(int(expected) + 1)
    if form == "relation":
        return "<" if expected != "<" else ">"
    if form == "yes-no":
        return "n" if expected == "y" else "y"
    if form == "pegs":
        return expected[::-1]
    if form == "symbols":
        return expected + " #"
    raise AssertionError(form)


def pattern(key, language, place="teaching"):
    """The words of `key` as a regular expression, numbers in its places."""
    return re.escape(words(key, language, place)).replace(r"\{1\}", r"\d+").replace(
        r"\{2\}", r"\d+").replace("{1}", r"\d+").replace("{2}", r"\d+")


def flat(text):
    """`text` with every run of blanks and line ends one blank (the end's
    lines wrap at blanks)."""
    return " ".join(text.split())


class Exam(unittest.TestCase):
    maxDiff = None

    def take(self, language):
        with tempfile.TemporaryDirectory() as folder:
            # The questions and their right answers, shown by Enter in a quiz.
            _, probe = session("quiz", [""] * 200, language, os.path.join(folder, "probe.jsonl"))
            questions = [e for e in probe if e["event"] == "answer"]
            # The exam: Enter first (asked again), then every other answer
            # wrong.
            replies = [""] + [q["expected"] if i % 2 == 0 else wrong(q)
                              for i, q in enumerate(questions)]
            record = os.path.join(folder, "exam.jsonl")
            out, events = session("exam", replies, language, record)
            report, rc, err = run_with_errors("", args=["--report", record])
        self.assertEqual((0, b""), (rc, err))
        return questions, replies[1:], out, events, report.decode("utf-8-sig")

    def test_nothing_before_the_end_and_everything_after_it(self):
        for language in ("en", "zh"):
            with self.subTest(language=language):
                questions, replies, out, events, report = self.take(language)
                right = sum(1 for i in range(len(questions)) if i % 2 == 0)
                score = say("kScore", "midterm", 1, say("kScore", right, len(questions),
                                                        language=language),
                            place="assignment", language=language)
                # The score, the answers, and the score again under them.
                self.assertEqual(2, out.count(score))
                before, after = out.split(score, 1)
                self.assertTrue(after.rstrip("\n").split(score)[1].lstrip().startswith(
                    say("kOnlyAttempt", place="assignment", language=language).strip()))
                # Every kind asked: the steps' and the whole runs'.
                self.assertTrue({"relation", "pairs", "hanoi-move", "pop-value", "most-operators",
                                 "postfix", "deepest-brackets", "open-calls",
                                 "top-after"} <= {q["kind"] for q in questions})
                # Before the end: no verdict, reason or score; Enter alone
                # was asked again.
                for key in ("kRight", "kWrong", "kShown"):
                    verdict = say(key, "", language=language).strip()
                    self.assertNotIn(verdict, before, key)
                self.assertIsNone(re.search(pattern("kScore", language), before))
                for q in questions:
                    for line in q["reason"]:
                        self.assertNotIn(flat(line), flat(before))
                self.assertIn(say("kAskAgain", "", language=language).strip(), before)
                # After it: every question, the reply, its verdict and, when
                # wrong, its reason.
                review = flat(after)
                self.assertIn(say("kAnswers", language=language, place="attempt_end"), review)
                for i, (q, reply) in enumerate(zip(questions, replies)):
                    verdict = (say("kRight", language=language) if i % 2 == 0
                               else say("kWrong", q["expected"], language=language))
                    entry = "%d. %s %s" % (i + 1, q["question"], say(
                        "kReply", reply, verdict, language=language, place="attempt_end"))
                    self.assertIn(flat(entry), review)
                    if i % 2 == 1:
                        for line in q["reason"]:
                            self.assertIn(flat(line), review)

    def test_the_record_has_each_answer_and_the_attempts_end(self):
        questions, replies, _, events, report = self.take("en")
        answers = [e for e in events if e["event"] == "answer"]
        self.assertEqual(replies, [e["given"] for e in answers])
        self.assertEqual([q["expected"] for q in questions], [e["expected"] for e in answers])
        self.assertTrue(all(e["exam"] for e in answers))
        self.assertTrue(all(e["exam"] for e in events if e["event"] == "note"))
        self.assertEqual({"exam"}, {e["mode"] for e in events if e["event"] == "run"})
        # The whole runs' questions say so.
        self.assertEqual([q["kind"] for q in questions if q.get("whole")],
                         [e["kind"] for e in answers if e.get("whole")])
        ends = [e for e in events if e["event"] == "attempt-end"]
        self.assertEqual(1, len(ends))
        end = ends[0]
        self.assertEqual(("midterm", "li", 1, "exam", len(answers)),
                         (end["assignment"], end["student"], end["attempt"], end["mode"],
                          end["asked"]))
        self.assertEqual(say("kScore", end["right"], end["asked"]), end["score"])
        self.assertEqual([(e["run"], e["step"], e["question"], e["given"], e["expected"],
                           e["right"], e["verdict"], e["reason"]) for e in answers],
                         [(a["run"], a["step"], a["question"], a["given"], a["expected"],
                           a["right"], a["verdict"], a["reason"]) for a in end["answers"]])
        # The report checks the exam as a quiz; nothing was shown.
        heading, row = report.splitlines()[:2]
        cells = dict(zip(heading.split(","), row.split(",")))
        self.assertEqual(("yes", "0"), (cells["checked"], cells["answers shown"]))
        self.assertEqual(str(len(answers)), cells["asked"])

    def test_one_attempt_unless_the_file_says_more(self):
        with tempfile.TemporaryDirectory() as folder:
            out, _ = session("exam", ["1", "<", "y", "AB", "# +"] * 60, "en",
                             os.path.join(folder, "r.jsonl"))
        self.assertIn(say("kOnlyAttempt", place="assignment"), out)
        self.assertNotIn(say("kAnotherAttempt", place="assignment"), out)


@posix_only("tmux")
@unittest.skipUnless(shutil.which("tmux"), "tmux is not installed")
class ExamOnATerminal(unittest.TestCase):
    """The exam at a terminal of 80 by 24, in colour: while it goes on the
    screen holds no verdict; at its end the last answers, the score again
    under them, and a wait before the farewell would push them off."""

    def test_the_screen_while_it_goes_on_and_at_its_end(self):
        with tempfile.TemporaryDirectory() as folder:
            _, probe = session("quiz", [""] * 200, "en", os.path.join(folder, "probe.jsonl"))
            questions = [e for e in probe if e["event"] == "answer"]
            path = os.path.join(folder, "exam.txt")
            with open(path, "w", encoding="utf-8") as f:
                f.write("name = midterm\n" + ITEMS + "mode = exam\n")
            env = dict(os.environ, **dict(PLAIN_ENV, TERM="xterm-256color"))
            screen = TmuxScreen("%s --assignment=%s --student=li --language=en" % (BIN, path),
                                env)
            try:
                screen.wait_for("? ")
                for i, q in enumerate(questions):
                    screen.send(q["expected"] if i % 2 == 0 else wrong(q), pause=0.05)
                    if i == len(questions) // 2:
                        during = screen.wait_for("? ")
                        for key in ("kRight", "kWrong", "kShown"):
                            self.assertNotIn(say(key, "").strip(), during)
                end = screen.wait_for(say("kLeave", place="attempt_end").strip())
            finally:
                screen.close()
        right = (len(questions) + 1) // 2
        lines = [line.strip() for line in end.splitlines() if line.strip()]
        self.assertEqual(say("kLeave", place="attempt_end").strip(), lines[-1])
        self.assertEqual(say("kScore", "midterm", 1, say("kScore", right, len(questions)),
                             place="assignment").strip(), lines[-3])
        last = questions[-1]
        self.assertIn("%d. %s" % (len(questions), last["question"]), end)


if __name__ == "__main__":
    unittest.main()
