// The web edition in a browser that keeps no files for the page (storage
// refused from the start, as in some private windows or by a school's
// policy): the program still works on files for the visit, the page keeps
// saying so, and it asks before a close would lose a file of the visit.
//
//   node --test storage_test.mjs   (the variables of page_support.mjs)
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { longWait, openPage, screenText, waitIdle, windowRows } from './page_support.mjs';

// IndexedDB refused before the page's scripts run.
function refuseStorage() {
  IDBFactory.prototype.open = function refused() {
    throw new DOMException('The user denied permission to access the database.', 'SecurityError');
  };
}

async function press(page, ...keys) {
  for (const key of keys) {
    await waitIdle(page);
    const modified = /^(Ctrl|Alt)-(.)$/.exec(key);
    if (modified) {
      const modifier = modified[1] === 'Ctrl' ? 'Control' : 'Alt';
      await page.keyboard.down(modifier);
      await page.keyboard.press(modified[2]);
      await page.keyboard.up(modifier);
    } else if (key.length > 1) {
      await page.keyboard.press(key);
    } else {
      await page.keyboard.type(key);
    }
  }
  await waitIdle(page);
}

// What happens when the page is closed: 'asked' when the browser asks first.
function closeOutcome(page) {
  return new Promise(resolve => {
    page.once('dialog', async dialog => {
      resolve(dialog.type() === 'beforeunload' ? 'asked' : dialog.type());
      await dialog.accept();
    });
    page.once('close', () => resolve('closed without asking'));
  });
}

test('with no storage, a save is kept for the visit, and the page keeps saying so', async () => {
  const { page, context } = await openPage({ beforeLoad: refuseStorage });
  const warning = () => page.$eval('#storage-state', element => element.hidden ? '' : element.textContent);
  assert.match(await warning(), /this visit only/);

  // FORBES saved as KEPT: "done", and the file is there to open again.
  await press(page, '1', 'O', 'ArrowDown', 'Enter', 'Ctrl-s', 'K', 'E', 'P', 'T', 'Enter');
  const saved = await screenText(page);
  assert.match(windowRows(saved, 3).at(-1), /done/, saved);
  assert.ok((await page.evaluate(() => NumbrixPage.files())).includes('KEPT.FMA'));
  // Still said after the work, not only at the start.
  assert.match(await warning(), /this visit only/);
  await context.close();
});

// A file brought in, with no work on the sheet ("discard work" would not ask):
// without storage it lives only in this page, so closing asks; with storage
// it is kept, and the page closes as it is.
test('closing asks first when files of this visit would be lost, and only then', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'numbrix-upload-'));
  fs.writeFileSync(path.join(dir, 'TEMPS.CSV'), 'City,Temp\n1,20.5\n2,22\n');
  try {
    for (const [beforeLoad, expected] of [[refuseStorage, 'asked'], [null, 'closed without asking']]) {
      const { page, context } = await openPage({ beforeLoad });
      assert.equal(await page.$eval('#storage-state', element => element.hidden), !beforeLoad);
      await (await page.$('#bring-in')).uploadFile(path.join(dir, 'TEMPS.CSV'));
      await page.waitForFunction(() => /Brought in/.test(document.getElementById('notice').textContent),
                                 { timeout: longWait });
      await press(page, '1', 'Escape');  // a look at a menu: no work on the sheet
      const outcome = closeOutcome(page);
      await page.click('#screen');  // the browser asks only for a page the user has touched
      await page.close({ runBeforeUnload: true });
      assert.equal(await outcome, expected, beforeLoad ? 'no storage' : 'with storage');
      await context.close();
    }
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

// The browser's room for the page, made small: 200 bytes left of its quota.
function smallQuota() {
  StorageManager.prototype.estimate = async function estimate() {
    return { quota: 5000, usage: 4800 };
  };
}

test('the room the browser gives the page is the free disk space the program sees', async () => {
  const { page, context } = await openPage({ beforeLoad: smallQuota });
  await press(page, 'Alt-m');
  const sizes = await screenText(page);
  assert.equal(windowRows(sizes, 3).find(row => row.startsWith('Disk:'))?.trim(), 'Disk: 200', sizes);

  // FORBES (17 rows, 2 columns) needs more than 200 bytes: refused before a
  // byte is written, as on a full disk.
  await press(page, 'Escape', '1', 'O', 'ArrowDown', 'Enter', 'Ctrl-s', 'K', 'E', 'P', 'T', 'Enter');
  const refused = await screenText(page);
  assert.equal(windowRows(refused, 3).at(-1).trim(), 'no more room', refused);
  assert.ok(!(await page.evaluate(() => NumbrixPage.files())).includes('KEPT.FMA'));
  await context.close();
});
