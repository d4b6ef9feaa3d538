// The page resized while the molecules move, as when a tablet is turned or a window is
// snapped to half the screen: the molecules stay in the vessel, which stands on the bottom
// edge at the middle of the lab wherever that now is.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { labForFile } from './browser.mjs';

let page;
let problems;
let shot;
labForFile((lab) => ({ page, problems, shot } = lab));

const BLUE = [0, 0, 255];

// Blue canvas pixels outside the vessel picture (200 wide, 260 high, its left side at the
// middle of the client area, standing on the bottom edge), and inside it.
const blueCounts = () => page.evaluate(([r, g, b]) => {
  const canvas = document.getElementById('scene');
  const { width, height } = canvas;
  const { data } = canvas.getContext('2d').getImageData(0, 0, width, height);
  const left = Math.floor(width / 2);
  const top = height - 260;
  let outside = 0;
  let inside = 0;
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const i = (y * width + x) * 4;
      if (data[i] !== r || data[i + 1] !== g || data[i + 2] !== b) continue;
      if (x >= left && x < left + 200 && y >= top) ++inside; else ++outside;
    }
  }
  return { outside, inside };
}, BLUE);

// A window narrower than the lab's smallest layout has the lab laid out wider and shrunk:
// the canvas takes the lab's width then, not the window's.
async function resizeTo(width, height) {
  await page.setViewportSize({ width, height });
  await page.waitForFunction((width) => {
    const lab = document.getElementById('lab');
    return document.documentElement.clientWidth === width &&
           document.getElementById('scene').width === lab.clientWidth &&
           lab.clientWidth >= width;
  }, width);
}

test('molecules moving through resizes stay inside the vessel', async () => {
  // The full vessel: fifty molecules, moving.
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.keyboard.press('End');
  await page.keyboard.press('Alt+s');
  await page.waitForTimeout(300);

  for (const [width, height] of [[800, 581], [1600, 900], [641, 700], [1024, 768]]) {
    await resizeTo(width, height);
    // Frames run at about 25 a second at the default rate: a second is a good many steps,
    // enough for molecules flying in the old place to leave the new vessel.
    await page.waitForTimeout(1000);
    const counts = await blueCounts();
    await shot(`moving-after-resize-${width}x${height}`);
    assert.equal(counts.outside, 0, `no molecule outside the vessel at ${width}x${height}`);
    assert.ok(counts.inside > 200, `the molecules are drawn in the vessel: ${counts.inside}`);
  }
  await page.keyboard.press('Alt+p');
});

test('nothing went wrong on the page', () => {
  assert.deepEqual(problems, []);
});
