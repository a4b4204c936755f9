// The quiz's question on the page (sqstack --quiz). Before a step is shown the
// program asks what it will be: it sends the question as a trace event, writes
// it in the terminal and reads the next line as the answer. The page shows the
// question with one button per answer when the answers are few; a button (or
// its key, outside the terminal) types its answer and Enter, as the touch
// bar's keys do. Once a line is given to the program, the question is
// answered, however it came: a button, the terminal, a line of the address.
// Whether it was right the program says in the terminal.
'use strict';

(function (exports) {
  const Words = window.SqstackWords;

  // env: {box (the #quiz element), question, choices, note (its parts),
  //       t(key, values), answer(text): types text and Enter for the program}
  function createQuiz(env) {
    const { t } = env;

    let phase = 'idle';    // 'idle', 'open' (waits for its answer) or 'answered'
    let asked = null;      // the question's event
    let given = null;      // the answer given, or null when none came
    let count = 0;         // questions asked in this run

    function keyOf(choice) {
      return [...choice].length === 1 ? choice : null;
    }

    // The buttons are kept while the answers stay the same, so that the focus
    // stays on the button pressed from one question to the next.
    function showChoices(choices) {
      const buttons = [...env.choices.children];
      const same = buttons.length === choices.length &&
        buttons.every((button, i) => button.dataset.choice === choices[i]);
      if (!same) {
        const focused = env.choices.contains(document.activeElement);
        env.choices.replaceChildren();
        for (const choice of choices) {
          const button = document.createElement('button');
          button.type = 'button';
          button.className = 'choice';
          button.dataset.choice = choice;
          button.textContent = choice;
          button.lang = 'en';
          button.setAttribute('translate', 'no');
          const key = keyOf(choice);
          if (key !== null) button.setAttribute('aria-keyshortcuts', key);
          button.addEventListener('click', () => choose(choice));
          env.choices.append(button);
        }
        if (focused && env.choices.firstChild) env.choices.firstChild.focus();
      }
      for (const button of env.choices.children) {
        if (phase === 'open') button.removeAttribute('aria-disabled');
        else button.setAttribute('aria-disabled', 'true');
        button.classList.toggle('chosen', phase === 'answered' && given !== null &&
          given.replace(/\s/g, '').toLowerCase() === button.dataset.choice.toLowerCase());
      }
      env.choices.hidden = choices.length === 0;
    }

    function show() {
      env.box.dataset.phase = phase;
      env.box.dataset.count = String(count);
      if (phase === 'idle') {
        env.question.textContent = '';
        env.question.hidden = true;
        showChoices([]);
        env.note.textContent = t('quizIdle');
        return;
      }
      env.question.hidden = false;
      env.question.textContent = asked.question;
      // In the language the program asks in.
      env.question.lang = Words.say(Words.languageOf(asked.question), 'htmlLang');
      const choices = Array.isArray(asked.choices) ? asked.choices.map(String) : [];
      showChoices(choices);
      if (phase === 'open') {
        env.note.textContent = t(choices.length === 0 ? 'quizType'
          : choices.some((choice) => keyOf(choice) !== null) ? 'quizChoose' : 'quizChooseNoKeys');
      } else if (given === null) {
        env.note.textContent = t('quizStopped');
      } else {
        env.note.textContent = t(given === '' ? 'quizAnsweredEmpty' : 'quizAnswered', { a: given });
      }
    }

    // A question event of the run on the panel.
    function ask(event) {
      asked = event;
      given = null;
      count += 1;
      phase = 'open';
      show();
    }

    // Answers the open question with `choice`, as if typed.
    function choose(choice) {
      if (phase !== 'open') return;
      phase = 'answered';
      given = choice;
      show();
      env.answer(choice);
    }

    // The program took a line (null: its read was stopped, or the input ended).
    function lineTaken(line) {
      if (phase !== 'open') return;
      phase = 'answered';
      given = line;
      show();
    }

    // A run starts: its questions are counted afresh.
    function runStarted() {
      phase = 'idle';
      asked = null;
      given = null;
      count = 0;
      show();
    }

    // A run is over: a question it left open goes unanswered.
    function runEnded() {
      lineTaken(null);
    }

    // Outside the terminal, the key of an answer chooses it.
    function choiceForKey(key) {
      if (phase !== 'open' || !Array.isArray(asked.choices)) return null;
      const found = asked.choices.map(String).find((choice) => {
        const own = keyOf(choice);
        // A letter with Shift or Caps Lock is the same answer.
        return own !== null &&
          (own === key || (/^[a-z]$/i.test(key) && own.toLowerCase() === key.toLowerCase()));
      });
      return found === undefined ? null : found;
    }

    show();

    return {
      ask, lineTaken, runStarted, runEnded,
      asked: () => count,
      reset: runStarted,
      wantsKey: (key) => choiceForKey(key) !== null,
      key: (key) => {
        const choice = choiceForKey(key);
        if (choice !== null) choose(choice);
      },
      languageChanged: show,
      // For the page's tests.
      debug: () => ({
        phase, count, question: asked === null ? null : asked.question, given,
        choices: [...env.choices.children].map((b) => ({
          choice: b.dataset.choice, disabled: b.getAttribute('aria-disabled') === 'true',
          chosen: b.classList.contains('chosen'), key: b.getAttribute('aria-keyshortcuts'),
        })),
        note: env.note.textContent,
      }),
    };
  }

  exports.createQuiz = createQuiz;
})(window.SqstackQuiz = {});
