// An assignment on the page, in node: its query (web/page/address.js), the
// file the page writes for the program and the program's refusals in the
// page's words (web/page/assignment.js), the attempts kept between visits
// (web/quiz/attempts.js).
//   node --test tests/web/assignment_test.js
import test from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { fileURLToPath } from 'node:url';

import { parseAddress } from '../../web/page/address.js';
import * as Assignment from '../../web/page/assignment.js';
import * as Attempts from '../../web/quiz/attempts.js';

test('the query of an assignment: the file\'s keys, + or %20 between items, the student apart', () => {
  const cases = [
    ['?assignment=hw3&items=12:2+11:1&student=li',
      [['name', 'hw3'], ['items', '12:2 11:1']], 'li'],
    ['?items=12:2%2011:1&assignment=hw%203&runs=2&questions=10&mode=quiz&attempts=3&language=en&whole=no',
      [['name', 'hw 3'], ['items', '12:2 11:1'], ['runs', '2'], ['questions', '10'], ['mode', 'quiz'],
        ['attempts', '3'], ['language', 'en'], ['whole', 'no']], null],
    // A student of blanks is none; an id keeps its case, its ends trimmed.
    ['?assignment=a&items=7&student=+', [['name', 'a'], ['items', '7']], null],
    ['?assignment=a&items=7&student=%20Li+Lei%20', [['name', 'a'], ['items', '7']], 'Li Lei'],
    ['?assignment=a&items=7&student=%E7%8E%8B', [['name', 'a'], ['items', '7']], '王'],
    // Given twice: both lines, for the program to refuse; other keys and
    // the lines of a link are no part of it.
    ['?assignment=a&items=7&items=8&run=12&colour=red&step',
      [['name', 'a'], ['items', '7'], ['items', '8']], null],
    ['?assignment=a&assignment=b', [['name', 'a'], ['name', 'b']], null],
  ];
  for (const [query, fields, student] of cases) {
    const address = parseAddress(query);
    assert.deepEqual(address.assignment, { name: fields[0][1], fields, student }, query);
    assert.equal(address.mode, 'quiz', query);
    assert.deepEqual(address.runs, [], query);
  }
  assert.equal(parseAddress('?quiz&run=1%2B2').assignment, null);
  assert.deepEqual(parseAddress('?quiz&run=1+2').runs, ['1+2'], 'a plus in a line stays one');
});

test('the file is a key = value line for each field; a value with a control character is refused', () => {
  assert.equal(Assignment.assignmentText([['name', 'hw3'], ['items', '12:2 11:1'], ['language', 'en']]),
    'name = hw3\nitems = 12:2 11:1\nlanguage = en\n');
  const refused = (query) => Assignment.valueRefused(parseAddress(query).assignment);
  assert.equal(refused('?assignment=hw3&items=12&student=li'), null);
  assert.deepEqual(refused('?assignment=hw3%0Aitems%20%3D%209&items=12'), { key: 'assignment', c: '\\x0a' });
  assert.deepEqual(refused('?assignment=hw3&items=12%0D'), { key: 'items', c: '\\x0d' });
  assert.deepEqual(refused('?assignment=hw3&items=12&student=a%1Bb'), { key: 'student', c: '\\x1b' });
});

test('the attempts a query allows: its attempts, 1 in an exam, else as many as wanted', () => {
  const allowed = (query) => Assignment.attemptsAllowed(parseAddress(query).assignment.fields);
  assert.equal(allowed('?assignment=a&items=7'), null);
  assert.equal(allowed('?assignment=a&items=7&attempts=3'), 3);
  assert.equal(allowed('?assignment=a&items=7&mode=exam'), 1);
  assert.equal(allowed('?assignment=a&items=7&mode=exam&attempts=2'), 2);
  assert.equal(allowed('?assignment=a&items=7&attempts=x'), null, 'the program refuses it');
});

test('the program\'s refusals in the page\'s words, without "sqstack:" and the file\'s name', () => {
  const f = Assignment.FILE;
  const cases = [
    [`sqstack: ${f}: the assignment has no 'items' line`, ['assignmentNoItems', {}]],
    [`sqstack: ${f}:2: 'items' has no value`, ['assignmentNoValue', { key: 'items' }]],
    [`sqstack: ${f}:3: 'name' is given twice`, ['assignmentTwice', { key: 'assignment' }]],
    [`sqstack: ${f}:2: item '9' has no exercises (the items that have: 1-6, 7, 8, 10, 11, 12, 13, 14, 15)`,
      ['assignmentNoItem', { item: '9', items: '1-6, 7, 8, 10, 11, 12, 13, 14, 15' }]],
    [`sqstack: ${f}:2: item 12 has the level '4': a level is 1, 2 or 3`,
      ['assignmentLevel', { item: '12', level: '4' }]],
    [`sqstack: ${f}:3: runs is '50': a whole number from 1 to 20`,
      ['assignmentNumber', { key: 'runs', value: '50', most: '20' }]],
    [`sqstack: ${f}:3: attempts is '0': a whole number from 1 to 999`,
      ['assignmentNumber', { key: 'attempts', value: '0', most: '999' }]],
    [`sqstack: ${f}:4: language is 'fr': zh or en`,
      ['assignmentOneOf', { key: 'language', value: 'fr', a: 'zh', b: 'en' }]],
    [`sqstack: ${f}:4: mode is 'test': quiz or exam`,
      ['assignmentOneOf', { key: 'mode', value: 'test', a: 'quiz', b: 'exam' }]],
  ];
  for (const [line, words] of cases) assert.deepEqual(Assignment.assignmentRefusal(line).words, words, line);
  // A reason the page has no words for is the program's, cut the same way.
  assert.deepEqual(Assignment.assignmentRefusal(`sqstack: cannot read the assignment '${f}': No such file`),
    { words: null, reason: 'No such file' });
  assert.deepEqual(Assignment.assignmentRefusal(`sqstack: ${f}:5: something new`),
    { words: null, reason: 'something new' });
  // Lines about anything else are not the assignment's.
  assert.equal(Assignment.assignmentRefusal('sqstack: /maze.txt: value 3 is not a whole number'), null);
});

