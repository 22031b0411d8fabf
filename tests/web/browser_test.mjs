// The web edition in a real browser: headless Chromium driven by
// puppeteer-core opens the site from a local server on 127.0.0.1, types keys,
// reads the canvas and the screen, brings files in and takes them out, prints,
// and checks that the browser's storage keeps the user's files.
//
//   node --test browser_test.mjs   (NUMBRIX_SITE: the built site folder;
//                                    NUMBRIX_PLAY: the native numbrix-play;
//                                    NUMBRIX_PRINTVIEW: the native numbrix-printview;
//                                    NUMBRIX_CHROMIUM: the browser, else found on PATH)
//
// Where the native player is given, the screens are compared with its
// screens for the same keys and files, pixel for pixel or cell for cell.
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
const nativePrintView = process.env.NUMBRIX_PRINTVIEW || path.join(sourceDir, 'build/numbrix-printview');
const exampleDir = path.join(sourceDir, 'data');
const longWait = 60000;  // generous: a loaded machine must not fail a test

function findChromium() {
  if (process.env.NUMBRIX_CHROMIUM) return process.env.NUMBRIX_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error('no chromium found: set NUMBRIX_CHROMIUM');
}

// A static server of the site folder, on a free port of 127.0.0.1, with no
// special headers: the page must work from any plain web server.
function serveSite() {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
                  '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
  const server = http.createServer((request, response) => {
    let name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(siteDir, path.normalize(name));
    if (!file.startsWith(siteDir)) {
      response.writeHead(403);
      return response.end();
    }
    fs.readFile(file, (error, data) => {
      if (error) {
        response.writeHead(404);
        return response.end();
      }
      response.writeHead(200, { 'content-type': types[path.extname(file)] || 'application/octet-stream' });
      response.end(data);
    });
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

let server, browser, origin, userDataDir;
const loadTimes = [];

// Chromium on a profile folder of its own.
function launchBrowser(profile) {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium refuses root otherwise
  return puppeteer.launch({ executablePath: findChromium(), headless: true, args,
                            ignoreDefaultArgs: ['--user-data-dir'], protocolTimeout: 120000 });
}

before(async () => {
  assert.ok(fs.existsSync(path.join(siteDir, 'index.html')), `no site in ${siteDir}`);
  server = await serveSite();
  origin = `http://127.0.0.1:${server.address().port}`;
  userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'numbrix-chromium-'));
  browser = await launchBrowser(userDataDir);
});

after(async () => {
  if (loadTimes.length)
    console.log(`page load to the first menu: ${loadTimes.map(ms => `${ms} ms`).join(', ')}`);
  await browser?.close();
  server?.close();
  if (userDataDir) fs.rmSync(userDataDir, { recursive: true, force: true });
});

// A page in a browser context of its own (its own storage), loaded to the
// Main Menu. downloads: a folder that receives the page's downloads.
async function openPage({ context, query = '?seed=1', downloads } = {}) {
  context = context || await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1400, height: 1100 });
  const errors = [];
  page.on('pageerror', error => errors.push(error.message));
  page.errors = errors;
  if (downloads) {
    const session = await browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior',
                       { behavior: 'allow', downloadPath: downloads, browserContextId: context.id });
  }
  const started = Date.now();
  await page.goto(`${origin}/${query}`);
  await waitForScreen(page, text => text.includes('Main Menu'));
  loadTimes.push(Date.now() - started);
  await waitIdle(page);
  return { page, context };
}

async function waitIdle(page) {
  await page.waitForFunction(() => globalThis.NumbrixPage && NumbrixPage.idle,
                             { timeout: longWait, polling: 20 });
}

async function screenText(page) {
  return page.evaluate(() => NumbrixPage.screenText());
}

