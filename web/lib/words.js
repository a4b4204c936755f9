// The page's own words in its languages. A language is one row of LANGUAGES:
// its tag (the page's name for it), the lang attribute of its texts, the
// program's menu it goes with (the program has 'zh' and 'en'; choice 0
// switches between them), its own name (on the button that switches to it),
// whether its words are complete, and its words (words_zh.js, ...). The page
// follows the menu's language until the reader picks one with the page's
// language button, which goes round the rows; the first row is the page's
// first language. A word that a language lacks is said in English, the
// last row. `{name}` in a text is filled in by say().
//
// The page says only the words of its own controls, headings and statuses
// here: the program's words (a question, a verdict, a reason, a run's
// title) come with its events, in the menu's language.
import { WORDS as WORDS_ZH } from './words_zh.js';
import { WORDS as WORDS_EN } from './words_en.js';

export const ROWS = [
  { tag: 'zh', html: 'zh-CN', menu: 'zh', name: '中文', complete: true, words: WORDS_ZH },
  { tag: 'en', html: 'en', menu: 'en', name: 'English', complete: true, words: WORDS_EN },
];

// The language whose words stand in for missing ones.
const FALLBACK = 'en';

// The words of a table of languages (`rows`, as ROWS): the page uses
// ROWS's, the tests a table of their own.
export function wordsOf(rows) {
  const byTag = new Map(rows.map((row) => [row.tag, row]));
  const fallback = byTag.get(FALLBACK);
  const rowOf = (lang) => byTag.get(lang) || fallback;

  function raw(lang, key) {
    const words = rowOf(lang).words;
    return key in words ? words[key] : fallback.words[key];
  }

  // The text of `key` in `lang`, with each {name} replaced by values[name].
  function say(lang, key, values) {
    let text = raw(lang, key);
    if (text === undefined) return key;
    if (values) {
      text = text.replace(/\{([a-z]+)\}/gi, (whole, name) =>
        (name in values ? String(values[name]) : whole));
    }
    return text;
  }

  // The same as parts: a {name} whose value is not a string or a number is
  // that value itself (say, a node for the page to put in its place).
  function sayParts(lang, key, values) {
    const text = raw(lang, key);
    if (text === undefined) return [key];
    return text.split(/(\{[a-z]+\})/i).filter((part) => part !== '').map((part) => {
      const name = /^\{([a-z]+)\}$/i.exec(part);
      if (name === null || !(name[1] in values)) return part;
      const value = values[name[1]];
      return typeof value === 'string' || typeof value === 'number' ? String(value) : value;
    });
  }

  // `text` ended as a sentence of `lang` ends: with its full stop, unless
  // it ends so already.
  function stop(lang, text) {
    const words = String(text).trim();
    if (words === '') return '';
    return /[.!?。！？]$/.test(words) ? words : say(lang, 'sentence', { s: words });
  }

  // `text` as a sentence of `lang`: its first letter a capital (where the
  // language has capitals), and its full stop. The program's words ("not
  // quite: the answer is <") are said so.
  function sentence(lang, text) {
    const words = String(text).trim();
    if (words === '') return '';
    const first = [...words][0];
    return stop(lang, first.toLocaleUpperCase(rowOf(lang).html) + words.slice(first.length));
  }

  const languages = rows.map((row) => row.tag);

  return {
    LANGUAGES: languages,
    say, sayParts, stop, sentence,
    // The lang attribute of a language's texts.
    htmlLang: (lang) => rowOf(lang).html,
    // The language after `lang` on the language button.
    nextLanguage: (lang) => languages[(languages.indexOf(lang) + 1) % languages.length],
    // A language's name in `lang`'s words (its own name where `lang` has none).
    nameOf(language, lang) {
      const words = rowOf(lang).words;
      return words['name_' + language] || rowOf(language).name;
    },
    ownName: (lang) => rowOf(lang).name,
    // The program's menu that goes with a language.
    menuOf: (lang) => rowOf(lang).menu,
    // The page's language that goes with the program's menu ('zh' or 'en').
    forMenu: (menu) => {
      const row = rows.find((r) => r.menu === menu);
      return row === undefined ? null : row.tag;
    },
    // The words `lang` lacks (that English has).
    missing: (lang) => Object.keys(fallback.words).filter((key) => !(key in rowOf(lang).words)),
  };
}

export const {
  LANGUAGES, say, sayParts, stop, sentence, htmlLang, nextLanguage, nameOf, ownName, menuOf, forMenu, missing,
} = wordsOf(ROWS);
