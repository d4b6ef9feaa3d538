// The browser edition end to end in Debian's headless chromium: the page loads and draws
// the scene, the bars and the menu bar answer the keyboard and the mouse, Start moves the
// molecules and Pause stops them, the variables dialog and its warning are page dialogs.
// Run by scripts/web-test.sh over build/web/site.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { labForFile } from './browser.mjs';
import { beakerWalls, choose, closeBox, menuState } from './lab-actions.mjs';

let page;
let problems;
let shot;
labForFile((lab) => ({ page, problems, shot } = lab));

// Counts the canvas pixels of one colour in a rectangle of canvas pixels.
function countColour(box, [r, g, b]) {
  return page.evaluate(({ box, r, g, b }) => {
    const canvas = document.getElementById('scene');
    const { data } = canvas.getContext('2d').getImageData(box.x, box.y, box.width, box.height);
    let count = 0;
    for (let i = 0; i < data.length; i += 4) {
      if (data[i] === r && data[i + 1] === g && data[i + 2] === b) ++count;
    }
    return count;
  }, { box, r, g, b });
}

// The pixels of a rectangle as one string, to compare two moments.
function picture(box) {
  return page.evaluate((box) => {
    const canvas = document.getElementById('scene');
    const { data } = canvas.getContext('2d').getImageData(box.x, box.y, box.width, box.height);
    let text = '';
    for (let i = 0; i < data.length; i += 4) text += String.fromCharCode(data[i], data[i + 1], data[i + 2]);
    return text;
  }, box);
}

// The beaker: the two long black walls in the lower half of the canvas, and what lies
// between them.
async function beaker() {
  const { height, walls } = await page.evaluate(`(() => {
    const canvas = document.getElementById('scene');
    const { width, height } = canvas;
    const { data } = canvas.getContext('2d').getImageData(0, 0, width, height);
    return { height, walls: (${beakerWalls})({ width, height, data, channels: 4 }) };
  })()`);
  if (walls.length < 2) return { walls };
  const left = walls[0];
  const right = walls[walls.length - 1];
  return { walls, box: { x: left + 2, y: Math.floor(height / 2), width: right - left - 3,
                         height: height - Math.floor(height / 2) - 2 } };
}

// The bars in the order the program made them (volume, moles, temperature, pressure), with
// their places on the canvas and the static text under each (the lab's, not the rate
// window's).
async function bars() {
  return page.evaluate(() => {
    const canvas = document.getElementById('scene').getBoundingClientRect();
    const texts = [...document.querySelectorAll('#controls .static-text')];
    return [...document.querySelectorAll('#controls .scroll-bar')].map((bar) => {
      const box = bar.getBoundingClientRect();
      const under = texts.find((text) => {
        const t = text.getBoundingClientRect();
        return t.top >= box.bottom && t.top - box.bottom < 12;
      });
      return {
        id: bar.dataset.control,
        x: box.left - canvas.left, y: box.top - canvas.top, width: box.width, height: box.height,
        position: Number(bar.getAttribute('aria-valuenow')),
        text: under?.textContent,
      };
    });
  });
}

const RED = [255, 0, 0];

test('the page loads and draws the scene', async () => {
  const rows = await bars();
  assert.equal(rows.length, 4, 'four scroll bars');
  // "Constant" in red beside the volume and temperature bars, none beside the others.
  const besides = await Promise.all(rows.map((row) => countColour(
    { x: row.x + row.width, y: row.y - 2, width: 100, height: row.height + 4 }, RED)));
  assert.ok(besides[0] > 20 && besides[2] > 20, `red markers beside volume and temperature: ${besides}`);
  assert.equal(besides[1] + besides[3], 0, 'no red beside moles and pressure');
  const found = await beaker();
  assert.ok(found.box, `the beaker's walls: ${found.walls}`);
  assert.ok(found.box.width > 100, 'a beaker a hundred pixels wide at least');
  assert.deepEqual(rows.map((row) => row.text), [' 0.50', '0.000', '298 K', ' 0.000 atm']);
  // The bar items' states as drawn at start-up.
  assert.deepEqual(await menuState(page, 'Pause'), { enable: 1, checked: false });
  assert.deepEqual(await menuState(page, 'Start'), { enable: 0, checked: false });
  await shot('start-up');
});

