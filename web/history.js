// The run's history for Back and Forward, as pure functions of a value: the
// panel states of the steps shown as a trace line (kept), the newest state,
// and which kept step is shown while Back has gone back (view; null for the
// newest). Nothing here changes the value it is given; node runs this
// file's tests.
//
// The kept states are an array that newer histories share with older ones:
// a history reads only its first `length` entries, and a step taken from the
// newest history appends in place, so that keeping a step costs no copy.
'use strict';

(function (exports) {
  // States kept for Back: the run's latest steps. Past this, the older half
  // is dropped.
  const MOST_KEPT = 5000;

  // No run yet.
  function empty() {
    return { kept: [], length: 0, view: null, newest: null };
  }

  // The history after the program's state became `state`; `line`: whether
  // the event was a step shown as a trace line, which Back can show again.
  // A new run takes its first state into empty().
  function took(history, state, line) {
    if (!line) return Object.assign({}, history, { newest: state });
    let kept = history.kept;
    if (kept.length === history.length) kept.push(state);
    else kept = kept.slice(0, history.length).concat([state]);
    let length = history.length + 1;
    let view = history.view;
    if (length > MOST_KEPT) {
      const dropped = length - MOST_KEPT / 2;
      kept = kept.slice(dropped, length);
      length -= dropped;
      if (view !== null) view = Math.max(0, view - dropped);
    }
    return { kept, length, view, newest: state };
  }

  function newestIsKept(history) {
    return history.length > 0 && history.kept[history.length - 1] === history.newest;
  }

  // The state shown.
  function shown(history) {
    return history.view === null ? history.newest : history.kept[history.view];
  }

  // One step back: from the newest state, to the step before the newest
  // kept one when that is the newest state itself.
  function back(history) {
    const to = history.view !== null ? history.view - 1
      : history.length - (newestIsKept(history) ? 2 : 1);
    return to < 0 ? history : Object.assign({}, history, { view: to });
  }

  // One step forward; past the kept steps, the newest state.
  function forward(history) {
    if (history.view === null) return history;
    let view = history.view + 1;
    if (view >= history.length || (view === history.length - 1 && newestIsKept(history))) view = null;
    return Object.assign({}, history, { view });
  }

  function toNewest(history) {
    return history.view === null ? history : Object.assign({}, history, { view: null });
  }

  function canBack(history) {
    return back(history) !== history;
  }

  function canForward(history) {
    return history.view !== null;
  }

  // The number of the newest step shown as a line (0 before the first).
  function newestStep(history) {
    return history.length === 0 ? 0 : history.kept[history.length - 1].lines;
  }

  // Which step Back shows, and of how many: {k, n}, or null at the newest.
  function where(history) {
    return history.view === null ? null
      : { k: history.kept[history.view].lines, n: newestStep(history) };
  }

  Object.assign(exports, {
    MOST_KEPT, empty, took, shown, back, forward, toNewest, canBack, canForward, newestStep, where,
  });
})(typeof module === 'object' && module.exports ? module.exports : (window.SqstackHistory = {}));
