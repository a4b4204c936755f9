// Practice to mastery on the page, in node: the table drawn from the
// program's mastery event (web/quiz/mastery.js), the summary a learning
// system keeps and the record's line made of it, the record kept in this
// browser and the program's refusals of it (web/page/practice.js), the
// query, and the summary in cmi.suspend_data (web/quiz/lms.js).
//   node --test tests/web/practice_test.js
import test from 'node:test';
import assert from 'node:assert/strict';

import * as Mastery from '../../web/quiz/mastery.js';
import * as Practice from '../../web/page/practice.js';
import * as Lms from '../../web/quiz/lms.js';
import { parseAddress } from '../../web/page/address.js';

// A mastery event as the program sends it (doc/trace-events.md).
const EVENT = {
  event: 'mastery', when: 'run', today: '2027-01-03', line: 'Practice: 1 of 21 rules mastered, 0 due for review.',
  heading: 'Your rules:',
  groups: [
    { group: 'not-yet', heading: 'Not mastered yet:', rules: [
      { rule: 'pop-takes-top', words: 'a pop takes the top', note: '(1 of the last 3 right)',
        last: [false, true, false] }] },
    { group: 'mastered', heading: '已掌握：', rules: [
      { rule: 'hanoi-subproblem', words: 'the call on top', note: '(review on 2027-01-05)', last: [true, true, true],
        review: '2027-01-05' }] },
    { group: 'never-asked', heading: 'Never asked:', rules: [{ rule: 'item-fits', words: 'the item goes in' }] },
    { group: 'a group of a later program', heading: '?', rules: [] },
  ],
  summary: { v: 1, rules: [['hanoi-subproblem', 'rr.r', '2027-01-02'], ['pop-takes-top', 'w.r.w']] },
};

test('the table: the program\'s groups, headings, words and notes, the last answers as marks', () => {
  const table = Mastery.tableOf(EVENT);
  assert.deepEqual(table, {
    when: 'run', line: 'Practice: 1 of 21 rules mastered, 0 due for review.', heading: 'Your rules', today: '2027-01-03',
    groups: [
      { group: 'not-yet', heading: 'Not mastered yet', rules: [{ rule: 'pop-takes-top', words: 'a pop takes the top',
        note: '(1 of the last 3 right)', marks: ['wrong', 'right', 'wrong'], review: '' }] },
      { group: 'mastered', heading: '已掌握', rules: [{ rule: 'hanoi-subproblem', words: 'the call on top',
        note: '(review on 2027-01-05)', marks: ['right', 'right', 'right'], review: '2027-01-05' }] },
      { group: 'never-asked', heading: 'Never asked', rules: [{ rule: 'item-fits', words: 'the item goes in',
        note: '', marks: [], review: '' }] },
    ],
  });
  for (const none of [null, 'x', { event: 'run' }, { event: 'mastery' }]) assert.equal(Mastery.tableOf(none), null);
  // Words that are no strings are no words.
  const odd = Mastery.tableOf({ event: 'mastery', groups: [{ group: 'due', heading: 7, rules: [{ words: {} }, null] }] });
  assert.deepEqual(odd.groups, [{ group: 'due', heading: '', rules: [{ rule: '', words: '', note: '', marks: [],
    review: '' }] }]);
});

test('a summary, and the record\'s first line made of it', () => {
  assert.equal(Mastery.isSummary(EVENT.summary), true);
  assert.equal(Mastery.isSummary({ v: 1, rules: [] }), true);
  const bad = [
    null, [], { v: 2, rules: [] }, { v: 1 }, { v: 1, rules: {} }, { v: 1, rules: [['r']] },
    { v: 1, rules: [['r', 'rx']] }, { v: 1, rules: [['r', '']] }, { v: 1, rules: [['r', 'r.']] },
    { v: 1, rules: [['r', 'rr.r', 'yesterday']] }, { v: 1, rules: [['r', 'r', '2027-01-02', 'more']] },
    { v: 1, rules: [[1, 'r']] },
  ];
  for (const summary of bad) assert.equal(Mastery.isSummary(summary), false, JSON.stringify(summary));
  const line = Mastery.summaryLine(EVENT.summary);
  assert.ok(line.endsWith('\n'));
  assert.deepEqual(JSON.parse(line), { event: 'summary', v: 1, rules: EVENT.summary.rules });
  assert.equal(Mastery.summaryLine({ v: 1, rules: [['r', 'x']] }), '');
});

