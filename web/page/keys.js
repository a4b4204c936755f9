// The page's keys. Tab leaves the terminal; the step controls' keys work
// in the terminal while a step run is on (not while the program asks for a
// line) and anywhere on the page outside a field that takes the key
// itself, as do the keys of the quiz's answers; the touch bar's keys and
// the Stop buttons are as if typed in the terminal.

// env: {term, driver (terminal/driver.js), steps (panel/steps.js), quiz
//       (quiz/quiz.js)}
export function createKeys(env) {
  const { term, driver, steps, quiz } = env;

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

  const terminalBox = document.getElementById('terminal-box');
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
  for (const [id, keys] of Object.entries(KEY_SHORTCUTS)) {
    document.getElementById(id).setAttribute('aria-keyshortcuts', keys);
  }

  function press(name) {
    if (name === 'stop') {
      driver.keys('\x03');
    } else if (name === 'step') {
      steps.key(' ');
    } else if (steps.wantsKey(name)) {
      steps.key(name);
    } else {
      driver.keys(name === 'Enter' ? '\r' : name === 'Backspace' ? '\x7f' : name);
    }
  }

  for (const button of document.querySelectorAll('[data-key]')) {
    button.addEventListener('click', () => press(button.dataset.key));
  }
  // A click or a touch on the bars or on an answer leaves the focus (and a
  // phone's keyboard) where it is, so that the keys go on working there;
  // Tab still reaches every button.
  for (const button of document.querySelectorAll('#touch-bar button, #step-bar button')) {
    button.addEventListener('pointerdown', (event) => event.preventDefault());
  }
  document.getElementById('quiz-choices').addEventListener('pointerdown', (event) => {
    if (event.target.closest('button')) event.preventDefault();
  });
}
