// The Data menu in the real page, in Debian's headless chromium: the R key and where it
// must not record, the table window's grid (its size, headers, keys and scrolling with a
// thousand rows), a whole tour step recorded and saved as CSV read back by Python's csv
// module, Copy in two languages, Clear's question, Copy Link there and back, hostile state
// links in the address, and a new fragment on the open page.
// Run by scripts/web-test.sh over build/web/site.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { parseCatalogue } from '../../web/catalogue.js';
import { SITE, sharedChromium, siteFile } from './browser.mjs';
import { barTexts, choose, closeBox, markers, started } from './lab-actions.mjs';

const shared = sharedChromium();

const START_TEXTS = [' 0.50', '0.000', '298 K', ' 0.000 atm'];
const HEADERS = ['Row', 'Time (s)', 'Mode', 'V (L)', 'n (mol)', 'T (K)', 'P (atm)', 'Variable'];
// litre atm / (mol K), as the program's equation of state has it.
const GAS_CONSTANT = 0.0821;
const READ_CSV = join(import.meta.dirname ?? new URL('.', import.meta.url).pathname,
                      '..', 'data', 'read_csv.py');

// A page of its own context: `query` and `fragment` go on the site's address. A page whose
// link is refused stops at its box, before the program says it is ready; `settled` waits
// for either.
async function openPage({ query = '', fragment = '', permissions = [], hasTouch = false } = {}) {
  const context = await shared.browser.newContext({
    viewport: { width: 1024, height: 768 }, acceptDownloads: true, hasTouch,
  });
  if (permissions.length > 0) await context.grantPermissions(permissions);
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => message.type() === 'error' && problems.push(message.text()));
  await page.goto(`${shared.server.url}${query}${fragment}`);
  await settled(page);
  return { page, problems, context, close: () => context.close() };
}

const settled = (page) => page.waitForFunction(() =>
  window.molvap?.ready === true || document.querySelector('dialog.message-box[open]') !== null);

// The table window's grid and what it holds.
const GRID = '.owned-window [role="grid"]';
const rowCount = (page) => page.evaluate((grid) =>
  Number(document.querySelector(grid)?.getAttribute('aria-rowcount') ?? 1) - 1, GRID);
const waitForRows = (page, count) => page.waitForFunction(({ grid, count }) =>
  Number(document.querySelector(grid)?.getAttribute('aria-rowcount')) - 1 === count,
{ grid: GRID, count });

async function openTable(page, { data = 'Data', table = 'Table…' } = {}) {
  await choose(page, data, table);
  await page.waitForSelector(GRID);
}
const tableMenu = (page, name) => page.click(`.owned-window .menubar .entry[aria-label="${name}"]`);
const blur = (page) => page.evaluate(() => document.activeElement?.blur());

// `count` presses of R as the keyboard sends them, each its own keydown and keyup.
const pressR = (page, count) => page.evaluate((count) => {
  for (let i = 0; i < count; ++i) {
    for (const type of ['keydown', 'keyup']) {
      document.body.dispatchEvent(new KeyboardEvent(type, { key: 'r', code: 'KeyR', bubbles: true,
                                                            cancelable: true }));
    }
  }
}, count);

// Runs `action` and gives the download it started: its name and bytes.
async function downloaded(page, action) {
  const coming = page.waitForEvent('download', { timeout: 10000 });
  await action();
  const download = await coming;
  return { name: download.suggestedFilename(), path: await download.path() };
}

const VAR = 'variable';
const CON = 'constant';