async function waitForScreen(page, predicate, what = 'the expected screen') {
  const deadline = Date.now() + longWait;
  let text = '';
  while (Date.now() < deadline) {
    text = await page.evaluate(() => globalThis.NumbrixPage ? NumbrixPage.screenText() : '');
    if (predicate(text)) return text;
    await new Promise(resolve => setTimeout(resolve, 50));
  }
  assert.fail(`timed out waiting for ${what}; the screen shows:\n${text}`);
}

// The rows of window n of a screen text.
function windowRows(text, n) {
  const lines = text.split('\n');
  const start = lines.findIndex(line => line.startsWith(`window ${n} `));
  if (start < 0) return [];
  const rows = Number(lines[start].split(' ')[2].split('x')[1]);
  return lines.slice(start + 1, start + 1 + rows);
}

// The keys of a numbrix-play script, typed on the page one at a time, each
// when the program waits for a key (as the player gives them; so "{wait}",
// the player's wait for a long run to end, is there before every key).
const namedKeys = { Enter: 'Enter', Esc: 'Escape', Up: 'ArrowUp', Down: 'ArrowDown',
                    Left: 'ArrowLeft', Right: 'ArrowRight', Home: 'Home', End: 'End',
                    PgUp: 'PageUp', PgDn: 'PageDown', Tab: 'Tab', Backspace: 'Backspace',
                    Del: 'Delete', Ins: 'Insert', F1: 'F1', F2: 'F2', F3: 'F3', F4: 'F4' };
function scriptKeys(script) {
  const keys = [];
  for (let i = 0; i < script.length; ++i) {
    if (script[i] !== '{') {
      keys.push({ text: script[i] });
      continue;
    }
    const end = script.indexOf('}', i);
    const name = script.slice(i + 1, end);
    i = end;
    if (name === 'wait') continue;
    const modified = /^(Ctrl|Alt)-(.+)$/.exec(name);
    if (modified) {
      const key = namedKeys[modified[2]] || modified[2].toLowerCase();
      keys.push({ key, modifier: modified[1] === 'Ctrl' ? 'Control' : 'Alt' });
    } else {
      assert.ok(namedKeys[name], `no key ${name}`);
      keys.push({ key: namedKeys[name] });
    }
  }
  return keys;
}

async function typeKeys(page, script) {
  for (const k of scriptKeys(script)) {
    await waitIdle(page);
    if (k.text) {
      await page.keyboard.type(k.text);
    } else if (k.modifier) {
      await page.keyboard.down(k.modifier);
      await page.keyboard.press(k.key);
      await page.keyboard.up(k.modifier);
    } else {
      await page.keyboard.press(k.key);
    }
  }
  await waitIdle(page);
}

// The native player's screen for the same keys, in a folder holding the
// given files (name -> contents); null when the native player is not built.
// pictures: the plot-NNN.png files the keys saved (Alt-P), name -> contents.
function nativeScreen(keys, files = {}, clipboard = null) {
  if (!fs.existsSync(nativePlayer)) return null;
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'numbrix-native-'));
  try {
    for (const [name, contents] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), contents);
    const args = ['--seed', '1', '--png', 'screen.png', '--text', 'screen.txt', '--keys', keys];
    if (clipboard !== null) {
      fs.writeFileSync(path.join(dir, 'clipboard.txt'), clipboard);
      args.push('--clipboard', 'clipboard.txt');
    }
    execFileSync(nativePlayer, args, { cwd: dir, stdio: 'pipe',
                                       env: { ...process.env, NUMBRIX_SCREENSHOTS: dir } });
    const pictures = {};
    for (const name of fs.readdirSync(dir).filter(n => /^plot-\d+\.png$/.test(n)))
      pictures[name] = fs.readFileSync(path.join(dir, name));
    return { text: fs.readFileSync(path.join(dir, 'screen.txt'), 'utf8'),
             png: fs.readFileSync(path.join(dir, 'screen.png')), pictures };
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// The first page the native player's print of the same keys gives, through
// numbrix-printview; null when they are not built.
function nativePrintedPage(keys, files) {
  if (!fs.existsSync(nativePlayer) || !fs.existsSync(nativePrintView)) return null;
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'numbrix-native-'));
  try {
    for (const [name, contents] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), contents);
    execFileSync(nativePlayer, ['--seed', '1', '--keys', keys], { cwd: dir, stdio: 'pipe' });
    execFileSync(nativePrintView, ['-o', 'page', 'LPT1.PRN'], { cwd: dir, stdio: 'pipe' });
    return fs.readFileSync(path.join(dir, 'page-001.png'));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// The files of the user's folder at the first start: the example data sets.
