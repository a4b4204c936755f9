// The page in a course's learning-management system (SCORM 1.2). When the
// page runs inside an LMS (tools/build_web.sh --scorm makes it a SCORM
// package), it finds the LMS's `API` object by the standard search (this
// window's parents, then the opener's) and reports the quiz to it: each
// answer as an interaction (cmi.interactions.n.*), the score as the right
// answers' percentage of those asked, the lesson's status against the
// mastery score the package gives (passed or failed; completed without
// one) and the session's time. The answers so far are kept in
// cmi.suspend_data, so that a relaunch goes on counting them. It commits
// after each run and finishes when the page is left.
//
// In an assignment the student is the LMS's cmi.core.student_id, and
// cmi.suspend_data keeps the assignment's attempts (attempts.js), so that a
// relaunch goes on with them; the score is the best attempt's. In practice
// to mastery it keeps the summary of the student's rules (mastery.js), from
// which a relaunch's practice goes on.
//
// cmi.suspend_data, version 2 (doc/web.md says it for the LMS's people):
// JSON in printable ASCII (what lies beyond it escaped as \uXXXX), at
// most 4,000 characters:
//   {"v":2,"asked":A,"right":R,
//    "assignment":{"name","attempt","asked","right","done","best"},
//    "mastery":{"v":1,"rules":[[rule, answers in short, date?], ...]},
//    "answers":[[kind, expected, answer, right (1 or 0), attempt], ...]}
// asked and right count every answer the package reported; "assignment" is
// there in an assignment only; "mastery" is the summary of the student's
// rules that practice writes (the program's, mastery.js), at most 1,500
// characters, kept as it was read by a page that does not write it; the
// answers are the newest that fit in what is left (their attempt in an
// assignment only). Version 1 (asked, right and answers) is still read.
//
// Without an LMS the page is as it is without SCORM (the package, which
// expects one, says once that there is none); an LMS that does not answer
// as it should gets one notice, and the page works on without it.

import { bestAttempt, readAttempts } from './attempts.js';

const MOST_SUSPEND = 4000;   // SCORM 1.2 keeps 4096 characters
const MOST_MASTERY = 1500;   // of them, the mastery summary's most
const MOST_RESPONSE = 255;

function findApi(start) {
  let win = start;
  for (let tries = 0; win && tries < 500; tries++) {
    if (win.API) return win.API;
    if (!win.parent || win.parent === win) break;
    win = win.parent;
  }
  return null;
}

// The API of the LMS, or null; a window of another origin is passed by.
function lookForApi(win) {
  const look = (w) => {
    try {
      return findApi(w);
    } catch (error) {
      return null;
    }
  };
  let api = look(win);
  if (api === null && win.opener) api = look(win.opener);
  return api;
}

const pad = (n, width) => String(n).padStart(width, '0');

// A CMITimespan: HHHH:MM:SS.SS.
function timespan(ms) {
  const centis = Math.max(0, Math.round(ms / 10));
  const seconds = Math.floor(centis / 100);
  return pad(Math.floor(seconds / 3600), 4) + ':' + pad(Math.floor(seconds / 60) % 60, 2) + ':' +
    pad(seconds % 60, 2) + '.' + pad(centis % 100, 2);
}

// A CMITime: HH:MM:SS.
function timeOfDay(when) {
  return pad(when.getHours(), 2) + ':' + pad(when.getMinutes(), 2) + ':' + pad(when.getSeconds(), 2);
}

// How an answer is recorded, by the form of the answer (doc/trace-events.md):
// numbers as numeric, yes-no answers as true-false (t and f), the rest as
// fill-in.
const TYPES = { number: 'numeric', column: 'numeric', 'yes-no': 'true-false' };

function responseOf(form, answer) {
  const text = String(answer);
  if (TYPES[form] === 'true-false') return text === 'y' ? 't' : text === 'n' ? 'f' : '';
  return [...text].slice(0, MOST_RESPONSE).join('');
}

