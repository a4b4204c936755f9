// Plays a course's learning system (lms.html: scorm-again's SCORM 1.2
// run-time) around the page's SCORM package in headless Chromium, and
// writes what the system held to a result file.
//   node drive_scorm.js ROOT LAUNCH MASTERY RESULT.json [RUNS]
// ROOT holds lms.html, scorm-again's scorm12.js and the package unzipped in
// sco/; LAUNCH is the manifest's href. The student answers the quiz's
// questions with its buttons: a first session, a relaunch that goes on, the
// package opened without a system, and a system whose API refuses to start.
// With RUNS (each run's answers, the runs apart by ';', the answers by ','),
// one session only, its runs answered so. With RUNS "assignment" (the
// package is an assignment's): the attempts of one student over two
// sessions, with "Try again" at the offer and after the end; with
// "long": one long attempt; with "practice" (the package is practice's):
// a first exercise answered, the page left, and a relaunch in a browser
// that has forgotten the page's storage.
import fs from 'node:fs';
import path from 'node:path';
import { openBrowser } from './static_server.js';

const [root, launch, mastery, resultFile, runs] = process.argv.slice(2);
const WAIT_MS = 30000;

function pageFrame(page) {
  return page.frames().find((frame) => frame.url().includes('/sco/')) || page.mainFrame();
}

// Answers the run's questions, one after the other, with the quiz's buttons.
async function answer(frame, answers) {
  for (let n = 1; n <= answers.length; n++) {
    await frame.waitForFunction((n) => window.sqstackPage !== undefined &&
      window.sqstackPage.quiz.debug().count === n && window.sqstackPage.quiz.debug().phase === 'open',
    { timeout: WAIT_MS, polling: 50 }, n);
    await frame.click(`#quiz-choices [data-choice="${answers[n - 1]}"]`);
  }
  // The run is over and its score in the results.
  await frame.waitForFunction(() => window.sqstackPage.quiz.debug().phase === 'idle' &&
    document.querySelectorAll('#results-list li').length > 0, { timeout: WAIT_MS, polling: 50 });
}

// The page's assignment: its state, the record's run events, its section.
async function assignmentSeen(frame) {
  return frame.evaluate(() => ({
    debug: window.sqstackPage.assignment.debug(),
    runs: window.sqstackPage.results.debug().lines.map((line) => JSON.parse(line))
      .filter((event) => event.event === 'run'),
    who: document.getElementById('assignment-who').textContent,
    score: document.getElementById('assignment-score').textContent,
    form: !document.getElementById('name-form').hidden,
  }));
}

// Answers every question of the assignment with the first of its buttons
// (or 0 in its field) until the assignment is in `phase`.
async function answerUntil(frame, phase) {
  const answers = () => window.sqstackPage.results.debug().lines
    .filter((line) => line.includes('"event":"answer"')).length;
  for (;;) {
    await frame.waitForFunction((phase) => window.sqstackPage !== undefined && window.sqstackPage.assignment &&
      window.sqstackPage.settled() && (window.sqstackPage.assignment.debug().phase === phase ||
        window.sqstackPage.quiz.debug().phase === 'open'), { timeout: WAIT_MS, polling: 50 }, phase);
    const now = await frame.evaluate(`({ phase: window.sqstackPage.assignment.debug().phase, answers: (${answers})() })`);
    if (now.phase === phase) return;
    if (await frame.$('#quiz-choices button') !== null) {
      await frame.click('#quiz-choices button');
    } else {
      await frame.evaluate(() => { document.getElementById('quiz-field').value = '0'; });
      await frame.click('#quiz-submit');
    }
    await frame.waitForFunction(`(${answers})() > ${now.answers}`, { timeout: WAIT_MS, polling: 50 });
  }
}

// The page waits at the first question of attempt `n`.
async function atAttempt(frame, n) {
  await frame.waitForFunction((n) => window.sqstackPage !== undefined && window.sqstackPage.assignment &&
    window.sqstackPage.assignment.debug().state.attempt === n && window.sqstackPage.quiz.debug().phase === 'open' &&
    window.sqstackPage.settled(), { timeout: WAIT_MS, polling: 50 }, n);
}

const held = (page) => page.evaluate(() => window.held());

// Practice: the table of the rules the page shows, and where the history is.
async function practiceSeen(frame) {
  return frame.evaluate(() => {
    const buffer = window.term.buffer.active;
    const rows = [];
    for (let i = 0; i <= buffer.baseY + buffer.cursorY; i++) rows.push(buffer.getLine(i).translateToString(true));
    const debug = window.sqstackPage.practice.debug();
    return { table: debug.table, inLms: debug.inLms, record: debug.text, rows,
      stored: localStorage.getItem('sqstack-practice') };
  });
}

