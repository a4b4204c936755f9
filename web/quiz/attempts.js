// The attempts of an assignment, as the page keeps them between visits (in
// localStorage outside a learning system, in cmi.suspend_data inside one,
// lms.js): the attempt made last, its answers so far, whether it reached its
// end (the program showed its score), and the best attempt before it.
//
//   {name, attempt, asked, right, done, best: {attempt, asked, right} | null}
//
// `attempt` is 0 before the first. The page starts the next visit's program
// at nextAttempt(): the attempt after the last one once that one has
// answered anything or reached its end, so that a student who has seen an
// attempt's exercises gets new ones; the same attempt again when it was left
// before its first answer. The best attempt is the one with the most right
// answers, and of those the one that asked fewest, as `sqstack --report`
// counts a record's best attempt.

export function freshAttempts(name) {
  return { name: String(name), attempt: 0, asked: 0, right: 0, done: false, best: null };
}

const count = (n) => Number.isInteger(n) && n >= 0;

function counts(data) {
  return data !== null && typeof data === 'object' && Number.isInteger(data.attempt) && data.attempt >= 1 &&
    count(data.asked) && count(data.right) && data.right <= data.asked;
}

// What was kept for the assignment `name` (parsed JSON, or anything else),
// checked: the attempts, or fresh ones when it holds none of that name.
export function readAttempts(data, name) {
  if (data === null || typeof data !== 'object' || data.name !== String(name) ||
      !Number.isInteger(data.attempt) || data.attempt < 0) return freshAttempts(name);
  const state = freshAttempts(name);
  if (data.attempt >= 1 && counts(data)) {
    Object.assign(state, { attempt: data.attempt, asked: data.asked, right: data.right, done: data.done === true });
  }
  if (counts(data.best)) state.best = { attempt: data.best.attempt, asked: data.best.asked, right: data.best.right };
  return state;
}

// The better of two attempts' counts (either may be null).
export function better(a, b) {
  if (a === null) return b;
  if (b === null) return a;
  if (b.right > a.right || (b.right === a.right && b.asked < a.asked)) return b;
  return a;
}

// The attempt the next program starts at.
export function nextAttempt(state) {
  if (state.attempt === 0) return 1;
  return state.asked > 0 || state.done ? state.attempt + 1 : state.attempt;
}

// The best attempt so far, the one being made among them: {attempt, asked,
// right}, or null when none has answered anything.
export function bestAttempt(state) {
  const current = state.attempt >= 1 && state.asked > 0
    ? { attempt: state.attempt, asked: state.asked, right: state.right } : null;
  return better(state.best, current);
}

// Attempt `n` begins (a program started at it, or its first run): the one
// before, when it is another, goes among the best.
export function beginAttempt(state, n) {
  if (n === state.attempt) return state;
  return Object.assign(freshAttempts(state.name), { attempt: n, best: bestAttempt(state) });
}

// An answer of the attempt being made.
export function answerOf(state, right) {
  return Object.assign({}, state, { asked: state.asked + 1, right: state.right + (right ? 1 : 0) });
}

// The attempt being made reached its end.
export function attemptDone(state) {
  return state.attempt >= 1 ? Object.assign({}, state, { done: true }) : state;
}

// Whether attempt `n` may be made under a limit of `most` attempts (null:
// as many as wanted).
export function allowed(n, most) {
  return most === null || n <= most;
}
