// The table of a student's rules in practice to mastery, drawn on the page
// from the program's mastery events (doc/trace-events.md, "Mastery"): the
// rules under the program's four headings (not mastered yet, due for
// review, mastered, never asked), each in the program's words with its
// state: the last answers as marks, and the program's note (how many of
// them were right, or when the rule comes back for review). Every word of
// the table is the program's, in its menu's language; the page adds none.
//
// And the summary a mastery event carries (the states in short): what a
// learning system keeps of a student's history, and the line a record
// begins with to go on from it.
import { htmlLang } from '../lib/words.js';

const GROUPS = ['not-yet', 'due', 'mastered', 'never-asked'];
const SHORT_ANSWERS = /^[rw]+(\.[rw]+)*$/;
const DATE = /^\d{4}-\d{2}-\d{2}$/;

const text = (value) => (typeof value === 'string' ? value : '');

// A heading as the program writes it, without the colon it ends with on
// the screen.
const headingWords = (words) => text(words).replace(/\s*[:：]\s*$/u, '');

// What a mastery event says, checked: {when, line, heading, today, groups:
// [{group, heading, rules: [{rule, words, note, marks, review}]}]}, marks
// being 'right' or 'wrong' for each of the last answers, oldest first; or
// null when the event is none.
export function tableOf(event) {
  if (event === null || typeof event !== 'object' || event.event !== 'mastery' || !Array.isArray(event.groups)) {
    return null;
  }
  const groups = [];
  for (const group of event.groups) {
    if (group === null || typeof group !== 'object' || !GROUPS.includes(group.group) ||
        !Array.isArray(group.rules)) continue;
    const rules = group.rules.filter((rule) => rule !== null && typeof rule === 'object').map((rule) => ({
      rule: text(rule.rule),
      words: text(rule.words),
      note: text(rule.note),
      marks: Array.isArray(rule.last) ? rule.last.map((right) => (right === true ? 'right' : 'wrong')) : [],
      review: text(rule.review),
    }));
    groups.push({ group: group.group, heading: headingWords(group.heading), rules });
  }
  return { when: text(event.when), line: text(event.line), heading: headingWords(event.heading),
    today: text(event.today), groups };
}

// Whether `data` is a summary as the program makes it: {v: 1, rules:
// [[rule, answers in short, date of a mastered rule's answers?], ...]}.
export function isSummary(data) {
  if (data === null || typeof data !== 'object' || data.v !== 1 || !Array.isArray(data.rules)) return false;
  return data.rules.every((rule) => Array.isArray(rule) && (rule.length === 2 || rule.length === 3) &&
    typeof rule[0] === 'string' && typeof rule[1] === 'string' && SHORT_ANSWERS.test(rule[1]) &&
    (rule.length === 2 || (typeof rule[2] === 'string' && DATE.test(rule[2]))));
}

// The record's first line that holds a summary (the answers before the
// record, in short), or '' for none.
export function summaryLine(summary) {
  if (!isSummary(summary)) return '';
  return JSON.stringify({ event: 'summary', v: 1, rules: summary.rules }) + '\n';
}

// Draws `table` (tableOf) into the section's parts, in `lang` (the menu's
// language when the program said it).
// parts: {section, heading, line, groups}
export function drawMastery(parts, table, lang) {
  parts.section.hidden = table === null;
  if (table === null) return;
  parts.section.lang = htmlLang(lang);
  parts.heading.textContent = table.heading;
  parts.line.textContent = table.line;
  const blocks = [];
  for (const group of table.groups) {
    if (group.rules.length === 0) continue;
    const block = document.createElement('section');
    block.className = 'mastery-group ' + group.group;
    const id = 'mastery-' + group.group;
    block.setAttribute('aria-labelledby', id);
    const heading = document.createElement('h3');
    heading.id = id;
    heading.textContent = group.heading;
    const list = document.createElement('ul');
    for (const rule of group.rules) {
      const item = document.createElement('li');
      item.dataset.rule = rule.rule;
      const words = document.createElement('span');
      words.className = 'rule-words';
      words.textContent = rule.words;
      item.append(words);
      if (rule.marks.length > 0) {
        // The note says them in words; the marks show them.
        const marks = document.createElement('span');
        marks.className = 'marks';
        marks.setAttribute('aria-hidden', 'true');
        for (const mark of rule.marks) {
          const sign = document.createElement('span');
          sign.className = mark;
          sign.textContent = mark === 'right' ? '✓' : '✗';
          marks.append(sign);
        }
        item.append(' ', marks);
      }
      if (rule.note !== '') {
        const note = document.createElement('span');
        note.className = 'note';
        // The date of the review in the note is not broken at its dashes.
        const at = rule.review === '' ? -1 : rule.note.indexOf(rule.review);
        if (at < 0) {
          note.textContent = rule.note;
        } else {
          const date = document.createElement('span');
          date.className = 'date';
          date.textContent = rule.review;
          note.append(rule.note.slice(0, at), date, rule.note.slice(at + rule.review.length));
        }
        item.append(' ', note);
      }
      list.append(item);
    }
    block.append(heading, list);
    blocks.push(block);
  }
  parts.groups.replaceChildren(...blocks);
}
