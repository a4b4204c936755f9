// The page's language and the menu's. The page's words are in the first
// language of lib/words.js at first, as the menu is; the page follows the
// menu's language (the program says it at every menu; choice 0 switches
// it) until its own button picks one. The quiz's words and the results
// follow the menu's language whatever the button picked, as the program's
// questions do. The document's texts named by a word (data-word, its
// title data-word-title, its label data-word-label, a key's hint
// data-key-hint) are put in the page's language here.
import { LANGUAGES, forMenu, htmlLang, nameOf, nextLanguage, ownName, say } from '../lib/words.js';

// A text in every language of the page, each in its own span.
export function inEveryLanguage(node, key) {
  node.replaceChildren();
  LANGUAGES.forEach((language, i) => {
    const span = document.createElement('span');
    span.lang = htmlLang(language);
    span.textContent = say(language, key);
    if (i > 0) node.append(' ');
    node.append(span);
  });
}

// button: the page's language button.
export function createLanguage(button) {
  let lang = LANGUAGES[0];
  let chosen = false;        // the reader picked the page's language
  let menu = LANGUAGES[0];   // the menu's, as the program said it
  const pageChanged = [];
  const menuChanged = [];

  const t = (key, values) => say(lang, key, values);
  const tMenu = (key, values) => say(menu, key, values);

  function applyWords() {
    document.documentElement.lang = htmlLang(lang);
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
    const other = nextLanguage(lang);
    button.textContent = ownName(other);
    button.lang = htmlLang(other);
    // Its name is what it shows; the title says what it does.
    button.title = t('languageButton', { language: nameOf(other, lang) });
    pageChanged.forEach((then) => then());
  }

  function setLanguage(next, byReader) {
    if (!LANGUAGES.includes(next)) return;
    if (byReader) chosen = true;
    else if (chosen) return;
    if (next === lang && !byReader) return;
    lang = next;
    applyWords();
  }

  // The program says its menu's language (by its tag) at every menu.
  function menuSaid(tag) {
    const next = forMenu(tag);
    if (next === null) return;
    if (next !== menu) {
      menu = next;
      menuChanged.forEach((then) => then(next));
    }
    setLanguage(next, false);
  }

  button.addEventListener('click', () => setLanguage(nextLanguage(lang), true));
  applyWords();

  return {
    t, tMenu, menuSaid,
    lang: () => lang,
    menu: () => menu,
    // Calls `then` whenever the page's words change.
    onPageChange: (then) => pageChanged.push(then),
    // Calls `then(language)` whenever the menu's language changes.
    onMenuChange: (then) => menuChanged.push(then),
  };
}
