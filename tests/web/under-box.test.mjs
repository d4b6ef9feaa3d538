// What a box stands over: while the program waits on a message box or the variables dialog,
// its modal loop goes on painting the window beneath, as the desktop's does, and takes a
// new size of the page. The tour depends on it: it resets or re-marks the scene just before
// each of its boxes, and the box's text speaks of what is beneath it.
//
// The page runs the tour with a fixed seed and the fake clock over a changed manual scene,
// and reads the program's store and the canvas while each box is up; the desktop edition
// (tests/web/UnderBoxDigest.cpp) runs the same with its own boxes and says what its modal
// loop painted beneath each. Run by scripts/web-test.sh over build/web/site.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { SITE, keepShot, launch, serve } from './browser.mjs';
import { beakerWalls, choose, load } from './lab-actions.mjs';

const DESKTOP = process.env.MOLVAP_UNDER_BOX_DIGEST ?? 'build/web-host/molvap_under_box_digest';
const SEED = 7;
const MENU_BAR_HEIGHT = 19;  // web/molvap.css

const desktopRun = (passes) => JSON.parse(execFileSync(DESKTOP, [String(SEED), ...passes.map(String)],
                                                       { stdio: ['ignore', 'pipe', 'ignore'] }).toString());

let server;
let browser;
let page;
const problems = [];
let size;

before(async () => {
  // The desktop's client area, for a page of the same size.
  const { width, height } = desktopRun([]);
  size = { width, height };
  server = await serve(SITE);
  browser = await launch({ viewport: { width, height: height + MENU_BAR_HEIGHT } });
  page = browser.context.pages()[0] ?? await browser.context.newPage();
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error' && !message.text().includes('404')) problems.push(message.text());
  });
  await load(page, `${server.url}?seed=${SEED}`);
});

after(async () => {
  await browser?.close();
  server?.close();
});

// The program's store and the canvas, each by the digest the desktop half computes, with
// the sizes of both and the caption of the box that is up (null for none).
const seen = () => page.evaluate(() => {
  const canvas = document.getElementById('scene');
  const lab = document.getElementById('lab');
  const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
  let hash = 2166136261;
  const add = (byte) => { hash = Math.imul(hash ^ byte, 16777619) >>> 0; };
  for (let i = 0; i < data.length; i += 4) {
    add(data[i]);
    add(data[i + 1]);
    add(data[i + 2]);
  }
  const box = document.querySelector('dialog.message-box[open], dialog.template[open]');
  return {
    store: window.molvap.storeDigest(),
    canvas: hash >>> 0,
    canvasSize: [canvas.width, canvas.height],
    client: [lab.clientWidth, lab.clientHeight],
    box: box?.querySelector('.caption')?.textContent ?? null,
  };
});

const passes = () => page.evaluate(() => window.molvap.exports.molvap_idle_passes());
const openBox = () => page.waitForSelector('dialog.message-box[open]');
const clickOk = async (caption) => {
  await page.click('dialog.message-box[open] button');
  await page.waitForFunction((caption) =>
    document.querySelector(`dialog.message-box[aria-label="${caption}"]`) === null, caption);
};
const stepDone = () => page.waitForFunction(() => !window.molvap.waiting());

// Each box of a command in turn: what was seen beneath it, then closed with OK.
async function underBoxes(count) {
  const under = [];
  for (let i = 0; i < count; ++i) {
    await openBox();
    const view = await seen();
    under.push(view);
    await clickOk(view.box);
  }
  return under;
}

