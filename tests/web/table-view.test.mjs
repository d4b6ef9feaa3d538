// The page's table (web/table.js) on a page of its own, in Debian's headless chromium: the
// grid a screen reader finds, with ten thousand rows of which only those in view are in
// the page; the keys that move its active cell and bring it into view; a grid at its
// bottom that follows new rows; and one in a right-to-left page. The window that holds it
// on the lab is tested with the lab; this drives the grid through the same imports the
// program calls.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { keepShot, launch, serve } from './browser.mjs';

const WEB = resolve('web');
const HEADERS = ['#', 'Pressure\n(kPa)', 'Volume (L)', 'State'];

// The imports as main.js spreads them, over strings the test hands in by number instead of
// the module's memory.
const PAGE = `<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><link rel="stylesheet" href="molvap.css"></head>
<body><div class="owned-window" style="left: 10px; top: 10px"><div class="client">
<div class="controls" style="width: 420px; height: 300px"></div></div></div>
<script type="module">
  import { tableImports } from './table.js';
  const params = new URLSearchParams(location.search);
  if (params.has('rtl')) document.documentElement.dir = 'rtl';
  const strings = [];
  const imports = tableImports({ text: (pointer) => strings[pointer],
                                 controlsOf: () => document.querySelector('.controls') });
  const send = (name, id, value, ...more) => {
    strings.push(value);
    imports[name](id, ...more, strings.length - 1, value.length);
  };
  window.table = {
    create: () => imports.create_table(1, 7, 0, 0, 420, 300),
    columns: (headers) => send('table_columns', 7, headers.join('\\t'), headers.length),
    rows: (rows) => send('table_rows', 7, rows.map((row) => row.join('\\t')).join('\\n')),
    clear: () => imports.table_clear(7),
  };
  document.body.dataset.ready = '';
</script></body></html>`;

let site;
let server;
let browser;
before(async () => {
  site = mkdtempSync(join(tmpdir(), 'molvap-table-'));
  for (const file of ['table.js', 'focus.js', 'molvap.css']) {
    copyFileSync(join(WEB, file), join(site, file));
  }
  writeFileSync(join(site, 'index.html'), PAGE);
  server = await serve(site);
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.close();
  if (site) rmSync(site, { recursive: true, force: true });
});

// A page with a grid of `count` rows ("7", "107.0", "0.50", "gas"), sent in batches of a
// hundred as the program sends them.
async function gridPage({ count = 10000, rtl = false } = {}) {
  const page = await browser.context.newPage();
  await page.goto(`${server.url}${rtl ? '?rtl' : ''}`);
  await page.waitForSelector('body[data-ready]', { state: 'attached' });
  await page.evaluate(({ headers, count }) => {
    window.table.create();
    window.table.columns(headers);
    for (let from = 0; from < count; from += 100) {
      const rows = [];
      for (let i = from; i < Math.min(count, from + 100); ++i) {
        rows.push([String(i), `${100 + i}.0`, '0.50', 'gas']);
      }
      window.table.rows(rows);
    }
  }, { headers: HEADERS, count });
  return page;
}

// Where the focused cell stands: its row's aria-rowindex and its aria-colindex, and whether
// it lies wholly in the grid's view below the header row.
const focused = (page) => page.evaluate(() => {
  const cell = document.activeElement;
  const grid = cell.closest('[role="grid"]');
  const box = cell.getBoundingClientRect();
  const view = grid.getBoundingClientRect();
  const head = grid.querySelector('.head').getBoundingClientRect();
  const inView = box.top >= (cell.closest('.head') ? view.top : head.bottom) - 1 &&
    box.bottom <= view.bottom + 1 && box.left >= view.left - 1 && box.right <= view.right + 1;
  return { row: Number(cell.parentElement.getAttribute('aria-rowindex')),
           column: Number(cell.getAttribute('aria-colindex')), inView,
           stops: grid.querySelectorAll('[tabindex="0"]').length };
});