function exampleFiles() {
  const files = {};
  for (const name of fs.readdirSync(exampleDir))
    if (/\.(FMA|TXT|TEX|CSV)$/i.test(name)) files[name] = fs.readFileSync(path.join(exampleDir, name));
  return files;
}

// Pixels of the canvas (or of a second PNG) that differ from a PNG of the same
// size, both decoded by the browser; -1 when the sizes differ.
async function canvasDifference(page, png, otherPng = null) {
  return page.evaluate(async (base64, otherBase64) => {
    const decode = async text => {
      const bytes = Uint8Array.from(atob(text), c => c.charCodeAt(0));
      const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      const canvas = new OffscreenCanvas(image.width, image.height);
      canvas.getContext('2d').drawImage(image, 0, 0);
      return canvas;
    };
    const expected = await decode(base64);
    const shown = otherBase64 ? await decode(otherBase64) : document.getElementById('screen');
    if (expected.width !== shown.width || expected.height !== shown.height) return -1;
    const a = shown.getContext('2d').getImageData(0, 0, shown.width, shown.height).data;
    const b = expected.getContext('2d').getImageData(0, 0, expected.width, expected.height).data;
    let differing = 0;
    for (let i = 0; i < a.length; i += 4)
      if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) ++differing;
    return differing;
  }, png.toString('base64'), otherPng && otherPng.toString('base64'));
}

async function bringIn(page, files) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'numbrix-upload-'));
  const paths = Object.entries(files).map(([name, contents]) => {
    fs.writeFileSync(path.join(dir, name), contents);
    return path.join(dir, name);
  });
  const input = await page.$('#bring-in');
  await input.uploadFile(...paths);
  const names = Object.keys(files);
  await page.waitForFunction(wanted => wanted.every(n => NumbrixPage.files().includes(n)) &&
                                       document.getElementById('notice').textContent.startsWith('Brought in'),
                             { timeout: longWait }, names);
  fs.rmSync(dir, { recursive: true, force: true });
}

async function waitForDownload(dir, pattern) {
  const deadline = Date.now() + longWait;
  while (Date.now() < deadline) {
    const found = fs.readdirSync(dir).filter(name => pattern.test(name));
    if (found.length) return found.map(name => path.join(dir, name));
    await new Promise(resolve => setTimeout(resolve, 50));
  }
  assert.fail(`no download matching ${pattern} arrived in ${dir}`);
}