// The interaction of an answer event, the nth of the attempt: {element: value}.
// Its identifier names the question's kind.
function interactionOf(event, n, when) {
  const kind = String(event.kind || 'question');
  const form = String(event.form || '');
  const at = 'cmi.interactions.' + n + '.';
  return [
    [at + 'id', 'q' + (n + 1) + '-' + kind.replace(/[^\x21-\x7e]/g, '-')],
    [at + 'type', TYPES[form] || 'fill-in'],
    [at + 'time', timeOfDay(when)],
    [at + 'student_response', responseOf(form, event.answer)],
    [at + 'correct_responses.0.pattern', responseOf(form, event.expected)],
    [at + 'result', event.right === true ? 'correct' : 'wrong'],
    [at + 'latency', timespan(Number(event.ms) || 0)],
  ];
}

// JSON in printable ASCII: every other character escaped as \uXXXX, so
// that a system that counts bytes counts what this page counts.
function asciiJson(value) {
  return JSON.stringify(value).replace(/[^\x20-\x7e]/g,
    (c) => '\\u' + c.charCodeAt(0).toString(16).padStart(4, '0'));
}

// What suspend_data keeps (version 2): the counts, the assignment's
// attempts, the mastery summary, and the answers, the newest that fit.
function suspendData(kept) {
  const data = { v: 2, asked: kept.asked, right: kept.right };
  if (kept.assignment !== undefined) data.assignment = kept.assignment;
  if (kept.mastery !== undefined && asciiJson(kept.mastery).length <= MOST_MASTERY) data.mastery = kept.mastery;
  data.answers = [];
  // What the answers may take: the room left, each answer and its comma.
  let room = MOST_SUSPEND - asciiJson(data).length;
  let first = kept.answers.length;
  while (first > 0) {
    const size = asciiJson(kept.answers[first - 1]).length + (first === kept.answers.length ? 0 : 1);
    if (size > room) break;
    room -= size;
    first -= 1;
  }
  data.answers = kept.answers.slice(first);
  return asciiJson(data);
}

// What suspend_data held: {asked, right, answers}, and the assignment's
// attempts and the mastery summary when it has them (version 2); nothing
// kept (or not this page's) is no answer at all.
function readSuspendData(text) {
  try {
    const data = JSON.parse(text);
    if (data && (data.v === 1 || data.v === 2) && Number.isInteger(data.asked) && Number.isInteger(data.right)) {
      const kept = { asked: data.asked, right: data.right,
        answers: Array.isArray(data.answers) ? data.answers.filter(Array.isArray) : [] };
      if (data.v === 2 && data.assignment !== null && typeof data.assignment === 'object') {
        kept.assignment = data.assignment;
      }
      if (data.v === 2 && data.mastery !== undefined) kept.mastery = data.mastery;
      return kept;
    }
  } catch (error) {
    // Nothing kept, or not ours.
  }
  return { asked: 0, right: 0, answers: [] };
}

