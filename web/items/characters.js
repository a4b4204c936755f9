// Items 7 (palindromes) and 10 (brackets) on the panel: the line read, its
// current character marked, and the scratch stack `s`.
import * as Log from '../lib/stack_log.js';

// Characters of the line shown at most, around the current one.
const MOST_LINE = 28;

function start(event) {
  return {
    line: Array.isArray(event.line) ? event.line : [],
    mark: null,    // {index, kind: 'push'|'compare'|'stray', value, other, same}
    scan: 0,       // brackets: where the next bracket is looked for
  };
}

// The characters of a line around `centre`, each in a cell.
function lineCells(kit, chars, centre, mark) {
  const { el, add, t } = kit;
  const box = el('div', 'line');
  add(box, el('span', 'label', t('line')));
  const row = el('ol', 'chars');
  const from = Math.max(0, Math.min(centre - Math.floor(MOST_LINE / 2), chars.length - MOST_LINE));
  const to = Math.min(chars.length, from + MOST_LINE);
  row.start = from + 1;
  if (from > 0) add(row, el('li', 'elided', '…'));
  for (let i = from; i < to; i++) {
    const cell = el('li', 'char', kit.shown(chars[i]));
    if (mark && i === mark.index) {
      cell.classList.add('current');
      if (mark.kind === 'compare') cell.classList.add(mark.same ? 'same' : 'different');
      if (mark.kind === 'stray') cell.classList.add('different');
    }
    row.appendChild(cell);
  }
  if (to < chars.length) add(row, el('li', 'elided', '…'));
  return add(box, row);
}

function draw(state, body, kit) {
  const { el, add, t, shown } = kit;
  const mark = state.mark;
  add(body, lineCells(kit, state.line, mark ? mark.index : 0, mark));
  add(body, add(el('div', 'columns'), kit.stackFigure(state, 's')));
  if (mark && mark.kind === 'compare') {
    const text = state.item === 7
      ? t('compare', { a: shown(mark.value), b: shown(mark.other), verdict: t(mark.same ? 'same' : 'different') })
      : t('matched', { a: shown(mark.value), b: shown(mark.other) });
    add(body, el('p', 'what' + (mark.same ? '' : ' bad'), text));
  } else if (mark && mark.kind === 'stray') {
    add(body, el('p', 'what bad', t('stray', { a: shown(state.line[mark.index]) })));
  } else {
    const words = kit.lastWords(state);
    if (words) add(body, el('p', 'what', words));
  }
}

// Palindromes: a push per character (its index), a pop per comparison
// (the index compared, the character expected there, whether the same).
export const palindromes = {
  items: [7],
  stacks: ['s'],
  start,
  stack(state, event) {
    if (event.index === undefined) return null;
    if (event.event === 'push') return { mark: { index: event.index, kind: 'push' } };
    if (event.event === 'pop') {
      return { mark: { index: event.index, kind: 'compare', value: event.value,
        same: event.same !== false, other: event.expected } };
    }
    return null;
  },
  draw,
};

// Brackets: the brackets are read in order, the other characters passed
// over: the bracket of a step is the next one of its kind in the line.
export const brackets = {
  items: [10],
  stacks: ['s'],
  start,
  stack(state, event) {
    if (event.event !== 'push' && event.event !== 'pop') return null;
    const bracket = event.event === 'pop' ? event.matched : event.value;
    const index = state.line.indexOf(bracket, state.scan);
    const at = index >= 0 ? index : event.index;
    const mark = event.event === 'pop'
      ? { index: at, kind: 'compare', value: event.value, same: true, other: event.matched }
      : { index: at, kind: event.stray ? 'stray' : 'push' };
    return index >= 0 ? { mark, scan: index + 1 } : { mark };
  },
  draw,
};