describe('the R key', () => {
  test('records a row from the lab, but not from the language chooser or with Ctrl', async () => {
    const lab = await openPage();
    const { page } = lab;
    try {
      await openTable(page);
      await blur(page);
      // Each case presses R its way; the rows it must add.
      const cases = [
        ['R on the lab', () => page.keyboard.press('r'), 1],
        ['R in the language chooser', async () => {
          await page.focus('#language');
          // A real key would also pick a language by its first letter: the event alone.
          await page.evaluate(() => document.getElementById('language').dispatchEvent(
            new KeyboardEvent('keydown', { key: 'r', code: 'KeyR', bubbles: true, cancelable: true })));
          await blur(page);
        }, 0],
        ['Ctrl+R', () => page.keyboard.press('Control+r'), 0],
        ['R again', () => page.keyboard.press('r'), 1],
      ];
      await page.evaluate(() => { window.samePage = true; });
      let expected = 0;
      for (const [name, press, adds] of cases) {
        await press();
        expected += adds;
        // A row is recorded at once but drawn after the next pump: R again makes sure a
        // wrong row would have shown by now.
        await page.waitForTimeout(100);
        assert.equal(await rowCount(page), expected, name);
      }
      assert.equal(await page.evaluate(() => window.samePage), true, 'Ctrl+R did not reload');

      await choose(page, 'Data');
      const item = await page.evaluate(() => {
        const element = document.querySelector('#menubar .item[aria-label="Record State"]');
        return { shortcut: element?.querySelector('.shortcut')?.textContent,
                 said: element?.getAttribute('aria-keyshortcuts') };
      });
      assert.deepEqual(item, { shortcut: 'R', said: 'R' });
      await page.keyboard.press('Escape');
      assert.deepEqual(lab.problems, []);
    } finally {
      await lab.close();
    }
  });
  test('R pressed in the moment a box closes records a row once the box has answered', async () => {
    const lab = await openPage();
    const { page } = lab;
    try {
      await openTable(page);
      await blur(page);
      await pressR(page, 1);
      await waitForRows(page, 1);
      await tableMenu(page, 'Clear');
      await page.waitForSelector('dialog.message-box[open]');
      // The box closes at once, but hands its answer over with the close event a task later;
      // R comes in between, as a quick hand's would.
      await page.evaluate(() => {
        const box = document.querySelector('dialog.message-box[open]');
        box.querySelector('.buttons button:last-child').click();
        for (const type of ['keydown', 'keyup']) {
          document.body.dispatchEvent(new KeyboardEvent(type, { key: 'r', code: 'KeyR', bubbles: true,
                                                                cancelable: true }));
        }
      });
      await waitForRows(page, 2);
      assert.deepEqual(lab.problems, []);
    } finally {
      await lab.close();
    }
  });
});