const pngSignature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
function pngSize(bytes) {
  assert.deepEqual(bytes.subarray(0, 8), pngSignature, 'not a PNG file');
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

const temperatures = 'City,Temp\n1,20.5\n2,22\n3,19.25\n';
// The file chooser of "Old" lists the examples, then TEM~.CSV after MTCARS.
const openTemperatures = '1O{Down}{Down}{Right}{Enter}';

test('the page shows the first menu and the native pixels, at a whole multiple', async () => {
  const { page, context } = await openPage();
  const expected = nativeScreen('');
  if (expected) {
    assert.equal(await canvasDifference(page, expected.png), 0, 'the Main Menu differs from the native screen');
    assert.equal(await screenText(page), expected.text);
  }
  // 1400 x 1100 has room for twice the 640 x 480 picture, not three times.
  const size = await page.$eval('#screen', c => [c.style.width, c.style.height, c.width, c.height]);
  assert.deepEqual(size, ['1280px', '960px', 640, 480]);
  await page.setViewport({ width: 800, height: 700 });
  await page.waitForFunction(() => document.getElementById('screen').style.width === '640px',
                             { timeout: longWait });

  await typeKeys(page, '1');
  const oneVariable = nativeScreen('1');
  const text = await screenText(page);
  assert.match(windowRows(text, 3)[0], /One-Variable Menu/);
  if (oneVariable) {
    assert.equal(text, oneVariable.text);
    assert.equal(await canvasDifference(page, oneVariable.png), 0);
  }
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('Ctrl- and Alt-commands reach the program from the keyboard and from the on-screen keys', async () => {
  const { page, context } = await openPage();
  for (const script of ['{Alt-K}', '{Ctrl-K}']) {
    const expected = nativeScreen(script);
    await typeKeys(page, script);
    const fromKeyboard = await screenText(page);
    assert.notEqual(fromKeyboard, nativeScreen('')?.text, `${script} changed nothing`);
    if (expected) assert.equal(fromKeyboard, expected.text, script);
    await typeKeys(page, '{Esc}');
    await waitForScreen(page, text => windowRows(text, 3)[0].includes('Main Menu'));

    // The same command from the on-screen Ctrl or Alt and a letter typed in
    // the typing field, as on a tablet.
    await waitIdle(page);
    await page.click(`[data-modifier="${script.startsWith('{Alt') ? 'alt' : 'ctrl'}"]`);
    await page.type('#type-here', script.slice(-2, -1).toLowerCase());
    await waitIdle(page);
    assert.equal(await screenText(page), fromKeyboard, `${script} from the on-screen keys`);
    await page.click('[data-key="Escape"]');
    await waitForScreen(page, text => windowRows(text, 3)[0].includes('Main Menu'));
  }
  // The on-screen keys alone reach a menu (a digit typed in the typing
  // field), and the on-screen "?" opens the guide the page brings with it.
  await waitIdle(page);
  await page.focus('#type-here');
  await page.type('#type-here', '1');
  await waitForScreen(page, text => windowRows(text, 3)[0].includes('One-Variable Menu'));
  await waitIdle(page);
  await page.click('[data-key="?"]');
  const guide = await waitForScreen(page, text => windowRows(text, 2)[0].startsWith('ONE-VARIABLE DATA'),
                                    'the guide');
  const nativeGuide = nativeScreen('1?');
  if (nativeGuide) assert.equal(guide, nativeGuide.text);
  await context.close();
});

test('a CSV file brought in loads, and a saved set survives a reload', async () => {
  const context = await browser.createBrowserContext();
  let { page } = await openPage({ context });
  await bringIn(page, { 'TEMPS.CSV': temperatures });
  const keys = `${openTemperatures}{Ctrl-S}KEPT{Enter}S`;
  await typeKeys(page, keys);
  const expected = nativeScreen(keys, { ...exampleFiles(), 'TEMPS.CSV': temperatures });
  const loaded = await screenText(page);
  assert.ok(windowRows(loaded, 2).some(row => row.includes('19.25')), loaded);
  if (expected) {
    assert.deepEqual(windowRows(loaded, 3), windowRows(expected.text, 3));
    assert.deepEqual(windowRows(loaded, 2), windowRows(expected.text, 2));
  }
  const saved = await page.evaluate(() => Array.from(Module.FS.readFile('/numbrix/KEPT.FMA')));

  // A new page of the same browser: the set is there, byte for byte, and loads.
  await page.close();
  ({ page } = await openPage({ context }));
  assert.deepEqual(await page.evaluate(() => Array.from(Module.FS.readFile('/numbrix/KEPT.FMA'))), saved);
  // KEPT sorts after IRIS: the fifth entry of the chooser.
  await typeKeys(page, '1O{Down}{Right}{Right}{Enter}S');
  const again = await screenText(page);
  assert.match(windowRows(again, 2)[0], /KEPT/);
  assert.ok(windowRows(again, 2).some(row => row.includes('19.25')), again);
  await context.close();
});

test('a damaged data set brought in gets the desktop build\'s message', async () => {
  const { page, context } = await openPage();
  const damaged = { 'BROKEN.FMA': Buffer.from([1, 2, 3, 4, 5, 6, 7]), 'BROKEN.TXT': 'A\r\nB\r\n' };
  await bringIn(page, damaged);
  // BROKEN is the second entry of the chooser.
  const keys = '1O{Right}{Enter}';
  await typeKeys(page, keys);
  const shown = await screenText(page);
  const expected = nativeScreen(keys, { ...exampleFiles(), ...damaged });
  const messageLine = windowRows(shown, 3).at(-1);
  assert.notEqual(messageLine.trim(), '', 'no message for a damaged file');
  if (expected) assert.equal(messageLine, windowRows(expected.text, 3).at(-1));
  await context.close();
});

test('downloads: a data set, a screenshot (F12) and a printed page', async () => {
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'numbrix-downloads-'));
  const { page, context } = await openPage({ downloads });
  await page.click('#files-button');
  await page.click('#file-list a[data-name="IRIS"]');
  const [fma] = await waitForDownload(downloads, /^IRIS\.FMA$/);
  await waitForDownload(downloads, /^IRIS\.TXT$/);
  await page.click('#files-panel .close');
  assert.deepEqual(fs.readFileSync(fma), fs.readFileSync(path.join(exampleDir, 'IRIS.FMA')));

  await waitIdle(page);
  await page.keyboard.press('F12');
  const [shot] = await waitForDownload(downloads, /^numbrix-\d{8}-\d{6}\.png$/);
  assert.deepEqual(pngSize(fs.readFileSync(shot)), { width: 640, height: 480 });

  // A set's table printed ("Print"): the page shows its page and downloads
  // it, the page numbrix-printview makes of the desktop's print.
  const printKeys = `${openTemperatures}P`;
  await bringIn(page, { 'TEMPS.CSV': temperatures });
  await typeKeys(page, printKeys);
  await page.waitForSelector('#page-list img', { timeout: longWait });
  assert.equal(await page.$$eval('#page-list img', images => images.length), 1);
  await page.click('#download-pages');
  const [printed] = await waitForDownload(downloads, /^numbrix-print-.*-001\.png$/);
  const printedPng = fs.readFileSync(printed);
  const { width, height } = pngSize(printedPng);
  assert.ok(width > 0 && height > width, `a page of ${width} x ${height}`);
  const expectedPage = nativePrintedPage(printKeys, { ...exampleFiles(), 'TEMPS.CSV': temperatures });
  if (expectedPage) assert.equal(await canvasDifference(page, expectedPage, printedPng), 0, 'the page differs');
  fs.rmSync(downloads, { recursive: true, force: true });
  await context.close();
});

// Alt-P: the graph window's picture comes as a download named as the desktop
// names its file, with the desktop's message and the desktop's picture, pixel
// for pixel; its numbers go on after a reload.
test('Alt-P downloads the picture of the graph window, as the desktop saves it', async () => {
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'numbrix-downloads-'));
  const { page, context } = await openPage({ downloads });
  const keys = 'PB{Ctrl-D}{wait}{Alt-P}';  // the binomial bars
  await typeKeys(page, keys);
  const shown = await screenText(page);
  assert.equal(windowRows(shown, 3).at(-1).trim(), 'saved plot-001.png');
  const [picture] = await waitForDownload(downloads, /^plot-001\.png$/);
  const bytes = fs.readFileSync(picture);
  // The graph window of 640 x 480 at 3 x 3.
  assert.deepEqual(pngSize(bytes), { width: 1368, height: 1392 });
  const expected = nativeScreen(keys, exampleFiles());
  if (expected) {
    assert.equal(shown, expected.text);
    const desktop = expected.pictures['plot-001.png'];
    assert.ok(desktop, 'the desktop saved no plot-001.png');
    assert.deepEqual(pngSize(bytes), pngSize(desktop));
    assert.equal(await canvasDifference(page, desktop, bytes), 0, 'the picture differs from the desktop\'s');
  }
  const folder = await page.evaluate(() => NumbrixPage.files());
  assert.ok(folder.includes('IRIS.FMA') && !folder.some(name => /\.png$/i.test(name)),
            `the folder holds ${folder.join(', ')}`);

  await typeKeys(page, '{Alt-P}');
  await waitForDownload(downloads, /^plot-002\.png$/);
  await page.reload();
  await waitForScreen(page, text => text.includes('Main Menu'));
  await typeKeys(page, keys);
  assert.equal(windowRows(await screenText(page), 3).at(-1).trim(), 'saved plot-003.png');
  const [third] = await waitForDownload(downloads, /^plot-003\.png$/);
  assert.deepEqual(fs.readFileSync(third), bytes);
  fs.rmSync(downloads, { recursive: true, force: true });
  await context.close();
});

