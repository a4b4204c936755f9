// What the program's trace events (format 2, doc/trace-events.md) say of
// themselves, for every part of the page that reads them.

// A run's title as the program shows it, in the menu's language of the run
// (the run event's `heading`); its English `title` for an event without one.
export function headingOf(event) {
  if (event === null || typeof event !== 'object') return '';
  if (typeof event.heading === 'string' && event.heading !== '') return event.heading;
  return typeof event.title === 'string' ? event.title : '';
}

// A question of the quiz (sqstack --quiz), asked before its step.
export function isQuestion(event) {
  return event !== null && typeof event === 'object' && event.event === 'note' &&
    typeof event.question === 'string';
}