test('moles to 0.100 by the keyboard', async () => {
  const { box } = await beaker();
  const empty = await picture(box);
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  const focused = await page.evaluate(() => document.activeElement?.dataset.control);
  const rows = await bars();
  assert.equal(focused, rows[1].id, 'two Tabs reach the moles bar');
  for (let i = 0; i < 25; ++i) await page.keyboard.press('PageDown');
  const after = await bars();
  assert.equal(after[1].position, 50);
  assert.equal(after[1].text, '0.100');
  assert.equal(after[3].text, ' 4.893 atm');
  assert.equal(after[0].position, rows[0].position, 'the volume bar stayed');
  assert.notEqual(await picture(box), empty, 'molecules drawn in the beaker');
  await shot('moles');
});

test('Start moves the molecules and Pause stops them', async () => {
  const { box } = await beaker();
  await page.keyboard.press('Alt+s');
  assert.deepEqual(await menuState(page, 'Start'), { enable: 1, checked: false });
  assert.deepEqual(await menuState(page, 'Pause'), { enable: 0, checked: false });
  const first = await picture(box);
  await page.waitForTimeout(500);
  const second = await picture(box);
  assert.notEqual(second, first, 'the molecules moved');
  await shot('running');

  await page.keyboard.press('Alt+p');
  assert.deepEqual(await menuState(page, 'Start'), { enable: 0, checked: false });
  await page.waitForTimeout(100);
  const paused = await picture(box);
  await page.waitForTimeout(500);
  assert.equal(await picture(box), paused, 'nothing moves after Pause');
});

test('the menus open with the mouse and the keyboard and show their states', async () => {
  await choose(page, 'Mode');
  assert.equal(await page.isVisible('#menubar [aria-label="Manual"]'), true);
  // Manual: checked, disabled but drawn normally.
  assert.deepEqual(await menuState(page, 'Manual'), { enable: 2, checked: true });
  assert.equal(await page.getAttribute('#menubar [aria-label="Manual"]', 'class'), 'item checked');
  await shot('mode-menu');
  await page.keyboard.press('Escape');
  await page.keyboard.press('Escape');
  assert.equal(await page.isVisible('#menubar [aria-label="Manual"]'), false);

  // Alt+M opens the first menu with that letter, M again the next; arrows walk; Escape
  // leaves.
  await page.keyboard.press('Alt+m');
  assert.equal(await page.isVisible('#menubar [aria-label="Exit"]'), true);
  await page.keyboard.press('ArrowRight');
  assert.equal(await page.isVisible('#menubar [aria-label="Exit"]'), false);
  assert.equal(await page.evaluate(() => document.querySelector('#menubar .entry.active')
    ?.getAttribute('aria-label')), 'Start');
  await page.keyboard.press('Escape');
  assert.equal(await page.evaluate(() => document.querySelector('#menubar .entry.active')), null);
});

