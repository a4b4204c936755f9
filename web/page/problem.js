// A page that cannot run says why, in every language of the page, since it
// cannot know which its reader reads. (A page opened from the disk cannot
// load this module at all: from_disk.js, a classic script, says that.)
import { LANGUAGES, htmlLang, sayParts } from '../lib/words.js';
import { inEveryLanguage } from './language.js';

// The words of `key`, with `values` filled in ({code: ...} as code), and
// what went wrong (`details`), for whoever looks after the page.
export function showProblem(key, values, details) {
  const box = document.getElementById('problem');
  box.replaceChildren();
  for (const language of LANGUAGES) {
    const p = document.createElement('p');
    p.lang = htmlLang(language);
    for (const part of sayParts(language, key, values || {})) {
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
  document.getElementById('loading').hidden = true;
  document.body.classList.add('cannot-run');
}

// What the page lacks to run here (a key of its words), or null: the
// browser's WebAssembly, or its own files (the terminal's and the
// program's scripts).
export function missingPart() {
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') return 'noWasm';
  if (typeof window.Terminal !== 'function' || typeof window.createSqstack !== 'function') return 'filesMissing';
  return null;
}
