// The web edition on a tablet: no keyboard at all, only taps on the page's
// on-screen keys and characters typed into its field "type here". Every key
// the program reads must be reachable that way; the screens are compared
// with the native player's for the same keys.
//
//   node --test tablet_test.mjs   (the variables of page_support.mjs)
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { nativeText, openPage, screenText, waitIdle, windowRows } from './page_support.mjs';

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

const menuWindow = text => windowRows(text, 3);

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
  const { page, context } = await openPage({ tablet: true });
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
  const { page, context } = await openPage({ tablet: true });
  await touch(page, '1', 'm', '123', 'tap:Home', 'tap:Delete', 'tap:Enter');
  const shown = await screenText(page);
  assert.match(menuLine(shown, 'Min value'), /^Min value: 23\.0+/, shown);
  const native = nativeText('1M123{Home}{Del}{Enter}');
  if (native) assert.equal(shown, native);
  await context.close();
});
