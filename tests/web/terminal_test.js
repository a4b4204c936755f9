// The terminal driver (web/terminal/driver.js) on a stand-in terminal, in
// node: the line editor, the lines of a link and where the ^C of a Ctrl-C
// goes.
//   node --test tests/web/terminal_test.js
import test from 'node:test';
import assert from 'node:assert/strict';

import * as Terminal from '../../web/terminal/driver.js';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A terminal of `cols` columns that knows text, line feeds (which return the
// carriage, as the page's terminal is set to), carriage returns and the few
// sequences the driver and the program write (colours, K, A, B, G). It
// parses what it is given when told to (parse()), or at once with `eager`.
function standIn(eager) {
  const cols = 80;
  const rows = [[]];
  let row = 0;
  let col = 0;
  const waiting = [];
  const put = (text) => {
    for (let i = 0; i < text.length; i++) {
      const ch = text[i];
      const csi = /^\x1b\[([0-9;]*)([A-Za-z])/.exec(text.slice(i));
      if (csi !== null) {
        i += csi[0].length - 1;
        const n = Number(csi[1] || 1);
        if (csi[2] === 'K') rows[row].length = Math.min(rows[row].length, col);
        else if (csi[2] === 'A') row -= n;
        else if (csi[2] === 'B') row += n;
        else if (csi[2] === 'G') col = n - 1;
        continue;
      }
      if (ch === '\n') {
        row += 1;
        col = 0;
        if (rows.length <= row) rows.push([]);
      } else if (ch === '\r') {
        col = 0;
      } else {
        if (col >= cols) {
          row += 1;
          col = 0;
          if (rows.length <= row) rows.push([]);
        }
        while (rows[row].length < col) rows[row].push(' ');
        rows[row][col] = ch;
        col += 1;
      }
    }
  };
  const term = {
    cols,
    buffer: { active: { baseY: 0, get cursorY() { return row; }, get cursorX() { return col; } } },
    write(data, parsed) {
      const text = typeof data === 'string' ? data : new TextDecoder().decode(data);
      waiting.push([text, parsed]);
      if (eager) setImmediate(parse);
    },
    rows: () => rows.map((r) => r.join('')),
  };
  function parse() {
    while (waiting.length > 0) {
      const [text, parsed] = waiting.shift();
      put(text);
      if (parsed) parsed();
    }
  }
  term.parse = parse;
  return term;
}

// A driver on a stand-in terminal, with a program that has started.
function driver(options) {
  const term = standIn(!(options && options.lazy));
  const told = { interrupts: [], taken: [] };
  const d = Terminal.createTerminalDriver(term, {
    lineTaken: (line) => told.taken.push(line),
    firstRead: () => {},
    interrupt: (atPrompt) => told.interrupts.push(atPrompt),
    idleKeys: () => {},
    atQuestion: () => Boolean(options && options.atQuestion && options.atQuestion()),
  });
  d.begin((options && options.lines) || []);
  d.run();
  return { d, term, told };
}

const bytes = (text) => new TextEncoder().encode(text);

test("a link's lines are typed at the dialogue's prompts, never as replies to the quiz's questions", async () => {
  let asking = false;
  const { d, told } = driver({ lines: ['12', '3*(7-2)', '1+2*3'], atQuestion: () => asking });
  assert.deepEqual(await d.readLine(), { line: '12' });
  assert.deepEqual(await d.readLine(), { line: '3*(7-2)' });
  // A question: its reply is the student's, typed or pasted.
  asking = true;
  const reply = d.readLine();
  await sleep(50);
  d.keys('<');
  d.keys('\r');
  assert.deepEqual(await reply, { line: '<' });
  d.keys('>\r');
  assert.deepEqual(await d.readLine(), { line: '>' }, 'a line pasted or typed ahead answers');
  // The dialogue asks again: the link's next line.
  asking = false;
  assert.deepEqual(await d.readLine(), { line: '1+2*3' });
  assert.deepEqual(told.taken, ['12', '3*(7-2)', '<', '>', '1+2*3']);
  assert.deepEqual(d.typed(), ['12', '3*(7-2)', '<', '>', '1+2*3']);
});
const STOPPED = '\x1b[96;45m\n\tInterrupted.\x1b[97;45m';
const PAUSE = '\x1b[93;45m\n\tPress ANY key to return to the menu.';

test('Ctrl-C while the program runs: ^C on the line before "Interrupted.", however long the program waits for its turn', async () => {
  const { d, term, told } = driver({ lazy: true });
  d.write(bytes('\tStep 1: Move from A to C\n\tStep 2: Move'));
  // The program yields: it waits until the terminal has caught up.
  const resumed = d.caughtUp();
  d.keys('\x03');
  assert.deepEqual(told.interrupts, [false]);
  assert.equal(d.stopping(), true);
  // The terminal takes its time, and so does the program's turn: the
  // driver guesses nothing from that.
  await sleep(400);
  term.parse();
  await resumed;
  await sleep(400);
  term.parse();
  assert.deepEqual(term.rows().slice(-2), ['\tStep 1: Move from A to C', '\tStep 2: Move']);
  // The program resumes, ends its line and stops at its checkpoint.
  d.write(bytes(' from A to B\n' + STOPPED + PAUSE));
  term.parse();
  assert.deepEqual(term.rows().slice(-5), ['\tStep 1: Move from A to C', '\tStep 2: Move from A to B',
    '^C', '\tInterrupted.', '\tPress ANY key to return to the menu.']);
  assert.equal(d.stopping(), false);
});

test('Ctrl-C while the program runs, as a string, mid-line', async () => {
  const { d, term } = driver();
  d.write('........');
  d.keys('\x03');
  d.write('.' + STOPPED + PAUSE);
  await d.caughtUp();
  assert.deepEqual(term.rows(), ['.........', '^C', '\tInterrupted.', '\tPress ANY key to return to the menu.']);
});

test('a Ctrl-C that stopped nothing: the ^C comes before the program\'s next read', async () => {
  const { d, term, told } = driver();
  d.write('\tdone\n');
  d.keys('\x03');
  d.write(PAUSE);
  const read = d.readLine();
  await d.caughtUp();
  assert.deepEqual(term.rows(), ['\tdone', '', '\tPress ANY key to return to the menu.', '^C', '']);
  d.keys('\r');
  assert.deepEqual(await read, { line: '' });
  assert.deepEqual(told.taken, ['']);
});

test('a Ctrl-C the program ends with: the ^C comes when it ends', async () => {
  const { d, term } = driver();
  d.write('\tbye');
  d.keys('\x03');
  d.ended();
  await d.caughtUp();
  assert.deepEqual(term.rows(), ['\tbye', '^C', '']);
});

test('Ctrl-C at a prompt: ^C after what was typed, and the read is stopped', async () => {
  const { d, term, told } = driver();
  d.write('\tPlease input a number: ');
  const read = d.readLine();
  await d.caughtUp();  // the read's own wait comes first: the editor is up
  d.keys('4');
  d.keys('2');
  d.keys('\x03');
  assert.deepEqual(await read, { interrupted: true });
  assert.deepEqual(told.interrupts, [true]);
  d.write(STOPPED);
  await d.caughtUp();
  assert.deepEqual(term.rows(), ['\tPlease input a number: 42^C', '\tInterrupted.']);
});

test('the line editor: typed lines, rubbed out characters, lines of a link, type-ahead and a paste', async () => {
  const { d, term, told } = driver({ lines: ['12'] });
  d.write('\tPlease choose:');
  assert.deepEqual(await d.readLine(), { line: '12' }, 'the link\'s line, typed when asked');
  d.write('\tPlease input an Expression: ');
  const read = d.readLine();
  await d.caughtUp();
  for (const key of ['3', '*', '9', '\x7f', '(', '7', '-', '2', ')', '\r']) d.keys(key);
  assert.deepEqual(await read, { line: '3*(7-2)' });
  // Typed while the program is busy: dropped at a pause; a paste stays.
  d.keys('5');
  d.keys('\r');
  d.keys('6\n7\n');
  d.dropTypeAhead();
  assert.deepEqual(await d.readLine(), { line: '6' });
  assert.deepEqual(await d.readLine(), { line: '7' });
  await d.caughtUp();
  assert.deepEqual(term.rows(), ['\tPlease choose:12', '\tPlease input an Expression: 3*(7-2)', '6', '7', '']);
  assert.deepEqual(d.typed(), ['12', '3*(7-2)', '6', '7']);
  assert.deepEqual(told.taken, ['12', '3*(7-2)', '6', '7']);
  // A button's answer replaces what was partly typed.
  const answer = d.readLine();
  await d.caughtUp();
  d.keys('<');
  d.typeAnswer('>');
  assert.deepEqual(await answer, { line: '>' });
});

test('a long paste is one line; a wide character and one of two halves are rubbed out whole', async () => {
  const { d, term } = driver();
  d.write('> ');
  const long = d.readLine();
  await d.caughtUp();
  d.keys('ab'.repeat(150000) + '\r');
  assert.deepEqual(await long, { line: 'ab'.repeat(150000) });
  // 汉 does not fit the row's last column: it starts the next row; 😀 is
  // two halves in the text.
  d.write('> ');
  const read = d.readLine();
  await d.caughtUp();
  d.keys('x'.repeat(77) + '汉😀');
  d.keys('\x7f');
  d.keys('\x7f');
  d.keys('z\r');
  assert.deepEqual(await read, { line: 'x'.repeat(77) + 'z' });
  await d.caughtUp();
  assert.deepEqual(term.rows().slice(-2), ['> ' + 'x'.repeat(77) + 'z', '']);
});

test('control characters never reach the terminal as text: found, shown as escapes, not typed', async () => {
  // C0 but tab, DEL and C1 are control characters; tab and the rest are text.
  const cases = [
    ['plain', null], ['tab\there', null], ['汉字 and é', null],
    ['\x1b[2J', '\x1b'], ['a\x00b', '\x00'], ['x\x7f', '\x7f'], ['\u009b31m', '\u009b'], ['\r', '\r'],
  ];
  for (const [text, control] of cases) assert.equal(Terminal.controlIn(text), control, JSON.stringify(text));
  assert.equal(Terminal.escaped('\x1b[1;33mYou\x00\u0085'), '\\x1b[1;33mYou\\x00\\x85');
  // Typed: a C1 character is dropped; a tab is text, rubbed out whole.
  const { d, term } = driver();
  d.write('> ');
  const read = d.readLine();
  await d.caughtUp();
  for (const key of ['a', '\u009b', '\t', 'b', '\x7f', '\x7f', 'c', '\r']) d.keys(key);
  assert.deepEqual(await read, { line: 'ac' });
  await d.caughtUp();
  assert.deepEqual(term.rows(), ['> ac', '']);
});

test('a row\'s language: the trace\'s rows the menu\'s of their time, the fixed dialogues their own', () => {
  const cases = [
    ['          |    5  [# +]       [1 2]       #     归约 1 + 2 = 3', 'zh', 'zh'],
    // A trace row is in the language its menu had, whatever its letters.
    ['          |    1  [#]         []          1     push operand 1', 'zh', 'zh'],
    ['          | ? top #, read +: push, reduce or pair? (< > =)', 'fr', 'fr'],
    ['        Please input an Expression:', 'zh', 'en'],
    ['      1. 创建顺序栈              2. 显示顺序栈', 'en', 'zh'],
    ['            ||     ||                      ||', 'zh', 'en'],
  ];
  for (const [row, menu, want] of cases) assert.equal(Terminal.rowLanguage(row, menu), want, row);
});

test('afterWritten: once what came before is parsed, before what comes after', () => {
  const { d, term } = driver({ lazy: true });
  const rows = [];
  d.afterWritten(() => rows.push('nothing handed yet: at once'));
  d.write('menu one\n\tPlease choose:');
  d.afterWritten(() => rows.push(term.buffer.active.cursorY + ': ' + term.rows()[term.buffer.active.cursorY]));
  d.write('\n\nmenu two\n');
  assert.deepEqual(rows, ['nothing handed yet: at once']);
  term.parse();
  assert.deepEqual(rows, ['nothing handed yet: at once', '1: \tPlease choose:']);
});
