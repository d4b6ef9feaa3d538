// The Data menu's checks that every engine runs the same way, on a playwright page or a
// WebDriver session (firefox.mjs, webkit.mjs): only load, evaluate, waitForFunction,
// keyboard.press and the menu's clicks are used.
import assert from 'node:assert/strict';
import { barTexts, choose, load } from './lab-actions.mjs';

const GRID = '.owned-window [role="grid"]';

// A state link in the address sets the bars to its state, with no box.
export async function linkSetsTheBars(driver, url) {
  await load(driver, `${url}#V=1.25&n=0.046&T=350&vars=nP`);
  assert.deepEqual(await barTexts(driver), [' 1.25', '0.046', '350 K', ' 1.057 atm']);
  assert.equal(await driver.evaluate(() => document.querySelector('dialog.message-box[open]')), null);
}

// Three presses of R are three rows of the table window's grid.
export async function recordsCountedByTheGrid(driver, url) {
  await load(driver, url);
  for (let i = 0; i < 3; ++i) await driver.keyboard.press('r');
  await choose(driver, 'Data', 'Table…');
  const grid = await driver.waitForFunction((selector) => {
    const element = document.querySelector(selector);
    return element?.getAttribute('aria-rowcount') === '4' &&
      { rows: element.getAttribute('aria-rowcount'),
        first: [...element.querySelector('[aria-rowindex="2"]').children].map((cell) => cell.textContent) };
  }, GRID);
  assert.equal(grid.rows, '4', 'three rows and the header');
  assert.deepEqual(grid.first.slice(2, 7), ['manual', '0.50', '0.000', '298', '0.000']);
}

// The downloaded bytes are a PNG as wide as the lab's canvas.
export async function assertLabPng(driver, bytes) {
  assert.deepEqual([...bytes.subarray(0, 8)], [0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A]);
  const width = await driver.evaluate(() => document.getElementById('scene').width);
  assert.equal(bytes.readUInt32BE(16), width);
}