describe('the table window', () => {
  // Where the focused cell stands: its row's aria-rowindex and its aria-colindex.
  const focusedCell = (page) => page.evaluate(() => {
    const cell = document.activeElement;
    return { role: cell.getAttribute('role'), tabIndex: cell.tabIndex,
             row: Number(cell.parentElement.getAttribute('aria-rowindex')),
             column: Number(cell.getAttribute('aria-colindex')) };
  });

  test('a grid of the rows and the header, reached by Tab from its menu, moved by the keys', async () => {
    const lab = await openPage();
    const { page } = lab;
    try {
      await blur(page);
      for (let i = 0; i < 30; ++i) await page.keyboard.press('r');
      await openTable(page);
      await waitForRows(page, 30);
      const grid = await page.evaluate((selector) => {
        const element = document.querySelector(selector);
        return { rowCount: element.getAttribute('aria-rowcount'), name: element.getAttribute('aria-label'),
                 headers: [...element.querySelectorAll('[role="columnheader"]')].map((c) => c.textContent) };
      }, GRID);
      assert.deepEqual(grid, { rowCount: '31', name: 'Recorded states', headers: HEADERS });

      // The window took the focus on its grid's active cell; Tab goes on to its menu bar,
      // Shift+Tab comes back, and Shift+Tab from the grid goes back through the lab's stops
      // (the language chooser, the menu bar and four bars), from where Tab comes to the
      // grid again.
      const home = { role: 'gridcell', tabIndex: 0, row: 2, column: 1 };
      assert.deepEqual(await focusedCell(page), home);
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement.closest('.owned-window .menubar') !== null),
                   true, 'Tab reaches the table window\'s menu bar');
      await page.keyboard.press('Shift+Tab');
      assert.deepEqual(await focusedCell(page), home);
      for (let i = 0; i < 6; ++i) await page.keyboard.press('Shift+Tab');
      assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')),
                   'Volume in litres');
      for (let i = 0; i < 6; ++i) await page.keyboard.press('Tab');
      assert.deepEqual(await focusedCell(page), home);
      // key, then the active cell's aria-rowindex and aria-colindex
      const moves = [
        ['ArrowDown', 3, 1],
        ['ArrowRight', 3, 2],
        ['End', 3, 8],
        ['ArrowUp', 2, 8],
        ['Home', 2, 1],
        ['Control+End', 31, 8],
        ['Control+Home', 1, 1],
      ];
      for (const [key, row, column] of moves) {
        await page.keyboard.press(key);
        const at = await focusedCell(page);
        assert.deepEqual([at.row, at.column, at.tabIndex], [row, column, 0], `after ${key}`);
      }
      await page.keyboard.press('ArrowDown');
      await page.keyboard.press('PageDown');
      const paged = await focusedCell(page);
      assert.ok(paged.row > 3 && paged.row < 31, `PageDown went a page: row ${paged.row}`);
      assert.deepEqual(lab.problems, []);
    } finally {
      await lab.close();
    }
  });

  test('with 1,200 rows it scrolls by wheel and by finger and keeps few rows in the page', async () => {
    const lab = await openPage({ hasTouch: true });
    const { page } = lab;
    try {
      await openTable(page);
      await pressR(page, 1200);
      await waitForRows(page, 1200);
      const view = async () => page.evaluate((selector) => {
        const element = document.querySelector(selector);
        const box = element.getBoundingClientRect();
        return { top: element.scrollTop, drawn: element.querySelectorAll('.body [role="row"]').length,
                 x: box.left + box.width / 2, y: box.top + box.height / 2 };
      }, GRID);
      // The grid followed the rows to its bottom; up to the top to scroll from there.
      await page.evaluate((selector) => { document.querySelector(selector).scrollTop = 0; }, GRID);
      const first = await view();
      assert.equal(first.top, 0);
      assert.ok(first.drawn > 5 && first.drawn < 60, `${first.drawn} rows in the page`);

      await page.mouse.move(first.x, first.y);
      await page.mouse.wheel(0, 600);
      await page.waitForFunction((selector) => document.querySelector(selector).scrollTop > 0, GRID);
      const wheeled = await view();
      assert.ok(wheeled.drawn < 60, `${wheeled.drawn} rows after the wheel`);

      // A finger drawn up the grid, as a touch screen sends it.
      const cdp = await lab.context.newCDPSession(page);
      const touch = (type, y) => cdp.send('Input.dispatchTouchEvent', {
        type, touchPoints: y === null ? [] : [{ x: Math.round(first.x), y: Math.round(y) }] });
      await touch('touchStart', first.y + 100);
      for (let step = 1; step <= 10; ++step) await touch('touchMove', first.y + 100 - 20 * step);
      await touch('touchEnd', null);
      await page.waitForFunction(({ selector, top }) =>
        document.querySelector(selector).scrollTop > top + 100, { selector: GRID, top: wheeled.top });
      const swiped = await view();
      assert.ok(swiped.drawn < 60, `${swiped.drawn} rows after the finger`);
      // The finger scrolled the grid, not the page.
      assert.equal(await page.evaluate(() => document.scrollingElement.scrollTop), 0);
      assert.deepEqual(lab.problems, []);
    } finally {
      await lab.close();
    }
  });
});

// The records of a CSV file as Python's csv module reads them, the way a spreadsheet does.
function readCsv(file) {
  return execFileSync('python3', [READ_CSV, file], { encoding: 'utf8' })
    .split('\n').filter((line) => line !== '').map((line) => line.split('\t'));
}