test('every box of the tour stands over the scene the program painted for it, as on the desktop', async () => {
  // A changed manual scene, as the desktop half makes it: 0.080 mol by the keyboard, volume
  // and temperature as the variables, 40 kelvin more, and 30 frames of the animation.
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  for (let i = 0; i < 20; ++i) await page.keyboard.press('PageDown');
  await page.keyboard.press('Alt+c');
  await page.waitForSelector('dialog.template[open]');
  for (const name of ['Volume', 'Moles', 'Temperature', 'Pressure']) {
    await page.getByText(name, { exact: true }).click();
  }
  await page.getByRole('button', { name: 'OK' }).click();
  await page.waitForSelector('dialog', { state: 'detached' });
  await page.keyboard.press('Tab');
  for (let i = 0; i < 40; ++i) await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Alt+s');
  await page.evaluate(() => window.molvap.exports.molvap_run_frames(30));

  // Idle passes the page ran at its own times, between the commands.
  const ran = [];
  let mark = await passes();
  const between = async () => {
    const now = await passes();
    ran.push(now - mark);
    mark = now;
  };
  await between();
  const manual = await seen();

  await choose(page, 'Mode', 'Automatic');
  const under = await underBoxes(2);
  await stepDone();
  const steps = [];
  for (let step = 2; step <= 7; ++step) {
    await between();
    steps.push((await seen()).store);
    await choose(page, 'Next');
    under.push(...await underBoxes(1));
    await stepDone();
  }
  const end = await seen();
  await keepShot(page, 'under-box-end');

  const desktop = desktopRun(ran);
  assert.deepEqual([desktop.width, desktop.height], [size.width, size.height]);
  assert.equal(manual.store, desktop.manual, 'the same manual scene before the tour');
  assert.deepEqual(under.map(({ box }) => box), desktop.boxes.map(({ caption }) => caption));
  under.forEach(({ box, store, canvas, canvasSize, client }, i) => {
    assert.equal(store, desktop.boxes[i].digest, `the program's picture under "${box}" is the desktop's`);
    assert.deepEqual(canvasSize, client, `the canvas is the client area under "${box}"`);
    assert.equal(canvas, store, `the page shows the program's picture under "${box}"`);
  });
  // Under the first box the reset scene, not the manual one: the box's words and the
  // picture agree.
  assert.notEqual(under[0].store, manual.store);
  // The steps went on where their boxes left them, as on the desktop.
  assert.deepEqual(steps, desktop.steps);
  assert.equal(end.store, desktop.end);
  assert.deepEqual(problems, []);
});

// The beaker's walls on the canvas (its left wall stands at the middle of the client area).
const walls = () => page.evaluate(`(() => {
  const canvas = document.getElementById('scene');
  const { width, height } = canvas;
  const { data } = canvas.getContext('2d').getImageData(0, 0, width, height);
  return (${beakerWalls})({ width, height, data, channels: 4 });
})()`);

test('a new page size reaches the scene while a box or the dialog is up', async () => {
  const sizes = [[800, 600], [1100, 700]];
  // The tour's first box, then the variables dialog in manual mode.
  const opens = [
    { open: () => choose(page, 'Mode', 'Automatic'), box: 'dialog.message-box[open]' },
    { open: () => page.keyboard.press('Alt+c'), box: 'dialog.template[open]' },
  ];
  for (const [index, { open, box }] of opens.entries()) {
    const [width, height] = sizes[index];
    await open();
    await page.waitForSelector(box);
    await page.setViewportSize({ width, height });
    await page.waitForFunction((width) => document.getElementById('scene').width === width, width);
    const view = await seen();
    assert.notEqual(view.box, null, 'the box is still up');
    assert.deepEqual(view.canvasSize, [width, height - MENU_BAR_HEIGHT]);
    assert.deepEqual(view.client, view.canvasSize);
    assert.equal(view.canvas, view.store, 'the page shows what the program painted at the new size');
    assert.equal((await walls())[0], width / 2, 'the beaker stands at the middle of the new width');
    await keepShot(page, `under-box-resized-${width}x${height}`);
    if (index === 0) {
      // The step goes on at the new size once its boxes are closed; then back to manual.
      await clickOk('Automatic');
      await openBox();
      await clickOk('Step One');
      await stepDone();
      assert.equal((await walls())[0], width / 2);
      await choose(page, 'Mode', 'Manual');
    } else {
      await page.getByRole('button', { name: 'Cancel' }).click();
      await page.waitForSelector('dialog', { state: 'detached' });
    }
  }
  assert.deepEqual(problems, []);
});
