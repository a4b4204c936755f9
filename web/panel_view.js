// Draws one state of the stack panel (panel_state.js) as HTML: every stack a
// column of cells whose text is its values, bottom at the bottom, the top
// marked, the element that just moved highlighted; beside them what the
// demonstration works on (the line read, the pegs, the board, the maze).
// A stack's cells are in the document bottom first, as the program's trace
// lists them, so that a screen reader reads them in that order too.
'use strict';

(function (exports) {
  const State = window.SqstackPanelState;
  const say = window.SqstackWords.say;

  // Cells of a stack shown at most; the rest are counted below them.
  const MOST_CELLS = 14;
  // Rows of ten slots of `s` shown at most.
  const MOST_SLOT_ROWS = 8;
  const MOST_TABLE_ROWS = 10;
  const MOST_LINE = 28;
  const BIGGEST_BOARD = 8;

  let lang = 'zh';
  const t = (key, values) => say(lang, key, values);

  function el(tag, className, text) {
    const node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined && text !== null) node.textContent = text;
    return node;
  }

  function add(parent, ...children) {
    for (const child of children) if (child) parent.appendChild(child);
    return parent;
  }

  function code(name) {
    const node = el('code', 'name', name);
    node.setAttribute('translate', 'no');
    node.lang = 'en';
    return node;
  }

  // A value as the trace writes it: characters visible, pairs as (r, c).
  function shown(value) {
    if (Array.isArray(value)) return '(' + value.join(', ') + ')';
    if (value === null || value === undefined) return '';
    if (typeof value === 'object') return JSON.stringify(value);
    if (value === '\n') return '\\n';
    if (value === ' ') return '␠';
    if (value === '\t') return '\\t';
    return String(value);
  }

  function caption(name, extra) {
    const node = add(el('figcaption'), code(name));
    if (extra) add(node, el('span', 'count', extra));
    return node;
  }

  // One stack, drawn upwards. `last` is the state's last stack event: a push
  // on this stack highlights the top, a pop shows the value leaving above it.
  function stackFigure(name, values, last, options) {
    const opts = options || {};
    const format = opts.format || shown;
    const figure = el('figure', 'stack' + (opts.className ? ' ' + opts.className : ''));
    figure.dataset.stack = name;
    const count = values.length === 0 ? t('empty')
      : t(values.length === 1 ? 'element' : 'elements', { n: values.length });
    add(figure, caption(name, count));
    const mine = last && last.stack === name;
    if (mine && last.kind === 'pop') {
      const ghost = el('div', 'ghost', t('popped', { v: format(last.value) }));
      add(figure, ghost);
    }
    const list = el('ol', 'cells');
    const most = opts.most || MOST_CELLS;
    const first = Math.max(0, values.length - most);
    for (let i = first; i < values.length; i++) {
      const cell = el('li', 'cell');
      add(cell, el('span', 'v', format(values[i])));
      if (opts.title) cell.title = opts.title(values[i], i);
      if (i === values.length - 1) {
        cell.classList.add('top');
        add(cell, el('span', 'top-mark', '← ' + t('top')));
        if (mine && last.kind === 'push') cell.classList.add('moved');
      }
      if (opts.decorate) opts.decorate(cell, values[i], i);
      list.appendChild(cell);
    }
    add(figure, list);
    figure.dataset.hidden = String(first);
    if (first > 0) add(figure, el('div', 'more', t('moreBelow', { n: first })));
    add(figure, el('div', 'bottom', t('bottom')));
    return figure;
  }

  // `s` of the stack commands: its array as rows of ten slots, the first row
  // at the bottom, so that each growth adds rows on top.
  function slotsFigure(state) {
    const values = state.stacks.s || [];
    const capacity = Math.max(Number(state.capacity && state.capacity.s) || 0, values.length);
    const last = state.last;
    const figure = el('figure', 'stack slots');
    figure.dataset.stack = 's';
    add(figure, caption('s', t(values.length === 1 ? 'element' : 'elements', { n: values.length }) + ' · ' +
      t('capacity', { n: capacity })));
    if (last.kind === 'pop' && last.stack === 's') {
      add(figure, el('div', 'ghost', t('popped', { v: shown(last.value) })));
    }
    const rows = Math.ceil(capacity / 10);
    const firstRow = Math.max(0, rows - MOST_SLOT_ROWS);
    const grid = el('div', 'slot-rows');
    for (let r = firstRow; r < rows; r++) {
      const row = el('div', 'slot-row');
      if (last.kind === 'grow' && r * 10 >= last.from) row.classList.add('grown');
      add(row, el('span', 'row-label', String(r * 10)));
      const cells = el('ol', 'cells');
      cells.start = r * 10;
      for (let i = r * 10; i < Math.min(capacity, r * 10 + 10); i++) {
        if (i < values.length) {
          const cell = el('li', 'cell');
          add(cell, el('span', 'v', shown(values[i])));
          if (i === values.length - 1) {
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
      const topHere = values.length > 0 && Math.floor((values.length - 1) / 10) === r;
      add(row, el('span', 'row-mark', topHere ? '← ' + t('top') : ''));
      add(grid, row);
    }
    add(figure, grid);
    figure.dataset.hidden = String(firstRow * 10);
    if (firstRow > 0) add(figure, el('div', 'more', t('moreRowsBelow', { n: firstRow })));
    add(figure, el('div', 'bottom', t('bottom')));
    return figure;
  }

  function lastWords(state) {
    const last = state.last;
    if (last.kind === 'push') return t('pushed', { v: shown(last.value) });
    if (last.kind === 'pop') return t('popped', { v: shown(last.value) });
    if (last.kind === 'clear') return t('cleared');
    if (last.kind === 'grow') return t('grew', { from: last.from, to: last.to, copied: last.copied === undefined ? '?' : last.copied });
    return '';
  }

  function stackCommands(state, body) {
    add(body, slotsFigure(state));
    const words = lastWords(state);
    if (words) add(body, el('p', 'what', words));
  }

  // The characters of a line around `centre`, each in a cell.
  function lineCells(chars, centre, mark) {
    const box = el('div', 'line');
    add(box, el('span', 'label', t('line')));
    const row = el('ol', 'chars');
    const from = Math.max(0, Math.min(centre - Math.floor(MOST_LINE / 2), chars.length - MOST_LINE));
    const to = Math.min(chars.length, from + MOST_LINE);
    row.start = from;
    if (from > 0) add(row, el('li', 'elided', '…'));
    for (let i = from; i < to; i++) {
      const cell = el('li', 'char', shown(chars[i]));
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

  function characterLine(state, body) {
    const mark = state.mark;
    add(body, lineCells(state.line, mark ? mark.index : 0, mark));
    const columns = el('div', 'columns');
    add(columns, stackFigure('s', state.stacks.s || [], state.last));
    add(body, columns);
    if (mark && mark.kind === 'compare') {
      const text = state.item === 7
        ? t('compare', { a: shown(mark.value), b: shown(mark.other), verdict: t(mark.same ? 'same' : 'different') })
        : t('matched', { a: shown(mark.value), b: shown(mark.other) });
      add(body, el('p', 'what' + (mark.same ? '' : ' bad'), text));
    } else if (mark && mark.kind === 'stray') {
      add(body, el('p', 'what bad', t('stray', { a: shown(state.line[mark.index]) })));
    } else {
      const words = lastWords(state);
      if (words) add(body, el('p', 'what', words));
    }
  }

  function table(headings, rows, newest) {
    const node = el('table', 'steps');
    const head = el('tr');
    for (const h of headings) add(head, el('th', null, h));
    add(node, add(el('thead'), head));
    const tbody = el('tbody');
    rows.forEach((cells, i) => {
      const tr = el('tr', newest && i === rows.length - 1 ? 'newest' : null);
      for (const c of cells) add(tr, el('td', null, c));
      tbody.appendChild(tr);
    });
    return add(node, tbody);
  }

  function conversion(state, body) {
    add(body, el('p', 'what', t('conversion', { number: state.number, from: state.from, to: state.to })));
    const terms = State.lastOf(state.terms, MOST_TABLE_ROWS);
    if (terms.length > 0) {
      add(body, el('h4', null, t('terms')));
      add(body, table(['', t('sum')], terms.map((term) => [term.term !== undefined
        ? `${term.digit} → ${term.value} × ${state.from}^${term.power} = ${term.term}`
        : `${term.previous} × ${state.from} + ${term.value} (${term.digit})`, String(term.sum)]),
      state.last.kind === 'term'));
    }
    const divisions = State.lastOf(state.divisions, MOST_TABLE_ROWS);
    if (divisions.length > 0) {
      add(body, el('h4', null, t('divisions')));
      add(body, table(['', t('digits')], divisions.map((d) =>
        [`${d.dividend} ÷ ${d.base} = ${d.quotient} … ${d.remainder}`, shown(d.digit)]),
      state.last.kind === 'division'));
    }
    const digits = el('figure', 'digits');
    digits.dataset.stack = 'digits';
    add(digits, el('figcaption', null, t('digitsSoFar')));
    const row = el('ol', 'chars');
    state.digits.forEach((digit, i) => {
      const cell = el('li', 'char', shown(digit));
      // Each division puts its digit in front.
      if (i === 0 && state.last.kind === 'division') cell.classList.add('current');
      row.appendChild(cell);
    });
    add(body, add(digits, row));
  }

  function palindromeNumbers(state, body) {
    add(body, el('p', 'what', state.number));
    const bases = State.lastOf(state.bases, MOST_TABLE_ROWS + 4);
    add(body, table([t('base'), t('digits'), t('palindrome')], bases.map((b) =>
      [String(b.base), Array.isArray(b.digits) ? b.digits.join('') : shown(b.digits), t(b.palindrome ? 'yes' : 'no')]), true));
  }

  function hanoi(state, body) {
    const pegs = el('div', 'pegs');
    pegs.setAttribute('role', 'group');
    pegs.setAttribute('aria-label', t('pegs'));
    const last = state.last;
    for (const peg of ['A', 'B', 'C']) {
      const disks = state.pegs[peg];
      const figure = el('figure', 'peg');
      figure.dataset.stack = peg;
      add(figure, add(el('figcaption'), code(peg)));
      const list = el('ol', 'cells disks');
      // Every peg as tall as all the disks; many disks get thinner.
      const height = state.disks <= 10 ? 1.2 : Math.max(0.45, 12 / state.disks);
      list.style.setProperty('--h', height + 'rem');
      list.style.minHeight = (state.disks * (height + 0.07)) + 'rem';
      disks.forEach((disk, i) => {
        const cell = el('li', 'disk');
        add(cell, el('span', 'v', String(disk)));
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
    add(columns, stackFigure('frames', state.stacks.frames || [], null, {
      className: 'wide',
      format: (f) => t('frame', { n: f.n, from: f.from, via: f.via, to: f.to }),
    }));
    add(body, add(el('h4', null, t('openCalls'))), columns);
  }

  function expression(state, body) {
    if (state.line) {
      const line = el('p', 'line-text');
      add(line, el('span', 'label', t('line') + ' '), code(state.line));
      add(body, line);
    }
    const columns = el('div', 'columns');
    add(columns, stackFigure('opter', state.stacks.opter || [], state.last),
      stackFigure('opval', state.stacks.opval || [], state.last));
    add(body, columns);
    const read = el('dl', 'read');
    add(read, el('dt', null, t('read')),
      el('dd', 'char-read', state.read === null ? '' : (state.read === '\n' ? '\\n (' + t('lineEnd') + ')' : shown(state.read))),
      el('dt', null, t('action')), add(el('dd'), state.action ? code(state.action) : null));
    add(body, read);
  }

  function knapsack(state, body) {
    const items = el('ol', 'items');
    items.setAttribute('aria-label', t('items'));
    items.start = 0;
    const chosen = new Set(state.stacks.s || []);
    state.items.forEach((volume, i) => {
      const item = el('li', 'item', String(volume));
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
    const volume = el('p', 'volume', t('volume', { v: state.volume, cap: state.capacity }));
    add(body, volume, meter);
    const columns = el('div', 'columns');
    add(columns, stackFigure('s', state.stacks.s || [], state.last));
    add(body, columns);
    if (state.skipped !== null && state.skipped >= 0) {
      add(body, el('p', 'what', t('skipped', { v: state.items[state.skipped] })));
    }
    add(body, el('p', 'what', t('solutions', { n: state.solutions })));
  }

  function queens(state, body) {
    const q = state.stacks.Q || [];
    add(body, el('p', 'what', (state.search === 'stack' ? t('searchStack') : t('searchRecursive')) +
      ' · N = ' + state.n + ' · ' + t('solutions', { n: state.solutions })));
    const columns = el('div', 'columns');
    if (state.n > 0 && state.n <= BIGGEST_BOARD) {
      const board = el('table', 'board');
      board.setAttribute('aria-label', t('board'));
      for (let r = 0; r < state.n; r++) {
        const tr = el('tr');
        for (let c = 0; c < state.n; c++) {
          const td = el('td', (r + c) % 2 ? 'dark' : 'light');
          if (r < q.length && q[r] === c) {
            td.textContent = 'Q';
            td.classList.add('queen');
            td.title = t('queenAt', { r, c });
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
    const figure = stackFigure('Q', q, state.last, { title: (c, r) => t('queenAt', { r, c }) });
    figure.querySelector('figcaption').append(el('span', 'count', ' · ' + t('fromZero')));
    add(columns, figure);
    add(body, columns);
    if (state.n > BIGGEST_BOARD) add(body, el('p', 'note', t('bigBoard', { n: state.n })));
    if (state.last.kind === 'push' && state.safe !== null) {
      add(body, el('p', 'what' + (state.safe ? '' : ' bad'), t(state.safe ? 'safe' : 'attacked')));
    }
  }

  function maze(state, body) {
    const path = state.stacks.S || [];
    const onPath = new Map();
    path.forEach((cell, i) => onPath.set(State.cellKey(cell), i + 1));
    const visited = new Set(State.lastOf(state.visited, 1000).map(State.cellKey));
    visited.add(State.cellKey(state.start));
    const dead = new Set(State.lastOf(state.deadEnds, 1000).map(State.cellKey));
    const roads = new Map(State.lastOf(state.roads, 1000).map(([cell, n]) => [State.cellKey(cell), n]));
    const top = path.length > 0 ? State.cellKey(path[path.length - 1]) : null;
    const grid = el('table', 'maze');
    grid.setAttribute('aria-label', t('maze'));
    state.grid.forEach((cells, r) => {
      const tr = el('tr');
      cells.forEach((value, c) => {
        const key = r + ',' + c;
        const td = el('td');
        if (value !== 0 && !visited.has(key)) {
          td.className = 'wall';
          td.setAttribute('aria-label', t('wall'));
        } else if (roads.has(key)) {
          td.className = 'road';
          td.textContent = String(roads.get(key));
        } else if (onPath.has(key)) {
          td.className = 'path';
          td.textContent = String(onPath.get(key));
          td.title = t('pathCell', { n: onPath.get(key) });
        } else if (dead.has(key)) {
          td.className = 'dead';
          td.setAttribute('aria-label', t('deadEnd'));
        } else if (visited.has(key)) {
          td.className = 'visited';
        } else {
          td.className = 'open';
        }
        if (key === top) td.classList.add('top');
        if (r === state.start[0] && c === state.start[1]) td.classList.add('start');
        if (r === state.goal[0] && c === state.goal[1]) {
          td.classList.add('goal');
          if (!td.textContent) td.setAttribute('aria-label', t('goal'));
        }
        tr.appendChild(td);
      });
      grid.appendChild(tr);
    });
    const columns = el('div', 'columns');
    add(columns, grid, stackFigure('S', path, state.last, { most: 10 }));
    add(body, columns);
    const legend = el('p', 'legend');
    for (const [cls, key] of [['path', 'path'], ['dead', 'deadEnd'], ['start', 'start'], ['goal', 'goal']]) {
      add(legend, add(el('span', 'key'), el('span', 'swatch ' + cls), el('span', null, t(key))));
    }
    add(body, legend);
    if (state.goalReached) add(body, el('p', 'what', t('goalReached')));
    else if (state.last.kind === 'push' && state.way) {
      add(body, el('p', 'what', t('way', { way: t('way_' + state.way) })));
    }
  }

  const DRAWERS = {
    1: stackCommands, 2: stackCommands, 3: stackCommands, 4: stackCommands, 5: stackCommands,
    6: stackCommands, 7: characterLine, 8: conversion, 9: palindromeNumbers, 10: characterLine,
    11: hanoi, 12: expression, 13: knapsack, 14: queens, 15: maze,
  };

  // Draws `state` into `container` (its children are replaced). `where`
  // says which step of how many is shown when it is not the newest.
  function draw(container, state, language, where) {
    lang = language;
    const body = el('div', 'panel-body');
    if (state === null) {
      add(body, el('p', 'note', t('panelEmpty')));
      container.replaceChildren(body);
      return;
    }
    const head = el('div', 'run-head');
    const title = el('h3', 'run-title', state.title);
    title.lang = 'en';
    if (state.lines > 0) add(head, title, el('span', 'step-no', t('stepOf', { k: state.lines })));
    else add(head, title);
    add(body, head);
    const drawer = DRAWERS[state.item];
    if (drawer) drawer(state, body);
    if (state.text) {
      const line = el('p', 'trace-text', state.text);
      line.lang = 'en';
      add(body, line);
    }
    if (state.ended) add(body, el('p', 'what', t('runOver', { how: t('how_' + state.ended) })));
    body.classList.toggle('history', Boolean(where));
    container.replaceChildren(body);
  }

  exports.draw = draw;
  exports.shown = shown;
})(window.SqstackPanelView = {});
