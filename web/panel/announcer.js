// The panel's polite live region: each push, pop, clear, move, division,
// run and end said in words, at most every SAY_EVERY_MS; while steps come
// faster only the newest is said when its time comes (its words are made
// then, not for every event of a fast run). Hanoi's calls are said as they
// open and return, and each move with the call that makes it. What the
// quiz says (its verdicts and questions) is said at once, in its language.
import * as State from './state.js';
import * as View from './view.js';
import { headingOf } from '../lib/events.js';
import { allOf } from '../lib/stack_log.js';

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
    const shown = State.topOf(state, name, MOST_SAID).map((v) => View.shownIn(state, name, v)).join(' ');
    return (depth > MOST_SAID ? '… ' : '') + shown;
  }

  function callWords(frame) {
    return frame && typeof frame === 'object'
      ? t('callWords', { n: frame.n, from: frame.from, via: frame.via, to: frame.to }) : '';
  }

  function words(event, state) {
    switch (event.event) {
      case 'push':
      case 'pop':
        if (event.stack === 'frames') {
          return t(event.event === 'push' ? 'sayCall' : 'sayReturn',
            { call: callWords(event.value), n: State.depthOf(state, 'frames') });
        }
        return t(event.event === 'push' ? 'sayPush' : 'sayPop', {
          stack: event.stack, v: View.shownIn(state, event.stack, event.value),
          contents: contentsWords(state, event.stack),
        });
      case 'clear':
        return t('sayClear', { stack: event.stack });
      case 'move':
        return t('sayMove', {
          d: event.disk, from: event.from, to: event.to,
          call: callWords(State.topOf(state, 'frames', 1)[0]), n: State.depthOf(state, 'frames'),
        });
      case 'note':
        if (event.quotient === undefined) return null;
        return t('sayDivision', {
          dividend: event.dividend, base: event.base, quotient: event.quotient,
          remainder: event.remainder, digit: View.shown(event.digit),
          digits: allOf(state.stacks.digits).reverse().map(View.shown).join(''),
        });
      case 'run':
        return t('sayRun', { title: headingOf(event) });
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
    if (!['push', 'pop', 'clear', 'move', 'note', 'run', 'end'].includes(e.event)) return;
    if (e.event === 'note' && e.quotient === undefined) return;
    // Hanoi's calls take no highlight, but are said.
    if (['push', 'pop', 'clear'].includes(e.event) && !State.isSaid(state, e) && e.stack !== 'frames') return;
    newest = { event: e, state };
    if (timer === null) {
      timer = setTimeout(sayNewest, Math.max(0, SAY_EVERY_MS - (performance.now() - lastSaid)));
    }
  }

  // Said at once, instead of whatever waited to be said (the quiz).
  function sayNow(text, language) {
    clearTimeout(timer);
    timer = null;
    newest = null;
    put(text, language);
  }

  // Whether a step waits to be said.
  const pending = () => timer !== null;

  return { event, sayNow, pending };
}

export { createAnnouncer };
