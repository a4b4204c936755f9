// Starting the program, and starting it again after it has ended: a fresh
// instance of the module (emscripten's glue, the classic script
// sqstack.js, gives the page `createSqstack`) for each start, whose
// globals start anew; main's arguments from the page's mode; the program's
// side of the page (src/console/platform/web.cpp reaches it through
// `Module.sqstack`): what it writes, the lines it reads, its trace events,
// its step waits and its menu's language; what it says on standard error.
import { LARGEST_FONT, openTerminal } from '../terminal/screen.js';
import { showProblem } from './problem.js';

// The program's words of its command line by the page's mode: "sqstack
// --trace", "--step" or "--quiz", or none.
function modeArguments(mode) {
  return mode === 'off' ? null : ['sqstack', '--' + mode];
}

// main's argc and argv of the words (none: no arguments).
function programArguments(module, words) {
  if (words === null) return [0, 0];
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

// env: {mode, term, driver (terminal/driver.js), steps (panel/steps.js),
//       quiz, language (language.js), rows (terminal/row_languages.js),
//       maze (maze_file.js), layout (layout.js), pasted(text): a paste in
//       the terminal, events: {firstPrompt(ms), exited(status)}: for the
//       page's tests; and, for an assignment (assignment.js): arguments():
//       the command line's words, put(module): its files in the program's
//       folder, mayStart(): whether a program may start again,
//       started(), ended(status, module), said(line): a line on standard
//       error; the same for practice (practice.js)}
export function createStart(env) {
  const { mode, term, driver, steps, quiz } = env;
  let program = null;   // the running module, or null when none runs
  let running = false;  // a program was started and has not ended
  let firstPrompt = false;

  const endedLine = document.getElementById('ended');
  document.getElementById('restart').addEventListener('click', () => restart());

  // The program asks for its first line: it has loaded.
  function firstRead() {
    if (firstPrompt) return;
    firstPrompt = true;
    document.getElementById('loading').hidden = true;
    env.events.firstPrompt(performance.now());
  }

  // The program waits at a step. A Ctrl-C it has not answered yet stops it
  // at once: it says "Interrupted." and the ^C goes before that.
  async function stepWait() {
    if (driver.stopping()) return 'c';
    driver.settleCaret();
    return steps.stepWait();
  }

  // What the program says on standard error (why a maze.txt was refused).
  function said(text) {
    console.warn(text);
    env.maze.programSaid(text);
    if (env.said) env.said(text);
  }

  function load() {
    return window.createSqstack({
      sqstack: {
        write: driver.write,
        backlog: driver.backlog, yieldToPage: driver.caughtUp,
        readLine: driver.readLine, dropTypeAhead: driver.dropTypeAhead,
        // By name at each event, so that the page's tests may listen in.
        traceEvent: (text) => steps.traceEvent(text),
        stepWait,
        menuLanguage: env.language.menuSaid,
      },
      print: said,
      printErr: said,
    });
  }

  async function start(loading, lines) {
    running = true;
    driver.begin(lines);
    steps.reset();
    quiz.reset();
    endedLine.hidden = true;
    env.events.exited(undefined);
    let module;
    try {
      module = await loading;
    } catch (error) {
      console.error(error);
      showProblem('loadFailed', {}, String(error && error.message || error));
      running = false;
      return;
    }
    env.maze.put(module);
    if (env.put) env.put(module);
    program = module;
    driver.run();
    term.focus();
    let status;
    try {
      const words = env.arguments ? env.arguments() : modeArguments(mode);
      if (env.started) env.started();
      status = await module.ccall('main', 'number', ['number', 'number'], programArguments(module, words),
        { async: true });
    } catch (error) {
      console.error(error);
      status = 1;
    }
    program = null;
    driver.ended();
    await driver.caughtUp();
    running = false;
    env.events.exited(status);
    endedLine.hidden = false;
    if (env.ended) env.ended(status, module);
  }

  function restart() {
    if (running || (env.mayStart && !env.mayStart())) return;
    term.reset();
    env.rows.reset();
    start(load(), []);
  }

  // Opens the terminal and starts the program, which types `lines` (a
  // link's), once `ready` (a promise, when given) has resolved.
  async function open(lines, ready) {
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
    const tree = openTerminal(term, document.getElementById('terminal'), {
      keys: driver.keys, pasted: env.pasted,
    });
    const label = () => term.textarea.setAttribute('aria-label', env.language.t('terminal'));
    label();
    env.language.onPageChange(label);
    if (tree) env.rows.watch(tree);
    env.layout.fitFont();
    if (ready === undefined) start(loading, lines);
    else ready.then(() => start(loading, lines));
  }

  return {
    open,
    restart,
    running: () => running,
    firstRead,
    program: () => program,
    // Keys while no program takes them: Enter starts it again.
    idleKeys(data) {
      if (!running && data === '\r') restart();
    },
    // Ctrl-C: at a prompt, or while the program runs and no step wait takes it.
    interrupt(atPrompt) {
      if (atPrompt || !steps.interrupted()) program._sqstack_interrupt();
    },
    interruptProgram: () => program && program._sqstack_interrupt(),
  };
}
