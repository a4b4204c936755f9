// An assignment on the page (index.html?assignment=hw3&items=12:2+11:1):
// the query's keys become the assignment's file in the program's folder,
// and the program runs as `sqstack --assignment=assignment.txt
// --student=ID --attempt=N`. The student is the learning system's
// cmi.core.student_id, or the query's `student`, or else the name the page
// asks for once (its own small form, remembered in this browser for the
// assignment). The attempts are kept between visits (quiz/attempts.js): in
// the learning system's cmi.suspend_data (quiz/lms.js), or in localStorage
// outside one. At an attempt's end the page shows its score and "Try
// again", which answers the program's offer of another attempt (y), or,
// once the program has ended, starts it again at the next attempt. A file
// the program refuses is said in the page's words, without the program's
// "sqstack:" and the file's name in its folder.
import { allowed, answerOf, attemptDone, beginAttempt, bestAttempt, freshAttempts, nextAttempt, readAttempts }
  from '../quiz/attempts.js';
import { controlIn, escaped } from '../terminal/driver.js';

// The file's name in the program's folder.
export const FILE = 'assignment.txt';

// The program's offer of another attempt, in each of its menu's languages,
// as the terminal's row shows it (src/program/assignment_words.cpp).
export const OFFERS = ['Another attempt, with new exercises? (y/n)', '再做一次（换新的练习）吗？(y/n)'];

// The query's word for a key of the file.
const queryKey = (key) => (key === 'name' ? 'assignment' : key);

// The assignment's file: a `key = value` line for each of its fields.
export function assignmentText(fields) {
  return fields.map(([key, value]) => key + ' = ' + value + '\n').join('');
}

// The first of the assignment's values (the student's among them) that
// holds a control character, {key, c}, or null: such a value would make
// lines of its own in the file.
export function valueRefused(assignment) {
  const values = assignment.fields.map(([key, value]) => [queryKey(key), value]);
  if (assignment.student !== null) values.push(['student', assignment.student]);
  for (const [key, value] of values) {
    const found = controlIn(value);
    if (found !== null) return { key, c: escaped(found) };
  }
  return null;
}

// The page's words (lib/words.js keys and values) for the program's reason,
// by the reason's own words; a reason not here is shown as the program said
// it.
const REASONS = [
  [/^the assignment has no 'items' line$/, () => ['assignmentNoItems', {}]],
  [/^'(\w+)' has no value$/, (m) => ['assignmentNoValue', { key: queryKey(m[1]) }]],
  [/^'(\w+)' is given twice$/, (m) => ['assignmentTwice', { key: queryKey(m[1]) }]],
  [/^item '(.*)' has no exercises \(the items that have: (.*)\)$/,
    (m) => ['assignmentNoItem', { item: m[1], items: m[2] }]],
  [/^item (\S+) has the level '(.*)': a level is 1, 2 or 3$/,
    (m) => ['assignmentLevel', { item: m[1], level: m[2] }]],
  [/^(runs|questions|attempts) is '(.*)': a whole number from 1 to (\d+)$/,
    (m) => ['assignmentNumber', { key: m[1], value: m[2], most: m[3] }]],
  [/^(mode|language|whole) is '(.*)': (\S+) or (\S+)$/,
    (m) => ['assignmentOneOf', { key: m[1], value: m[2], a: m[3], b: m[4] }]],
];

// The program's line about the assignment on standard error: {words,
// reason} (words null when the page has none for it), or null when the
// line is about something else.
export function assignmentRefusal(line) {
  const text = String(line).trim();
  const escapedFile = FILE.replace(/\./g, '\\.');
  const found = new RegExp('^sqstack: (?:cannot read the assignment )?\'?' + escapedFile + '\'?(?::\\d+)?:? (.+)$')
    .exec(text);
  if (found === null) return null;
  const reason = found[1];
  for (const [pattern, words] of REASONS) {
    const m = pattern.exec(reason);
    if (m !== null) return { words: words(m), reason };
  }
  return { words: null, reason };
}

// The most attempts the query allows (null: as many as wanted): its
// `attempts`, or 1 in an exam.
export function attemptsAllowed(fields) {
  const given = fields.filter(([key]) => key === 'attempts').map(([, value]) => value.trim());
  if (given.length > 0 && /^\d{1,6}$/.test(given[0]) && Number(given[0]) >= 1) return Number(given[0]);
  return fields.some(([key, value]) => key === 'mode' && value.trim() === 'exam') ? 1 : null;
}