test('tour step one records 100 rows of step 1, saved as CSV that a CSV reader reads back', async () => {
  const lab = await openPage();
  const { page } = lab;
  try {
    await choose(page, 'Mode', 'Automatic');
    for (const caption of ['Automatic', 'Step One']) assert.equal((await closeBox(page)).caption, caption);
    await page.waitForFunction(() => !window.molvap.waiting());
    await openTable(page);
    await waitForRows(page, 100);
    // The last row, brought into view by Ctrl+End.
    await page.focus(GRID);
    await page.keyboard.press('Control+End');
    const last = await page.evaluate((selector) =>
      [...document.querySelector(`${selector} [aria-rowindex="101"]`).children].map((cell) => cell.textContent),
    GRID);
    assert.deepEqual([last[0], last[2], last[4], last[6]], ['100', 'step 1', '0.200', '9.786']);

    const file = await downloaded(page, () => tableMenu(page, 'Save…'));
    assert.equal(file.name, 'molvap-data.csv');
    const bytes = readFileSync(file.path);
    assert.deepEqual([...bytes.subarray(0, 3)], [0xEF, 0xBB, 0xBF], 'a byte-order mark first');
    const text = bytes.toString('utf8');
    assert.equal(text.split('\r\n').length, 102, 'the header, 100 rows, and a last line end');
    assert.ok(!/[^\r]\n/.test(text), 'every line ends with CR LF');

    const [header, ...rows] = readCsv(file.path);
    assert.deepEqual(header, ['Row', 'Time (s)', 'Mode', 'V (L)', 'V full (L)', 'n (mol)', 'n full (mol)',
                              'T (K)', 'T full (K)', 'P (atm)', 'P full (atm)', 'Variable']);
    assert.equal(rows.length, 100);
    let time = -1;
    rows.forEach((row, i) => {
      const [number, seconds, mode, volume, volumeFull, moles, molesFull, temperature, temperatureFull,
             pressure, pressureFull, variable] = row;
      const where = `row ${i + 1}: ${row.join(' ')}`;
      assert.equal(row.length, 12, where);
      assert.deepEqual([number, mode, volume, temperature, temperatureFull, variable],
                       [String(i + 1), 'step 1', '0.50', '298', '298', 'n, P'], where);
      assert.equal(moles, ((i + 1) * 0.002).toFixed(3), where);
      assert.equal(Number(molesFull).toFixed(3), moles, where);
      assert.equal(Number(volumeFull), 0.5, where);
      const expected = (Number(molesFull) * GAS_CONSTANT * 298) / Number(volumeFull);
      assert.ok(Math.abs(Number(pressureFull) - expected) < 1e-9 * expected, where);
      assert.equal(pressure, Number(pressureFull).toFixed(3), where);
      assert.ok(Number(seconds) >= time, `time runs forward: ${where}`);
      time = Number(seconds);
    });
    assert.deepEqual(lab.problems, []);
  } finally {
    await lab.close();
  }
});

// A catalogue's translation of a menu text as the menu shows it (without its "&").
function shown(code, context, english) {
  const catalogue = parseCatalogue(readFileSync(join(SITE, siteFile(`lang/${code}.mo`))));
  return (catalogue.get(`${context}\u0004${english}`) ?? english).replace(/&(?!&)/g, '');
}

