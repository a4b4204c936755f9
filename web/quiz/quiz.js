// The quiz on the page (sqstack --quiz). Before a step is shown the program
// asks what it will be: it sends the question as a trace event, writes it
// in the terminal and reads the next line as the answer. The quiz's box
// shows the question (choices.js: a button for each answer when the answers
// are few; field.js: else a field with the forms it may take); a button,
// the field or the answer's key outside the terminal types the answer and
// Enter, as the touch bar's keys do. After the reply the program sends its
// answer event: the box shows its verdict and reason (verdict.js) and the
// running score beside the question; the live region says them, the score
// and the next question (speech.js). At the run's end the box clears, and
// the keyboard's focus, when it was in the box, goes to the terminal.
//
// Every word here follows the menu's language, as the program's questions
// do: the program's own words come with its events, the page's are those
// of its controls.
import { htmlLang, say } from '../lib/words.js';
import { keyOf } from './answers.js';
import { createChoices } from './choices.js';
import { createField } from './field.js';
import { showVerdict } from './verdict.js';
import { answerWords, createSpeech, questionWords } from './speech.js';

// env: {box, heading, score, question, choices, typed (the field's form),
//       field, fieldLabel, submit, allowed, verdict, note (the box's parts),
//       language(): the menu's language, as the program said it,
//       answer(text): types text and Enter for the program,
//       announce(text, lang): the live region, focusAway(): the focus to
//       the terminal}
export function createQuiz(env) {
  const t = (key, values) => say(env.language(), key, values);

  let phase = 'idle';    // 'idle', 'open' (waits for its answer) or 'answered'
  let asked = null;      // the question's event
  let askedIn = null;    // the menu's language when it was asked
  let askedState = null; // the panel's state at the question
  let given = null;      // the answer given, or null when none came
  let count = 0;         // questions asked in this run
  let score = { asked: 0, right: 0 };
  let last = null;       // {answer (event), lang} of the newest answer
  let over = null;       // the end event of the run the box shows, once it is over
  let focusWanted = null; // the element that had the focus in the box before the answer

  const speech = createSpeech(env.announce);
  const choices = createChoices({ choices: env.choices, t, choose });
  const field = createField({
    typed: env.typed, field: env.field, fieldLabel: env.fieldLabel, submit: env.submit,
    allowed: env.allowed, t, reply: choose,
  });

  function askedChoices() {
    return asked !== null && Array.isArray(asked.choices) ? asked.choices.map(String) : [];
  }

  // ---- the box ----------------------------------------------------------------

  // An element of the box that takes keys now.
  function usable(element) {
    return element !== null && element !== document.body && env.box.contains(element) &&
      !element.disabled && element.closest('[hidden]') === null;
  }

  // The focus stays in the box while the quiz asks: on the button or the
  // field of the question asked, from one question to the next; once the
  // run is over, it goes to the terminal, which waits.
  function keepFocus(hadFocus) {
    const active = document.activeElement;
    if (phase === 'answered') {
      if (hadFocus) focusWanted = active;
      return;
    }
    if (!hadFocus && focusWanted === null) return;
    const wanted = focusWanted;
    focusWanted = null;
    if (usable(active)) return;
    if (phase === 'idle') {
      env.focusAway();
      return;
    }
    const target = usable(wanted) ? wanted : choices.first() || (field.shown() ? field.element : null);
    if (target !== null) target.focus();
  }

  function show() {
    const hadFocus = env.box.contains(document.activeElement) && document.activeElement !== env.box;
    env.box.dataset.phase = phase;
    env.box.dataset.count = String(count);
    env.heading.textContent = t('quizHeading');
    env.score.textContent = score.asked > 0 ? t('quizScore', { r: score.right, q: score.asked }) : '';
    const form = asked === null ? '' : String(asked.form || '');
    const shownChoices = phase === 'idle' ? [] : askedChoices();
    choices.show(shownChoices, form, phase === 'open');
    const typed = phase === 'open' && shownChoices.length === 0;
    field.show(typed ? form : null, askedState && Number(askedState.to));
    showVerdict(env.verdict, last, phase !== 'answered' && phase !== 'idle', t, env.language());
    if (phase === 'idle') {
      env.question.textContent = '';
      env.question.hidden = true;
      env.note.textContent = over === null ? t('quizIdle')
        : over.asked > 0 ? t('quizRunOver', { r: over.right, q: over.asked }) : t('quizRunOverNone');
    } else {
      env.question.hidden = false;
      env.question.textContent = asked.question;
      // In the language the program asked in.
      env.question.lang = htmlLang(askedIn);
      env.note.textContent = phase !== 'open' ? '' : t(shownChoices.length === 0 ? 'quizType'
        : shownChoices.some((choice) => keyOf(choice) !== null) ? 'quizChoose' : 'quizChooseNoKeys');
    }
    keepFocus(hadFocus);
  }

  // ---- the program's events ------------------------------------------------------

  // A question event of the run on the panel; `state`: the panel's state
  // it was asked at.
  function ask(event, state) {
    asked = event;
    askedIn = env.language();
    askedState = state;
    given = null;
    count += 1;
    phase = 'open';
    field.clear();
    show();
    speech.say(questionWords(askedIn, event, count), askedIn);
  }

  // The program's answer event: the verdict.
  function answered(event) {
    score.asked += 1;
    if (event.right === true) score.right += 1;
    phase = 'answered';
    if (given === null) given = typeof event.given === 'string' ? event.given : '';
    last = { answer: event, lang: env.language() };
    show();
    speech.say(answerWords(last.lang, event, score), last.lang);
  }

  // Answers the open question with `choice`, as if typed.
  function choose(choice) {
    if (phase !== 'open') return;
    given = choice;
    env.answer(choice);
  }

  // The program took a line (null: its read was stopped, or the input ended).
  function lineTaken(line) {
    if (phase !== 'open') return;
    given = line;
  }

  // A run starts: its questions are counted afresh.
  function runStarted() {
    speech.reset();
    phase = 'idle';
    asked = null;
    askedIn = null;
    askedState = null;
    given = null;
    count = 0;
    score = { asked: 0, right: 0 };
    last = null;
    over = null;
    show();
  }

  // A run is over: the box clears; the run's score stays in the results.
  function runEnded(event) {
    phase = 'idle';
    asked = null;
    over = event;
    show();
    if (event.asked > 0) {
      const lang = env.language();
      speech.say(t('quizRunOver', { r: event.right, q: event.asked }), lang);
    }
  }

  // Outside the terminal, the key of an answer chooses it.
  function choiceForKey(key) {
    return phase === 'open' ? choices.forKey(askedChoices(), key) : null;
  }

  show();

  return {
    ask, answered, lineTaken, runStarted, runEnded,
    asked: () => count,
    // A question waits for its answer: the line the program reads now is
    // the reply to it.
    open: () => phase === 'open',
    reset: runStarted,
    wantsKey: (key) => choiceForKey(key) !== null,
    key: (key) => {
      const choice = choiceForKey(key);
      if (choice !== null) choose(choice);
    },
    languageChanged: show,
    // Nothing the quiz is about to say is still waiting for a later task
    // (the page's tests wait for this before they look).
    settled: speech.settled,
    // For the page's tests.
    debug: () => ({
      phase, count, question: asked === null ? null : asked.question, given,
      score: Object.assign({}, score),
      verdict: env.verdict.textContent,
      verdictClass: env.verdict.className,
      reason: last === null ? null : (Array.isArray(last.answer.reason) ? last.answer.reason.map(String) : []),
      choices: [...env.choices.children].map((b) => ({
        choice: b.dataset.choice, label: b.textContent, disabled: b.disabled,
        key: b.getAttribute('aria-keyshortcuts'),
      })),
      field: field.shown(),
      allowed: env.allowed.textContent,
      note: env.note.textContent,
    }),
  };
}
