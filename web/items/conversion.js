// Item 8, number conversion, on the panel: the value term by term (or built
// exactly), the divisions by the new base, and the digits found so far,
// each division's digit in front of those before it.
'use strict';

(function (State) {
  const MOST_TABLE_ROWS = 10;

  State.register({
    items: [8],
    start: (event) => ({
      from: event.from,
      to: event.to,
      number: event.number === undefined ? '' : String(event.number),
      divisions: State.EMPTY_LOG,
      terms: State.EMPTY_LOG,
      digits: State.EMPTY_LOG,  // the newest digit is the first
    }),
    note(state, event) {
      if (event.quotient !== undefined) {
        return {
          divisions: State.logged(state.divisions, {
            dividend: event.dividend, base: event.base, quotient: event.quotient,
            remainder: event.remainder, digit: event.digit,
          }),
          digits: State.logged(state.digits, event.digit),
          last: { kind: 'division' },
        };
      }
      if (event.sum !== undefined) {
        // A term digit × base^power, or, when the value is built exactly,
        // previous × base + digit.
        return {
          terms: State.logged(state.terms, {
            digit: event.digit, value: event.value, power: event.power, term: event.term,
            previous: event.previous, sum: event.sum,
          }),
          last: { kind: 'term' },
        };
      }
      return null;
    },
    draw(state, body, kit) {
      const { el, add, t, shown } = kit;
      add(body, el('p', 'what', t('conversion', { number: state.number, from: state.from, to: state.to })));
      const terms = State.lastOf(state.terms, MOST_TABLE_ROWS);
      if (terms.length > 0) {
        add(body, el('h4', null, t('terms')));
        add(body, kit.table(['', t('sum')], terms.map((term) => [term.term !== undefined
          ? `${term.digit} → ${term.value} × ${state.from}^${term.power} = ${term.term}`
          : `${term.previous} × ${state.from} + ${term.value} (${term.digit})`, String(term.sum)]),
        state.last.kind === 'term'));
      }
      const divisions = State.lastOf(state.divisions, MOST_TABLE_ROWS);
      if (divisions.length > 0) {
        add(body, el('h4', null, t('divisions')));
        add(body, kit.table(['', t('digits')], divisions.map((d) =>
          [`${d.dividend} ÷ ${d.base} = ${d.quotient} … ${d.remainder}`, shown(d.digit)]),
        state.last.kind === 'division'));
      }
      const digits = el('figure', 'digits');
      digits.dataset.stack = 'digits';
      add(digits, el('figcaption', null, t('digitsSoFar')));
      const row = el('ol', 'chars');
      State.allOf(state.digits).reverse().forEach((digit, i) => {
        const cell = el('li', 'char', shown(digit));
        // Each division puts its digit in front.
        if (i === 0 && state.last.kind === 'division') cell.classList.add('current');
        row.appendChild(cell);
      });
      add(body, add(digits, row));
    },
  });
})(typeof module === 'object' && module.exports ? require('../panel_state.js')
  : window.SqstackPanelState);
