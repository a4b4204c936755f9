// What the stack panel shows, as a pure function of the program's trace
// events (format 2, doc/trace-events.md): `next(state, event)` gives the
// state after one event, without changing the state it was given, so that
// the page can keep the states of a run's steps and draw any of them again.
// The stacks start as the run event gives them and follow its pushes, pops
// and clears. What each demonstration keeps beside its stacks, and how it is
// drawn, is its entry in the registry (web/items/, one file per
// demonstration, each calling register()). No DOM here: the drawing is
// panel_view.js and the entries' draw(), and node runs this file's tests.
'use strict';

(function (exports) {
  // A list that shares its older part between states: adding a value costs
  // one cell, and taking the newest off gives the list before it. The
  // stacks are such lists (the top is the newest value), and so are the
  // logs of what a run has done (cells entered, divisions, ...).
  const EMPTY_LOG = null;

  function logged(log, value) {
    return { value, prev: log, size: log === null ? 1 : log.size + 1 };
  }

  function unlogged(log) {
    return log === null ? null : log.prev;
  }

  // The last `count` values of a log, oldest first.
  function lastOf(log, count) {
    const out = [];
    for (let at = log; at !== null && out.length < count; at = at.prev) out.push(at.value);
    return out.reverse();
  }

  function logSize(log) {
    return log === null ? 0 : log.size;
  }

  function allOf(log) {
    return lastOf(log, logSize(log));
  }

  function logOf(values) {
    let log = EMPTY_LOG;
    for (const value of Array.isArray(values) ? values : []) log = logged(log, value);
    return log;
  }

  function cellKey(cell) {
    return cell[0] + ',' + cell[1];
  }

  // ---- the demonstrations' entries ---------------------------------------------
  // An entry: {items: [numbers], stacks: names the demonstration always has
  // (empty when its run event leaves them out), quiet: stacks whose events
  // neither take the highlight nor are said aloud, and functions that each
  // return the fields they change: start(event) the demonstration's own
  // fields at its run's start; stack(state, event) after a push, pop or clear
  // has been replayed (`state` is the state before it); move(state, event);
  // note(state, event); draw(state, body, kit) for panel_view.js; and
  // shown: {stack: value => text}, the values of a stack as the terminal
  // writes them, where that is not as they are in the events (queens'
  // columns and the maze's cells count from 1 there), for the drawing and
  // the live region alike}.

  const ENTRIES = {};

  function register(entry) {
    for (const item of entry.items) ENTRIES[item] = entry;
  }

  function entryOf(state) {
    return (state !== null && ENTRIES[state.item]) || {};
  }

  function changed(state, changes) {
    return changes ? Object.assign({}, state, changes) : Object.assign({}, state);
  }

  // A run's title as the program shows it, in the menu's language of the
  // run (the run event's `heading`); its English `title` for an event
  // without one.
  function headingOf(event) {
    if (event === null || typeof event !== 'object') return '';
    if (typeof event.heading === 'string' && event.heading !== '') return event.heading;
    return typeof event.title === 'string' ? event.title : '';
  }

  function startRun(event) {
    const entry = ENTRIES[event.item] || {};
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

  // A question of the quiz (sqstack --quiz), asked before its step.
  function isQuestion(event) {
    return event !== null && typeof event === 'object' && event.event === 'note' &&
      typeof event.question === 'string';
  }

  // The state after `event`; `state` is the state before it (null before the
  // first run). Events of another run than the state's start afresh only at
  // that run's `run` event; others that come without one are ignored.
  function next(state, event) {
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

  // ---- reading a state ---------------------------------------------------------

  // A stack's values, bottom first: all of them, or its top `count`.
  function stackOf(state, name) {
    return state === null ? [] : allOf(state.stacks[name] || EMPTY_LOG);
  }

  function topOf(state, name, count) {
    return state === null ? [] : lastOf(state.stacks[name] || EMPTY_LOG, count);
  }

  function depthOf(state, name) {
    return state === null ? 0 : logSize(state.stacks[name] || EMPTY_LOG);
  }

  // Every stack a state shows, by name, bottom first: what the tests compare
  // with the events replayed.
  function stacksOf(state) {
    const out = {};
    if (state !== null) for (const name of Object.keys(state.stacks)) out[name] = stackOf(state, name);
    return out;
  }

  // Whether the live region says a push, pop or clear.
  function isSaid(state, event) {
    return !(entryOf(state).quiet || []).includes(event.stack);
  }

  // How the values of the stack `name` are written (as the terminal writes
  // them), or null where they are written as they are.
  function shownOf(state, name) {
    const shown = entryOf(state).shown;
    return (shown && typeof shown[name] === 'function') ? shown[name] : null;
  }

  function drawerOf(state) {
    return entryOf(state).draw || null;
  }

  Object.assign(exports, {
    next, isQuestion, headingOf, register, stackOf, topOf, depthOf, stacksOf, isSaid, shownOf, drawerOf,
    EMPTY_LOG, logged, lastOf, logSize, allOf, cellKey,
  });
})(typeof module === 'object' && module.exports ? module.exports
  : (window.SqstackPanelState = {}));
