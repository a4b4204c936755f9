// A run's history for Back, Forward and the scrubber: every step of the run
// that the trace shows as a line can be shown again, however long the run.
// The panel's state after every step is not kept: a state every
// CHECKPOINT_EVERY steps is, with the run's events as the program sent
// them (JSON text); a step between two checkpoints is rebuilt by replaying
// the events from the one before it (`next`, state.js's, gives the
// state after an event). The states of the steps since the last checkpoint
// are kept as they come, and those of the segment rebuilt last, so that
// Back and Forward step by step replay a segment once.
//
// The events of a segment, once it is complete, are kept as one block of
// UTF-8 bytes (the events' lines joined): a long run is a few thousand
// buffers outside the script's heap, not hundreds of thousands of strings,
// which the browser's garbage collector would go through while the run
// goes on.
//
// A very long run (more than MOST_CHARS characters of events: Hanoi with 18
// disks and more) drops its oldest segments' events; Back then reaches the
// run's steps from earliest() on. Node runs this file's tests.

const CHECKPOINT_EVERY = 64;
const MOST_CHARS = 64 * 1024 * 1024;

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// options: {next(state, event), checkpointEvery, mostChars}.
function create(options) {
  const next = options.next;
  const every = options.checkpointEvery || CHECKPOINT_EVERY;
  const mostChars = options.mostChars || MOST_CHARS;

  // The run's events kept, as JSON text: those of each segment between two
  // checkpoints (after the first's event, up to the second's) in one block,
  // their lines joined, as UTF-8; the events after the last checkpoint one
  // by one.
  let blocks = [];        // blocks[k]: the events after checkpoints[k]
  let tail = [];          // the events after the last checkpoint
  let tailChars = 0;      // their characters
  let runChars = 0;       // the run event's characters (the first checkpoint's)
  let count = 0;          // events kept, the run event among them until it goes
  let dropped = 0;        // events dropped from the front of the run
  let chars = 0;          // characters of the events kept
  let checkpoints = [];   // {lines, index, state}: the state after event `index`
  let recent = [];        // states of the lines after the last checkpoint
  let segment = null;     // {from, states}: the lines rebuilt last, from+1 on
  let newestIsLine = false;

  const h = {
    length: 0,     // steps shown as a line so far
    newest: null,  // the state after the newest event
    view: null,    // the line shown (1 for the first), or null for the newest
  };

  function lastCheckpoint() {
    return checkpoints[checkpoints.length - 1];
  }

  function keep(raw) {
    tail.push(raw);
    count += 1;
    chars += raw.length;
    tailChars += raw.length;
    // Over the limit, the oldest segment goes: replay starts from the
    // checkpoint after it.
    while (chars > mostChars && checkpoints.length > 2) {
      const from = checkpoints[1].index + 1;
      const gone = blocks.shift();
      // The first segment goes with the run event before it.
      chars -= gone.chars + (dropped === 0 ? runChars : 0);
      count -= gone.count + (dropped === 0 ? 1 : 0);
      dropped = from;
      checkpoints.shift();
      if (segment !== null && segment.from < checkpoints[0].lines) segment = null;
    }
  }

  // A checkpoint at the newest event: the events since the last one become
  // its segment's block.
  function checkpoint(state) {
    checkpoints.push({ lines: h.length, index: dropped + count - 1, state });
    blocks.push({ bytes: encoder.encode(tail.join('\n')), count: tail.length, chars: tailChars });
    tail = [];
    tailChars = 0;
  }

  // The events of the segment after checkpoint `at`, as JSON text.
  function segmentEvents(at) {
    return at < blocks.length ? decoder.decode(blocks[at].bytes).split('\n') : tail;
  }

  // A new run: its first state, after its `run` event (raw: its text).
  function startRun(state, raw) {
    blocks = [];
    tail = [];
    tailChars = 0;
    count = 1;
    dropped = 0;
    chars = raw.length;
    runChars = raw.length;
    checkpoints = [{ lines: state.lines, index: 0, state }];
    recent = [];
    segment = null;
    h.length = state.lines;
    h.newest = state;
    h.view = null;
    newestIsLine = state.lines > 0;
  }

  // The state after another event of the run; `line`: whether the event
  // is a step shown as a line.
  function took(state, raw, line) {
    if (checkpoints.length === 0) return;
    keep(raw);
    h.newest = state;
    newestIsLine = line;
    if (!line) return;
    h.length += 1;
    if (h.length - lastCheckpoint().lines >= every) {
      checkpoint(state);
      recent = [];
    } else {
      recent.push(state);
    }
  }

  // The first line that can be shown.
  function earliest() {
    return checkpoints.length === 0 ? 0 : Math.max(1, checkpoints[0].lines);
  }

  // The checkpoint at or before line k.
  function checkpointBefore(k) {
    let low = 0;
    let high = checkpoints.length - 1;
    while (low < high) {
      const mid = (low + high + 1) >> 1;
      if (checkpoints[mid].lines <= k) low = mid;
      else high = mid - 1;
    }
    return low;
  }

  // The state after line k, rebuilt from the events when it is not kept;
  // null when the run has no such line (or no longer keeps it).
  function stateAt(k) {
    if (k < earliest() || k > h.length) return null;
    const last = lastCheckpoint();
    if (k > last.lines) return recent[k - last.lines - 1];
    const at = checkpointBefore(k);
    const from = checkpoints[at];
    if (from.lines === k) return from.state;
    if (segment === null || segment.from !== from.lines) {
      const until = checkpoints[at + 1].lines;
      const states = [];
      let state = from.state;
      for (const text of segmentEvents(at)) {
        const before = state.lines;
        state = next(state, JSON.parse(text));
        if (state.lines > before) {
          if (state.lines >= until) break;
          states.push(state);
        }
      }
      segment = { from: from.lines, states };
    }
    return segment.states[k - from.lines - 1];
  }

  function shown() {
    return h.view === null ? h.newest : stateAt(h.view);
  }

  // The line Back goes to: the one before the shown line; from the
  // newest state, the newest line, unless that is the newest state itself.
  function backTo() {
    if (h.view !== null) return h.view - 1;
    return newestIsLine ? h.length - 1 : h.length;
  }

  function goTo(k) {
    if (k === null || k >= h.length + (newestIsLine ? 0 : 1)) {
      const changed = h.view !== null;
      h.view = null;
      return changed;
    }
    if (k < earliest()) return false;
    const changed = h.view !== k;
    h.view = k;
    return changed;
  }

  function canBack() {
    return backTo() >= earliest() && h.length > 0;
  }

  return Object.assign(h, {
    startRun, took, stateAt, shown, earliest, goTo,
    canBack,
    canForward: () => h.view !== null,
    back: () => canBack() && goTo(backTo()),
    forward: () => h.view !== null && goTo(h.view + 1),
    toNewest: () => goTo(null),
    // Which line is shown, and of how many: {k, n}, or null at the newest.
    where: () => (h.view === null ? null : { k: h.view, n: h.length }),
    // The line the shown state belongs to (0 before the first).
    shownLine: () => (h.view === null ? h.length : h.view),
    // No run.
    reset() {
      blocks = [];
      tail = [];
      tailChars = 0;
      runChars = 0;
      count = 0;
      dropped = 0;
      chars = 0;
      checkpoints = [];
      recent = [];
      segment = null;
      newestIsLine = false;
      h.length = 0;
      h.newest = null;
      h.view = null;
    },
    // For the tests: what is kept.
    kept: () => ({ events: count, dropped, chars, checkpoints: checkpoints.length }),
  });
}

export { CHECKPOINT_EVERY, MOST_CHARS, create };
