// The step controls' state: which controls the mode has, which can act, the
// Play button's word, the scrubber and the status line, as a pure function
// of where the stepping is (controlsFor, tested in node), and painting that
// on the page's controls (paint). A control that cannot act now is
// disabled, so that Tab passes it by; one that can never act in the mode
// (Step in trace mode) is hidden.

// at: {mode: 'off'|'trace'|'step'|'quiz', history (history.js), pending
// (the program waits at a step), playing, runActive, count (digits typed
// at a pause), perSecond (the speed; Infinity: as fast as possible)}.
// Words are [key, values] for lib/words.js.
function controlsFor(at) {
  const stepping = at.mode === 'step';
  const { history } = at;
  const where = history.where();
  const step = history.length;
  let status;
  const earliest = history.earliest();
  // A very long run keeps its latest steps only: Back has gone as far as it can.
  if (where !== null && earliest > 1 && where.k === earliest) status = ['statusEarliest', { k: earliest }];
  else if (where !== null) status = ['statusHistory', where];
  else if (!stepping) {
    status = [history.newest === null ? 'statusIdle' : at.mode === 'quiz' ? 'statusQuiz' : 'statusTraceOnly'];
  } else if (at.pending && !at.playing) {
    status = at.count ? ['statusPausedCount', { k: step, n: at.count }] : ['statusPaused', { k: step }];
  } else if (at.runActive) status = [at.playing ? 'statusPlaying' : 'statusRunning'];
  else status = [history.newest === null ? 'statusIdle' : 'statusEnded'];
  const shownLine = history.shownLine();
  return {
    shown: {
      step: stepping, play: stepping, end: stepping, speed: stepping,
      back: at.mode !== 'off', forward: at.mode !== 'off', scrub: at.mode !== 'off',
    },
    usable: {
      step: stepping && (at.pending || (at.runActive && !at.playing)),
      play: stepping,
      end: stepping && at.runActive,
      back: history.canBack(),
      forward: history.canForward(),
      speed: stepping,
      scrub: history.length > earliest,
    },
    playing: at.playing,
    speedText: at.perSecond === Infinity ? ['fastest'] : ['perSecond', { n: at.perSecond }],
    scrub: {
      min: Math.max(1, earliest),
      max: Math.max(1, step),
      value: Math.max(1, shownLine),
      // While the run goes on, its steps so far; once it is over, all.
      text: step === 0 ? ['scrubNone']
        : [at.runActive ? 'scrubSoFar' : 'scrubOf', { k: Math.max(1, shownLine), n: step }],
    },
    status,
  };
}

// Shows `look` (controlsFor's) on controls: {back, step, play, speed,
// speedBox, speedText, end, forward, scrub, scrubBox, scrubText} and the
// status element.
function paint(controls, status, look, t) {
  const boxes = { speed: controls.speedBox, scrub: controls.scrubBox };
  for (const [name, yes] of Object.entries(look.shown)) {
    (boxes[name] || controls[name]).hidden = !yes;
  }
  for (const [name, yes] of Object.entries(look.usable)) {
    const control = controls[name];
    if (control.disabled === !yes) continue;
    // A control that has the focus and can no longer act hands the focus
    // on: to the terminal, where the step keys work.
    if (!yes && document.activeElement === control && controls.focusAway) controls.focusAway();
    control.disabled = !yes;
  }
  const key = document.createElement('kbd');
  key.textContent = t('playKey');
  controls.play.replaceChildren(t(look.playing ? 'pause' : 'play'), ' ', key);
  controls.play.setAttribute('aria-pressed', String(look.playing));
  const speedText = t(...look.speedText);
  controls.speedText.textContent = speedText;
  controls.speed.setAttribute('aria-valuetext', speedText);
  const scrub = controls.scrub;
  scrub.min = String(look.scrub.min);
  scrub.max = String(look.scrub.max);
  scrub.value = String(look.scrub.value);
  const scrubText = t(...look.scrub.text);
  scrub.setAttribute('aria-valuetext', scrubText);
  controls.scrubText.textContent = scrubText;
  const words = t(...look.status);
  if (status.textContent !== words) status.textContent = words;
}

export { controlsFor, paint };
