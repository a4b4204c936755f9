// Practice to mastery on the page (index.html?practice, and
// ?practice&language=en in English): the program runs as `sqstack
// --practice --record=record.jsonl`, the same practice as at a console. It
// makes each exercise, types it into its item, asks its questions and keeps
// the student's record in its folder. The record is the student's history:
// this browser keeps it (localStorage), the page writes it into the
// program's folder before the program starts and reads it back after each
// answer, each run and each table of the rules, so that a page closed in
// the middle loses nothing; "Download my answers" saves it whole, a record
// that `sqstack --practice --record=` and `sqstack --report=mastery` read.
// In a course's learning system the history is the system's: its
// cmi.suspend_data keeps the summary of the rules that the program's
// mastery events carry (quiz/lms.js), and the next session's record begins
// with it. The table of the rules on the page is drawn from the program's
// mastery events (quiz/mastery.js), in its words.
import { drawMastery, isSummary, summaryLine, tableOf } from '../quiz/mastery.js';

// The record's name in the program's folder, and where this browser keeps it.
export const FILE = 'record.jsonl';
export const STORE = 'sqstack-practice';

// The program's words for a record it cannot go on from, on standard error
// (src/program/main.cpp, report.cpp): the reason, or null when the line is
// about something else.
export function recordRefusal(line) {
  const text = String(line).trim();
  const file = FILE.replace(/\./g, '\\.');
  let found = new RegExp('^sqstack: ' + file + ':(\\d+): (.+); practice needs the whole record$').exec(text);
  if (found !== null) return { line: Number(found[1]), reason: found[2] };
  found = new RegExp('^sqstack: \'' + file + '\' is no record \\((.+)\\): it is left as it was$').exec(text);
  if (found !== null) return { line: 1, reason: found[1] };
  return null;
}

// Where this browser keeps the record: get() the text ('' for none, null
// when it cannot say), put(text) false when it cannot keep it.
export function localRecord(storage) {
  return {
    get() {
      if (storage === null) return null;
      try {
        const text = storage.getItem(STORE);
        return text === null ? '' : text;
      } catch (error) {
        return null;
      }
    },
    put(text) {
      if (storage === null) return false;
      try {
        storage.setItem(STORE, text);
        return true;
      } catch (error) {
        return false;
      }
    },
    forget() {
      try {
        if (storage !== null) storage.removeItem(STORE);
      } catch (error) {
        // Nothing kept to forget.
      }
    },
  };
}

// env: {language: 'zh', 'en' or null (the query's), storage (localStorage,
//       or null when the browser keeps nothing), lms (quiz/lms.js),
//       notice(key, values): the page's notice, t(key, values): the page's
//       words, menu(): the menu's language, as the program said it,
//       program(): the running module, or null, restart(): starts the
//       program again, running(): whether it runs,
//       recordChanged(): the record's text changed (the download),
//       parts: {section, heading, line, groups (the table), status,
//       forget (its button)}}
export function createPractice(env) {
  const { parts } = env;
  const local = localRecord(env.storage);
  let text = local.get();     // the record as last read
  let inLms = false;          // the history is the learning system's
  let refusal = null;         // {line, reason}: the program cannot go on from the record
  let full = false;           // the browser refused to keep the record
  let table = null;           // the newest table of the rules, and its language
  let tableLang = null;
  let pending = null;         // a reading of the record is due
  let tables = 0;             // the tables the program has sent

  if (text === null) {
    text = '';
    env.notice('practiceNoStorage');
  }

  function showStatus() {
    if (refusal !== null) {
      parts.status.textContent = env.t('practiceRefused', refusal);
      parts.status.hidden = false;
    } else {
      parts.status.textContent = env.t(inLms ? 'practiceKeptLms' : 'practiceKept');
      parts.status.hidden = table === null;
    }
    parts.forget.textContent = env.t('practiceForget');
    parts.forget.hidden = refusal === null;
  }

  function draw() {
    drawMastery(parts, table, tableLang);
    if (refusal !== null) parts.section.hidden = false;
    showStatus();
  }

  // The record as the program's folder holds it now: kept.
  function read(module) {
    if (module === null) return;
    let now;
    try {
      now = module.FS.readFile(FILE, { encoding: 'utf8' });
    } catch (error) {
      return;  // not there yet
    }
    if (now === text) return;
    text = now;
    if (!inLms && refusal === null && !local.put(text) && !full) {
      full = true;
      env.notice('practiceStorageFull');
    }
    env.recordChanged();
  }

  // After an event the program writes its record, and goes on: the record
  // is read in the next task.
  function readSoon() {
    if (pending !== null) return;
    pending = setTimeout(() => {
      pending = null;
      read(env.program());
    }, 0);
  }

  parts.forget.addEventListener('click', () => {
    local.forget();
    text = '';
    refusal = null;
    env.recordChanged();
    draw();
    if (!env.running()) env.restart();
  });
  env.onPageChange(showStatus);

  return {
    // The program's command line.
    arguments() {
      const words = ['sqstack', '--practice', '--record=' + FILE];
      if (env.language !== null) words.push('--language=' + env.language);
      return words;
    },
    // The record in the program's folder before it starts: this browser's,
    // or in a learning system the summary it keeps.
    put(module) {
      inLms = env.lms.connected();
      if (inLms) {
        const kept = env.lms.mastery();
        text = isSummary(kept) ? summaryLine(kept) : '';
        env.recordChanged();
      }
      refusal = null;
      module.FS.writeFile(FILE, text);
      showStatus();
    },
    // An event of the record (a run, an answer, an end).
    recorded: readSoon,
    // An event of the session that belongs to no run: the table of the rules.
    sessionEvent(event) {
      const shown = tableOf(event);
      if (shown === null) return;
      table = shown;
      tableLang = env.menu();
      tables += 1;
      draw();
      if (inLms && isSummary(event.summary)) env.lms.keepMastery(event.summary);
      readSoon();
    },
    // The program has ended: its folder's record, read a last time.
    ended(status, module) {
      if (pending !== null) {
        clearTimeout(pending);
        pending = null;
      }
      read(module || null);
    },
    // The page is left: the record as it is now.
    leaving: () => read(env.program()),
    // A line the program wrote on standard error.
    programSaid(line) {
      const refused = recordRefusal(line);
      if (refused === null) return;
      refusal = refused;
      draw();
    },
    // What "Download my answers" saves.
    recordText: () => text,
    // For the page's tests.
    debug: () => ({ inLms, refusal, full, table, tables, text }),
  };
}
