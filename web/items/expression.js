// Item 12, expression values, on the panel: the two stacks `opter` and
// `opval`, the character read and the action of the table's row, in the
// row's words (the menu's language). A row of the table shows the stacks as
// its step finds them, before its action; so does the drawing, and says so.
// The events of a step (its pushes and pops) come before its row's note:
// the stacks as a step finds them are those of the note before it (for the
// first step, with the bottom # pushed). At a question of the quiz the
// terminal shows the next step's row with ? for its action: the drawing
// shows the stacks as that step finds them, and the step's line that row.
import * as Log from '../lib/stack_log.js';

export const expression = {
  items: [12],
  stacks: ['opter', 'opval'],
  start: (event) => ({
    line: typeof event.line === 'string' ? event.line : '',
    read: null,
    action: '',                     // the row's action, in the row's words
    noted: false,                   // a row has been written
    settled: startStacks(event),    // the stacks after the newest row's step
    found: null,                    // the stacks as the newest row's step found them
  }),
  stack(state, event) {
    // The bottom # pushed before the first row belongs to no step.
    if (!state.noted && event.event === 'push' && event.stack === 'opter' && event.value === '#') {
      return { settled: Object.assign({}, state.settled,
        { opter: Log.logged(state.settled.opter, '#') }) };
    }
    return null;
  },
  note(state, event) {
    const changes = {};
    if (event.read !== undefined) changes.read = event.read;
    if (typeof event.words === 'string') changes.action = event.words;
    else if (event.action !== undefined) changes.action = event.action;
    if (event.text !== undefined) {
      changes.found = state.settled;
      changes.settled = state.stacks;
      changes.noted = true;
    }
    return changes;
  },
  draw(state, body, kit, options) {
    const { el, add, t, code } = kit;
    if (state.line) {
      const line = el('p', 'line-text');
      for (const part of kit.sayParts('lineLabel', { line: code(state.line) })) {
        add(line, typeof part === 'string' ? el('span', 'label', part) : part);
      }
      add(body, line);
    }
    // At a question, the next step finds the stacks as they are now; its
    // row (the step's line) shows them so.
    const next = options.asking || !state.noted;
    const stacks = next ? state.stacks : state.found;
    const moment = Object.assign({}, state, { stacks, last: next ? state.last : { kind: 'row' } });
    const withRow = options.asking ? Boolean(options.row) : !next;
    add(body, el('p', 'moment', t(withRow ? 'stacksFound' : 'stacksForNext',
      { k: next ? state.lines + 1 : state.lines })));
    add(body, add(el('div', 'columns'), kit.stackFigure(moment, 'opter'), kit.stackFigure(moment, 'opval')));
    if (next) return;
    const read = el('dl', 'read');
    const action = el('span', 'name', state.action);
    if (state.language) action.lang = kit.htmlLang(state.language);
    add(read, el('dt', null, t('read')),
      el('dd', 'char-read', state.read === null ? ''
        : (state.read === '\n' ? t('lineEndRead') : kit.shown(state.read))),
      el('dt', null, t('action')), add(el('dd'), state.action ? action : null));
    add(body, read);
  },
};

// The run's starting stacks (an earlier line may have left values).
function startStacks(event) {
  const stacks = {};
  for (const name of ['opter', 'opval']) {
    let log = Log.EMPTY_LOG;
    const given = event.stacks && Array.isArray(event.stacks[name]) ? event.stacks[name] : [];
    for (const value of given) log = Log.logged(log, value);
    stacks[name] = log;
  }
  return stacks;
}
