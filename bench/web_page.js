// Times the web page in headless Chromium (bench/run_web.sh runs it):
//   load      from the start of the navigation to the first "Please choose:"
//             on the screen, each time in a fresh browser context (nothing
//             cached), served from 127.0.0.1
//   hanoi 16  from the Enter after "16" in item 11 to the frame that shows
//             the total and the next prompt (65,535 move lines)
//   terminal  the same 65,535 lines handed to the terminal of a freshly
//             loaded page in 64 KiB writes, as the program hands them, to the
//             frame that shows the last: what drawing them costs alone
//   program   Hanoi 16 in a second instance of the program whose output is
//             only counted, not drawn: what making the lines costs alone
//   Ctrl-C    during Hanoi 20, once step 20,000 is on the screen: from the
//             key to the frame that shows the pause
//   panel     Hanoi 16 traced (index.html?trace), Enter to the next prompt
//             drawn, with the stack panel shown and with it hidden; and in
//             step mode (?step), Play at the fastest speed from the first
//             step's pause to the next prompt, shown and hidden
//   rates     Hanoi 16 in step mode played at each speed of the speed
//             control for a few seconds: the steps made per second, against
//             the speed's own rate
// Prints the median and the range of each over REPEAT runs (page loads:
// twice as many).
//   node web_page.js SITE_DIR [REPEAT]
// With "trace" after REPEAT, only Hanoi 16 to its end in plain mode and in
// trace mode (?trace, the panel shown), interleaved, side by side: Enter to
// the next prompt drawn, the time the page's main thread was busy meanwhile
// (the program runs there too; less spread by other work on the machine
// than the wall time), and the page's JavaScript heap after each run, once
// the garbage is collected (the states kept for Back are in it). A second
// site (built from another commit) is timed the same way, interleaved with
// the first.
//   node web_page.js SITE_DIR [REPEAT] trace [OTHER_SITE_DIR]
// With "rates" after REPEAT, only the play rates.
'use strict';

// The tests' server and browser (an ES module, as the page's tests are).
const serving = import('../tests/web/static_server.js');

const [siteDir, repeatArg, what, otherSite] = process.argv.slice(2);
const REPEAT = Number(repeatArg || 5);

// Runs in the page: the row the cursor stands on.
function cursorRow() {
  const buffer = window.term.buffer.active;
  return buffer.getLine(buffer.baseY + buffer.cursorY).translateToString(true);
}

async function untilRow(page, text) {
  const handle = await page.waitForFunction((text) => {
    const buffer = window.term.buffer.active;
    const row = buffer.getLine(buffer.baseY + buffer.cursorY).translateToString(true);
    return row === text ? performance.now() : false;
  }, { polling: 'raf', timeout: 120000 }, text);
  return handle.jsonValue();
}

async function line(page, text, prompt) {
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
  await untilRow(page, prompt);
}

function median(times) {
  const sorted = times.slice().sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function summary(times, unit, digits) {
  const sorted = times.slice().sort((a, b) => a - b);
  const d = digits || 0;
  return `${median(times).toFixed(d)} ${unit || 'ms'} (${sorted[0].toFixed(d)}-${sorted[sorted.length - 1].toFixed(d)})`;
}

// Hanoi 16 in plain mode and in trace mode, interleaved, on each site.
async function traceAgainstPlain(sites) {
  const prompt = '        Please choose:';
  const hanoiPrompt = '        Please input a number: ';
  const runs = [];
  for (const site of sites) {
    for (const query of ['', '?trace']) runs.push({ site, query, times: [], busy: [], heaps: [] });
  }
  for (let i = 0; i < REPEAT; i++) {
    for (const run of runs) {
      const context = await run.site.browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ width: 1280, height: 900 });
      await page.goto(run.site.url + run.query);
      await untilRow(page, prompt);
      await line(page, '11', hanoiPrompt);
      await page.keyboard.type('16');
      const before = (await page.metrics()).TaskDuration;
      const start = await page.evaluate(() => performance.now());
      await page.keyboard.press('Enter');
      const end = await untilRow(page, hanoiPrompt);
      const after = (await page.metrics()).TaskDuration;
      const total = await page.evaluate(() => {
        const buffer = window.term.buffer.active;
        return buffer.getLine(buffer.baseY + buffer.cursorY - 2).translateToString(true);
      });
      if (!total.includes('The total steps are: 65535')) throw new Error('unexpected: ' + total);
      run.times.push(end - start);
      run.busy.push((after - before) * 1000);
      const cdp = await page.createCDPSession();
      await cdp.send('HeapProfiler.collectGarbage');
      run.heaps.push((await page.metrics()).JSHeapUsedSize / (1024 * 1024));
      await context.close();
    }
  }
  console.log('Hanoi 16 to its end, Enter to the next prompt drawn; heap after the run:');
  for (let k = 0; k < runs.length; k += 2) {
    const [plain, traced] = [runs[k], runs[k + 1]];
    console.log(plain.site.name);
    for (const [what, run] of [['plain (no trace):       ', plain], ['?trace, the panel shown:', traced]]) {
      console.log(`  ${what} ${summary(run.times)}, main thread busy ${summary(run.busy)}, ` +
        `heap ${summary(run.heaps, 'MiB', 1)}`);
    }
    console.log('  trace/plain: ' + (median(traced.times) / median(plain.times)).toFixed(2) +
      ' (main thread busy: ' + (median(traced.busy) / median(plain.busy)).toFixed(2) + ')');
  }
}

