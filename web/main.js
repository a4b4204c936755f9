// The page around sqstack in the browser: the address's mode and lines, the
// page's words in its languages (words.js), the messages of a page that
// cannot run, the terminal (xterm.js) with its driver (terminal.js: the line
// editor, Ctrl-C), starting the program and starting it again after it has
// ended, the trace, step and quiz modes (?trace, ?step, ?quiz) with the
// stack panel and its controls (steps.js) and the quiz's answers (quiz.js),
// the touch bar, keys, the maze file, the session's link, the worked
// examples and the font that fits 80 columns into the window; on a phone,
// the drawing and the terminal one at a time. In quiz mode, the session's
// results (results.js) and a course's learning system (lms.js). The
// program's side is src/console/platform/web.cpp; it reaches this file
// through `Module.sqstack`.
'use strict';

(function () {
  const COLS = 80;
  const ROWS = 30;
  // In quiz mode the quiz's box stands under the terminal: a screen of 24
  // rows (the question's picture fits it) leaves the box in view.
  const QUIZ_ROWS = 24;
  const LARGEST_FONT = 15;
  const SMALLEST_FONT = 4;
  // The least width of the panel beside the terminal, and the gap, in rem.
  const PANEL_BESIDE = 23;

  const Words = window.SqstackWords;
  const say = Words.say;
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
  // In the first language of words.js, as the menu; the page follows the
  // menu's language until its own button picks one.

  let lang = Words.LANGUAGES[0];
  let langChosen = false;
  const t = (key, values) => say(lang, key, values);
  const languageChanged = [];
  // The quiz's words follow the menu's language, as the program's do,
  // whatever language the page's button picked.
  let menuLang = Words.LANGUAGES[0];
  const tMenu = (key, values) => say(menuLang, key, values);
  const menuLanguageChanged = [];

  // The program says its menu's language (by its tag) at every menu.
  function setMenuLanguage(menu) {
    const next = Words.forMenu(menu);
    if (next !== null) noteRowLanguage(next);
    if (next !== null && next !== menuLang) {
      menuLang = next;
      menuLanguageChanged.forEach((then) => then());
    }
    setLanguage(next, false);
  }

  // Where in the terminal the menu's language changed: the rows after a
  // marker were written while it was the marker's language.
  let rowLanguages = [];               // {marker, lang}, oldest first
  let earliestRowLanguage = menuLang;  // of the rows before them all
  let noted = menuLang;

  function noteRowLanguage(next) {
    if (next === noted) return;
    noted = next;
    terminal.afterWritten(() => rowLanguages.push({ marker: term.registerMarker(0), lang: next }));
  }

  // The menu's language when the buffer's row `line` was written.
  function menuLanguageAt(line) {
    // Markers whose rows have left the scrollback are disposed.
    while (rowLanguages.length > 0 && rowLanguages[0].marker.isDisposed) {
      earliestRowLanguage = rowLanguages.shift().lang;
    }
    let found = earliestRowLanguage;
    for (const { marker, lang: then } of rowLanguages) {
      if (marker.line >= line) break;
      found = then;
    }
    return found;
  }

  // A text in every language of the page, each in its own span.
  function inEveryLanguage(node, key) {
    node.replaceChildren();
    Words.LANGUAGES.forEach((language, i) => {
      const span = document.createElement('span');
      span.lang = say(language, 'htmlLang');
      span.textContent = say(language, key);
      if (i > 0) node.append(' ');
      node.append(span);
    });
  }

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
    const other = Words.nextLanguage(lang);
    button.textContent = say(other, 'languageName');
    button.lang = say(other, 'htmlLang');
    // Its name is what it shows; the title says what it does.
    button.title = t('languageButton', { language: Words.nameOf(other, lang) });
    languageChanged.forEach((then) => then());
  }

  function setLanguage(next, byReader) {
    if (!Words.LANGUAGES.includes(next)) return;
    if (byReader) langChosen = true;
    else if (langChosen) return;
    if (next === lang && !byReader) return;
    lang = next;
    applyWords();
  }

  $('language').addEventListener('click', () => setLanguage(Words.nextLanguage(lang), true));
  inEveryLanguage($('loading-words'), 'loading');
  applyWords();

  // ---- a page that cannot run says why ------------------------------------------
  // In every language of the page, since it cannot know which its reader
  // reads: the words of `key`, with `values` filled in ({code} as code).

  function showProblem(key, values, details) {
    const box = $('problem');
    box.replaceChildren();
    for (const language of Words.LANGUAGES) {
      const p = document.createElement('p');
      p.lang = say(language, 'htmlLang');
      for (const part of Words.sayParts(language, key, values || {})) {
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
    if (details) {
      // What went wrong, for whoever looks after the page.
      const more = document.createElement('details');
      const summary = document.createElement('summary');
      inEveryLanguage(summary, 'loadFailedDetails');
      const code = document.createElement('code');
      code.textContent = details;
      code.lang = 'en';
      more.append(summary, code);
      box.append(more);
    }
    box.hidden = false;
    $('loading').hidden = true;
    document.body.classList.add('cannot-run');
  }

  if (window.location.protocol === 'file:') {
    const folder = decodeURIComponent(window.location.pathname.replace(/\/[^/]*$/, '')) || '.';
    showProblem('fromDisk', {
      command: { code: 'python3 -m http.server --bind 127.0.0.1 --directory "' + folder + '" 8000' },
      url: { code: 'http://127.0.0.1:8000/' },
    });
    return;
  }
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function' ||
      typeof window.Terminal !== 'function' || typeof window.createSqstack !== 'function') {
    const missing = typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function';
    showProblem(missing ? 'noWasm' : 'filesMissing');
    return;
  }

  // ---- the terminal -----------------------------------------------------------------

  // The colours of the Linux console. The trace's lines are bright yellow on
  // blue, which reads at 12.5:1 here as on a console.
  const PAGE_COLOURS = {
    foreground: '#aaaaaa', background: '#000000', cursor: '#ffffff', cursorAccent: '#000000',
    selectionBackground: '#ffffff', selectionForeground: '#000000',
    black: '#000000', red: '#aa0000', green: '#00aa00', yellow: '#aa5500',
    blue: '#0000aa', magenta: '#aa00aa', cyan: '#00aaaa', white: '#aaaaaa',
    brightBlack: '#555555', brightRed: '#ff5555', brightGreen: '#55ff55',
    brightYellow: '#ffff55', brightBlue: '#5555ff', brightMagenta: '#ff55ff',
    brightCyan: '#55ffff', brightWhite: '#ffffff',
  };

  const term = new Terminal({
    cols: COLS,
    rows: mode === 'quiz' ? QUIZ_ROWS : ROWS,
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

  // ---- the terminal driver ---------------------------------------------------------
  // What the program writes, the lines it reads and Ctrl-C (terminal.js).

  let program = null;   // the running module, or null when none runs
  let running = false;  // a program was started and has not ended

  const terminal = window.SqstackTerminal.createTerminalDriver(term, {
    lineTaken: (line) => quiz.lineTaken(line),
    firstRead: loaded,
    reading: programReads,
    interrupt(atPrompt) {
      if (atPrompt || !steps.interrupted()) program._sqstack_interrupt();
    },
    idleKeys(data) {
      if (!running && data === '\r') restart();
    },
  });
  term.onData(terminal.keys);

  // ---- a line of a link, or a paste, that holds a control character ---------------
  // The page's notice says which line and shows the character as an escape;
  // the text is not typed.

  const notice = $('notice');
  let noticeWords = null;  // [key, values] of the notice shown

  function showNotice() {
    notice.textContent = noticeWords === null ? '' : t(...noticeWords);
  }
  languageChanged.push(showNotice);

  function sayNotice(key, values) {
    noticeWords = [key, values || {}];
    showNotice();
  }

  // Line n (from 1) of `lines` with a control character, or null.
  function controlLine(lines) {
    for (let i = 0; i < lines.length; i++) {
      const found = window.SqstackTerminal.controlIn(lines[i]);
      if (found !== null) {
        return { n: i + 1, c: window.SqstackTerminal.escaped(found), line: window.SqstackTerminal.escaped(lines[i]) };
      }
    }
    return null;
  }

  let linkLines = address.runs;
  const refusedLink = controlLine(linkLines);
  if (refusedLink !== null) {
    linkLines = [];
    sayNotice('linkRefused', refusedLink);
  }

  // A paste into the terminal: its lines are typed as the program asks for
  // them, unless one holds a control character.
  function pasted(text) {
    const lines = text.replace(/\r\n?/g, '\n').split('\n');
    const refused = controlLine(lines);
    if (refused !== null) {
      sayNotice('pasteRefused', refused);
      return;
    }
    terminal.keys(lines.join('\r'));
  }

  // ---- the quiz's question, its results and a course's learning system ------------
  // Right under the terminal, so that the answers are the next stops of Tab.

  const quiz = window.SqstackQuiz.createQuiz({
    box: $('quiz'), heading: $('quiz-heading'), score: $('quiz-score'), question: $('quiz-question'),
    choices: $('quiz-choices'), typed: $('quiz-typed'), field: $('quiz-field'),
    fieldLabel: $('quiz-field-label'), submit: $('quiz-submit'), allowed: $('quiz-allowed'),
    verdict: $('quiz-verdict'), note: $('quiz-note'),
    t: tMenu, language: () => menuLang, answer: terminal.typeAnswer,
    announce: (text, language) => steps.announce(text, language),
  });
  menuLanguageChanged.push(() => quiz.languageChanged());
  // A click or a touch on an answer leaves the focus where it is, as the
  // bars' buttons do.
  $('quiz-choices').addEventListener('pointerdown', (event) => {
    if (event.target.closest('button')) event.preventDefault();
  });

  const results = window.SqstackResults.createResults({
    section: $('results'), heading: $('results-heading'), list: $('results-list'),
    form: $('download-form'), nameLabel: $('student-name-label'), name: $('student-name'),
    button: $('download'), note: $('download-note'), t: tMenu, lang: () => menuLang,
    now: () => new Date(),
  });
  menuLanguageChanged.push(() => results.languageChanged());

  const packaged = document.querySelector('meta[name="sqstack-package"]') !== null;
  const lms = window.SqstackLms.createLms({ notice: (key) => sayNotice(key), packaged, win: window });
  if (mode === 'quiz' || packaged) lms.start();
  window.addEventListener('pagehide', () => lms.finish());

  // The run's events that a record keeps (quiz mode).
  function record(event, text) {
    if (mode !== 'quiz') return;
    results.record(event, text);
    if (event.event === 'answer') lms.answered(event);
    if (event.event === 'end') lms.runEnded();
  }

  // ---- the stack panel and the step controls --------------------------------------

  const panelBeside = window.matchMedia('(min-width: 1150px)');
  const steps = window.SqstackSteps.createSteps({
    mode,
    term,
    panel: $('stacks'),
    stepLine: $('step-line'),
    status: $('step-status'),
    live: $('say'),
    controls: {
      back: $('step-back'), step: $('step-step'), play: $('step-play'), speed: $('step-speed'),
      speedBox: $('speed-box'), speedText: $('speed-text'), end: $('step-end'),
      forward: $('step-forward'), scrub: $('step-scrub'), scrubBox: $('scrub-box'),
      scrubText: $('scrub-text'),
      focusAway: () => term.focus(),
    },
    t,
    lang: () => lang,
    menuLanguage: () => menuLang,
    caughtUp: terminal.caughtUp,
    interruptProgram: () => program && program._sqstack_interrupt(),
    programAsks: terminal.asking,
    quiz,
    record,
    runStarted: () => runChangedView(true),
    runEnded: () => {},
  });
  languageChanged.push(() => steps.languageChanged());
  window.sqstackPage = {
    stepper: steps, quiz, results, lms, typed: terminal.typed,
    // The terminal shows all the program wrote, the panel what it was told
    // and the quiz has said what it is to say: what a test sees then will
    // not change until the program takes another step.
    settled: () => terminal.backlog() === 0 && steps.drawn() && quiz.settled(),
  };

  // The program waits at a step. A Ctrl-C it has not answered yet stops it
  // at once: it says "Interrupted." and the ^C goes before that.
  async function stepWait() {
    if (terminal.stopping()) return 'c';
    terminal.settleCaret();
    return steps.stepWait();
  }

  const panelToggle = $('panel-toggle');
  let panelHidden = false;

  function showPanelToggle() {
    panelToggle.textContent = t(panelHidden ? 'panelShow' : 'panelHide');
    panelToggle.setAttribute('aria-expanded', String(!panelHidden));
  }

  panelToggle.addEventListener('click', () => {
    panelHidden = !panelHidden;
    steps.setHidden(panelHidden);
    $('stacks').classList.toggle('hidden-drawing', panelHidden);
    showPanelToggle();
  });
  languageChanged.push(showPanelToggle);
  showPanelToggle();

  // ---- a phone: the drawing or the terminal ----------------------------------------
  // On a narrow screen the drawing (with the step's line and the controls)
  // and the terminal take the screen one at a time: a run of step or quiz
  // mode shows the drawing, the program's asking for a line outside a run
  // shows the terminal, and the switch above them shows either.

  const phone = window.matchMedia('(max-width: 700px)');
  let view = 'terminal';

  function setView(next, scroll) {
    if (mode === 'off') next = 'terminal';
    const changed = next !== view;
    view = next;
    document.body.dataset.view = view;
    for (const button of document.querySelectorAll('#view-switch button')) {
      button.setAttribute('aria-pressed', String(button.dataset.view === view));
    }
    if (!phone.matches) return;
    if (changed && view === 'terminal') requestAnimationFrame(fitFont);
    // The switch at the top of the screen, what it shows under it.
    if (scroll) $('view-switch').scrollIntoView({ block: 'start' });
  }

  for (const button of document.querySelectorAll('#view-switch button')) {
    button.addEventListener('click', () => setView(button.dataset.view, true));
  }
  setView('terminal', false);

  function runChangedView(started) {
    if (!phone.matches || (mode !== 'step' && mode !== 'quiz')) return;
    if (started && view !== 'drawing') setView('drawing', true);
  }

  // The program asks for a line: outside a run (a prompt of the dialogue),
  // the terminal shows it.
  function programReads() {
    if (!phone.matches || (mode !== 'step' && mode !== 'quiz')) return;
    if (!steps.runActive() && view !== 'terminal') setView('terminal', true);
  }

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
    if (event.ctrlKey || event.altKey || event.metaKey || !steps.wantsKey(event.key)) return true;
    event.preventDefault();
    swallowed = true;
    steps.key(event.key);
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
    if (!steps.wantsKey(event.key)) return;
    event.preventDefault();
    steps.key(event.key);
  });

  const KEY_SHORTCUTS = {
    'step-back': 'ArrowLeft', 'step-step': 'Space Enter', 'step-play': 'P', 'step-end': 'C',
    'step-forward': 'ArrowRight', 'step-stop': 'Control+C', 'step-speed': '- +',
  };
  for (const [id, keys] of Object.entries(KEY_SHORTCUTS)) $(id).setAttribute('aria-keyshortcuts', keys);

  // The touch bar's keys and the Stop buttons: as if typed in the terminal.
  function press(name) {
    if (name === 'stop') {
      terminal.keys('\x03');
    } else if (name === 'step') {
      steps.key(' ');
    } else if (steps.wantsKey(name)) {
      steps.key(name);
    } else {
      terminal.keys(name === 'Enter' ? '\r' : name === 'Backspace' ? '\x7f' : name);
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
    if (program !== null) putMaze(program);
    term.focus();
  });

  mazeForget.addEventListener('click', () => {
    mazeBytes = null;
    mazeRefusal = null;
    showMazeStatus();
    mazeForget.hidden = true;
    if (program !== null) putMaze(program);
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
    const link = new URL(addressOf(mode, terminal.typed()), window.location.href).href;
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

  // Each worked example: its words' key in words.js and the lines it types.
  const EXAMPLES = [
    { words: 'exampleExpression', runs: ['12', '3*(7-2)'] },
    { words: 'exampleHanoi', runs: ['11', '3'] },
    { words: 'exampleQueens', runs: ['14', '4'] },
    { words: 'exampleMaze', runs: ['15', ''] },
    { words: 'examplePalindromes', runs: ['7', 'racecar', 'racecat'] },
    { words: 'exampleBrackets', runs: ['10', '{[()]}', '{[(])}'] },
    { words: 'exampleGrowth', runs: ['1'] },
    { words: 'examplePushPop', runs: ['3', '42', '', '4'] },
    { words: 'exampleConversion', runs: ['8', '16', '2', 'ff'] },
    { words: 'examplePalindromeNumbers', runs: ['9', '17'] },
    { words: 'exampleKnapsack', runs: ['13', ''] },
    { words: 'examplePlus', runs: ['12', '1+2*3'] },
    // The quiz asks in the menu's language: a list in the words of the
    // English menu switches the menu (0) first.
    { words: 'exampleQuiz', runs: ['12', '3*(7-2)'], mode: 'quiz', inMenuLanguage: true },
  ];

  function listExamples() {
    const list = $('example-list');
    list.replaceChildren();
    const switchMenu = t('menu') === 'en' ? ['0'] : [];
    for (const example of EXAMPLES) {
      const item = document.createElement('li');
      const link = document.createElement('a');
      const runs = example.inMenuLanguage ? switchMenu.concat(example.runs) : example.runs;
      link.href = addressOf(example.mode || 'step', runs);
      link.textContent = t(example.words);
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
    // A terminal that is not shown (a phone showing the drawing) keeps its size.
    if (screen.offsetWidth === 0) return;
    let size = term.options.fontSize;
    const cell = screen.offsetWidth / COLS / size;  // a cell's width per pixel of font size
    let want = Math.max(SMALLEST_FONT, Math.min(LARGEST_FONT, Math.floor(room / COLS / cell * 4) / 4));
    if (want !== size) term.options.fontSize = want;
    // The measured cells may round up: shrink until the row fits.
    for (let i = 0; i < 8 && screen.offsetWidth > room && want > SMALLEST_FONT; i++) {
      want -= 0.25;
      term.options.fontSize = want;
    }
    // At a small size the frame round a step's line would cover its glyphs.
    $('terminal-box').classList.toggle('small-font', want < 9);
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
        terminal.keys(event.data);
      }
    }, true);
  }

  // The rows a screen reader reads, each in the language of its text: the
  // trace's in the menu's language of their time, the program's fixed
  // dialogues in their own.
  function markRowLanguages(tree) {
    let pending = false;
    const mark = () => {
      pending = false;
      const top = term.buffer.active.viewportY;
      [...tree.children].forEach((row, i) => {
        const language = window.SqstackTerminal.rowLanguage(row.textContent, menuLanguageAt(top + i));
        const want = say(language, 'htmlLang');
        if (row.lang !== want) row.lang = want;
      });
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
        write(bytes) {
          quiz.output(bytes);
          terminal.write(bytes);
        },
        backlog: terminal.backlog, yieldToPage: terminal.caughtUp,
        readLine: terminal.readLine, dropTypeAhead: terminal.dropTypeAhead,
        traceEvent: (text) => steps.traceEvent(text),
        stepWait,
        menuLanguage: setMenuLanguage,
      },
      print: note,
      printErr: note,
    });
  }

  async function start(loading, lines) {
    running = true;
    terminal.begin(lines);
    steps.reset();
    quiz.reset();
    endedLine.hidden = true;
    window.sqstackExitStatus = undefined;
    let module;
    try {
      module = await loading;
    } catch (error) {
      console.error(error);
      showProblem('loadFailed', {}, String(error && error.message || error));
      running = false;
      return;
    }
    putMaze(module);
    program = module;
    terminal.run();
    term.focus();
    let status;
    try {
      status = await module.ccall('main', 'number', ['number', 'number'], programArguments(module),
        { async: true });
    } catch (error) {
      console.error(error);
      status = 1;
    }
    program = null;
    terminal.ended();
    await terminal.caughtUp();
    running = false;
    window.sqstackExitStatus = status;
    endedLine.hidden = false;
  }

  function restart() {
    if (running) return;
    term.reset();
    for (const { marker } of rowLanguages) marker.dispose();
    rowLanguages = [];
    earliestRowLanguage = noted;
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
    // A paste is text, never keys: its lines are checked before they are
    // typed (a control character in it is refused, with a notice).
    term.element.addEventListener('paste', (event) => {
      event.preventDefault();
      event.stopImmediatePropagation();
      const text = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
      if (text !== '') pasted(text);
    }, true);
    term.textarea.setAttribute('aria-label', t('terminal'));
    languageChanged.push(() => term.textarea.setAttribute('aria-label', t('terminal')));
    const tree = term.element.querySelector('.xterm-accessibility-tree');
    if (tree) markRowLanguages(tree);
    fitFont();
    start(loading, linkLines);
  }

  window.sqstackStarted = open();
})();
