// The built page served on 127.0.0.1 (a free port) and Debian's headless
// chromium to open it in, for the tests and the benchmarks. puppeteer-core
// is found in NODE_PATH (tools/test_web.sh installs it there).
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

const puppeteer = createRequire(import.meta.url)('puppeteer-core');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.woff2': 'font/woff2', '.txt': 'text/plain',
};

function serve(root) {
  root = path.resolve(root);
  const server = http.createServer((req, res) => {
    let file = path.join(root, decodeURIComponent(new URL(req.url, 'http://page').pathname));
    // Nothing outside the folder (a sibling whose name starts with the
    // folder's is outside too).
    if (file !== root && !file.startsWith(root + path.sep)) file = root;
    if (file.endsWith(path.sep) || file === root) file = path.join(file, 'index.html');
    fs.readFile(file, (err, data) => {
      if (err) {
        res.writeHead(404);
        res.end();
        return;
      }
      res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
      res.end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const CHROMIUM_ARGS = ['--no-sandbox', '--headless', '--disable-gpu', '--disable-quic',
  '--no-first-run', '--disable-background-networking', '--disable-component-update',
  '--disable-sync'];

// The page of `siteDir` served, and a browser with a profile of its own:
// { browser, url, close() }. close() ends both and removes the profile.
async function openBrowser(siteDir) {
  const server = await serve(siteDir);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'sqstack-chromium-'));
  const cleanUp = () => {
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  let browser;
  try {
    browser = await puppeteer.launch({
      executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
      headless: true,
      args: CHROMIUM_ARGS.concat(['--user-data-dir=' + profile]),
    });
  } catch (error) {
    cleanUp();
    throw error;
  }
  return {
    browser,
    url: 'http://127.0.0.1:' + server.address().port + '/',
    async close() {
      try {
        await browser.close();
      } finally {
        cleanUp();
      }
    },
  };
}

export { openBrowser };
