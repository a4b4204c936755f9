// Drives the web page in headless Chromium through scenarios that a plan
// file lists, and writes what the page showed to a result file.
//   node drive_page.js SITE_DIR PLAN.json RESULT.json
//
// The page is served from SITE_DIR by a small static server on 127.0.0.1.
// A plan is {"scenarios": [{"name", "query", "actions": [...]}, ...]}; each
// scenario starts on a freshly loaded page, its address ending in the query
// when there is one ("?trace"). A scenario may also have "viewport" [W, H]
// (900 by 760 otherwise), "touch": true (a phone's touch screen), "file": true (the page opened as a file:// URL),
// "noWasm": true (a browser without WebAssembly), "delayWasm": MS (the
// program's module is served that much later) and "events": true (the
// trace events the page is given are recorded), "reducedMotion": true (the
// reader prefers reduced motion), "noWasmFile": true (sqstack.wasm is not
// found on the server), "downloads": DIR (where a download is saved), "api":
// "broken" (a learning system whose API refuses to start), "storage": {KEY:
// VALUE} (the page's localStorage holds these and nothing else when it
// opens). Actions:
//   {"wait": {"rows": N, "last": TEXT}}  the buffer, up to the cursor's row,
//                                        has N rows and the last one is TEXT
//   {"waitLast": TEXT}                   the cursor's row is TEXT
//   {"waitRow": REGEX}                   one of the 40 rows up to the cursor's
//                                        matches
//   {"waitRow": {"pattern", "atLeast"}}  the same, and the number the
//                                        pattern's group takes is at least that
//   {"waitEnded": STATUS}                the program ended with STATUS and
//                                        the page says so
//   {"type": TEXT}                       types TEXT, key by key
//   {"key": NAME}                        presses a key ("Enter", "Backspace")
//   {"ctrl": LETTER}                     presses Ctrl and a letter
//   {"paste": TEXT}                      pastes TEXT into the terminal (a paste
//                                        event on its text field)
//   {"selectAll": BOOL}                  selects all text, or nothing
//   {"mazeFile": PATH} / {"mazeForget": true}   the page's maze.txt control
//   {"snapshot": NAME, "cells": [[ROW, COL], ...]}   records every row of the
//                                        buffer up to the cursor, the colours
//                                        of the cells named, the page's
//                                        maze status line and its trace link
//   {"screenshot": PATH, "element": SELECTOR}   a picture of the whole page,
//                                        or of one element of it ("viewport":
//                                        true: of the screen only)
//   {"click": SELECTOR}                  clicks an element of the page
//   {"tap": SELECTOR}                    touches it (a scenario with "touch")
//   {"blur": true}                       takes the focus from where it is
//   {"chord": [KEY, ...]}                presses keys together ("Shift", "Tab")
//   {"tabTrail": N, "as": NAME}          presses Tab N times (Shift-Tab when N
//                                        is negative), recording where the
//                                        focus goes
//   {"waitPaused": N}                    the program waits at its Nth step of
//                                        the run, and the panel shows it
//   {"waitPanel": {"lines": N, "view": V}}  the panel shows that step
//   {"waitRunOver": true}                the step run is over, and the page
//                                        has settled
//   {"waitSaid": true}                   the live region has said the newest
//                                        step (it says one every half second)
//   {"waitVerdict": KIND}                the quiz shows the verdict of its last
//                                        answer ("right", "wrong", "shown")
//                                        with its reason
//   {"waitSelector": SELECTOR}           such an element is shown
//   {"waitQuestion": {"count", "phase"}} the quiz has asked its Nth question
//                                        of the run and it is in that phase
//                                        ("open" or "answered")
//   {"waitAssignment": PHASE}            the assignment is in that phase
//                                        ("asking", "running", "offer",
//                                        "ended", "spent", "refused")
//   {"answerUntil": PHASE}               answers every question the quiz
//                                        asks with Enter in the terminal,
//                                        until the assignment is in PHASE
//   {"answer": N}                        answers the quiz's next N questions
//                                        with Enter in the terminal
//   {"answerUntilTable": WHEN}           answers every question with Enter
//                                        until practice's next table of the
//                                        rules, one of WHEN ("run", "end")
//   {"waitTable": WHEN}                  practice shows a table of the rules
//                                        the program sent at WHEN ("start", ...)
//   {"reload": true}                     loads the page again, as a student
//                                        who closed it and came back
//   {"longLine": {"length", "stopAfter"}, "as": NAME}  at a prompt of item 7
//                                        in trace mode: pastes a palindrome
//                                        of that many characters and records
//                                        the page's long tasks and the
//                                        longest gap between its timers
//                                        until the run is over, or, with
//                                        stopAfter (ms), presses Ctrl-C then
//                                        and records how long "Interrupted."
//                                        took to show
//   {"focus": SELECTOR}                  gives an element the focus
//   {"sleep": MS}                        waits MS ms
//   {"eval": JS, "as": NAME}             records what an expression gives
//   {"scrub": N}                         moves the step scrubber to N
//   {"speed": INDEX}                     sets the speed control
//   {"rate": MS, "as": NAME}             plays for MS ms (Play, then Pause) and
//                                        records the steps the program made
//   {"fill": [SELECTOR, TEXT]}           puts TEXT in a field
//   {"waitDownload": NAME}               a file of that name is saved
//   {"axe": NAME}                        runs axe-core on the page and records
//                                        its violations
//   {"probe": KIND, "as": NAME}          records what the page shows: "panel"
//                                        (the stacks drawn, the status, the
//                                        marked trace line, the events so
//                                        far, the quiz's question and
//                                        buttons), "layout", "contrast",
//                                        "page", "targets" (the size of every
//                                        control shown), "fonts" (the size of
//                                        the text shown outside the
//                                        terminal), "view" (where the
//                                        drawing, the step's line and the
//                                        controls stand on the screen, and
//                                        how much of the drawing is below
//                                        its box's fold, with its cue),
//                                        "motion" (the animations running),
//                                        "assignment" (its section's texts,
//                                        its state, the record's run events,
//                                        the terminal's rows), "practice"
//                                        (the table of the rules as drawn,
//                                        the record kept, the terminal's rows)
// A wait that times out ends its scenario with an error and the buffer as
// it was.
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { openBrowser } from './static_server.js';

