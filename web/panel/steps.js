// The stack panel's life: the program's trace events become panel states
// (state.js) kept for Back, Forward and the scrubber (history.js,
// which rebuilds any step of the run from its events); the panel is drawn
// (view.js) at most once an animation frame, with the moved elements
// travelling (motion.js) when the steps come slowly; the step waits and the
// play timer (stepper.js), the live region (announcer.js), the step's trace
// line lit in the terminal (line_marks.js) and the controls' state
// (controls.js) follow. In quiz mode a question comes before its step: the
// panel shows the stacks as the step finds them, and the quiz (quiz/quiz.js)
// shows the question, and the verdict from the program's answer event.
import * as State from './state.js';
import * as View from './view.js';
import * as History from './history.js';
import * as Controls from './controls.js';
import * as Motion from './motion.js';
import { createLineMarks } from './line_marks.js';
import { createAnnouncer } from './announcer.js';
import { createStepper } from './stepper.js';
import { isQuestion } from '../lib/events.js';

const DRAW_EVERY_MS = 50;

// env: {mode: 'off'|'trace'|'step'|'quiz', term, panel (the #stacks
//       element), stepLine (the step's line under it), status, live,
//       controls: {back, step, play, speed, speedBox, speedText, end,
//       forward, scrub, scrubBox, scrubText, focusAway()}, t(key, values),
//       lang(), menuLanguage(): the menu's language as the program said
//       it, caughtUp(), interruptProgram(), programAsks(), quiz
//       (quiz/quiz.js), runStarted(event), runEnded(event), record(event, text),
//       sessionEvent(event, text): an event of no run}
function createSteps(env) {
  const { mode, controls } = env;

  const history = History.create({ next: State.next });
  let runActive = false;
  let hidden = false;           // the drawing hidden by its button
  let drawPending = false;
  let lastDraw = 0;
  let asking = false;           // a question waits for its answer
  let askedRow = null;          // the asked step's line at the question (item 12's row), or null

  const marks = createLineMarks(env.term);
  const announcer = createAnnouncer(env.live, env.t);
  const stepper = createStepper({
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
    const now = performance.now();
    const slow = now - lastDraw > Motion.SLOWEST_STEP_MS;
    lastDraw = now;
    updateControls();
    if (mode === 'off') return;
    const shown = history.shown();
    // At a question the step's line is the asked step's, as the terminal
    // shows it then, where the question has one.
    const atQuestion = asking && history.view === null;
    const row = atQuestion ? askedRow : null;
    const text = row !== null ? row : shown === null ? '' : shown.text;
    if (env.stepLine.textContent !== text) env.stepLine.textContent = text;
    if (hidden) return;
    const before = slow ? Motion.positions(env.panel) : null;
    View.draw(env.panel, shown, env.lang(), history.where(), { asking: atQuestion, row });
    if (before !== null) Motion.travel(env.panel, before);
    // What is drawn, for the page's tests.
    env.panel.dataset.run = shown === null ? '' : shown.run;
    env.panel.dataset.lines = shown === null ? '' : shown.lines;
    env.panel.dataset.view = history.view === null ? 'newest' : String(history.view);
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
    Controls.paint(controls, env.status, Controls.controlsFor({
      mode, history, runActive, pending: stepper.pending(), playing: stepper.playing(),
      count: stepper.count(), perSecond: stepper.perSecond(),
    }), env.t);
    controls.speed.value = String(stepper.speed());
  }

  // ---- the step's line in the terminal ---------------------------------------

  function markShown() {
    const shown = history.shown();
    if (shown === null) marks.unmark();
    else marks.mark(shown.run, shown.step);
  }

  function markNewest() {
    if (history.length === 0) {
      marks.unmark();
      return;
    }
    const newest = history.stateAt(history.length);
    if (newest === null) marks.unmark();
    else marks.mark(newest.run, newest.step);
  }

  // ---- events from the program ------------------------------------------------

  function traceEvent(text) {
    let event;
    try {
      event = JSON.parse(text);
    } catch (error) {
      return;
    }
    if (event === null || typeof event !== 'object') return;
    // An event of the session that belongs to no run (practice's table).
    if (typeof event.run !== 'number') {
      env.sessionEvent(event, text);
      return;
    }
    if (isQuestion(event)) {
      question(event, text);
      return;
    }
    if (event.event === 'answer') {
      if (history.newest === null || event.run !== history.newest.run) return;
      asking = false;
      askedRow = null;
      env.record(event, text);
      env.quiz.answered(event);
      return;
    }
    const before = history.newest;
    const state = State.next(before, event);
    if (state === before) return;
    const line = typeof event.text === 'string';
    if (event.event === 'run') {
      // The run speaks the menu's language of its start, as the program
      // said it (its heading, item 12's rows); every state after it
      // keeps that.
      state.language = env.menuLanguage();
      history.startRun(state, text);
      runActive = true;
      asking = false;
      askedRow = null;
      stepper.runChanged();
      marks.runStarted(event.run);
      env.record(event, text);
      env.quiz.runStarted(event);
      env.runStarted(event);
    } else {
      history.took(state, text, line);
      if (event.event === 'end') {
        runActive = false;
        asking = false;
        askedRow = null;
        stepper.runChanged();
        env.record(event, text);
        env.quiz.runEnded(event);
        env.runEnded(event);
      }
    }
    announcer.event(event, state);
    if (history.view === null) redraw();
    if (event.event === 'run' || event.event === 'end') updateControls();
  }

  // A question of the quiz, before its step: the panel shows the newest
  // state, the stacks as the step finds them, at once.
  function question(event, text) {
    const newest = history.newest;
    if (newest === null || event.run !== newest.run) return;
    env.record(event, text);
    asking = true;
    askedRow = typeof event.row === 'string' ? event.row : null;
    history.toNewest();
    marks.unmark();
    drawNow();
    env.quiz.ask(event, newest);
  }

  // ---- the controls ---------------------------------------------------------------

  function show(changed) {
    if (!changed) return;
    if (history.view !== null) markShown();
    else if (stepper.pending() && !stepper.playing()) markNewest();
    else marks.unmark();
    redraw();
    updateControls();
  }

  function toNewest() {
    if (history.toNewest()) redraw();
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
    history.toNewest();
    marks.unmark();
    redraw();
    stepper.toEnd();
  }

  const back = () => show(history.back());
  const forward = () => show(history.forward());
  // The scrubber: the line chosen; its last position is the newest state.
  const scrubTo = (k) => show(history.goTo(k >= history.length ? null : k));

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
    history.reset();
    runActive = false;
    asking = false;
    askedRow = null;
    stepper.reset();
    marks.reset();
    redraw();
    updateControls();
  }

  controls.step.addEventListener('click', step);
  controls.play.addEventListener('click', togglePlay);
  controls.end.addEventListener('click', toEnd);
  controls.back.addEventListener('click', back);
  controls.forward.addEventListener('click', forward);
  controls.speed.max = String(stepper.SPEEDS.length - 1);
  controls.speed.addEventListener('input', () => stepper.setSpeed(Number(controls.speed.value)));
  controls.scrub.addEventListener('input', () => scrubTo(Number(controls.scrub.value)));
  updateControls();

  return {
    traceEvent, stepWait: stepper.wait, interrupted, wantsKey, key, reset, setHidden,
    announce: announcer.sayNow,
    runActive: () => runActive,
    // The panel shows the newest of what it was told.
    drawn: () => !drawPending,
    languageChanged() {
      updateControls();
      redraw();
    },
    // For the page's tests: how many steps are kept, the view, the waiting.
    debug: () => ({
      kept: history.length, view: history.view, pending: stepper.pending(),
      playing: stepper.playing(), runActive, markedRow: marks.litRow(),
      earliest: history.earliest(), held: history.kept(), saying: announcer.pending(),
    }),
  };
}

export { createSteps };
