// The quiz's record on the page (web/quiz/results.js: what it keeps, the
// file's name) and what a course's learning system is told
// (web/quiz/lms.js: SCORM 1.2's formats), in node.
//   node --test tests/web/records_test.js
import test from 'node:test';
import assert from 'node:assert/strict';

import * as Results from '../../web/quiz/results.js';
import * as Lms from '../../web/quiz/lms.js';

test('the file is sqstack-NAME-DATE.jsonl, the name made safe for any file system', () => {
  const cases = [
    ['Zhang San', 'Zhang-San'], ['张三', '张三'], ['  Ana-María_2 ', 'Ana-María_2'],
    ['../../etc/passwd', 'etc-passwd'], ['a/b\\c:d*e?f"g<h>i|j', 'a-b-c-d-e-f-g-h-i-j'],
    ['CON', 'CON'], ['\x1b[2J\x00', '2J'], ['...', 'student'], ['', 'student'],
    ['x'.repeat(100), 'x'.repeat(40)],
  ];
  for (const [name, safe] of cases) assert.equal(Results.safeName(name), safe, JSON.stringify(name));
  assert.equal(Results.fileName('张三', new Date(2026, 11, 6, 23, 59)), 'sqstack-张三-2026-12-06.jsonl');
});

test('a record keeps the runs, the questions, the answers and the ends', () => {
  const kept = [
    { event: 'run' }, { event: 'note', question: 'pop?' }, { event: 'answer' }, { event: 'end' },
  ];
  const left = [{ event: 'push' }, { event: 'note', read: '3' }, { event: 'move' }, { event: 'pop' }];
  for (const event of kept) assert.equal(Results.isRecorded(event), true, JSON.stringify(event));
  for (const event of left) assert.equal(Results.isRecorded(event), false, JSON.stringify(event));
});

test('SCORM 1.2: times as CMITimespan, each answer as an interaction typed by its form, true-false as t and f', () => {
  assert.equal(Lms.timespan(0), '0000:00:00.00');
  assert.equal(Lms.timespan(3723456), '0001:02:03.46');
  assert.equal(Lms.timespan(-5), '0000:00:00.00');
  const when = new Date(2026, 11, 16, 9, 5, 7);
  const pairs = Object.fromEntries(Lms.interactionOf({
    kind: 'pairs', form: 'yes-no', expected: 'n', answer: 'y', right: false, ms: 1500,
  }, 3, when));
  assert.deepEqual(pairs, {
    'cmi.interactions.3.id': 'q4-pairs',
    'cmi.interactions.3.type': 'true-false',
    'cmi.interactions.3.time': '09:05:07',
    'cmi.interactions.3.student_response': 't',
    'cmi.interactions.3.correct_responses.0.pattern': 'f',
    'cmi.interactions.3.result': 'wrong',
    'cmi.interactions.3.latency': '0000:00:01.50',
  });
  // The type follows the answer's form, whatever the kind of question (a
  // kind the page has never heard of among them).
  const forms = [
    ['number', 'pop-value', '60', 'numeric', '60'], ['column', 'queen-column', '2', 'numeric', '2'],
    ['yes-no', 'a new kind', 'n', 'true-false', 'f'], ['relation', 'relation', '<', 'fill-in', '<'],
    ['character', 'pop-character', 'a', 'fill-in', 'a'], ['digit', 'remainder', 'f', 'fill-in', 'f'],
    ['pegs', 'hanoi-move', 'AC', 'fill-in', 'AC'], ['push-or-skip', 'push-or-skip', 'p', 'fill-in', 'p'],
    ['way', 'maze-way', 'r', 'fill-in', 'r'], ['', 'relation', '<', 'fill-in', '<'],
  ];
  for (const [form, kind, answer, type, response] of forms) {
    const got = Object.fromEntries(Lms.interactionOf({ kind, form, expected: answer, answer, right: true, ms: 0 },
      0, when));
    assert.deepEqual([got['cmi.interactions.0.type'], got['cmi.interactions.0.student_response'],
      got['cmi.interactions.0.result']], [type, response, 'correct'], form);
  }
  const column = Object.fromEntries(Lms.interactionOf({ kind: 'queen-column', form: 'column', expected: '2', answer: '', right: false }, 1, when));
  assert.equal(column['cmi.interactions.1.type'], 'numeric');
  assert.equal(column['cmi.interactions.1.student_response'], '', 'an answer asked to be shown');
  // An identifier has no blanks.
  assert.equal(Lms.interactionOf({ kind: 'a kind' }, 0, when)[0][1], 'q1-a-kind');
});

