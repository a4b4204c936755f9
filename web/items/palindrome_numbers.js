// Item 9, palindrome numbers, on the panel: the number's digits in each base
// from 2 to 62, and whether they read the same backward.
'use strict';

(function (State) {
  const MOST_ROWS = 14;

  State.register({
    items: [9],
    start: (event) => ({
      number: event.number === undefined ? '' : String(event.number),
      bases: State.EMPTY_LOG,
    }),
    note(state, event) {
      if (event.base === undefined) return null;
      return {
        bases: State.logged(state.bases, {
          base: event.base, digits: event.digits, palindrome: Boolean(event.palindrome),
        }),
      };
    },
    draw(state, body, kit) {
      const { el, add, t } = kit;
      add(body, el('p', 'what', state.number));
      const bases = State.lastOf(state.bases, MOST_ROWS);
      add(body, kit.table([t('base'), t('digits'), t('palindrome')], bases.map((b) =>
        [String(b.base), Array.isArray(b.digits) ? b.digits.join('') : kit.shown(b.digits),
          t(b.palindrome ? 'yes' : 'no')]), true));
    },
  });
})(typeof module === 'object' && module.exports ? require('../panel_state.js')
  : window.SqstackPanelState);
