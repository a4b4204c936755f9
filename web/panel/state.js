// What the stack panel shows, as a pure function of the program's trace
// events (format 2, doc/trace-events.md): `next(state, event)` gives the
// state after one event, without changing the state it was given, so that
// the page can keep the states of a run's steps and draw any of them again.
// The stacks start as the run event gives them and follow its pushes, pops
// and clears. What each demonstration keeps beside its stacks, and how it is
// drawn, is its entry (web/items/, one file per demonstration; the registry,
// items/index.js, finds an item's). No DOM here: the drawing is view.js and
// the entries' draw(), and node runs this file's tests.
import { entryOf as entryOfItem } from '../items/index.js';
import { EMPTY_LOG, logged, unlogged, logOf, stackOf } from '../lib/stack_log.js';
import { headingOf, isQuestion } from '../lib/events.js';

export { stackOf, topOf, depthOf } from '../lib/stack_log.js';

function entryOf(state) {
  return (state !== null && entryOfItem(state.item)) || {};
}

function changed(state, changes) {
  return changes ? Object.assign({}, state, changes) : Object.assign({}, state);
}

function startRun(event) {
  const entry = entryOfItem(event.item) || {};
  const stacks = {};
  for (const name of entry.stacks || []) stacks[name] = EMPTY_LOG;
  const given = event.stacks !== null && typeof event.stacks === 'object' ? event.stacks : {};
  for (const [name, values] of Object.entries(given)) stacks[name] = logOf(values);
  const state = {
    item: event.item,
    run: event.run,
    step: event.step,
    title: headingOf(event),  // as the program shows it
    start: event,         // the run event, whose fields name the run
    stacks,
    last: { kind: 'run' },
    text: event.text || '',
    lines: event.text === undefined ? 0 : 1,  // steps shown as a trace line so far
    ended: null,          // the `how` of the run's end, once it is over
  };
  return entry.start ? Object.assign(state, entry.start(event)) : state;
}

// A push, pop or clear replayed on its stack: a pop takes the top value.
function stackEvent(state, event) {
  const name = event.stack;
  const stack = state.stacks[name] === undefined ? EMPTY_LOG : state.stacks[name];
  const after = Object.assign({}, state);
  after.stacks = Object.assign({}, state.stacks);
  after.stacks[name] = event.event === 'push' ? logged(stack, event.value)
    : event.event === 'pop' ? unlogged(stack) : EMPTY_LOG;
  const entry = entryOf(state);
  if (!(entry.quiet || []).includes(name)) {
    after.last = { kind: event.event, stack: name, value: event.value };
  }
  return entry.stack ? Object.assign(after, entry.stack(state, event)) : after;
}

// The state after `event`; `state` is the state before it (null before the
// first run). Events of another run than the state's start afresh only at
// that run's `run` event; others that come without one are ignored.
export function next(state, event) {
  if (event === null || typeof event !== 'object') return state;
  if (event.event === 'run') return startRun(event);
  if (state === null || event.run !== state.run) return state;
  // The quiz's question comes before its step: the stacks are as the step
  // finds them, and the question changes nothing drawn; nor does the
  // answer, which comes before the step's events.
  if (isQuestion(event) || event.event === 'answer') return state;
  const entry = entryOf(state);
  let after;
  switch (event.event) {
    case 'push':
    case 'pop':
    case 'clear':
      after = stackEvent(state, event);
      break;
    case 'grow':
      after = changed(state, {
        capacity: Object.assign({}, state.capacity || {}, { [event.stack]: event.to }),
        last: { kind: 'grow', stack: event.stack, from: event.from, to: event.to },
      });
      break;
    case 'move':
      after = changed(state, entry.move ? entry.move(state, event) : null);
      break;
    case 'note':
      // A note keeps the last stack event in view (the value pushed or
      // popped just before it stays highlighted).
      after = changed(state, entry.note ? entry.note(state, event) : null);
      break;
    case 'end':
      after = changed(state, { ended: event.how || 'done', last: { kind: 'end' } });
      break;
    default:
      after = changed(state);
  }
  after.step = event.step;
  if (event.text !== undefined) {
    after.text = event.text;
    after.lines = state.lines + 1;
  }
  return after;
}

// ---- reading a state -----------------------------------------------------------

// Every stack a state shows, by name, bottom first: what the tests compare
// with the events replayed.
export function stacksOf(state) {
  const out = {};
  if (state !== null) for (const name of Object.keys(state.stacks)) out[name] = stackOf(state, name);
  return out;
}

// Whether the live region says a push, pop or clear.
export function isSaid(state, event) {
  return !(entryOf(state).quiet || []).includes(event.stack);
}

// How the values of the stack `name` are written (as the terminal writes
// them), or null where they are written as they are.
export function shownOf(state, name) {
  const shown = entryOf(state).shown;
  return (shown && typeof shown[name] === 'function') ? shown[name] : null;
}

export function drawerOf(state) {
  return entryOf(state).draw || null;
}
