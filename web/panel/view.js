// Draws one state of the stack panel (state.js) as HTML: the run's
// title and step, what the demonstration's entry draws (web/items/), the
// step's trace line and the run's end. The entries draw with the kit made
// here: every stack a column of cells whose text is its values, bottom at
// the bottom, the top marked, the element that just moved highlighted.
// A stack's cells are in the document bottom first, as the program's trace
// lists them, so that a screen reader reads them in that order too.
import * as State from './state.js';
import { say, sayParts, htmlLang } from '../lib/words.js';

// Cells of a stack shown at most; the rest are counted below them.
const MOST_CELLS = 14;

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

// A value as the trace writes it: characters visible, pairs as (a, b).
function shown(value) {
  if (Array.isArray(value)) return '(' + value.join(', ') + ')';
  if (value === null || value === undefined) return '';
  if (typeof value === 'object') return JSON.stringify(value);
  if (value === '\n') return '\\n';
  if (value === ' ') return '␠';
  if (value === '\t') return '\\t';
  return String(value);
}

// A stack's caption: its name (as the program names it: `label`, in words,
// or the name itself), and what more there is to say of it.
function caption(name, extra, label) {
  const node = add(el('figcaption'), label ? el('span', 'name', label) : code(name));
  if (extra) add(node, el('span', 'count', extra));
  return node;
}

// A value of the stack `name` as the terminal writes it.
function shownIn(state, name, value) {
  const own = State.shownOf(state, name);
  return own ? own(value) : shown(value);
}

function countWords(n) {
  return t(n === 1 ? 'element' : 'elements', { n });
}

// The stack `name` of `state`, drawn upwards. The state's last stack event
// (options.last, when given, in its place): a push on this stack
// highlights the top, a pop shows the value leaving above it.
function stackFigure(state, name, options) {
  const opts = options || {};
  const format = opts.format || ((value) => shownIn(state, name, value));
  const last = 'last' in opts ? opts.last : state.last;
  const total = State.depthOf(state, name);
  const figure = el('figure', 'stack' + (opts.className ? ' ' + opts.className : ''));
  figure.dataset.stack = name;
  const count = total === 0 ? t('empty') : countWords(total);
  add(figure, caption(name, opts.more ? t('alsoCaption', { a: count, b: opts.more }) : count, opts.label));
  const mine = last && last.stack === name;
  if (mine && last.kind === 'pop') {
    add(figure, el('div', 'ghost', t('popped', { v: format(last.value) })));
  }
  const list = el('ol', 'cells');
  const values = State.topOf(state, name, opts.most || MOST_CELLS);
  const first = total - values.length;
  values.forEach((value, k) => {
    const i = first + k;
    const cell = el('li', 'cell');
    cell.dataset.key = name + ':' + i;
    add(cell, el('span', 'v', format(value)));
    if (opts.title) cell.title = opts.title(value, i);
    if (i === total - 1) {
      cell.classList.add('top');
      add(cell, el('span', 'top-mark', t('topMark')));
      if (mine && last.kind === 'push') cell.classList.add('moved');
    }
    list.appendChild(cell);
  });
  add(figure, list);
  figure.dataset.hidden = String(first);
  if (first > 0) add(figure, el('div', 'more', t('moreBelow', { n: first })));
  add(figure, el('div', 'bottom', t('bottom')));
  return figure;
}

// What the last stack event did, in words.
function lastWords(state) {
  const last = state.last;
  if (last.kind === 'push') return t('pushed', { v: shownIn(state, last.stack, last.value) });
  if (last.kind === 'pop') return t('popped', { v: shownIn(state, last.stack, last.value) });
  if (last.kind === 'clear') return t('cleared');
  if (last.kind === 'grow') return t('grew', { from: last.from, to: last.to, copied: last.copied === undefined ? '?' : last.copied });
  return '';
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

// What an entry's draw(state, body, kit) draws with.
const kit = {
  t, el, add, code, shown, shownIn, caption, countWords, stackFigure, lastWords, table,
  htmlLang, sayParts: (key, values) => sayParts(lang, key, values),
};

// Draws `state` into `container` (its children are replaced). `where`
// says which step of how many is shown when it is not the newest;
// options.asking: a question of the quiz waits for its answer, about the
// step after the state's; options.row: that step's line as the terminal
// shows it at the question (item 12's row), when the question has one.
function draw(container, state, language, where, options) {
  lang = language;
  const body = el('div', 'panel-body');
  if (state === null) {
    add(body, el('p', 'note', t('panelEmpty')));
    container.replaceChildren(body);
    return;
  }
  const head = el('div', 'run-head');
  // The run's title as the program headed it, in the menu's language then.
  const title = el('h3', 'run-title', state.title);
  if (state.language) title.lang = htmlLang(state.language);
  if (state.lines > 0) add(head, title, el('span', 'step-no', t('stepOf', { k: state.lines })));
  else add(head, title);
  add(body, head);
  const drawer = State.drawerOf(state);
  if (drawer) drawer(state, body, kit, options || {});
  if (state.ended) add(body, el('p', 'what', t('runOver', { how: t('how_' + state.ended) })));
  body.classList.toggle('history', Boolean(where));
  container.replaceChildren(body);
}

export { draw, shown, shownIn };
