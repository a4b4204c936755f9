// The page's words (web/lib/words.js), in node: a language is a row of the
// table of languages; a language marked complete has every word, with the
// same blanks, and one that is not says the words it lacks in English.
//   node --test tests/web/words_test.js
import test from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import * as Words from '../../web/lib/words.js';

const WEB = fileURLToPath(new URL('../../web/', import.meta.url));
const blanks = (text) => (text.match(/\{[a-z]+\}/gi) || []).sort();
const english = Words.ROWS.find((row) => row.tag === 'en').words;

test('every language marked complete has every word, with the same blanks', () => {
  assert.equal(Words.LANGUAGES[0], 'zh', 'Chinese first, as the menu');
  assert.equal(new Set(Words.LANGUAGES).size, Words.LANGUAGES.length, 'each language once');
  const complete = Words.ROWS.filter((row) => row.complete);
  // The menus' two are complete; a language added may not be.
  assert.deepEqual(complete.map((row) => row.tag).filter((tag) => tag === 'zh' || tag === 'en'),
    ['zh', 'en']);
  for (const row of complete) {
    assert.deepEqual(Object.keys(row.words).sort(), Object.keys(english).sort(), row.tag);
    for (const [key, text] of Object.entries(english)) {
      assert.deepEqual(blanks(row.words[key]), blanks(text), row.tag + ': ' + key);
    }
    assert.deepEqual(Words.missing(row.tag), [], row.tag);
  }
  for (const lang of Words.LANGUAGES) {
    const row = Words.ROWS.find((r) => r.tag === lang);
    // A menu's words go with the first language of that menu.
    assert.equal(Words.forMenu(row.menu), Words.ROWS.find((r) => r.menu === row.menu).tag);
    assert.notEqual(Words.nameOf(Words.nextLanguage(lang), lang), undefined);
  }
});

test('a language not marked complete says what it lacks in English, and is a row like the others', () => {
  // A third language, with a few words of its own.
  const french = { hello: 'bonjour', perSecond: '{n} pas par seconde', name_fr: 'français' };
  const rows = [...Words.ROWS, { tag: 'fr', html: 'fr', menu: 'en', name: 'Français', complete: false, words: french }];
  const W = Words.wordsOf(rows);
  assert.deepEqual(W.LANGUAGES, [...Words.LANGUAGES, 'fr']);
  assert.equal(W.say('fr', 'perSecond', { n: 5 }), '5 pas par seconde');
  // Its missing words are the English ones, blanks filled in.
  assert.equal(W.say('fr', 'statusPaused', { k: 3 }), 'Paused at step 3.');
  assert.deepEqual(W.sayParts('fr', 'statusPaused', { k: 'x' }), ['Paused at step ', 'x', '.']);
  assert.ok(W.missing('fr').includes('statusPaused'));
  assert.ok(!W.missing('fr').includes('perSecond'));
  // The button goes round them all, the new one last; the menu's English
  // words go with the first language whose menu is English; its texts are
  // marked as French.
  assert.equal(W.nextLanguage(Words.LANGUAGES[Words.LANGUAGES.length - 1]), 'fr');
  assert.equal(W.nextLanguage('fr'), 'zh');
  assert.equal(W.forMenu('en'), 'en');
  assert.equal(W.htmlLang('fr'), 'fr');
  assert.equal(W.nameOf('fr', 'en'), 'Français', 'a name English lacks: its own');
  assert.equal(W.nameOf('fr', 'fr'), 'français');
  assert.equal(W.sentence('fr', 'pas par pas'), 'Pas par pas.', "an English word's joint");
});

