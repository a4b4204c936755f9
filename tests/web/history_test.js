// The run's history for Back and Forward (web/history.js) and the step
// controls' state made from it (web/controls.js), in node.
//   node --test tests/web/history_test.js
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');

const WEB = path.join(__dirname, '..', '..', 'web');
const History = require(path.join(WEB, 'history.js'));
const Controls = require(path.join(WEB, 'controls.js'));

// A stand-in for a panel state: the step shown as a line it is (lines).
const at = (lines, step) => ({ lines, step: step || lines });

// A run's history after states, each [lines, shownAsLine].
function run(...steps) {
  let history = History.empty();
  for (const [lines, line] of steps) history = History.took(history, at(lines), line);
  return history;
}

test('Back goes to the step before the newest one shown; Forward comes back to the newest', () => {
  // Three steps shown as lines; the newest state is the third.
  let h = run([0, false], [1, true], [1, false], [2, true], [3, true]);
  assert.equal(h.length, 3);
  assert.equal(History.shown(h), h.newest);
  assert.equal(History.canForward(h), false);
  h = History.back(h);
  assert.deepEqual([h.view, History.shown(h).lines], [1, 2]);
  assert.deepEqual(History.where(h), { k: 2, n: 3 });
  h = History.back(h);
  assert.deepEqual([h.view, History.shown(h).lines], [0, 1]);
  assert.equal(History.canBack(h), false);
  assert.equal(History.back(h), h, 'nothing before the first step');
  h = History.forward(h);
  assert.equal(h.view, 1);
  h = History.forward(h);
  assert.equal(h.view, null, 'the newest step is the newest state');
  assert.equal(History.where(h), null);
  assert.equal(History.forward(h), h);
});

test('when the newest state is past its last line, Back shows that line first', () => {
  // A step shown, then events without a line (a question's stacks).
  let h = run([1, true], [2, true], [2, false]);
  assert.notEqual(h.newest, h.kept[1]);
  h = History.back(h);
  assert.equal(History.shown(h).lines, 2);
  assert.equal(h.view, 1);
  h = History.forward(h);
  assert.equal(h.view, null, 'past the kept steps: the newest state');
  assert.equal(History.canBack(run([1, true])), false, 'one step, the newest: nothing to go back to');
  assert.equal(History.canBack(run([1, true], [1, false])), true);
  assert.equal(History.canBack(History.empty()), false);
});

test('a history value is never changed: older ones read as they were', () => {
  const two = run([1, true], [2, true]);
  const three = History.took(two, at(3), true);
  const back = History.back(three);
  assert.equal(two.length, 2);
  assert.equal(History.shown(two).lines, 2);
  assert.equal(three.view, null);
  assert.equal(back.view, 1);
  // Taking a step from an older history does not disturb the newer one.
  const other = History.took(two, at(30), true);
  assert.equal(other.kept[2].lines, 30);
  assert.equal(three.kept[2].lines, 3);
  assert.equal(History.toNewest(back).view, null);
});

test('past MOST_KEPT steps the older half is dropped; the step numbers stay', () => {
  let h = History.empty();
  for (let i = 1; i <= History.MOST_KEPT; i++) h = History.took(h, at(i), true);
  h = History.back(History.back(History.back(h)));
  assert.equal(History.shown(h).lines, History.MOST_KEPT - 3);
  h = History.took(h, at(History.MOST_KEPT + 1), true);
  assert.equal(h.length, History.MOST_KEPT / 2);
  assert.equal(History.shown(h).lines, History.MOST_KEPT - 3, 'Back still shows the same step');
  assert.deepEqual(History.where(h), { k: History.MOST_KEPT - 3, n: History.MOST_KEPT + 1 });
  assert.equal(History.newestStep(h), History.MOST_KEPT + 1);
});

test('the controls: what can act and what the status says', () => {
  const base = { mode: 'step', pending: false, playing: false, runActive: false, count: '', perSecond: 5 };
  const look = (over) => Controls.controlsFor(Object.assign({}, base, over));
  let c = look({ history: History.empty() });
  assert.deepEqual(c.status, ['statusIdle']);
  assert.deepEqual(c.usable, { step: false, play: true, end: false, back: false, forward: false, speed: true });
  assert.deepEqual(c.speedText, ['perSecond', { n: 5 }]);
  const h = run([0, false], [1, true], [2, true]);
  c = look({ history: h, pending: true, runActive: true });
  assert.deepEqual(c.status, ['statusPaused', { k: 2 }]);
  assert.equal(c.usable.step && c.usable.end && c.usable.back, true);
  assert.deepEqual(look({ history: h, pending: true, runActive: true, count: '12' }).status,
    ['statusPausedCount', { k: 2, n: '12' }]);
  assert.deepEqual(look({ history: History.back(h), pending: true, runActive: true }).status,
    ['statusHistory', { k: 1, n: 2 }]);
  assert.deepEqual(look({ history: h, runActive: true, playing: true }).status, ['statusPlaying']);
  assert.deepEqual(look({ history: h, runActive: true, playing: true }).usable.step, false);
  assert.deepEqual(look({ history: h }).status, ['statusEnded']);
  assert.deepEqual(look({ history: h, perSecond: Infinity }).speedText, ['fastest']);
  c = look({ history: h, mode: 'trace' });
  assert.deepEqual(c.status, ['statusTraceOnly']);
  assert.deepEqual(c.usable, { step: false, play: false, end: false, back: true, forward: false, speed: false });
  assert.deepEqual(look({ history: h, mode: 'quiz' }).status, ['statusQuiz']);
  assert.deepEqual(look({ history: History.empty(), mode: 'quiz' }).status, ['statusIdle']);
});
