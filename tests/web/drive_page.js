// Drives the web page in headless Chromium through scenarios that a plan
// file lists, and writes what the page showed to a result file.
//   node drive_page.js SITE_DIR PLAN.json RESULT.json
//
// The page is served from SITE_DIR by a small static server on 127.0.0.1.
// A plan is {"scenarios": [{"name", "query", "actions": [...]}, ...]}; each
// scenario starts on a freshly loaded page, its address ending in the query
// when there is one ("?trace"). Actions:
//   {"wait": {"rows": N, "last": TEXT}}  the buffer, up to the cursor's row,
//                                        has N rows and the last one is TEXT
//   {"waitLast": TEXT}                   the cursor's row is TEXT
//   {"waitRow": REGEX}                   one of the 40 rows up to the cursor's
//                                        matches
//   {"waitRow": {"pattern", "atLeast"}}  the same, and the number the
//                                        pattern's group takes is at least that
//   {"waitEnded": STATUS}                the program ended with STATUS and
//                                        the page says so
//   {"type": TEXT}                       types TEXT, key by key
//   {"key": NAME}                        presses a key ("Enter", "Backspace")
//   {"ctrl": LETTER}                     presses Ctrl and a letter
//   {"paste": TEXT}                      pastes TEXT into the terminal
//   {"selectAll": BOOL}                  selects all text, or nothing
//   {"mazeFile": PATH} / {"mazeForget": true}   the page's maze.txt control
//   {"snapshot": NAME, "cells": [[ROW, COL], ...]}   records every row of the
//                                        buffer up to the cursor, the colours
//                                        of the cells named, the page's
//                                        maze status line and its trace link
//   {"screenshot": PATH}                 a picture of the page
// A wait that times out ends its scenario with an error and the buffer as
// it was.
'use strict';

const fs = require('fs');
const { openBrowser } = require('./static_server');

const [siteDir, planFile, resultFile] = process.argv.slice(2);
const plan = JSON.parse(fs.readFileSync(planFile, 'utf8'));
const WAIT_MS = plan.waitSeconds ? plan.waitSeconds * 1000 : 20000;

// Runs in the page: the buffer's rows up to the cursor's.
function pageRows() {
  const buffer = window.term.buffer.active;
  const rows = [];
  const last = buffer.baseY + buffer.cursorY;
  for (let i = 0; i <= last; i++) rows.push(buffer.getLine(i).translateToString(true));
  return rows;
}

class Timeout extends Error {}

async function waitFor(page, test, arg) {
  try {
    await page.waitForFunction(test, { timeout: WAIT_MS, polling: 25 }, arg);
  } catch (error) {
    throw new Timeout('timed out: ' + error.message.split('\n')[0]);
  }
}

const waits = {
  wait: (page, want) => waitFor(page, (want) => {
    const buffer = window.term.buffer.active;
    const last = buffer.baseY + buffer.cursorY;
    return last + 1 === want.rows && buffer.getLine(last).translateToString(true) === want.last;
  }, want),
  waitLast: (page, text) => waitFor(page, (text) => {
    const buffer = window.term.buffer.active;
    return buffer.getLine(buffer.baseY + buffer.cursorY).translateToString(true) === text;
  }, text),
  waitRow: (page, want) => waitFor(page, (want) => {
    const buffer = window.term.buffer.active;
    const pattern = new RegExp(typeof want === 'string' ? want : want.pattern);
    const cursor = buffer.baseY + buffer.cursorY;
    for (let i = cursor; i >= 0 && i > cursor - 40; i--) {
      const found = pattern.exec(buffer.getLine(i).translateToString(true));
      if (found && (typeof want === 'string' || Number(found[1]) >= want.atLeast)) return true;
    }
    return false;
  }, want),
  waitEnded: (page, status) => waitFor(page, (status) =>
    window.sqstackExitStatus === status && !document.getElementById('ended').hidden, status),
};

async function act(page, action, record) {
  if ('type' in action) {
    for (const ch of action.type) {
      if (ch.charCodeAt(0) < 0x80) await page.keyboard.type(ch);
      else await page.keyboard.sendCharacter(ch);
    }
  } else if ('key' in action) {
    await page.keyboard.press(action.key);
  } else if ('ctrl' in action) {
    await page.keyboard.down('Control');
    await page.keyboard.press(action.ctrl);
    await page.keyboard.up('Control');
  } else if ('paste' in action) {
    await page.evaluate((text) => window.term.paste(text), action.paste);
  } else if ('selectAll' in action) {
    await page.evaluate((all) => (all ? window.term.selectAll() : window.term.clearSelection()),
      action.selectAll);
  } else if ('mazeFile' in action) {
    const input = await page.$('#maze-file');
    await input.uploadFile(action.mazeFile);
    await waitFor(page, () => !document.getElementById('maze-forget').hidden);
  } else if ('mazeForget' in action) {
    await page.click('#maze-forget');
  } else if ('snapshot' in action) {
    record.snapshots[action.snapshot] = await page.evaluate((cells) => {
      const buffer = window.term.buffer.active;
      const colours = (cells || []).map(([row, col]) => {
        const cell = buffer.getLine(row).getCell(col);
        return {
          row, col, chars: cell.getChars(),
          fg: cell.isFgDefault() ? -1 : cell.getFgColor(),
          bg: cell.isBgDefault() ? -1 : cell.getBgColor(),
          palette: (cell.isFgDefault() || cell.isFgPalette()) && (cell.isBgDefault() || cell.isBgPalette()),
        };
      });
      return {
        cells: colours, cols: window.term.cols,
        mazeStatus: document.getElementById('maze-status').textContent,
        traceLink: {
          text: document.getElementById('trace').textContent,
          href: document.getElementById('trace').getAttribute('href'),
        },
      };
    }, action.cells);
    record.snapshots[action.snapshot].rows = await page.evaluate(pageRows);
  } else if ('screenshot' in action) {
    await page.screenshot({ path: action.screenshot });
  } else {
    const name = Object.keys(action).find((key) => key in waits);
    if (name === undefined) throw new Error('unknown action ' + JSON.stringify(action));
    await waits[name](page, action[name]);
  }
}

async function main() {
  const opened = await openBrowser(siteDir);
  const { browser, url } = opened;
  const results = {};
  try {
    for (const scenario of plan.scenarios) {
      const record = { snapshots: {}, errors: [], log: [] };
      results[scenario.name] = record;
      const page = await browser.newPage();
      page.on('pageerror', (error) => record.errors.push('page error: ' + error.message));
      page.on('console', (message) => record.log.push(message.type() + ': ' + message.text()));
      await page.setViewport({ width: 900, height: 760 });
      await page.goto(url + (scenario.query || ''));
      await page.evaluate(() => window.sqstackStarted);
      for (const action of scenario.actions) {
        try {
          await act(page, action, record);
        } catch (error) {
          record.errors.push(error.message + ' at ' + JSON.stringify(action).slice(0, 200));
          record.snapshots.failed = { rows: await page.evaluate(pageRows) };
          break;
        }
      }
      await page.close();
    }
  } finally {
    await opened.close();
  }
  fs.writeFileSync(resultFile, JSON.stringify(results));
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