test('suspend_data keeps the counts of every answer and as many answers as fit in 4096 characters', () => {
  const answers = [];
  for (let i = 0; i < 500; i++) answers.push(['relation', '<', i % 3 ? '<' : '>', i % 3 ? 1 : 0]);
  const kept = { asked: 500, right: 333, answers };
  const text = Lms.suspendData(kept);
  assert.ok(text.length <= 4096, text.length);
  const back = Lms.readSuspendData(text);
  assert.deepEqual([back.asked, back.right], [500, 333]);
  assert.ok(back.answers.length > 50 && back.answers.length < 500);
  assert.deepEqual(back.answers[back.answers.length - 1], answers[499], 'the newest are kept');
  for (const junk of ['', 'not json', '{"asked":"x"}', '[]']) {
    assert.deepEqual(Lms.readSuspendData(junk), { asked: 0, right: 0, answers: [] }, junk);
  }
});

test('suspend_data, version 2: the assignment\'s attempts and the mastery summary kept beside the answers', () => {
  const assignment = { name: 'hw3', attempt: 2, asked: 3, right: 1, done: false,
    best: { attempt: 1, asked: 14, right: 9 } };
  const mastery = { 'pushed-after-open-parenthesis': ['m', '2027-01-03'], 'pair-closes-top': ['n'] };
  const answers = [['relation', '<', '>', 0, 1], ['pop-character', '回', '回', 1, 2]];
  const text = Lms.suspendData({ asked: 17, right: 10, answers, assignment, mastery });
  // Printable ASCII alone: a system that counts bytes counts the same.
  assert.match(text, /^[\x20-\x7e]+$/);
  assert.ok(text.includes('\\u56de'), text);
  const data = JSON.parse(text);
  assert.deepEqual(Object.keys(data), ['v', 'asked', 'right', 'assignment', 'mastery', 'answers']);
  assert.equal(data.v, 2);
  assert.deepEqual(Lms.readSuspendData(text), { asked: 17, right: 10, answers, assignment, mastery });
  // Outside an assignment, and before the mastery work writes its summary,
  // neither is there.
  assert.deepEqual(Object.keys(JSON.parse(Lms.suspendData({ asked: 1, right: 1, answers: [] }))),
    ['v', 'asked', 'right', 'answers']);
});

test('suspend_data of version 1 is still read', () => {
  const v1 = JSON.stringify({ v: 1, asked: 3, right: 2, answers: [['relation', '<', '<', 1], 'junk'] });
  assert.deepEqual(Lms.readSuspendData(v1), { asked: 3, right: 2, answers: [['relation', '<', '<', 1]] });
  // A version 1 never held the sections of version 2.
  const v1More = JSON.stringify({ v: 1, asked: 0, right: 0, answers: [], assignment: { name: 'x' }, mastery: {} });
  assert.deepEqual(Lms.readSuspendData(v1More), { asked: 0, right: 0, answers: [] });
  assert.deepEqual(Lms.readSuspendData(JSON.stringify({ v: 3, asked: 1, right: 1 })), { asked: 0, right: 0, answers: [] },
    'a version this page does not know');
});

test('a long assignment and a full mastery summary stay within 4,000 characters; the answers give way', () => {
  const assignment = { name: 'a long assignment name, 作业三', attempt: 123, asked: 30, right: 29, done: true,
    best: { attempt: 99, asked: 30, right: 30 } };
  // The mastery summary at its most.
  const mastery = { rules: 'x'.repeat(Lms.MOST_MASTERY - 12) };
  assert.equal(JSON.stringify(mastery).length, Lms.MOST_MASTERY);
  const answers = [];
  for (let i = 0; i < 400; i++) answers.push(['pop-character', '栈', i % 2 ? '栈' : '\\x20', i % 2, 1 + (i >> 5)]);
  const text = Lms.suspendData({ asked: 400, right: 200, answers, assignment, mastery });
  assert.ok(text.length <= Lms.MOST_SUSPEND, text.length);
  assert.ok(text.length > Lms.MOST_SUSPEND - 40, 'the room is used: ' + text.length);
  const back = Lms.readSuspendData(text);
  assert.deepEqual(back.mastery, mastery);
  assert.deepEqual(back.assignment, assignment);
  assert.ok(back.answers.length > 20 && back.answers.length < 400, back.answers.length);
  assert.deepEqual(back.answers, answers.slice(400 - back.answers.length), 'the newest, in order');
  // A summary over its room is not written; the rest is.
  const tooBig = Lms.readSuspendData(Lms.suspendData({ asked: 1, right: 0, answers: answers.slice(0, 1), assignment,
    mastery: { rules: 'x'.repeat(Lms.MOST_MASTERY) } }));
  assert.equal(tooBig.mastery, undefined);
  assert.deepEqual(tooBig.assignment, assignment);
  assert.equal(tooBig.answers.length, 1);
});