test('the page knows the program\'s offer of another attempt in each of its languages', () => {
  const source = fs.readFileSync(fileURLToPath(new URL('../../src/program/assignment_words.cpp', import.meta.url)),
    'utf8').replace(/"\s+"/g, '');
  const offers = [...source.matchAll(/kAnotherAttempt,\s*"((?:[^"\\]|\\.)*)"/g)]
    .map((m) => m[1].replace(/\\n/g, '\n').replace(/\\t/g, '\t').trim());
  assert.equal(offers.length, 2);
  assert.deepEqual(offers.slice().sort(), Assignment.OFFERS.slice().sort());
});

test('the next visit starts at the next attempt once the last has answered anything or ended', () => {
  let state = Attempts.freshAttempts('hw3');
  assert.equal(Attempts.nextAttempt(state), 1);
  state = Attempts.beginAttempt(state, 1);
  // Left before its first answer: the same attempt, the same exercises.
  assert.equal(Attempts.nextAttempt(state), 1);
  state = Attempts.answerOf(Attempts.answerOf(state, true), false);
  assert.deepEqual([state.asked, state.right], [2, 1]);
  assert.equal(Attempts.nextAttempt(state), 2, 'its exercises were seen');
  assert.equal(Attempts.nextAttempt(Attempts.beginAttempt(Attempts.freshAttempts('x'), 4)), 4);
  assert.equal(Attempts.nextAttempt(Attempts.attemptDone(Attempts.beginAttempt(Attempts.freshAttempts('x'), 4))), 5);
  // A new attempt: the last one goes among the best, its counts start anew.
  state = Attempts.beginAttempt(state, 2);
  assert.deepEqual([state.attempt, state.asked, state.right, state.done], [2, 0, 0, false]);
  assert.deepEqual(state.best, { attempt: 1, asked: 2, right: 1 });
  assert.equal(Attempts.beginAttempt(state, 2), state, 'the same attempt again changes nothing');
  // The most right answers, then the fewest asked, as the report counts.
  const cases = [
    [{ attempt: 1, asked: 5, right: 3 }, { attempt: 2, asked: 6, right: 4 }, 2],
    [{ attempt: 1, asked: 5, right: 3 }, { attempt: 2, asked: 4, right: 3 }, 2],
    [{ attempt: 1, asked: 5, right: 3 }, { attempt: 2, asked: 5, right: 3 }, 1],
    [{ attempt: 1, asked: 5, right: 4 }, { attempt: 2, asked: 2, right: 2 }, 1],
  ];
  for (const [a, b, want] of cases) assert.equal(Attempts.better(a, b).attempt, want, JSON.stringify([a, b]));
  state = Attempts.answerOf(Attempts.answerOf(state, true), true);
  assert.deepEqual(Attempts.bestAttempt(state), { attempt: 2, asked: 2, right: 2 });
  assert.equal(Attempts.allowed(3, null), true);
  assert.equal(Attempts.allowed(3, 3), true);
  assert.equal(Attempts.allowed(4, 3), false);
});

test('what was kept is read back, or fresh attempts when it is not of this assignment', () => {
  const kept = { name: 'hw3', attempt: 2, asked: 3, right: 1, done: true, best: { attempt: 1, asked: 4, right: 4 } };
  assert.deepEqual(Attempts.readAttempts(JSON.parse(JSON.stringify(kept)), 'hw3'), kept);
  const fresh = Attempts.freshAttempts('hw3');
  for (const junk of [null, 'text', [], { name: 'hw4', attempt: 2, asked: 0, right: 0 },
    { name: 'hw3', attempt: -1 }, { name: 'hw3', attempt: 1.5 }]) {
    assert.deepEqual(Attempts.readAttempts(junk, 'hw3'), fresh, JSON.stringify(junk));
  }
  // Counts that cannot be (more right than asked) are no attempt; a best
  // that cannot be is none.
  assert.deepEqual(Attempts.readAttempts({ name: 'hw3', attempt: 2, asked: 1, right: 2, best: { attempt: 1, asked: 1, right: 1 } },
    'hw3'), Object.assign(Attempts.freshAttempts('hw3'), { best: { attempt: 1, asked: 1, right: 1 } }));
  assert.equal(Attempts.readAttempts(Object.assign({}, kept, { best: { attempt: 1, asked: 'x', right: 0 } }), 'hw3').best,
    null);
});
