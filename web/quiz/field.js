// The quiz's field for an open answer (a value, a character, a digit of a
// large base), with the forms the answer may take; its answer is typed for
// the program as the buttons' are.
import { allowedWords, typedReply } from './answers.js';

// env: {typed (the field's form), field, fieldLabel, submit, allowed, t(key,
//       values), reply(line): types the line for the program}
export function createField(env) {
  let form = null;   // the form of the open question's answer, or null

  // The field for an open question whose answer takes `form`, or none
  // (null); `base`: the base of a digit's answer.
  function show(openForm, base) {
    form = openForm;
    env.typed.hidden = form === null;
    if (form === null) return;
    env.fieldLabel.textContent = env.t('quizTypeLabel');
    env.submit.textContent = env.t('quizSubmit');
    env.allowed.textContent = allowedWords(env.t, form, base);
    env.field.setAttribute('aria-describedby', env.allowed.id);
  }

  env.typed.addEventListener('submit', (event) => {
    event.preventDefault();
    if (form === null) return;
    const reply = typedReply(form, env.field.value);
    if (reply !== null) env.reply(reply);
  });

  return {
    show,
    clear: () => { env.field.value = ''; },
    shown: () => !env.typed.hidden,
    element: env.field,
  };
}
