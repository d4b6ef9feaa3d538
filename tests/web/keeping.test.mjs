// The data table kept for the tab in the real page, in Debian's headless chromium: its rows
// survive a reload, a new state link and Start again, and are never in a second tab; leaving
// with rows not saved or copied has the browser ask, and not without them; Exit asks the
// program's own question; and a browser that keeps nothing still records, and says so once.
// Run by scripts/web-test.sh over build/web/site.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { sharedChromium } from './browser.mjs';
import { choose } from './lab-actions.mjs';

const shared = sharedChromium();

const GRID = '.owned-window [role="grid"]';
const ready = (page) => page.waitForFunction(() =>
  window.molvap?.ready === true || document.querySelector('dialog.message-box[open]') !== null);
const rowCount = (page) => page.evaluate((grid) =>
  Number(document.querySelector(grid)?.getAttribute('aria-rowcount') ?? 1) - 1, GRID);
const waitForRows = (page, count) => page.waitForFunction(({ grid, count }) =>
  Number(document.querySelector(grid)?.getAttribute('aria-rowcount')) - 1 === count,
{ grid: GRID, count });
// The grid's cells of row `row` (1 the first recorded), as the page shows them.
const cells = (page, row) => page.evaluate(({ grid, row }) => [...document.querySelectorAll(
  `${grid} [aria-rowindex="${row + 1}"] [role="gridcell"]`)].map((cell) => cell.textContent),
{ grid: GRID, row });

async function openTable(page) {
  await choose(page, 'Data', 'Table…');
  await page.waitForSelector(GRID);
}

// R as a user presses it on the lab: the browser counts it as the user's own act, which it
// asks for before it asks about leaving.
async function record(page, count) {
  await page.evaluate(() => document.activeElement?.blur());
  for (let i = 0; i < count; ++i) await page.keyboard.press('r');
}

// A tab of its own context (so of its own session), with every question the browser asks
// noted and answered: leaving is allowed.
async function openTab(context, fragment = '', { beforeLoad } = {}) {
  const page = await context.newPage();
  const asked = [];
  const problems = [];
  page.on('dialog', async (dialog) => {
    asked.push(dialog.type());
    await dialog.accept();
  });
  page.on('pageerror', (error) => problems.push(error.message));
  if (beforeLoad) await page.addInitScript(beforeLoad);
  await page.goto(`${shared.server.url}${fragment}`);
  await ready(page);
  return { page, asked, problems };
}

const newContext = () => shared.browser.newContext({ viewport: { width: 1024, height: 768 },
                                                     acceptDownloads: true });

// The message box of the program that is open now: its caption and buttons.
const openBox = (page) => page.waitForFunction(() => {
  const dialog = document.querySelector('dialog.message-box[open]');
  return dialog && { caption: dialog.querySelector('.caption').textContent,
                     buttons: [...dialog.querySelectorAll('button')].map((b) => b.textContent) };
}).then((handle) => handle.jsonValue());
const pressButton = (page, face) =>
  page.click(`dialog.message-box[open] button:text-is("${face}")`);

