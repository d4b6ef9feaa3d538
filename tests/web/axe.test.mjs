// axe-core, the accessibility rules engine, over the page in the states a lesson passes
// through: at start, running, with the Mode menu open, the variables dialog, the data table,
// help, in Arabic, in German with the rate window, on an upright phone, and in the look with
// more contrast. It fails on every serious or critical violation of the WCAG 2.2 A and AA
// rules and the best practices, unless the allow-list below names it with the reason it is
// a false alarm. Chromium is enough for a rules engine: what it checks is the page's markup,
// roles, names and styles, which every browser reads alike; what browsers draw differently
// is checked by the pixel tests. axe-core is pinned in package-lock.json and runs on
// Debian 12's node (it asks for node 4 or later).
// Run by scripts/web-test.sh over build/web/site.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { sharedChromium } from './browser.mjs';
import { choose } from './lab-actions.mjs';

const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa', 'best-practice'];

// Rule and the elements it may flag (by the start of their markup), and why that is no
// barrier.
const ALLOWED = [
  { rule: 'label-content-name-mismatch', html: /^<div class="entry[^"]*" role="menuitem"[^>]* aria-haspopup="menu"/,
    why: 'a menu bar entry holds its own open pop-up, as the page draws the menu: the text ' +
         'axe reads is the entry\'s word followed by every item of the pop-up, which are ' +
         'menu items with names of their own; the entry is named by its word, which it shows' },
  { rule: 'label-content-name-mismatch', html: /^<div class="item with-shortcut/,
    why: 'an item that shows its key at its end ("Record State   R"): the key is given to ' +
         'assistive technology by aria-keyshortcuts, and the name is the words the item shows' },
];

const shared = sharedChromium();

// axe's serious and critical findings on the page as it stands, less the allowed ones.
async function violations(page) {
  if (!await page.evaluate(() => typeof window.axe === 'object')) await page.evaluate(AXE);
  const found = await page.evaluate((tags) => window.axe.run(document, {
    runOnly: { type: 'tag', values: tags }, resultTypes: ['violations'] }), TAGS);
  const left = [];
  for (const violation of found.violations) {
    if (violation.impact !== 'serious' && violation.impact !== 'critical') continue;
    for (const node of violation.nodes) {
      const target = node.target.join(' ');
      if (ALLOWED.some(({ rule, html }) => rule === violation.id && html.test(node.html))) continue;
      left.push(`${violation.id} (${violation.impact}) on ${target}: ${node.failureSummary}`);
    }
  }
  return left;
}

async function open(viewport, address, extra = {}) {
  // The page's own policy would keep axe's script out; the test's own evaluation needs it.
  const context = await shared.browser.newContext({ viewport, bypassCSP: true, ...extra });
  const page = await context.newPage();
  await page.goto(`${shared.server.url}${address}`);
  await page.waitForFunction(() => window.molvap?.ready === true);
  return { page, close: () => context.close() };
}

const DESK = { width: 1024, height: 768 };
const STATES = [
  { name: 'at start', address: '' },
  { name: 'running', address: '', then: (page) => page.keyboard.press('Alt+s') },
  { name: 'the Mode menu open', address: '',
    then: (page) => page.click('#menubar .entry[aria-label="Mode"]') },
  { name: 'the variables dialog', address: '', then: async (page) => {
    await page.keyboard.press('Alt+c');
    await page.waitForSelector('dialog.template[open]');
  } },
  { name: 'the data table', address: '#V=0.50&n=0.100&T=298&vars=nP', then: async (page) => {
    await page.keyboard.press('r');
    await choose(page, 'Data', 'Table…');
    await page.waitForSelector('.table-view');
  } },
  { name: 'help', address: '', then: async (page) => {
    await choose(page, 'Help', 'Help Index');
    await page.waitForSelector('.help-book:not([hidden])');
  } },
  { name: 'Arabic', address: '?lang=ar' },
  { name: 'German with the rate window', address: '?lang=de', then: async (page) => {
    await page.click('#menubar .entry[data-command="112"]');
    await page.waitForSelector('.owned-window:not([hidden])');
  } },
  { name: 'an upright phone', address: '', viewport: { width: 390, height: 844 },
    extra: { hasTouch: true, isMobile: true, deviceScaleFactor: 3 } },
  { name: 'the look with more contrast', address: '?look=contrast',
    then: (page) => page.click('#menubar .entry[aria-label="Data"]') },
];

for (const state of STATES) {
  test(`no serious or critical violation: ${state.name}`, async () => {
    const lab = await open(state.viewport ?? DESK, state.address, state.extra);
    try {
      await state.then?.(lab.page);
      assert.deepEqual(await violations(lab.page), []);
    } finally {
      await lab.close();
    }
  });
}

test('the allow-list lets nothing else through: a real violation is found', async () => {
  const lab = await open(DESK, '');
  try {
    // A bar without its name, as a slip in the page's code would leave it.
    await lab.page.evaluate(() => document.querySelector('#controls .scroll-bar').removeAttribute('aria-label'));
    const found = await violations(lab.page);
    assert.ok(found.some((line) => line.startsWith('aria-input-field-name')), found.join('\n'));
  } finally {
    await lab.close();
  }
});
