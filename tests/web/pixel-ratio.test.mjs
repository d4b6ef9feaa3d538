// The lab at the device pixel ratios that screens and zoom give (a Windows laptop at 125 %
// or 150 % gives 1.25 or 1.5): the canvas covers the lab's client area in CSS pixels, the
// program draws at the ratio rounded up to a whole scale, the canvas holds what it drew, and
// the picture the browser shows puts the labels, the markers, the graph and the vessel where
// the program placed them beside its controls. A ratio that changes while the page is open
// is followed. Run by scripts/web-test.sh.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { SITE, openLab } from './browser.mjs';
import { canvasDigests, choose } from './lab-actions.mjs';

const RATIOS = [0.8, 0.9, 1, 1.1, 1.25, 1.5, 1.75, 2, 2.25, 2.5];
// How far, in CSS pixels, an edge of a drawn thing may stand from where the program put
// it: the browser places the scaled canvas to the nearest device pixel, scales it to whole
// device pixels, and below a ratio of 1 smooths it by one more.
const TOLERANCE = 2;

// Where the ink of the scene lies, in the lab's CSS pixels, zone by zone: as the program drew
// it (the canvas's own pixels, read at each logical pixel) and as the browser shows it (a
// screenshot in device pixels, a PNG in `base64`). The zones are found from the bars the
// page placed: the label above each bar and the word beside it, the graph and the vessel.
// What the page's controls cover is left out of both.
async function inkZones(base64) {
  const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
  const shot = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
  shot.drawImage(bitmap, 0, 0);
  const shown = shot.getImageData(0, 0, bitmap.width, bitmap.height).data;
  const ratio = bitmap.width / window.innerWidth;

  const lab = document.getElementById('lab');
  const labBox = lab.getBoundingClientRect();
  const inLab = (element) => {
    const box = element.getBoundingClientRect();
    return { left: box.left - labBox.left, top: box.top - labBox.top,
             right: box.right - labBox.left, bottom: box.bottom - labBox.top };
  };
  const covered = [...document.querySelectorAll('#controls > *')].map(inLab);
  const free = (x, y) => !covered.some((c) => x >= c.left - 1 && x < c.right + 1 &&
                                               y >= c.top - 1 && y < c.bottom + 1);
  const ink = (data, i) => Math.min(data[i], data[i + 1], data[i + 2]) < 224;

  const bars = [...document.querySelectorAll('#controls .scroll-bar')].map(inLab);
  const scene = Math.max(...bars.map((bar) => bar.right)) + 100;
  const zones = [
    ...bars.flatMap((bar, i) => [
      { name: `label ${i}`, left: bar.left, top: bar.top - 24, right: bar.right, bottom: bar.top },
      { name: `marker ${i}`, left: bar.right, top: bar.top - 4, right: bar.right + 100,
        bottom: bar.bottom + 4 },
    ]),
    { name: 'graph', left: scene, top: 0, right: lab.clientWidth, bottom: lab.clientHeight / 2 },
    { name: 'vessel', left: scene, top: lab.clientHeight / 2, right: lab.clientWidth,
      bottom: lab.clientHeight },
  ];

  const canvas = document.getElementById('scene');
  const drawn = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  const scale = canvas.width / lab.clientWidth;
  const grow = (box, left, top, right, bottom) => (box
    ? { left: Math.min(box.left, left), top: Math.min(box.top, top),
        right: Math.max(box.right, right), bottom: Math.max(box.bottom, bottom) }
    : { left, top, right, bottom });

  return zones.map((zone) => {
    let program = null;
    for (let y = Math.ceil(zone.top); y < zone.bottom; ++y) {
      for (let x = Math.ceil(zone.left); x < zone.right; ++x) {
        if (free(x + 0.5, y + 0.5) && ink(drawn, (y * scale * canvas.width + x * scale) * 4)) {
          program = grow(program, x, y, x + 1, y + 1);
        }
      }
    }
    let browser = null;
    const rows = [Math.floor((labBox.top + zone.top) * ratio), (labBox.top + zone.bottom) * ratio];
    const columns = [Math.floor((labBox.left + zone.left) * ratio), (labBox.left + zone.right) * ratio];
    for (let Y = rows[0]; Y < Math.min(rows[1], bitmap.height); ++Y) {
      for (let X = columns[0]; X < Math.min(columns[1], bitmap.width); ++X) {
        const x = (X + 0.5) / ratio - labBox.left;
        const y = (Y + 0.5) / ratio - labBox.top;
        if (x < zone.left || x >= zone.right || y < zone.top || y >= zone.bottom) continue;
        if (free(x, y) && ink(shown, (Y * bitmap.width + X) * 4)) {
          browser = grow(browser, X / ratio - labBox.left, Y / ratio - labBox.top,
                         (X + 1) / ratio - labBox.left, (Y + 1) / ratio - labBox.top);
        }
      }
    }
    return { name: zone.name, program, browser };
  });
}

// The zones whose ink the browser shows elsewhere than the program drew it.
function misplaced(zones) {
  return zones.filter(({ program, browser }) => {
    if (!program || !browser) return program !== browser;
    return ['left', 'top', 'right', 'bottom']
      .some((edge) => Math.abs(program[edge] - browser[edge]) > TOLERANCE);
  });
}

// The picture where the program put it beside the controls at `ratio`, and the canvas as
// the program drew it, at the ratio rounded up.
async function assertInLine(page, ratio, png) {
  const sizes = await page.evaluate(() => {
    const lab = document.getElementById('lab');
    const canvas = document.getElementById('scene');
    const box = canvas.getBoundingClientRect();
    const labBox = lab.getBoundingClientRect();
    return { canvas: [box.left - labBox.left, box.top - labBox.top, box.width, box.height],
             lab: [0, 0, lab.clientWidth, lab.clientHeight], ratio: window.devicePixelRatio };
  });
  // The browser holds the ratio as a float: 1.1 comes back as 1.100000023841858.
  assert.ok(Math.abs(sizes.ratio - ratio) < 1e-6, `the ratio ${sizes.ratio}`);
  assert.deepEqual(sizes.canvas, sizes.lab, 'the canvas covers the lab');
  const canvas = await canvasDigests(page);
  assert.equal(canvas.scale, Math.ceil(ratio), 'drawn at the ratio rounded up');
  assert.equal(canvas.device, await page.evaluate(() => window.molvap.storeDigest({ device: true })),
               'the canvas holds what the program drew');
  const zones = await page.evaluate(inkZones, png.toString('base64'));
  assert.deepEqual(zones.filter((zone) => !zone.program).map((zone) => zone.name), [],
                   'every zone has something drawn in it');
  assert.deepEqual(misplaced(zones), []);
}

for (const ratio of RATIOS) {
  describe(`at a device pixel ratio of ${ratio}`, () => {
    let lab;
    before(async () => { lab = await openLab(SITE, { deviceScaleFactor: ratio }); });
    after(async () => { await lab?.close(); });

    test('the picture lines up with the controls', async () => {
      await assertInLine(lab.page, ratio, await lab.page.screenshot());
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
    const screenshot = async () =>
      Buffer.from((await cdp.send('Page.captureScreenshot', { format: 'png' })).data, 'base64');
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