describe('Copy puts the table on the clipboard in the page\'s language', () => {
  const CASES = [
    { lang: 'en', volume: '0.50', pressure: '0.000' },
    { lang: 'de', volume: '0,50', pressure: '0,000' },
  ];
  for (const { lang, volume, pressure } of CASES) {
    test(`?lang=${lang}: tab-separated, with ${volume}`, async () => {
      const lab = await openPage({ query: `?lang=${lang}`, permissions: ['clipboard-read', 'clipboard-write'] });
      const { page } = lab;
      try {
        const names = lang === 'en' ? { data: 'Data', table: 'Table…', copy: 'Copy' }
          : { data: shown(lang, 'menu bar', '&Data'), table: shown(lang, 'Data menu', '&Table…'),
              copy: shown(lang, 'table window menu', '&Copy') };
        await page.evaluate(() => navigator.clipboard.writeText('before'));
        await blur(page);
        await page.keyboard.press('r');
        await openTable(page, names);
        await waitForRows(page, 1);
        await tableMenu(page, names.copy);
        await page.waitForFunction(async () => (await navigator.clipboard.readText()) !== 'before');
        const lines = (await page.evaluate(() => navigator.clipboard.readText())).split('\n');
        assert.equal(lines.length, 3, 'the header, one row and the last line end');
        assert.equal(lines[0].split('\t').length, 8);
        const cells = lines[1].split('\t');
        assert.deepEqual([cells[0], cells[3], cells[4], cells[5], cells[6]],
                         ['1', volume, pressure, '298', pressure]);
        assert.deepEqual(lab.problems, []);
      } finally {
        await lab.close();
      }
    });
  }
});

test('Clear asks Yes or No: No keeps the rows, Yes empties the grid', async () => {
  const lab = await openPage();
  const { page } = lab;
  try {
    await blur(page);
    for (let i = 0; i < 3; ++i) await page.keyboard.press('r');
    await openTable(page);
    await waitForRows(page, 3);
    const ask = async () => {
      await tableMenu(page, 'Clear');
      await page.waitForSelector('dialog.message-box[open]');
      return page.evaluate(() => {
        const box = document.querySelector('dialog.message-box[open]');
        return { caption: box.getAttribute('aria-label'),
                 buttons: [...box.querySelectorAll('button')].map((button) => button.textContent) };
      });
    };
    const closed = () => page.waitForFunction(() => !document.querySelector('dialog.message-box[open]'));
    assert.deepEqual(await ask(), { caption: 'Clear', buttons: ['Yes', 'No'] });
    await page.click('dialog.message-box[open] button:text-is("No")');
    await closed();
    await page.waitForTimeout(100);
    assert.equal(await rowCount(page), 3);

    await ask();
    await page.click('dialog.message-box[open] button:text-is("Yes")');
    await closed();
    await waitForRows(page, 0);
    assert.equal(await page.evaluate((grid) =>
      document.querySelectorAll(`${grid} .body [role="row"]`).length, GRID), 0);
    assert.deepEqual(lab.problems, []);
  } finally {
    await lab.close();
  }
});

