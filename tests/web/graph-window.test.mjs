// The graph window in the browser edition, by keyboard alone and as assistive technology
// reads it from Chromium's accessibility tree: Graph… from the Data menu's letter, the
// focus in the graph so that its own menu bar takes Alt and a letter, an axis and the rows
// chosen from its menus, the key I turning the across axis over, a row recorded with R
// appearing in its lines, and Return handing the focus back to the lab. The window is a
// dialog named by its title whose lines (the axes, the number of points, the fitted lines
// and the prediction) are text a screen reader reads, and whose menu items say which
// choice is checked. Run by scripts/web-test.sh over build/web/site.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { labForFile } from './browser.mjs';
import { load } from './lab-actions.mjs';

const TITLE = 'Data Graph';
const FRAME = `.owned-window[aria-label="${TITLE}"]`;

let page;
let problems;
let cdp;
labForFile(async (lab) => {
  ({ page, problems } = lab);
  cdp = await page.context().newCDPSession(page);
  // Leaving with rows recorded asks first; each test starts again from an empty table.
  page.on('dialog', (dialog) => dialog.accept());
});

async function fresh() {
  await page.evaluate(() => sessionStorage.clear());
  await load(page, page.url());
}

// The graph's lines of text, in their order, as the page shows them.
const lines = () => page.evaluate((frame) =>
  [...document.querySelectorAll(`${frame} .static-text`)].map((text) => text.textContent), FRAME);

// Waits until the first line reads `first`: the program answers each key in its own time.
const firstLine = (first) => page.waitForFunction(({ frame, first }) =>
  document.querySelector(`${frame} .static-text`)?.textContent === first, { frame: FRAME, first });

// The checked items of the graph's menu bar, by name.
const checked = () => page.evaluate((frame) =>
  [...document.querySelectorAll(`${frame} .menubar .item.checked`)]
    .map((item) => item.getAttribute('aria-label')), FRAME);

const focusInGraph = () => page.evaluate((frame) =>
  document.querySelector(frame).contains(document.activeElement), FRAME);

test('the graph by keyboard alone: opened, chosen, turned over, fed a row and returned from',
  async () => {
    await fresh();
    await page.keyboard.press('Alt+d');
    await page.keyboard.press('g');
    await page.waitForSelector(`${FRAME}:not([hidden])`);
    assert.equal(await focusInGraph(), true, 'the graph has the focus');
    // Nothing recorded yet: the lab's own variables, n across and P up.
    await firstLine('P (atm) against n (mol). Points: 0.');
    assert.deepEqual(await checked(), ['Moles n', 'Pressure P', 'Manual Rows']);

    // Alt+A is the graph's Across, not the lab's menu; T chooses the temperature.
    await page.keyboard.press('Alt+a');
    await page.keyboard.press('t');
    await firstLine('P (atm) against T (K). Points: 0.');
    await page.keyboard.press('i');
    await firstLine('P (atm) against 1/T (1/K). Points: 0.');
    assert.ok((await checked()).includes('Inverse 1/x'));

    // R still records, wherever the focus is, and the graph shows the row once idle.
    await page.keyboard.press('r');
    await firstLine('P (atm) against 1/T (1/K). Points: 1.');
    assert.equal((await lines())[1], 'One point only: a line needs two.');

    await page.keyboard.press('Alt+w');
    await page.keyboard.press('a');
    await page.waitForFunction((frame) => document.querySelector(
      `${frame} .item[aria-label="All Rows"]`)?.getAttribute('aria-checked') === 'true', FRAME);

    await page.keyboard.press('Alt+r');
    await page.waitForSelector(`${FRAME}[hidden]`, { state: 'attached' });
    assert.equal(await focusInGraph(), false);
    assert.equal(await page.evaluate(() =>
      document.activeElement.closest('.owned-window') === null), true, 'the lab has the focus');
    assert.deepEqual(problems, []);
  });

test('a screen reader finds a dialog named by its title, its lines as text and its checks',
  async () => {
    await fresh();
    // Two states by hand, so that there is a line to fit: moles moved by the keyboard.
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    for (let i = 0; i < 10; ++i) await page.keyboard.press('PageDown');
    await page.keyboard.press('r');
    for (let i = 0; i < 10; ++i) await page.keyboard.press('PageDown');
    await page.keyboard.press('r');
    await page.keyboard.press('Alt+d');
    await page.keyboard.press('g');
    await firstLine('P (atm) against n (mol). Points: 2.');

    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const shown = nodes.filter((node) => !node.ignored);
    const named = (role, name) => shown.filter((node) => node.role?.value === role &&
                                                         node.name?.value === name);
    assert.equal(named('dialog', TITLE).length, 1, 'a dialog named by the title');
    const read = shown.filter((node) => node.role?.value === 'StaticText')
      .map((node) => node.name?.value);
    for (const line of await lines()) {
      if (line) assert.ok(read.includes(line), `"${line}" is read`);
    }
    assert.ok(read.includes('Through the origin: P = 48.93 atm/mol × n (R² = 1.000)'), read.join('\n'));
    assert.ok(read.includes('PV = nRT predicts RT/V = 48.93 atm/mol (V = 0.50 L, T = 298 K).'));
    // The axes' items, once their menu is open, are check items that say which is chosen.
    await page.keyboard.press('Alt+a');
    await page.waitForSelector(`${FRAME} .popup:not([hidden])`);
    const { nodes: opened } = await cdp.send('Accessibility.getFullAXTree');
    const state = (name) => opened.filter((node) => !node.ignored &&
                                          node.role?.value === 'menuitemcheckbox' &&
                                          node.name?.value === name)
      .map((node) => node.properties?.find((p) => p.name === 'checked')?.value.value);
    assert.deepEqual(state('Moles n'), ['true']);
    assert.deepEqual(state('Volume V'), ['false']);
    assert.deepEqual(state('Inverse 1/x'), ['false']);
    await page.keyboard.press('Escape');
    assert.deepEqual(problems, []);
  });