// env: {notice(key): says one notice on the page, packaged: whether the
//       page is a SCORM package, win: the window, now(): the time in ms}
function createLms(env) {
  const win = env.win || window;
  const now = env.now || (() => Date.now());
  let api = null;
  let kept = { asked: 0, right: 0, answers: [] };
  let mastery = null;
  let student = '';
  let began = 0;
  let finished = false;
  let warned = false;

  function broken() {
    api = null;
    if (!warned) {
      warned = true;
      env.notice('lmsBroken');
    }
  }

  // One call of the API; a false result or an exception ends the LMS's part.
  function call(name, ...args) {
    if (api === null) return null;
    try {
      const result = api[name](...args);
      if (name !== 'LMSGetValue' && String(result) !== 'true') {
        broken();
        return null;
      }
      return result;
    } catch (error) {
      broken();
      return null;
    }
  }

  function set(element, value) {
    return call('LMSSetValue', element, String(value)) !== null;
  }

  function start() {
    api = lookForApi(win);
    if (api === null) {
      if (env.packaged) env.notice('lmsMissing');
      return;
    }
    if (typeof api.LMSInitialize !== 'function' || call('LMSInitialize', '') === null) {
      broken();
      return;
    }
    began = now();
    kept = readSuspendData(String(call('LMSGetValue', 'cmi.suspend_data') || ''));
    student = String(call('LMSGetValue', 'cmi.core.student_id') || '').trim();
    const score = String(call('LMSGetValue', 'cmi.student_data.mastery_score') || '').trim();
    mastery = score === '' || Number.isNaN(Number(score)) ? null : Number(score);
    const status = String(call('LMSGetValue', 'cmi.core.lesson_status') || '');
    if (status === '' || status === 'not attempted') set('cmi.core.lesson_status', 'incomplete');
  }

  // An answer event of the quiz.
  function answered(event) {
    if (api === null) return;
    const n = Number(call('LMSGetValue', 'cmi.interactions._count')) || 0;
    for (const [element, value] of interactionOf(event, n, new Date(now()))) {
      if (!set(element, value)) return;
    }
    kept.asked += 1;
    if (event.right === true) kept.right += 1;
    const answer = [String(event.kind || ''), String(event.expected), String(event.answer),
      event.right === true ? 1 : 0];
    if (kept.assignment !== undefined) answer.push(kept.assignment.attempt);
    kept.answers.push(answer);
  }

  // The score and its status: of every answer; in an assignment, of its
  // best attempt, the status incomplete until an attempt has reached its
  // end or another has begun after it.
  function scored() {
    if (kept.assignment === undefined) {
      if (kept.asked === 0) return null;
      return { raw: Math.round(100 * kept.right / kept.asked), complete: true };
    }
    const best = bestAttempt(kept.assignment);
    if (best === null) return null;
    return { raw: Math.round(100 * best.right / best.asked),
      complete: kept.assignment.done || kept.assignment.best !== null };
  }

  // The score, the status, what is kept and the time so far.
  function report() {
    const score = scored();
    if (score !== null) {
      if (!set('cmi.core.score.min', 0) || !set('cmi.core.score.max', 100) ||
          !set('cmi.core.score.raw', score.raw)) return false;
      const status = !score.complete ? 'incomplete' : mastery === null ? 'completed'
        : score.raw >= mastery ? 'passed' : 'failed';
      if (!set('cmi.core.lesson_status', status)) return false;
    }
    const data = suspendData(kept);
    // The answers that no longer fit stay out of the page's memory too.
    kept.answers = readSuspendData(data).answers;
    return set('cmi.suspend_data', data) && set('cmi.core.session_time', timespan(now() - began));
  }

  // A run is over: what it asked is committed.
  function runEnded() {
    if (api === null) return;
    if (report()) call('LMSCommit', '');
  }

  // The page is left: the attempt is suspended, to go on at a relaunch.
  function finish() {
    if (api === null || finished) return;
    finished = true;
    if (report() && set('cmi.core.exit', 'suspend')) call('LMSFinish', '');
  }

  // The assignment `name`'s attempts, as the attempt kept them (fresh ones
  // when it kept none of that name).
  function attempts(name) {
    return readAttempts(kept.assignment === undefined ? null : kept.assignment, name);
  }

  // The assignment's attempts changed: kept, and committed when one began
  // or reached its end (`commit`; an answer is committed with its run).
  function keepAttempts(state, commit) {
    if (api === null) return;
    kept.assignment = state;
    if (commit && report()) call('LMSCommit', '');
  }

  // Practice's summary of the rules (the program's, after each exercise
  // and at the end): kept, and committed.
  function keepMastery(summary) {
    if (api === null) return;
    kept.mastery = summary;
    if (report()) call('LMSCommit', '');
  }

  return {
    start, answered, runEnded, finish, attempts, keepAttempts, keepMastery,
    // The mastery section as the system kept it (undefined: none).
    mastery: () => (api === null ? undefined : kept.mastery),
    connected: () => api !== null,
    // The student's id in the LMS ('' when it gives none, or there is none).
    student: () => (api === null ? '' : student),
    // For the page's tests.
    debug: () => ({ connected: api !== null, kept, mastery, warned }),
  };
}

export { createLms, timespan, interactionOf, suspendData, readSuspendData, lookForApi, MOST_SUSPEND, MOST_MASTERY };
