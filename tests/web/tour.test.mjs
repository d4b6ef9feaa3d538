// The guided tour and Change Rate in the browser edition, in Debian's headless chromium:
// a tour step waits out its ticks with the page painted and answering, holds the user's
// input back until it is done, and the rate chosen in its window is kept across a reload.
// Run by scripts/web-test.sh over build/web/site.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { resolve } from 'node:path';
import { openLab } from './browser.mjs';

const SITE = resolve(process.env.MOLVAP_SITE ?? 'build/web/site');

let lab;
let page;
let problems;

before(async () => {
  lab = await openLab(SITE);
  ({ page, problems } = lab);
});

after(async () => {
  await lab?.close();
});

const shot = (name) => lab.shot(name);

const menuState = (name) => page.evaluate((name) => {
  const item = [...document.querySelectorAll('#menubar [data-command]')]
    .find((element) => element.getAttribute('aria-label') === name);
  return item && { enable: Number(item.dataset.enable ?? 0), checked: item.classList.contains('checked') };
}, name);

async function choose(entry, item) {
  await page.click(`#menubar .entry[aria-label="${entry}"]`);
  if (item) await page.click(`#menubar [aria-label="${item}"]`);
}

// Closes the message box that must be open now, with its caption.
async function closeBox(caption) {
  await page.waitForSelector('dialog.message-box[open]');
  assert.equal(await page.textContent('dialog.message-box .caption'), caption);
  await page.getByRole('button', { name: 'OK' }).click();
  await page.waitForSelector(`dialog[aria-label="${caption}"]`, { state: 'detached' });
}

// The whole canvas, hashed, with whether the program was waiting when it was read. The
// read is a call into the page: while a handler held the page busy it could not answer.
const sample = () => page.evaluate(() => {
  const canvas = document.getElementById('scene');
  const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
  let hash = 2166136261;
  for (let i = 0; i < data.length; ++i) hash = Math.imul(hash ^ data[i], 16777619);
  return { waiting: window.molvap.waiting(), picture: hash >>> 0 };
});

// Samples the canvas until the program has stopped waiting; returns the distinct pictures
// seen while it waited.
async function picturesWhileWaiting() {
  const seen = new Set();
  for (;;) {
    const { waiting, picture } = await sample();
    if (!waiting) return seen;
    seen.add(picture);
    await page.waitForTimeout(60);
  }
}

test('step one: its frames reach the canvas tick by tick while the page answers', async () => {
  await choose('Mode', 'Automatic');
  assert.deepEqual(await menuState('Automatic'), { enable: 2, checked: true });
  await closeBox('Automatic');
  await closeBox('Step One');
  const pictures = await picturesWhileWaiting();
  // A wait that held the page busy would answer no read until the step was over.
  assert.ok(pictures.size >= 5, `frames seen during the ticks: ${pictures.size}`);
  await shot('tour-step-one');
  assert.deepEqual(await menuState('Next'), { enable: 0, checked: false });
  assert.deepEqual(await menuState('Start'), { enable: 1, checked: false }, 'grayed for the tour');

  // The step is over: Next goes on to step two.
  await choose('Next');
  await closeBox('Step Two');
  assert.ok((await picturesWhileWaiting()).size >= 5, 'step two ticks on the canvas too');
});

test('input during a tick waits until the step is done', async () => {
  await choose('Next');
  await closeBox('Step Three');
  await page.waitForFunction(() => window.molvap.waiting());
  // Manual, chosen with the mouse, and Alt+S (Start) while the step runs: neither acts
  // until it is done, then both in their order.
  await choose('Mode', 'Manual');
  await page.keyboard.press('Alt+s');
  const during = await page.evaluate(() => window.molvap.waiting());
  assert.equal(during, true, 'the step still runs');
  assert.deepEqual(await menuState('Manual'), { enable: 0, checked: false }, 'not yet manual');
  await page.waitForFunction(() => !window.molvap.waiting());
  assert.deepEqual(await menuState('Manual'), { enable: 2, checked: true }, 'manual afterwards');
  assert.deepEqual(await menuState('Next'), { enable: 1, checked: false });
  // Manual stops the motion; the held Alt+S started it again.
  assert.deepEqual(await menuState('Start'), { enable: 1, checked: false });
  assert.deepEqual(await menuState('Pause'), { enable: 0, checked: false });
});

// The rate window's speed number and its bar's position, or null while it is hidden.
const rateWindow = () => page.evaluate(() => {
  const frame = document.querySelector('.owned-window[aria-label="Change Rate"]');
  if (!frame || frame.hidden) return null;
  const canvas = frame.querySelector('canvas');
  const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
  let dark = 0;
  for (let i = 0; i < data.length; i += 4) if (data[i] < 128) ++dark;
  return {
    speed: frame.querySelector('.static-text')?.textContent,
    position: Number(frame.querySelector('.scroll-bar')?.getAttribute('aria-valuenow')),
    dark,
    menu: [...frame.querySelectorAll('.menubar .entry')].map((e) => e.getAttribute('aria-label')),
  };
});

test('Change Rate: its window, its bar and Return, kept across a reload', async () => {
  assert.equal(await rateWindow(), null, 'hidden until chosen');
  await choose('Change Rate');
  const first = await rateWindow();
  assert.deepEqual({ ...first, dark: undefined },
    { speed: '51', position: 51, dark: undefined, menu: ['Return'] }, 'the first rate, 50');
  assert.ok(first.dark > 50, `"slowest", "fastest" and "Rate: " drawn: ${first.dark} dark pixels`);
  await page.focus('.owned-window .scroll-bar');
  await page.keyboard.press('Home');
  for (let i = 0; i < 4; ++i) await page.keyboard.press('ArrowRight');
  assert.deepEqual({ ...(await rateWindow()), dark: undefined },
    { speed: '5', position: 5, dark: undefined, menu: ['Return'] });
  await shot('change-rate');
  const before = await page.evaluate(() => localStorage.getItem('molvap.dat'));
  assert.equal(before, null, 'nothing saved before Return');
  await page.click('.owned-window .menubar .entry[aria-label="Return"]');
  assert.equal(await rateWindow(), null, 'Return hides the window');
  assert.notEqual(await page.evaluate(() => localStorage.getItem('molvap.dat')), null, 'saved');

  await page.reload();
  await page.waitForFunction(() => window.molvap?.ready === true);
  await choose('Change Rate');
  const kept = await rateWindow();
  assert.equal(kept.speed, '5', 'the saved rate after a reload');
  assert.equal(kept.position, 5);
  await page.click('.owned-window .menubar .entry[aria-label="Return"]');
});

test('nothing went wrong on the page', () => {
  assert.deepEqual(problems, []);
});
