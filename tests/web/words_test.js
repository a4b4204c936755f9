// The page's words (web/words.js), in node: every language's table has the
// same words with the same blanks, so that a language is one more table.
//   node --test tests/web/words_test.js
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');

const Words = require(path.join(__dirname, '..', '..', 'web', 'words.js'));

const blanks = (text) => (text.match(/\{[a-z]+\}/gi) || []).sort();

test('every table has every word of the others, with the same blanks', () => {
  assert.deepEqual(Words.LANGUAGES, ['zh', 'en'], 'Chinese first, as the menu');
  const [first, ...others] = Words.LANGUAGES;
  for (const lang of others) {
    assert.deepEqual(Object.keys(Words.WORDS[lang]).sort(), Object.keys(Words.WORDS[first]).sort(), lang);
    for (const [key, text] of Object.entries(Words.WORDS[first])) {
      assert.deepEqual(blanks(Words.WORDS[lang][key]), blanks(text), lang + ': ' + key);
    }
  }
  for (const lang of Words.LANGUAGES) {
    assert.equal(Words.forMenu(Words.WORDS[lang].menu), lang);
    assert.notEqual(Words.nameOf(Words.nextLanguage(lang), lang), undefined);
  }
});

test('say fills the blanks; sayParts keeps what is not text as it is', () => {
  assert.equal(Words.say('en', 'perSecond', { n: 5 }), '5 steps/s');
  assert.equal(Words.say('zh', 'perSecond', { n: 5 }), '每秒 5 步');
  assert.equal(Words.say('fr', 'perSecond', { n: 5 }), '5 steps/s', 'a language without a table: English');
  assert.equal(Words.say('en', 'noSuchWord'), 'noSuchWord');
  const code = { code: 'python3 -m http.server' };
  const parts = Words.sayParts('zh', 'fromDisk', { command: code, url: { code: 'http://127.0.0.1:8000/' } });
  assert.equal(parts.filter((part) => part === code).length, 1);
  assert.match(parts[0], /^本页不能/);
  assert.deepEqual(Words.sayParts('en', 'statusPaused', { k: 'x' }), ['Paused at step ', 'x', '.']);
});

test('every word is one the page uses, and a joint of two texts is a word too', () => {
  // The page's scripts and its HTML, where a word is named by its key.
  const web = path.join(__dirname, '..', '..', 'web');
  const sources = [...fs.readdirSync(web).filter((f) => /\.(js|html)$/.test(f)).map((f) => path.join(web, f)),
    ...fs.readdirSync(path.join(web, 'items')).map((f) => path.join(web, 'items', f))]
    .filter((f) => !f.endsWith('words.js')).map((f) => fs.readFileSync(f, 'utf8')).join('\n');
  // Keys made of a prefix and a value.
  const PREFIXES = ['how_', 'way_', 'name_'];
  const OWN = ['htmlLang', 'menu', 'languageName'];
  for (const key of Object.keys(Words.WORDS.en)) {
    if (OWN.includes(key) || PREFIXES.some((prefix) => key.startsWith(prefix))) continue;
    assert.ok(sources.includes("'" + key + "'") || sources.includes('"' + key + '"'), 'unused: ' + key);
  }
  // The Chinese words never join to Chinese with ASCII punctuation: "上一题：", not "上一题: ".
  for (const [key, text] of Object.entries(Words.WORDS.zh)) {
    assert.doesNotMatch(text, /[\u3000-\u9fff}][:,;?!]|[:,;?!] ?[\u3000-\u9fff{]/, key);
  }
  assert.equal(Words.say('zh', 'verdictLast', { q: '栈顶 #' }), '上一题：栈顶 #');
  assert.equal(Words.say('en', 'verdictLast', { q: 'top #' }), 'The last question: top #');
});

test('the language button goes round the tables', () => {
  assert.equal(Words.nextLanguage('zh'), 'en');
  assert.equal(Words.nextLanguage('en'), 'zh');
  assert.equal(Words.say('en', 'languageButton', { language: Words.nameOf('zh', 'en') }),
    'Show the page in Chinese (the menu keeps its own language: 0 switches it)');
  assert.equal(Words.say('zh', 'languageButton', { language: Words.nameOf('en', 'zh') }),
    '页面改用英文（菜单的语言由 0 切换）');
});
