// The windows over the lab in the browser edition, in Debian's headless chromium: the rate
// window and a help book move by their captions, with the mouse and with a finger, as the
// desktop's window manager lets a teacher move them off the vessel; each stays wholly inside
// the lab, also when the page grows smaller; and Change Rate still puts the rate window
// where the program places it.
// Run by scripts/web-test.sh over build/web/site.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { labForFile } from './browser.mjs';
import { choose } from './lab-actions.mjs';
import { HELP, RATE, assertMovesWithinLab, boxOf } from './window-moves.mjs';

let page;
let problems;
let shot;
labForFile((lab) => ({ page, problems, shot } = lab));

// A press on `from`, five steps to `to`, and a release: with the mouse, or with one finger
// through the browser's own touch input.
const DRAGS = {
  mouse: async (from, to) => {
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(to.x, to.y, { steps: 5 });
    await page.mouse.up();
  },
  touch: async (from, to) => {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [from] });
    for (let step = 1; step <= 5; ++step) {
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{
        x: from.x + (to.x - from.x) * step / 5, y: from.y + (to.y - from.y) * step / 5 }] });
    }
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await cdp.detach();
  },
};

let firstPlace;

test('the rate window opens where the program places it, over the lab\'s lower right', async () => {
  await choose(page, 'Change Rate');
  firstPlace = await boxOf(page, RATE);
  // Its client area is a quarter of the lab's, so with its caption and menu bar the frame
  // is moved back inside to the lab's lower right corner, and covers that quarter.
  const { left, top, width, height, labWidth, labHeight } = firstPlace;
  assert.deepEqual([left + width, top + height], [labWidth, labHeight], JSON.stringify(firstPlace));
  assert.ok(left <= labWidth / 2 && top <= labHeight / 2, JSON.stringify(firstPlace));
  await shot('rate-window-first-place');
});

// Each window by each way of dragging that matters: the rate window by both, a help book,
// which moved by the mouse before (help.test.mjs), by a finger. `by` is a move with room.
const CASES = [
  { name: 'rate window', selector: RATE, drag: 'mouse', by: { x: -300, y: -200 } },
  { name: 'rate window', selector: RATE, drag: 'touch', by: { x: -250, y: -150 } },
  { name: 'help book', selector: HELP, drag: 'touch', by: { x: 200, y: -150 },
    open: () => choose(page, 'Help', 'Help Index') },
];

for (const { name, selector, drag, by, open } of CASES) {
  test(`the ${name} moves by its caption with the ${drag}, and stays wholly in the lab`, async () => {
    await open?.();
    await assertMovesWithinLab(page, selector, by, DRAGS[drag]);
  });
}

test('a moved window is kept inside the lab when the page grows smaller', async () => {
  // Both windows stand at the lab's lower right from the last drags.
  await page.setViewportSize({ width: 800, height: 600 });
  try {
    await page.waitForFunction(() => document.getElementById('lab').clientWidth === 800);
    // The windows are put back inside once the page has handled the new size, which may be
    // a frame or two after the lab took it on a busy machine.
    await page.waitForFunction((selectors) => selectors.every((selector) => {
      const frame = document.querySelector(selector);
      const lab = frame.parentElement;
      return frame.offsetLeft + frame.offsetWidth <= lab.clientWidth &&
        frame.offsetTop + frame.offsetHeight <= lab.clientHeight;
    }), [RATE, HELP]);
    for (const selector of [RATE, HELP]) {
      const { left, top, width, height, labWidth, labHeight } = await boxOf(page, selector);
      assert.ok(left >= 0 && top >= 0, selector);
      assert.deepEqual([left + width, top + height], [labWidth, labHeight], selector);
    }
    await shot('windows-moved-in-small-page');
  } finally {
    await page.setViewportSize({ width: 1024, height: 768 });
  }
});

test('Change Rate puts a moved rate window back where the program places it', async () => {
  await page.waitForFunction(() => document.getElementById('lab').clientWidth === 1024);
  assert.notDeepEqual(await boxOf(page, RATE), firstPlace, 'moved away before');
  await choose(page, 'Change Rate');
  assert.deepEqual(await boxOf(page, RATE), firstPlace);
});

test('nothing went wrong on the page', () => {
  assert.deepEqual(problems, []);
});
