// The page around sqstack in the browser: it makes the page from its parts
// and joins them. The floors of web/, from the top (tests/layers/
// check_page_modules.py checks that every import points down or stays in
// its folder, and that none goes round in a circle):
//
//   main.js     this file: the start
//   page/       the page's own parts: the address and its lines, the
//               language, the layout, the keys, the maze file, the links and
//               the worked examples, the notice and the problems, starting
//               the program
//   panel/      the stack panel and its step controls   (side by side)
//   quiz/       the quiz's box, its results, a course's learning system
//   terminal/   the terminal (xterm.js) and its driver
//   items/      each demonstration's panel entry, and their registry
//   lib/        the page's words, the stacks' lists, what events say
//
// The program's side is src/console/platform/web.cpp; it reaches the page
// through `Module.sqstack` (page/start.js). What the page's tests and a
// learning system reach is on `window`, deliberately and only this: the
// terminal as `window.term`; `window.sqstackPage` (the stepper, the quiz,
// the results, the learning system, the assignment, the practice, the lines typed,
// settled(), the play speeds); `window.sqstackStarted` (the start, a promise),
// `window.sqstackFirstPrompt` (when the first prompt was shown, in ms) and
// `window.sqstackExitStatus` (the program's exit status once it has
// ended). The quiz's buttons are in #quiz-choices.
import { parseAddress, linesRefused } from './page/address.js';
import { createLanguage, inEveryLanguage } from './page/language.js';
import { missingPart, showProblem } from './page/problem.js';
import { createNotice } from './page/notice.js';
import { createLayout } from './page/layout.js';
import { createKeys } from './page/keys.js';
import { createMazeFile } from './page/maze_file.js';
import { createLinks } from './page/links.js';
import { createExamples } from './page/examples.js';
import { createStart } from './page/start.js';
import { createAssignment } from './page/assignment.js';
import { createPractice } from './page/practice.js';
import { createSteps } from './panel/steps.js';
import { SPEEDS } from './panel/stepper.js';
import { createQuiz } from './quiz/quiz.js';
import { createResults } from './quiz/results.js';
import { createLms } from './quiz/lms.js';
import { createTerminalDriver } from './terminal/driver.js';
import { createRowLanguages } from './terminal/row_languages.js';
import { QUIZ_ROWS, ROWS, createTerminal } from './terminal/screen.js';

const $ = (id) => document.getElementById(id);