test('the bars answer the mouse: arrow, track, thumb, and a constant bar springs back', async () => {
  let rows = await bars();
  const moles = rows[1];
  const canvas = await page.locator('#scene').boundingBox();
  const at = (row, dx) => ({ x: canvas.x + row.x + dx, y: canvas.y + row.y + row.height / 2 });

  // The right arrow: one step.
  let point = at(moles, moles.width - moles.height / 2);
  await page.mouse.click(point.x, point.y);
  rows = await bars();
  assert.equal(rows[1].position, 51);
  assert.equal(rows[1].text, '0.102');

  // The track left of the thumb: one page (2) down.
  point = at(moles, moles.height + 3);
  await page.mouse.click(point.x, point.y);
  rows = await bars();
  assert.equal(rows[1].position, 49);

  // The moles thumb dragged right: every position on the way reaches the program before
  // the button is released.
  let grip = await page.locator(`.scroll-bar[data-control="${moles.id}"] .thumb`).boundingBox();
  await page.mouse.move(grip.x + grip.width / 2, grip.y + grip.height / 2);
  await page.mouse.down();
  await page.mouse.move(grip.x + grip.width / 2 + 30, grip.y + grip.height / 2, { steps: 3 });
  rows = await bars();
  assert.ok(rows[1].position > 49, `moved while dragged: ${rows[1].position}`);
  await page.mouse.up();

  // The volume bar is constant: dragged, it reports positions, and springs back at the end.
  rows = await bars();
  const volume = rows[0];
  const thumb = await page.locator(`.scroll-bar[data-control="${volume.id}"] .thumb`).boundingBox();
  await page.mouse.move(thumb.x + thumb.width / 2, thumb.y + thumb.height / 2);
  await page.mouse.down();
  await page.mouse.move(thumb.x + thumb.width / 2 + 60, thumb.y + thumb.height / 2, { steps: 5 });
  await page.mouse.up();
  rows = await bars();
  assert.equal(rows[0].position, volume.position, 'the constant bar is back where it was');
  assert.equal(rows[0].text, ' 0.50');
});

// Which bars have the red "Constant" beside them (volume, moles, temperature, pressure).
async function constants() {
  const rows = await bars();
  const reds = await Promise.all(rows.map((row) => countColour(
    { x: row.x + row.width, y: row.y - 2, width: 100, height: row.height + 4 }, RED)));
  return reds.map((count) => count > 20);
}

const dialogOpen = () => page.evaluate(() => document.querySelector('dialog.template')?.open === true);
const ticked = () => page.evaluate(() => [...document.querySelectorAll('dialog.template input')]
  .map((box) => box.checked));

test('Alt+C: the variables dialog, and the warning when not exactly two are ticked', async () => {
  assert.deepEqual(await constants(), [true, false, true, false]);
  await page.keyboard.press('Alt+c');
  await page.waitForSelector('dialog.template[open]');
  assert.equal(await page.textContent('dialog.template .caption'), 'Select variable parameters.');
  assert.deepEqual(await ticked(), [false, true, false, true], 'opens with moles and pressure');
  // The template's texts with their mnemonics, in its order.
  assert.deepEqual(await page.$$eval('dialog.template label.check', (labels) =>
    labels.map((label) => `${label.textContent}/${label.querySelector('u')?.textContent}`)),
  ['Volume/V', 'Moles/M', 'Temperature/T', 'Pressure/P']);
  assert.equal(await page.evaluate(() => document.activeElement?.closest('label')?.textContent),
    'Volume', 'the first box has the focus');
  await shot('variables-dialog');
  // The page beneath takes no keys meanwhile.
  await page.keyboard.press('Alt+s');
  assert.deepEqual(await menuState(page, 'Pause'), { enable: 1, checked: false });

  await page.getByText('Volume', { exact: true }).click();
  await page.getByText('Temperature', { exact: true }).click();
  await page.keyboard.press('Alt+m');  // the mnemonic clears Moles
  await page.getByText('Pressure', { exact: true }).click();
  await page.getByRole('button', { name: 'OK' }).click();
  await page.waitForSelector('dialog', { state: 'detached' });
  assert.deepEqual(await constants(), [false, true, false, true],
    'volume and temperature vary, moles and pressure are constant');

  // Three ticked: the warning, and after it the dialog again with the choice in force.
  await page.keyboard.press('Alt+c');
  await page.waitForSelector('dialog.template[open]');
  assert.deepEqual(await ticked(), [true, false, true, false]);
  await page.getByText('Moles', { exact: true }).click();
  await page.keyboard.press('Enter');
  await page.waitForSelector('dialog.message-box[open]');
  assert.equal(await dialogOpen(), false, 'the dialog is closed under the warning');
  await shot('variables-warning');
  assert.deepEqual(await closeBox(page),
    { caption: 'Warning', text: 'You may check two and only two variables.' });
  await page.waitForSelector('dialog.template[open]');
  assert.deepEqual(await ticked(), [true, false, true, false], 'the dialog comes back');
  await page.keyboard.press('Escape');
  await page.waitForSelector('dialog', { state: 'detached' });
  assert.deepEqual(await constants(), [false, true, false, true], 'Cancel changes nothing');

  // The lab answers again once the dialog has gone.
  await page.keyboard.press('Alt+s');
  assert.deepEqual(await menuState(page, 'Pause'), { enable: 0, checked: false });
  await page.keyboard.press('Alt+p');
});