test('rows survive a reload, a new state link and Start again, and stay in their tab', async () => {
  const context = await newContext();
  try {
    const { page, problems } = await openTab(context);
    await openTable(page);
    await record(page, 3);
    await waitForRows(page, 3);
    const third = await cells(page, 3);

    await page.reload();
    await ready(page);
    await openTable(page);
    await waitForRows(page, 3);
    assert.deepEqual(await cells(page, 3), third, 'the third row as it was');

    // A new state in the address reloads the page in that state, with the rows kept.
    await page.evaluate(() => { location.hash = 'V=1.00&n=0.100&T=298&vars=VT'; });
    await page.waitForFunction(() => window.molvap?.ready === true &&
      document.querySelector('[role="slider"][aria-label="Volume in litres"]')
        ?.getAttribute('aria-valuetext')?.startsWith('1.00'));
    await openTable(page);
    await waitForRows(page, 3);
    await record(page, 1);
    await waitForRows(page, 4);
    const fourth = await cells(page, 4);
    assert.equal(fourth[0], '4', 'numbering goes on');
    assert.equal(fourth[3], '1.00', 'the new state is recorded');
    // Times go on from the table's first start.
    assert.ok(Number(fourth[1].replace(',', '.')) >= Number(third[1].replace(',', '.')), fourth[1]);

    // Exit asks first; Don't Save ends the program, and Start again finds the rows.
    await page.keyboard.press('Alt+x');
    assert.deepEqual(await openBox(page), { caption: 'Unsaved Rows',
                                            buttons: ['Save', "Don't Save", 'Cancel'] });
    await pressButton(page, "Don't Save");
    await page.waitForSelector('.program-ended button.default');
    await page.click('.program-ended button.default');
    await ready(page);
    await openTable(page);
    await waitForRows(page, 4);

    // Another tab of the same browser starts with an empty table.
    const other = await openTab(context);
    await openTable(other.page);
    await page.waitForTimeout(200);
    assert.equal(await rowCount(other.page), 0);
    assert.deepEqual([...problems, ...other.problems], []);
  } finally {
    await context.close();
  }
});

test('leaving with unsaved rows has the browser ask first, and not without them', async () => {
  const context = await newContext();
  try {
    const quiet = await openTab(context);
    await quiet.page.close({ runBeforeUnload: true });
    await new Promise((resolve) => setTimeout(resolve, 300));
    assert.deepEqual(quiet.asked, [], 'nothing recorded: nothing asked');

    const recorded = await openTab(context);
    await record(recorded.page, 1);
    await recorded.page.waitForTimeout(100);
    const closed = new Promise((resolve) => recorded.page.on('close', resolve));
    await recorded.page.close({ runBeforeUnload: true });
    await closed;
    assert.deepEqual(recorded.asked, ['beforeunload']);

    // Saved rows are not lost by leaving.
    const saved = await openTab(context);
    await openTable(saved.page);
    await record(saved.page, 2);
    await waitForRows(saved.page, 2);
    const download = saved.page.waitForEvent('download');
    await saved.page.click('.owned-window .menubar .entry[aria-label="Save…"]');
    await download;
    await saved.page.close({ runBeforeUnload: true });
    await new Promise((resolve) => setTimeout(resolve, 300));
    assert.deepEqual(saved.asked, []);
  } finally {
    await context.close();
  }
});

test('Exit with unsaved rows: Cancel stays, Save downloads the table and ends', async () => {
  const context = await newContext();
  try {
    const { page, problems } = await openTab(context);
    await record(page, 2);
    await page.keyboard.press('Alt+x');
    assert.equal((await openBox(page)).caption, 'Unsaved Rows');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.querySelector('dialog.message-box[open]') === null);
    assert.equal(await page.evaluate(() => document.getElementById('lab') !== null), true);

    await page.keyboard.press('Alt+x');
    await openBox(page);
    const download = page.waitForEvent('download');
    await pressButton(page, 'Save');
    assert.equal((await download).suggestedFilename(), 'molvap-data.csv');
    await page.waitForSelector('.program-ended');
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('a browser that keeps nothing still records, and says so once', async () => {
  const context = await newContext();
  try {
    // Session storage full from the start, as a policy or a full disk leaves it.
    const { page, problems } = await openTab(context, '', { beforeLoad: () => {
      const setItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function refuse(key, value) {
        if (this === window.sessionStorage) throw new DOMException('full', 'QuotaExceededError');
        return setItem.call(this, key, value);
      };
    } });
    await record(page, 1);
    assert.equal((await openBox(page)).caption, 'Rows Not Kept');
    await pressButton(page, 'OK');
    await openTable(page);
    await record(page, 2);
    await waitForRows(page, 3);
    await page.waitForTimeout(200);
    assert.equal(await page.evaluate(() => document.querySelector('dialog.message-box[open]')),
                 null, 'said once');
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});
