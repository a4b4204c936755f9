// Item 12, expression values, on the panel: the two stacks `opter` and
// `opval`, and the character read with the action of the table's row.
'use strict';

(function (State) {
  State.register({
    items: [12],
    stacks: ['opter', 'opval'],
    start: (event) => ({
      line: typeof event.line === 'string' ? event.line : '',
      read: null,
      action: '',
    }),
    note(state, event) {
      const changes = {};
      if (event.read !== undefined) changes.read = event.read;
      if (event.action !== undefined) changes.action = event.action;
      return changes;
    },
    draw(state, body, kit) {
      const { el, add, t, code } = kit;
      if (state.line) {
        const line = el('p', 'line-text');
        add(line, el('span', 'label', t('line') + ' '), code(state.line));
        add(body, line);
      }
      add(body, add(el('div', 'columns'), kit.stackFigure(state, 'opter'), kit.stackFigure(state, 'opval')));
      const read = el('dl', 'read');
      add(read, el('dt', null, t('read')),
        el('dd', 'char-read', state.read === null ? ''
          : (state.read === '\n' ? '\\n (' + t('lineEnd') + ')' : kit.shown(state.read))),
        el('dt', null, t('action')), add(el('dd'), state.action ? code(state.action) : null));
      add(body, read);
    },
  });
})(typeof module === 'object' && module.exports ? require('../panel_state.js')
  : window.SqstackPanelState);
