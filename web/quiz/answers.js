// The quiz's answers as the page shows them, by the form of the answer
// (the question's `form`: number, character, digit, yes-no, relation, pegs,
// push-or-skip, column, way; doc/trace-events.md): what an answer means on
// its button, the hint of the field for an open answer, and a blank typed
// alone. No kind of question is named here: a question of a new kind whose
// answers take one of these forms is shown as its form says.

const DIGITS = '0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ';

// The meaning of each answer of the forms whose answers are symbols: keys
// of the page's words.
const MEANINGS = {
  relation: { '<': 'meaning_relation_lt', '>': 'meaning_relation_gt', '=': 'meaning_relation_eq' },
  'yes-no': { y: 'meaning_yes', n: 'meaning_no' },
  'push-or-skip': { p: 'meaning_push', s: 'meaning_skip' },
  way: { r: 'meaning_way_r', d: 'meaning_way_d', l: 'meaning_way_l', u: 'meaning_way_u', b: 'meaning_way_b' },
};

// The words' key of what `answer` means, or null.
export function meaningOf(form, answer) {
  const meanings = MEANINGS[form];
  return (meanings && meanings[answer]) || null;
}

// An answer's symbol on its button, in `t`'s words: two pegs as a move.
export function symbolOf(t, form, answer) {
  const text = String(answer);
  return form === 'pegs' && /^[ABC]{2}$/.test(text) ? t('pegsMove', { from: text[0], to: text[1] }) : text;
}

// The digits of a base, as ranges: 0-9 a-z A-F.
export function digitRanges(base) {
  const parts = [];
  for (const [from, to] of [[0, 9], [10, 35], [36, 61]]) {
    if (base <= from) break;
    const last = Math.min(to, base - 1);
    parts.push(last === from ? DIGITS[from] : DIGITS[from] + '-' + DIGITS[last]);
  }
  return parts.join(' ');
}

// What the field for an open answer takes, in `t`'s words; `base`: the
// base of a digit's answer.
export function allowedWords(t, form, base) {
  if (form === 'digit') return base > 1 ? t('quizAllowedDigits', { digits: digitRanges(base) }) : '';
  if (form === 'character') return t('quizAllowedCharacter');
  return t('quizAllowedNumber');
}

// A line typed in the field as the reply: blanks alone are, as in the
// terminal, the answer "space" where the answer is a character, and
// elsewhere no answer ("show me"); null when nothing is typed.
export function typedReply(form, text) {
  const line = String(text).replace(/[\u0000-\u001f\u007f-\u009f]/g, '');
  if (line === '') return null;
  if (line.trim() !== '') return line;
  return form === 'character' ? 'space' : '';
}

// The key that answers `choice` outside the terminal: its one character.
export function keyOf(choice) {
  return [...choice].length === 1 ? choice : null;
}
