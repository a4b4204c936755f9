"""The grades a course's gradebook imports (--report=moodle, canvas,
blackboard): a row per student, keyed by the student's id of the
assignment, a column per assignment holding the score of its best attempt
in per cent, as the plain report counts it; a file with no student's id,
or whose check fails, is named on standard error and has no grade (status
1). The plain report also counts, per file, the answers shown rather than
given and those that came in under a second.

The students' records are made by the program itself; each one's right
answers come from a first session of the same attempt whose questions are
answered by Enter, which shows them."""

import json
import os
import tempfile
import unittest

from transcript import EXIT, UNDER_WINE, run_with_errors

HW3 = "name = hw3\nitems = 11:1\nlanguage = en\n"
HW4 = "name = hw4\nitems = 10:1\nruns = 1\nlanguage = en\n"
END = "\n" if UNDER_WINE else "\r\n"


def answers_of(path):
    with open(path, encoding="utf-8") as f:
        return [e for e in map(json.loads, f) if e["event"] == "answer"]


class Gradebooks(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp()
        cls.files = {}
        cls.scores = {}
        # Li: two attempts at hw3, the second the better; Wang: hw3 and, in a
        # file of its own, hw4; Zhang: hw3, nothing right.
        for name, student, text, attempt, right in (
                ("li.jsonl", "li", HW3, 1, 1), ("li.jsonl", "li", HW3, 2, 3),
                ("wang3.jsonl", "wang", HW3, 1, 2), ("wang4.jsonl", "wang", HW4, 1, 99),
                ("zhang.jsonl", "zhang", HW3, 1, 0)):
            cls.scores[(student, text[7:10], attempt)] = cls.record(name, student, text, attempt,
                                                                    right)
        # A quiz of no assignment, and Zhang's record copied to Zhou's name.
        cls.plain = os.path.join(cls.folder, "plain.jsonl")
        run_with_errors("11\n2\n\n\n\n8\n\n" + EXIT, args=["--quiz", "--record=" + cls.plain])
        cls.copied = os.path.join(cls.folder, "zhou.jsonl")
        with open(os.path.join(cls.folder, "zhang.jsonl"), encoding="utf-8") as f:
            text = f.read()
        with open(cls.copied, "w", encoding="utf-8") as f:
            f.write(text.replace('"student":"zhang"', '"student":"zhou"'))

    @classmethod
    def record(cls, name, student, text, attempt, right):
        """Student's attempt, its first `right` answers right and the others
        shown; returns (right, asked)."""
        assignment = os.path.join(cls.folder, text[7:10] + ".txt")
        with open(assignment, "w", encoding="utf-8") as f:
            f.write(text)
        args = ["--assignment=" + assignment, "--student=" + student, "--attempt=%d" % attempt]
        probe = os.path.join(cls.folder, "probe.jsonl")
        run_with_errors("\n" * 100 + "n\n", args=args + ["--record=" + probe])
        expected = [a["expected"] for a in answers_of(probe)]
        os.remove(probe)
        given = expected[:right] + [""] * (len(expected) - right)
        path = os.path.join(cls.folder, name)
        _, rc, err = run_with_errors("\n".join(given) + "\n" * 20 + "n\n",
                                     args=args + ["--record=" + path])
        assert rc == 0, err
        return min(right, len(expected)), len(expected)

    def grades(self, gradebook):
        paths = [os.path.join(self.folder, n) for n in
                 ("li.jsonl", "wang3.jsonl", "wang4.jsonl", "zhang.jsonl")]
        out, rc, err = run_with_errors("", args=["--report=" + gradebook, self.plain, self.copied]
                                       + paths)
        return out.decode("utf-8"), rc, err.decode("utf-8")

    def percent(self, student, assignment):
        """The best attempt's per cent, as the plain report counts it: the
        most right, then the fewest asked."""
        attempts = [v for (s, a, _), v in self.scores.items() if s == student and a == assignment]
        right, asked = max(attempts, key=lambda v: (v[0], -v[1]))
        return "%.1f" % (right * 100 / asked)

    def rows(self, leading):
        """The students' rows: `leading(id)` their leading cells, then hw3
        and hw4 (empty where the student has none)."""
        cells = []
        for student in ("li", "wang", "zhang"):
            row = leading(student)
            for assignment in ("hw3", "hw4"):
                row.append(self.percent(student, assignment)
                           if (student, assignment, 1) in self.scores else "")
            cells.append(row)
        return cells

    def table(self, rows, quote=False):
        def cell(text):
            return '"%s"' % text if quote else text
        return "".join(",".join(cell(c) for c in row) + END for row in rows)

    def test_the_best_attempts_and_their_scores_are_as_made(self):
        self.assertEqual((3, 4), self.scores[("li", "hw3", 2)])
        self.assertEqual("75.0", self.percent("li", "hw3"))
        self.assertEqual("0.0", self.percent("zhang", "hw3"))
        self.assertEqual("100.0", self.percent("wang", "hw4"))

    def test_moodle(self):
        # Moodle's grade import (Grade administration > Import > CSV file;
        # moodle/moodle grade/tests/behat/grade_import.feature): a first row
        # of column names, a column the teacher maps to the username under
        # "Identify user by", a column per grade item; UTF-8, commas. Its
        # SCORM player gives the username as cmi.core.student_id.
        out, rc, err = self.grades("moodle")
        self.assertEqual(self.table([["Username", "hw3", "hw4"]]
                                    + self.rows(lambda s: [s])), out)
        self.assertEqual(1, rc)
        self.assertIn("plain.jsonl: no student's id", err)
        self.assertIn("zhou.jsonl: checked: no", err)
        self.assertEqual(2, err.count("it has no grade"))

    def test_canvas(self):
        # Canvas's gradebook import (community.canvaslms.com, "How do I
        # import grades in the Gradebook?"; the CSV rules of
        # canvas.instructure.com/doc/api/file.sis_csv.html): the leading
        # columns Student, ID, SIS User ID, SIS Login ID, Section as its own
        # export writes them, a column per assignment (one without an id is
        # a new assignment), an optional Points Possible row; a student is
        # found by ID, SIS User ID or SIS Login ID.
        out, rc, _ = self.grades("canvas")
        self.assertEqual(self.table(
            [["Student", "ID", "SIS User ID", "SIS Login ID", "Section", "hw3", "hw4"],
             ["Points Possible", "", "", "", "", "100", "100"]]
            + self.rows(lambda s: [s, "", "", s, ""])), out)
        self.assertEqual(1, rc)

    def test_blackboard(self):
        # Blackboard Learn's Grade Center upload (library.blackboard.com,
        # "Uploading or Downloading Grade Center Items for Working
        # Offline"): every row has the Username column, the student's
        # unique identifier; a column without a Column ID becomes a new
        # column; comma-separated files quote each value.
        out, rc, _ = self.grades("blackboard")
        self.assertEqual(self.table([["Username", "hw3", "hw4"]] + self.rows(lambda s: [s]),
                                    quote=True), out)
        self.assertEqual(1, rc)

    def test_the_plain_report_still_shows_every_file_with_its_signs(self):
        li = os.path.join(self.folder, "li.jsonl")
        out, rc, err = run_with_errors("", args=["--report", self.plain, self.copied, li])
        self.assertEqual((0, b""), (rc, err))
        lines = out.decode("utf-8-sig").split("\r\n" if not UNDER_WINE else "\n")
        heading = lines[0].split(",")
        rows = [dict(zip(heading, line.split(","))) for line in lines[1:4]]
        self.assertEqual(["", "no", "yes"], [r["checked"] for r in rows])
        self.assertEqual(["answers shown", "answers under a second"], heading[-2:])
        # Li's best attempt: 3 of 4 right, 1 shown; piped, every answer came
        # in under a second. The quiz of no assignment: 3 shown.
        self.assertEqual(("1", "4"), (rows[2]["answers shown"], rows[2]["answers under a second"]))
        self.assertEqual(("3", "3"), (rows[0]["answers shown"], rows[0]["answers under a second"]))

    def test_an_answer_that_took_a_second_is_not_fast(self):
        with open(os.path.join(self.folder, "li.jsonl"), encoding="utf-8") as f:
            events = [json.loads(line) for line in f]
        answers = [e for e in events if e["event"] == "answer"]
        answers[0]["ms"] = 1000
        answers[1]["ms"] = 999
        answers[-1]["ms"] = 65000
        slow = os.path.join(self.folder, "slow.jsonl")
        with open(slow, "w", encoding="utf-8") as f:
            for e in events:
                f.write(json.dumps(e, ensure_ascii=False) + "\n")
        out, rc, _ = run_with_errors("", args=["--report", slow])
        self.assertEqual(0, rc)
        lines = out.decode("utf-8-sig").splitlines()
        row = dict(zip(lines[0].split(","), lines[1].split(",")))
        # The best attempt is the second; its last answer took a minute.
        self.assertEqual("3", row["answers under a second"])
        self.assertEqual("yes", row["checked"])


if __name__ == "__main__":
    unittest.main()