test('storage that refuses a save gives "i/o error" and keeps what was stored', async () => {
  const context = await browser.createBrowserContext();
  let { page } = await openPage({ context });
  await bringIn(page, { 'TEMPS.CSV': temperatures });
  await typeKeys(page, `${openTemperatures}{Ctrl-S}KEPT{Enter}`);
  await waitForScreen(page, text => windowRows(text, 3).at(-1).includes('done'), '"done"');
  const stored = await page.evaluate(() => Array.from(Module.FS.readFile('/numbrix/KEPT.FMA')));

  // From here on IndexedDB refuses every write, as when the quota is used up.
  await page.evaluate(() => {
    IDBObjectStore.prototype.put = function refuse() {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    };
  });
  // IRIS (the fifth entry) loaded and saved over KEPT.
  await typeKeys(page, 'O{Down}{Right}{Enter}Y{Ctrl-S}KEPT{Enter}Y');
  await waitForScreen(page, text => windowRows(text, 3).at(-1).includes('i/o error'), '"i/o error"');
  assert.deepEqual(await page.evaluate(() => Array.from(Module.FS.readFile('/numbrix/KEPT.FMA'))), stored,
                   'the refused save changed the file');

  await page.close();
  ({ page } = await openPage({ context }));
  assert.deepEqual(await page.evaluate(() => Array.from(Module.FS.readFile('/numbrix/KEPT.FMA'))), stored,
                   'the stored file was lost');
  await context.close();
});

