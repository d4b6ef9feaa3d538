// The lab on the windows a class has: phones upright and turned, tablets, a laptop, and a
// projector's screen zoomed to 200 %. Below the lab's smallest layout the page lays the lab
// out at that size and shrinks it to fit; every menu entry, control and open pop-up stays
// in the window, the scene's parts do not run into each other, and the page never scrolls.
//
// Where the scene's parts stand is measured, not assumed: in a large lab every part is
// far from every other, and the ink of each (the controls with their labels, the energy
// panel, the vessel with its piston at the top, the tour's state graph) is taken from the
// canvas with the controls' boxes. Each part keeps its place against its anchor (the top
// left, the middle, the bottom edge) at any size, so its box in any lab follows.
// Run by scripts/web-test.sh.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { SITE, keepShot, launch, openLab, serve } from './browser.mjs';
import { closeBox, load } from './lab-actions.mjs';

// Each part's anchor in a lab `width` x `height`: the controls and labels at the top left,
// the state graph at the bottom left, the energy panel at (width + 120) div 2 from the top,
// the vessel at the middle of the bottom edge.
const anchors = (width, height) => ({
  controls: [0, 0], graph: [0, height], panel: [Math.floor((width + 120) / 2), 0],
  vessel: [Math.floor(width / 2), height],
});

// The ink of the lab's canvas in each part's zone of a large lab, and the controls' boxes,
// as boxes [left, top, right, bottom) relative to the parts' anchors.
async function measureParts(page) {
  const { width, height, boxes } = await page.evaluate(() => {
    const lab = document.getElementById('lab');
    const [width, height] = [lab.clientWidth, lab.clientHeight];
    const canvas = document.getElementById('scene');
    const { data } = canvas.getContext('2d').getImageData(0, 0, width, height);
    const middle = width / 2 - 150;
    const zoneOf = (x, y) => {
      if (x < middle) return y < height - 210 ? 'controls' : 'graph';
      return y < height - 300 ? 'panel' : 'vessel';
    };
    const boxes = {};
    const add = (zone, left, top, right, bottom) => {
      const box = boxes[zone] ??= [left, top, right, bottom];
      boxes[zone] = [Math.min(box[0], left), Math.min(box[1], top), Math.max(box[2], right),
                     Math.max(box[3], bottom)];
    };
    for (let y = 0; y < height; ++y) {
      for (let x = 0; x < width; ++x) {
        const i = (y * width + x) * 4;
        if (data[i] !== 255 || data[i + 1] !== 255 || data[i + 2] !== 255) {
          add(zoneOf(x, y), x, y, x + 1, y + 1);
        }
      }
    }
    const origin = lab.getBoundingClientRect();
    for (const control of document.querySelectorAll('#controls > *')) {
      const box = control.getBoundingClientRect();
      add('controls', box.left - origin.left, box.top - origin.top, box.right - origin.left,
          box.bottom - origin.top);
    }
    return { width, height, boxes };
  });
  const at = anchors(width, height);
  return Object.fromEntries(Object.entries(boxes).map(([part, [l, t, r, b]]) => {
    const [x, y] = at[part];
    return [part, [l - x, t - y, r - x, b - y]];
  }));
}

// The parts' boxes in a lab `width` x `height`.
function placed(parts, width, height) {
  const at = anchors(width, height);
  return Object.fromEntries(Object.entries(parts).map(([part, [l, t, r, b]]) => {
    const [x, y] = at[part];
    return [part, [l + x, t + y, r + x, b + y]];
  }));
}

const meet = (a, b) => a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];

// What runs into what in a lab `width` x `height`, or sticks out of it.
function overlaps(parts, width, height) {
  const boxes = Object.entries(placed(parts, width, height));
  const found = [];
  boxes.forEach(([name, box], i) => {
    if (box[0] < 0 || box[1] < 0 || box[2] > width || box[3] > height) found.push(`${name} outside`);
    for (const [other, second] of boxes.slice(i + 1)) {
      if (meet(box, second)) found.push(`${name} and ${other}`);
    }
  });
  return found;
}