// Every language's table: all eight columns stand whole inside the grid, with no sideways
// scrolling (the German "Variable Größen" is the widest header), and Clear's question counts
// the rows in the language's own plural forms, through the program's catalogue reader.
describe('the table in every language', () => {
  const INDEX = JSON.parse(readFileSync(join(SITE, siteFile('lang/index.json')), 'utf8'));
  const CODES = INDEX.map((language) => language.code).filter((code) => !['en_XA', 'ar_XB'].includes(code));
  const namesIn = (code) => ({ data: shown(code, 'menu bar', '&Data'), table: shown(code, 'Data menu', '&Table…') });

  for (const code of ['en', ...CODES]) {
    test(`?lang=${code}: the eight columns fit the grid`, async () => {
      const lab = await openPage({ query: code === 'en' ? '' : `?lang=${code}` });
      const { page } = lab;
      try {
        await blur(page);
        await page.keyboard.press('r');
        await openTable(page, code === 'en' ? {} : namesIn(code));
        await waitForRows(page, 1);
        const fit = await page.evaluate((selector) => {
          const grid = document.querySelector(selector);
          const box = grid.getBoundingClientRect();
          const headers = [...grid.querySelectorAll('[role="columnheader"]')];
          return { count: headers.length, sideways: grid.scrollWidth - grid.clientWidth,
                   outside: headers.filter((header) => {
                     const cell = header.getBoundingClientRect();
                     return cell.left < box.left - 0.5 || cell.right > box.right + 0.5;
                   }).map((header) => header.textContent) };
        }, GRID);
        assert.deepEqual(fit, { count: 8, sideways: 0, outside: [] });
        assert.deepEqual(lab.problems, []);
      } finally {
        await lab.close();
      }
    });
  }

  const CLEAR = [
    { code: 'en', rows: [[1, 'Remove the 1 row from the table?'], [2, 'Remove all 2 rows from the table?']] },
    { code: 'pl', rows: [[1, 'Usunąć jedyny wiersz'], [2, 'Usunąć wszystkie 2 wiersze'],
                         [5, 'Usunąć wszystkie 5 wierszy']] },
    { code: 'ar', rows: [[2, 'الصفين'], [3, '3 صفوف'], [11, '11 صفًا']] },
  ];
  for (const { code, rows } of CLEAR) {
    test(`?lang=${code}: Clear asks about ${rows.map(([n]) => n).join(', ')} rows in their own forms`, async () => {
      const lab = await openPage({ query: code === 'en' ? '' : `?lang=${code}` });
      const { page } = lab;
      try {
        await blur(page);
        let recorded = 0;
        for (const [count, words] of rows) {
          await pressR(page, count - recorded);
          recorded = count;
          if (!(await page.$(GRID))) await openTable(page, code === 'en' ? {} : namesIn(code));
          await waitForRows(page, count);
          await tableMenu(page, code === 'en' ? 'Clear' : shown(code, 'table window menu', 'C&lear'));
          await page.waitForSelector('dialog.message-box[open]');
          const text = await page.evaluate(() => document.querySelector('dialog.message-box[open] p').textContent);
          assert.ok(text.includes(words), `${count} rows: "${text}" lacks "${words}"`);
          await page.keyboard.press('Escape');
          await page.waitForFunction(() => !document.querySelector('dialog.message-box[open]'));
          await blur(page);
        }
        assert.deepEqual(lab.problems, []);
      } finally {
        await lab.close();
      }
    });
  }
});

