// The quiz's verdict in its box: the program's words for the answer (its
// verdict and, after a wrong or an empty one, its reason, as its answer
// event carries them, in the menu's language of the answer), marked right
// or wrong by a sign as well as by its colour; above them, while the next
// question waits, the question they answer.
import { htmlLang, sayParts } from '../lib/words.js';

// box: the verdict's element; last: {answer (the answer event), lang (the
// menu's language then)} or null; asking: whether another question is
// asked now; t(key, values) and lang: the box's words and their language.
export function showVerdict(box, last, asking, t, lang) {
  box.replaceChildren();
  box.className = '';
  if (last === null) return;
  const a = last.answer;
  const kind = a.right === true ? 'right' : a.answer === '' ? 'shown' : 'wrong';
  box.className = kind;
  box.lang = htmlLang(last.lang);
  if (asking) {
    // The verdict of the question before the one asked now.
    const head = document.createElement('p');
    head.className = 'verdict-of';
    head.lang = htmlLang(lang);
    const q = document.createElement('span');
    q.textContent = String(a.question);
    q.lang = htmlLang(last.lang);
    for (const part of sayParts(lang, 'verdictLast', { q })) head.append(part);
    box.append(head);
  }
  const p = document.createElement('p');
  p.className = 'verdict-words';
  p.textContent = (kind === 'right' ? '✓ ' : kind === 'wrong' ? '✗ ' : '') + String(a.verdict || '');
  box.append(p);
  const reason = Array.isArray(a.reason) ? a.reason.map(String) : [];
  if (a.right !== true && reason.length > 0) {
    const why = document.createElement('p');
    why.className = 'verdict-why';
    why.lang = htmlLang(lang);
    why.textContent = t('verdictWhy');
    const list = document.createElement('ul');
    list.className = 'reason';
    for (const line of reason) {
      const item = document.createElement('li');
      item.textContent = line;
      list.append(item);
    }
    box.append(why, list);
  }
}
