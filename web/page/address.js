// The page's address: its mode and the lines it types.
// index.html?step&run=12&run=3*(7-2): the program starts as `sqstack --step`
// and is given the lines 12 and 3*(7-2) as if typed at the prompts of its
// dialogue. The query is split by hand: a `+` in a line stays a plus.
// ?trace, ?step and ?quiz start it with that option; the last of them
// counts. The lines of a link, and of a paste, are data: a line that holds
// a control character is refused (linesRefused).
import { controlIn, escaped } from '../terminal/driver.js';

export const MODES = ['off', 'trace', 'step', 'quiz'];

// {mode, runs} of a query ("?step&run=12").
export function parseAddress(search) {
  let mode = 'off';
  const runs = [];
  for (const part of search.replace(/^\?/, '').split('&')) {
    if (part === '') continue;
    const equals = part.indexOf('=');
    const name = equals < 0 ? part : part.slice(0, equals);
    if (MODES.includes(name) && name !== 'off') mode = name;
    else if (name === 'run') {
      const raw = equals < 0 ? '' : part.slice(equals + 1);
      try {
        runs.push(decodeURIComponent(raw));
      } catch (error) {
        runs.push(raw);
      }
    }
  }
  return { mode, runs };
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
