// A step's trace line in the terminal, found by the step's number. Right
// before the first line of each step it shows, the program writes a private
// mark, ESC ] 5179 ; RUN ; STEP BEL (doc/trace-events.md): the terminal takes
// it out (it shows nothing) and the row where the line starts is noted.
// mark(run, step) lights that row up and scrolls it into view.
//
// A row's place in the terminal's buffer moves up as the oldest rows are
// dropped from the scrollback. A marker of the terminal follows such moves,
// but every marker is told of every dropped row, so a marker for each of a
// long run's thousands of steps would cost each new row thousands of calls.
// Instead the rows are noted as numbers that do not move (a row's index
// plus the rows dropped before it), and one marker, the anchor, counts the
// rows dropped: its row's index falls by one for each.

const OSC_STEP_MARK = 5179;
// The anchor is moved down before its row leaves the scrollback.
const ANCHOR_MARGIN = 1000;

function createLineMarks(term) {
  let run = 0;              // the run whose rows are noted
  let rows = new Map();     // step -> the number of its line's first row
  let lit = null;           // {decoration, marker} of the row lit
  let anchor = null;        // {marker, at: its row's index when made, dropped: rows dropped before}

  function cursorIndex() {
    const buffer = term.buffer.active;
    return buffer.baseY + buffer.cursorY;
  }

  // Rows dropped from the scrollback so far.
  function dropped() {
    if (anchor === null) return 0;
    return anchor.dropped + (anchor.at - anchor.marker.line);
  }

  function keepAnchor() {
    if (anchor !== null && !anchor.marker.isDisposed && anchor.marker.line >= ANCHOR_MARGIN) return;
    if (anchor !== null && anchor.marker.isDisposed) {
      // The anchor left the scrollback before it could be moved: the rows
      // noted can no longer be found.
      anchor = null;
      rows = new Map();
    }
    const before = dropped();
    const marker = term.registerMarker(0);
    if (!marker) return;
    if (anchor !== null) anchor.marker.dispose();
    anchor = { marker, at: marker.line, dropped: before };
  }

  // A new run: the rows of the runs before it are no longer asked for.
  // The terminal may still parse a mark of an earlier run after this.
  function runStarted(number) {
    if (number === run) return;
    unmark();
    rows = new Map();
    run = number;
  }

  term.parser.registerOscHandler(OSC_STEP_MARK, (data) => {
    const [markRun, step] = data.split(';').map(Number);
    if (!Number.isInteger(markRun) || !Number.isInteger(step) || markRun < run) return true;
    if (markRun > run) runStarted(markRun);
    keepAnchor();
    rows.set(step, cursorIndex() + dropped());
    return true;
  });

  function unmark() {
    if (lit !== null) {
      lit.decoration.dispose();
      lit.marker.dispose();
      lit = null;
    }
  }

  // Lights up the first row of the line of step `step` of run `number`,
  // when the terminal still has it.
  function mark(number, step) {
    unmark();
    const noted = number === run ? rows.get(step) : undefined;
    if (noted === undefined) return;
    const row = noted - dropped();
    if (row < 0) return;
    const marker = term.registerMarker(row - cursorIndex());
    if (!marker) return;
    const decoration = term.registerDecoration({ marker, width: term.cols, layer: 'top' });
    if (!decoration) {
      marker.dispose();
      return;
    }
    decoration.onRender((element) => element.classList.add('trace-mark'));
    lit = { decoration, marker };
    const buffer = term.buffer.active;
    if (row < buffer.viewportY || row >= buffer.viewportY + term.rows) {
      term.scrollToLine(Math.max(0, row - Math.floor(term.rows / 2)));
    }
  }

  // A new program (the terminal was reset): nothing noted.
  function reset() {
    unmark();
    rows = new Map();
    if (anchor !== null) anchor.marker.dispose();
    anchor = null;
    run = 0;
  }

  return {
    runStarted, mark, unmark, reset,
    // For the page's tests: the buffer row lit, or null.
    litRow: () => (lit === null ? null : lit.marker.line),
  };
}

export { createLineMarks };
