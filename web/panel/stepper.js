// The program's step waits and the play timer. In step mode the program
// waits after each step its trace shows as a line (wait()) until the page
// answers, as the keys typed at a terminal would: "" one more step, "N" N
// more steps, "c" the rest of the run.
//
// Playing keeps to the speed chosen by the clock, not by the step: the
// steps due since Play (or since the speed was set) are counted from the
// time gone by, and each answer is as many steps as are due, so that a
// step that takes long to draw is made up by the next answer instead of
// slowing the rate. At the fastest speed each answer is as many steps as
// the program and the terminal get through in about a tenth of a second.

// Steps per second of the speed control; the last is as fast as possible.
const SPEEDS = [1, 2, 5, 10, 20, 50, 100, 1000, Infinity];
const FIRST_SPEED = 2;
// Behind by more than this, playing lets the missed steps go instead of
// rushing through them.
const MOST_BEHIND_MS = 250;
// At the fastest speed: the time an answer's steps should take, the
// terminal's drawing of them included. Each answer costs the page a
// round of its own (the program resumes, the terminal parses and draws),
// so many steps an answer go faster than few; a tenth of a second still
// lets Pause and Ctrl-C act at once.
const FASTEST_ROUND_MS = 100;

// hooks: {caughtUp(): a promise of the terminal showing all the program
// wrote; waiting(playing): the program waits, the terminal shows all it
// wrote, and the next answer is played (or, paused, waits for a key);
// changed(): the controls' state changed; now(): the clock, in ms}.
function createStepper(hooks) {
  const now = hooks.now || (() => performance.now());
  let pending = null;           // resolves the program's step wait
  let endRequested = false;     // "to the end" while the program was busy
  let playing = false;
  let speed = FIRST_SPEED;
  let count = '';               // digits typed at a pause: that many steps
  let playTimer = null;
  let since = 0;                // when the steps counted in `played` began
  let played = 0;               // steps answered since then
  let chunk = 1;                // steps per answer at the fastest speed
  let answeredAt = 0;           // when the last answer went to the program

  function stopTimer() {
    clearTimeout(playTimer);
    playTimer = null;
  }

  // The program waits here until the page answers.
  function wait() {
    return new Promise((resolve) => {
      pending = resolve;
      if (endRequested) {
        answer('c');
        return;
      }
      hooks.caughtUp().then(() => {
        if (pending !== resolve) return;
        // The answer's steps are made and drawn.
        if (playing && SPEEDS[speed] === Infinity) adapt(now() - answeredAt);
        if (playing) playOn();
        hooks.waiting(playing);
        hooks.changed();
      });
    });
  }

  function answer(reply) {
    if (pending === null) return false;
    const resolve = pending;
    pending = null;
    stopTimer();
    count = '';
    answeredAt = now();
    resolve(reply);
    hooks.changed();
    return true;
  }

  // Fastest: more steps per answer while an answer's round is short,
  // fewer when it is long.
  function adapt(busy) {
    if (busy < FASTEST_ROUND_MS / 2) chunk = Math.min(chunk * 2, 1 << 16);
    else if (busy > FASTEST_ROUND_MS * 1.5) chunk = Math.max(1, chunk >> 1);
  }

  function restartClock() {
    since = now();
    played = 0;
  }

  // While playing: the steps due now, or a timer for the next one.
  function playOn() {
    stopTimer();
    if (pending === null) return;
    const perSecond = SPEEDS[speed];
    if (perSecond === Infinity) {
      answer(chunk === 1 ? '' : String(chunk));
      return;
    }
    const t = now();
    let due = Math.floor((t - since) * perSecond / 1000) - played;
    if (due > perSecond * MOST_BEHIND_MS / 1000 + 1) {
      // Far behind (the page was busy or hidden): go on from now.
      since = t - 1000 / perSecond;
      played = 0;
      due = 1;
    }
    if (due >= 1) {
      played += due;
      answer(due === 1 ? '' : String(due));
      return;
    }
    const nextAt = since + (played + 1) * 1000 / perSecond;
    playTimer = setTimeout(playOn, Math.max(0, nextAt - t));
  }

  // One step, or as many as the digits typed say.
  function step() {
    if (pending === null) return false;
    const steps = Number(count);
    return answer(count && steps > 1 ? String(steps) : '');
  }

  function togglePlay() {
    playing = !playing;
    if (playing) {
      restartClock();
      // The first step at once.
      played = -1;
      chunk = 1;
      if (pending !== null) playOn();
    } else {
      stopTimer();
      if (pending !== null) hooks.waiting(false);
    }
    hooks.changed();
  }

  function setSpeed(index) {
    const before = speed;
    speed = Math.max(0, Math.min(SPEEDS.length - 1, index));
    if (speed !== before && playing) {
      restartClock();
      if (pending !== null) playOn();
    }
    hooks.changed();
  }

  // The rest of the run without waiting: now, or at the program's next wait.
  function toEnd() {
    if (!answer('c')) endRequested = true;
  }

  function digit(d) {
    if (count.length >= 9) return;
    count = (count + d).replace(/^0+/, '');
    hooks.changed();
  }

  function rubDigit() {
    count = count.slice(0, -1);
    hooks.changed();
  }

  // A run starts or ends: a "to the end" asked for before it is done with.
  function runChanged() {
    endRequested = false;
  }

  // A new program.
  function reset() {
    pending = null;
    endRequested = false;
    count = '';
    stopTimer();
  }

  return {
    wait, answer, step, togglePlay, setSpeed, toEnd, digit, rubDigit, runChanged, reset,
    SPEEDS,
    pending: () => pending !== null,
    playing: () => playing,
    speed: () => speed,
    perSecond: () => SPEEDS[speed],
    count: () => count,
  };
}

export { SPEEDS, createStepper };
