// The web edition on a tablet: no keyboard at all, only taps on the page's
// on-screen keys and characters typed into its field "type here". Every key
// the program reads must be reachable that way; the screens are compared
// with the native player's for the same keys.
//
//   node --test tablet_test.mjs   (NUMBRIX_SITE, NUMBRIX_PLAY, NUMBRIX_CHROMIUM
//                                   as for browser_test.mjs)
import { test, before, after } from 'node:test';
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
const longWait = 60000;  // generous: a loaded machine must not fail a test

function chromium() {
  if (process.env.NUMBRIX_CHROMIUM) return process.env.NUMBRIX_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter))
    for (const name of ['chromium', 'chromium-browser', 'google-chrome'])
      if (fs.existsSync(path.join(dir, name))) return path.join(dir, name);
  throw new Error('no chromium found: set NUMBRIX_CHROMIUM');
}

let server, browser, origin;

before(async () => {
  assert.ok(fs.existsSync(path.join(siteDir, 'index.html')), `no site in ${siteDir}`);
  server = http.createServer((request, response) => {
    let name = new URL(request.url, 'http://127.0.0.1').pathname;
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(siteDir, path.normalize(decodeURIComponent(name)));
    fs.readFile(file.startsWith(siteDir) ? file : '', (error, data) => {
      response.writeHead(error ? 404 : 200, file.endsWith('.wasm') ? { 'content-type': 'application/wasm' }
                                          : file.endsWith('.js') ? { 'content-type': 'text/javascript' } : {});
      response.end(error ? undefined : data);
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

// A page shown as on a tablet (touch, no keyboard used), at the Main Menu.
async function openTablet() {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 1000, hasTouch: true, isMobile: true });
  await page.goto(`${origin}/?seed=1`);
  await page.waitForFunction(() => globalThis.NumbrixPage && NumbrixPage.idle &&
                                   NumbrixPage.screenText().includes('Main Menu'),
                             { timeout: longWait, polling: 20 });
  return { page, context };
}

const waitIdle = page => page.waitForFunction(() => NumbrixPage.idle, { timeout: longWait, polling: 20 });

// Taps and typing, each when the program waits for a key: "tap:NAME" taps the
// on-screen key NAME (a key name or the modifier "ctrl" / "alt"), anything
// else is typed into "type here" one character at a time.
async function touch(page, ...steps) {
  for (const step of steps) {
    if (step.startsWith('tap:')) {
      const name = step.slice(4);
      await waitIdle(page);
      const selector = name === 'ctrl' || name === 'alt' ? `#keys [data-modifier="${name}"]`
                                                         : `#keys [data-key="${name}"]`;
      assert.ok(await page.$(selector), `no on-screen key ${name}`);
      await page.tap(selector);
      continue;
    }
    for (const character of step) {
      await waitIdle(page);
      await page.type('#type-here', character);
    }
  }
  await waitIdle(page);
}

const screenText = page => page.evaluate(() => NumbrixPage.screenText());

function nativeText(keys) {
  if (!fs.existsSync(nativePlayer)) return null;
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'numbrix-native-'));
  try {
    execFileSync(nativePlayer, ['--seed', '1', '--text', 'screen.txt', '--keys', keys], { cwd: dir, stdio: 'pipe' });
    return fs.readFileSync(path.join(dir, 'screen.txt'), 'utf8');
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// The rows of window 3 (the menu).
function menuWindow(text) {
  const lines = text.split('\n');
  const start = lines.findIndex(line => line.startsWith('window 3 '));
  const rows = Number(lines[start].split(' ')[2].split('x')[1]);
  return lines.slice(start + 1, start + 1 + rows);
}

// The line of the menu that starts with prefix.
function menuLine(text, prefix) {
  return menuWindow(text).find(line => line.trim().startsWith(prefix)) || '';
}

// Three values typed into the two-variable sheet and plotted, the graph
// cursor at the frame's centre: every key tapped or typed.
const plotted = ['2', 'r', '3', 'tap:Enter', 'e', '3', 'tap:Enter', '30', 'tap:Enter', '1', 'tap:Enter',
                 '10', 'tap:Enter', '2', 'tap:Enter', '(2+3)*4', 'tap:Enter', 'tap:Escape', 'p',
                 'tap:ctrl', 'x'];
const plottedKeys = '2R3{Enter}E3{Enter}30{Enter}1{Enter}10{Enter}2{Enter}(2+3)*4{Enter}{Esc}P{Ctrl-X}';

test('Ins and Del reach the graph cursor from the on-screen keys, and Alt with "-" is Ins', async () => {
  const { page, context } = await openTablet();
  await touch(page, ...plotted);
  const centre = await screenText(page);
  assert.match(menuLine(centre, 'X ='), /X = 1\.946/, centre);

  // Ins: steps of one pixel; Del: back to the centre.
  await touch(page, 'tap:Insert', 'tap:ArrowRight');
  const fine = await screenText(page);
  assert.notEqual(menuLine(fine, 'X ='), menuLine(centre, 'X ='), 'the cursor did not move');
  const nativeFine = nativeText(`${plottedKeys}{Ins}{Right}`);
  if (nativeFine) assert.equal(fine, nativeFine);
  await touch(page, 'tap:Delete');
  assert.equal(menuLine(await screenText(page), 'X ='), menuLine(centre, 'X ='), 'Del is not the centre');

  // The on-screen Alt and a typed "-": Alt-minus, which the program takes as
  // Ins, so the next step is 20 pixels again.
  await touch(page, 'tap:alt', '-', 'tap:ArrowRight');
  const coarse = await screenText(page);
  const nativeCoarse = nativeText(`${plottedKeys}{Ins}{Right}{Del}{Alt--}{Right}`);
  // The read-out, not the box: 20 pixels from the centre of this frame lies
  // exactly half-way between two pixels, and the web edition's wider reals
  // may round it to the other one.
  if (nativeCoarse) assert.deepEqual(menuWindow(coarse), menuWindow(nativeCoarse));
  assert.notEqual(menuLine(coarse, 'X ='), menuLine(fine, 'X ='));
  await context.close();
});

test('Del from the on-screen keys deletes the character under the cursor of an entry field', async () => {
  const { page, context } = await openTablet();
  await touch(page, '1', 'm', '123', 'tap:Home', 'tap:Delete', 'tap:Enter');
  const shown = await screenText(page);
  assert.match(menuLine(shown, 'Min value'), /^Min value: 23\.0+/, shown);
  const native = nativeText('1M123{Home}{Del}{Enter}');
  if (native) assert.equal(shown, native);
  await context.close();
});
