// The worked examples: a link for each demonstration that opens the page
// in step mode with the example's lines typed, and one for the quiz.
import { LANGUAGES, menuOf } from '../lib/words.js';
import { addressOf } from './address.js';

// Each example: its words' key and the lines it types.
const EXAMPLES = [
  { words: 'exampleExpression', runs: ['12', '3*(7-2)'] },
  { words: 'exampleHanoi', runs: ['11', '3'] },
  { words: 'exampleQueens', runs: ['14', '4'] },
  { words: 'exampleMaze', runs: ['15', ''] },
  { words: 'examplePalindromes', runs: ['7', 'racecar', 'racecat'] },
  { words: 'exampleBrackets', runs: ['10', '{[()]}', '{[(])}'] },
  { words: 'exampleGrowth', runs: ['1'] },
  { words: 'examplePushPop', runs: ['3', '42', '', '4'] },
  { words: 'exampleConversion', runs: ['8', '16', '2', 'ff'] },
  { words: 'examplePalindromeNumbers', runs: ['9', '17'] },
  { words: 'exampleKnapsack', runs: ['13', ''] },
  { words: 'examplePlus', runs: ['12', '1+2*3'] },
  // The quiz asks in the menu's language: a list in the words of the
  // English menu switches the menu (0) first.
  { words: 'exampleQuiz', runs: ['12', '3*(7-2)'], mode: 'quiz', inMenuLanguage: true },
];

// list: the examples' list; language: the page's (language.js).
export function createExamples(list, language) {
  const { t } = language;

  function show() {
    list.replaceChildren();
    // The program starts with the menu of the page's first language.
    const switchMenu = menuOf(language.lang()) !== menuOf(LANGUAGES[0]) ? ['0'] : [];
    for (const example of EXAMPLES) {
      const item = document.createElement('li');
      const link = document.createElement('a');
      const runs = example.inMenuLanguage ? switchMenu.concat(example.runs) : example.runs;
      link.href = addressOf(example.mode || 'step', runs, window.location.pathname);
      link.textContent = t(example.words);
      item.append(link);
      list.append(item);
    }
  }
  language.onPageChange(show);
  show();
}
