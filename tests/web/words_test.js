// The page's words (web/words.js), in node: every language's table has the
// same words with the same blanks, so that a language is one more table.
//   node --test tests/web/words_test.js
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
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

test('a run\'s title in the words of each language, from its run event', () => {
  const cases = [
    [{ item: 12, title: 'expression 1+2', line: '1+2' }, 'expression 1+2', '表达式 1+2'],
    [{ item: 11, title: 'hanoi 1 disk', disks: 1 }, 'hanoi 1 disk', '汉诺塔 1 个盘'],
    [{ item: 14, title: '4 queens, stack search', n: 4, search: 'stack' }, '4 queens, stack search', '4 皇后，栈搜索'],
    [{ item: 3, title: 'push 42' }, 'push 42', '入栈 42'],
    [{ item: 7, title: 'palindrome ab', line: ['a', 'b'] }, 'palindrome ab', '回文 ab'],
    [{ item: 99, title: 'something new' }, 'something new', 'something new'],
  ];
  for (const [run, en, zh] of cases) {
    assert.equal(Words.runTitle('en', run), en);
    assert.equal(Words.runTitle('zh', run), zh);
  }
});

test('the language button goes round the tables; a text is Chinese when it has Chinese characters', () => {
  assert.equal(Words.nextLanguage('zh'), 'en');
  assert.equal(Words.nextLanguage('en'), 'zh');
  assert.equal(Words.say('en', 'languageButton', { language: Words.nameOf('zh', 'en') }),
    'Show the page in Chinese (the menu keeps its own language: 0 switches it)');
  assert.equal(Words.say('zh', 'languageButton', { language: Words.nameOf('en', 'zh') }),
    '页面改用英文（菜单的语言由 0 切换）');
  assert.equal(Words.languageOf('栈顶 #，读到 *：入栈、归约还是配对？(< > =)'), 'zh');
  assert.equal(Words.languageOf('top #, read *: push, reduce or pair? (< > =)'), 'en');
  assert.equal(Words.languageOf('(１)'), 'zh', 'full-width forms');
});
