// What the tests of the lab at a device pixel ratio look at, in chromium and in Firefox: the
// canvas covers the lab's client area in CSS pixels, the program draws at the ratio rounded
// up to a whole scale, the canvas holds what it drew, and the picture the browser shows puts
// the labels, the markers, the graph and the vessel where the program placed them beside
// its controls.
import assert from 'node:assert/strict';
import { canvasDigests } from './lab-actions.mjs';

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
    // From the lab's second row: a device row that straddles its top edge may show the menu
    // bar's border.
    { name: 'graph', left: scene, top: 1, right: lab.clientWidth, bottom: lab.clientHeight / 2 },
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

// The picture where the program put it beside the controls at `ratio`, in the browser's
// screenshot `png` (base64), and the canvas as the program drew it, at the ratio rounded up.
// `page` is a playwright Page or the Firefox driver.
export async function assertInLine(page, ratio, png) {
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
  const zones = await page.evaluate(inkZones, png);
  assert.deepEqual(zones.filter((zone) => !zone.program).map((zone) => zone.name), [],
                   'every zone has something drawn in it');
  assert.deepEqual(misplaced(zones), []);
}