test('say fills the blanks; sayParts keeps what is not text as it is', () => {
  assert.equal(Words.say('en', 'perSecond', { n: 5 }), '5 steps/s');
  assert.equal(Words.say('zh', 'perSecond', { n: 5 }), '每秒 5 步');
  assert.equal(Words.say('fr', 'perSecond', { n: 5 }), '5 steps/s', 'a language without a row: English');
  assert.equal(Words.say('en', 'noSuchWord'), 'noSuchWord');
  const code = { code: 'python3 -m http.server' };
  const parts = Words.sayParts('zh', 'linkRefused', { n: 2, c: code, line: 'x' });
  assert.equal(parts.filter((part) => part === code).length, 1);
  assert.match(parts[0], /^链接里的第 $/);
  assert.deepEqual(Words.sayParts('en', 'statusPaused', { k: 'x' }), ['Paused at step ', 'x', '.']);
});

test("the program's words are said as sentences of their language", () => {
  const cases = [
    ['en', 'not quite: the answer is <', 'Not quite: the answer is <.'],
    ['en', 'right', 'Right.'],
    ['en', 'pop: which value comes off?', 'Pop: which value comes off?'],
    ['en', '  the answer is 60  ', 'The answer is 60.'],
    ['zh', '答错了：答案是 <', '答错了：答案是 <。'],
    ['zh', '原因：表中为 <。', '原因：表中为 <。'],
    ['en', '', ''],
  ];
  for (const [lang, text, said] of cases) assert.equal(Words.sentence(lang, text), said, text);
  assert.equal(Words.stop('en', 'top #, read *: push, reduce or pair? (< > =)'),
    'top #, read *: push, reduce or pair? (< > =).', 'the question keeps its letters');
});

// Every file of the page, but the words' own.
function sources(folder) {
  return fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const full = path.join(folder, entry.name);
    if (entry.isDirectory()) return entry.name === 'node_modules' ? [] : sources(full);
    return /\.(js|html)$/.test(entry.name) && !/^words(_\w+)?\.js$/.test(entry.name) ? [full] : [];
  });
}

test('every word is one the page uses, and a joint of two texts is a word too', () => {
  // The page's scripts and its HTML, where a word is named by its key.
  const text = sources(WEB).map((f) => fs.readFileSync(f, 'utf8')).join('\n');
  // Keys made of a prefix and a value.
  const PREFIXES = ['how_', 'way_', 'name_'];
  // The joint that words.js's own sentence() uses.
  const OWN = ['sentence'];
  for (const key of Object.keys(english)) {
    if (OWN.includes(key) || PREFIXES.some((prefix) => key.startsWith(prefix))) continue;
    assert.ok(text.includes("'" + key + "'") || text.includes('"' + key + '"'), 'unused: ' + key);
  }
  // The Chinese words never join to Chinese with ASCII punctuation: "上一题：", not "上一题: ".
  for (const [key, words] of Object.entries(Words.ROWS[0].words)) {
    assert.doesNotMatch(words, /[\u3000-\u9fff}][:,;?!]|[:,;?!] ?[\u3000-\u9fff{]/, key);
  }
  assert.equal(Words.say('zh', 'verdictLast', { q: '栈顶 #' }), '上一题：栈顶 #');
  assert.equal(Words.say('en', 'verdictLast', { q: 'top #' }), 'The last question: top #');
});

test('the language button goes round the rows', () => {
  // From the first, each row once, in their order, and back.
  const round = [Words.LANGUAGES[0]];
  while (round.length <= Words.LANGUAGES.length) round.push(Words.nextLanguage(round[round.length - 1]));
  assert.deepEqual(round, [...Words.LANGUAGES, Words.LANGUAGES[0]]);
  assert.equal(Words.nextLanguage('zh'), Words.LANGUAGES[1]);
  assert.equal(Words.say('en', 'languageButton', { language: Words.nameOf('zh', 'en') }),
    'Show the page in Chinese (the menu keeps its own language: 0 switches it)');
  assert.equal(Words.say('zh', 'languageButton', { language: Words.nameOf('en', 'zh') }),
    '页面改用英文（菜单的语言由 0 切换）');
});
