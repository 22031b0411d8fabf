// What the page's tests beside browser_test.mjs share: the site served from a
// plain static server on 127.0.0.1, headless Chromium, a page loaded to the
// Main Menu, the screen as numbrix-play's text describes it, and the native
// player's screen for the same keys.
//
//   NUMBRIX_SITE: the built site folder; NUMBRIX_PLAY: the native numbrix-play;
//   NUMBRIX_CHROMIUM: the browser, else found on PATH.
import { before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const sourceDir = path.resolve(here, '../..');
const siteDir = process.env.NUMBRIX_SITE || path.join(sourceDir, 'build-web/site');
const nativePlayer = process.env.NUMBRIX_PLAY || path.join(sourceDir, 'build/numbrix-play');
export const longWait = 60000;  // generous: a loaded machine must not fail a test

function chromium() {
  if (process.env.NUMBRIX_CHROMIUM) return process.env.NUMBRIX_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter))
    for (const name of ['chromium', 'chromium-browser', 'google-chrome'])
      if (fs.existsSync(path.join(dir, name))) return path.join(dir, name);
  throw new Error('no chromium found: set NUMBRIX_CHROMIUM');
}

const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
                '.wasm': 'application/wasm' };
let server, browser, origin;

before(async () => {
  assert.ok(fs.existsSync(path.join(siteDir, 'index.html')), `no site in ${siteDir}`);
  server = http.createServer((request, response) => {
    let name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(siteDir, path.normalize(name));
    fs.readFile(file.startsWith(siteDir) ? file : '', (error, data) => {
      if (error) {
        response.writeHead(404);
        return response.end();
      }
      response.writeHead(200, { 'content-type': types[path.extname(file)] || 'application/octet-stream' });
      response.end(data);
    });
  });
  await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium refuses root otherwise
  browser = await puppeteer.launch({ executablePath: chromium(), headless: true, args,
                                     protocolTimeout: 120000 });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// A page in a browser context of its own, loaded to the Main Menu. tablet:
// shown as on a touch screen; beforeLoad: run in the page before its scripts.
export async function openPage({ tablet = false, beforeLoad = null } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 1000, hasTouch: tablet, isMobile: tablet });
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  await page.goto(`${origin}/?seed=1`);
  await page.waitForFunction(() => globalThis.NumbrixPage && NumbrixPage.idle &&
                                   NumbrixPage.screenText().includes('Main Menu'),
                             { timeout: longWait, polling: 20 });
  return { page, context };
}

export const waitIdle = page => page.waitForFunction(() => NumbrixPage.idle, { timeout: longWait, polling: 20 });

export const screenText = page => page.evaluate(() => NumbrixPage.screenText());

// The native player's screen text for the same keys in an empty folder;
// null when the native player is not built.
export function nativeText(keys) {
  if (!fs.existsSync(nativePlayer)) return null;
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'numbrix-native-'));
  try {
    execFileSync(nativePlayer, ['--seed', '1', '--text', 'screen.txt', '--keys', keys], { cwd: dir, stdio: 'pipe' });
    return fs.readFileSync(path.join(dir, 'screen.txt'), 'utf8');
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// The rows of window n of a screen text (3 is the menu, 2 the data window).
export function windowRows(text, n) {
  const lines = text.split('\n');
  const start = lines.findIndex(line => line.startsWith(`window ${n} `));
  if (start < 0) return [];
  const rows = Number(lines[start].split(' ')[2].split('x')[1]);
  return lines.slice(start + 1, start + 1 + rows);
}