// Where the attempts are kept outside a learning system: one entry of
// localStorage for each assignment and student, and one for the name the
// page asked for.
function localStore(storage, name) {
  const get = (key) => {
    try {
      return storage.getItem(key);
    } catch (error) {
      return null;
    }
  };
  const put = (key, value) => {
    try {
      storage.setItem(key, value);
    } catch (error) {
      // Storage is full or refused: the page works on without it.
    }
  };
  const attemptsKey = (student) => 'sqstack-attempts:' + JSON.stringify([name, student]);
  return {
    name: () => get('sqstack-student:' + name),
    keepName: (student) => put('sqstack-student:' + name, student),
    attempts(student) {
      try {
        return readAttempts(JSON.parse(get(attemptsKey(student))), name);
      } catch (error) {
        return freshAttempts(name);
      }
    },
    keep: (student, state) => put(attemptsKey(student), JSON.stringify(state)),
  };
}

// env: {assignment: {name, fields, student} (address.js), language
//       (language.js), term (the terminal), lms (quiz/lms.js), storage
//       (localStorage, or null when the browser keeps nothing), answer(text): types text and Enter for the
//       program, restart(): starts the program again, running(): whether
//       it runs, focusAway(): the focus to the terminal, parts: {section, heading, who, form, label, field, start,
//       note, score, tryAgain, status, restart (the page's own "start
//       again")}}
export function createAssignment(env) {
  const { assignment, language, parts } = env;
  const { t } = language;
  const name = assignment.name;
  const most = attemptsAllowed(assignment.fields);
  const local = localStore(env.storage, name);
  const refusedValue = valueRefused(assignment);

  let student = null;     // the student's id, once known
  let inLms = false;      // the attempts are the learning system's
  let state = freshAttempts(name);
  let starting = 0;       // the attempt the program was started at
  // 'asking' (the name), 'running', 'offer' (the program offers another
  // attempt), 'ended', 'spent' (no attempt left), 'refused' (the program, or
  // the page, refused the assignment)
  let phase = 'asking';
  let refusal = null;     // [key, values] of the page's words, or {reason} as the program said it
  let readyThen = null;

  parts.section.hidden = false;

  function keep(commit) {
    if (inLms) env.lms.keepAttempts(state, commit);
    else if (student !== null) local.keep(student, state);
  }

  function show() {
    parts.heading.textContent = t('assignmentHeading', { name });
    parts.who.textContent = student === null ? '' : t('assignmentWho', { student, n: state.attempt || starting || 1 });
    parts.who.hidden = student === null;
    parts.form.hidden = phase !== 'asking';
    parts.label.textContent = t('assignmentAsk');
    parts.start.textContent = t('assignmentStart');
    parts.note.textContent = t('assignmentAskNote');
    const lines = [];
    if (phase === 'offer' || phase === 'ended' || phase === 'spent') {
      if (state.attempt >= 1 && (state.done || state.asked > 0)) {
        lines.push(t('assignmentScore', { n: state.attempt, r: state.right, q: state.asked }));
      }
      const best = bestAttempt(state);
      if (best !== null && best.attempt !== state.attempt) {
        lines.push(t('assignmentBest', { n: best.attempt, r: best.right, q: best.asked }));
      }
      if (phase === 'spent') lines.push(t('assignmentNoMore', { most }));
    }
    parts.score.textContent = lines.join(' ');
    parts.score.hidden = lines.length === 0;
    parts.tryAgain.textContent = t('assignmentTryAgain');
    parts.tryAgain.title = t('assignmentTryAgainTitle');
    parts.tryAgain.hidden = !(phase === 'offer' || (phase === 'ended' && allowed(nextAttempt(state), most)));
    parts.restart.hidden = phase === 'spent' || phase === 'refused' ||
      (phase === 'ended' && !allowed(nextAttempt(state), most));
    if (refusal === null) {
      parts.status.hidden = true;
      parts.status.textContent = '';
    } else {
      const reason = Array.isArray(refusal) ? t(...refusal) : refusal.reason;
      parts.status.textContent = t('assignmentRefused', { reason });
      parts.status.hidden = false;
    }
  }
  language.onPageChange(show);

  // The student is known: the attempts kept for them; the program may start
  // unless every attempt allowed is made.
  function known(id) {
    student = id;
    inLms = env.lms.connected();
    // An id that the program would refuse (a learning system's, or one
    // kept in this browser): refused here, in the page's words.
    const control = controlIn(id);
    if (control !== null) {
      refusal = ['assignmentControl', { key: 'student', c: escaped(control) }];
      phase = 'refused';
      document.getElementById('loading').hidden = true;
      show();
      return;
    }
    state = inLms ? env.lms.attempts(name) : local.attempts(student);
    if (!allowed(nextAttempt(state), most)) {
      phase = 'spent';
      document.getElementById('loading').hidden = true;
      show();
      return;
    }
    phase = 'running';
    show();
    readyThen();
  }

  parts.form.addEventListener('submit', (event) => {
    event.preventDefault();
    const id = parts.field.value.trim();
    if (id === '' || controlIn(id) !== null) {
      parts.field.focus();
      return;
    }
    local.keepName(id);
    known(id);
    env.focusAway();
  });
  parts.field.required = true;

  // Resolves when the program may start: the student is known.
  function ready() {
    const promise = new Promise((resolve) => { readyThen = resolve; });
    if (refusedValue !== null) {
      refusal = ['assignmentControl', refusedValue];
      phase = 'refused';
      document.getElementById('loading').hidden = true;
      show();
      return promise;
    }
    const lmsId = env.lms.connected() ? env.lms.student() : '';
    const remembered = local.name();
    const id = lmsId !== '' ? lmsId : assignment.student !== null ? assignment.student
      : remembered !== null && remembered.trim() !== '' ? remembered.trim() : null;
    if (id !== null) {
      known(id);
    } else {
      show();
      document.getElementById('loading').hidden = true;
      parts.field.focus();
    }
    return promise;
  }

  // The button goes once it has acted: the keys go to the terminal.
  parts.tryAgain.addEventListener('click', () => {
    if (phase === 'offer') env.answer('y');
    else if (phase === 'ended' && !env.running()) env.restart();
    env.focusAway();
  });

  return {
    ready,
    student: () => student,
    // The program's command line, at the attempt it starts at.
    arguments() {
      starting = nextAttempt(state);
      return ['sqstack', '--assignment=' + FILE, '--student=' + student, '--attempt=' + starting];
    },
    put(module) {
      module.FS.writeFile(FILE, assignmentText(assignment.fields));
    },
    mayStart: () => phase !== 'spent' && phase !== 'refused' && phase !== 'asking' &&
      allowed(nextAttempt(state), most),
    started() {
      refusal = null;
      state = beginAttempt(state, starting);
      phase = 'running';
      keep(true);
      show();
    },
    // A record's event (quiz mode): an assignment's run begins its attempt;
    // an answer counts in it. Before the learning system hears of it.
    record(event) {
      if (event.event === 'run' && event.assignment === name && Number.isInteger(event.attempt) &&
          event.attempt !== state.attempt) {
        state = beginAttempt(state, event.attempt);
        phase = 'running';
        keep(true);
        show();
      } else if (event.event === 'answer' && state.attempt >= 1) {
        state = answerOf(state, event.right === true);
        keep(false);
      }
    },
    // The program asks for a line: its offer of another attempt ends the
    // attempt.
    reading() {
      const buffer = env.term.buffer.active;
      const row = buffer.getLine(buffer.baseY + buffer.cursorY);
      if (row === undefined || !OFFERS.includes(row.translateToString(true).trim())) return;
      state = attemptDone(state);
      phase = 'offer';
      keep(true);
      show();
    },
    // The program took a line: an answer to its offer.
    lineTaken() {
      if (phase !== 'offer') return;
      phase = 'running';
      show();
    },
    ended(status) {
      if (phase === 'refused') return;
      if (status === 0) state = attemptDone(state);
      keep(true);
      phase = allowed(nextAttempt(state), most) ? 'ended' : 'spent';
      show();
    },
    // A line the program wrote on standard error.
    programSaid(line) {
      const refused = assignmentRefusal(line);
      if (refused === null) return;
      refusal = refused.words !== null ? refused.words : { reason: refused.reason };
      phase = 'refused';
      show();
    },
    // For the page's tests.
    debug: () => ({ phase, student, inLms, state, starting, most }),
  };
}
