// Item 8, number conversion, on the panel: the value term by term (or built
// exactly), the divisions by the new base, and the digits found so far as
// the program keeps them: a stack, each division's digit pushed on top, the
// number read from the top down.
import * as Log from '../lib/stack_log.js';

const MOST_TABLE_ROWS = 10;

export const conversion = {
  items: [8],
  stacks: ['digits'],
  start: (event) => ({
    from: event.from,
    to: event.to,
    divisions: Log.EMPTY_LOG,
    terms: Log.EMPTY_LOG,
  }),
  note(state, event) {
    if (event.quotient !== undefined) {
      return {
        divisions: Log.logged(state.divisions, {
          dividend: event.dividend, base: event.base, quotient: event.quotient,
          remainder: event.remainder, digit: event.digit,
        }),
        stacks: Object.assign({}, state.stacks, {
          digits: Log.logged(state.stacks.digits, event.digit),
        }),
        last: { kind: 'division', value: event.digit },
      };
    }
    if (event.sum !== undefined) {
      // A term digit × base^power, or, when the value is built exactly,
      // previous × base + digit.
      return {
        terms: Log.logged(state.terms, {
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
    // The run's heading says which number goes from which base to which.
    const terms = Log.lastOf(state.terms, MOST_TABLE_ROWS);
    if (terms.length > 0) {
      add(body, el('h4', null, t('terms')));
      add(body, kit.table(['', t('sum')], terms.map((term) => [term.term !== undefined
        ? `${term.digit} → ${term.value} × ${state.from}^${term.power} = ${term.term}`
        : `${term.previous} × ${state.from} + ${term.value} (${term.digit})`, String(term.sum)]),
      state.last.kind === 'term'));
    }
    const divisions = Log.lastOf(state.divisions, MOST_TABLE_ROWS);
    if (divisions.length > 0) {
      add(body, el('h4', null, t('divisions')));
      add(body, kit.table(['', t('digits')], divisions.map((d) =>
        [`${d.dividend} ÷ ${d.base} = ${d.quotient} … ${d.remainder}`, shown(d.digit)]),
      state.last.kind === 'division'));
    }
    // The digit of the newest division is the one pushed.
    const pushed = state.last.kind === 'division'
      ? { kind: 'push', stack: 'digits', value: state.last.value } : null;
    add(body, kit.stackFigure(state, 'digits', { label: t('digitsSoFar'), last: pushed }));
    const depth = Log.depthOf(state, 'digits');
    if (depth > 0) {
      const read = Log.allOf(state.stacks.digits).reverse().map(shown).join('');
      add(body, el('p', 'what', t('digitsRead', { digits: read })));
    }
  },
};
