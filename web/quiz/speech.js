// What the quiz says in the live region: each question with its number,
// each verdict with its reason and the score after it, the run's score at
// its end; every part a sentence of its own. The parts that come in one go
// (a verdict and the question after it) are said as one utterance, once
// the program has handed them all over.
import { htmlLang, say, sentence, stop } from '../lib/words.js';

// The words for the question event `event`, the nth of its run, asked in
// `lang`.
export function questionWords(lang, event, n) {
  const buttons = Array.isArray(event.choices) && event.choices.length > 0;
  return say(lang, buttons ? 'sayQuestion' : 'sayOpenQuestion', { n, q: stop(lang, event.question) });
}

// The words for the answer event `event`, in `lang`: the program's verdict
// and reason, then the score so far ({right, asked}).
export function answerWords(lang, event, score) {
  const parts = [sentence(lang, event.verdict || '')];
  const reason = event.right === true || !Array.isArray(event.reason) ? [] : event.reason.map(String);
  reason.forEach((line, i) => parts.push(sentence(lang, i === 0 ? say(lang, 'sayWhy', { reason: line }) : line)));
  parts.push(sentence(lang, say(lang, 'quizScore', { r: score.right, q: score.asked })));
  return parts.filter((part) => part !== '').reduce((a, b) => say(lang, 'then', { a, b }));
}

// announce(text, langAttribute): says `text` in the live region at once.
export function createSpeech(announce) {
  let parts = [];   // {text, lang}, in order
  let timer = null;

  function flush() {
    timer = null;
    if (parts.length === 0) return;
    const lang = parts[parts.length - 1].lang;
    const text = parts.map((part) => part.text).reduce((a, b) => say(lang, 'then', { a, b }));
    parts = [];
    announce(text, htmlLang(lang));
  }

  return {
    // Says `text`, in `lang`, with what else comes before the page's next turn.
    say(text, lang) {
      parts.push({ text, lang });
      if (timer === null) timer = setTimeout(flush, 0);
    },
    // Nothing said is still waiting.
    settled: () => timer === null,
    reset() {
      clearTimeout(timer);
      timer = null;
      parts = [];
    },
  };
}
