// The page's texts follow the reader's font settings: with a minimum font size of 18 (a
// common setting for low vision), the value texts, the menus and the boxes show their
// texts whole, on a laptop and on a phone. The scene's drawn labels are the program's
// pictures and stay as they are.
// Run by scripts/web-test.sh.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { SITE, keepShot, openLab } from './browser.mjs';
import { closeBox } from './lab-actions.mjs';

const MINIMUM = 18;
const preferences = { webkit: { webprefs: { minimum_font_size: MINIMUM } } };

// For every element `selector` finds: its name, its font size, its box, the box of its own
// text (a menu entry's pop-up left out), and the boxes of what must hold it whole.
const texts = (page, selector) => page.evaluate((selector) => {
  const rect = (box) => [box.left, box.top, box.right, box.bottom];
  return [...document.querySelectorAll(selector)].filter((e) => e.getClientRects().length > 0)
    .map((element) => {
      const range = document.createRange();
      range.selectNodeContents(element);
      const popup = element.querySelector(':scope > .popup');
      if (popup) range.setEndBefore(popup);
      const holders = [];
      for (let up = element.parentElement; up && up !== document.body; up = up.parentElement) {
        if (getComputedStyle(up).overflow !== 'visible' || up.matches('dialog') ||
            (up.matches('.menubar') && element.matches('.entry'))) {
          holders.push(rect(up.getBoundingClientRect()));
        }
      }
      return { name: element.getAttribute('aria-label') ?? element.textContent,
               size: parseFloat(getComputedStyle(element).fontSize),
               box: rect(element.getBoundingClientRect()), text: rect(range.getBoundingClientRect()),
               holders, window: [0, 0, document.documentElement.clientWidth, document.documentElement.clientHeight],
               // An element that clips and holds more than it shows (margins that only
               // take a finger's tap stick out of one that does not).
               overflows: getComputedStyle(element).overflow !== 'visible' &&
                          (element.scrollWidth > element.clientWidth + 1 ||
                           element.scrollHeight > element.clientHeight + 1) };
    });
}, selector);

const within = (inner, outer) => inner[0] >= outer[0] - 0.5 && inner[1] >= outer[1] - 0.5 &&
                                 inner[2] <= outer[2] + 0.5 && inner[3] <= outer[3] + 0.5;

// Each text at the minimum size at least, inside its element, its element inside the
// window and inside whatever clips it.
function assertWhole(found, what, { count }) {
  assert.ok(found.length >= count, `${what}: ${found.length} found`);
  for (const { name, size, box, text, window, overflows, holders = [] } of found) {
    assert.ok(size >= MINIMUM, `${what} "${name}" at ${size} px`);
    assert.ok(within(text, box), `${what} "${name}": its text ${text} outside its box ${box}`);
    assert.ok(within(box, window), `${what} "${name}" at ${box}, outside the window`);
    assert.equal(overflows, false, `${what} "${name}" is cut off`);
    for (const holder of holders) assert.ok(within(box, holder), `${what} "${name}" outside ${holder}`);
  }
}

const ROWS = [
  { name: 'a laptop', viewport: { width: 1366, height: 768 } },
  { name: 'a phone', viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true,
    isMobile: true },
];

for (const { name, ...options } of ROWS) {
  describe(`a minimum font size of ${MINIMUM} on ${name}`, () => {
    let lab;
    before(async () => { lab = await openLab(SITE, { ...options, preferences }); });
    after(async () => { await lab?.close(); });

    test('no value text is cut off, and none runs into a bar or a drawn label', async () => {
      const values = await texts(lab.page, '#controls .static-text');
      assertWhole(values, 'the value text', { count: 4 });
      // The scene beneath each value text's words is blank.
      const inked = await lab.page.evaluate((boxes) => {
        const canvas = document.getElementById('scene');
        const shown = canvas.getBoundingClientRect();
        const scale = canvas.width / shown.width;
        const context = canvas.getContext('2d');
        return boxes.map(([l, t, r, b]) => {
          const x = Math.floor((l - shown.left) * scale);
          const y = Math.floor((t - shown.top) * scale);
          const { data } = context.getImageData(x, y, Math.ceil((r - l) * scale), Math.ceil((b - t) * scale));
          let ink = 0;
          for (let i = 0; i < data.length; i += 4) ink += data[i] + data[i + 1] + data[i + 2] < 3 * 255 ? 1 : 0;
          return ink;
        });
      }, values.map(({ text }) => text));
      assert.deepEqual(inked, values.map(() => 0), 'drawn pixels under the value texts');
      const bars = await lab.page.$$eval('#controls .scroll-bar', (all) => all.map((bar) => {
        const box = bar.getBoundingClientRect();
        return [box.left, box.top, box.right, box.bottom];
      }));
      for (const { name: value, box } of values) {
        for (const bar of bars) {
          const meet = box[0] < bar[2] && bar[0] < box[2] && box[1] < bar[3] && bar[1] < box[3];
          assert.ok(!meet, `"${value}" at ${box} over the bar at ${bar}`);
        }
      }
    });

    test('no menu entry or item is cut off', async () => {
      const { page } = lab;
      assertWhole(await texts(page, '#menubar .entry'), 'the menu entry', { count: 8 });
      const entries = await page.$$eval('#menubar .entry[aria-haspopup]',
                                        (all) => all.map((entry) => entry.getAttribute('aria-label')));
      for (const entry of entries) {
        await page.click(`#menubar .entry[aria-label="${entry}"]`);
        assertWhole(await texts(page, `#menubar .entry[aria-label="${entry}"] .item`), `${entry}'s item`,
                    { count: 1 });
        await page.click(`#menubar .entry[aria-label="${entry}"]`);
      }
    });

    test('no text of the variables dialog or of a box is cut off', async () => {
      const { page } = lab;
      await page.keyboard.press('Alt+c');
      await page.waitForSelector('dialog.template[open]');
      assertWhole(await texts(page, 'dialog.template label.check, dialog.template .caption, dialog.template button'),
                  'the dialog\'s', { count: 4 + 1 + 2 });
      await keepShot(page, `minimum-font-${options.viewport.width}x${options.viewport.height}-dialog`);
      // Three ticked: the warning box.
      await page.locator('dialog.template label.check', { hasText: 'Volume' }).click();
      await page.keyboard.press('Enter');
      await page.waitForSelector('dialog.message-box[open]');
      assertWhole(await texts(page, 'dialog.message-box p, dialog.message-box .caption, dialog.message-box button'),
                  'the box\'s', { count: 3 });
      await keepShot(page, `minimum-font-${options.viewport.width}x${options.viewport.height}-box`);
      await closeBox(page);
      await page.waitForSelector('dialog.template[open]');
      await page.keyboard.press('Escape');
      await page.waitForSelector('dialog', { state: 'detached' });
    });
  });
}
