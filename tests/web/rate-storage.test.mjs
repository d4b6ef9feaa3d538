// Storage that refuses the rate, in Debian's headless chromium: the site's share is full, or
// a policy has turned local storage off so that even reading window.localStorage throws.
// Either way the lab starts, Return gives the error box with the number the desktop gives
// for the same cause and ends the program as the desktop does, and the stored text stays as
// it was. Run by scripts/web-test.sh over build/web/site.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openLab } from './browser.mjs';
import { choose, chooseReturn, closeBox, pressOnRate, rateWindow, started } from './lab-actions.mjs';

const KEY = 'molvap.dat';
// Saved by an earlier visit: rate 7, speed number 94.
const SAVED = '7\r\n';

// Page scripts that break storage as a browser would, before the program loads. Each keeps
// a way for the test to read what is really stored: `window.storedRate()`.
const FULL = `(() => {
  const storage = window.localStorage;
  window.storedRate = () => storage.getItem(${JSON.stringify(KEY)});
  Storage.prototype.setItem = function setItem() {
    throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
  };
})();`;
const TURNED_OFF = `(() => {
  const storage = window.localStorage;
  window.storedRate = () => storage.getItem(${JSON.stringify(KEY)});
  Object.defineProperty(window, 'localStorage', {
    configurable: true,
    get() { throw new DOMException('Access is denied for this document.', 'SecurityError'); },
  });
})();`;

const CASES = [
  // The saved rate is still read; only the write is refused.
  { cause: 'storage full', script: FULL, number: 101, speedAtStart: '94' },
  // Nothing can be read: the first rate, 50, with no box at start-up.
  { cause: 'storage turned off', script: TURNED_OFF, number: 5, speedAtStart: '51' },
];

for (const { cause, script, number, speedAtStart } of CASES) {
  test(`${cause}: Return ends with error ${number}, the stored rate stays`, async () => {
    const lab = await openLab();
    const { page, problems } = lab;
    try {
      await page.evaluate(([key, text]) => localStorage.setItem(key, text), [KEY, SAVED]);
      await page.context().addInitScript(script);
      await page.reload();
      await started(page);
      assert.equal(await page.$('dialog'), null, 'no box at start-up');

      await choose(page, 'Change Rate');
      assert.equal((await rateWindow(page)).speed, speedAtStart);
      await pressOnRate(page, 'End');
      assert.equal((await rateWindow(page)).speed, '100');
      await chooseReturn(page);
      await page.waitForSelector('dialog.message-box[open]');
      await lab.shot(`storage-refused-${number}`);
      const box = await closeBox(page);
      assert.equal(box.caption, 'Molvap');
      assert.equal(box.text, `Molvap cannot go on: error ${number}.`);
      await page.waitForFunction(() => document.querySelector('#scene') === null);
      assert.match(await page.textContent('body'),
        new RegExp(`Molvap has stopped with error ${number}\\.`));
      assert.equal(await page.evaluate(() => window.storedRate()), SAVED, 'the stored text is unchanged');
      assert.deepEqual(problems, []);
    } finally {
      await lab.close();
    }
  });
}
