// The page's address: its mode and the lines it types.
// index.html?step&run=12&run=3*(7-2): the program starts as `sqstack --step`
// and is given the lines 12 and 3*(7-2) as if typed at the prompts of its
// dialogue. The query is split by hand: a `+` in a line stays a plus.
// ?trace, ?step and ?quiz start it with that option; the last of them
// counts. The lines of a link, and of a paste, are data: a line that holds
// a control character is refused (linesRefused).
//
// index.html?practice (and ?practice&language=en) is practice to mastery:
// the program runs as `sqstack --practice --record=FILE`, in quiz mode.
//
// index.html?assignment=hw3&items=12:2+11:1&student=li is an assignment:
// the keys of a teacher's assignment file as the query (`assignment` its
// name; items, runs, questions, mode, attempts, language and whole as the
// file has them), and the student's id. In these a `+` is a blank, as a
// form sends it ("12:2+11:1" is the items 12:2 and 11:1). The page runs it
// as `sqstack --assignment=FILE --student=ID --attempt=N`, in quiz mode.
import { controlIn, escaped } from '../terminal/driver.js';

export const MODES = ['off', 'trace', 'step', 'quiz'];

// The keys of an assignment file that a query may give, besides its name.
export const ASSIGNMENT_KEYS = ['items', 'runs', 'questions', 'mode', 'attempts', 'language', 'whole'];

function decoded(raw, plusIsBlank) {
  const text = plusIsBlank ? raw.replace(/\+/g, ' ') : raw;
  try {
    return decodeURIComponent(text);
  } catch (error) {
    return text;
  }
}

// {mode, runs, assignment, practice} of a query ("?step&run=12").
// `assignment` is null, or {name, fields: [[key, value], ...] (the file's
// lines, in the query's order, the name's first), student: the id or
// null}. `practice` is null, or {language: 'zh', 'en' or null}; a query of
// an assignment is no practice.
export function parseAddress(search) {
  let mode = 'off';
  const runs = [];
  const fields = [];
  let name = null;
  let student = null;
  let practice = false;
  for (const part of search.replace(/^\?/, '').split('&')) {
    if (part === '') continue;
    const equals = part.indexOf('=');
    const key = equals < 0 ? part : part.slice(0, equals);
    const raw = equals < 0 ? '' : part.slice(equals + 1);
    if (MODES.includes(key) && key !== 'off') mode = key;
    else if (key === 'run') runs.push(decoded(raw, false));
    else if (key === 'assignment') {
      if (name === null) name = decoded(raw, true);
      else fields.push(['name', decoded(raw, true)]);
    } else if (ASSIGNMENT_KEYS.includes(key)) fields.push([key, decoded(raw, true)]);
    else if (key === 'student') student = decoded(raw, true);
    else if (key === 'practice') practice = true;
  }
  if (name === null && practice) {
    // Its language as an assignment's is given; the lines it types are its own.
    const language = fields.filter(([key]) => key === 'language').map(([, value]) => value.trim());
    return { mode: 'quiz', runs: [], assignment: null,
      practice: { language: language.length > 0 && ['zh', 'en'].includes(language[0]) ? language[0] : null } };
  }
  if (name === null) return { mode, runs, assignment: null, practice: null };
  const trimmed = student === null ? '' : student.trim();
  return {
    mode: 'quiz', runs: [],
    assignment: { name, fields: [['name', name], ...fields], student: trimmed === '' ? null : trimmed },
    practice: null,
  };
}

// The address of a page in `mode` that types `runs`: its query, or the
// page's `path` alone.
export function addressOf(mode, runs, path) {
  const parts = mode === 'off' ? [] : [mode];
  for (const line of runs) {
    parts.push('run=' + encodeURIComponent(line).replace(/%2C/g, ','));
  }
  return parts.length === 0 ? path : '?' + parts.join('&');
}

// The first of `lines` that holds a control character, {n (from 1), c (the
// character as an escape), line (the line so)}, or null.
export function linesRefused(lines) {
  for (let i = 0; i < lines.length; i++) {
    const found = controlIn(lines[i]);
    if (found !== null) return { n: i + 1, c: escaped(found), line: escaped(lines[i]) };
  }
  return null;
}
