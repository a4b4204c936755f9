// The run's history for Back, Forward and the scrubber (web/panel/history.js),
// the step controls' state made from it (web/panel/controls.js) and the play
// timer's rates (web/panel/stepper.js), in node.
//   node --test tests/web/history_test.js
import test from 'node:test';
import assert from 'node:assert/strict';

import * as History from '../../web/panel/history.js';
import * as Controls from '../../web/panel/controls.js';
import * as Stepper from '../../web/panel/stepper.js';

// A stand-in for panel/state.js's next(): a state counts the events of its
// run (n) and the lines among them; an event with `text` is a line.
function next(state, event) {
  if (event.event === 'run') return { n: 1, lines: 0, step: event.step };
  return { n: state.n + 1, lines: state.lines + (event.text === undefined ? 0 : 1), step: event.step };
}

// A run fed to a history: each entry of `kinds` is 'line' (an event shown as
// a line) or 'quiet' (one that is not). Returns the history.
function run(kinds, options) {
  const h = History.create(Object.assign({ next }, options || {}));
  let state = next(null, { event: 'run', step: 1 });
  h.startRun(state, JSON.stringify({ event: 'run', step: 1 }));
  kinds.forEach((kind, i) => {
    const event = { event: 'note', step: i + 2 };
    if (kind === 'line') event.text = 'line';
    state = next(state, event);
    h.took(state, JSON.stringify(event), kind === 'line');
  });
  return h;
}

const lines = (count) => Array(count).fill('line');

test('Back goes to the step before the newest one shown; Forward comes back to the newest', () => {
  let h = run(['quiet', 'line', 'quiet', 'line', 'line']);
  assert.equal(h.length, 3);
  assert.equal(h.shown(), h.newest);
  assert.equal(h.canForward(), false);
  assert.equal(h.back(), true);
  assert.deepEqual([h.view, h.shown().lines], [2, 2]);
  assert.deepEqual(h.where(), { k: 2, n: 3 });
  h.back();
  assert.deepEqual([h.view, h.shown().lines], [1, 1]);
  assert.equal(h.canBack(), false);
  assert.equal(h.back(), false, 'nothing before the first step');
  h.forward();
  assert.equal(h.view, 2);
  h.forward();
  assert.equal(h.view, null, 'the newest step is the newest state');
  assert.equal(h.where(), null);
  assert.equal(h.forward(), false);
});

test('when the newest state is past its last line, Back shows that line first', () => {
  // A step shown, then events without a line (a question's stacks).
  const h = run(['line', 'line', 'quiet']);
  assert.equal(h.newest.lines, 2);
  assert.equal(h.newest.n, 4);
  h.back();
  assert.deepEqual([h.view, h.shown().lines, h.shown().n], [2, 2, 3]);
  h.forward();
  assert.equal(h.view, null, 'past the kept steps: the newest state');
  assert.equal(run(['line']).canBack(), false, 'one step, the newest: nothing to go back to');
  assert.equal(run(['line', 'quiet']).canBack(), true);
  const none = History.create({ next });
  assert.equal(none.canBack(), false);
  assert.equal(none.shown(), null);
});

test('every step of a long run is reached, each rebuilt from the events as it was', () => {
  // 1000 lines, each after a quiet event: the state of line k is the
  // 2k-th event after the run's.
  const kinds = [];
  for (let i = 0; i < 1000; i++) kinds.push('quiet', 'line');
  const h = run(kinds, { checkpointEvery: 16 });
  assert.equal(h.length, 1000);
  assert.ok(h.kept().checkpoints < 80, 'a state every 16 lines, not every one');
  for (const k of [1, 15, 16, 17, 500, 983, 999, 1000]) {
    const state = h.stateAt(k);
    assert.deepEqual([state.lines, state.n, state.step], [k, 2 * k + 1, 2 * k + 1], 'line ' + k);
  }
  assert.equal(h.stateAt(0), null);
  assert.equal(h.stateAt(1001), null);
  // The scrubber's jump, then Back step by step across a checkpoint.
  assert.equal(h.goTo(34), true);
  const seen = [];
  while (h.view > 30) {
    h.back();
    seen.push(h.shown().lines);
  }
  assert.deepEqual(seen, [33, 32, 31, 30]);
  assert.equal(h.goTo(1000), true, 'the last line is the newest state');
  assert.equal(h.view, null);
  assert.equal(h.goTo(0), false, 'no line 0');
});

test('a run beyond the most characters kept drops its oldest segments; Back stops at the earliest', () => {
  const h = run(lines(400), { checkpointEvery: 10, mostChars: 2000 });
  const { chars, dropped } = h.kept();
  assert.ok(chars <= 2000, chars);
  assert.ok(dropped > 0);
  const earliest = h.earliest();
  assert.ok(earliest > 1 && earliest % 10 === 0, earliest);
  assert.equal(h.stateAt(earliest - 1), null);
  assert.equal(h.stateAt(earliest).lines, earliest);
  assert.equal(h.stateAt(earliest + 5).lines, earliest + 5);
  assert.equal(h.goTo(earliest - 1), false);
  assert.equal(h.goTo(earliest), true);
  assert.equal(h.canBack(), false);
  // The status says that Back has reached the earliest step kept.
  const look = Controls.controlsFor({ mode: 'step', history: h, pending: true, playing: false, runActive: true,
    count: '', perSecond: 5 });
  assert.deepEqual(look.status, ['statusEarliest', { k: earliest }]);
  assert.equal(look.scrub.min, earliest);
});

