// The page's side of sqstack in the browser: the terminal (xterm.js), the
// line editor that gives the program its lines, Ctrl-C, the maze file, and
// starting the program again after it has ended. The program's side is
// src/console/platform/web.cpp; it reaches this file through `Module.sqstack`.
'use strict';

(function () {
  const COLS = 80;
  const ROWS = 30;
  // Lines longer than this are cut while they are typed or pasted; the program
  // keeps a bounded prefix of a line anyway.
  const MAX_LINE = 2 * 1024 * 1024;

  // The colours of the Linux console.
  const LINUX_COLOURS = {
    foreground: '#aaaaaa', background: '#000000', cursor: '#ffffff',
    black: '#000000', red: '#aa0000', green: '#00aa00', yellow: '#aa5500',
    blue: '#0000aa', magenta: '#aa00aa', cyan: '#00aaaa', white: '#aaaaaa',
    brightBlack: '#555555', brightRed: '#ff5555', brightGreen: '#55ff55',
    brightYellow: '#ffff55', brightBlue: '#5555ff', brightMagenta: '#ff55ff',
    brightCyan: '#55ffff', brightWhite: '#ffffff',
  };

  const term = new Terminal({
    cols: COLS,
    rows: ROWS,
    fontFamily: '"Sqstack Mono", "Sqstack CJK", "DejaVu Sans Mono", "Noto Sans Mono CJK SC", ' +
      '"Sarasa Mono SC", "Microsoft YaHei", "PingFang SC", monospace',
    fontSize: 15,
    convertEol: true,
    scrollback: 10000,
    cursorBlink: true,
    theme: LINUX_COLOURS,
  });
  window.term = term;

  // ---- output ---------------------------------------------------------------
  // The terminal parses what it is given later, in slices; `backlog` counts
  // the bytes it has not parsed yet, so that the program can wait for it.

  let backlog = 0;
  let drainWaiters = [];

  function write(data) {
    const size = data.length;
    backlog += size;
    term.write(data, () => {
      backlog -= size;
      if (backlog === 0 && drainWaiters.length > 0) {
        const waiters = drainWaiters;
        drainWaiters = [];
        waiters.forEach((wake) => wake());
      }
    });
  }

  // Resolves once the terminal has parsed everything, a new task later (so
  // the page can draw and hear keys in between).
  function caughtUp() {
    return new Promise((resolve) => {
      const go = () => setTimeout(resolve, 0);
      if (backlog === 0) go(); else drainWaiters.push(go);
    });
  }

  // ---- input ----------------------------------------------------------------
  // A line is shown as it is typed only while the program waits for one.
  // Lines that come while it is busy, and the lines of a paste after the first,
  // wait unseen and are shown when the program takes them, so that a pasted
  // block reads like the same lines typed one by one.

  function cellWidth(code) {
    if (code < 0x1100) return 1;
    const wide = [
      [0x1100, 0x115f], [0x2e80, 0x303e], [0x3041, 0x33ff], [0x3400, 0x4dbf],
      [0x4e00, 0x9fff], [0xa000, 0xa4cf], [0xac00, 0xd7a3], [0xf900, 0xfaff],
      [0xfe30, 0xfe4f], [0xff00, 0xff60], [0xffe0, 0xffe6], [0x20000, 0x3fffd],
    ];
    return wide.some(([from, to]) => code >= from && code <= to) ? 2 : 1;
  }

  let input = freshInput();
  let running = false;  // a program was started and has not ended

  function freshInput() {
    return {
      program: null,      // the running module, or null when none runs
      waiter: null,       // resolves the program's wait for a line
      asking: false,      // the program asked for a line (the editor may not be up yet)
      interrupted: false, // Ctrl-C came since the program asked
      editing: false,     // the edited line is shown and follows the keys
      edit: [],           // the shown line: {text, width, row, col} per character
      cursor: null,       // where the next character of the shown line goes
      start: null,        // where the shown line starts
      queue: [],          // complete lines not taken yet: {text, typeAhead}
      hidden: '',         // the start of a line that is not shown yet
      hiddenTypeAhead: false,
    };
  }

  function editText() {
    return input.edit.map((c) => c.text).join('');
  }

  // What the editor shows goes to the terminal in one piece per batch of keys.
  let shown = '';

  function show(text) {
    shown += text;
  }

  function showNow() {
    if (shown !== '') write(shown);
    shown = '';
  }

  function echo(ch) {
    const width = cellWidth(ch.codePointAt(0));
    let { row, col } = input.cursor;
    if (col + width > COLS) {
      row += 1;
      col = 0;
    }
    input.edit.push({ text: ch, width, row, col });
    input.cursor = { row, col: col + width };
    show(ch);
  }

  // Moves the terminal's cursor from where the shown line's cursor stands.
  function moveTo(target) {
    const rows = target.row - input.cursor.row;
    input.cursor = target;
    return (rows < 0 ? '\x1b[' + -rows + 'A' : rows > 0 ? '\x1b[' + rows + 'B' : '') +
      '\x1b[' + (target.col + 1) + 'G';
  }

  function rubOut() {
    const last = input.edit.pop();
    if (last === undefined) return;
    let erase = moveTo({ row: last.row, col: last.col }) + '\x1b[K';
    // The cursor goes to the end of what is left; after a full row, to the
    // start of the next one, as the terminal's own wrapping puts it.
    const previous = input.edit[input.edit.length - 1];
    let end = previous === undefined ? input.start
      : { row: previous.row, col: previous.col + previous.width };
    if (end.col >= COLS) end = { row: end.row + 1, col: 0 };
    erase += moveTo(end);
    show(erase);
  }

  function startEditing() {
    const buffer = term.buffer.active;
    input.editing = true;
    input.edit = [];
    input.cursor = { row: buffer.baseY + buffer.cursorY, col: buffer.cursorX };
    input.start = input.cursor;
    const hidden = input.hidden;
    input.hidden = '';
    input.hiddenTypeAhead = false;
    for (const ch of hidden) echo(ch);
    showNow();
  }

  function give(result) {
    const wake = input.waiter;
    input.waiter = null;
    input.asking = false;
    input.editing = false;
    wake(result);
  }

  // The program's read: the next line, or {interrupted} after Ctrl-C, or
  // {ended} after Ctrl-D on an empty line.
  async function readLine() {
    input.asking = true;
    input.interrupted = false;
    await caughtUp();
    if (input.interrupted) {
      input.asking = false;
      return { interrupted: true };
    }
    if (input.queue.length > 0) {
      const next = input.queue.shift();
      write(next.text + '\r\n');
      input.asking = false;
      return { line: next.text };
    }
    return new Promise((resolve) => {
      input.waiter = resolve;
      startEditing();
    });
  }

  function dropTypeAhead() {
    input.queue = input.queue.filter((line) => !line.typeAhead);
    if (input.hiddenTypeAhead) input.hidden = '';
  }

  function enter(typeAhead) {
    if (input.editing) {
      show('\r\n');
      give({ line: editText() });
    } else {
      input.queue.push({ text: input.hidden, typeAhead: typeAhead || input.hiddenTypeAhead });
      input.hidden = '';
      input.hiddenTypeAhead = false;
    }
  }

  function interrupt() {
    show('^C');
    input.interrupted = true;
    input.queue = [];
    input.hidden = '';
    input.edit = [];
    input.program._sqstack_interrupt();
    if (input.waiter !== null) give({ interrupted: true });
  }

  function endOfInput() {
    if (!input.editing || input.edit.length > 0) return;
    give({ ended: true });
  }

  function takeKeys(data) {
    if (!running) {
      if (data === '\r') restart();
      return;
    }
    if (input.program === null) return;  // still loading
    // One key gives one character (or one escape sequence); a paste gives many.
    const pasted = [...data].length > 1 && data[0] !== '\x1b';
    const typeAhead = !pasted && !input.asking;
    for (let i = 0; i < data.length; ) {
      const ch = String.fromCodePoint(data.codePointAt(i));
      i += ch.length;
      if (ch === '\x1b') {
        // An escape sequence (arrows, function keys): not part of a line.
        if (data[i] === '[' || data[i] === 'O') {
          i += 1;
          while (i < data.length && !/[@-~]/.test(data[i])) i += 1;
          i += 1;
        }
      } else if (ch === '\r' || ch === '\n') {
        if (ch === '\r' && data[i] === '\n') i += 1;
        enter(typeAhead);
      } else if (ch === '\x7f' || ch === '\b') {
        if (input.editing) rubOut();
        else input.hidden = [...input.hidden].slice(0, -1).join('');
      } else if (ch === '\x03') {
        interrupt();
      } else if (ch === '\x04') {
        endOfInput();
      } else if (ch >= ' ') {
        if (input.editing) {
          if (input.edit.length < MAX_LINE) echo(ch);
        } else if (input.hidden.length < MAX_LINE) {
          input.hidden += ch;
          input.hiddenTypeAhead = input.hiddenTypeAhead || typeAhead;
        }
      }
    }
    showNow();
  }

  term.onData(takeKeys);
  // Ctrl-C over selected text copies it, as in a terminal window.
  term.attachCustomKeyEventHandler((event) =>
    !(event.type === 'keydown' && event.ctrlKey && event.key === 'c' && term.hasSelection()));

  // ---- the maze file ----------------------------------------------------------

  const mazeInput = document.getElementById('maze-file');
  const mazeStatus = document.getElementById('maze-status');
  const mazeForget = document.getElementById('maze-forget');
  let mazeBytes = null;

  function putMaze(module) {
    try {
      module.FS.unlink('maze.txt');
    } catch (e) {
      // There was none.
    }
    if (mazeBytes !== null) module.FS.writeFile('maze.txt', mazeBytes);
  }

  mazeInput.addEventListener('change', async () => {
    const file = mazeInput.files[0];
    if (file === undefined) return;
    mazeBytes = new Uint8Array(await file.arrayBuffer());
    mazeInput.value = '';
    mazeStatus.textContent = 'maze.txt loaded from ' + file.name + ' (' + mazeBytes.length +
      ' bytes): item 15 reads it when you answer its prompt with a key other than Enter.';
    mazeForget.hidden = false;
    if (input.program !== null) putMaze(input.program);
    term.focus();
  });

  mazeForget.addEventListener('click', () => {
    mazeBytes = null;
    mazeStatus.textContent = 'No maze.txt loaded: item 15 finds no file.';
    mazeForget.hidden = true;
    if (input.program !== null) putMaze(input.program);
    term.focus();
  });

  // What the program says on standard error (why a maze.txt was refused).
  function note(text) {
    console.warn(text);
    if (text.includes('maze.txt')) mazeStatus.textContent = text;
  }

  // ---- trace mode ---------------------------------------------------------------
  // index.html?trace runs the program as `sqstack --trace`: each stack
  // demonstration shows its stack at work, step by step. The link loads the
  // page in the other mode.

  const traceOn = new URLSearchParams(window.location.search).has('trace');
  const traceLink = document.getElementById('trace');
  if (traceOn) {
    traceLink.href = window.location.pathname;
    traceLink.textContent = 'Hide the stacks (trace off)';
    traceLink.title = 'Starts the program anew without its trace';
  } else {
    traceLink.title = 'Starts the program anew as sqstack --trace: each stack ' +
      'demonstration shows its pushes and pops step by step';
  }

  // main's argc and argv: "sqstack --trace" in trace mode, nothing otherwise.
  function programArguments(module) {
    if (!traceOn) return [0, 0];
    const words = ['sqstack', '--trace'];
    const argv = module._malloc(4 * (words.length + 1));
    words.forEach((word, i) => {
      const size = module.lengthBytesUTF8(word) + 1;
      const text = module._malloc(size);
      module.stringToUTF8(word, text, size);
      module.setValue(argv + 4 * i, text, 'i32');
    });
    module.setValue(argv + 4 * words.length, 0, 'i32');
    return [words.length, argv];
  }

  // ---- running the program ------------------------------------------------------

  const endedLine = document.getElementById('ended');
  document.getElementById('restart').addEventListener('click', () => restart());

  // A fresh instance of the program: its globals start anew.
  function load() {
    return createSqstack({
      sqstack: { write, backlog: () => backlog, yieldToPage: caughtUp, readLine, dropTypeAhead },
      print: note,
      printErr: note,
    });
  }

  async function start(loading) {
    running = true;
    input = freshInput();
    endedLine.hidden = true;
    window.sqstackExitStatus = undefined;
    const module = await loading;
    putMaze(module);
    input.program = module;
    term.focus();
    let status;
    try {
      status = await module.ccall('main', 'number', ['number', 'number'], programArguments(module),
        { async: true });
    } catch (error) {
      console.error(error);
      status = 1;
    }
    input.program = null;
    await caughtUp();
    running = false;
    window.sqstackExitStatus = status;
    endedLine.hidden = false;
  }

  function restart() {
    if (running) return;
    term.reset();
    start(load());
  }

  async function open() {
    // The program loads while the fonts do.
    const loading = load();
    // The terminal measures its cells when it opens: the fonts must be there.
    try {
      await Promise.all([
        document.fonts.load('15px "Sqstack Mono"', 'W'),
        document.fonts.load('15px "Sqstack CJK"', '栈'),
      ]);
    } catch (e) {
      // The browser's own fonts serve.
    }
    term.open(document.getElementById('terminal'));
    start(loading);
  }

  window.sqstackStarted = open();
})();
