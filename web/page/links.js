// The page's links: the modes ("Stacks: Off, Trace, Step, Quiz"), each the
// page anew in its mode with the same lines; and the session's link, which
// opens the page in its mode and types again what was typed since the
// program started.
import { MODES, addressOf } from './address.js';

// env: {address: {mode, runs}, language (language.js), typed(): the lines
//       typed so far}
export function createLinks(env) {
  const { mode, runs } = env.address;
  const path = window.location.pathname;
  for (const m of MODES) {
    const link = document.getElementById('mode-' + m);
    link.href = addressOf(m, runs, path);
    if (m === mode) link.setAttribute('aria-current', 'page');
  }

  const copied = document.getElementById('copied');
  const copiedWords = document.getElementById('copied-words');
  document.getElementById('copy-link').addEventListener('click', async () => {
    const link = new URL(addressOf(mode, env.typed(), path), window.location.href).href;
    const field = document.getElementById('session-link');
    field.value = link;
    let done = false;
    try {
      await navigator.clipboard.writeText(link);
      done = true;
    } catch (error) {
      // No clipboard here: the link is shown to copy by hand.
    }
    copiedWords.textContent = env.language.t(done ? 'copied' : 'copyThis');
    copied.hidden = false;
    if (!done) {
      field.focus();
      field.select();
    }
  });
  env.language.onPageChange(() => {
    if (!copied.hidden) copiedWords.textContent = env.language.t('copied');
  });
}