// A digest of each part's pixels, white ones too, in its box in the lab as it stands: a
// part that another covers (a marker's opaque background over a label, the vessel's rim
// over the panel's title) has other pixels there than where it stands alone. The canvas
// may hold more than one pixel per lab pixel; the first of each is taken.
async function partDigests(page, parts) {
  const size = await page.evaluate(() => {
    const lab = document.getElementById('lab');
    return [lab.clientWidth, lab.clientHeight];
  });
  const boxes = placed(parts, ...size);
  return page.evaluate((boxes) => {
    const canvas = document.getElementById('scene');
    const scale = Math.round(canvas.width / parseFloat(canvas.style.width));
    const context = canvas.getContext('2d');
    return Object.fromEntries(Object.entries(boxes).map(([part, [l, t, r, b]]) => {
      if (l < 0 || t < 0 || r * scale > canvas.width || b * scale > canvas.height) return [part, 'outside'];
      const { data } = context.getImageData(l * scale, t * scale, (r - l) * scale, (b - t) * scale);
      const row = (r - l) * scale;
      let hash = 2166136261;
      for (let y = 0; y < b - t; ++y) {
        for (let x = 0; x < r - l; ++x) {
          const i = (y * scale * row + x * scale) * 4;
          for (let c = 0; c < 3; ++c) hash = Math.imul(hash ^ data[i + c], 16777619) >>> 0;
        }
      }
      return [part, hash];
    }));
  }, boxes);
}

// The smallest width at which nothing overlaps however high the lab, and the smallest
// height at which nothing does however wide; larger never brings parts closer.
function smallest(parts) {
  const roomy = 4000;
  let width = 1;
  while (overlaps(parts, width, roomy).length > 0) ++width;
  let height = 1;
  while (overlaps(parts, roomy, height).length > 0) ++height;
  return { width, height };
}

// The parts, measured in a large lab twice: by hand with the volume at its largest (the
// piston at its highest), and in the tour's first step (the state graph).
// Besides, the parts of the lab as it starts and their pixels, for the labs of other sizes
// to be compared with.
let parts;
let startParts;
let startDigests;
// The program stamps its texts afresh at each whole scale: a lab at a device pixel ratio of
// 2 or 3 is compared with a large lab at the same ratio.
const referenceDigests = new Map();
async function startDigestsAt(deviceScaleFactor) {
  if (deviceScaleFactor === 1) return startDigests;
  if (!referenceDigests.has(deviceScaleFactor)) {
    const lab = await openLab(SITE, { viewport: { width: 1366, height: 900 }, deviceScaleFactor });
    try {
      referenceDigests.set(deviceScaleFactor, await partDigests(lab.page, startParts));
    } finally {
      await lab.close();
    }
  }
  return referenceDigests.get(deviceScaleFactor);
}
before(async () => {
  const lab = await openLab(SITE, { viewport: { width: 1366, height: 900 } });
  try {
    const { page } = lab;
    startParts = await measureParts(page);
    startDigests = await partDigests(page, startParts);
    // Some gas, then the volume and the pressure variable: the volume goes to its largest.
    await page.focus('#controls .scroll-bar[aria-label^="Amount of gas"]');
    for (let i = 0; i < 5; ++i) await page.keyboard.press('ArrowRight');
    await page.keyboard.press('Alt+c');
    await page.waitForSelector('dialog.template[open]');
    await page.getByText('Volume', { exact: true }).click();
    await page.getByText('Moles', { exact: true }).click();
    await page.getByRole('button', { name: 'OK' }).click();
    await page.waitForSelector('dialog', { state: 'detached' });
    const volume = '#controls .scroll-bar';
    await page.focus(volume);
    await page.keyboard.press('End');
    await page.waitForFunction(() => {
      const bar = document.querySelector('#controls .scroll-bar');
      return bar.getAttribute('aria-valuenow') === bar.getAttribute('aria-valuemax');
    });
    const byHand = await measureParts(page);

    await page.click('#menubar .entry[aria-label="Mode"]');
    await page.click('#menubar [aria-label="Automatic"]');
    await closeBox(page);
    await closeBox(page);
    await page.waitForFunction(() => !window.molvap.waiting());
    const touring = await measureParts(page);
    parts = { ...byHand };
    for (const [part, box] of Object.entries(touring)) {
      const kept = parts[part] ?? box;
      parts[part] = [Math.min(kept[0], box[0]), Math.min(kept[1], box[1]),
                     Math.max(kept[2], box[2]), Math.max(kept[3], box[3])];
    }
  } finally {
    await lab.close();
  }
});

