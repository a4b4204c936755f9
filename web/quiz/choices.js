// The quiz's buttons, one for each answer of a question whose answers are
// few: the answer's symbol and what it means ("< push"), its key as its
// shortcut. The buttons are kept while the answers stay the same, so that
// the focus stays on the button pressed from one question to the next.
import { keyOf, meaningOf, symbolOf } from './answers.js';

// env: {choices (the buttons' group), t(key, values), choose(choice)}
export function createChoices(env) {
  const group = env.choices;

  // Shows `choices` of the form `form`, usable when `open`.
  function show(choices, form, open) {
    const buttons = [...group.children];
    const same = buttons.length === choices.length &&
      buttons.every((button, i) => button.dataset.choice === choices[i] && button.dataset.form === form);
    if (!same) {
      const focused = group.contains(document.activeElement);
      group.replaceChildren();
      for (const choice of choices) {
        const button = document.createElement('button');
        button.type = 'button';
        button.className = 'choice';
        button.dataset.choice = choice;
        button.dataset.form = form;
        button.setAttribute('translate', 'no');
        const key = keyOf(choice);
        if (key !== null) button.setAttribute('aria-keyshortcuts', key);
        button.addEventListener('click', () => env.choose(choice));
        group.append(button);
      }
      if (focused && group.firstChild) group.firstChild.focus();
    }
    for (const button of group.children) {
      const choice = button.dataset.choice;
      const meaningKey = meaningOf(form, choice);
      const symbolText = symbolOf(env.t, form, choice);
      const meaningText = meaningKey ? env.t(meaningKey) : '';
      if (button.dataset.shown !== symbolText + '\n' + meaningText) {
        button.dataset.shown = symbolText + '\n' + meaningText;
        button.replaceChildren();
        const symbol = document.createElement('span');
        symbol.className = 'symbol';
        symbol.lang = 'en';
        symbol.textContent = symbolText;
        button.append(symbol);
        if (meaningText !== '') {
          const meaning = document.createElement('span');
          meaning.className = 'meaning';
          meaning.textContent = meaningText;
          button.append(' ', meaning);
        }
      }
      button.disabled = !open;
    }
    group.hidden = choices.length === 0;
  }

  // The choice among `choices` that the key `key` answers, or null.
  function forKey(choices, key) {
    const found = choices.find((choice) => {
      const own = keyOf(choice);
      // A letter with Shift or Caps Lock is the same answer.
      return own !== null &&
        (own === key || (/^[a-z]$/i.test(key) && own.toLowerCase() === key.toLowerCase()));
    });
    return found === undefined ? null : found;
  }

  return { show, forKey, first: () => group.firstChild };
}
