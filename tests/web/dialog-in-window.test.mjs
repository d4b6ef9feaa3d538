// The variables dialog (Change Variables/Constants) stays inside the window while it is
// open and the window shrinks under it, as a phone turned or a browser window made
// smaller do, in Debian's headless chromium; it goes back to its place and size when the
// window grows again, and stops following the window once closed.
// Run by scripts/web-test.sh over build/web/site.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { labForFile } from './browser.mjs';

let page;
let problems;
let shot;
labForFile((lab) => ({ page, problems, shot } = lab));

const DIALOG = 'dialog.template[open]';
const OPEN = { width: 1024, height: 768 };
// A phone upright, a small window, one smaller than the dialog itself, and one barely
// narrower than where the dialog stands.
const SIZES = [[390, 844], [600, 400], [300, 260], [900, 700]];

// The dialog's drawn box, the page's size, and whether its OK button is drawn whole.
const placement = () => page.evaluate((selector) => {
  const dialog = document.querySelector(selector);
  const box = dialog.getBoundingClientRect();
  const ok = [...dialog.querySelectorAll('button')].find((b) => b.textContent === 'OK')
    .getBoundingClientRect();
  return { left: box.left, top: box.top, right: box.right, bottom: box.bottom,
           width: window.innerWidth, height: window.innerHeight,
           okInside: ok.left >= box.left && ok.right <= box.right && ok.top >= box.top &&
                     ok.bottom <= box.bottom };
}, DIALOG);

// Two frames: the resize has been handled and laid out.
const settle = () => page.evaluate(() => new Promise((resolve) =>
  requestAnimationFrame(() => requestAnimationFrame(resolve))));

// How many resize listeners the window has.
async function resizeListeners() {
  const cdp = await page.context().newCDPSession(page);
  try {
    const { result } = await cdp.send('Runtime.evaluate', { expression: 'window' });
    const { listeners } = await cdp.send('DOMDebugger.getEventListeners',
                                         { objectId: result.objectId });
    return listeners.filter((listener) => listener.type === 'resize').length;
  } finally {
    await cdp.detach();
  }
}

test('the open dialog stays inside a shrinking window and goes back when it grows', async () => {
  const closedListeners = await resizeListeners();
  await page.keyboard.press('Alt+c');
  await page.waitForSelector(DIALOG);
  const opened = await placement();
  assert.ok(opened.right <= OPEN.width && opened.bottom <= OPEN.height, JSON.stringify(opened));

  for (const [width, height] of SIZES) {
    await page.setViewportSize({ width, height });
    await settle();
    const at = await placement();
    const where = `${width}x${height}: ${JSON.stringify(at)}`;
    assert.deepEqual([at.width, at.height], [width, height]);
    assert.ok(at.left >= 0 && at.top >= 0, where);
    assert.ok(at.right <= width + 0.5 && at.bottom <= height + 0.5, where);
    assert.ok(at.okInside, where);
    await shot(`dialog-in-window-${width}x${height}`);
  }

  await page.setViewportSize(OPEN);
  await settle();
  const back = await placement();
  for (const side of ['left', 'top', 'right', 'bottom']) {
    assert.ok(Math.abs(back[side] - opened[side]) <= 0.5,
              `${side} back at ${opened[side]}: ${JSON.stringify(back)}`);
  }

  await page.keyboard.press('Escape');
  await page.waitForSelector('dialog', { state: 'detached' });
  assert.equal(await resizeListeners(), closedListeners, 'the closed dialog follows the window');
  assert.deepEqual(problems, []);
});
