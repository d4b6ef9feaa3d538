// The lab's plain-key accelerator (R, Record State) and where it must not reach, the key
// shown beside its menu item, the Yes/No box that asks before the table is cleared, and a
// box's text shown as text even when it quotes markup from a link. Headless chromium over
// build/web/site.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { labForFile } from './browser.mjs';
import { choose } from './lab-actions.mjs';

let page;
let problems;
let url;
labForFile(async (lab) => {
  ({ page, problems } = lab);
  url = page.url().split('#')[0];
  // The table window shows how many states are recorded.
  await choose(page, 'Data', 'Table…');
  await page.waitForSelector('.table-view');
});

const rows = () => page.evaluate(() =>
  Number(document.querySelector('.table-view').getAttribute('aria-rowcount')) - 1);
const waitForRows = (count) => page.waitForFunction((count) =>
  Number(document.querySelector('.table-view').getAttribute('aria-rowcount')) - 1 === count, count);

// A keydown made in the page on `selector`'s element (the body when null), as a keyboard of
// another layout would send it; returns whether the page took the key.
const keyOn = (selector, init) => page.evaluate(({ selector, init }) => {
  const target = selector ? document.querySelector(selector) : document.body;
  const event = new KeyboardEvent('keydown', { bubbles: true, cancelable: true, ...init });
  target.dispatchEvent(event);
  return event.defaultPrevented;
}, { selector, init });

const blur = () => page.evaluate(() => document.activeElement?.blur());

test('Record State shows its key at the end of the item, at the left right to left', async () => {
  await choose(page, 'Data');
  const measure = () => page.evaluate(() => {
    const item = document.querySelector('#menubar .item[aria-label="Record State"]');
    const box = (element) => element.getBoundingClientRect();
    return { key: item.querySelector('.shortcut')?.textContent, said: item.getAttribute('aria-keyshortcuts'),
             item: box(item), label: box(item.querySelector('.label')),
             // The key's glyph, without the gap before it.
             shortcut: (() => {
               const range = document.createRange();
               range.selectNodeContents(item.querySelector('.shortcut'));
               return range.getBoundingClientRect();
             })(),
             others: document.querySelectorAll('#menubar .item .shortcut').length };
  });
  const ltr = await measure();
  assert.equal(ltr.key, 'R');
  assert.equal(ltr.said, 'R', 'the key and the mnemonic are one letter, said once');
  assert.equal(ltr.others, 1, 'only the item with a key shows one');
  assert.ok(ltr.shortcut.left > ltr.label.right + 16, JSON.stringify(ltr));
  assert.ok(ltr.item.right - ltr.shortcut.right < 24, JSON.stringify(ltr));
  assert.ok(Math.abs(ltr.shortcut.top - ltr.label.top) < 2, 'on the label\'s line');

  await page.evaluate(() => document.getElementById('menubar').setAttribute('dir', 'rtl'));
  const rtl = await measure();
  await page.evaluate(() => document.getElementById('menubar').removeAttribute('dir'));
  assert.ok(rtl.shortcut.right < rtl.label.left - 16, JSON.stringify(rtl));
  assert.ok(rtl.shortcut.left - rtl.item.left < 24, JSON.stringify(rtl));
  await page.keyboard.press('Escape');
  await page.keyboard.press('Escape');
});

test('R records a state from the lab and the table window, with Shift too, once when held', async () => {
  await blur();
  const start = await rows();
  await page.keyboard.press('r');
  await waitForRows(start + 1);
  await page.keyboard.press('Shift+R');
  await waitForRows(start + 2);
  await page.focus('.table-view .cell[tabindex="0"]');
  await page.keyboard.press('r');
  await waitForRows(start + 3);
  await blur();
  // A held key repeats: one state all the same, and the repeats are not the page's.
  await page.keyboard.down('r');
  await page.keyboard.down('r');
  assert.equal(await keyOn(null, { key: 'r', code: 'KeyR', repeat: true }), true);
  await page.keyboard.up('r');
  // A layout that is not Latin types no r: the key in r's place records.
  assert.equal(await keyOn(null, { key: 'к', code: 'KeyR' }), true);
  await waitForRows(start + 5);
  assert.equal(await rows(), start + 5);
  assert.deepEqual(problems, []);
});