// How the lab stands in the window: its laid-out size, its drawn box, and the menu bar's.
const labState = (page) => page.evaluate(() => {
  const lab = document.getElementById('lab');
  const box = lab.getBoundingClientRect();
  return { width: lab.clientWidth, height: lab.clientHeight,
           shown: [box.left, box.top, box.right, box.bottom],
           menuBottom: document.getElementById('menubar').getBoundingClientRect().bottom,
           window: [document.documentElement.clientWidth, document.documentElement.clientHeight],
           shrunk: getComputedStyle(lab).transform !== 'none' };
});

describe('the lab\'s smallest layout', () => {
  let lab;
  before(async () => { lab = await openLab(SITE, { viewport: { width: 1366, height: 768 } }); });
  after(async () => { await lab?.close(); });

  // Sets the page's size and waits until the program has laid the lab out at it.
  async function resize(page, width, height) {
    await page.setViewportSize({ width, height });
    await page.waitForFunction(([w, h]) => document.documentElement.clientWidth === w &&
      document.documentElement.clientHeight === h, [width, height]);
    // The resize event comes before the frame's animation callbacks.
    await page.evaluate(() => new Promise((resolve) =>
      requestAnimationFrame(() => requestAnimationFrame(resolve))));
    await page.waitForFunction(() => {
      const lab = document.getElementById('lab');
      const canvas = document.getElementById('scene');
      return parseFloat(canvas.style.width) === lab.clientWidth &&
             parseFloat(canvas.style.height) === lab.clientHeight;
    });
  }

  test('is where the measured parts stop overlapping, and a window below it shrinks the lab', async () => {
    for (const part of ['controls', 'panel', 'vessel', 'graph']) assert.ok(parts[part], `${part} measured`);
    // The boxes of the parts' ink give the least size; the parts' pixels, opaque white
    // included, may need more: the lab grows until each part looks as it does alone.
    const { page } = lab;
    const bar = await page.evaluate(() => document.getElementById('menubar').offsetHeight);
    const least = smallest(parts);
    assert.deepEqual(overlaps(parts, least.width, least.height), []);
    assert.notDeepEqual(overlaps(parts, least.width - 1, 4000), [], 'one narrower overlaps');
    assert.notDeepEqual(overlaps(parts, 4000, least.height - 1), [], 'one lower overlaps');
    const whole = async (width, height) => {
      await resize(page, width, height + bar);
      return JSON.stringify(await partDigests(page, startParts)) === JSON.stringify(startDigests);
    };
    // The page as it lays the lab out at any size.
    const origin = new URL(page.url()).origin;
    await load(page, `${origin}/?noshrink`);
    while (!await whole(least.width, 900)) ++least.width;
    while (!await whole(1366, least.height)) ++least.height;
    assert.ok(await whole(least.width, least.height), `whole at ${least.width}x${least.height}`);
    await load(page, `${origin}/`);

    const rows = [
      { window: [least.width, least.height + bar], shrunk: false },
      { window: [least.width - 1, least.height + bar], shrunk: true },
      { window: [least.width, least.height + bar - 1], shrunk: true },
    ];
    for (const row of rows) {
      await resize(page, ...row.window);
      const state = await labState(page);
      assert.equal(state.shrunk, row.shrunk, `${row.window}`);
      assert.ok(state.width >= least.width && state.height >= least.height,
                `${row.window}: laid out at ${state.width}x${state.height}`);
    }
  });
});

const DEVICES = [
  { name: 'a phone', width: 390, height: 844, deviceScaleFactor: 3, touch: true },
  { name: 'a phone turned', width: 844, height: 390, deviceScaleFactor: 3, touch: true },
  { name: 'a tablet upright', width: 810, height: 1080, deviceScaleFactor: 2, touch: true },
  { name: 'a tablet', width: 1024, height: 768, deviceScaleFactor: 2, touch: true },
  { name: 'a laptop', width: 1366, height: 768, deviceScaleFactor: 1, touch: false },
  { name: 'a projector at 200 %', width: 512, height: 384, deviceScaleFactor: 2, touch: false },
];

const inside = (box, [width, height]) =>
  box[0] >= -0.5 && box[1] >= -0.5 && box[2] <= width + 0.5 && box[3] <= height + 0.5;

