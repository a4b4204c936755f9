// Item 15, the maze, on the panel: the grid with the path in `S` numbered,
// the cells entered, the dead ends, the start and the goal; once the goal is
// reached, the road numbered as the path is taken off.
import * as Log from '../lib/stack_log.js';

// Cells of the path drawn in the stack's column.
const MOST_PATH_CELLS = 10;

export const maze = {
  items: [15],
  stacks: ['S'],
  // A cell as the terminal writes it: its row and column from 1, "2,2"
  // for the start (the events' [1, 1]).
  shown: { S: (cell) => (Array.isArray(cell) ? (Number(cell[0]) + 1) + ',' + (Number(cell[1]) + 1) : String(cell)) },
  start: (event) => ({
    grid: Array.isArray(event.grid) ? event.grid : [],
    start: event.start || [1, 1],
    goal: event.goal || [10, 12],
    visited: Log.EMPTY_LOG,   // cells entered, in order
    deadEnds: Log.EMPTY_LOG,
    roads: Log.EMPTY_LOG,     // [cell, number] as the path is numbered
    goalReached: false,
    goalNumber: null,           // the goal's number on the road, once it is numbered
    way: null,
  }),
  stack(state, event) {
    if (event.event === 'push' && event.way !== undefined) {
      return { way: event.way, visited: Log.logged(state.visited, event.value) };
    }
    if (event.event === 'pop' && event.road !== undefined) {
      // The road is numbered from the cell before the goal back to the
      // start: the goal is the one after the first number.
      return {
        roads: Log.logged(state.roads, [event.value, event.road]),
        goalNumber: state.goalNumber === null ? event.road + 1 : state.goalNumber,
      };
    }
    return null;
  },
  note(state, event) {
    const changes = {};
    if (event.dead_end && Array.isArray(event.cell)) changes.deadEnds = Log.logged(state.deadEnds, event.cell);
    if (event.goal) changes.goalReached = true;
    return changes;
  },
  draw(state, body, kit) {
    const { el, add, t } = kit;
    const key = Log.cellKey;
    const path = Log.stackOf(state, 'S');
    const onPath = new Map();
    path.forEach((cell, i) => onPath.set(key(cell), i + 1));
    const visited = new Set(Log.lastOf(state.visited, 1000).map(key));
    visited.add(key(state.start));
    const dead = new Set(Log.lastOf(state.deadEnds, 1000).map(key));
    const roads = new Map(Log.lastOf(state.roads, 1000).map(([cell, n]) => [key(cell), n]));
    const top = path.length > 0 ? key(path[path.length - 1]) : null;
    const grid = el('table', 'maze');
    grid.setAttribute('aria-label', t('maze'));
    state.grid.forEach((cells, r) => {
      const tr = el('tr');
      cells.forEach((value, c) => {
        const here = r + ',' + c;
        const td = el('td');
        if (value !== 0 && !visited.has(here)) {
          td.className = 'wall';
          td.setAttribute('aria-label', t('wall'));
        } else if (roads.has(here)) {
          td.className = 'road';
          td.textContent = String(roads.get(here));
        } else if (onPath.has(here)) {
          td.className = 'path';
          td.textContent = String(onPath.get(here));
          td.title = t('pathCell', { n: onPath.get(here) });
        } else if (dead.has(here)) {
          td.className = 'dead';
          td.setAttribute('aria-label', t('deadEnd'));
        } else if (visited.has(here)) {
          td.className = 'visited';
        } else {
          td.className = 'open';
        }
        if (r === state.goal[0] && c === state.goal[1] && state.goalNumber !== null) {
          td.className = 'road';
          td.textContent = String(state.goalNumber);
        }
        if (here === top) {
          td.classList.add('top');
          td.dataset.key = 'here';
        }
        if (r === state.start[0] && c === state.start[1]) td.classList.add('start');
        if (r === state.goal[0] && c === state.goal[1]) {
          td.classList.add('goal');
          if (!td.textContent) td.setAttribute('aria-label', t('goal'));
        }
        tr.appendChild(td);
      });
      grid.appendChild(tr);
    });
    add(body, add(el('div', 'columns'), grid, kit.stackFigure(state, 'S', { most: MOST_PATH_CELLS })));
    const legend = el('p', 'legend');
    for (const [cls, word] of [['wall', 'wall'], ['open', 'open'], ['path', 'path'], ['dead', 'deadEnd'],
      ['start', 'start'], ['goal', 'goal']]) {
      add(legend, add(el('span', 'key'), el('span', 'swatch ' + cls), el('span', null, t(word))));
    }
    add(body, legend);
    if (state.goalReached) add(body, el('p', 'what', t('goalReached')));
    else if (state.last.kind === 'push' && state.way) {
      add(body, el('p', 'what', t('way', { way: t('way_' + state.way) })));
    }
  },
};
