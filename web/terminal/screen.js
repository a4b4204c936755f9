// The page's terminal: xterm.js (its classic script, xterm.js, gives the
// page `Terminal`), 80 columns in the colours of the Linux console, the
// page's fonts, in screen-reader mode; opened with what the page adds to
// it: a paste taken as text, text put in without a key handed on.
export const COLS = 80;
export const ROWS = 30;
// In quiz mode the quiz's box stands under the terminal: a screen of 24
// rows (the question's picture fits it) leaves the box in view.
export const QUIZ_ROWS = 24;
export const LARGEST_FONT = 15;
export const SMALLEST_FONT = 4;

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

// A terminal of `rows` rows.
export function createTerminal(rows) {
  return new window.Terminal({
    cols: COLS,
    rows,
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
}

// In screen-reader mode xterm.js takes typed text from its key events
// only, so that the reader hears it in the terminal's text field: text put
// there without a key (a character picker, dictation, an input method that
// commits without composing) would be lost. The page hands it on.
function takeInsertedText(textarea, keys) {
  let keyDown = false;
  textarea.addEventListener('keydown', () => { keyDown = true; }, true);
  textarea.addEventListener('keyup', () => { keyDown = false; }, true);
  textarea.addEventListener('input', (event) => {
    if (!keyDown && event.inputType === 'insertText' && event.data && !event.isComposing) {
      keys(event.data);
    }
  }, true);
}

// Opens `term` in `element`. hooks: {keys(text): text typed without a key,
// pasted(text): a paste}. Gives the terminal's accessibility tree, or null.
export function openTerminal(term, element, hooks) {
  term.open(element);
  // The browser would make the scrolling area a stop of its own between
  // the page and the terminal; Shift-PageUp and Shift-PageDown scroll it
  // from the terminal.
  term.element.querySelector('.xterm-viewport').tabIndex = -1;
  takeInsertedText(term.textarea, hooks.keys);
  // A paste is text, never keys: its lines are checked before they are
  // typed (a control character in it is refused, with a notice).
  term.element.addEventListener('paste', (event) => {
    event.preventDefault();
    event.stopImmediatePropagation();
    const text = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
    if (text !== '') hooks.pasted(text);
  }, true);
  return term.element.querySelector('.xterm-accessibility-tree');
}
