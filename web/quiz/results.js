// The quiz's results on the page: the session's record (its runs, the
// questions asked, the answers and the runs' ends, the program's own event
// lines), the list of the finished runs with their scores, and "Download my
// answers", which saves the record as JSON Lines under the student's name,
// the file that `sqstack --report` reads. The record stays in the page:
// nothing leaves it unless the student saves it (or a course's learning
// system is there, lms.js).
import { sayParts, htmlLang } from '../lib/words.js';
import { headingOf } from '../lib/events.js';

// A name as part of a file's name: letters (of any script), digits, - and
// _; anything else becomes -.
function safeName(name) {
  const safe = String(name).normalize('NFC').replace(/[^\p{L}\p{N}_-]+/gu, '-')
    .replace(/-{2,}/g, '-').replace(/^-+|-+$/g, '');
  return [...safe].slice(0, 40).join('') || 'student';
}

// The date of `when` in the local calendar, YYYY-MM-DD.
function dateOf(when) {
  const pad = (n) => String(n).padStart(2, '0');
  return when.getFullYear() + '-' + pad(when.getMonth() + 1) + '-' + pad(when.getDate());
}

function fileName(name, when) {
  return 'sqstack-' + safeName(name) + '-' + dateOf(when) + '.jsonl';
}

// The events a record keeps: runs, questions, answers and ends.
function isRecorded(event) {
  return event.event === 'run' || event.event === 'answer' || event.event === 'end' ||
    (event.event === 'note' && typeof event.question === 'string');
}

// env: {section, heading, list, form, nameLabel, name, button, note,
//       t(key, values): words in the menu's language, lang(): that
//       language, as the program said it, now(): the date; in practice,
//       recordText(): the record the download saves (the student's whole
//       history, not this page's events alone)}
function createResults(env) {
  const lines = [];       // the record's event lines, as the program sent them
  const runs = new Map(); // run number -> {event: its run event, lang: the menu's language then}
  const finished = [];    // {run, lang, asked, right, how}
  let saved = null;       // the file name of the last download

  function record(event, text) {
    if (!isRecorded(event)) return;
    lines.push(text);
    if (event.event === 'run') runs.set(event.run, { event, lang: env.lang() });
    if (event.event === 'end' && event.asked > 0) {
      const run = runs.get(event.run) || { event, lang: env.lang() };
      finished.push({ run: run.event, lang: run.lang, asked: event.asked, right: event.right,
        how: event.how || 'done' });
      show();
    }
  }

  const history = () => (env.recordText ? env.recordText() : '');

  function show() {
    env.section.hidden = finished.length === 0 && history() === '';
    env.heading.textContent = env.t('resultsHeading');
    env.list.replaceChildren();
    for (const result of finished) {
      const item = document.createElement('li');
      // The run's title as the program headed it, in the menu's language
      // of the run.
      const title = document.createElement('span');
      title.textContent = headingOf(result.run);
      title.lang = htmlLang(result.lang);
      const values = { title, r: result.right, q: result.asked, how: env.t('how_' + result.how) };
      for (const part of sayParts(env.lang(), result.how === 'done' ? 'resultLine' : 'resultStopped',
        values)) {
        item.append(part);
      }
      env.list.append(item);
    }
    env.nameLabel.textContent = env.t('downloadName');
    env.button.textContent = env.t('downloadButton');
    const note = env.recordText ? 'practiceDownloadNote' : 'downloadNote';
    env.note.textContent = saved === null ? env.t(note)
      : env.t('then', { a: env.t(note), b: env.t('downloadSaved', { file: saved }) });
  }

  function download() {
    const name = fileName(env.name.value, env.now());
    const text = env.recordText ? history() : lines.map((line) => line + '\n').join('');
    const blob = new Blob([text], { type: 'application/x-ndjson' });
    const url = URL.createObjectURL(blob);
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
    saved = name;
    show();
  }

  env.form.addEventListener('submit', (event) => {
    event.preventDefault();
    if (env.name.value.trim() === '') {
      env.name.focus();
      return;
    }
    download();
  });
  env.name.required = true;
  show();

  return {
    record, languageChanged: show, recordChanged: show,
    // For the page's tests.
    debug: () => ({ lines: lines.slice(), finished: finished.slice(), saved }),
  };
}

export { safeName, dateOf, fileName, isRecorded, createResults };
