// What the stack panel shows, as a pure function of the program's trace
// events: `next(state, event)` gives the state after one event, without
// changing the state it was given, so that the page can keep the states of a
// run's steps and draw any of them again. No DOM here: the panel's drawing is
// panel_view.js, and node runs this file's tests.
'use strict';

(function (exports) {
  // An append-only list that shares its older part between states: each
  // state's list costs one cell more than the state before it.
  const EMPTY_LOG = null;

  function logged(log, value) {
    return { value, prev: log, size: log === null ? 1 : log.size + 1 };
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

  function cellKey(cell) {
    return cell[0] + ',' + cell[1];
  }

  // The fields each demonstration keeps beside its stacks.
  function startRun(event) {
    const state = {
      item: event.item,
      run: event.run,
      step: event.step,
      title: event.title || '',
      stacks: Object.assign({}, event.stacks || {}),
      last: { kind: 'run' },
      text: event.text || '',
      lines: event.text === undefined ? 0 : 1,  // steps shown as a trace line so far
      ended: null,          // the `how` of the run's end, once it is over
    };
    const item = event.item;
    if (item >= 1 && item <= 6) {
      state.capacity = Object.assign({}, event.capacity || {});
    } else if (item === 7 || item === 10) {
      state.line = Array.isArray(event.line) ? event.line : [];
      state.mark = null;    // {index, kind: 'push'|'compare'|'stray', other, same}
      state.scan = 0;       // brackets: where the next bracket is looked for
      if (!('s' in state.stacks)) state.stacks.s = [];
    } else if (item === 8) {
      state.from = event.from;
      state.to = event.to;
      state.number = event.number === undefined ? '' : String(event.number);
      state.divisions = EMPTY_LOG;
      state.terms = EMPTY_LOG;
      state.digits = [];
    } else if (item === 9) {
      state.number = event.number === undefined ? '' : String(event.number);
      state.bases = EMPTY_LOG;
    } else if (item === 11) {
      const disks = Number(event.disks) || 0;
      const first = [];
      for (let d = disks; d >= 1; d--) first.push(d);
      state.disks = disks;
      state.pegs = { A: first, B: [], C: [] };
      state.stacks.frames = [];
      state.moves = 0;
    } else if (item === 12) {
      state.line = typeof event.line === 'string' ? event.line : '';
      state.read = null;
      state.action = '';
      if (!('opter' in state.stacks)) state.stacks.opter = [];
      if (!('opval' in state.stacks)) state.stacks.opval = [];
    } else if (item === 13) {
      state.items = Array.isArray(event.items) ? event.items : [];
      state.capacity = Number(event.capacity) || 0;
      state.volume = 0;
      state.skipped = null;
      state.solutions = 0;
      if (!('s' in state.stacks)) state.stacks.s = [];
    } else if (item === 14) {
      state.n = Number(event.n) || 0;
      state.search = event.search || '';
      state.safe = null;
      state.solutions = 0;
      if (!('Q' in state.stacks)) state.stacks.Q = [];
    } else if (item === 15) {
      state.grid = Array.isArray(event.grid) ? event.grid : [];
      state.start = event.start || [1, 1];
      state.goal = event.goal || [10, 12];
      state.visited = EMPTY_LOG;   // cells entered, in order
      state.deadEnds = EMPTY_LOG;
      state.roads = EMPTY_LOG;     // [cell, number] as the path is numbered
      state.goalReached = false;
      state.way = null;
      if (!('S' in state.stacks)) state.stacks.S = [];
    }
    return state;
  }

  function stackEvent(state, event) {
    const next = Object.assign({}, state);
    next.stacks = Object.assign({}, state.stacks);
    next.stacks[event.stack] = Array.isArray(event.contents) ? event.contents : [];
    next.last = { kind: event.event, stack: event.stack, value: event.value };
    const item = state.item;
    if (item === 7) {
      if (event.event === 'push' && event.index !== undefined) {
        next.mark = { index: event.index, kind: 'push' };
      } else if (event.event === 'pop' && event.index !== undefined) {
        next.mark = { index: event.index, kind: 'compare', value: event.value,
          same: event.same !== false, other: event.expected };
      }
    } else if (item === 10 && (event.event === 'push' || event.event === 'pop')) {
      // The brackets are read in order, the other characters passed over:
      // the bracket of this step is the next one of its kind in the line.
      const bracket = event.event === 'pop' ? event.matched : event.value;
      const index = state.line.indexOf(bracket, state.scan);
      if (index >= 0) next.scan = index + 1;
      const at = index >= 0 ? index : event.index;
      if (event.event === 'pop') {
        next.mark = { index: at, kind: 'compare', value: event.value, same: true, other: event.matched };
      } else {
        next.mark = { index: at, kind: event.stray ? 'stray' : 'push' };
      }
    } else if (item === 13 && event.volume !== undefined) {
      next.volume = event.volume;
      next.skipped = null;
    } else if (item === 14 && event.event === 'push') {
      next.safe = event.safe === undefined ? null : Boolean(event.safe);
    } else if (item === 14) {
      next.safe = null;
    } else if (item === 15) {
      if (event.event === 'push' && event.way !== undefined) {
        next.way = event.way;
        next.visited = logged(state.visited, event.value);
      } else if (event.event === 'pop' && event.road !== undefined) {
        next.roads = logged(state.roads, [event.value, event.road]);
      }
    }
    return next;
  }

  // A note keeps the last stack event in view (the value pushed or popped
  // just before it stays highlighted).
  function noteEvent(state, event) {
    const next = Object.assign({}, state);
    const item = state.item;
    if (item === 12) {
      if (event.read !== undefined) next.read = event.read;
      if (event.action !== undefined) next.action = event.action;
    } else if (item === 13) {
      // An item that does not fit comes by its volume (`skip`).
      if (event.skip !== undefined) next.skipped = state.items.lastIndexOf(event.skip);
      if (event.solution !== undefined) next.solutions = event.solution;
    } else if (item === 14) {
      if (event.solution !== undefined) next.solutions = event.solution;
    } else if (item === 15) {
      if (event.dead_end && Array.isArray(event.cell)) next.deadEnds = logged(state.deadEnds, event.cell);
      if (event.goal) next.goalReached = true;
    } else if (item === 8) {
      if (event.quotient !== undefined) {
        next.divisions = logged(state.divisions, {
          dividend: event.dividend, base: event.base, quotient: event.quotient,
          remainder: event.remainder, digit: event.digit,
        });
        if (Array.isArray(event.digits)) next.digits = event.digits;
        else if (typeof event.digits === 'string') next.digits = [...event.digits];
        next.last = { kind: 'division' };
      } else if (event.sum !== undefined) {
        // A term digit × base^power, or, when the value is built exactly,
        // previous × base + digit.
        next.terms = logged(state.terms, {
          digit: event.digit, value: event.value, power: event.power, term: event.term,
          previous: event.previous, sum: event.sum,
        });
        next.last = { kind: 'term' };
      }
    } else if (item === 9 && event.base !== undefined) {
      next.bases = logged(state.bases, {
        base: event.base, digits: event.digits, palindrome: Boolean(event.palindrome),
      });
    }
    return next;
  }

  function moveEvent(state, event) {
    const next = Object.assign({}, state);
    const pegs = Object.assign({}, state.pegs);
    const from = pegs[event.from];
    const to = pegs[event.to];
    if (from !== undefined && to !== undefined) {
      pegs[event.from] = from.slice(0, -1);
      pegs[event.to] = to.concat([event.disk]);
    }
    next.pegs = pegs;
    next.stacks = Object.assign({}, state.stacks);
    if (Array.isArray(event.frames)) next.stacks.frames = event.frames;
    next.moves = state.moves + 1;
    next.last = { kind: 'move', disk: event.disk, from: event.from, to: event.to };
    return next;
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
    // finds them, and the question changes nothing drawn.
    if (isQuestion(event)) return state;
    let after;
    switch (event.event) {
      case 'push':
      case 'pop':
      case 'clear':
        after = stackEvent(state, event);
        break;
      case 'grow':
        after = Object.assign({}, state);
        after.capacity = Object.assign({}, state.capacity || {});
        after.capacity[event.stack] = event.to;
        after.last = { kind: 'grow', stack: event.stack, from: event.from, to: event.to };
        break;
      case 'move':
        after = moveEvent(state, event);
        break;
      case 'note':
        after = noteEvent(state, event);
        break;
      case 'end':
        after = Object.assign({}, state);
        after.ended = event.how || 'done';
        after.last = { kind: 'end' };
        break;
      default:
        after = Object.assign({}, state);
    }
    after.step = event.step;
    after.text = event.text !== undefined ? event.text : (event.event === 'run' ? '' : state.text);
    if (event.text !== undefined) after.lines = state.lines + 1;
    return after;
  }

  // The stacks a state shows, by name, bottom first: what the tests compare
  // with an event's `contents`.
  function stacksOf(state) {
    return state === null ? {} : state.stacks;
  }

  exports.next = next;
  exports.isQuestion = isQuestion;
  exports.stacksOf = stacksOf;
  exports.lastOf = lastOf;
  exports.logSize = logSize;
  exports.cellKey = cellKey;
})(typeof module === 'object' && module.exports ? module.exports
  : (window.SqstackPanelState = {}));
