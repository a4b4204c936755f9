// The page's layout: the terminal's 80 columns in the width there is (its
// font shrinks to fit); on a phone (700 pixels wide or less) the drawing
// and the terminal one at a time, chosen by the switch above them (a run of
// step or quiz mode shows the drawing, the program's asking for a line
// outside a run shows the terminal); the drawing's button that hides it;
// and, where the drawing's box is shorter than the drawing, the cue that
// there is more of it below.
import { COLS, LARGEST_FONT, SMALLEST_FONT } from '../terminal/screen.js';

// The least width of the panel beside the terminal, in rem.
const PANEL_BESIDE = 23;

// env: {mode, term, language (language.js), steps (panel/steps.js)}
export function createLayout(env) {
  const { mode, term } = env;
  const $ = (id) => document.getElementById(id);
  const panelBeside = window.matchMedia('(min-width: 1150px)');
  const phone = window.matchMedia('(max-width: 700px)');

  // ---- 80 columns in the width there is --------------------------------------------

  function fitFont() {
    const element = term.element;
    if (!element) return;
    const viewport = element.querySelector('.xterm-viewport');
    const screen = element.querySelector('.xterm-screen');
    const style = getComputedStyle($('terminal'));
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
    const size = term.options.fontSize;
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

  // ---- the drawing's button --------------------------------------------------------

  const panelToggle = $('panel-toggle');
  let panelHidden = false;

  function showPanelToggle() {
    panelToggle.textContent = env.language.t(panelHidden ? 'panelShow' : 'panelHide');
    panelToggle.setAttribute('aria-expanded', String(!panelHidden));
  }

  panelToggle.addEventListener('click', () => {
    panelHidden = !panelHidden;
    env.steps.setHidden(panelHidden);
    $('stacks').classList.toggle('hidden-drawing', panelHidden);
    showPanelToggle();
  });
  env.language.onPageChange(showPanelToggle);
  showPanelToggle();

  // ---- more of the drawing below -----------------------------------------------------
  // The drawing's box scrolls what does not fit; while some of it is below
  // the box's fold, a cue over the box's foot says so.

  const stacks = $('stacks');
  const more = $('drawing-more');
  let morePending = false;

  function showMore() {
    morePending = false;
    const below = stacks.scrollHeight - stacks.clientHeight - stacks.scrollTop;
    more.hidden = stacks.getClientRects().length === 0 || below <= 1;
  }

  function laterShowMore() {
    if (morePending) return;
    morePending = true;
    requestAnimationFrame(showMore);
  }

  stacks.addEventListener('scroll', laterShowMore, { passive: true });
  new ResizeObserver(laterShowMore).observe(stacks);
  new MutationObserver(laterShowMore).observe(stacks, { childList: true, subtree: true, characterData: true });
  const showMoreWords = () => { more.textContent = env.language.t('drawingMore'); };
  env.language.onPageChange(showMoreWords);
  showMoreWords();

  // ---- a phone: the drawing or the terminal ----------------------------------------

  let view = 'terminal';

  function setView(next, scroll) {
    if (mode === 'off') next = 'terminal';
    const changed = next !== view;
    view = next;
    document.body.dataset.view = view;
    for (const button of document.querySelectorAll('#view-switch button')) {
      button.setAttribute('aria-pressed', String(button.dataset.view === view));
    }
    laterShowMore();
    if (!phone.matches) return;
    if (changed && view === 'terminal') requestAnimationFrame(fitFont);
    // The switch at the top of the screen, what it shows under it.
    if (scroll) $('view-switch').scrollIntoView({ block: 'start' });
  }

  for (const button of document.querySelectorAll('#view-switch button')) {
    button.addEventListener('click', () => setView(button.dataset.view, true));
  }
  setView('terminal', false);

  const stepsOrQuiz = mode === 'step' || mode === 'quiz';

  return {
    fitFont,
    // A run of step or quiz mode starts: a phone shows the drawing.
    runStarted() {
      if (phone.matches && stepsOrQuiz && view !== 'drawing') setView('drawing', true);
    },
    // The program asks for a line: outside a run (a prompt of the
    // dialogue), a phone shows the terminal.
    programReads() {
      if (phone.matches && stepsOrQuiz && !env.steps.runActive() && view !== 'terminal') setView('terminal', true);
    },
    // Whether the panel stands beside the terminal.
    panelBeside: () => panelBeside.matches,
  };
}
