// The program's step waits and the play timer. In step mode the program
// waits after each step its trace shows as a line (wait()) until the page
// answers, as the keys typed at a terminal would: "" one more step, "N" N
// more steps, "c" the rest of the run. While playing, the answers come at
// the speed chosen; at the fastest, as many steps at once as take about one
// frame.
'use strict';

(function (exports) {
  // Steps per second of the speed control; the last is as fast as possible.
  const SPEEDS = [1, 2, 5, 10, 20, 50, 100, 1000, Infinity];
  const FIRST_SPEED = 2;

  // hooks: {caughtUp(): a promise of the terminal showing all the program
  // wrote; waiting(playing): the program waits, the terminal shows all it
  // wrote, and the next answer is played (or, paused, waits for a key);
  // changed(): the controls' state changed}.
  function createStepper(hooks) {
    let pending = null;           // resolves the program's step wait
    let endRequested = false;     // "to the end" while the program was busy
    let playing = false;
    let speed = FIRST_SPEED;
    let count = '';               // digits typed at a pause: that many steps
    let playTimer = null;
    let playFrame = null;
    let lastAnswer = 0;
    let chunk = 16;               // steps per answer at the fastest speed

    function stopTimer() {
      clearTimeout(playTimer);
      cancelAnimationFrame(playFrame);
      playTimer = null;
      playFrame = null;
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
      lastAnswer = performance.now();
      count = '';
      resolve(reply);
      hooks.changed();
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

    // One step, or as many as the digits typed say.
    function step() {
      if (pending === null) return false;
      const steps = Number(count);
      return answer(count && steps > 1 ? String(steps) : '');
    }

    function togglePlay() {
      playing = !playing;
      if (playing) {
        if (pending !== null) {
          lastAnswer = 0;
          playOn();
        }
      } else {
        stopTimer();
        if (pending !== null) hooks.waiting(false);
      }
      hooks.changed();
    }

    function setSpeed(index) {
      speed = Math.max(0, Math.min(SPEEDS.length - 1, index));
      if (playing && pending !== null && (playTimer !== null || playFrame !== null)) {
        stopTimer();
        playOn();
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

  exports.createStepper = createStepper;
})(window.SqstackStepper = {});
