// The step controls' state: which controls can act, the Play button's word
// and the status line, as a pure function of where the stepping is
// (controlsFor, tested in node), and painting that on the page's buttons
// (paint). A control that cannot act says so (aria-disabled) but stays where
// Tab finds it.
'use strict';

(function (exports) {
  const History = typeof module === 'object' && module.exports ? require('./history.js')
    : window.SqstackHistory;

  // at: {mode: 'off'|'trace'|'step'|'quiz', history (history.js), pending
  // (the program waits at a step), playing, runActive, count (digits typed
  // at a pause), perSecond (the speed; Infinity: as fast as possible)}.
  // Words are [key, values] for words.js.
  function controlsFor(at) {
    const stepping = at.mode === 'step';
    const { history } = at;
    const where = History.where(history);
    const step = History.newestStep(history);
    let status;
    if (where !== null) status = ['statusHistory', where];
    else if (!stepping) {
      status = [history.newest === null ? 'statusIdle' : at.mode === 'quiz' ? 'statusQuiz' : 'statusTraceOnly'];
    } else if (at.pending && !at.playing) {
      status = at.count ? ['statusPausedCount', { k: step, n: at.count }] : ['statusPaused', { k: step }];
    } else if (at.runActive) status = [at.playing ? 'statusPlaying' : 'statusRunning'];
    else status = [history.newest === null ? 'statusIdle' : 'statusEnded'];
    return {
      usable: {
        step: stepping && (at.pending || (at.runActive && !at.playing)),
        play: stepping,
        end: stepping && at.runActive,
        back: History.canBack(history),
        forward: History.canForward(history),
        speed: stepping,
      },
      playing: at.playing,
      speedText: at.perSecond === Infinity ? ['fastest'] : ['perSecond', { n: at.perSecond }],
      status,
    };
  }

  // Shows `look` (controlsFor's) on buttons: {back, step, play, speed,
  // speedText, end, forward} and the status element.
  function paint(buttons, status, look, t) {
    for (const [name, yes] of Object.entries(look.usable)) {
      if (yes) buttons[name].removeAttribute('aria-disabled');
      else buttons[name].setAttribute('aria-disabled', 'true');
    }
    const key = document.createElement('kbd');
    key.textContent = t('playKey');
    buttons.play.replaceChildren(t(look.playing ? 'pause' : 'play'), ' ', key);
    buttons.play.setAttribute('aria-pressed', String(look.playing));
    buttons.speedText.textContent = t(...look.speedText);
    status.textContent = t(...look.status);
  }

  exports.controlsFor = controlsFor;
  exports.paint = paint;
})(typeof module === 'object' && module.exports ? module.exports : (window.SqstackControls = {}));
