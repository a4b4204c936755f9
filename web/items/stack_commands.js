// Items 1-6, the stack commands, on the panel: `s` as its array's rows of
// ten slots, the first row at the bottom, so that each growth adds rows on
// top; and what the last command did.
import * as Log from '../lib/stack_log.js';

// Rows of ten slots of `s` shown at most.
const MOST_SLOT_ROWS = 8;

function slotsFigure(state, kit) {
  const { t, el, add, shown } = kit;
  const total = Log.depthOf(state, 's');
  const capacity = Math.max(Number(state.capacity && state.capacity.s) || 0, total);
  const last = state.last;
  const figure = el('figure', 'stack slots');
  figure.dataset.stack = 's';
  add(figure, kit.caption('s', t('alsoCaption', { a: kit.countWords(total), b: t('capacity', { n: capacity }) })));
  if (last.kind === 'pop' && last.stack === 's') {
    add(figure, el('div', 'ghost', t('popped', { v: shown(last.value) })));
  }
  const rows = Math.ceil(capacity / 10);
  const firstRow = Math.max(0, rows - MOST_SLOT_ROWS);
  // The values from the first row drawn up.
  const firstValue = Math.min(total, firstRow * 10);
  const values = Log.topOf(state, 's', total - firstValue);
  const grid = el('div', 'slot-rows');
  for (let r = firstRow; r < rows; r++) {
    const row = el('div', 'slot-row');
    if (last.kind === 'grow' && r * 10 >= last.from) row.classList.add('grown');
    // The slots count from 1, as everything the student reads.
    add(row, el('span', 'row-label', String(r * 10 + 1)));
    const cells = el('ol', 'cells');
    cells.start = r * 10 + 1;
    for (let i = r * 10; i < Math.min(capacity, r * 10 + 10); i++) {
      if (i < total) {
        const cell = el('li', 'cell');
        add(cell, el('span', 'v', shown(values[i - firstValue])));
        if (i === total - 1) {
          cell.classList.add('top');
          if (last.kind === 'push' && last.stack === 's') cell.classList.add('moved');
        }
        cells.appendChild(cell);
      } else {
        const slot = el('li', 'slot');
        slot.setAttribute('aria-label', t('empty'));
        cells.appendChild(slot);
      }
    }
    add(row, cells);
    const topHere = total > 0 && Math.floor((total - 1) / 10) === r;
    add(row, el('span', 'row-mark', topHere ? t('topMark') : ''));
    add(grid, row);
  }
  add(figure, grid);
  figure.dataset.hidden = String(firstRow * 10);
  if (firstRow > 0) add(figure, el('div', 'more', t('moreRowsBelow', { n: firstRow })));
  add(figure, el('div', 'bottom', t('bottom')));
  return figure;
}

export const stackCommands = {
  items: [1, 2, 3, 4, 5, 6],
  stacks: ['s'],
  // The slots of each stack (`s`), as the run starts; each grow adds ten.
  start: (event) => ({ capacity: Object.assign({}, event.capacity || {}) }),
  draw(state, body, kit) {
    kit.add(body, slotsFigure(state, kit));
    const words = kit.lastWords(state);
    if (words) kit.add(body, kit.el('p', 'what', words));
  },
};
