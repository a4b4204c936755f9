// A step's trace line in the terminal, found by the step's number. Right
// before the first line of each step it shows, the program writes a private
// mark, ESC ] 5179 ; RUN ; STEP BEL (doc/trace-events.md): the terminal takes
// it out (it shows nothing) and a marker notes the row where the line
// starts, which then follows it as the terminal scrolls. mark(run, step)
// lights that row up and scrolls it into view.
'use strict';

(function (exports) {
  const OSC_STEP_MARK = 5179;

  function createLineMarks(term) {
    let run = 0;              // the run whose rows are noted
    let rows = new Map();     // step -> marker of its line's first row
    let lit = null;           // {decoration, marker} of the row lit

    function forget() {
      for (const marker of rows.values()) marker.dispose();
      rows = new Map();
    }

    // A new run: the rows of the runs before it are no longer asked for.
    // The terminal may still parse a mark of an earlier run after this.
    function runStarted(number) {
      if (number === run) return;
      unmark();
      forget();
      run = number;
    }

    term.parser.registerOscHandler(OSC_STEP_MARK, (data) => {
      const [markRun, step] = data.split(';').map(Number);
      if (!Number.isInteger(markRun) || !Number.isInteger(step) || markRun < run) return true;
      if (markRun > run) runStarted(markRun);
      const marker = term.registerMarker(0);
      if (marker) {
        const before = rows.get(step);
        if (before) before.dispose();
        rows.set(step, marker);
      }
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
      if (noted === undefined || noted.isDisposed || noted.line < 0) return;
      const buffer = term.buffer.active;
      const row = noted.line;
      const marker = term.registerMarker(row - (buffer.baseY + buffer.cursorY));
      if (!marker) return;
      const decoration = term.registerDecoration({ marker, width: term.cols, layer: 'top' });
      if (!decoration) {
        marker.dispose();
        return;
      }
      decoration.onRender((element) => element.classList.add('trace-mark'));
      lit = { decoration, marker };
      if (row < buffer.viewportY || row >= buffer.viewportY + term.rows) {
        term.scrollToLine(Math.max(0, row - Math.floor(term.rows / 2)));
      }
    }

    // A new program: nothing noted.
    function reset() {
      unmark();
      forget();
      run = 0;
    }

    return {
      runStarted, mark, unmark, reset,
      // For the page's tests: the buffer row lit, or null.
      litRow: () => (lit === null ? null : lit.marker.line),
    };
  }

  exports.createLineMarks = createLineMarks;
})(window.SqstackLineMarks = {});