// Practice: the questions answered with the first of their buttons (or 0
// in the field) until the table the program sends after the exercise.
async function answerExercise(frame) {
  await frame.waitForFunction(() => window.sqstackPage !== undefined && window.sqstackPage.practice &&
    window.sqstackPage.practice.debug().table !== null, { timeout: WAIT_MS, polling: 50 });
  const tables = await frame.evaluate(() => window.sqstackPage.practice.debug().tables);
  const answers = () => window.sqstackPage.results.debug().lines
    .filter((line) => line.includes('"event":"answer"')).length;
  for (;;) {
    await frame.waitForFunction((tables) => window.sqstackPage.settled() &&
      (window.sqstackPage.practice.debug().tables > tables || window.sqstackPage.quiz.debug().phase === 'open'),
    { timeout: WAIT_MS, polling: 50 }, tables);
    const now = await frame.evaluate(`({ tables: window.sqstackPage.practice.debug().tables, answers: (${answers})() })`);
    if (now.tables > tables) return;
    if (await frame.$('#quiz-choices button') !== null) {
      await frame.click('#quiz-choices button');
    } else {
      await frame.evaluate(() => { document.getElementById('quiz-field').value = '0'; });
      await frame.click('#quiz-submit');
    }
    await frame.waitForFunction(`(${answers})() > ${now.answers}`, { timeout: WAIT_MS, polling: 50 });
  }
}

async function practice(page, lms, result) {
  await page.goto(lms);
  let frame = pageFrame(page);
  await answerExercise(frame);
  result.first = { held: await held(page), page: await practiceSeen(frame), calls: await calls(page) };
  await page.evaluate(() => { document.getElementById('sco').src = 'about:blank'; });
  await page.waitForFunction(() => window.calls.some((call) => call[0] === 'LMSFinish'), { timeout: WAIT_MS });
  result.left = { held: await held(page) };
  // Another browser, as far as the page can tell: its storage is empty.
  await page.evaluate(() => localStorage.clear());
  await page.goto(lms);
  frame = pageFrame(page);
  await frame.waitForFunction(() => window.sqstackPage !== undefined && window.sqstackPage.practice &&
    window.sqstackPage.practice.debug().table !== null && window.sqstackPage.settled(),
  { timeout: WAIT_MS, polling: 50 });
  result.resumed = { page: await practiceSeen(frame),
    entry: await page.evaluate(() => window.API.LMSGetValue('cmi.core.entry')) };
}
const calls = (page) => page.evaluate(() => window.calls.map((call) => call[0]));

// One student's attempts: the first answered to its end; Try again at the
// offer; the page left at attempt 2's first question; the relaunch goes on
// at attempt 2, answered to its end; Enter (no) at the offer, and Try again
// once the program has ended.
async function attempts(page, lms, result) {
  await page.goto(lms);
  let frame = pageFrame(page);
  await atAttempt(frame, 1);
  await answerUntil(frame, 'offer');
  result.first = { held: await held(page), page: await assignmentSeen(frame), calls: await calls(page) };
  await frame.click('#try-again');
  await atAttempt(frame, 2);
  result.second = { held: await held(page), page: await assignmentSeen(frame) };
  await page.evaluate(() => { document.getElementById('sco').src = 'about:blank'; });
  await page.waitForFunction(() => window.calls.some((call) => call[0] === 'LMSFinish'), { timeout: WAIT_MS });
  result.left = { held: await held(page) };
  await page.goto(lms);
  frame = pageFrame(page);
  await atAttempt(frame, 2);
  result.resumed = { page: await assignmentSeen(frame),
    entry: await page.evaluate(() => window.API.LMSGetValue('cmi.core.entry')) };
  await answerUntil(frame, 'offer');
  await frame.focus('.xterm-helper-textarea');
  await page.keyboard.press('Enter');
  await frame.waitForFunction(() => window.sqstackPage.assignment.debug().phase === 'ended' &&
    window.sqstackExitStatus === 0, { timeout: WAIT_MS, polling: 50 });
  result.ended = { held: await held(page), page: await assignmentSeen(frame) };
  await frame.click('#try-again');
  await atAttempt(frame, 3);
  result.third = { held: await held(page), page: await assignmentSeen(frame) };
}

