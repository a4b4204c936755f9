// Item 13, the knapsack, on the panel: the items (those in the backpack
// marked, the one that does not fit crossed), the volume held, the stack
// `s` and the solutions found.
import * as Log from '../lib/stack_log.js';

export const knapsack = {
  items: [13],
  stacks: ['s'],
  start: (event) => ({
    items: Array.isArray(event.items) ? event.items : [],
    capacity: Number(event.capacity) || 0,
    volume: 0,
    skipped: null,   // the index of the item that does not fit
    solutions: 0,
  }),
  stack: (state, event) => (event.volume === undefined ? null
    : { volume: event.volume, skipped: null }),
  note(state, event) {
    const changes = {};
    // An item that does not fit comes by its volume (`skip`).
    if (event.skip !== undefined) changes.skipped = state.items.lastIndexOf(event.skip);
    if (event.solution !== undefined) changes.solutions = event.solution;
    return changes;
  },
  draw(state, body, kit) {
    const { el, add, t } = kit;
    const items = el('ol', 'items');
    items.setAttribute('aria-label', t('items'));
    items.start = 0;
    const chosen = new Set(Log.stackOf(state, 's'));
    state.items.forEach((volume, i) => {
      // Named as the terminal names them: W0 = 1, W1 = 8, ...
      const item = el('li', 'item', t('itemNamed', { i, v: volume }));
      if (chosen.has(volume)) item.classList.add('chosen');
      if (state.skipped === i) item.classList.add('skipped');
      items.appendChild(item);
    });
    add(body, add(el('div', 'line'), el('span', 'label', t('items')), items));
    const meter = el('div', 'meter');
    const bar = el('div', 'fill');
    const capacity = Math.max(1, state.capacity);
    bar.style.width = Math.min(100, 100 * state.volume / capacity) + '%';
    if (state.volume === state.capacity) bar.classList.add('full');
    add(meter, bar);
    add(body, el('p', 'volume', t('volume', { v: state.volume, cap: state.capacity })), meter);
    add(body, add(el('div', 'columns'), kit.stackFigure(state, 's')));
    if (state.skipped !== null && state.skipped >= 0) {
      add(body, el('p', 'what', t('skipped', { i: state.skipped, v: state.items[state.skipped] })));
    }
    add(body, el('p', 'what', t('solutions', { n: state.solutions })));
  },
};