// The test's node packages (axe-core) are found in NODE_PATH.
const require = createRequire(import.meta.url);

const [siteDir, planFile, resultFile] = process.argv.slice(2);
const plan = JSON.parse(fs.readFileSync(planFile, 'utf8'));
const WAIT_MS = plan.waitSeconds ? plan.waitSeconds * 1000 : 20000;

// Runs in the page: the buffer's rows up to the cursor's.
function pageRows() {
  if (window.term === undefined) return [];
  const buffer = window.term.buffer.active;
  const rows = [];
  const last = buffer.baseY + buffer.cursorY;
  for (let i = 0; i <= last; i++) rows.push(buffer.getLine(i).translateToString(true));
  return rows;
}

class Timeout extends Error {}

async function waitFor(page, test, arg) {
  try {
    await page.waitForFunction(test, { timeout: WAIT_MS, polling: 25 }, arg);
  } catch (error) {
    throw new Timeout('timed out: ' + error.message.split('\n')[0]);
  }
}

// Runs in the page: every pair of text colour and background colour that
// some shown text stands on, with its contrast ratio.
function colourPairs() {
  const parse = (text) => {
    const m = /rgba?\(([\d.]+), ([\d.]+), ([\d.]+)(?:, ([\d.]+))?\)/.exec(text);
    return m ? [Number(m[1]), Number(m[2]), Number(m[3]), m[4] === undefined ? 1 : Number(m[4])] : null;
  };
  const luminance = ([r, g, b]) => {
    const lin = (c) => {
      const v = c / 255;
      return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
    };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
  };
  const backgroundOf = (element) => {
    for (let e = element; e; e = e.parentElement) {
      const colour = parse(getComputedStyle(e).backgroundColor);
      if (colour && colour[3] > 0) return colour;
    }
    return [255, 255, 255, 1];
  };
  const pairs = {};
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (node.textContent.trim() === '') continue;
    const element = node.parentElement;
    const style = getComputedStyle(element);
    if (element.closest('.xterm-accessibility, .xterm-helpers, .visually-hidden, [hidden], noscript, script')) continue;
    if (style.visibility === 'hidden' || style.display === 'none') continue;
    const box = element.getBoundingClientRect();
    if (box.width === 0 || box.height === 0) continue;
    const fg = parse(style.color);
    if (!fg || fg[3] === 0) continue;
    const bg = backgroundOf(element);
    const [a, b] = [luminance(fg), luminance(bg)].sort((x, y) => y - x);
    const key = style.color + ' on ' + `rgb(${bg[0]}, ${bg[1]}, ${bg[2]})`;
    if (!(key in pairs)) {
      pairs[key] = { ratio: (a + 0.05) / (b + 0.05), text: node.textContent.trim().slice(0, 40) };
    }
  }
  return pairs;
}

