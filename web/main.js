// The page's side of sqstack in the browser: the terminal (xterm.js), the
// line editor that gives the program its lines, Ctrl-C, the maze file,
// starting the program again after it has ended, and the page around them:
// its words in two languages, the lines a link types (?run=), the trace,
// step and quiz modes (?trace, ?step, ?quiz) with the stack panel and its
// controls (steps.js) and the quiz's answers (quiz.js), the touch bar, the
// font that fits 80 columns into the window, and the messages of a page that
// cannot run. The program's side is
// src/console/platform/web.cpp; it reaches this file through `Module.sqstack`.
'use strict';

(function () {
  const COLS = 80;
  const ROWS = 30;
  const LARGEST_FONT = 15;
  const SMALLEST_FONT = 4;
  // The least width of the panel beside the terminal, and the gap, in rem.
  const PANEL_BESIDE = 23;
  // Lines longer than this are cut while they are typed or pasted; the program
  // keeps a bounded prefix of a line anyway.
  const MAX_LINE = 2 * 1024 * 1024;

  const say = window.SqstackWords.say;
  const $ = (id) => document.getElementById(id);

  // ---- the address: the mode and the lines to type ------------------------------
  // index.html?step&run=12&run=3*(7-2): the program starts as `sqstack --step`
  // and is given the lines 12 and 3*(7-2) as if typed when it asks. The query
  // is split by hand: a `+` in a line stays a plus. ?trace, ?step and ?quiz
  // start it with that option; the last of them counts.
  const MODES = ['off', 'trace', 'step', 'quiz'];

  function parseAddress(search) {
    let mode = 'off';
    const runs = [];
    for (const part of search.replace(/^\?/, '').split('&')) {
      if (part === '') continue;
      const equals = part.indexOf('=');
      const name = equals < 0 ? part : part.slice(0, equals);
      if (MODES.includes(name) && name !== 'off') mode = name;
      else if (name === 'run') {
        const raw = equals < 0 ? '' : part.slice(equals + 1);
        try {
          runs.push(decodeURIComponent(raw));
        } catch (error) {
          runs.push(raw);
        }
      }
    }
    return { mode, runs };
  }

  // The query of a page in `mode` that types `runs`.
  function addressOf(mode, runs) {
    const parts = mode === 'off' ? [] : [mode];
    for (const line of runs) {
      parts.push('run=' + encodeURIComponent(line).replace(/%2C/g, ','));
    }
    return parts.length === 0 ? window.location.pathname : '?' + parts.join('&');
  }

  const address = parseAddress(window.location.search);
  const mode = address.mode;
  document.body.className = 'mode-' + mode;

  // ---- the page's words -------------------------------------------------------
  // Chinese first, as the menu; the page follows the menu's language until
  // its own button picks one.

  let lang = 'zh';
  let langChosen = false;
  const t = (key, values) => say(lang, key, values);
  const languageChanged = [];

  function applyWords() {
    document.documentElement.lang = t('htmlLang');
    for (const node of document.querySelectorAll('[data-word]')) {
      const hint = node.dataset.keyHint;
      node.textContent = t(node.dataset.word);
      if (hint) {
        const kbd = document.createElement('kbd');
        kbd.textContent = t(hint);
        node.append(' ', kbd);
      }
    }
    for (const node of document.querySelectorAll('[data-word-title]')) {
      node.title = t(node.dataset.wordTitle);
    }
    for (const node of document.querySelectorAll('[data-word-label]')) {
      node.setAttribute('aria-label', t(node.dataset.wordLabel));
    }
    const button = $('language');
    button.textContent = t('otherLanguage');
    button.lang = t('otherLanguageLang');
    button.title = t('languageButton');
    button.setAttribute('aria-label', t('languageButton'));
    languageChanged.forEach((then) => then());
  }

  function setLanguage(next, byReader) {
    if (next !== 'en' && next !== 'zh') return;
    if (byReader) langChosen = true;
    else if (langChosen) return;
    if (next === lang && !byReader) return;
    lang = next;
    applyWords();
  }

  $('language').addEventListener('click', () => setLanguage(lang === 'zh' ? 'en' : 'zh', true));
  applyWords();

  // ---- a page that cannot run says why ------------------------------------------

  function showProblem(paragraphs) {
    const box = $('problem');
    box.replaceChildren();
    for (const [language, parts] of paragraphs) {
      const p = document.createElement('p');
      p.lang = language;
      for (const part of parts) {
        if (typeof part === 'string') {
          p.append(part);
        } else {
          const code = document.createElement('code');
          code.textContent = part.code;
          p.append(code);
        }
      }
      box.append(p);
    }
    box.hidden = false;
    $('loading').hidden = true;
    document.body.classList.add('cannot-run');
  }

  if (window.location.protocol === 'file:') {
    const folder = decodeURIComponent(window.location.pathname.replace(/\/[^/]*$/, '')) || '.';
    const command = { code: 'python3 -m http.server --bind 127.0.0.1 --directory "' + folder + '" 8000' };
    const url = { code: 'http://127.0.0.1:8000/' };
    showProblem([
      ['zh-CN', ['本页不能直接从磁盘上的文件打开：浏览器不允许以 file:// 打开的页面载入它的程序。' +
        '请用一个网页服务器提供这个文件夹，例如在终端里运行 ', command, '，然后打开 ', url, '。']],
      ['en', ['This page cannot run from a file on your disk: a browser does not let a page ' +
        'opened as file:// load its program. Serve the folder with a web server instead, for ' +
        'example by running ', command, ' in a terminal, then open ', url, '.']],
    ]);
    return;
  }
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function' ||
      typeof window.Terminal !== 'function' || typeof window.createSqstack !== 'function') {
    const missing = typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function';
    showProblem(missing ? [
      ['zh-CN', ['这个浏览器不能运行 WebAssembly，而程序需要它。请用新版的 Firefox、Chrome、Edge 或 ' +
        'Safari 打开本页（并确认没有关闭 WebAssembly）。']],
      ['en', ['This browser cannot run WebAssembly, which the program needs. Open the page in a ' +
        'current Firefox, Chrome, Edge or Safari (and check that WebAssembly is not turned off).']],
    ] : [
      ['zh-CN', ['本页的文件不全（xterm.js 或 sqstack.js 没有载入）。请重新载入页面。']],
      ['en', ['Some of the page’s files did not load (xterm.js or sqstack.js). Reload the page.']],
    ]);
    return;
  }

  // ---- the terminal -----------------------------------------------------------------

  // The colours of the Linux console, but for black: the program writes black
  // only as the text of its trace lines, on purple, where it reads at 3.3:1.
  // Here that text is a pale orange, which reads at 4.8:1 and stands apart
  // from the program's white, green, aqua and yellow.
  const TRACE_TEXT = '#ffd8b0';
  const PAGE_COLOURS = {
    foreground: '#aaaaaa', background: '#000000', cursor: '#ffffff', cursorAccent: '#000000',
    selectionBackground: '#ffffff', selectionForeground: '#000000',
    black: TRACE_TEXT, red: '#aa0000', green: '#00aa00', yellow: '#aa5500',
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
    fontSize: LARGEST_FONT,
    convertEol: true,
    scrollback: 10000,
    cursorBlink: true,
    theme: PAGE_COLOURS,
    screenReaderMode: true,
    // Decorations mark a step's trace line.
    allowProposedApi: true,
  });
  window.term = term;

  // ---- output ---------------------------------------------------------------
  // The terminal parses what it is given later, in slices; `backlog` counts
  // the bytes it has not parsed yet, so that the program can wait for it.

  let backlog = 0;
  let drainWaiters = [];
  let atLineStart = true;  // the last text handed to the terminal ended a line

  const TRAILING_SEQUENCES = /(\x1b\[[0-9;?]*[@-~])+$/;
  const LEADING_SEQUENCES = /^(\x1b\[[0-9;?]*[@-~])+/;

  // The last (or first) few characters of a string or of bytes, as text.
  function edge(data, last) {
    const part = last ? data.slice(-64) : data.slice(0, 64);
    return typeof part === 'string' ? part : String.fromCharCode.apply(null, part);
  }

  function put(data) {
    const size = data.length;
    if (size === 0) return;
    const tail = edge(data, true).replace(TRAILING_SEQUENCES, '');
    if (tail !== '') atLineStart = /[\n\r]$/.test(tail);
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

  // ^C on a line of its own. Ctrl-C while the program writes: the program
  // stops at its next checkpoint, and what it wrote before that may still
  // come; the ^C goes on the line before its "Interrupted.", where it
  // stopped. A program that writes nothing more (a quiet search, or one that
  // ended) gets it once the terminal has caught up.
  let caret = null;  // 'waiting' for the program's word, or 'written' and the line still open
  let caretTimer = null;
  const STOPPED = '\n\tInterrupted.';
  const STOPPED_BYTES = Array.from(STOPPED, (c) => c.charCodeAt(0));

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

  function writeCaret() {
    clearTimeout(caretTimer);
    put(atLineStart ? '^C' : '\r\n^C');
    caret = 'written';
  }

  function programWrite(data) {
    lastWrite = performance.now();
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

  // A program that has gone quiet (a search that writes nothing, or one
  // already stopped) gets its ^C once the terminal has shown everything and
  // nothing more has come for a while.
  const QUIET_MS = 150;
  let lastWrite = 0;

  function caretAfterOutput() {
    caret = 'waiting';
    clearTimeout(caretTimer);
    const started = performance.now();
    const check = () => {
      if (caret !== 'waiting') return;
      const now = performance.now();
      const busy = backlog > 0 || now - lastWrite < QUIET_MS;
      if (busy && now - started < 5000) caretTimer = setTimeout(check, QUIET_MS / 2);
      else writeCaret();
    };
    caretTimer = setTimeout(check, QUIET_MS);
  }

  // Before the program waits: the ^C it heard is on the screen.
  function settleCaret() {
    if (caret === 'waiting') writeCaret();
    if (caret === 'written') {
      put('\r\n');
      caret = null;
    }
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
  let typed = [];       // the lines given to the program since it started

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
    if (shown !== '') put(shown);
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
    if (result.line !== undefined) typed.push(result.line);
    quiz.lineTaken(result.line === undefined ? null : result.line);
    wake(result);
  }

  // The program's read: the next line, or {interrupted} after Ctrl-C, or
  // {ended} after Ctrl-D on an empty line.
  async function readLine() {
    input.asking = true;
    input.interrupted = false;
    settleCaret();
    await caughtUp();
    loaded();
    if (input.interrupted) {
      input.asking = false;
      quiz.lineTaken(null);
      return { interrupted: true };
    }
    if (input.queue.length > 0) {
      const next = input.queue.shift();
      put(next.text + '\r\n');
      input.asking = false;
      typed.push(next.text);
      quiz.lineTaken(next.text);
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
    const atPrompt = input.asking;
    input.interrupted = true;
    input.queue = [];
    input.hidden = '';
    input.edit = [];
    if (atPrompt) {
      // After the prompt and what was typed at it, as a terminal echoes it;
      // what the program writes next starts a line of its own (the score of
      // a quiz stopped at its question, before "Interrupted.").
      show('^C');
      caret = 'written';
      input.program._sqstack_interrupt();
      if (input.waiter !== null) give({ interrupted: true });
      return;
    }
    caretAfterOutput();
    if (!stepper.interrupted()) input.program._sqstack_interrupt();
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

  // An answer of the quiz's buttons: typed and entered as the touch bar's keys
  // are, in place of what was partly typed at the question.
  function typeAnswer(text) {
    if (!running || input.program === null) return;
    const partial = input.editing ? input.edit.length : [...input.hidden].length;
    takeKeys('\x7f'.repeat(partial) + text + '\r');
  }

  // ---- the quiz's question ------------------------------------------------------
  // Above the stacks when the panel stands beside the terminal; right under
  // the terminal when the panel is below it, so that the question, the
  // program's verdict and the buttons are seen together on a narrow screen.

  const quizBox = $('quiz');
  const quiz = window.SqstackQuiz.createQuiz({
    box: quizBox, question: $('quiz-question'), choices: $('quiz-choices'), note: $('quiz-note'),
    t, answer: typeAnswer,
  });
  languageChanged.push(() => quiz.languageChanged());
  const panelBeside = window.matchMedia('(min-width: 1150px)');

  function placeQuiz() {
    const focused = quizBox.contains(document.activeElement) ? document.activeElement : null;
    if (panelBeside.matches) $('panel-side').prepend(quizBox);
    else $('terminal-box').after(quizBox);
    if (focused !== null) focused.focus();
  }
  if (mode === 'quiz') {
    placeQuiz();
    panelBeside.addEventListener('change', placeQuiz);
  }
  // A click or a touch on an answer leaves the focus where it is, as the
  // bars' buttons do.
  $('quiz-choices').addEventListener('pointerdown', (event) => {
    if (event.target.closest('button')) event.preventDefault();
  });

  // ---- the stack panel and the step controls --------------------------------------

  const stepper = window.SqstackSteps.createStepper({
    mode,
    term,
    panel: $('stacks'),
    status: $('step-status'),
    live: $('say'),
    buttons: {
      back: $('step-back'), step: $('step-step'), play: $('step-play'), speed: $('step-speed'),
      speedText: $('speed-text'), end: $('step-end'), forward: $('step-forward'),
    },
    t,
    lang: () => lang,
    caughtUp,
    interruptProgram: () => input.program && input.program._sqstack_interrupt(),
    programAsks: () => input.asking,
    quiz,
  });
  languageChanged.push(() => stepper.languageChanged());
  window.sqstackPage = { stepper, quiz, typed: () => typed.slice() };

  async function stepWait() {
    settleCaret();
    return stepper.stepWait();
  }

  const panelToggle = $('panel-toggle');
  let panelHidden = false;

  function showPanelToggle() {
    panelToggle.textContent = t(panelHidden ? 'panelShow' : 'panelHide');
    panelToggle.setAttribute('aria-expanded', String(!panelHidden));
  }

  panelToggle.addEventListener('click', () => {
    panelHidden = !panelHidden;
    stepper.setHidden(panelHidden);
    $('stacks').classList.toggle('hidden-drawing', panelHidden);
    showPanelToggle();
  });
  languageChanged.push(showPanelToggle);
  showPanelToggle();

  // ---- keys ---------------------------------------------------------------------
  // Tab leaves the terminal; the step controls' keys work in the terminal
  // while a step run is on (not while the program asks for a line) and
  // anywhere on the page outside a field that takes the key itself.

  let swallowed = false;
  term.attachCustomKeyEventHandler((event) => {
    if (event.type !== 'keydown') return !swallowed;
    swallowed = false;
    if (event.key === 'Tab') return false;
    // Ctrl-C over selected text copies it, as in a terminal window.
    if (event.ctrlKey && event.key === 'c' && term.hasSelection()) return false;
    if (event.ctrlKey || event.altKey || event.metaKey || !stepper.wantsKey(event.key)) return true;
    event.preventDefault();
    swallowed = true;
    stepper.key(event.key);
    return false;
  });

  const terminalBox = $('terminal-box');
  document.addEventListener('keydown', (event) => {
    if (event.defaultPrevented || event.ctrlKey || event.altKey || event.metaKey) return;
    const target = event.target;
    if (terminalBox.contains(target)) return;
    const tag = target.tagName;
    if (tag === 'TEXTAREA' || (tag === 'INPUT' && target.type !== 'range')) return;
    if (tag === 'INPUT' && /^Arrow/.test(event.key)) return;
    if ((event.key === ' ' || event.key === 'Enter') &&
        (tag === 'BUTTON' || tag === 'A' || tag === 'LABEL' || tag === 'SUMMARY' || tag === 'INPUT')) {
      return;
    }
    if (quiz.wantsKey(event.key)) {
      event.preventDefault();
      quiz.key(event.key);
      return;
    }
    if (!stepper.wantsKey(event.key)) return;
    event.preventDefault();
    stepper.key(event.key);
  });

  const KEY_SHORTCUTS = {
    'step-back': 'ArrowLeft', 'step-step': 'Space Enter', 'step-play': 'P', 'step-end': 'C',
    'step-forward': 'ArrowRight', 'step-stop': 'Control+C', 'step-speed': '- +',
  };
  for (const [id, keys] of Object.entries(KEY_SHORTCUTS)) $(id).setAttribute('aria-keyshortcuts', keys);

  // The touch bar's keys and the Stop buttons: as if typed in the terminal.
  function press(name) {
    if (name === 'stop') {
      takeKeys('\x03');
    } else if (name === 'step') {
      stepper.key(' ');
    } else if (stepper.wantsKey(name)) {
      stepper.key(name);
    } else {
      takeKeys(name === 'Enter' ? '\r' : name === 'Backspace' ? '\x7f' : name);
    }
  }

  for (const button of document.querySelectorAll('[data-key]')) {
    button.addEventListener('click', () => press(button.dataset.key));
  }
  // A click or a touch on the bars leaves the focus (and a phone's keyboard)
  // where it is, so that the keys go on working there; Tab still reaches
  // every button.
  for (const button of document.querySelectorAll('#touch-bar button, #step-bar button')) {
    button.addEventListener('pointerdown', (event) => event.preventDefault());
  }

  // ---- the maze file ----------------------------------------------------------

  const mazeInput = $('maze-file');
  const mazeStatus = $('maze-status');
  const mazeForget = $('maze-forget');
  let mazeBytes = null;
  let mazeName = '';
  let mazeRefusal = null;  // what the program said about the file, in its words

  function showMazeStatus() {
    if (mazeRefusal !== null) {
      mazeStatus.textContent = mazeRefusal;
      mazeStatus.lang = 'en';
    } else {
      mazeStatus.textContent = mazeBytes === null ? t('mazeNone')
        : t('mazeLoaded', { name: mazeName, size: mazeBytes.length });
      mazeStatus.removeAttribute('lang');
    }
  }
  languageChanged.push(showMazeStatus);
  showMazeStatus();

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
    mazeName = file.name;
    mazeRefusal = null;
    mazeInput.value = '';
    showMazeStatus();
    mazeForget.hidden = false;
    if (input.program !== null) putMaze(input.program);
    term.focus();
  });

  mazeForget.addEventListener('click', () => {
    mazeBytes = null;
    mazeRefusal = null;
    showMazeStatus();
    mazeForget.hidden = true;
    if (input.program !== null) putMaze(input.program);
    term.focus();
  });

  // What the program says on standard error (why a maze.txt was refused).
  function note(text) {
    console.warn(text);
    if (text.includes('maze.txt')) {
      mazeRefusal = text;
      showMazeStatus();
    }
  }

  // ---- the modes, the session's link and the worked examples ---------------------

  for (const m of MODES) {
    const link = $('mode-' + m);
    link.href = addressOf(m, address.runs);
    if (m === mode) link.setAttribute('aria-current', 'page');
  }

  $('copy-link').addEventListener('click', async () => {
    const link = new URL(addressOf(mode, typed), window.location.href).href;
    const field = $('session-link');
    field.value = link;
    let copied = false;
    try {
      await navigator.clipboard.writeText(link);
      copied = true;
    } catch (error) {
      // No clipboard here: the link is shown to copy by hand.
    }
    $('copied-words').textContent = t(copied ? 'copied' : 'copyThis');
    $('copied').hidden = false;
    if (!copied) {
      field.focus();
      field.select();
    }
  });
  languageChanged.push(() => {
    if (!$('copied').hidden) $('copied-words').textContent = t('copied');
  });

  const EXAMPLES = [
    { zh: '带括号的表达式：3*(7-2)', en: 'An expression with brackets: 3*(7-2)', runs: ['12', '3*(7-2)'] },
    { zh: '3 个盘的汉诺塔', en: 'Tower of Hanoi with 3 disks', runs: ['11', '3'] },
    { zh: '4 皇后：先递归搜索，再用栈搜索', en: '4 queens: the recursive search, then the stack search', runs: ['14', '4'] },
    { zh: '默认迷宫', en: 'The default maze', runs: ['15', ''] },
    { zh: '回文与差一点的回文：racecar、racecat', en: 'A palindrome and a near-miss: racecar, racecat', runs: ['7', 'racecar', 'racecat'] },
    { zh: '括号匹配与不匹配：{[()]}、{[(])}', en: 'Brackets that match, then a mismatch: {[()]}, {[(])}', runs: ['10', '{[()]}', '{[(])}'] },
    { zh: '栈 s 增长超过 10 格：创建顺序栈压入 1 到 60', en: 'The stack s grows past 10 slots: item 1 pushes 1 to 60', runs: ['1'] },
    { zh: '入栈 42，再出栈', en: 'Push 42, then pop it', runs: ['3', '42', '', '4'] },
    { zh: '数制转换：16 进制的 ff 转为 2 进制', en: 'Number conversion: ff from base 16 to base 2', runs: ['8', '16', '2', 'ff'] },
    { zh: '数字回文：17 在 2 到 62 进制中', en: 'Palindrome numbers: 17 in the bases 2 to 62', runs: ['9', '17'] },
    { zh: '背包：体积 10，物品 1 8 4 3 5 2', en: 'The knapsack: volume 10, items 1 8 4 3 5 2', runs: ['13', ''] },
    { zh: '含加号的表达式：1+2*3', en: 'An expression with a plus: 1+2*3', runs: ['12', '1+2*3'] },
    // The quiz asks in the menu's language: the English list's link switches
    // the menu to English first.
    { zh: '测验：先预测 3*(7-2) 的每一步，再看它', en: 'Quiz: predict each step of 3*(7-2), then see it',
      runs: ['12', '3*(7-2)'], mode: 'quiz', english: ['0'] },
  ];

  function listExamples() {
    const list = $('example-list');
    list.replaceChildren();
    for (const example of EXAMPLES) {
      const item = document.createElement('li');
      const link = document.createElement('a');
      const runs = lang === 'en' && example.english ? example.english.concat(example.runs) : example.runs;
      link.href = addressOf(example.mode || 'step', runs);
      link.textContent = example[lang];
      item.append(link);
      list.append(item);
    }
  }
  languageChanged.push(listExamples);
  listExamples();

  // ---- layout: 80 columns in the width there is ------------------------------------

  function fitFont() {
    const element = term.element;
    if (!element) return;
    const viewport = element.querySelector('.xterm-viewport');
    const screen = element.querySelector('.xterm-screen');
    const box = $('terminal');
    const style = getComputedStyle(box);
    const chrome = parseFloat(style.paddingLeft) + parseFloat(style.paddingRight) +
      parseFloat(style.borderLeftWidth) + parseFloat(style.borderRightWidth) +
      (viewport.offsetWidth - viewport.clientWidth);
    // The body's width; beside the panel, less the panel's least width.
    const body = getComputedStyle(document.body);
    let room = document.body.clientWidth - parseFloat(body.paddingLeft) -
      parseFloat(body.paddingRight) - chrome;
    if (mode !== 'off' && panelBeside.matches) {
      room -= PANEL_BESIDE * parseFloat(getComputedStyle(document.documentElement).fontSize);
    }
    let size = term.options.fontSize;
    const cell = screen.offsetWidth / COLS / size;  // a cell's width per pixel of font size
    let want = Math.max(SMALLEST_FONT, Math.min(LARGEST_FONT, Math.floor(room / COLS / cell * 4) / 4));
    if (want !== size) term.options.fontSize = want;
    // The measured cells may round up: shrink until the row fits.
    for (let i = 0; i < 8 && screen.offsetWidth > room && want > SMALLEST_FONT; i++) {
      want -= 0.25;
      term.options.fontSize = want;
    }
    size = want;
  }

  let fitPending = false;
  window.addEventListener('resize', () => {
    if (fitPending) return;
    fitPending = true;
    requestAnimationFrame(() => {
      fitPending = false;
      fitFont();
    });
  });

  // A tap on the terminal opens a phone's keyboard.
  $('terminal').addEventListener('click', () => term.focus());

  // In screen-reader mode xterm.js takes typed text from its key events
  // only, so that the reader hears it in the terminal's text field: text put
  // there without a key (a character picker, dictation, an input method that
  // commits without composing) would be lost. The page hands it on.
  function takeInsertedText(textarea) {
    let keyDown = false;
    textarea.addEventListener('keydown', () => { keyDown = true; }, true);
    textarea.addEventListener('keyup', () => { keyDown = false; }, true);
    textarea.addEventListener('input', (event) => {
      if (!keyDown && event.inputType === 'insertText' && event.data && !event.isComposing) {
        takeKeys(event.data);
      }
    }, true);
  }

  // The rows a screen reader reads: Chinese where the menu is, English
  // elsewhere.
  function markRowLanguages(tree) {
    let pending = false;
    const mark = () => {
      pending = false;
      for (const row of tree.children) {
        const zh = /[\u3000-\u9fff\uff00-\uffef]/.test(row.textContent);
        const want = zh ? 'zh-CN' : 'en';
        if (row.lang !== want) row.lang = want;
      }
    };
    new MutationObserver(() => {
      if (!pending) {
        pending = true;
        requestAnimationFrame(mark);
      }
    }).observe(tree, { childList: true, subtree: true, characterData: true });
  }

  // ---- running the program ------------------------------------------------------

  // main's argc and argv: "sqstack --trace", "--step" or "--quiz", or nothing.
  function programArguments(module) {
    if (mode === 'off') return [0, 0];
    const words = ['sqstack', '--' + mode];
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

  const endedLine = $('ended');
  $('restart').addEventListener('click', () => restart());

  let firstPrompt = false;
  function loaded() {
    if (firstPrompt) return;
    firstPrompt = true;
    $('loading').hidden = true;
    window.sqstackFirstPrompt = performance.now();
  }

  // A fresh instance of the program: its globals start anew.
  function load() {
    return createSqstack({
      sqstack: {
        write: programWrite, backlog: () => backlog, yieldToPage: caughtUp, readLine, dropTypeAhead,
        traceEvent: (text) => stepper.traceEvent(text),
        stepWait,
        menuLanguage: (language) => setLanguage(language, false),
      },
      print: note,
      printErr: note,
    });
  }

  async function start(loading, lines) {
    running = true;
    input = freshInput();
    input.queue = lines.map((text) => ({ text, typeAhead: false }));
    typed = [];
    caret = null;
    stepper.reset();
    quiz.reset();
    endedLine.hidden = true;
    window.sqstackExitStatus = undefined;
    let module;
    try {
      module = await loading;
    } catch (error) {
      console.error(error);
      showProblem([
        ['zh-CN', [say('zh', 'loadFailed', { error: String(error && error.message || error) })]],
        ['en', [say('en', 'loadFailed', { error: String(error && error.message || error) })]],
      ]);
      running = false;
      return;
    }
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
    settleCaret();
    await caughtUp();
    running = false;
    window.sqstackExitStatus = status;
    endedLine.hidden = false;
  }

  function restart() {
    if (running) return;
    term.reset();
    start(load(), []);
  }

  async function open() {
    // The program loads while the fonts do.
    const loading = load();
    loading.catch(() => {});  // reported when start() awaits it
    // The terminal measures its cells when it opens: the fonts must be there.
    try {
      await Promise.all([
        document.fonts.load(LARGEST_FONT + 'px "Sqstack Mono"', 'W'),
        document.fonts.load(LARGEST_FONT + 'px "Sqstack CJK"', '栈'),
      ]);
    } catch (e) {
      // The browser's own fonts serve.
    }
    term.open($('terminal'));
    // The browser would make the scrolling area a stop of its own between
    // the page and the terminal; Shift-PageUp and Shift-PageDown scroll it
    // from the terminal.
    term.element.querySelector('.xterm-viewport').tabIndex = -1;
    takeInsertedText(term.textarea);
    term.textarea.setAttribute('aria-label', t('terminal'));
    languageChanged.push(() => term.textarea.setAttribute('aria-label', t('terminal')));
    const tree = term.element.querySelector('.xterm-accessibility-tree');
    if (tree) markRowLanguages(tree);
    fitFont();
    start(loading, address.runs);
  }

  window.sqstackStarted = open();
})();
