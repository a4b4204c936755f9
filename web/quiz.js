// The quiz on the page (sqstack --quiz). Before a step is shown the program
// asks what it will be: it sends the question as a trace event, writes it
// in the terminal and reads the next line as the answer. The quiz box shows
// the question with a button for each answer when the answers are few (each
// saying what it means: "< push"), else a field for the answer with the
// forms it may take; a button, the field or the answer's key outside the
// terminal types the answer and Enter, as the touch bar's keys do. After the
// reply the program sends its answer event: the box shows the verdict, the
// right answer and, for a wrong one, the program's reason, and the running
// score beside the question; the live region says the verdict with the next
// question. At the run's end the box clears.
//
// The reason's words are the program's own, in the menu's language: the
// lines it writes in the terminal right after the verdict. The answer event
// comes before the program hands those lines to the terminal, so the box
// takes them from the next output (output()): the verdict's line, then the
// reason's lines, each indented by two blanks after the trace's bar, up to
// the first line that is not one of them (the step's own line comes with
// its step mark). An answer event that carries its `reason` (lines) is
// taken as it is.
//
// Every word here is in the menu's language (t), as the program's questions
// are.
'use strict';

(function (exports) {
  const Words = window.SqstackWords;

  const DIGITS = '0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ';
  // The reason's lines come with the next output; if none come by then, the
  // verdict goes without them.
  const REASON_WAIT_MS = 800;
  const TRACE_LINE = /^\t {2}\| (.*)$/;
  const STEP_MARK = '\x1b]5179;';
  const SEQUENCES = /\x1b\[[0-9;?]*[@-~]|\x1b\][^\x07]*\x07/g;

  // The meaning of each answer of the kinds whose answers are symbols.
  const MEANINGS = {
    relation: { '<': 'meaning_relation_lt', '>': 'meaning_relation_gt', '=': 'meaning_relation_eq' },
    pairs: { y: 'meaning_yes', n: 'meaning_no' },
    'push-or-skip': { p: 'meaning_push', s: 'meaning_skip' },
    'maze-way': { r: 'meaning_way_r', d: 'meaning_way_d', l: 'meaning_way_l', u: 'meaning_way_u', b: 'meaning_way_b' },
  };

  // An answer in its normal form as the box shows it, in `t`'s words.
  function answerWords(t, kind, answer) {
    const text = String(answer);
    if (kind === 'hanoi-move' && /^[ABC]{2}$/.test(text)) {
      return t('pegsMove', { from: text[0], to: text[1] });
    }
    if (text === '\\x20') return t('spaceAnswer');
    const meaning = (MEANINGS[kind] || {})[text];
    return meaning ? t('answerMeaning', { a: text, meaning: t(meaning) }) : text;
  }

  // The digits of a base, as ranges: 0-9 a-z A-F.
  function digitRanges(base) {
    const parts = [];
    for (const [from, to] of [[0, 9], [10, 35], [36, 61]]) {
      if (base <= from) break;
      const last = Math.min(to, base - 1);
      parts.push(last === from ? DIGITS[from] : DIGITS[from] + '-' + DIGITS[last]);
    }
    return parts.join(' ');
  }

  // env: {box, heading, score, question, choices, typed (the field's form),
  //       field, fieldLabel, submit, allowed, verdict, note (the box's parts),
  //       t(key, values): words in the menu's language, language(): that
  //       language, as the program said it, answer(text): types text and
  //       Enter for the program, announce(text, lang): the live region}
  function createQuiz(env) {
    const t = (key, values) => env.t(key, values);
    const sayParts = (key, values) => Words.sayParts(env.language(), key, values);

    let phase = 'idle';    // 'idle', 'open' (waits for its answer) or 'answered'
    let asked = null;      // the question's event
    let askedIn = null;    // the menu's language when it was asked
    let askedState = null; // the panel's state at the question
    let given = null;      // the answer given, or null when none came
    let count = 0;         // questions asked in this run
    let score = { asked: 0, right: 0 };
    let last = null;       // {answer (event), lang, reason: [lines] | null} of the newest answer
    let over = null;       // the end event of the run the box shows, once it is over

    // The reason's lines, taken from the output after an answer event.
    let catching = null;   // {decoder, text, lines, started}
    let reasonTimer = null;

    // What the live region is to say: parts in order, each ready or not.
    let toSay = [];
    let sayTimer = null;

    function keyOf(choice) {
      return [...choice].length === 1 ? choice : null;
    }

    // ---- the box ----------------------------------------------------------------

    // The buttons are kept while the answers stay the same, so that the focus
    // stays on the button pressed from one question to the next.
    function showChoices(choices, kind) {
      const buttons = [...env.choices.children];
      const same = buttons.length === choices.length &&
        buttons.every((button, i) => button.dataset.choice === choices[i] && button.dataset.kind === kind);
      if (!same) {
        const focused = env.choices.contains(document.activeElement);
        env.choices.replaceChildren();
        for (const choice of choices) {
          const button = document.createElement('button');
          button.type = 'button';
          button.className = 'choice';
          button.dataset.choice = choice;
          button.dataset.kind = kind;
          button.setAttribute('translate', 'no');
          const key = keyOf(choice);
          if (key !== null) button.setAttribute('aria-keyshortcuts', key);
          button.addEventListener('click', () => choose(choice));
          env.choices.append(button);
        }
        if (focused && env.choices.firstChild) env.choices.firstChild.focus();
      }
      for (const button of env.choices.children) {
        const choice = button.dataset.choice;
        const meaningKey = (MEANINGS[kind] || {})[choice];
        const symbolText = kind === 'hanoi-move' ? answerWords(t, kind, choice) : choice;
        const meaningText = meaningKey ? t(meaningKey) : '';
        if (button.dataset.shown !== symbolText + '\n' + meaningText) {
          button.dataset.shown = symbolText + '\n' + meaningText;
          button.replaceChildren();
          const symbol = document.createElement('span');
          symbol.className = 'symbol';
          symbol.lang = 'en';
          symbol.textContent = symbolText;
          button.append(symbol);
          if (meaningText !== '') {
            const meaning = document.createElement('span');
            meaning.className = 'meaning';
            meaning.textContent = meaningText;
            button.append(' ', meaning);
          }
        }
        button.disabled = phase !== 'open';
      }
      env.choices.hidden = choices.length === 0;
    }

    // The field for an open answer, with the forms it may take.
    function showField(kind) {
      const open = phase === 'open' && asked !== null &&
        !(Array.isArray(asked.choices) && asked.choices.length > 0);
      env.typed.hidden = !open;
      if (!open) return;
      env.fieldLabel.textContent = t('quizTypeLabel');
      env.submit.textContent = t('quizSubmit');
      let allowed;
      if (kind === 'remainder') {
        const base = askedState && Number(askedState.to);
        allowed = base > 1 ? t('quizAllowedDigits', { digits: digitRanges(base) }) : '';
      } else if (kind === 'pop-character') {
        allowed = t('quizAllowedCharacter');
      } else {
        allowed = t('quizAllowedNumber');
      }
      env.allowed.textContent = allowed;
      env.field.setAttribute('aria-describedby', env.allowed.id);
    }

    function showVerdict() {
      const box = env.verdict;
      box.replaceChildren();
      box.className = '';
      if (last === null) return;
      const a = last.answer;
      const kind = a.kind;
      let words;
      if (a.right) words = t('verdictRight', { a: answerWords(t, kind, a.answer) });
      else if (a.answer === '') words = t('verdictShown', { e: answerWords(t, kind, a.expected) });
      else words = t('verdictWrong', { e: answerWords(t, kind, a.expected), a: answerWords(t, kind, a.answer) });
      box.className = a.right ? 'right' : a.answer === '' ? 'shown' : 'wrong';
      if (phase !== 'answered') {
        // The verdict of the question before the one asked now.
        const head = document.createElement('p');
        head.className = 'verdict-of';
        const q = document.createElement('span');
        q.textContent = a.question;
        q.lang = Words.say(last.lang, 'htmlLang');
        for (const part of sayParts('verdictLast', { q })) head.append(part);
        box.append(head);
      }
      const p = document.createElement('p');
      p.className = 'verdict-words';
      p.textContent = words;
      box.append(p);
      if (!a.right && last.reason !== null && last.reason.length > 0) {
        const why = document.createElement('p');
        why.className = 'verdict-why';
        why.textContent = t('verdictWhy');
        const list = document.createElement('ul');
        list.className = 'reason';
        for (const line of last.reason) {
          const item = document.createElement('li');
          item.textContent = line;
          list.append(item);
        }
        box.append(why, list);
      }
    }

    function show() {
      env.box.dataset.phase = phase;
      env.box.dataset.count = String(count);
      env.heading.textContent = t('quizHeading');
      env.score.textContent = score.asked > 0 ? t('quizScore', { r: score.right, q: score.asked }) : '';
      const kind = asked === null ? '' : String(asked.kind || '');
      if (phase === 'idle') {
        env.question.textContent = '';
        env.question.hidden = true;
        showChoices([], kind);
        showField(kind);
        showVerdict();
        env.note.textContent = over === null ? t('quizIdle')
          : over.asked > 0 ? t('quizRunOver', { r: over.right, q: over.asked }) : t('quizRunOverNone');
        return;
      }
      env.question.hidden = false;
      env.question.textContent = asked.question;
      // In the language the program asked in.
      env.question.lang = Words.say(askedIn, 'htmlLang');
      const choices = Array.isArray(asked.choices) ? asked.choices.map(String) : [];
      showChoices(choices, kind);
      showField(kind);
      showVerdict();
      if (phase === 'open') {
        env.note.textContent = t(choices.length === 0 ? 'quizType'
          : choices.some((choice) => keyOf(choice) !== null) ? 'quizChoose' : 'quizChooseNoKeys');
      } else {
        env.note.textContent = '';
      }
    }

    // ---- the live region ---------------------------------------------------------

    function say(part) {
      toSay.push(part);
      if (sayTimer === null) sayTimer = setTimeout(flushSay, 0);
    }

    // Says the parts that are ready, in order: a verdict whose reason has
    // not come yet holds the parts after it.
    function flushSay() {
      sayTimer = null;
      const ready = [];
      while (toSay.length > 0 && toSay[0].text !== null) ready.push(toSay.shift());
      if (ready.length === 0) return;
      const lang = ready[ready.length - 1].lang;
      const text = ready.map((part) => part.text).reduce((a, b) => t('then', { a, b }));
      env.announce(text, lang);
    }

    function verdictPart(answer, reason) {
      const kind = answer.kind;
      let text;
      if (answer.right) text = t('sayVerdictRight', { a: answerWords(t, kind, answer.answer) });
      else if (answer.answer === '') text = t('sayVerdictShown', { e: answerWords(t, kind, answer.expected) });
      else {
        text = t('sayVerdictWrong', {
          e: answerWords(t, kind, answer.expected), a: answerWords(t, kind, answer.answer),
        });
      }
      if (reason.length > 0) {
        text = t('sayWhy', { verdict: text, reason: reason.reduce((a, b) => t('then', { a, b })) });
      }
      return text;
    }

    // ---- the reason's lines from the output ---------------------------------------

    function stopCatching() {
      catching = null;
      clearTimeout(reasonTimer);
      reasonTimer = null;
    }

    // The reason is complete (or will not come): the verdict is shown and said.
    function reasonDone() {
      if (last === null || last.reason !== null) return;
      last.reason = catching === null ? [] : catching.lines;
      stopCatching();
      last.part.text = verdictPart(last.answer, last.reason);
      showVerdict();
      if (sayTimer === null) sayTimer = setTimeout(flushSay, 0);
    }

    // What the program writes, while a reason is awaited.
    function output(bytes) {
      if (catching === null) return;
      catching.text += typeof bytes === 'string' ? bytes
        : catching.decoder.decode(bytes, { stream: true });
      let end;
      while ((end = catching.text.indexOf('\n')) >= 0) {
        const raw = catching.text.slice(0, end);
        catching.text = catching.text.slice(end + 1);
        const match = raw.includes(STEP_MARK) ? null
          : TRACE_LINE.exec(raw.replace(SEQUENCES, '').replace(/\r$/, ''));
        if (!catching.started) {
          if (raw.replace(SEQUENCES, '').trim() === '') continue;
          // The verdict's own line.
          if (match === null) {
            reasonDone();
            return;
          }
          catching.started = true;
          continue;
        }
        if (match === null || !match[1].startsWith('  ') || match[1].trim() === '') {
          reasonDone();
          return;
        }
        // A line of the reason; a longer one goes on, indented two more.
        const content = match[1].slice(2);
        if (content.startsWith('  ') && catching.lines.length > 0) {
          const previous = catching.lines.pop();
          const mark = /\\$/.test(previous);
          catching.lines.push(mark ? previous.slice(0, -1) + content.trim() : previous + ' ' + content.trim());
        } else {
          catching.lines.push(content.trim());
        }
      }
    }

    // ---- the program's events ------------------------------------------------------

    // A question event of the run on the panel; `state`: the panel's state
    // it was asked at.
    function ask(event, state) {
      asked = event;
      askedIn = env.language();
      askedState = state;
      given = null;
      count += 1;
      phase = 'open';
      env.field.value = '';
      show();
      const language = askedIn;
      const buttons = Array.isArray(event.choices) && event.choices.length > 0;
      say({
        text: Words.say(language, buttons ? 'sayQuestion' : 'sayOpenQuestion', { n: count, q: event.question }),
        lang: Words.say(language, 'htmlLang'),
      });
    }

    // The program's answer event: the verdict.
    function answered(event) {
      if (last !== null && last.reason === null) reasonDone();
      score.asked += 1;
      if (event.right === true) score.right += 1;
      phase = 'answered';
      if (given === null) given = typeof event.given === 'string' ? event.given : '';
      const part = { text: null, lang: env.t('htmlLang') };
      last = { answer: event, lang: env.language(), reason: null, part };
      say(part);
      if (Array.isArray(event.reason)) {
        last.reason = event.reason.map(String);
      } else if (event.right !== true) {
        catching = { decoder: new TextDecoder(), text: '', lines: [], started: false };
        reasonTimer = setTimeout(reasonDone, REASON_WAIT_MS);
      } else {
        last.reason = [];
      }
      if (last.reason !== null) part.text = verdictPart(event, last.reason);
      show();
    }

    // Answers the open question with `choice`, as if typed.
    function choose(choice) {
      if (phase !== 'open') return;
      given = choice;
      env.answer(choice);
    }

    // The program took a line (null: its read was stopped, or the input ended).
    function lineTaken(line) {
      if (phase !== 'open') return;
      given = line;
    }

    // A run starts: its questions are counted afresh.
    function runStarted() {
      stopCatching();
      clearTimeout(sayTimer);
      sayTimer = null;
      toSay = [];
      phase = 'idle';
      asked = null;
      askedIn = null;
      askedState = null;
      given = null;
      count = 0;
      score = { asked: 0, right: 0 };
      last = null;
      over = null;
      show();
    }

    // A run is over: the box clears; the run's score stays in the results.
    function runEnded(event) {
      phase = 'idle';
      asked = null;
      over = event;
      show();
      if (event.asked > 0) {
        say({ text: t('quizRunOver', { r: event.right, q: event.asked }), lang: env.t('htmlLang') });
      }
    }

    // Outside the terminal, the key of an answer chooses it.
    function choiceForKey(key) {
      if (phase !== 'open' || !Array.isArray(asked.choices)) return null;
      const found = asked.choices.map(String).find((choice) => {
        const own = keyOf(choice);
        // A letter with Shift or Caps Lock is the same answer.
        return own !== null &&
          (own === key || (/^[a-z]$/i.test(key) && own.toLowerCase() === key.toLowerCase()));
      });
      return found === undefined ? null : found;
    }

    env.typed.addEventListener('submit', (event) => {
      event.preventDefault();
      if (phase !== 'open') return;
      // A typed answer is one line of text. Blanks alone are, as in the
      // terminal, the answer "space" where the answer is a character, and
      // elsewhere no answer: "show me".
      const text = env.field.value.replace(/[\u0000-\u001f\u007f-\u009f]/g, '');
      if (text === '') return;
      const character = asked !== null && asked.kind === 'pop-character';
      choose(text.trim() !== '' ? text : character ? 'space' : '');
    });

    show();

    return {
      ask, answered, lineTaken, runStarted, runEnded, output,
      asked: () => count,
      reset: runStarted,
      wantsKey: (key) => choiceForKey(key) !== null,
      key: (key) => {
        const choice = choiceForKey(key);
        if (choice !== null) choose(choice);
      },
      languageChanged: show,
      // Nothing the quiz is about to show or say is still waiting for a
      // later task (the page's tests wait for this before they look).
      settled: () => sayTimer === null && reasonTimer === null,
      // For the page's tests.
      debug: () => ({
        phase, count, question: asked === null ? null : asked.question, given,
        score: Object.assign({}, score),
        verdict: env.verdict.textContent,
        verdictClass: env.verdict.className,
        reason: last === null ? null : last.reason,
        choices: [...env.choices.children].map((b) => ({
          choice: b.dataset.choice, label: b.textContent, disabled: b.disabled,
          key: b.getAttribute('aria-keyshortcuts'),
        })),
        field: !env.typed.hidden,
        allowed: env.allowed.textContent,
        note: env.note.textContent,
      }),
    };
  }

  exports.createQuiz = createQuiz;
  exports.answerWords = answerWords;
  exports.digitRanges = digitRanges;
})(window.SqstackQuiz = {});