const probes = {
  panel: () => {
    const panel = document.getElementById('stacks');
    const stacks = {};
    const hidden = {};
    for (const figure of panel.querySelectorAll('[data-stack]')) {
      hidden[figure.dataset.stack] = Number(figure.dataset.hidden || 0);
      stacks[figure.dataset.stack] = [...figure.querySelectorAll('.cells > .cell > .v, .cells > .disk > .v, .slot-rows .cell > .v, .chars > .char')]
        .filter((v) => v.closest('[data-stack]') === figure).map((v) => v.textContent);
    }
    const debug = window.sqstackPage.stepper.debug();
    const buffer = window.term.buffer.active;
    return {
      stacks, hidden, lines: panel.dataset.lines, run: panel.dataset.run, view: panel.dataset.view,
      text: panel.textContent, status: document.getElementById('step-status').textContent,
      runTitle: (() => {
        const title = panel.querySelector('.run-title');
        return title === null ? null : { text: title.textContent, lang: title.lang };
      })(),
      moment: (() => {
        const moment = panel.querySelector('.moment');
        return moment === null ? null : moment.textContent;
      })(),
      action: (() => {
        const action = panel.querySelector('.read dd:last-child > *');
        return action === null ? null : { text: action.textContent, lang: action.lang };
      })(),
      results: [...document.querySelectorAll('#results-list li')].map((li) => li.textContent),
      resultLangs: [...document.querySelectorAll('#results-list li > span')].map((span) => span.lang),
      stepLine: document.getElementById('step-line').textContent,
      scrub: (() => {
        const scrub = document.getElementById('step-scrub');
        return { min: scrub.min, max: scrub.max, value: scrub.value, text: scrub.getAttribute('aria-valuetext'),
          shown: scrub.getClientRects().length > 0 };
      })(),
      speedText: document.getElementById('step-speed').getAttribute('aria-valuetext'),
      statusLive: document.getElementById('step-status').getAttribute('role'),
      notice: document.getElementById('notice').textContent,
      resultsShown: document.getElementById('results').getClientRects().length > 0,
      say: document.getElementById('say').textContent,
      debug,
      marked: debug.markedRow === null ? null : buffer.getLine(debug.markedRow).translateToString(true),
      events: window.sqstackEvents ? window.sqstackEvents.slice() : null,
      typed: window.sqstackPage.typed(),
      quiz: Object.assign(window.sqstackPage.quiz.debug(), {
        place: document.getElementById('quiz').parentElement.id,
        shown: document.getElementById('quiz').getClientRects().length > 0,
        text: document.getElementById('quiz').textContent,
        questionLang: document.getElementById('quiz-question').lang,
        scoreText: document.getElementById('quiz-score').textContent,
      }),
    };
  },
  targets: () => {
    // Every control shown: its size.
    const out = [];
    for (const e of document.querySelectorAll('button, a[href], input, select, textarea, label.button')) {
      if (e.closest('.xterm, #terminal-box, noscript') || e.id === 'maze-file') continue;
      const box = e.getBoundingClientRect();
      if (box.width === 0 || box.height === 0 || getComputedStyle(e).visibility === 'hidden') continue;
      const name = e.id ? '#' + e.id : e.tagName.toLowerCase() + (e.dataset.choice ? '[' + e.dataset.choice + ']'
        : e.dataset.key ? '[' + e.dataset.key + ']' : '') + ' ' + e.textContent.trim().slice(0, 20);
      out.push({ name, width: Math.round(box.width * 10) / 10, height: Math.round(box.height * 10) / 10 });
    }
    return out;
  },
  fonts: () => {
    // The smallest text shown outside the terminal, and where.
    const sizes = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (node.textContent.trim() === '') continue;
      const e = node.parentElement;
      if (e.closest('#terminal-box, .visually-hidden, [hidden], noscript, script, #loading')) continue;
      const box = e.getBoundingClientRect();
      if (box.width === 0 || box.height === 0 || getComputedStyle(e).display === 'none') continue;
      sizes.push({ size: parseFloat(getComputedStyle(e).fontSize), text: node.textContent.trim().slice(0, 30) });
    }
    sizes.sort((a, b) => a.size - b.size);
    return sizes.slice(0, 5);
  },
  view: () => {
    const place = (id) => {
      const e = document.getElementById(id);
      if (e === null || e.getClientRects().length === 0) return null;
      const box = e.getBoundingClientRect();
      return { top: box.top, bottom: box.bottom, left: box.left, right: box.right, height: box.height };
    };
    return {
      innerWidth: window.innerWidth, innerHeight: window.innerHeight, scrollY: window.scrollY,
      scrollWidth: document.documentElement.scrollWidth,
      view: document.body.dataset.view,
      drawing: place('stacks'), figure: (() => {
        // The drawing's first figure (a stack, the pegs, the board, the
        // maze), where it is seen: within the drawing's own scrolling box.
        const f = document.querySelector('#stacks .pegs, #stacks .board, #stacks .maze, #stacks figure');
        if (f === null) return null;
        const box = f.getBoundingClientRect();
        const within = document.getElementById('stacks').getBoundingClientRect();
        const seen = box.top >= within.top - 1 && box.bottom <= within.bottom + 1;
        return { top: seen ? box.top : -1, bottom: seen ? box.bottom : Infinity, height: box.height };
      })(),
      // The drawing's box: how much of the drawing is below its fold, and
      // the cue that says so.
      below: (() => {
        const e = document.getElementById('stacks');
        return e.getClientRects().length === 0 ? 0 : e.scrollHeight - e.clientHeight - e.scrollTop;
      })(),
      more: place('drawing-more'),
      moreText: (() => {
        const e = document.getElementById('drawing-more');
        return e === null ? null : e.textContent;
      })(),
      stepLine: place('step-line'), stepButton: place('step-step'), choices: place('quiz-choices'),
      question: place('quiz-question'), terminal: place('terminal-box'), verdict: place('quiz-verdict'),
      stepLineText: document.getElementById('step-line').textContent,
      // Boxes whose text is cut, to be scrolled within them.
      scrolled: ['stacks', 'step-line', 'quiz-verdict', 'quiz'].filter((id) => {
        const e = document.getElementById(id);
        return e.getClientRects().length > 0 && e.scrollHeight > e.clientHeight + 1;
      }),
      // Words of the step's line broken over two lines.
      brokenWords: (() => {
        const line = document.getElementById('step-line');
        const text = line.firstChild;
        if (text === null || text.nodeType !== Node.TEXT_NODE) return [];
        const broken = [];
        for (const word of text.data.matchAll(/\S+/g)) {
          const range = document.createRange();
          range.setStart(text, word.index);
          range.setEnd(text, word.index + word[0].length);
          const tops = new Set([...range.getClientRects()].filter((r) => r.width > 0).map((r) => Math.round(r.top)));
          if (tops.size > 1) broken.push(word[0]);
        }
        return broken;
      })(),
      // Values wider than their cells, or that a mark beside them covers.
      spilled: [...document.querySelectorAll('#stacks .cell')].filter((cell) => {
        const v = cell.querySelector('.v');
        if (v === null) return false;
        const box = cell.getBoundingClientRect();
        const range = document.createRange();
        range.selectNodeContents(v);
        return [...range.getClientRects()].some((r) => r.left < box.left - 1 || r.right > box.right + 1);
      }).map((cell) => cell.textContent),
      // Every figure of the drawing: whether the screen shows it whole.
      figures: [...document.querySelectorAll('#stacks figure, #stacks .pegs, #stacks .board, #stacks .maze')]
        .map((f) => {
          const box = f.getBoundingClientRect();
          return { name: f.dataset.stack || f.className, top: box.top, bottom: box.bottom,
            seen: box.top >= 0 && box.bottom <= window.innerHeight };
        }),
    };
  },
  assignment: () => {
    const text = (id) => {
      const e = document.getElementById(id);
      return e.hidden || e.getClientRects().length === 0 ? null : e.textContent;
    };
    const buffer = window.term.buffer.active;
    const rows = [];
    for (let i = 0; i <= buffer.baseY + buffer.cursorY; i++) rows.push(buffer.getLine(i).translateToString(true));
    return {
      heading: text('assignment-heading'), who: text('assignment-who'), score: text('assignment-score'),
      status: text('assignment-status'), tryAgain: text('try-again'), form: text('name-form') !== null,
      restart: text('restart'), lang: document.documentElement.lang,
      debug: window.sqstackPage.assignment.debug(),
      runs: window.sqstackPage.results.debug().lines.map((line) => JSON.parse(line))
        .filter((event) => event.event === 'run'),
      answers: window.sqstackPage.results.debug().lines.map((line) => JSON.parse(line))
        .filter((event) => event.event === 'answer').length,
      exit: window.sqstackExitStatus === undefined ? null : window.sqstackExitStatus,
      downloadName: document.getElementById('student-name').value,
      stored: Object.fromEntries(Object.keys(localStorage).filter((key) => key.startsWith('sqstack-'))
        .map((key) => [key, localStorage.getItem(key)])),
      rows,
    };
  },
  practice: () => {
    const section = document.getElementById('practice');
    const shown = (e) => e !== null && !e.hidden && e.getClientRects().length > 0;
    const buffer = window.term.buffer.active;
    const rows = [];
    for (let i = 0; i <= buffer.baseY + buffer.cursorY; i++) rows.push(buffer.getLine(i).translateToString(true));
    const debug = window.sqstackPage.practice.debug();
    return {
      shown: shown(section), lang: section.lang,
      heading: document.getElementById('practice-heading').textContent,
      line: document.getElementById('practice-line').textContent,
      status: shown(document.getElementById('practice-status')) ? document.getElementById('practice-status').textContent : null,
      forget: shown(document.getElementById('practice-forget')),
      groups: [...section.querySelectorAll('.mastery-group')].map((group) => ({
        group: group.classList[1], heading: group.querySelector('h3').textContent,
        rules: [...group.querySelectorAll('li')].map((li) => ({
          rule: li.dataset.rule, words: li.querySelector('.rule-words').textContent,
          note: li.querySelector('.note') === null ? '' : li.querySelector('.note').textContent,
          marks: [...li.querySelectorAll('.marks > span')].map((mark) => mark.className),
        })),
      })),
      record: debug.text, inLms: debug.inLms, refusal: debug.refusal, tables: debug.tables,
      when: debug.table === null ? null : debug.table.when,
      stored: localStorage.getItem('sqstack-practice'),
      results: shown(document.getElementById('results')),
      downloadNote: document.getElementById('download-note').textContent,
      notice: document.getElementById('notice').textContent,
      exit: window.sqstackExitStatus === undefined ? null : window.sqstackExitStatus,
      rows,
    };
  },
  motion: () => [...document.querySelectorAll('#stacks [data-key]')]
    .filter((e) => e.getAnimations().length > 0).map((e) => e.dataset.key),
  layout: () => {
    const visible = (id) => {
      const e = document.getElementById(id);
      return e !== null && e.getClientRects().length > 0 && getComputedStyle(e).display !== 'none';
    };
    const screen = document.querySelector('.xterm-screen');
    const panel = document.getElementById('panel-side').getBoundingClientRect();
    const terminal = document.getElementById('terminal').getBoundingClientRect();
    return {
      scrollWidth: document.documentElement.scrollWidth, innerWidth: window.innerWidth,
      fontSize: window.term.options.fontSize, cols: window.term.cols,
      screenRight: screen.getBoundingClientRect().right, terminalRight: terminal.right,
      touchBar: visible('touch-bar'), stepBar: visible('step-bar'), panel: visible('panel-side'),
      panelBeside: panel.left >= terminal.right, panelBelow: panel.top >= terminal.bottom,
    };
  },
  contrast: colourPairs,
  page: () => ({
    lang: document.documentElement.lang,
    help: document.getElementById('help').textContent,
    language: document.getElementById('language').textContent,
    loading: !document.getElementById('loading').hidden,
    problem: document.getElementById('problem').hidden ? null : document.getElementById('problem').textContent,
    modes: ['off', 'trace', 'step', 'quiz'].map((m) => {
      const link = document.getElementById('mode-' + m);
      return { mode: m, href: link.getAttribute('href'), current: link.getAttribute('aria-current') };
    }),
    sessionLink: document.getElementById('session-link').value,
    screenReader: document.querySelector('.xterm-accessibility-tree') !== null,
    rowLangs: [...document.querySelectorAll('.xterm-accessibility-tree > div')]
      .filter((row) => row.textContent.trim() !== '').map((row) => [row.lang, row.textContent.trim()]),
    examples: [...document.querySelectorAll('#example-list a')].map((a) => [a.textContent, a.getAttribute('href')]),
    theme: window.term === undefined ? null : window.term.options.theme,
    firstPrompt: window.sqstackFirstPrompt === undefined ? null : window.sqstackFirstPrompt,
    now: performance.now(),
  }),
};