test('closing the page with unsaved work asks first', async () => {
  const { page, context } = await openPage();
  await typeKeys(page, '1O{Down}{Enter}');  // FORBES loaded: work that would be lost
  assert.match(windowRows(await screenText(page), 2)[0], /FORBES/);
  const asked = new Promise(resolve => page.once('dialog', async dialog => {
    resolve(dialog.type());
    await dialog.accept();
  }));
  // The browser asks only for a page the user has touched.
  await page.click('#screen');
  await page.close({ runBeforeUnload: true });
  assert.equal(await asked, 'beforeunload');
  await context.close();
});

test('Ctrl-V and Alt-A use the browser\'s clipboard', async () => {
  const context = await browser.createBrowserContext();
  await context.overridePermissions(origin, ['clipboard-read', 'clipboard-write',
                                             'clipboard-sanitized-write']);
  const { page } = await openPage({ context });
  const table = 'X,Y\n1,2\n3,4\n';
  await page.evaluate(text => navigator.clipboard.writeText(text), table);
  await typeKeys(page, '1{Ctrl-V}');
  const pasted = await screenText(page);
  assert.equal(windowRows(pasted, 3).at(-1).trim(), 'pasted 2x2 at R1C1');
  const expected = nativeScreen('1{Ctrl-V}', {}, table);
  if (expected) assert.deepEqual(windowRows(pasted, 2), windowRows(expected.text, 2));

  await typeKeys(page, '{Alt-A}');
  await waitForScreen(page, text => windowRows(text, 3).at(-1).includes('done'), '"done"');
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  // A paste into a sheet that holds no work takes the table's size.
  assert.equal(copied, 'X\tY\n1\t2\n3\t4\n');
  await context.close();
});