for (const device of DEVICES) {
  const { name, width, height, deviceScaleFactor, touch } = device;
  describe(`${name}, ${width}x${height}`, () => {
    let lab;
    before(async () => {
      lab = await openLab(SITE, { viewport: { width, height }, deviceScaleFactor,
                                  hasTouch: touch, isMobile: touch });
    });
    after(async () => { await lab?.close(); });

    test('every menu entry, control and open pop-up is inside the window', async () => {
      const { page } = lab;
      const state = await labState(page);
      assert.deepEqual(state.window, [width, height], 'the page takes the device\'s width');
      assert.ok(inside(state.shown, state.window), `the lab ${state.shown}`);
      assert.ok(state.shown[1] >= state.menuBottom - 0.5, 'the lab under the menu bar');
      const boxes = await page.evaluate(() => [...document.querySelectorAll(
        '#menubar .entry, #controls > *')].map((element) => {
        const box = element.getBoundingClientRect();
        return { name: element.getAttribute('aria-label') ?? element.textContent,
                 box: [box.left, box.top, box.right, box.bottom] };
      }));
      assert.ok(boxes.length >= 8 + 8, `entries and controls: ${boxes.length}`);
      for (const { name: what, box } of boxes) assert.ok(inside(box, state.window), `${what}: ${box}`);

      const withPopups = await page.$$eval('#menubar .entry[aria-haspopup]',
                                           (entries) => entries.map((entry) => entry.getAttribute('aria-label')));
      assert.ok(withPopups.includes('Help'), `${withPopups}`);
      for (const entry of withPopups) {
        await page.click(`#menubar .entry[aria-label="${entry}"]`);
        const popup = await page.evaluate((entry) => {
          const element = document.querySelector(`#menubar .entry[aria-label="${entry}"] .popup`);
          const box = element.getBoundingClientRect();
          const items = [...element.querySelectorAll('.item')].map((item) => {
            const shown = item.getBoundingClientRect();
            return [shown.left, shown.top, shown.right, shown.bottom];
          });
          return { hidden: element.hidden, box: [box.left, box.top, box.right, box.bottom], items,
                   scrolls: element.scrollHeight > element.clientHeight };
        }, entry);
        assert.equal(popup.hidden, false, `${entry} opened`);
        assert.ok(inside(popup.box, state.window), `${entry}'s pop-up: ${popup.box}`);
        if (!popup.scrolls) {
          for (const item of popup.items) assert.ok(inside(item, state.window), `${entry}: ${item}`);
        }
        await page.click(`#menubar .entry[aria-label="${entry}"]`);
      }
      await keepShot(page, `device-${width}x${height}`);
    });

    test('the labels, markers, panel and vessel do not overlap', async () => {
      const state = await labState(lab.page);
      assert.deepEqual(overlaps(parts, state.width, state.height), [],
                       `laid out at ${state.width}x${state.height}`);
      assert.deepEqual(await partDigests(lab.page, startParts), await startDigestsAt(deviceScaleFactor),
                       'each part looks as it does alone');
      // The controls as this page shows them, in the lab's own pixels, stay off the other
      // parts (their texts may be longer or higher than in the measured lab).
      const controls = await lab.page.evaluate(() => {
        const lab = document.getElementById('lab');
        const origin = lab.getBoundingClientRect();
        const scale = origin.width / lab.offsetWidth;
        return [...document.querySelectorAll('#controls > *')].map((control) => {
          const box = control.getBoundingClientRect();
          return [(box.left - origin.left) / scale, (box.top - origin.top) / scale,
                  (box.right - origin.left) / scale, (box.bottom - origin.top) / scale];
        });
      });
      const { panel, vessel, graph } = placed(parts, state.width, state.height);
      for (const control of controls) {
        for (const [part, box] of Object.entries({ panel, vessel, graph })) {
          assert.ok(!meet(control, box), `a control at ${control} on the ${part} at ${box}`);
        }
      }
    });

    test('nothing scrolls the page', async () => {
      const scrolled = await lab.page.evaluate(() => {
        const root = document.scrollingElement;
        window.scrollTo(1000, 1000);
        document.body.scrollTop = 1000;
        document.body.scrollLeft = 1000;
        document.getElementById('scene').scrollIntoView();
        return { overflow: [root.scrollWidth - root.clientWidth, root.scrollHeight - root.clientHeight],
                 at: [window.scrollX, window.scrollY, document.body.scrollLeft, document.body.scrollTop] };
      });
      assert.deepEqual(scrolled, { overflow: [0, 0], at: [0, 0, 0, 0] });
    });
  });
}

