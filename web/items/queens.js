// Item 14, N queens, on the panel: the board (up to 8 by 8) with the queen
// just placed safe or attacked, the stack `Q` of the queens' columns and the
// solutions found. Rows and columns count from 1, as the terminal's; the
// events keep the program's columns, from 0.
import * as Log from '../lib/stack_log.js';

const BIGGEST_BOARD = 8;

export const queens = {
  items: [14],
  stacks: ['Q'],
  // A queen's column as the terminal writes it: from 1.
  shown: { Q: (c) => String(Number(c) + 1) },
  start: (event) => ({
    n: Number(event.n) || 0,
    search: event.search || '',
    safe: null,
    solutions: 0,
  }),
  stack: (state, event) => ({
    safe: event.event === 'push' && event.safe !== undefined ? Boolean(event.safe) : null,
  }),
  note: (state, event) => (event.solution === undefined ? null : { solutions: event.solution }),
  draw(state, body, kit) {
    const { el, add, t } = kit;
    add(body, el('p', 'what', t('queensWhat', {
      search: state.search === 'stack' ? t('searchStack') : t('searchRecursive'),
      n: state.n, solutions: t('solutions', { n: state.solutions }),
    })));
    const columns = el('div', 'columns');
    if (state.n > 0 && state.n <= BIGGEST_BOARD) {
      const q = Log.stackOf(state, 'Q');
      const board = el('table', 'board');
      board.setAttribute('aria-label', t('board'));
      for (let r = 0; r < state.n; r++) {
        const tr = el('tr');
        for (let c = 0; c < state.n; c++) {
          const td = el('td', (r + c) % 2 ? 'dark' : 'light');
          if (r < q.length && q[r] === c) {
            const queen = el('span', 'queen-mark', 'Q');
            queen.dataset.key = 'queen:' + r;
            td.append(queen);
            td.classList.add('queen');
            td.title = t('queenAt', { r: r + 1, c: c + 1 });
            if (r === q.length - 1) {
              td.classList.add('top');
              if (state.last.kind === 'push' && state.safe !== null) td.classList.add(state.safe ? 'safe' : 'attacked');
            }
          }
          tr.appendChild(td);
        }
        board.appendChild(tr);
      }
      add(columns, board);
    }
    add(columns, kit.stackFigure(state, 'Q', {
      more: t('fromOne'),
      title: (c, r) => t('queenAt', { r: r + 1, c: Number(c) + 1 }),
    }));
    add(body, columns);
    if (state.n > BIGGEST_BOARD) add(body, el('p', 'note', t('bigBoard', { n: state.n })));
    if (state.last.kind === 'push' && state.safe !== null) {
      add(body, el('p', 'what' + (state.safe ? '' : ' bad'), t(state.safe ? 'safe' : 'attacked')));
    }
  },
};