test('ten thousand rows make a grid of that size with only the rows in view in the page', async () => {
  const page = await gridPage();
  const grid = await page.evaluate(() => {
    const element = document.querySelector('[role="grid"]');
    const style = getComputedStyle(element);
    const rows = [...element.querySelectorAll('.body [role="row"]')];
    return {
      rowCount: element.getAttribute('aria-rowcount'),
      colCount: element.getAttribute('aria-colcount'),
      headers: [...element.querySelectorAll('[role="columnheader"]')].map((cell) => cell.textContent),
      drawn: rows.length,
      indices: rows.map((row) => Number(row.getAttribute('aria-rowindex'))),
      firstCells: rows[0] && [...rows[0].querySelectorAll('[role="gridcell"]')].map((c) => c.textContent),
      numberAlign: getComputedStyle(rows[0].children[1]).textAlign,
      wordAlign: getComputedStyle(rows[0].children[3]).textAlign,
      overflow: style.overflowY, overscroll: style.overscrollBehaviorY,
      touch: style.touchAction,
      font: style.fontFamily,
      scrolls: element.scrollHeight > element.clientHeight * 100,
    };
  });
  assert.equal(grid.rowCount, '10001', 'the header row and every data row');
  assert.equal(grid.colCount, '4');
  assert.deepEqual(grid.headers, HEADERS);
  assert.ok(grid.drawn > 5 && grid.drawn < 60, `${grid.drawn} rows in the page`);
  // The grid was at its bottom when the rows came, and followed them; the active cell's row,
  // the first, stays in the page with it.
  assert.ok(grid.indices.includes(10001), 'the last row is drawn');
  assert.equal(grid.indices[0], 2, 'data rows count from 2, after the header');
  assert.deepEqual(grid.firstCells, ['0', '100.0', '0.50', 'gas']);
  assert.equal(grid.numberAlign, 'right');
  assert.notEqual(grid.wordAlign, 'right');
  assert.equal(grid.overflow, 'auto');
  assert.equal(grid.overscroll, 'contain');
  assert.match(grid.touch, /pan-x pan-y|auto|manipulation/);
  assert.match(grid.font, /Molvap DejaVu Sans/);
  assert.ok(grid.scrolls, 'the body is as tall as all the rows');

  // Scrolled to the middle, the rows there are drawn and the first ones are gone.
  const middle = await page.evaluate(async () => {
    const element = document.querySelector('[role="grid"]');
    element.scrollTop = element.scrollHeight / 2;
    await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
    return [...element.querySelectorAll('.body [role="row"]')]
      .map((row) => Number(row.getAttribute('aria-rowindex')));
  });
  assert.ok(middle.includes(5001) || middle.includes(5002), `rows about 5000: ${middle[0]}..`);
  assert.ok(!middle.includes(3) && !middle.includes(10001), 'the rows out of view have gone');
  assert.ok(middle.includes(2), 'the active cell\'s row stays, to keep the focus');
  await keepShot(page, 'table-view-middle');
  await page.close();
});

test('the keys move the one active cell and bring it into view', async () => {
  const page = await gridPage({ count: 500 });
  await page.evaluate(() => document.querySelector('[role="grid"]').focus());
  // A grid that got its rows while it had no focus starts on the first data row.
  assert.deepEqual(await focused(page), { row: 2, column: 1, inView: true, stops: 1 });

  const cases = [
    // key, then where the active cell stands: aria-rowindex and aria-colindex
    ['ArrowDown', 3, 1],
    ['ArrowRight', 3, 2],
    ['End', 3, 4],
    ['Home', 3, 1],
    ['Control+End', 501, 4],
    ['ArrowDown', 501, 4],
    ['ArrowUp', 500, 4],
    ['Control+Home', 1, 1],
    ['ArrowUp', 1, 1],
    ['ArrowLeft', 1, 1],
  ];
  for (const [key, row, column] of cases) {
    await page.keyboard.press(key);
    const at = await focused(page);
    assert.deepEqual(at, { row, column, inView: true, stops: 1 }, `after ${key}`);
  }

  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('PageDown');
  const paged = await focused(page);
  assert.ok(paged.row > 2 + 5 && paged.row < 2 + 20, `a page of rows: row ${paged.row}`);
  assert.ok(paged.inView);
  await page.keyboard.press('PageUp');
  assert.equal((await focused(page)).row, 2);
  await page.close();
});

test('a grid at its bottom follows new rows and one scrolled up stays', async () => {
  const page = await gridPage({ count: 300 });
  const scroll = (to) => page.evaluate(async (to) => {
    const element = document.querySelector('[role="grid"]');
    element.scrollTop = to === 'bottom' ? element.scrollHeight : to;
    await new Promise((done) => requestAnimationFrame(done));
    return element.scrollTop;
  }, to);
  const append = () => page.evaluate(() => {
    window.table.rows([['x', '1', '2', 'new']]);
    const element = document.querySelector('[role="grid"]');
    return { top: element.scrollTop,
             bottom: element.scrollTop + element.clientHeight >= element.scrollHeight - 1,
             last: !!element.querySelector('[aria-rowindex="302"]') };
  });
  await scroll('bottom');
  const followed = await append();
  assert.ok(followed.bottom, 'still at the bottom');
  assert.ok(followed.last, 'the new row is drawn');

  const up = await scroll(200);
  const stayed = await append();
  assert.equal(stayed.top, up);
  assert.ok(!stayed.bottom);

  await page.evaluate(() => window.table.clear());
  const cleared = await page.evaluate(() => ({
    count: document.querySelector('[role="grid"]').getAttribute('aria-rowcount'),
    rows: document.querySelectorAll('.body [role="row"]').length,
  }));
  assert.deepEqual(cleared, { count: '1', rows: 0 });
  await page.close();
});

test('in a right-to-left page the columns run from the right and the arrows follow them', async () => {
  const page = await gridPage({ count: 50, rtl: true });
  const places = await page.evaluate(() => {
    const [first, second] = document.querySelectorAll('[role="columnheader"]');
    return { dir: document.querySelector('[role="grid"]').dir,
             firstRight: first.getBoundingClientRect().right,
             secondRight: second.getBoundingClientRect().right };
  });
  assert.equal(places.dir, 'rtl');
  assert.ok(places.firstRight > places.secondRight, 'the first column stands at the right');
  await page.evaluate(() => document.querySelector('[role="grid"]').focus());
  await page.keyboard.press('ArrowLeft');
  assert.equal((await focused(page)).column, 2, 'left goes on to the next column');
  await page.keyboard.press('ArrowRight');
  assert.equal((await focused(page)).column, 1);
  await keepShot(page, 'table-view-rtl');
  await page.close();
});
