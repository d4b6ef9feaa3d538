// Reaching every part of the page, in Debian's headless chromium: the language chooser in
// the keyboard's two rounds (the menu bar's arrows after Help, and Tab after the menu bar),
// Tab on the last stop and Shift+Tab on the first leaving the page to the browser, the lab
// as the page's main landmark, every help book's headings in order, and on an upright phone
// the hint to turn it, which the reader can close.
// Run by scripts/web-test.sh over build/web/site.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { sharedChromium } from './browser.mjs';
import { load } from './lab-actions.mjs';

const shared = sharedChromium();
const BARS = ['Volume in litres', 'Amount of gas in moles', 'Temperature in kelvin',
              'Pressure in atmospheres'];

async function open(options = { viewport: { width: 1024, height: 768 } }) {
  const context = await shared.browser.newContext(options);
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  await load(page, shared.server.url);
  // The Tab key's events, caught before the page's own handler, to see afterwards whether
  // it kept the key for itself.
  await page.evaluate(() => {
    window.tabs = [];
    window.addEventListener('keydown', (event) => {
      if (event.key === 'Tab') window.tabs.push(event);
    }, { capture: true });
  });
  return { page, problems, close: () => context.close() };
}

// What has the focus, by its name; "page" when nothing of the page's does.
const focused = (page) => page.evaluate(() => {
  const element = document.activeElement;
  if (!element || element === document.body || element.classList.contains('edge')) return 'page';
  return element.getAttribute('aria-label') ?? element.id;
});
const lastTabKept = (page) => page.evaluate(() => window.tabs.at(-1)?.defaultPrevented);

test('the menu bar\'s arrows reach the language chooser after Help, and come round', async () => {
  const { page, problems, close } = await open();
  try {
    await page.keyboard.press('F10');
    assert.equal(await focused(page), 'Molvap');
    await page.keyboard.press('ArrowLeft');
    assert.equal(await focused(page), 'Language', 'before the first entry: the chooser');
    await page.keyboard.press('ArrowLeft');
    assert.equal(await focused(page), 'Help');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    assert.equal(await focused(page), 'Molvap');
    // From an open menu too: the arrows pass from Help's menu to the chooser.
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focused(page), 'Help Index');
    await page.keyboard.press('ArrowRight');
    assert.equal(await focused(page), 'Language');
    assert.equal(await page.evaluate(() => [...document.querySelectorAll('#menubar .popup')]
      .every((popup) => popup.hidden)), true, 'no menu left open');
    // An arrow on the chooser chooses nothing: the page stays in English.
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Escape');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('Tab goes round the bars, the menu bar and the chooser, then out of the page', async () => {
  const { page, problems, close } = await open();
  try {
    const walked = [];
    for (let i = 0; i < 6; ++i) {
      await page.keyboard.press('Tab');
      walked.push(await focused(page));
      assert.equal(await lastTabKept(page), true, `Tab ${i + 1} is the page's`);
    }
    assert.deepEqual(walked, [...BARS, 'Molvap', 'Language']);
    // The browser's own Tab goes on from the page's end: to its address bar, or where it
    // has none (this headless one) round to the page's first element, the first bar, as
    // when the reader comes back from the address bar.
    await page.keyboard.press('Tab');
    assert.equal(await lastTabKept(page), false, 'the last stop\'s Tab is the browser\'s');
    assert.equal(await focused(page), BARS[0]);
    // Shift+Tab on the first stop leaves backwards: nothing of the page keeps the focus.
    await page.keyboard.press('Shift+Tab');
    assert.equal(await lastTabKept(page), false, 'the first stop\'s Shift+Tab is the browser\'s');
    assert.equal(await focused(page), 'page');
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('the lab is the page\'s main landmark', async () => {
  const { page, close } = await open();
  try {
    const main = await page.evaluate(() => [...document.querySelectorAll('main, [role="main"]')]
      .map((element) => ({ id: element.id, scene: element.contains(document.getElementById('scene')) })));
    assert.deepEqual(main, [{ id: 'lab', scene: true }]);
  } finally {
    await close();
  }
});

test('every help book\'s headings go down one level at a time', () => {
  const root = new URL('../../resources/help/', import.meta.url).pathname;
  const books = readdirSync(root, { withFileTypes: true }).flatMap((entry) => {
    if (entry.isFile() && entry.name.endsWith('.html')) return [entry.name];
    if (!entry.isDirectory()) return [];
    return readdirSync(join(root, entry.name)).filter((name) => name.endsWith('.html'))
      .map((name) => join(entry.name, name));
  });
  assert.equal(books.length, 22, 'English and ten languages, two books each');
  const skips = [];
  for (const book of books) {
    const levels = [...readFileSync(join(root, book), 'utf8').matchAll(/<h([1-6])\b/g)].map((m) => Number(m[1]));
    assert.equal(levels[0], 1, `${book} starts with its title`);
    levels.forEach((level, i) => { if (i > 0 && level > levels[i - 1] + 1) skips.push(`${book}: h${levels[i - 1]} then h${level}`); });
  }
  assert.deepEqual(skips, []);
});

test('an upright phone shows a hint to turn it, which closes and gives its room to the lab', async () => {
  const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true,
                  isMobile: true };
  const { page, problems, close } = await open(phone);
  try {
    const state = () => page.evaluate(() => {
      const hint = document.querySelector('.turn-hint');
      const lab = document.getElementById('lab').getBoundingClientRect();
      const root = document.scrollingElement;
      return { hint: hint?.textContent ?? null, hintBottom: hint?.getBoundingClientRect().bottom ?? null,
               labTop: lab.top, labBottom: lab.bottom, scrolls: root.scrollHeight > root.clientHeight };
    });
    const shown = await state();
    assert.match(shown.hint ?? '', /Turn the phone on its side/);
    assert.ok(shown.labTop >= shown.hintBottom - 0.5, 'the lab under the hint');
    assert.ok(shown.labBottom <= 844.5 && !shown.scrolls, 'and all of it in the window');
    await page.click('.turn-hint button');
    await page.waitForFunction(() => document.querySelector('.turn-hint') === null);
    const closed = await state();
    assert.ok(closed.labTop < shown.labTop, 'the lab takes the hint\'s room');
    assert.ok(closed.labBottom <= 844.5 && !closed.scrolls);
    // Closed for the rest of the visit: a reload shows none.
    await page.reload();
    await page.waitForFunction(() => window.molvap?.ready === true);
    assert.equal((await state()).hint, null);
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }

  // Turned on its side, the phone shows no hint.
  const turned = await open({ ...phone, viewport: { width: 844, height: 390 } });
  try {
    assert.equal(await turned.page.evaluate(() => document.querySelector('.turn-hint')), null);
  } finally {
    await turned.close();
  }
});