test('the record in this browser: kept, refused, or no storage at all', () => {
  const store = new Map();
  const storage = {
    getItem: (key) => (store.has(key) ? store.get(key) : null),
    setItem: (key, value) => {
      if (value.length > 20) throw new Error('QuotaExceededError');
      store.set(key, value);
    },
    removeItem: (key) => store.delete(key),
  };
  const local = Practice.localRecord(storage);
  assert.equal(local.get(), '', 'nothing kept yet');
  assert.equal(local.put('{"event":"run"}\n'), true);
  assert.equal(store.get(Practice.STORE), '{"event":"run"}\n');
  assert.equal(local.get(), '{"event":"run"}\n');
  assert.equal(local.put('x'.repeat(30)), false, 'full');
  assert.equal(local.get(), '{"event":"run"}\n', 'what was kept stays');
  local.forget();
  assert.equal(local.get(), '');
  const none = Practice.localRecord(null);
  assert.equal(none.get(), null);
  assert.equal(none.put('x'), false);
  const refusing = Practice.localRecord({ getItem() { throw new Error('SecurityError'); } });
  assert.equal(refusing.get(), null);
});

test('the program\'s words for a record it cannot go on from', () => {
  assert.deepEqual(Practice.recordRefusal('sqstack: record.jsonl:3: not an event (not JSON); practice needs the whole record'),
    { line: 3, reason: 'not an event (not JSON)' });
  assert.deepEqual(Practice.recordRefusal("sqstack: 'record.jsonl' is no record (its first line is no event): it is left as it was\n"),
    { line: 1, reason: 'its first line is no event' });
  for (const other of ['sqstack: /maze.txt: value 1 is not a whole number', 'sqstack: other.jsonl:3: x; practice needs the whole record']) {
    assert.equal(Practice.recordRefusal(other), null, other);
  }
});

test('the query: ?practice, in a language or in the menu\'s first; an assignment is no practice', () => {
  const cases = [
    ['?practice', { language: null }], ['?practice&language=en', { language: 'en' }],
    ['?language=zh&practice', { language: 'zh' }], ['?practice&language=fr', { language: null }],
    ['?practice&run=12&run=1%2B2', { language: null }],
  ];
  for (const [query, practice] of cases) {
    const address = parseAddress(query);
    assert.deepEqual([address.mode, address.runs, address.assignment, address.practice], ['quiz', [], null, practice],
      query);
  }
  assert.equal(parseAddress('?quiz').practice, null);
  const both = parseAddress('?practice&assignment=hw3&items=12');
  assert.equal(both.practice, null);
  assert.equal(both.assignment.name, 'hw3');
});

test('in a learning system the summary goes into suspend_data, committed, and comes back at a relaunch', () => {
  const held = { 'cmi.suspend_data': '', 'cmi.core.lesson_status': 'not attempted' };
  const calls = [];
  const api = {
    LMSInitialize: () => 'true', LMSFinish: () => 'true', LMSCommit: () => { calls.push('commit'); return 'true'; },
    LMSGetValue: (element) => held[element] || '',
    LMSSetValue: (element, value) => { held[element] = value; return 'true'; },
  };
  const win = { API: api };
  const lms = Lms.createLms({ notice: () => {}, packaged: true, win, now: () => 0 });
  lms.start();
  assert.equal(lms.mastery(), undefined);
  lms.keepMastery(EVENT.summary);
  assert.deepEqual(calls, ['commit']);
  const data = JSON.parse(held['cmi.suspend_data']);
  assert.deepEqual(data.mastery, EVENT.summary);
  assert.ok(held['cmi.suspend_data'].length <= Lms.MOST_SUSPEND);
  // The relaunch reads it back.
  const again = Lms.createLms({ notice: () => {}, packaged: true, win, now: () => 0 });
  again.start();
  assert.deepEqual(again.mastery(), EVENT.summary);
  assert.equal(Mastery.summaryLine(again.mastery()), Mastery.summaryLine(EVENT.summary));
  // Without a system there is none.
  const alone = Lms.createLms({ notice: () => {}, packaged: false, win: {}, now: () => 0 });
  alone.start();
  alone.keepMastery(EVENT.summary);
  assert.equal(alone.mastery(), undefined);
});