test('a long run keeps the screen going and stops at Esc', async () => {
  const { page, context } = await openPage();
  await typeKeys(page, 'SR');
  const trials = text => Number((/Trials: (\d+)/.exec(windowRows(text, 3).join('\n')) || [])[1]);
  await page.keyboard.type('M');  // Many: trials until Esc
  // The counter on the canvas goes up while the run goes on.
  const first = trials(await waitForScreen(page, text => trials(text) > 0, 'trials counted'));
  await waitForScreen(page, text => trials(text) > first, 'the counter moving on');
  assert.equal(await page.evaluate(() => NumbrixPage.idle), false);
  await page.keyboard.press('Escape');
  await waitIdle(page);
  const stopped = await screenText(page);
  assert.match(windowRows(stopped, 3)[0], /Rolling Dice/);
  // Stopped: the count stays as it is while the program waits.
  await page.evaluate(() => new Promise(resolve => setTimeout(resolve, 200)));
  assert.equal(trials(await screenText(page)), trials(stopped));
  await context.close();
});

test('a click (or tap) on a hot letter and the wheel work as in the window', async () => {
  const { page, context } = await openPage();
  // Framebuffer pixel (x, y) of the canvas, wherever the page shows it.
  const at = async (x, y) => page.$eval('#screen', (c, x, y) => {
    const r = c.getBoundingClientRect();
    return [r.left + (x + 0.5) * r.width / c.width, r.top + (y + 0.5) * r.height / c.height];
  }, x, y);
  // The "1" of "1-variable data" lies at pixel (28, 44) of the Main Menu.
  await page.mouse.click(...await at(28, 44));
  await waitForScreen(page, text => windowRows(text, 3)[0].includes('One-Variable Menu'), 'the click');
  await waitIdle(page);
  const clicked = nativeScreen('{click 28 44}');
  if (clicked) assert.equal(await screenText(page), clicked.text);
  // A touch screen's tap is a click too.
  await typeKeys(page, '{Esc}');
  await page.touchscreen.tap(...await at(28, 44));
  await waitForScreen(page, text => windowRows(text, 3)[0].includes('One-Variable Menu'), 'the tap');

  // The wheel turned towards the user scrolls the guide down, as {wheel -3} does.
  await typeKeys(page, '?');
  const top = await screenText(page);
  await page.mouse.move(...await at(300, 200));
  await page.mouse.wheel({ deltaY: 300 });
  await waitForScreen(page, text => text !== top, 'the guide scrolled');
  await waitIdle(page);
  const scrolled = nativeScreen('1?{wheel -3}');
  if (scrolled) assert.equal(await screenText(page), scrolled.text);
  await context.close();
});

test('Ctrl-G: the device question in text mode, then another display at 4:3', async () => {
  const { page, context } = await openPage();
  await typeKeys(page, '{Ctrl-G}');
  const question = await screenText(page);
  assert.match(question, /^console 80x25\n.*\nWhich card\?/);
  const nativeQuestion = nativeScreen('{Ctrl-G}');
  if (nativeQuestion) {
    assert.equal(question, nativeQuestion.text);
    assert.equal(await canvasDifference(page, nativeQuestion.png), 0, 'the text screen differs');
  }
  // EGA 640 x 350, two pull-down windows: its picture is still shown at 4:3.
  await typeKeys(page, 'E12');
  await waitForScreen(page, text => text.includes('Main Menu'));
  await waitIdle(page);
  const size = await page.$eval('#screen', c => [c.width, c.height, c.style.width, c.style.height]);
  assert.deepEqual(size, [640, 350, '1280px', '960px']);
  const ega = nativeScreen('{Ctrl-G}E12');
  if (ega) {
    assert.equal(await screenText(page), ega.text);
    assert.equal(await canvasDifference(page, ega.png), 0, 'the EGA screen differs');
  }
  await context.close();
});