// The main window's layout: the beaker's left wall at the middle of the client area, its
// floor just above the bottom edge.
const VESSEL_RISE_MAX = 14;

async function resizeTo(width, height) {
  await page.setViewportSize({ width, height });
  await page.waitForFunction((width) => document.getElementById('scene').width === width, width);
  return page.evaluate(() => {
    const lab = document.getElementById('lab');
    const canvas = document.getElementById('scene');
    return { client: { width: lab.clientWidth, height: lab.clientHeight },
             canvas: { width: canvas.width, height: canvas.height } };
  });
}

// The lowest black pixel of a column of the canvas.
const lowestBlack = (x) => page.evaluate((x) => {
  const canvas = document.getElementById('scene');
  const { data } = canvas.getContext('2d').getImageData(x, 0, 1, canvas.height);
  for (let y = canvas.height - 1; y >= 0; --y) {
    if (data[y * 4] === 0 && data[y * 4 + 1] === 0 && data[y * 4 + 2] === 0) return y;
  }
  return -1;
}, x);

test('resizing the page erases and repaints the scene at the new size', async () => {
  const before = (await bars()).map((row) => row.text);
  const sizes = [[800, 600], [1280, 900], [1024, 768]];
  let previousHalf = null;
  for (const [width, height] of sizes) {
    const { client, canvas } = await resizeTo(width, height);
    assert.deepEqual(canvas, client, `the store follows the client area at ${width}x${height}`);
    assert.equal(client.width, width);
    const half = Math.floor(client.width / 2);
    const { walls } = await beaker();
    assert.equal(walls[0], half, `the left wall at the middle of ${client.width}`);
    assert.ok(walls.at(-1) - half > 100 && walls.every((x) => x >= half),
              `nothing left of the beaker at ${width}x${height}: ${walls}`);
    const floor = await lowestBlack(half);
    assert.ok(client.height - 1 - floor <= VESSEL_RISE_MAX && floor < client.height,
              `the beaker stands at the bottom: ${floor} of ${client.height}`);
    if (previousHalf !== null && previousHalf < half) {
      // The old picture is erased: no wall where the beaker stood before.
      assert.ok(await lowestBlack(previousHalf) < client.height / 2,
                `no wall left at ${previousHalf}`);
    }
    previousHalf = half;
    await shot(`resized-${width}x${height}`);
  }
  assert.deepEqual((await bars()).map((row) => row.text), before, 'the values stay');
});

test('Alt+X ends the program with a page that says how to start again', async () => {
  await page.keyboard.press('Alt+x');
  const words = await page.textContent('body');
  assert.match(words, /Molvap has ended\./);
  assert.equal(await page.$('#scene'), null, 'the lab is gone');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Start again');
});

test('an unreadable setting: the error box with 106, then a page that says so', async () => {
  await page.evaluate(() => localStorage.setItem('molvap.dat', 'not a rate'));
  await page.reload();
  await page.waitForSelector('dialog.message-box[open]');
  await shot('unreadable-setting');
  assert.deepEqual(await closeBox(page), { caption: 'Molvap', text: 'Molvap cannot go on: error 106.' });
  await page.waitForFunction(() => document.querySelector('dialog') === null);
  assert.match(await page.textContent('body'), /Molvap has stopped with error 106\./);
  await page.evaluate(() => localStorage.removeItem('molvap.dat'));
});

test('nothing went wrong on the page', () => {
  assert.deepEqual(problems, []);
});
