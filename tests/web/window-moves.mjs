// What the tests of moving windows do in either browser: where a window over the lab
// stands, where its caption can be taken, and one window dragged by its caption as far as
// the lab lets it. Each takes a playwright Page or the Firefox driver (firefox.mjs), using
// only evaluate, and a `drag(from, to)` of the browser's own: a press at `from`, a move to
// `to` in steps, a release, all in the page's pixels.
import assert from 'node:assert/strict';

export const RATE = '.owned-window[aria-label="Change Rate"]';
export const HELP = '.help-book';

// Where a frame stands in the lab's pixels, and the lab's size.
export const boxOf = (page, selector) => page.evaluate((selector) => {
  const frame = document.querySelector(selector);
  const lab = frame.parentElement;
  return { left: frame.offsetLeft, top: frame.offsetTop, width: frame.offsetWidth,
           height: frame.offsetHeight, labWidth: lab.clientWidth, labHeight: lab.clientHeight };
}, selector);

// A point on the frame's caption, clear of its title's end and its buttons.
export const captionPoint = (page, selector) => page.evaluate((selector) => {
  const box = document.querySelector(`${selector} .caption`).getBoundingClientRect();
  return { x: Math.round(box.left + 30), y: Math.round(box.top + box.height / 2) };
}, selector);

// Drags the window at `selector` by `by` (a move with room for it), then past the page's
// top left and lower right corners: it moves by exactly `by`, and stops at the lab's corners.
export async function assertMovesWithinLab(page, selector, by, drag) {
  const before = await boxOf(page, selector);
  const from = await captionPoint(page, selector);
  await drag(from, { x: from.x + by.x, y: from.y + by.y });
  const moved = await boxOf(page, selector);
  assert.deepEqual([moved.left - before.left, moved.top - before.top], [by.x, by.y], selector);

  await drag(await captionPoint(page, selector), { x: 0, y: 0 });
  const topLeft = await boxOf(page, selector);
  assert.deepEqual([topLeft.left, topLeft.top], [0, 0], `${selector} at the lab's top left corner`);
  const [width, height] = await page.evaluate(() => [window.innerWidth, window.innerHeight]);
  await drag(await captionPoint(page, selector), { x: width - 1, y: height - 1 });
  const end = await boxOf(page, selector);
  assert.deepEqual([end.left + end.width, end.top + end.height], [end.labWidth, end.labHeight],
                   `${selector} at the lab's lower right corner`);
}