test('R is not an accelerator in the language chooser, with Ctrl or Meta, or in an open menu', async () => {
  await blur();
  const start = await rows();
  for (const [selector, init] of [
    ['#language', { key: 'r', code: 'KeyR' }],
    [null, { key: 'r', code: 'KeyR', ctrlKey: true }],
    [null, { key: 'r', code: 'KeyR', metaKey: true }],
    [null, { key: 'R', code: 'KeyR', ctrlKey: true, shiftKey: true }],
    // A key that is no accelerator is left to the page.
    [null, { key: 'q', code: 'KeyQ' }],
  ]) {
    assert.equal(await keyOn(selector, init), false, JSON.stringify({ selector, init }));
  }
  // In the open Data menu R is Record State's mnemonic: one state, not two.
  await choose(page, 'Data');
  await page.keyboard.press('r');
  await waitForRows(start + 1);
  assert.equal(await page.evaluate(() => document.querySelector('#menubar .popup:not([hidden])')), null);
  assert.equal(await rows(), start + 1);
});

// The box that asks before the table is cleared, from the table window's bar.
async function askToClear() {
  await page.click('.owned-window .menubar .entry[aria-label="Clear"]');
  await page.waitForSelector('dialog.message-box[open]');
  return page.evaluate(() => {
    const dialog = document.querySelector('dialog.message-box[open]');
    return { buttons: [...dialog.querySelectorAll('button')].map((b) => b.textContent),
             focused: document.activeElement.textContent,
             defaults: [...dialog.querySelectorAll('button.default')].map((b) => b.textContent),
             icon: dialog.querySelector('.icon')?.textContent,
             gap: (() => {
               const [yes, no] = [...dialog.querySelectorAll('button')].map((b) => b.getBoundingClientRect());
               return no.left - yes.right;
             })(),
             text: dialog.querySelector('p').textContent };
  });
}
const boxClosed = () => page.waitForFunction(() => !document.querySelector('dialog.message-box'));

test('Clear asks Yes or No: Escape and No keep the rows, Return on the focused Yes clears', async () => {
  await blur();
  await page.keyboard.press('r');
  const start = await rows();
  assert.ok(start > 0);
  const box = await askToClear();
  assert.deepEqual(box.buttons, ['Yes', 'No']);
  assert.deepEqual(box.defaults, ['Yes']);
  assert.equal(box.focused, 'Yes');
  assert.equal(box.icon, '?', 'a question');
  assert.ok(box.gap >= 6, `the buttons stand apart (${box.gap} px)`);
  // One row is asked about in the singular, more in the plural.
  assert.match(box.text, start === 1 ? /^Remove the 1 row from the table\?/ : new RegExp(`^Remove all ${start} rows`));
  await page.keyboard.press('Escape');
  await boxClosed();

  await askToClear();
  await page.click('dialog.message-box[open] button:text("No")');
  await boxClosed();
  assert.equal(await rows(), start);

  await askToClear();
  await page.keyboard.press('Enter');
  await waitForRows(0);
  assert.deepEqual(problems, []);
});

test('a box quoting markup from a state link shows it as text', async () => {
  const other = await page.context().newPage();
  try {
    await other.goto(`${url}#<b>x</b><img src=y>`);
    await other.waitForSelector('dialog.message-box[open]');
    const shown = await other.evaluate(() => {
      const dialog = document.querySelector('dialog.message-box[open]');
      return { text: dialog.querySelector('p').textContent,
               elements: dialog.querySelectorAll('p *').length };
    });
    assert.match(shown.text, /"<b>x<\/b><img src/);
    assert.equal(shown.elements, 0, 'no element made from the quoted markup');
  } finally {
    await other.close();
  }
});
