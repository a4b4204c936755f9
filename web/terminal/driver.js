// The terminal driver: what the program writes handed to the terminal
// (xterm.js) with the count of what it has not parsed yet, the line editor
// that gives the program its lines, and Ctrl-C with its ^C. It knows the
// terminal and the program's calls, not the page: the page hears of a line
// taken and of a Ctrl-C through hooks. Node runs its tests on a stand-in
// terminal.
//
// A line is shown as it is typed only while the program waits for one.
// Lines that come while it is busy, and the lines of a paste after the first,
// wait unseen and are shown when the program takes them, so that a pasted
// block reads like the same lines typed one by one.
//
// ^C goes on a line of its own. Ctrl-C at a prompt: after what was typed at
// it, as a terminal echoes it. Ctrl-C while the program runs: the program
// stops at its next checkpoint, and what it wrote before that may still
// come; the ^C waits for the program's own word and goes on the line before
// its "Interrupted.", where it stopped. The program always says something
// next: that word, or (when the Ctrl-C came as a demonstration finished,
// with nothing left to stop) its next read, step wait or end, before which
// the ^C is written. The page never guesses from the time it has waited:
// the program may lie suspended, waiting for its turn, for as long as the
// terminal takes to catch up.

// Lines longer than this are cut while they are typed or pasted; the program
// keeps a bounded prefix of a line anyway.
const MAX_LINE = 2 * 1024 * 1024;
const STOPPED = '\n\tInterrupted.';
const STOPPED_BYTES = Array.from(STOPPED, (c) => c.charCodeAt(0));
const TRAILING_SEQUENCES = /(\x1b\[[0-9;?]*[@-~])+$/;
const LEADING_SEQUENCES = /^(\x1b\[[0-9;?]*[@-~])+/;

// The last (or first) few characters of a string or of bytes, as text.
function edge(data, last) {
  const part = last ? data.slice(-64) : data.slice(0, 64);
  return typeof part === 'string' ? part : String.fromCharCode.apply(null, part);
}

// Where the program's "Interrupted." starts in `data`, or -1.
function indexOfStopped(data) {
  if (typeof data === 'string') return data.indexOf(STOPPED);
  outer: for (let i = 0; i + STOPPED_BYTES.length <= data.length; ++i) {
    for (let k = 0; k < STOPPED_BYTES.length; ++k) {
      if (data[i + k] !== STOPPED_BYTES[k]) continue outer;
    }
    return i;
  }
  return -1;
}

// A control character (C0 but tab, DEL, C1) never reaches the terminal as
// text: the first in `text`, or null.
const CONTROL = /[\u0000-\u0008\u000a-\u001f\u007f-\u009f]/;

function controlIn(text) {
  const found = CONTROL.exec(text);
  return found === null ? null : found[0];
}

// `text` with its control characters as visible escapes (\x1b).
function escaped(text) {
  return text.replace(new RegExp(CONTROL.source, 'g'),
    (c) => '\\x' + c.charCodeAt(0).toString(16).padStart(2, '0'));
}

// The language of a row of the terminal (a tag of lib/words.js): the trace's
// rows, behind its bar, are in the language the program's menu had when
// they were written (`traceLanguage`); its other texts are the fixed
// dialogues, in Chinese (the menu, the verses) or in English.
const TRACE_ROW = /^[ \u00a0]{2,}\| /;
const CHINESE = /[\u3000-\u9fff\uff00-\uffef]/;

function rowLanguage(text, traceLanguage) {
  if (TRACE_ROW.test(text)) return traceLanguage;
  return CHINESE.test(text) ? 'zh' : 'en';
}

// The ranges of characters a terminal draws two columns wide.
const WIDE = [
  [0x1100, 0x115f], [0x2e80, 0x303e], [0x3041, 0x33ff], [0x3400, 0x4dbf],
  [0x4e00, 0x9fff], [0xa000, 0xa4cf], [0xac00, 0xd7a3], [0xf900, 0xfaff],
  [0xfe30, 0xfe4f], [0xff00, 0xff60], [0xffe0, 0xffe6], [0x20000, 0x3fffd],
];

function cellWidth(code) {
  if (code < 0x1100) return 1;
  for (const [from, to] of WIDE) {
    if (code >= from && code <= to) return 2;
  }
  return 1;
}

// The characters of keys that are no text: the control characters but tab.
const NOT_TEXT = new RegExp(CONTROL.source, 'g');

// term: {cols, write(data, parsed), buffer.active: {baseY, cursorY,
// cursorX}}. hooks: {lineTaken(line): the program took a line (null: its
// read was stopped by Ctrl-C); firstRead(): the program asks for its first
// line; reading(): it asks for a line; interrupt(atPrompt): tell the
// program of a Ctrl-C; idleKeys(data): keys while no program takes them;
// atQuestion(): whether the line the program asks for is the reply to a
// question of the quiz, which a link's lines never are}.
function createTerminalDriver(term, hooks) {
  // ---- output ---------------------------------------------------------------
  // The terminal parses what it is given later, in slices; `backlog` counts
  // the bytes it has not parsed yet, so that the program can wait for it.

  let backlog = 0;
  let drainWaiters = [];
  let atLineStart = true;  // the last text handed to the terminal ended a line
  let handed = 0;          // bytes handed to the terminal since the start
  let parsed = 0;          // of them, parsed
  let afterParsed = [];    // {at, then}: to call once `at` bytes are parsed

  function put(data) {
    const size = data.length;
    if (size === 0) return;
    const tail = edge(data, true).replace(TRAILING_SEQUENCES, '');
    if (tail !== '') atLineStart = /[\n\r]$/.test(tail);
    backlog += size;
    handed += size;
    term.write(data, () => {
      backlog -= size;
      parsed += size;
      while (afterParsed.length > 0 && afterParsed[0].at <= parsed) afterParsed.shift().then();
      if (backlog === 0 && drainWaiters.length > 0) {
        const waiters = drainWaiters;
        drainWaiters = [];
        waiters.forEach((wake) => wake());
      }
    });
  }

  // Calls `then` as soon as the terminal has parsed what it was handed so
  // far (at once when it has), before anything handed later.
  function afterWritten(then) {
    if (backlog === 0) then();
    else afterParsed.push({ at: handed, then });
  }

  // Resolves once the terminal has parsed everything, a new task later (so
  // the page can draw and hear keys in between).
  function caughtUp() {
    return new Promise((resolve) => {
      const go = () => setTimeout(resolve, 0);
      if (backlog === 0) go(); else drainWaiters.push(go);
    });
  }

  // ---- ^C ----------------------------------------------------------------------

  let caret = null;  // 'waiting' for the program's word, or 'written' and the line still open

  function writeCaret() {
    put(atLineStart ? '^C' : '\r\n^C');
    caret = 'written';
  }

  // What the program writes.
  function write(data) {
    if (caret === 'waiting') {
      const stopped = indexOfStopped(data);
      if (stopped < 0) {
        put(data);
        return;
      }
      put(data.slice(0, stopped));
      writeCaret();
      data = data.slice(stopped);
    }
    if (caret === 'written') {
      const start = edge(data, false).replace(LEADING_SEQUENCES, '');
      if (start !== '' || data.length > 64) {
        if (!/^[\r\n]/.test(start)) put('\r\n');
        caret = null;
      }
    }
    put(data);
  }

  // Before the program waits or ends: the ^C it heard is on the screen.
  function settleCaret() {
    if (caret === 'waiting') writeCaret();
    if (caret === 'written') {
      put('\r\n');
      caret = null;
    }
  }

  // Whether a Ctrl-C waits for the program to stop.
  function stopping() {
    return caret === 'waiting';
  }

  // ---- input --------------------------------------------------------------------

  let input = freshInput();
  let live = false;     // a program takes the keys
  let typed = [];       // the lines given to the program since it started

  // The line being edited: its text, and a number for each of its
  // characters that says where it stands (row, column), its width in
  // columns and its size in the text (a long paste is many characters).
  function freshEdit() {
    return { line: '', marks: [] };
  }
  const mark = (row, col, width, size) => ((row * 512 + col) * 16 + width) * 2 + size - 1;
  const markRow = (m) => Math.floor(m / 16384);
  const markCol = (m) => Math.floor(m / 32) % 512;
  const markWidth = (m) => Math.floor(m / 2) % 16;
  const markSize = (m) => m % 2 + 1;

  function freshInput() {
    return {
      waiter: null,       // resolves the program's wait for a line
      asking: false,      // the program asked for a line (the editor may not be up yet)
      interrupted: false, // Ctrl-C came since the program asked
      editing: false,     // the edited line is shown and follows the keys
      edit: freshEdit(),  // the shown line
      cursor: null,       // where the next character of the shown line goes
      start: null,        // where the shown line starts
      queue: [],          // complete lines not taken yet: {text, typeAhead, link}
      hidden: '',         // the start of a line that is not shown yet
      hiddenTypeAhead: false,
    };
  }

  function editText() {
    return input.edit.line;
  }

  // What the editor shows goes to the terminal in one piece per batch of keys.
  let shown = '';

  function show(text) {
    shown += text;
  }

  function showNow() {
    if (shown !== '') put(shown);
    shown = '';
  }

  // Shows `text` (no control character in it but tabs) as typed at the
  // end of the edited line, as far as a line may go.
  function echo(text) {
    const edit = input.edit;
    let { row, col } = input.cursor;
    let i = 0;
    while (i < text.length && edit.marks.length < MAX_LINE) {
      let code = text.charCodeAt(i);
      let size = 1;
      if (code >= 0xd800 && code < 0xdc00 && i + 1 < text.length) {
        const low = text.charCodeAt(i + 1);
        if (low >= 0xdc00 && low < 0xe000) {
          code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
          size = 2;
        }
      }
      // A tab goes to the next stop, every 8 columns, never past the last.
      const width = code === 9 ? Math.max(0, Math.min(8 - col % 8, term.cols - 1 - col)) : cellWidth(code);
      if (code !== 9 && col + width > term.cols) {
        row += 1;
        col = 0;
      }
      edit.marks.push(mark(row, col, width, size));
      col += width;
      i += size;
    }
    input.cursor = { row, col };
    const taken = i === text.length ? text : text.slice(0, i);
    edit.line += taken;
    show(taken);
  }

  // Moves the terminal's cursor from where the shown line's cursor stands.
  function moveTo(target) {
    const rows = target.row - input.cursor.row;
    input.cursor = target;
    return (rows < 0 ? '\x1b[' + -rows + 'A' : rows > 0 ? '\x1b[' + rows + 'B' : '') +
      '\x1b[' + (target.col + 1) + 'G';
  }

  function rubOut() {
    const { marks } = input.edit;
    const last = marks.pop();
    if (last === undefined) return;
    let erase = moveTo({ row: markRow(last), col: markCol(last) }) + '\x1b[K';
    input.edit.line = input.edit.line.slice(0, input.edit.line.length - markSize(last));
    // The cursor goes to the end of what is left; after a full row, to the
    // start of the next one, as the terminal's own wrapping puts it.
    const previous = marks[marks.length - 1];
    let end = previous === undefined ? input.start
      : { row: markRow(previous), col: markCol(previous) + markWidth(previous) };
    if (end.col >= term.cols) end = { row: end.row + 1, col: 0 };
    erase += moveTo(end);
    show(erase);
  }

  function startEditing() {
    const buffer = term.buffer.active;
    input.editing = true;
    input.edit = freshEdit();
    input.cursor = { row: buffer.baseY + buffer.cursorY, col: buffer.cursorX };
    input.start = input.cursor;
    const hidden = input.hidden;
    input.hidden = '';
    input.hiddenTypeAhead = false;
    echo(hidden);
    showNow();
  }

  function give(result) {
    const wake = input.waiter;
    input.waiter = null;
    input.asking = false;
    input.editing = false;
    if (result.line !== undefined) typed.push(result.line);
    hooks.lineTaken(result.line === undefined ? null : result.line);
    // The program goes on in a task of its own, not in the keys' (a long
    // line pasted, then the program's first steps on it).
    setTimeout(() => wake(result), 0);
  }

  // The program's read: the next line, or {interrupted} after Ctrl-C, or
  // {ended} after Ctrl-D on an empty line.
  async function readLine() {
    input.asking = true;
    input.interrupted = false;
    settleCaret();
    await caughtUp();
    hooks.firstRead();
    if (hooks.reading) hooks.reading();
    if (input.interrupted) {
      input.asking = false;
      hooks.lineTaken(null);
      return { interrupted: true };
    }
    // A link's lines are typed at the dialogue's prompts only.
    const atQuestion = hooks.atQuestion !== undefined && hooks.atQuestion();
    const at = atQuestion ? input.queue.findIndex((line) => !line.link) : input.queue.length > 0 ? 0 : -1;
    if (at >= 0) {
      const [next] = input.queue.splice(at, 1);
      put(next.text + '\r\n');
      input.asking = false;
      typed.push(next.text);
      hooks.lineTaken(next.text);
      return { line: next.text };
    }
    return new Promise((resolve) => {
      input.waiter = resolve;
      startEditing();
    });
  }

  // Drops the lines typed while the program was busy (pasted lines stay).
  function dropTypeAhead() {
    input.queue = input.queue.filter((line) => !line.typeAhead);
    if (input.hiddenTypeAhead) input.hidden = '';
  }

  function enter(typeAhead) {
    if (input.editing) {
      show('\r\n');
      give({ line: editText() });
    } else {
      input.queue.push({ text: input.hidden, typeAhead: typeAhead || input.hiddenTypeAhead, link: false });
      input.hidden = '';
      input.hiddenTypeAhead = false;
    }
  }

  function interrupt() {
    const atPrompt = input.asking;
    input.interrupted = true;
    input.queue = [];
    input.hidden = '';
    input.edit = freshEdit();
    if (atPrompt) {
      // After the prompt and what was typed at it, as a terminal echoes it;
      // what the program writes next starts a line of its own (the score of
      // a quiz stopped at its question, before "Interrupted.").
      show('^C');
      caret = 'written';
      hooks.interrupt(true);
      if (input.waiter !== null) give({ interrupted: true });
      return;
    }
    caret = 'waiting';
    hooks.interrupt(false);
  }

  function endOfInput() {
    if (!input.editing || input.edit.marks.length > 0) return;
    give({ ended: true });
  }

  // Keys and pasted text, as the terminal gives them.
  function keys(data) {
    if (!live) {
      hooks.idleKeys(data);
      return;
    }
    // One key gives one character (or one escape sequence); a paste gives many.
    const pasted = data[0] !== '\x1b' && data.length > (data.codePointAt(0) > 0xffff ? 2 : 1);
    const typeAhead = !pasted && !input.asking;
    for (let i = 0; i < data.length;) {
      // The text up to the next control character, in one piece.
      NOT_TEXT.lastIndex = i;
      const found = NOT_TEXT.exec(data);
      const end = found === null ? data.length : found.index;
      if (end > i) text(data.slice(i, end), typeAhead);
      if (found === null) break;
      const ch = data[end];
      i = end + 1;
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
      }
      // Any other control character (C1 among them) is no text.
    }
    showNow();
  }

  // Text typed or pasted (tabs and no other control character): at the end
  // of the line shown, or of the line not shown yet.
  function text(part, typeAhead) {
    if (input.editing) {
      echo(part);
    } else if (input.hidden.length < MAX_LINE) {
      let room = MAX_LINE - input.hidden.length;
      // Not half of a character.
      if (room < part.length && /[\ud800-\udbff]/.test(part[room - 1])) room -= 1;
      input.hidden += part.slice(0, room);
      input.hiddenTypeAhead = input.hiddenTypeAhead || typeAhead;
    }
  }

  // An answer typed and entered as keys are, in place of what was partly
  // typed (the quiz's buttons).
  function typeAnswer(text) {
    if (!live) return;
    const partial = input.editing ? input.edit.marks.length : [...input.hidden].length;
    keys('\x7f'.repeat(partial) + text + '\r');
  }

  // A new program, which will be given `lines` (a link's) as if typed when
  // it asks at a prompt of its dialogue: the keys reach it once it runs
  // (run()).
  function begin(lines) {
    input = freshInput();
    input.queue = lines.map((text) => ({ text, typeAhead: false, link: true }));
    typed = [];
    caret = null;
    live = false;
  }

  function run() {
    live = true;
  }

  // The program has ended: a ^C it heard is written.
  function ended() {
    live = false;
    settleCaret();
  }

  return {
    // The program's side.
    write, backlog: () => backlog, caughtUp, afterWritten, readLine, dropTypeAhead, settleCaret, stopping,
    // The page's side.
    keys, typeAnswer, begin, run, ended,
    asking: () => input.asking,
    typed: () => typed.slice(),
  };
}

export { createTerminalDriver, controlIn, escaped, rowLanguage };