async function seen(frame) {
  return frame.evaluate(() => ({
    notice: document.getElementById('notice').textContent,
    results: [...document.querySelectorAll('#results-list li')].map((li) => li.textContent),
    lms: window.sqstackPage.lms.debug(),
  }));
}

async function main() {
  const opened = await openBrowser(root);
  const { browser, url } = opened;
  const result = {};
  const lms = url + 'lms.html?launch=' + encodeURIComponent('sco/' + launch) +
    (mastery ? '&mastery=' + mastery : '');
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.setViewport({ width: 1280, height: 900 });

    if (runs === 'assignment') {
      await attempts(page, lms, result);
      result.errors = errors;
      await page.close();
      return;
    }
    if (runs === 'practice') {
      await practice(page, lms, result);
      result.errors = errors;
      await page.close();
      return;
    }
    if (runs === 'long') {
      await page.goto(lms);
      const frame = pageFrame(page);
      await atAttempt(frame, 1);
      await answerUntil(frame, 'offer');
      result.long = { held: await held(page), page: await assignmentSeen(frame), calls: await calls(page),
        errors };
      await page.close();
      return;
    }

    if (runs !== undefined) {
      // One session: each run answered, and committed.
      await page.goto(lms);
      const frame = pageFrame(page);
      const answers = runs.split(';').map((run) => run.split(','));
      for (const run of answers) await answer(frame, run);
      await page.waitForFunction((n) => window.calls.filter((call) => call[0] === 'LMSCommit').length === n,
        { timeout: WAIT_MS, polling: 50 }, answers.length);
      result.session = {
        held: await page.evaluate(() => window.held()),
        calls: await page.evaluate(() => window.calls.map((call) => call[0])),
        page: await seen(frame),
        errors,
      };
      await page.close();
      return;
    }

    // The first session: one wrong answer of three.
    await page.goto(lms);
    let frame = pageFrame(page);
    await answer(frame, ['<', '<', '=']);
    // The run's end is committed before the next prompt.
    await frame.waitForFunction(() => !window.sqstackPage.stepper.debug().runActive, { timeout: WAIT_MS });
    await new Promise((resolve) => setTimeout(resolve, 300));
    result.first = {
      held: await page.evaluate(() => window.held()),
      calls: await page.evaluate(() => window.calls.map((call) => call[0])),
      page: await seen(frame),
    };

    // The student leaves: the frame's page is unloaded, and finishes.
    await page.evaluate(() => { document.getElementById('sco').src = 'about:blank'; });
    await page.waitForFunction(() => window.calls.some((call) => call[0] === 'LMSFinish'), { timeout: WAIT_MS });
    result.left = {
      held: await page.evaluate(() => window.held()),
      calls: await page.evaluate(() => window.calls.map((call) => call.slice(0, 3))),
    };

    // The relaunch, in the same tab: the system gives back what the attempt
    // kept. All three right.
    await page.goto(lms);
    frame = pageFrame(page);
    await answer(frame, ['<', '>', '=']);
    await new Promise((resolve) => setTimeout(resolve, 300));
    result.relaunched = {
      held: await page.evaluate(() => window.held()),
      entry: await page.evaluate(() => window.API.LMSGetValue('cmi.core.entry')),
      page: await seen(frame),
    };
    result.errors = errors;
    await page.close();

    // Without a system: the package says so once, and works on.
    const alone = await browser.newPage();
    const aloneErrors = [];
    alone.on('pageerror', (error) => aloneErrors.push(error.message));
    await alone.setViewport({ width: 1280, height: 900 });
    await alone.goto(url + 'sco/' + launch);
    await answer(alone.mainFrame(), ['<', '>', '=']);
    result.alone = Object.assign(await seen(alone.mainFrame()), { errors: aloneErrors });
    await alone.screenshot({ path: path.join(root, 'no-lms.png') });
    await alone.close();

    // A system whose API refuses to start: one notice, and the page works on.
    const broken = await browser.newPage();
    const brokenErrors = [];
    broken.on('pageerror', (error) => brokenErrors.push(error.message));
    await broken.setViewport({ width: 1280, height: 900 });
    await broken.goto(url + 'lms.html?api=broken&launch=' + encodeURIComponent('sco/' + launch));
    const brokenFrame = pageFrame(broken);
    await answer(brokenFrame, ['<', '>', '=']);
    result.broken = Object.assign(await seen(brokenFrame), {
      calls: await broken.evaluate(() => window.calls.map((call) => call[0])),
      errors: brokenErrors,
    });
    await broken.close();
  } finally {
    await opened.close();
    fs.writeFileSync(resultFile, JSON.stringify(result, null, 1));
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