describe('state links', () => {
  test('Copy Link there and back: the new page shows the same values and markers', async () => {
    const lab = await openPage({ permissions: ['clipboard-read', 'clipboard-write'] });
    const { page } = lab;
    try {
      await page.focus('#controls .scroll-bar >> nth=1');
      for (let i = 0; i < 25; ++i) await page.keyboard.press('PageDown');
      const texts = await barTexts(page);
      assert.deepEqual(texts, [' 0.50', '0.100', '298 K', ' 4.893 atm']);
      const marked = await markers(page);
      await choose(page, 'Data', 'Copy Link');
      const box = await closeBox(page);
      const link = await page.evaluate(() => navigator.clipboard.readText());
      assert.equal(link, `${shared.server.url}#V=0.50&n=0.100&T=298&vars=nP`);
      assert.ok(box.text.includes(link), box.text);

      const other = await lab.context.newPage();
      await other.goto(link);
      await started(other);
      assert.deepEqual(await barTexts(other), texts);
      assert.deepEqual(await markers(other), marked);
      assert.equal(await other.evaluate(() => document.querySelector('dialog.message-box')), null);
      assert.deepEqual(lab.problems, []);
    } finally {
      await lab.close();
    }
  });

  const OPENED = [
    { fragment: '#V=1.25&n=0.046&T=350&vars=nP', texts: [' 1.25', '0.046', '350 K', ' 1.057 atm'],
      markers: [CON, VAR, CON, VAR] },
    { fragment: '#V=2.00&n=0.200&T=400&vars=VT', texts: [' 2.00', '0.200', '400 K', ' 3.284 atm'],
      markers: [VAR, CON, VAR, CON] },
  ];
  for (const { fragment, texts, markers: expected } of OPENED) {
    test(`${fragment} opened directly sets the bars`, async () => {
      const lab = await openPage({ fragment });
      try {
        await started(lab.page);
        assert.deepEqual(await barTexts(lab.page), texts);
        assert.deepEqual(await markers(lab.page), expected);
        assert.deepEqual(lab.problems, []);
      } finally {
        await lab.close();
      }
    });
  }

  // A link's fragment as the address bar would carry it, and what the box must name.
  const HOSTILE = [
    ['huge', '#V=99999999999999999999999&n=0.100&T=298&vars=VT', /^V=9{20,}(\.\.\.)? is out of range/],
    ['empty values', '#V=&n=&T=&vars=', /^V= is not a number/],
    ['empty parts', '#&&', /^"" is not of the form name=value/],
    ['a repeated key', '#V=0.50&n=0.100&n=0.200&T=298&vars=VT', /^n is given twice/],
    ['NaN', '#V=NaN&n=0.100&T=298&vars=VT', /^V=NaN is not a number/],
    ['out of range', '#V=0.50&n=0.100&T=401&vars=VT', /^T=401 is out of range: .* 200 to 400 K/],
    ['between steps', '#V=0.505&n=0.100&T=298&vars=VT', /^V=0\.505 lies between/],
    ['an unknown key', '#V=0.50&n=0.100&T=298&vars=VT&W=1', /^"W" is not a name a state link knows/],
    ['10 KB', `#V=0.50&n=0.100&T=298&vars=VT&${'x'.repeat(10240)}`, /too long: 10269 characters, at most 256/],
    ['percent junk', '#V=0.50%ZZ&n=%&T=%%%', /^"%ZZ" is a broken escape/],
    ['bad vars', '#V=0.50&n=0.100&T=298&vars=VV', /^vars=VV does not name two different/],
    ['markup', '#<img src=x onerror="window.injected=1">', /^"<img src" is not a name/],
  ];

  test('a hostile link gives one "State Not Opened" box naming the problem, and the start state', async () => {
    const lab = await openPage();
    const { page } = lab;
    try {
      for (const [name, fragment, says] of HOSTILE) {
        await page.goto('about:blank');
        await page.goto(`${shared.server.url}${fragment}`);
        await settled(page);
        const boxes = await page.evaluate(() => [...document.querySelectorAll('dialog.message-box[open]')]
          .map((box) => ({ caption: box.getAttribute('aria-label'), text: box.querySelector('p').textContent,
                           elements: box.querySelectorAll('p *').length })));
        assert.equal(boxes.length, 1, name);
        assert.equal(boxes[0].caption, 'State Not Opened', name);
        assert.match(boxes[0].text, says, name);
        assert.equal(boxes[0].elements, 0, `${name}: shown as text`);
        await closeBox(page);
        await started(page);
        assert.deepEqual(await barTexts(page), START_TEXTS, name);
        const injected = await page.evaluate(() => ({
          flag: window.injected ?? null,
          images: document.querySelectorAll('img[src="x"], img[onerror]').length,
        }));
        assert.deepEqual(injected, { flag: null, images: 0 }, name);
        assert.equal(await page.evaluate(() => document.querySelector('dialog.message-box[open]')), null,
                     `${name}: no second box`);
      }
      assert.deepEqual(lab.problems, []);
    } finally {
      await lab.close();
    }
  });

  test('a new fragment on the open page reloads it into that state', async () => {
    const lab = await openPage();
    const { page } = lab;
    try {
      await page.evaluate(() => {
        window.before = true;
        location.hash = 'V=1.25&n=0.046&T=350&vars=nP';
      });
      await page.waitForFunction(() => window.before === undefined && window.molvap?.ready === true);
      assert.deepEqual(await barTexts(page), [' 1.25', '0.046', '350 K', ' 1.057 atm']);
      assert.deepEqual(lab.problems, []);
    } finally {
      await lab.close();
    }
  });
});