function main() {
  const address = parseAddress(window.location.search);
  const { mode } = address;
  document.body.className = 'mode-' + mode + (address.assignment !== null ? ' assignment' : '') +
    (address.practice !== null ? ' practice' : '');

  const language = createLanguage($('language'));
  // An assignment or practice in English is in English from the start, as
  // its menu will be.
  if ((address.assignment !== null &&
      address.assignment.fields.some(([key, value]) => key === 'language' && value.trim() === 'en')) ||
      (address.practice !== null && address.practice.language === 'en')) {
    language.menuSaid('en');
  }
  inEveryLanguage($('loading-words'), 'loading');

  // A page opened from the disk has said why it cannot run (from_disk.js).
  if (window.location.protocol === 'file:') return null;
  const missing = missingPart();
  if (missing !== null) {
    showProblem(missing);
    return null;
  }

  const term = createTerminal(mode === 'quiz' ? QUIZ_ROWS : ROWS);
  window.term = term;

  // Parts made below, joined to the driver's hooks.
  let quiz = null;
  let steps = null;
  let layout = null;
  let start = null;
  let assignment = null;
  let practice = null;

  // The terminal driver: what the program writes, the lines it reads, Ctrl-C.
  const driver = createTerminalDriver(term, {
    lineTaken: (line) => {
      quiz.lineTaken(line);
      if (assignment !== null) assignment.lineTaken(line);
    },
    firstRead: () => start.firstRead(),
    reading: () => {
      layout.programReads();
      if (assignment !== null) assignment.reading();
    },
    interrupt: (atPrompt) => start.interrupt(atPrompt),
    idleKeys: (data) => start.idleKeys(data),
    atQuestion: () => quiz.open(),
  });
  term.onData(driver.keys);
  const rows = createRowLanguages(term, driver, language.menu());
  language.onMenuChange((lang) => rows.note(lang));

  // A line of a link, or of a paste, that holds a control character: the
  // notice says which line and shows the character as an escape; the text
  // is not typed.
  const notice = createNotice($('notice'), language);
  let linkLines = address.runs;
  const refusedLink = linesRefused(linkLines);
  if (refusedLink !== null) {
    linkLines = [];
    notice.say('linkRefused', refusedLink);
  }
  function pasted(text) {
    const lines = text.replace(/\r\n?/g, '\n').split('\n');
    const refused = linesRefused(lines);
    if (refused !== null) notice.say('pasteRefused', refused);
    else driver.keys(lines.join('\r'));
  }

  // The quiz's question, right under the terminal, so that the answers are
  // the next stops of Tab; its results; a course's learning system.
  quiz = createQuiz({
    box: $('quiz'), heading: $('quiz-heading'), score: $('quiz-score'), question: $('quiz-question'),
    choices: $('quiz-choices'), typed: $('quiz-typed'), field: $('quiz-field'),
    fieldLabel: $('quiz-field-label'), submit: $('quiz-submit'), allowed: $('quiz-allowed'),
    verdict: $('quiz-verdict'), note: $('quiz-note'),
    language: language.menu, answer: driver.typeAnswer,
    announce: (text, lang) => steps.announce(text, lang),
    focusAway: () => term.focus(),
  });
  language.onMenuChange(() => quiz.languageChanged());

  const results = createResults(Object.assign({
    section: $('results'), heading: $('results-heading'), list: $('results-list'),
    form: $('download-form'), nameLabel: $('student-name-label'), name: $('student-name'),
    button: $('download'), note: $('download-note'), t: language.tMenu, lang: language.menu,
    now: () => new Date(),
  }, address.practice === null ? {} : { recordText: () => (practice === null ? '' : practice.recordText()) }));
  language.onMenuChange(() => results.languageChanged());

  const packaged = document.querySelector('meta[name="sqstack-package"]') !== null;
  const lms = createLms({ notice: (key) => notice.say(key), packaged, win: window });
  if (mode === 'quiz' || packaged) lms.start();
  window.addEventListener('pagehide', () => {
    if (practice !== null) practice.leaving();
    lms.finish();
  });

  // The run's events that a record keeps (quiz mode).
  function record(event, text) {
    if (mode !== 'quiz') return;
    if (assignment !== null) assignment.record(event);
    if (practice !== null) practice.recorded(event);
    results.record(event, text);
    if (event.event === 'answer') lms.answered(event);
    if (event.event === 'end') lms.runEnded();
  }

  // The stack panel and the step controls.
  steps = createSteps({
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
    t: language.t,
    lang: language.lang,
    menuLanguage: language.menu,
    caughtUp: driver.caughtUp,
    interruptProgram: () => start.interruptProgram(),
    programAsks: driver.asking,
    quiz,
    record,
    runStarted: () => layout.runStarted(),
    runEnded: () => {},
    sessionEvent: (event) => {
      if (practice !== null) practice.sessionEvent(event);
    },
  });
  language.onPageChange(() => steps.languageChanged());

  layout = createLayout({ mode, term, language, steps });
  createKeys({ term, driver, steps, quiz });
  const maze = createMazeFile({
    input: $('maze-file'), status: $('maze-status'), forget: $('maze-forget'), language,
    focusAway: () => term.focus(), program: () => start.program(),
  });
  // A browser that keeps nothing refuses even to name its storage.
  let storage = null;
  try {
    storage = window.localStorage;
  } catch (error) {
    // The page works on without it: an assignment's name is asked at each
    // visit, practice starts anew.
  }
  if (address.practice !== null) {
    practice = createPractice({
      language: address.practice.language, storage, lms,
      notice: (key, values) => notice.say(key, values), t: language.t, onPageChange: language.onPageChange,
      menu: language.menu, program: () => start.program(), restart: () => start.restart(),
      running: () => start.running(), recordChanged: () => results.recordChanged(),
      parts: {
        section: $('practice'), heading: $('practice-heading'), line: $('practice-line'),
        groups: $('practice-groups'), status: $('practice-status'), forget: $('practice-forget'),
      },
    });
  }
  if (address.assignment !== null) {
    assignment = createAssignment({
      assignment: address.assignment, language, term, lms, storage,
      answer: driver.typeAnswer, restart: () => start.restart(), running: () => start.running(),
      focusAway: () => term.focus(),
      parts: {
        section: $('assignment'), heading: $('assignment-heading'), who: $('assignment-who'),
        form: $('name-form'), label: $('name-label'), field: $('name-field'), start: $('name-start'),
        note: $('name-note'), score: $('assignment-score'), tryAgain: $('try-again'),
        status: $('assignment-status'), restart: $('restart'),
      },
    });
  }
  createLinks({ address, language, typed: driver.typed });
  createExamples($('example-list'), language);

  start = createStart(Object.assign({
    mode, term, driver, steps, quiz, language, rows, maze, layout, pasted,
    events: {
      firstPrompt: (ms) => { window.sqstackFirstPrompt = ms; },
      exited: (status) => { window.sqstackExitStatus = status; },
    },
  }, practice === null ? {} : {
    arguments: practice.arguments, put: practice.put, ended: practice.ended, said: practice.programSaid,
  }, assignment === null ? {} : {
    arguments: assignment.arguments, put: assignment.put, mayStart: assignment.mayStart,
    started: () => {
      assignment.started();
      // The record's download goes under the student's name.
      if ($('student-name').value === '') $('student-name').value = assignment.student();
    },
    ended: assignment.ended, said: assignment.programSaid,
  }));

  window.sqstackPage = {
    stepper: steps, quiz, results, lms, assignment, practice, typed: driver.typed, speeds: SPEEDS,
    // The terminal shows all the program wrote, the panel what it was told
    // and the quiz has said what it is to say: what a test sees then will
    // not change until the program takes another step.
    settled: () => driver.backlog() === 0 && steps.drawn() && quiz.settled(),
  };
  return start.open(linkLines, assignment === null ? undefined : assignment.ready());
}

window.sqstackStarted = main();