// Runs in the page: what has the focus, as a short description.
function focusName() {
  const e = document.activeElement;
  if (e === null || e === document.body) return 'body';
  if (e.classList.contains('xterm-helper-textarea')) return 'terminal';
  if (e.tagName === 'DIV') return 'div.' + e.className;
  if (e.dataset.choice) return 'choice[' + e.dataset.choice + ']';
  return e.id ? '#' + e.id : e.tagName.toLowerCase() + (e.dataset.key ? '[' + e.dataset.key + ']' : '');
}

const waits = {
  wait: (page, want) => waitFor(page, (want) => {
    const buffer = window.term.buffer.active;
    const last = buffer.baseY + buffer.cursorY;
    return last + 1 === want.rows && buffer.getLine(last).translateToString(true) === want.last;
  }, want),
  waitLast: (page, text) => waitFor(page, (text) => {
    const buffer = window.term.buffer.active;
    return buffer.getLine(buffer.baseY + buffer.cursorY).translateToString(true) === text;
  }, text),
  waitRow: (page, want) => waitFor(page, (want) => {
    const buffer = window.term.buffer.active;
    const pattern = new RegExp(typeof want === 'string' ? want : want.pattern);
    const cursor = buffer.baseY + buffer.cursorY;
    for (let i = cursor; i >= 0 && i > cursor - 40; i--) {
      const found = pattern.exec(buffer.getLine(i).translateToString(true));
      if (found && (typeof want === 'string' || Number(found[1]) >= want.atLeast)) return true;
    }
    return false;
  }, want),
  waitEnded: (page, status) => waitFor(page, (status) =>
    window.sqstackExitStatus === status && !document.getElementById('ended').hidden, status),
  waitPaused: (page, n) => waitFor(page, (n) => {
    const debug = window.sqstackPage.stepper.debug();
    const panel = document.getElementById('stacks');
    return debug.pending && debug.kept === n && panel.dataset.lines === String(n) &&
      panel.dataset.view === 'newest' && window.sqstackPage.settled();
  }, n),
  waitPanel: (page, want) => waitFor(page, (want) => {
    const panel = document.getElementById('stacks');
    return panel.dataset.lines === String(want.lines) &&
      (want.view === undefined || panel.dataset.view === String(want.view)) &&
      window.sqstackPage.settled();
  }, want),
  waitQuestion: (page, want) => waitFor(page, (want) => {
    const quiz = window.sqstackPage.quiz.debug();
    return quiz.count === want.count && quiz.phase === want.phase && window.sqstackPage.settled();
  }, want),
  waitVerdict: (page, kind) => waitFor(page, (kind) => {
    const quiz = window.sqstackPage.quiz.debug();
    return quiz.reason !== null && quiz.verdictClass === kind && window.sqstackPage.settled();
  }, kind),
  waitAssignment: (page, phase) => waitFor(page, (phase) =>
    window.sqstackPage.assignment.debug().phase === phase && window.sqstackPage.settled(), phase),
  answerUntil: async (page, phase) => {
    for (let answered = 0; ; answered++) {
      if (answered > 2000) throw new Timeout('answered 2000 questions and no ' + phase);
      // Either the phase is there, or a question waits.
      await waitFor(page, (phase) => window.sqstackPage.settled() &&
        (window.sqstackPage.assignment.debug().phase === phase || window.sqstackPage.quiz.debug().phase === 'open'),
      phase);
      const now = await page.evaluate(() => ({ phase: window.sqstackPage.assignment.debug().phase,
        answers: window.sqstackPage.results.debug().lines.filter((line) => line.includes('"event":"answer"')).length }));
      if (now.phase === phase) return;
      await page.evaluate(() => window.term.focus());
      await page.keyboard.press('Enter');
      // The answer is taken: its event has come.
      await waitFor(page, (before) => window.sqstackPage.results.debug().lines
        .filter((line) => line.includes('"event":"answer"')).length > before, now.answers);
    }
  },
  waitTable: (page, when) => waitFor(page, (when) => {
    const debug = window.sqstackPage.practice.debug();
    return debug.table !== null && debug.table.when === when && window.sqstackPage.settled();
  }, when),
  answer: async (page, n) => {
    for (let k = 0; k < n; k++) {
      await waitFor(page, () => window.sqstackPage.quiz.debug().phase === 'open' && window.sqstackPage.settled());
      const before = await page.evaluate(() => window.sqstackPage.results.debug().lines
        .filter((line) => line.includes('"event":"answer"')).length);
      await page.evaluate(() => window.term.focus());
      await page.keyboard.press('Enter');
      await waitFor(page, (before) => window.sqstackPage.results.debug().lines
        .filter((line) => line.includes('"event":"answer"')).length > before, before);
    }
  },
  answerUntilTable: async (page, when) => {
    const tables = await page.evaluate(() => window.sqstackPage.practice.debug().tables);
    for (let answered = 0; ; answered++) {
      if (answered > 2000) throw new Timeout('answered 2000 questions and no table');
      await waitFor(page, (tables) => window.sqstackPage.settled() && (window.sqstackPage.practice.debug().tables > tables ||
        window.sqstackPage.quiz.debug().phase === 'open'), tables);
      const now = await page.evaluate(() => ({ debug: window.sqstackPage.practice.debug(),
        answers: window.sqstackPage.results.debug().lines.filter((line) => line.includes('"event":"answer"')).length }));
      if (now.debug.tables > tables) {
        if (now.debug.table.when !== when) throw new Error('a table at ' + now.debug.table.when + ', not ' + when);
        return;
      }
      await page.evaluate(() => window.term.focus());
      await page.keyboard.press('Enter');
      await waitFor(page, (before) => window.sqstackPage.results.debug().lines
        .filter((line) => line.includes('"event":"answer"')).length > before, now.answers);
    }
  },
  waitRunOver: (page) => waitFor(page, () => !window.sqstackPage.stepper.debug().runActive &&
    window.sqstackPage.settled()),
  waitSaid: (page) => waitFor(page, () => !window.sqstackPage.stepper.debug().saying &&
    window.sqstackPage.settled()),
  waitSelector: (page, selector) => waitFor(page, (selector) => {
    const e = document.querySelector(selector);
    return e !== null && !e.hidden && e.getClientRects().length > 0;
  }, selector),
};

