// Item 9, palindrome numbers, on the panel: the number's digits in each base
// from 2 to 62, and whether they read the same backward.
import * as Log from '../lib/stack_log.js';

const MOST_ROWS = 14;

export const palindromeNumbers = {
  items: [9],
  start: (event) => ({
    number: event.number === undefined ? '' : String(event.number),
    bases: Log.EMPTY_LOG,
  }),
  note(state, event) {
    if (event.base === undefined) return null;
    return {
      bases: Log.logged(state.bases, {
        base: event.base, digits: event.digits, palindrome: Boolean(event.palindrome),
      }),
    };
  },
  draw(state, body, kit) {
    const { el, add, t } = kit;
    add(body, el('p', 'what', state.number));
    const bases = Log.lastOf(state.bases, MOST_ROWS);
    add(body, kit.table([t('base'), t('digits'), t('palindrome')], bases.map((b) =>
      [String(b.base), Array.isArray(b.digits) ? b.digits.join('') : kit.shown(b.digits),
        t(b.palindrome ? 'yes' : 'no')]), true));
  },
};
