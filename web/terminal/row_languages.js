// The language of each row of the terminal, for a screen reader: the
// trace's rows in the menu's language of their time, the program's fixed
// dialogues in their own (driver.js's rowLanguage). Where the menu's
// language changed is noted by a marker of the terminal: the rows after a
// marker were written while it was the marker's language.
import { htmlLang } from '../lib/words.js';
import { rowLanguage } from './driver.js';

// term: the terminal; driver: its driver (driver.js); first: the menu's
// language at the start.
export function createRowLanguages(term, driver, first) {
  let markers = [];         // {marker, lang}, oldest first
  let earliest = first;     // of the rows before them all
  let noted = first;

  // The menu's language is now `lang`: the rows written from here on.
  function note(lang) {
    if (lang === noted) return;
    noted = lang;
    driver.afterWritten(() => markers.push({ marker: term.registerMarker(0), lang }));
  }

  // The menu's language when the buffer's row `line` was written.
  function at(line) {
    // Markers whose rows have left the scrollback are disposed.
    while (markers.length > 0 && markers[0].marker.isDisposed) earliest = markers.shift().lang;
    let found = earliest;
    for (const { marker, lang } of markers) {
      if (marker.line >= line) break;
      found = lang;
    }
    return found;
  }

  // The terminal was reset: its rows are all to come, in the language now.
  function reset() {
    for (const { marker } of markers) marker.dispose();
    markers = [];
    earliest = noted;
  }

  // Marks the rows of the terminal's accessibility tree as they change.
  function watch(tree) {
    let pending = false;
    const mark = () => {
      pending = false;
      const top = term.buffer.active.viewportY;
      [...tree.children].forEach((row, i) => {
        const want = htmlLang(rowLanguage(row.textContent, at(top + i)));
        if (row.lang !== want) row.lang = want;
      });
    };
    new MutationObserver(() => {
      if (!pending) {
        pending = true;
        requestAnimationFrame(mark);
      }
    }).observe(tree, { childList: true, subtree: true, characterData: true });
  }

  return { note, at, reset, watch };
}