test('a new run starts afresh', () => {
  const h = run(lines(5));
  h.goTo(2);
  h.startRun({ n: 1, lines: 0, step: 1 }, '{}');
  assert.deepEqual([h.length, h.view, h.earliest()], [0, null, 1]);
  h.reset();
  assert.equal(h.newest, null);
});

test('the controls: what the mode has, what can act, the scrubber and the status', () => {
  const base = { mode: 'step', pending: false, playing: false, runActive: false, count: '', perSecond: 5 };
  const look = (over) => Controls.controlsFor(Object.assign({}, base, over));
  let c = look({ history: History.create({ next }) });
  assert.deepEqual(c.status, ['statusIdle']);
  assert.deepEqual(c.usable, { step: false, play: true, end: false, back: false, forward: false, speed: true, scrub: false });
  assert.deepEqual(c.speedText, ['perSecond', { n: 5 }]);
  assert.deepEqual(c.scrub.text, ['scrubNone']);
  const h = run(['quiet', 'line', 'line']);
  c = look({ history: h, pending: true, runActive: true });
  assert.deepEqual(c.status, ['statusPaused', { k: 2 }]);
  assert.equal(c.usable.step && c.usable.end && c.usable.back && c.usable.scrub, true);
  assert.deepEqual(c.scrub, { min: 1, max: 2, value: 2, text: ['scrubSoFar', { k: 2, n: 2 }] });
  assert.deepEqual(look({ history: h, pending: true, runActive: true, count: '12' }).status,
    ['statusPausedCount', { k: 2, n: '12' }]);
  h.back();
  assert.deepEqual(look({ history: h, pending: true, runActive: true }).status, ['statusHistory', { k: 1, n: 2 }]);
  assert.deepEqual(look({ history: h }).scrub, { min: 1, max: 2, value: 1, text: ['scrubOf', { k: 1, n: 2 }] });
  h.toNewest();
  assert.deepEqual(look({ history: h, runActive: true, playing: true }).status, ['statusPlaying']);
  assert.deepEqual(look({ history: h, runActive: true, playing: true }).usable.step, false);
  assert.deepEqual(look({ history: h }).status, ['statusEnded']);
  assert.deepEqual(look({ history: h, perSecond: Infinity }).speedText, ['fastest']);
  // Trace and quiz modes have no Step, Play, speed or To the end.
  for (const mode of ['trace', 'quiz']) {
    c = look({ history: h, mode });
    assert.deepEqual(c.shown, { step: false, play: false, end: false, speed: false, back: true, forward: true, scrub: true });
    assert.deepEqual(c.usable, { step: false, play: false, end: false, back: true, forward: false, speed: false, scrub: true });
  }
  assert.deepEqual(look({ history: h, mode: 'trace' }).status, ['statusTraceOnly']);
  assert.deepEqual(look({ history: h, mode: 'quiz' }).status, ['statusQuiz']);
  assert.deepEqual(look({ history: History.create({ next }), mode: 'quiz' }).status, ['statusIdle']);
  assert.equal(Object.values(look({ history: h, mode: 'off' }).shown).some(Boolean), false);
});

// The play timer against a program that takes `busy` ms to answer each
// wait with the steps it was asked for, on node's mock clock: the steps
// played in `seconds` at each speed.
async function played(t, speedIndex, seconds, busy) {
  t.mock.timers.enable({ apis: ['setTimeout', 'Date'] });
  let clock = 0;
  const stepper = Stepper.createStepper({
    caughtUp: () => Promise.resolve(),
    waiting: () => {},
    changed: () => {},
    now: () => clock,
  });
  let steps = 0;
  let running = true;
  const program = (async () => {
    while (running) {
      const reply = await stepper.wait();
      if (!running) break;
      steps += reply === '' ? 1 : Number(reply);
      // The program makes the steps and the terminal draws them.
      clock += busy;
      t.mock.timers.tick(busy);
    }
  })();
  stepper.setSpeed(speedIndex);
  await Promise.resolve();
  stepper.togglePlay();
  const tick = 1;
  for (let ms = 0; ms < seconds * 1000; ms += tick) {
    clock += tick;
    t.mock.timers.tick(tick);
    // Let the promises of the waits and answers settle.
    for (let i = 0; i < 4; i++) await Promise.resolve();
  }
  running = false;
  stepper.answer('c');
  await program;
  t.mock.timers.reset();
  // The program's time counts too.
  return steps / (clock / 1000);
}

test('each speed keeps its rate by the clock, also when a step takes long to draw', async (t) => {
  const speeds = Stepper.SPEEDS;
  for (const busy of [1, 30]) {
    for (let i = 0; i < speeds.length - 1; i++) {
      if (speeds[i] < 5) continue;  // a few seconds would count too few steps
      const rate = await played(t, i, 4, busy);
      assert.ok(Math.abs(rate - speeds[i]) <= speeds[i] * 0.1,
        `${speeds[i]} steps/s, ${busy} ms a step: ${rate.toFixed(1)} steps/s`);
    }
  }
  // As fast as possible: more than the fastest rate given, in the same time.
  const fastest = await played(t, speeds.length - 1, 2, 1);
  assert.ok(fastest > speeds[speeds.length - 2], fastest);
});
