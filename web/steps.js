// The stack panel's life and the step controls. The program tells each step
// of its stacks as a trace event (traceEvent) and, in step mode, waits after
// each step that its trace shows as a line (stepWait) until the page answers:
// "" one more step, "N" N more steps, "c" the rest of the run. The page keeps
// the states of the run's steps so that Back and Forward can show them again
// without touching the program, draws the panel at most once per animation
// frame, and says each push and pop in a polite live region a few times a
// second at most. In quiz mode a question comes before its step: the panel
// shows the stacks as the step finds them, the live region says the question
// and the quiz (quiz.js) offers its answers.
'use strict';

(function (exports) {
  const State = window.SqstackPanelState;
  const View = window.SqstackPanelView;
  const say = window.SqstackWords.say;

  // Steps per second of the speed control; the last is as fast as possible.
  const SPEEDS = [1, 2, 5, 10, 20, 50, 100, 1000, Infinity];
  const FIRST_SPEED = 2;
  // States kept for Back: the run's latest steps.
  const MOST_KEPT = 5000;
  // The live region speaks at most this often.
  const SAY_EVERY_MS = 500;
  const DRAW_EVERY_MS = 50;

  // env: {mode: 'off'|'trace'|'step'|'quiz', term, panel (the #stacks
  //       element), status, live, buttons: {back, step, play, speed, speedText,
  //       end, forward}, t(key, values), lang(), caughtUp(), interruptProgram(),
  //       programAsks(), quiz (quiz.js)}
  function createStepper(env) {
    const { mode, term, buttons } = env;
    const t = env.t;

    let state = null;             // the newest state
    let kept = [];                // {state, text, marker} per step shown as a line
    let view = null;              // index into kept while Back shows an older step
    let runActive = false;
    let hidden = false;           // the drawing hidden by its button
    let drawPending = false;
    let lastDraw = 0;

    let pending = null;           // resolves the program's step wait
    let endRequested = false;     // "to the end" while the program was busy
    let playing = false;
    let speed = FIRST_SPEED;
    let count = '';               // digits typed at a pause: that many steps
    let playTimer = null;
    let playFrame = null;
    let lastAnswer = 0;
    let chunk = 16;               // steps per answer at the fastest speed

    let mark = null;              // {decoration, marker} of the marked trace line

    // ---- drawing ----------------------------------------------------------------

    function shownState() {
      return view === null ? state : kept[view].state;
    }

    function drawNow() {
      drawPending = false;
      lastDraw = performance.now();
      if (hidden || mode === 'off') return;
      const shown = shownState();
      View.draw(env.panel, shown, env.lang(), view === null ? null
        : { k: view + 1, n: kept.length });
      // What is drawn, for the page's tests.
      env.panel.dataset.run = shown === null ? '' : shown.run;
      env.panel.dataset.lines = shown === null ? '' : shown.lines;
      env.panel.dataset.view = view === null ? 'newest' : String(view + 1);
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

    // ---- the live region ------------------------------------------------------

    let toSay = null;
    let sayTimer = null;
    let lastSaid = 0;

    function sayNow() {
      sayTimer = null;
      if (toSay === null) return;
      env.live.textContent = toSay;
      toSay = null;
      lastSaid = performance.now();
    }

    function announce(text, language) {
      toSay = text;
      if (language) env.live.lang = language;
      else env.live.removeAttribute('lang');
    }

    function contentsWords(values) {
      if (values.length === 0) return t('sayEmpty');
      const shown = values.slice(-8).map(View.shown).join(' ');
      return (values.length > 8 ? '… ' : '') + shown;
    }

    // Only the newest event is said when its time comes: the words are made
    // then, not for every event of a fast run.
    let toTell = null;

    function tellNewest() {
      const event = toTell;
      toTell = null;
      if (event !== null) tell(event);
    }

    function announceEvent(event) {
      if (!['push', 'pop', 'clear', 'move', 'run', 'end'].includes(event.event)) return;
      toTell = event;
      if (sayTimer === null) {
        sayTimer = setTimeout(() => {
          tellNewest();
          sayNow();
        }, Math.max(0, SAY_EVERY_MS - (performance.now() - lastSaid)));
      }
    }

    function tell(event) {
      if (event.event === 'push' || event.event === 'pop') {
        announce(t(event.event === 'push' ? 'sayPush' : 'sayPop', {
          stack: event.stack, v: View.shown(event.value),
          contents: contentsWords(Array.isArray(event.contents) ? event.contents : []),
        }));
      } else if (event.event === 'clear') {
        announce(t('sayClear', { stack: event.stack }));
      } else if (event.event === 'move') {
        announce(t('sayMove', { d: event.disk, from: event.from, to: event.to }));
      } else if (event.event === 'run') {
        announce(t('sayRun', { title: event.title || '' }));
      } else if (event.event === 'end') {
        announce(t('sayEnd'));
      } else if (State.isQuestion(event)) {
        // In the language the program asks in.
        const language = /[\u3000-\u9fff\uff00-\uffef]/.test(event.question) ? 'zh' : 'en';
        const buttons = Array.isArray(event.choices) && event.choices.length > 0;
        announce(say(language, buttons ? 'sayQuestion' : 'sayOpenQuestion',
          { n: env.quiz.asked(), q: event.question }), say(language, 'htmlLang'));
      }
    }

    // ---- the status line and the buttons ----------------------------------------

    // A control that cannot act now says so, but stays where Tab finds it.
    function usable(button, yes) {
      if (yes) button.removeAttribute('aria-disabled');
      else button.setAttribute('aria-disabled', 'true');
    }

    function updateControls() {
      const stepping = mode === 'step';
      usable(buttons.step, stepping && (pending !== null || (runActive && !playing)));
      usable(buttons.play, stepping);
      usable(buttons.end, stepping && runActive);
      usable(buttons.back, kept.length > 0 && view !== 0 &&
        !(view === null && kept.length === 1 && kept[0].state === state));
      usable(buttons.forward, view !== null);
      const key = document.createElement('kbd');
      key.textContent = t('playKey');
      buttons.play.replaceChildren(t(playing ? 'pause' : 'play'), ' ', key);
      buttons.play.setAttribute('aria-pressed', String(playing));
      usable(buttons.speed, stepping);
      buttons.speedText.textContent = SPEEDS[speed] === Infinity ? t('fastest')
        : t('perSecond', { n: SPEEDS[speed] });
      let status;
      if (view !== null) status = t('statusHistory', { k: view + 1, n: kept.length });
      else if (mode !== 'step') {
        status = state === null ? t('statusIdle') : t(mode === 'quiz' ? 'statusQuiz' : 'statusTraceOnly');
      }
      else if (pending !== null && !playing) {
        status = count ? t('statusPausedCount', { k: stepNumber(), n: count })
          : t('statusPaused', { k: stepNumber() });
      } else if (runActive) status = t(playing ? 'statusPlaying' : 'statusRunning');
      else status = state === null ? t('statusIdle') : t('statusEnded');
      env.status.textContent = status;
    }

    function stepNumber() {
      return kept.length;
    }

    // ---- marking a step's trace line in the terminal ----------------------------

    function unmark() {
      if (mark !== null) {
        mark.decoration.dispose();
        mark.marker.dispose();
        mark = null;
      }
    }

    function cursorRow() {
      const buffer = term.buffer.active;
      return buffer.baseY + buffer.cursorY;
    }

    // The row of a trace line showing `text`, searching up from `below`.
    function findRow(text, below) {
      const buffer = term.buffer.active;
      const want = text.slice(0, 40).trimEnd();
      for (let row = below; row >= 0 && row > below - 400; row--) {
        const line = buffer.getLine(row);
        if (line === undefined) continue;
        const found = /^\s*\| (.*)$/.exec(line.translateToString(true));
        if (found === null) continue;
        const words = found[1].trimEnd();
        if (words.slice(0, want.length) === want || (words.length < want.length && want.startsWith(words))) {
          return row;
        }
      }
      return -1;
    }

    // The row of kept[i]'s line, found once and then followed by a marker.
    function rowOf(i) {
      const entry = kept[i];
      if (entry.marker && !entry.marker.isDisposed) return entry.marker.line;
      let below = cursorRow();
      for (let j = i + 1; j < kept.length; j++) {
        if (kept[j].marker && !kept[j].marker.isDisposed) {
          below = kept[j].marker.line - 1;
          break;
        }
      }
      const row = findRow(entry.text, below);
      if (row < 0) return -1;
      entry.marker = term.registerMarker(row - cursorRow());
      return entry.marker ? entry.marker.line : -1;
    }

    function markLine(i) {
      unmark();
      if (i < 0 || i >= kept.length) return;
      const row = rowOf(i);
      if (row < 0) return;
      const marker = term.registerMarker(row - cursorRow());
      if (!marker) return;
      const decoration = term.registerDecoration({ marker, width: term.cols, layer: 'top' });
      if (!decoration) {
        marker.dispose();
        return;
      }
      decoration.onRender((element) => element.classList.add('trace-mark'));
      mark = { decoration, marker, row };
      const buffer = term.buffer.active;
      if (row < buffer.viewportY || row >= buffer.viewportY + term.rows) {
        term.scrollToLine(Math.max(0, row - Math.floor(term.rows / 2)));
      }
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
      const before = state;
      state = State.next(state, event);
      if (state === before) return;
      if (event.event === 'run') {
        kept.forEach((entry) => entry.marker && entry.marker.dispose());
        kept = [];
        view = null;
        runActive = true;
        endRequested = false;
        unmark();
        env.quiz.runStarted();
      } else if (event.event === 'end') {
        runActive = false;
        endRequested = false;
        env.quiz.runEnded();
      }
      if (typeof event.text === 'string') {
        kept.push({ state, text: event.text, marker: null });
        if (kept.length > MOST_KEPT) {
          const dropped = kept.splice(0, kept.length - MOST_KEPT / 2);
          dropped.forEach((entry) => entry.marker && entry.marker.dispose());
          if (view !== null) view = Math.max(0, view - dropped.length);
        }
      }
      announceEvent(event);
      if (view === null) redraw();
      if (event.event === 'run' || event.event === 'end') updateControls();
    }

    // A question of the quiz, before its step: the panel shows the newest
    // state, the stacks as the step finds them, at once.
    function question(event) {
      if (state === null || event.run !== state.run) return;
      view = null;
      unmark();
      drawNow();
      env.quiz.ask(event);
      // The program waits for its answer: the question is said at once.
      clearTimeout(sayTimer);
      sayTimer = null;
      toTell = null;
      tell(event);
      sayNow();
      updateControls();
    }

    // The program waits here, after a step its trace shows as a line, until
    // the page answers.
    function stepWait() {
      return new Promise((resolve) => {
        pending = resolve;
        if (endRequested) {
          answer('c');
          return;
        }
        env.caughtUp().then(() => {
          if (pending !== resolve) return;
          if (playing) {
            unmark();
            playOn();
          } else if (view === null) {
            markLine(kept.length - 1);
          }
          updateControls();
        });
      });
    }

    function answer(reply) {
      if (pending === null) return false;
      const resolve = pending;
      pending = null;
      clearTimeout(playTimer);
      cancelAnimationFrame(playFrame);
      playTimer = null;
      playFrame = null;
      lastAnswer = performance.now();
      count = '';
      resolve(reply);
      updateControls();
      return true;
    }

    // While playing: the next answer, when the speed says it is due.
    function playOn() {
      const perSecond = SPEEDS[speed];
      const since = performance.now() - lastAnswer;
      if (perSecond <= 50) {
        playTimer = setTimeout(() => answer(''), Math.max(0, 1000 / perSecond - since));
      } else {
        playFrame = requestAnimationFrame(() => {
          const now = performance.now();
          let steps;
          if (perSecond === Infinity) {
            // As many steps as take about one frame.
            const took = now - lastAnswer;
            if (took < 20) chunk = Math.min(chunk * 2, 1 << 16);
            else if (took > 50) chunk = Math.max(1, chunk >> 1);
            steps = chunk;
          } else {
            steps = Math.max(1, Math.round(perSecond * Math.min(now - lastAnswer, 100) / 1000));
          }
          answer(steps === 1 ? '' : String(steps));
        });
      }
    }

    // ---- the controls ---------------------------------------------------------------

    function step() {
      if (mode !== 'step') return;
      if (view !== null) {
        view = null;
        redraw();
      }
      if (pending === null) return;
      const steps = Number(count);
      unmark();
      answer(count && steps > 1 ? String(steps) : '');
    }

    function togglePlay() {
      if (mode !== 'step') return;
      playing = !playing;
      if (playing) {
        view = null;
        redraw();
        if (pending !== null) {
          unmark();
          lastAnswer = 0;
          playOn();
        }
      } else {
        clearTimeout(playTimer);
        cancelAnimationFrame(playFrame);
        if (pending !== null) markLine(kept.length - 1);
      }
      updateControls();
    }

    function setSpeed(index) {
      speed = Math.max(0, Math.min(SPEEDS.length - 1, index));
      buttons.speed.value = String(speed);
      if (playing && pending !== null && (playTimer !== null || playFrame !== null)) {
        clearTimeout(playTimer);
        cancelAnimationFrame(playFrame);
        playOn();
      }
      updateControls();
    }

    function toEnd() {
      if (mode !== 'step' || !runActive) return;
      view = null;
      unmark();
      redraw();
      if (!answer('c')) endRequested = true;
    }

    function back() {
      let to;
      if (view === null) {
        // From the newest state: back to the step before the newest shown one.
        const newest = kept.length - 1;
        to = newest >= 0 && kept[newest].state === state ? newest - 1 : newest;
      } else {
        to = view - 1;
      }
      if (to < 0) return;
      view = to;
      markLine(view);
      redraw();
      updateControls();
    }

    function forward() {
      if (view === null) return;
      view += 1;
      if (view >= kept.length - 1 && kept[kept.length - 1].state === state) view = null;
      else if (view >= kept.length) view = null;
      if (view === null) {
        if (pending !== null && !playing) markLine(kept.length - 1);
        else unmark();
      } else {
        markLine(view);
      }
      redraw();
      updateControls();
    }

    // Ctrl-C while the program waits at a step: it stops the demonstration.
    function interrupted() {
      if (pending === null) return false;
      env.interruptProgram();
      unmark();
      answer('c');
      return true;
    }

    // Whether a key belongs to the step controls rather than to the program:
    // names as KeyboardEvent.key has them.
    function wantsKey(key) {
      if (mode === 'off') return false;
      if (key === 'ArrowLeft' || key === 'ArrowRight') return kept.length > 0;
      if (mode !== 'step' || env.programAsks()) return false;
      if (pending === null && !runActive) return false;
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
          setSpeed(speed + 1);
          break;
        case '-':
          setSpeed(speed - 1);
          break;
        case 'ArrowLeft':
          back();
          break;
        case 'ArrowRight':
          forward();
          break;
        case 'Backspace':
          count = count.slice(0, -1);
          updateControls();
          break;
        default:
          if (/^[0-9]$/.test(name) && count.length < 9) {
            count = (count + name).replace(/^0+/, '');
            updateControls();
          }
      }
    }

    function setHidden(hide) {
      hidden = hide;
      if (hide) env.panel.replaceChildren();
      else redraw();
    }

    // A new program: no run, nothing kept.
    function reset() {
      state = null;
      kept = [];
      view = null;
      runActive = false;
      pending = null;
      endRequested = false;
      count = '';
      unmark();
      redraw();
      updateControls();
    }

    buttons.step.addEventListener('click', step);
    buttons.play.addEventListener('click', togglePlay);
    buttons.end.addEventListener('click', toEnd);
    buttons.back.addEventListener('click', back);
    buttons.forward.addEventListener('click', forward);
    buttons.speed.max = String(SPEEDS.length - 1);
    buttons.speed.value = String(speed);
    buttons.speed.addEventListener('input', () => setSpeed(Number(buttons.speed.value)));

    return {
      traceEvent, stepWait, interrupted, wantsKey, key, reset, setHidden,
      languageChanged() {
        updateControls();
        redraw();
      },
      // For the page's tests: the newest state and the one shown.
      debug: () => ({
        kept: kept.length, view, pending: pending !== null, playing, runActive,
        markedRow: mark === null ? null : mark.marker.line,
      }),
    };
  }

  exports.createStepper = createStepper;
})(window.SqstackSteps = {});
