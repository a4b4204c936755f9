// Item 11, the Tower of Hanoi, on the panel: the pegs with their disks, and
// the open calls, the stack `frames` (a push when a call opens, a pop when
// it returns; the call on top makes each move). The calls come and go
// between the moves without taking the highlight from the disk just moved,
// and the live region says the moves only.
import * as Log from '../lib/stack_log.js';

export const hanoi = {
  items: [11],
  stacks: ['frames'],
  quiet: ['frames'],
  start(event) {
    const disks = Number(event.disks) || 0;
    const first = [];
    for (let d = disks; d >= 1; d--) first.push(d);
    return { disks, pegs: { A: first, B: [], C: [] }, moves: 0 };
  },
  move(state, event) {
    const pegs = Object.assign({}, state.pegs);
    const from = pegs[event.from];
    const to = pegs[event.to];
    if (from !== undefined && to !== undefined) {
      pegs[event.from] = from.slice(0, -1);
      pegs[event.to] = to.concat([event.disk]);
    }
    return {
      pegs,
      moves: state.moves + 1,
      last: { kind: 'move', disk: event.disk, from: event.from, to: event.to },
    };
  },
  draw(state, body, kit) {
    const { el, add, t } = kit;
    const pegs = el('div', 'pegs');
    pegs.setAttribute('role', 'group');
    pegs.setAttribute('aria-label', t('pegs'));
    const last = state.last;
    for (const peg of ['A', 'B', 'C']) {
      const disks = state.pegs[peg];
      const figure = el('figure', 'peg');
      figure.dataset.stack = peg;
      add(figure, add(el('figcaption'), kit.code(peg)));
      const list = el('ol', 'cells disks');
      // Every peg as tall as all the disks; many disks get thinner.
      const height = state.disks <= 10 ? 1.2 : Math.max(0.45, 12 / state.disks);
      list.style.setProperty('--h', height + 'rem');
      list.style.minHeight = (state.disks * (height + 0.07)) + 'rem';
      disks.forEach((disk, i) => {
        const cell = el('li', 'disk');
        cell.dataset.key = 'disk:' + disk;
        // A disk too thin for a legible number is named to screen readers only.
        add(cell, el('span', height < 0.75 ? 'v visually-hidden' : 'v', String(disk)));
        cell.style.width = (22 + 78 * disk / Math.max(1, state.disks)) + '%';
        cell.setAttribute('aria-label', t('disk', { d: disk }));
        if (i === disks.length - 1) cell.classList.add('top');
        if (last.kind === 'move' && i === disks.length - 1 && peg === last.to) cell.classList.add('moved');
        list.appendChild(cell);
      });
      add(figure, list, el('div', 'rod-base'));
      pegs.appendChild(figure);
    }
    add(body, pegs);
    if (last.kind === 'move') {
      add(body, el('p', 'what', t('moveDone', { k: state.moves, d: last.disk, from: last.from, to: last.to })));
    }
    const columns = el('div', 'columns');
    add(columns, kit.stackFigure(state, 'frames', {
      last: null,
      className: 'wide',
      // As the terminal names it.
      label: t('recursionStack'),
      format: (f) => t(f.n === 1 ? 'frameOne' : 'frame', { n: f.n, from: f.from, via: f.via, to: f.to }),
    }));
    add(body, add(el('h4', null, t('openCalls'))), columns);
  },
};