async function main() {
  const { openBrowser } = await serving;
  const opened = await openBrowser(siteDir);
  const { browser, url } = opened;
  if (what === 'trace') {
    const other = otherSite ? await openBrowser(otherSite) : null;
    try {
      const sites = [{ name: siteDir, browser, url }];
      if (other) sites.push({ name: otherSite, browser: other.browser, url: other.url });
      await traceAgainstPlain(sites);
    } finally {
      await opened.close();
      if (other) await other.close();
    }
    return;
  }
  const prompt = '        Please choose:';
  const hanoiPrompt = '        Please input a number: ';
  const times = { load: [], hanoi: [], terminal: [], program: [], interrupt: [] };
  const rates = {};
  const panel = { traceShown: [], traceHidden: [], stepShown: [], stepHidden: [] };
  const fresh = async (query) => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1280, height: 900 });
    await page.goto(url + (query || ''));
    // A query that types lines goes past the menu.
    if (query && query.includes('run=')) return { context, page };
    const shown = await untilRow(page, prompt);
    if (!query) times.load.push(shown);
    return { context, page };
  };
  // Hanoi 16 with the panel shown or hidden: traced to the end, or stepped
  // by Play at the fastest speed.
  const withPanel = async (mode, hidden) => {
    const { context, page } = await fresh('?' + mode);
    if (hidden) {
      await page.click('#panel-toggle');
      await page.click('#terminal');
    }
    await line(page, '11', hanoiPrompt);
    await page.keyboard.type('16');
    let start;
    if (mode === 'step') {
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => window.sqstackPage.stepper.debug().pending, { polling: 25 });
      await page.evaluate(() => {
        const speed = document.getElementById('step-speed');
        speed.value = speed.max;
        speed.dispatchEvent(new Event('input'));
      });
      start = await page.evaluate(() => performance.now());
      await page.keyboard.press('p');
    } else {
      start = await page.evaluate(() => performance.now());
      await page.keyboard.press('Enter');
    }
    const end = await untilRow(page, hanoiPrompt);
    await context.close();
    return end - start;
  };
  // Hanoi 16 in step mode played at each speed for a few seconds.
  const playRates = async () => {
    const { context, page } = await fresh('?step&run=0&run=11&run=16');
    await page.waitForFunction(() => window.sqstackPage.stepper.debug().pending, { polling: 25 });
    const speeds = await page.evaluate(() => Number(document.getElementById('step-speed').max) + 1);
    for (let speed = 0; speed < speeds; speed++) {
      const [perSecond, measured] = await page.evaluate(async (speed) => {
        const control = document.getElementById('step-speed');
        control.value = String(speed);
        control.dispatchEvent(new Event('input'));
        const stepper = window.sqstackPage.stepper;
        const rate = window.sqstackPage.speeds[speed];
        // At least a few steps of the slowest: a step's worth of time is
        // no more than a tenth of the span.
        const ms = rate < 10 ? 10000 / rate : 3000;
        // Play makes its first step at once; the rate is counted from it.
        const before = stepper.debug().kept;
        document.getElementById('step-play').click();
        while (stepper.debug().kept === before) await new Promise((resolve) => setTimeout(resolve, 1));
        const first = stepper.debug().kept;
        const began = performance.now();
        await new Promise((resolve) => setTimeout(resolve, ms));
        const steps = stepper.debug().kept - first;
        const took = performance.now() - began;
        document.getElementById('step-play').click();
        // Infinity does not survive the way back to node.
        return [String(rate), steps * 1000 / took];
      }, speed);
      (rates[perSecond] = rates[perSecond] || []).push(measured);
    }
    await context.close();
  };
  try {
    for (let i = 0; i < REPEAT; i++) {
      if (what === 'rates') {
        await playRates();
        continue;
      }
      let { context, page } = await fresh();
      await line(page, '11', hanoiPrompt);
      await page.keyboard.type('16');
      const start = await page.evaluate(() => performance.now());
      await page.keyboard.press('Enter');
      const end = await untilRow(page, hanoiPrompt);
      const total = await page.evaluate(() => {
        const buffer = window.term.buffer.active;
        return buffer.getLine(buffer.baseY + buffer.cursorY - 2).translateToString(true);
      });
      if (!total.includes('The total steps are: 65535')) throw new Error('unexpected: ' + total);
      times.hanoi.push(end - start);

      await page.keyboard.type('20');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => {
        const buffer = window.term.buffer.active;
        const cursor = buffer.baseY + buffer.cursorY;
        for (let i = cursor; i > cursor - 40; i--) {
          const step = /^ +Step (\d+):/.exec(buffer.getLine(i).translateToString(true));
          if (step && Number(step[1]) >= 20000) return true;
        }
        return false;
      }, { polling: 25, timeout: 120000 });
      const keyAt = await page.evaluate(() => performance.now());
      await page.keyboard.down('Control');
      await page.keyboard.press('c');
      await page.keyboard.up('Control');
      times.interrupt.push(await untilRow(page, '        Press ANY key to return to the menu.') - keyAt);

      // The program alone: a second instance whose output goes nowhere.
      times.program.push(await page.evaluate(async () => {
        const lines = ['11', '16', '8', '', '16', ''];
        let next = 0;
        let began = 0;
        let ended = 0;
        const program = await createSqstack({
          sqstack: {
            write: () => {}, backlog: () => 0, dropTypeAhead: () => {},
            yieldToPage: () => new Promise((resolve) => setTimeout(resolve, 0)),
            readLine: async () => {
              if (next === 2) ended = performance.now();
              if (next === 1) began = performance.now();
              return next < lines.length ? { line: lines[next++] } : { ended: true };
            },
          },
          print: () => {}, printErr: () => {},
        });
        await program.ccall('main', 'number', ['number', 'number'], [0, 0], { async: true });
        return ended - began;
      }));
      await context.close();

      // The terminal alone, on a fresh page, while the program waits.
      ({ context, page } = await fresh());
      times.terminal.push(await page.evaluate(() => new Promise((resolve) => {
        let text = '';
        let step = 0;
        const move = (n, a, b, c) => {
          if (n === 0) return;
          move(n - 1, a, c, b);
          text += '\tStep ' + ++step + ': Move from ' + a + ' to ' + c + '\n';
          move(n - 1, b, a, c);
        };
        move(16, 'A', 'B', 'C');
        const bytes = new TextEncoder().encode(text);
        const chunk = 65536;
        const began = performance.now();
        for (let at = 0; at < bytes.length; at += chunk) {
          const last = at + chunk >= bytes.length;
          window.term.write(bytes.slice(at, at + chunk), last
            ? () => requestAnimationFrame(() => resolve(performance.now() - began)) : undefined);
        }
      })));
      await context.close();

      await playRates();

      panel.traceShown.push(await withPanel('trace', false));

      panel.traceHidden.push(await withPanel('trace', true));
      panel.stepShown.push(await withPanel('step', false));
      panel.stepHidden.push(await withPanel('step', true));
    }
  } finally {
    await opened.close();
  }
  const printRates = () => {
    console.log('Play at each speed, Hanoi 16 (steps a second made; measured/set):');
    for (const [perSecond, measured] of Object.entries(rates)) {
      const set = Number(perSecond);
      console.log('  ' + (set === Infinity ? 'as fast as possible' : set + ' steps/s').padEnd(20) +
        summary(measured, 'steps/s', 1) + (set === Infinity ? '' : '   ' + (median(measured) / set).toFixed(3)));
    }
  };
  if (what === 'rates') {
    printRates();
    return;
  }
  console.log('page load to the first prompt:           ' + summary(times.load));
  console.log('Hanoi 16, Enter to the last line drawn:  ' + summary(times.hanoi));
  console.log('  the terminal alone, same bytes:        ' + summary(times.terminal));
  console.log('  the program alone, output not drawn:   ' + summary(times.program));
  console.log('Ctrl-C in Hanoi 20 to the pause drawn:   ' + summary(times.interrupt));
  const ratio = (a, b) => (median(a) / median(b)).toFixed(2);
  console.log('Hanoi 16 traced, panel shown:           ' + summary(panel.traceShown));
  console.log('Hanoi 16 traced, panel hidden:          ' + summary(panel.traceHidden) +
    '   shown/hidden ' + ratio(panel.traceShown, panel.traceHidden));
  console.log('Hanoi 16 stepped by Play, panel shown:  ' + summary(panel.stepShown));
  console.log('Hanoi 16 stepped by Play, panel hidden: ' + summary(panel.stepHidden) +
    '   shown/hidden ' + ratio(panel.stepShown, panel.stepHidden));
  printRates();
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
