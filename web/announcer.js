// The panel's polite live region: each push, pop, clear, move, run and end
// said in words, at most every SAY_EVERY_MS; while steps come faster only
// the newest is said when its time comes (its words are made then, not for
// every event of a fast run). A question of the quiz is said at once, in
// the language it is asked in.
'use strict';

(function (exports) {
  const State = window.SqstackPanelState;
  const View = window.SqstackPanelView;
  const Words = window.SqstackWords;

  const SAY_EVERY_MS = 500;
  // Values of a stack said at most: its top ones.
  const MOST_SAID = 8;

  // live: the region's element; t(key, values): the page's words.
  function createAnnouncer(live, t) {
    let newest = null;       // {event, state}: the newest event to say, and the state after it
    let timer = null;
    let lastSaid = 0;

    function put(text, language) {
      live.textContent = text;
      if (language) live.lang = language;
      else live.removeAttribute('lang');
      lastSaid = performance.now();
    }

    function contentsWords(state, name) {
      const depth = State.depthOf(state, name);
      if (depth === 0) return t('sayEmpty');
      const shown = State.topOf(state, name, MOST_SAID).map(View.shown).join(' ');
      return (depth > MOST_SAID ? '… ' : '') + shown;
    }

    function words(event, state) {
      switch (event.event) {
        case 'push':
        case 'pop':
          return t(event.event === 'push' ? 'sayPush' : 'sayPop', {
            stack: event.stack, v: View.shown(event.value), contents: contentsWords(state, event.stack),
          });
        case 'clear':
          return t('sayClear', { stack: event.stack });
        case 'move':
          return t('sayMove', { d: event.disk, from: event.from, to: event.to });
        case 'run':
          return t('sayRun', { title: event.title || '' });
        case 'end':
          return t('sayEnd');
        default:
          return null;
      }
    }

    function sayNewest() {
      timer = null;
      if (newest === null) return;
      const text = words(newest.event, newest.state);
      newest = null;
      if (text !== null) put(text);
    }

    // An event of the run, with the panel's state after it.
    function event(e, state) {
      if (!['push', 'pop', 'clear', 'move', 'run', 'end'].includes(e.event)) return;
      if (['push', 'pop', 'clear'].includes(e.event) && !State.isSaid(state, e)) return;
      newest = { event: e, state };
      if (timer === null) {
        timer = setTimeout(sayNewest, Math.max(0, SAY_EVERY_MS - (performance.now() - lastSaid)));
      }
    }

    // A question of the quiz, the `number`th of its run: said at once,
    // instead of whatever waited to be said.
    function question(e, number) {
      clearTimeout(timer);
      timer = null;
      newest = null;
      const language = Words.languageOf(e.question);
      const buttons = Array.isArray(e.choices) && e.choices.length > 0;
      put(Words.say(language, buttons ? 'sayQuestion' : 'sayOpenQuestion', { n: number, q: e.question }),
        Words.say(language, 'htmlLang'));
    }

    return { event, question };
  }

  exports.createAnnouncer = createAnnouncer;
})(window.SqstackAnnouncer = {});