let scenarioDownloads = null;

// A palindrome of `length` characters pasted at item 7's prompt in trace
// mode: the page's long tasks (over 50 ms, as the browser reports them) and
// the longest gap between the page's timers while the program runs, or the
// time from Ctrl-C (`stopAfter` ms after the paste) to "Interrupted." on
// the screen.
async function longLine(page, { length, stopAfter }) {
  await page.evaluate(() => {
    window.sqstackLong = { tasks: [], gaps: [], frames: [], observer: null, ticking: true };
    const probe = window.sqstackLong;
    probe.observer = new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) probe.tasks.push([entry.startTime, entry.duration]);
    });
    probe.observer.observe({ entryTypes: ['longtask'] });
    let last = performance.now();
    const tick = () => {
      const now = performance.now();
      probe.gaps.push([last, now - last]);
      last = now;
      if (probe.ticking) setTimeout(tick, 0);
    };
    setTimeout(tick, 0);
    let lastFrame = performance.now();
    const frame = (now) => {
      probe.frames.push([lastFrame, now - lastFrame]);
      lastFrame = now;
      if (probe.ticking) requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  });
  const began = await page.evaluate((length) => {
    const data = new DataTransfer();
    data.setData('text/plain', 'a'.repeat(length) + '\n');
    const at = performance.now();
    window.term.textarea.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    return at;
  }, length);
  let stopMs = null;
  if (stopAfter) {
    await new Promise((resolve) => setTimeout(resolve, stopAfter));
    await page.keyboard.down('Control');
    const pressed = await page.evaluate(() => performance.now());
    await page.keyboard.press('c');
    await page.keyboard.up('Control');
    const shown = await page.waitForFunction(() => {
      const buffer = window.term.buffer.active;
      const cursor = buffer.baseY + buffer.cursorY;
      for (let i = cursor; i >= 0 && i > cursor - 6; i--) {
        if (/Interrupted\.|中断/.test(buffer.getLine(i).translateToString(true))) return performance.now();
      }
      return false;
    }, { timeout: WAIT_MS, polling: 'raf' });
    stopMs = (await shown.jsonValue()) - pressed;
  }
  await waitFor(page, () => window.sqstackPage.stepper.debug().kept > 0 && !window.sqstackPage.stepper.debug().runActive &&
    window.sqstackPage.settled());
  return page.evaluate(([began, stopMs]) => {
    const probe = window.sqstackLong;
    probe.ticking = false;
    probe.observer.disconnect();
    const tasks = probe.tasks.filter(([start, duration]) => start + duration >= began);
    const gaps = probe.gaps.filter(([start, gap]) => start + gap >= began).sort((a, b) => b[1] - a[1]);
    const frames = probe.frames.filter(([start, gap]) => start + gap >= began).sort((a, b) => b[1] - a[1]);
    const from = ([start, ms]) => [Math.round(start - began), Math.round(ms)];
    return {
      ms: performance.now() - began, stopMs, steps: window.sqstackPage.stepper.debug().kept,
      longest: Math.max(0, ...tasks.map(([, duration]) => duration)), tasks: tasks.map(from),
      longestGap: gaps.length === 0 ? 0 : gaps[0][1], gaps: gaps.slice(0, 5).map(from),
      longestFrame: frames.length === 0 ? 0 : frames[0][1], frames: frames.slice(0, 5).map(from),
    };
  }, [began, stopMs]);
}

