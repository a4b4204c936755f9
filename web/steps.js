// The stack panel's life: the program's trace events become panel states
// (panel_state.js) kept for Back and Forward (history.js); the panel is
// drawn (panel_view.js) at most once an animation frame; the step waits and
// the play timer (stepper.js), the live region (announcer.js), the step's
// trace line lit in the terminal (line_marks.js) and the controls' state
// (controls.js) follow. In quiz mode a question comes before its step: the
// panel shows the stacks as the step finds them, the live region says the
// question and the quiz (quiz.js) offers its answers.
'use strict';

(function (exports) {
  const State = window.SqstackPanelState;
  const View = window.SqstackPanelView;
  const History = window.SqstackHistory;
  const Controls = window.SqstackControls;

  const DRAW_EVERY_MS = 50;

  // env: {mode: 'off'|'trace'|'step'|'quiz', term, panel (the #stacks
  //       element), status, live, buttons: {back, step, play, speed, speedText,
  //       end, forward}, t(key, values), lang(), caughtUp(), interruptProgram(),
  //       programAsks(), quiz (quiz.js)}
  function createSteps(env) {
    const { mode, buttons } = env;

    let history = History.empty();
    let runActive = false;
    let hidden = false;           // the drawing hidden by its button
    let drawPending = false;
    let lastDraw = 0;

    const marks = window.SqstackLineMarks.createLineMarks(env.term);
    const announcer = window.SqstackAnnouncer.createAnnouncer(env.live, env.t);
    const stepper = window.SqstackStepper.createStepper({
      caughtUp: env.caughtUp,
      // The program waits at its newest step: paused, its line is lit,
      // unless Back shows another.
      waiting: (playing) => {
        if (playing) marks.unmark();
        else if (history.view === null) markNewest();
      },
      changed: updateControls,
    });

    // ---- drawing ----------------------------------------------------------------

    function drawNow() {
      drawPending = false;
      lastDraw = performance.now();
      if (hidden || mode === 'off') return;
      const shown = History.shown(history);
      View.draw(env.panel, shown, env.lang(), History.where(history));
      // What is drawn, for the page's tests.
      env.panel.dataset.run = shown === null ? '' : shown.run;
      env.panel.dataset.lines = shown === null ? '' : shown.lines;
      env.panel.dataset.view = history.view === null ? 'newest' : String(shown.lines);
    }

    // While steps come fast the panel is drawn at most every DRAW_EVERY_MS
    // (and never more than once a frame); a step by hand is drawn at once.
    function redraw() {
      if (drawPending) return;
      drawPending = true;
      const wait = DRAW_EVERY_MS - (performance.now() - lastDraw);
      if (wait > 0) setTimeout(() => requestAnimationFrame(drawNow), wait);
      else requestAnimationFrame(drawNow);
    }

    function updateControls() {
      Controls.paint(buttons, env.status, Controls.controlsFor({
        mode, history, runActive, pending: stepper.pending(), playing: stepper.playing(),
        count: stepper.count(), perSecond: stepper.perSecond(),
      }), env.t);
      buttons.speed.value = String(stepper.speed());
    }

    // ---- the step's line in the terminal ---------------------------------------

    function markShown() {
      const shown = History.shown(history);
      if (shown === null) marks.unmark();
      else marks.mark(shown.run, shown.step);
    }

    function markNewest() {
      if (history.length === 0) {
        marks.unmark();
        return;
      }
      const newest = history.kept[history.length - 1];
      marks.mark(newest.run, newest.step);
    }

    // ---- events from the program ------------------------------------------------

    function traceEvent(text) {
      let event;
      try {
        event = JSON.parse(text);
      } catch (error) {
        return;
      }
      if (State.isQuestion(event)) {
        question(event);
        return;
      }
      const before = history.newest;
      const state = State.next(before, event);
      if (state === before) return;
      const line = typeof event.text === 'string';
      if (event.event === 'run') {
        history = History.took(History.empty(), state, line);
        runActive = true;
        stepper.runChanged();
        marks.runStarted(event.run);
        env.quiz.runStarted();
      } else {
        history = History.took(history, state, line);
        if (event.event === 'end') {
          runActive = false;
          stepper.runChanged();
          env.quiz.runEnded();
        }
      }
      announcer.event(event, state);
      if (history.view === null) redraw();
      if (event.event === 'run' || event.event === 'end') updateControls();
    }

    // A question of the quiz, before its step: the panel shows the newest
    // state, the stacks as the step finds them, at once.
    function question(event) {
      const newest = history.newest;
      if (newest === null || event.run !== newest.run) return;
      history = History.toNewest(history);
      marks.unmark();
      drawNow();
      env.quiz.ask(event);
      // The program waits for its answer: the question is said at once.
      announcer.question(event, env.quiz.asked());
      updateControls();
    }

    // ---- the controls ---------------------------------------------------------------

    function toNewest() {
      if (history.view === null) return;
      history = History.toNewest(history);
      redraw();
    }

    function step() {
      if (mode !== 'step') return;
      toNewest();
      if (stepper.pending()) {
        marks.unmark();
        stepper.step();
      }
    }

    function togglePlay() {
      if (mode !== 'step') return;
      if (!stepper.playing()) {
        toNewest();
        if (stepper.pending()) marks.unmark();
      }
      stepper.togglePlay();
    }

    function toEnd() {
      if (mode !== 'step' || !runActive) return;
      history = History.toNewest(history);
      marks.unmark();
      redraw();
      stepper.toEnd();
    }

    function back() {
      const before = history;
      history = History.back(history);
      if (history === before) return;
      markShown();
      redraw();
      updateControls();
    }

    function forward() {
      if (history.view === null) return;
      history = History.forward(history);
      if (history.view !== null) markShown();
      else if (stepper.pending() && !stepper.playing()) markNewest();
      else marks.unmark();
      redraw();
      updateControls();
    }

    // Ctrl-C while the program waits at a step: it stops the demonstration.
    function interrupted() {
      if (!stepper.pending()) return false;
      env.interruptProgram();
      marks.unmark();
      stepper.answer('c');
      return true;
    }

    // Whether a key belongs to the step controls rather than to the program:
    // names as KeyboardEvent.key has them.
    function wantsKey(key) {
      if (mode === 'off') return false;
      if (key === 'ArrowLeft' || key === 'ArrowRight') return history.length > 0;
      if (mode !== 'step' || env.programAsks()) return false;
      if (!stepper.pending() && !runActive) return false;
      return [' ', 'Enter', 'p', 'P', 'c', 'C', '+', '=', '-', 'Backspace'].includes(key) ||
        /^[0-9]$/.test(key);
    }

    function key(name) {
      switch (name) {
        case ' ':
        case 'Enter':
          step();
          break;
        case 'p':
        case 'P':
          togglePlay();
          break;
        case 'c':
        case 'C':
          toEnd();
          break;
        case '+':
        case '=':
          stepper.setSpeed(stepper.speed() + 1);
          break;
        case '-':
          stepper.setSpeed(stepper.speed() - 1);
          break;
        case 'ArrowLeft':
          back();
          break;
        case 'ArrowRight':
          forward();
          break;
        case 'Backspace':
          stepper.rubDigit();
          break;
        default:
          if (/^[0-9]$/.test(name)) stepper.digit(name);
      }
    }

    function setHidden(hide) {
      hidden = hide;
      if (hide) env.panel.replaceChildren();
      else redraw();
    }

    // A new program: no run, nothing kept.
    function reset() {
      history = History.empty();
      runActive = false;
      stepper.reset();
      marks.reset();
      redraw();
      updateControls();
    }

    buttons.step.addEventListener('click', step);
    buttons.play.addEventListener('click', togglePlay);
    buttons.end.addEventListener('click', toEnd);
    buttons.back.addEventListener('click', back);
    buttons.forward.addEventListener('click', forward);
    buttons.speed.max = String(stepper.SPEEDS.length - 1);
    buttons.speed.addEventListener('input', () => stepper.setSpeed(Number(buttons.speed.value)));
    updateControls();

    return {
      traceEvent, stepWait: stepper.wait, interrupted, wantsKey, key, reset, setHidden,
      languageChanged() {
        updateControls();
        redraw();
      },
      // For the page's tests: how many steps are kept, the view, the waiting.
      debug: () => ({
        kept: history.length, view: history.view, pending: stepper.pending(),
        playing: stepper.playing(), runActive, markedRow: marks.litRow(),
      }),
    };
  }

  exports.createSteps = createSteps;
})(window.SqstackSteps = {});