// On a phone the lab is drawn shrunk: the thumb stays under the finger that drags it, and an
// arrow takes its tap where it is drawn.
describe('the controls of a shrunk lab', () => {
  let lab;
  before(async () => {
    lab = await openLab(SITE, { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
                                hasTouch: true, isMobile: true });
  });
  after(async () => { await lab?.close(); });

  const moles = '#controls .scroll-bar[aria-label^="Amount of gas"]';
  const barState = () => lab.page.evaluate((selector) => {
    const bar = document.querySelector(selector);
    const part = (name) => {
      const box = bar.querySelector(name).getBoundingClientRect();
      return { left: box.left, right: box.right, middle: (box.top + box.bottom) / 2,
               centre: (box.left + box.right) / 2 };
    };
    return { position: Number(bar.getAttribute('aria-valuenow')),
             min: Number(bar.getAttribute('aria-valuemin')), max: Number(bar.getAttribute('aria-valuemax')),
             track: part('.track'), thumb: part('.thumb'), right: part('.arrow.right') };
  }, moles);

  test('a thumb dragged half its travel on the screen moves half the range', async () => {
    const { page } = lab;
    const start = await barState();
    assert.equal(start.position, start.min, 'the moles bar starts at its least');
    const travel = (start.track.right - start.track.left) - (start.thumb.right - start.thumb.left);
    await page.mouse.move(start.thumb.centre, start.thumb.middle);
    await page.mouse.down();
    await page.mouse.move(start.thumb.centre + travel / 2, start.thumb.middle, { steps: 8 });
    await page.mouse.up();
    await page.waitForFunction((selector) => document.querySelector(selector)
      .getAttribute('aria-valuenow') !== '0', moles);
    const dragged = await barState();
    const half = (start.min + start.max) / 2;
    assert.ok(Math.abs(dragged.position - half) <= (start.max - start.min) / 20,
              `${dragged.position} of ${start.min}..${start.max}`);
    // The thumb is drawn under the finger.
    assert.ok(Math.abs(dragged.thumb.centre - (start.thumb.centre + travel / 2)) <= 2,
              `thumb at ${dragged.thumb.centre}`);
  });

  test('a tap on an arrow takes one step', async () => {
    const before = await barState();
    await lab.page.touchscreen.tap(before.right.centre, before.right.middle);
    await lab.page.waitForFunction(([selector, was]) => document.querySelector(selector)
      .getAttribute('aria-valuenow') !== String(was), [moles, before.position]);
    assert.equal((await barState()).position, before.position + 1);
  });
});

// The lab's first picture is painted once, at the size the lab keeps: a phone's menu bar takes
// more rows once the program has made its entries, and the lab is fitted under them before
// the program lays out. And nothing on the page moves as the lab comes: the empty page's
// frame has no canvas in it yet.
test('the lab is painted once at the start, at its size, and nothing on the page moves', async () => {
  const server = await serve(SITE);
  try {
    for (const device of [{ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
                          { viewport: { width: 1024, height: 768 } }]) {
      const browser = await launch(device);
      try {
        await browser.context.addInitScript(() => {
          window.storesMade = [];
          window.shifts = [];
          new PerformanceObserver((list) => window.shifts.push(...list.getEntries().map((entry) => entry.value)))
            .observe({ type: 'layout-shift', buffered: true });
          const { instantiate } = WebAssembly;
          WebAssembly.instantiate = function (program, imports) {
            const made = imports.molvap.store_changed;
            imports.molvap.store_changed = (id, pointer, width, height, ...rest) => {
              if (id === 0) window.storesMade.push(`${width}x${height}`);
              return made(id, pointer, width, height, ...rest);
            };
            return instantiate.call(this, program, imports);
          };
        });
        const page = browser.context.pages()[0];
        await load(page, server.url);
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 300))));
        const seen = await page.evaluate(() => {
          const canvas = document.getElementById('scene');
          return { stores: window.storesMade, shifts: window.shifts, canvas: `${canvas.width}x${canvas.height}` };
        });
        const size = `${device.viewport.width}x${device.viewport.height}`;
        assert.deepEqual(seen.stores, [seen.canvas], `${size}: the stores made at the start`);
        assert.deepEqual(seen.shifts, [], `${size}: layout shifts`);
      } finally {
        await browser.close();
      }
    }
  } finally {
    server.close();
  }
});