async function act(page, action, record) {
  if ('type' in action) {
    for (const ch of action.type) {
      if (ch.charCodeAt(0) < 0x80) await page.keyboard.type(ch);
      else await page.keyboard.sendCharacter(ch);
    }
  } else if ('key' in action) {
    await page.keyboard.press(action.key);
  } else if ('ctrl' in action) {
    await page.keyboard.down('Control');
    await page.keyboard.press(action.ctrl);
    await page.keyboard.up('Control');
  } else if ('paste' in action) {
    await page.evaluate((text) => {
      const data = new DataTransfer();
      data.setData('text/plain', text);
      window.term.textarea.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    }, action.paste);
  } else if ('selectAll' in action) {
    await page.evaluate((all) => (all ? window.term.selectAll() : window.term.clearSelection()),
      action.selectAll);
  } else if ('mazeFile' in action) {
    const input = await page.$('#maze-file');
    await input.uploadFile(action.mazeFile);
    await waitFor(page, () => !document.getElementById('maze-forget').hidden);
  } else if ('mazeForget' in action) {
    await page.click('#maze-forget');
  } else if ('snapshot' in action) {
    record.snapshots[action.snapshot] = await page.evaluate((cells) => {
      const current = document.querySelector('#modes [aria-current]');
      const buffer = window.term.buffer.active;
      const colours = (cells || []).map(([row, col]) => {
        const cell = buffer.getLine(row).getCell(col);
        return {
          row, col, chars: cell.getChars(),
          fg: cell.isFgDefault() ? -1 : cell.getFgColor(),
          bg: cell.isBgDefault() ? -1 : cell.getBgColor(),
          palette: (cell.isFgDefault() || cell.isFgPalette()) && (cell.isBgDefault() || cell.isBgPalette()),
        };
      });
      return {
        cells: colours, cols: window.term.cols,
        mazeStatus: document.getElementById('maze-status').textContent,
        mode: current === null ? null : current.id,
      };
    }, action.cells);
    record.snapshots[action.snapshot].rows = await page.evaluate(pageRows);
  } else if ('screenshot' in action) {
    if (action.element) {
      await (await page.$(action.element)).screenshot({ path: action.screenshot });
    } else {
      await page.screenshot({ path: action.screenshot, fullPage: !action.viewport });
    }
  } else if ('click' in action) {
    await page.click(action.click);
  } else if ('tap' in action) {
    await page.tap(action.tap);
  } else if ('blur' in action) {
    await page.evaluate(() => document.activeElement && document.activeElement.blur());
  } else if ('chord' in action) {
    for (const key of action.chord) await page.keyboard.down(key);
    for (const key of action.chord.slice().reverse()) await page.keyboard.up(key);
  } else if ('tabTrail' in action) {
    const trail = [await page.evaluate(focusName)];
    for (let i = 0; i < Math.abs(action.tabTrail); i++) {
      if (action.tabTrail < 0) await page.keyboard.down('Shift');
      await page.keyboard.press('Tab');
      if (action.tabTrail < 0) await page.keyboard.up('Shift');
      trail.push(await page.evaluate(focusName));
    }
    record.probes[action.as] = trail;
  } else if ('reload' in action) {
    await page.reload({ waitUntil: 'load' });
    await page.evaluate(() => window.sqstackStarted).catch(() => {});
  } else if ('longLine' in action) {
    record.probes[action.as] = await longLine(page, action.longLine);
  } else if ('focus' in action) {
    await page.focus(action.focus);
  } else if ('sleep' in action) {
    await new Promise((resolve) => setTimeout(resolve, action.sleep));
  } else if ('eval' in action) {
    record.probes[action.as] = await page.evaluate(action.eval);
  } else if ('scrub' in action) {
    await page.evaluate((n) => {
      const scrub = document.getElementById('step-scrub');
      scrub.value = String(n);
      scrub.dispatchEvent(new Event('input', { bubbles: true }));
    }, action.scrub);
  } else if ('speed' in action) {
    await page.evaluate((n) => {
      const speed = document.getElementById('step-speed');
      speed.value = String(n);
      speed.dispatchEvent(new Event('input', { bubbles: true }));
    }, action.speed);
  } else if ('rate' in action) {
    record.probes[action.as] = await page.evaluate(async (ms) => {
      const stepper = window.sqstackPage.stepper;
      const before = stepper.debug().kept;
      const began = performance.now();
      document.getElementById('step-play').click();
      await new Promise((resolve) => setTimeout(resolve, ms));
      document.getElementById('step-play').click();
      const took = performance.now() - began;
      const steps = stepper.debug().kept - before;
      return { steps, ms: took, perSecond: steps * 1000 / took };
    }, action.rate);
  } else if ('fill' in action) {
    await page.evaluate(([selector, text]) => { document.querySelector(selector).value = text; }, action.fill);
  } else if ('waitDownload' in action) {
    const file = path.join(scenarioDownloads, action.waitDownload);
    const until = Date.now() + WAIT_MS;
    while (!fs.existsSync(file)) {
      if (Date.now() > until) throw new Timeout('timed out: no download ' + file);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    await new Promise((resolve) => setTimeout(resolve, 200));
    record.probes[action.as || 'download'] = fs.readFileSync(file, 'utf8');
  } else if ('axe' in action) {
    await page.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
    record.probes[action.axe] = await page.evaluate(async () => {
      const result = await window.axe.run(document, { resultTypes: ['violations'] });
      return result.violations.map((v) => ({
        id: v.id, impact: v.impact, help: v.help, nodes: v.nodes.map((n) => n.target.join(' ')).slice(0, 5),
      }));
    });
  } else if ('probe' in action) {
    record.probes[action.as || action.probe] = await page.evaluate(probes[action.probe]);
  } else {
    const name = Object.keys(action).find((key) => key in waits);
    if (name === undefined) throw new Error('unknown action ' + JSON.stringify(action));
    await waits[name](page, action[name]);
  }
}

async function main() {
  const opened = await openBrowser(siteDir);
  const { browser, url } = opened;
  const results = {};
  try {
    for (const scenario of plan.scenarios) {
      const record = { snapshots: {}, probes: {}, errors: [], log: [] };
      results[scenario.name] = record;
      const page = await browser.newPage();
      page.on('pageerror', (error) => record.errors.push('page error: ' + error.message));
      page.on('console', (message) => record.log.push(message.type() + ': ' + message.text()));
      const [width, height] = scenario.viewport || [900, 760];
      await page.setViewport({ width, height, isMobile: Boolean(scenario.touch), hasTouch: Boolean(scenario.touch) });
      if (scenario.noWasm) await page.evaluateOnNewDocument(() => { delete window.WebAssembly; });
      if (scenario.reducedMotion) await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
      scenarioDownloads = scenario.downloads || null;
      if (scenario.downloads) {
        fs.mkdirSync(scenario.downloads, { recursive: true });
        const cdp = await page.browser().target().createCDPSession();
        await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: scenario.downloads });
      }
      if (scenario.events) {
        // The page's events, recorded on their way to the panel.
        await page.evaluateOnNewDocument(() => {
          window.sqstackEvents = [];
          let pageHooks;
          Object.defineProperty(window, 'sqstackPage', {
            configurable: true,
            get: () => pageHooks,
            set: (hooks) => {
              const take = hooks.stepper.traceEvent;
              hooks.stepper.traceEvent = (text) => {
                window.sqstackEvents.push(JSON.parse(text));
                take(text);
              };
              pageHooks = hooks;
            },
          });
        });
      }
      if (scenario.storage) {
        // The page's origin, with a file of the site, to give it its storage.
        await page.goto(url + 'xterm.css');
        await page.evaluate((items) => {
          localStorage.clear();
          for (const [key, value] of Object.entries(items)) localStorage.setItem(key, value);
        }, scenario.storage);
      }
      if (scenario.delayWasm || scenario.noWasmFile) {
        await page.setCacheEnabled(false);
        await page.setRequestInterception(true);
        page.on('request', (request) => {
          if (!request.url().endsWith('.wasm')) request.continue();
          else if (scenario.noWasmFile) request.respond({ status: 404, body: 'not found' });
          else setTimeout(() => request.continue(), scenario.delayWasm);
        });
      }
      if (scenario.file) {
        await page.goto('file://' + path.resolve(siteDir, 'index.html') + (scenario.query || ''));
      } else {
        await page.goto(url + (scenario.query || ''), { waitUntil: scenario.delayWasm ? 'domcontentloaded' : 'load' });
      }
      await page.evaluate(() => window.sqstackStarted).catch(() => {});
      for (const action of scenario.actions) {
        try {
          await act(page, action, record);
        } catch (error) {
          record.errors.push(error.message + ' at ' + JSON.stringify(action).slice(0, 200));
          record.snapshots.failed = { rows: await page.evaluate(pageRows) };
          break;
        }
      }
      await page.close();
    }
  } finally {
    await opened.close();
  }
  fs.writeFileSync(resultFile, JSON.stringify(results));
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