test('the folder survives a browser restart; files come in by dropping them too', async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'numbrix-profile-'));
  let restarted = await launchBrowser(profile);
  try {
    let { page } = await openPage({ context: restarted.defaultBrowserContext() });
    // Dropped on the page, as from a file manager.
    await page.evaluate(text => {
      const files = new DataTransfer();
      files.items.add(new File([text], 'TEMPS.CSV'));
      files.items.add(new File(['not a table'], 'NOTES.DOC'));
      document.getElementById('stage').dispatchEvent(
        new DragEvent('drop', { dataTransfer: files, bubbles: true, cancelable: true }));
    }, temperatures);
    await page.waitForFunction(() => NumbrixPage.files().includes('TEMPS.CSV') &&
                                     /Not taken.*NOTES\.DOC/.test(document.getElementById('notice').textContent),
                               { timeout: longWait });
    assert.ok(!(await page.evaluate(() => NumbrixPage.files())).includes('NOTES.DOC'));
    await typeKeys(page, `${openTemperatures}{Ctrl-S}KEPT{Enter}`);
    await waitForScreen(page, text => windowRows(text, 3).at(-1).includes('done'), '"done"');
    const saved = await page.evaluate(() => Array.from(Module.FS.readFile('/numbrix/KEPT.FMA')));
    await restarted.close();

    restarted = await launchBrowser(profile);
    ({ page } = await openPage({ context: restarted.defaultBrowserContext() }));
    assert.deepEqual(await page.evaluate(() => Array.from(Module.FS.readFile('/numbrix/KEPT.FMA'))), saved);
    assert.ok((await page.evaluate(() => NumbrixPage.files())).includes('TEMPS.CSV'));
  } finally {
    await restarted.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
});

test('a file brought in over one of the folder replaces it only when the user agrees', async () => {
  const { page, context } = await openPage();
  const answers = [];
  page.on('dialog', async dialog => {
    answers.push(dialog.message());
    if (answers.length === 1) await dialog.dismiss(); else await dialog.accept();
  });
  const iris = () => page.evaluate(() => new TextDecoder().decode(Module.FS.readFile('/numbrix/IRIS.TXT')));
  const original = await iris();
  const input = await page.$('#bring-in');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'numbrix-upload-'));
  fs.writeFileSync(path.join(dir, 'iris.txt'), 'New label\r\n');
  await input.uploadFile(path.join(dir, 'iris.txt'));
  await page.waitForFunction(() => document.getElementById('notice').textContent === 'Nothing brought in.',
                             { timeout: longWait });
  assert.equal(await iris(), original, 'replaced though the user said no');
  await input.uploadFile(path.join(dir, 'iris.txt'));
  await page.waitForFunction(() => NumbrixPage.files().includes('iris.txt') &&
                                   document.getElementById('notice').textContent.startsWith('Brought in'),
                             { timeout: longWait });
  assert.equal(await page.evaluate(() => new TextDecoder().decode(Module.FS.readFile('/numbrix/iris.txt'))),
               'New label\r\n');
  assert.ok(!(await page.evaluate(() => NumbrixPage.files())).includes('IRIS.TXT'));
  assert.match(answers[0], /IRIS\.TXT is in your folder already/);
  fs.rmSync(dir, { recursive: true, force: true });
  await context.close();
});
