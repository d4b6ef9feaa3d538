// The lab in chromium at the device pixel ratios that screens and zoom give (a Windows
// laptop at 125 % or 150 % gives 1.25 or 1.5): the picture lines up with the controls
// (pixel-ratio.mjs), the rate window's canvas takes its client area, and a thumb at the end
// of its bar covers no arrow. A ratio that changes while the page is open is followed.
// Run by scripts/web-test.sh.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { SITE, openLab } from './browser.mjs';
import { choose } from './lab-actions.mjs';
import { assertInLine } from './pixel-ratio.mjs';

const RATIOS = [0.8, 0.9, 1, 1.1, 1.25, 1.5, 1.75, 2, 2.25, 2.5];

for (const ratio of RATIOS) {
  describe(`at a device pixel ratio of ${ratio}`, () => {
    let lab;
    before(async () => { lab = await openLab(SITE, { deviceScaleFactor: ratio }); });
    after(async () => { await lab?.close(); });

    test('the picture lines up with the controls', async () => {
      await assertInLine(lab.page, ratio, (await lab.page.screenshot()).toString('base64'));
      if ([1.25, 1.5].includes(ratio)) await lab.shot(`ratio-${ratio}`);
    });

    test('the rate window\'s canvas takes its client area', async () => {
      await choose(lab.page, 'Change Rate');
      const sizes = await lab.page.evaluate(() => {
        const canvas = document.querySelector('.owned-window canvas');
        const box = canvas.getBoundingClientRect();
        return { shown: [box.width, box.height], drawn: [canvas.width, canvas.height] };
      });
      const scale = Math.ceil(ratio);
      assert.deepEqual(sizes.shown.map((size) => size * scale), sizes.drawn);
      assert.ok(sizes.shown[0] > 100, `a window to show: ${sizes.shown}`);
    });

    // The moles bar and the rate window's bar (open since the test before), each moved to
    // its ends by the keyboard: the thumb meets the arrow there, covering none of it.
    test('a thumb at either end of its bar meets the arrow and covers none of it', async () => {
      const { page } = lab;
      const bars = ['#controls .scroll-bar[aria-label^="Amount of gas"]', '.owned-window .scroll-bar'];
      const gaps = [];
      for (const selector of bars) {
        for (const key of ['End', 'Home']) {
          await page.focus(selector);
          await page.keyboard.press(key);
          gaps.push(await page.evaluate((selector) => {
            const bar = document.querySelector(selector);
            const box = (part) => bar.querySelector(part).getBoundingClientRect();
            return { bar: bar.getAttribute('aria-label'), position: bar.getAttribute('aria-valuenow'),
                     left: box('.thumb').left - box('.arrow.left').right,
                     right: box('.arrow.right').left - box('.thumb').right };
          }, selector));
        }
      }
      const [molesEnd, molesHome, rateEnd, rateHome] = gaps;
      assert.notEqual(molesEnd.position, molesHome.position, 'the moles thumb moved');
      assert.notEqual(rateEnd.position, rateHome.position, 'the rate thumb moved');
      assert.deepEqual(gaps.map(({ bar, left, right }, i) => [bar, i % 2 ? left : right]),
                       gaps.map(({ bar }) => [bar, 0]));
      assert.deepEqual(lab.problems, []);
    });
  });
}

describe('a ratio that changes while the page is open', () => {
  let lab;
  before(async () => { lab = await openLab(SITE, { viewport: null }); });
  after(async () => { await lab?.close(); });

  test('is followed: zoom, another screen, and back', async () => {
    const { page } = lab;
    const cdp = await page.context().newCDPSession(page);
    const metrics = (width, height, deviceScaleFactor) => cdp.send(
      'Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor, mobile: false });
    const drawnAt = (width, scale) => page.waitForFunction(([width, scale]) => {
      const lab = document.getElementById('lab');
      return lab.clientWidth === width && document.getElementById('scene').width === width * scale;
    }, [width, scale]);
    const screenshot = async () => (await cdp.send('Page.captureScreenshot', { format: 'png' })).data;
    await metrics(1024, 768, 1);
    await drawnAt(1024, 1);
    // Zoomed to 125 % on a screen at 100 %: fewer CSS pixels at the ratio 1.25.
    await metrics(819, 614, 1.25);
    await drawnAt(819, 2);
    await assertInLine(page, 1.25, await screenshot());
    // Zoomed back to 100 % and moved to a larger screen at 150 %.
    await metrics(1280, 720, 1.5);
    await drawnAt(1280, 2);
    await assertInLine(page, 1.5, await screenshot());
    // And back to where it started.
    await metrics(1024, 768, 1);
    await drawnAt(1024, 1);
    await assertInLine(page, 1, await screenshot());
    assert.deepEqual(lab.problems, []);
  });
});
