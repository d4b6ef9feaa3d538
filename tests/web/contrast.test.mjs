// The look with more contrast in the real page, in Debian's headless chromium: every ratio
// the guidelines ask for (text 4.5:1, graphics and the pieces of a control 3:1), measured from
// the pixels of a screenshot with the guidelines' formula; the Data menu's High Contrast
// and a link's ?look= choose it, the system's wish for more contrast (prefers-contrast:
// more, forced colours) takes it until the reader chooses otherwise, the choice is kept
// beside the units, Copy Link carries it, and a look the page does not know is named in a
// box. The plain look's figures are printed beside, and the measure is seen to fail them.
// Run by scripts/web-test.sh over build/web/site.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { keepShot, sharedChromium } from './browser.mjs';
import { choose, closeBox, menuState, openPage } from './lab-actions.mjs';
import { decodePng } from './png.mjs';

const shared = sharedChromium();
// Some gas, moles variable and volume constant: both markers, molecules and a curve.
const STATE = '#V=0.50&n=0.100&T=298&vars=nP';

function luminance(r, g, b) {
  const linear = (c) => {
    const s = c / 255;
    return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}
export function ratio(one, two) {
  const [a, b] = [luminance(...one), luminance(...two)];
  return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
}

// A screenshot of `clip` (CSS pixels, at a device pixel ratio of 1) as a colour lookup.
async function picture(page, clip) {
  const { width, height, pixels } = decodePng(await page.screenshot({ clip }));
  return { width, height, at: (x, y) => [...pixels.subarray((y * width + x) * 3, (y * width + x) * 3 + 3)] };
}

const same = (a, b) => a[0] === b[0] && a[1] === b[1] && a[2] === b[2];

// Of every pixel in the picture that is not `background` and touches it, the lowest ratio
// against it: how faint the weakest edge of what is drawn there is.
function weakestEdge(shot, background = [255, 255, 255]) {
  let weakest = Infinity;
  for (let y = 1; y < shot.height - 1; ++y) {
    for (let x = 1; x < shot.width - 1; ++x) {
      const ink = shot.at(x, y);
      if (same(ink, background)) continue;
      const touches = [[x - 1, y], [x + 1, y], [x, y - 1], [x, y + 1]]
        .some(([u, v]) => same(shot.at(u, v), background));
      if (touches) weakest = Math.min(weakest, ratio(ink, background));
    }
  }
  return weakest;
}

// The strongest pixel of the picture against its corner: a text's ink against what it
// stands on.
function strongest(shot) {
  const background = shot.at(1, 1);
  let best = 1;
  for (let y = 0; y < shot.height; ++y) {
    for (let x = 0; x < shot.width; ++x) best = Math.max(best, ratio(shot.at(x, y), background));
  }
  return best;
}

// Every figure the table in docs/browser.md gives, measured on the page as it stands.
async function measure(page) {
  const lab = await page.evaluate(() => {
    const box = document.getElementById('lab').getBoundingClientRect();
    const width = document.getElementById('lab').clientWidth;
    return { x: box.left, y: box.top, width };
  });
  const scene = (left, top, right, bottom) =>
    picture(page, { x: lab.x + left, y: lab.y + top, width: right - left, height: bottom - top });
  const gx = Math.floor((lab.width + 120) / 2);
  const figures = {
    'the Constant marker (text)': weakestEdge(await scene(219, 49, 331, 66)),
    'the Variable marker (text)': weakestEdge(await scene(219, 99, 331, 116)),
    'the energy curve': weakestEdge(await scene(gx + 2, 31, gx + 200, 148)),
  };
  const part = (selector, index = 0) => page.evaluate(([selector, index]) => {
    const box = document.querySelectorAll(selector)[index].getBoundingClientRect();
    return { x: box.left, y: box.top, width: box.width, height: box.height };
  }, [selector, index]);
  // The temperature bar: its thumb in the middle, track on either side.
  const [thumb, right] = [await part('#controls .scroll-bar .thumb', 2),
                          await part('#controls .scroll-bar .arrow.right', 2)];
  const middle = Math.floor(thumb.y + thumb.height / 2);
  const track = (await picture(page, { x: Math.floor((thumb.x + thumb.width + right.x) / 2), y: middle,
                                       width: 1, height: 1 })).at(0, 0);
  const across = await picture(page, { x: Math.floor(thumb.x), y: middle, width: Math.ceil(thumb.width), height: 1 });
  figures['the thumb against its track'] = ratio(across.at(Math.floor(across.width / 2), 0), track);
  figures['the thumb\'s border against the track'] = Math.max(ratio(across.at(0, 0), track),
                                                          ratio(across.at(across.width - 1, 0), track));
  const pause = await part('#menubar .entry[aria-label="Pause"]');
  figures['a grayed item on the menu bar (text)'] = strongest(await picture(page, pause));
  // The focus frame round a bar, against the white it stands on.
  await page.focus('#controls .scroll-bar');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowLeft');
  const volume = await part('#controls .scroll-bar');
  const ring = await picture(page, { x: volume.x - 4, y: volume.y - 4, width: volume.width + 8, height: 3 });
  figures['the focus frame'] = Math.max(...Array.from({ length: ring.width - 8 }, (_, i) =>
    Math.min(ratio(ring.at(i + 4, 1), [255, 255, 255]), ratio(ring.at(i + 4, 2), [255, 255, 255]))));
  await page.evaluate(() => document.activeElement.blur());
  return figures;
}

const LEAST = {
  'the Constant marker (text)': 4.5, 'the Variable marker (text)': 4.5, 'the energy curve': 3,
  'the thumb against its track': 3, 'the thumb\'s border against the track': 3,
  'a grayed item on the menu bar (text)': 4.5, 'the focus frame': 3,
};

const open = (context, address) => openPage(context, `${shared.server.url}${address}`);

const contrastShown = (page) => page.evaluate(() => document.documentElement.classList.contains('contrast'));

test('with more contrast every part reaches its ratio, measured from the screen\'s pixels', async () => {
  const context = await shared.browser.newContext({ viewport: { width: 1024, height: 768 } });
  try {
    const plain = await open(context, STATE);
    const before = await measure(plain.page);
    const { page, problems } = await open(context, `?look=contrast${STATE}`);
    assert.equal(await contrastShown(page), true);
    assert.equal((await menuState(page, 'High Contrast')).checked, true);
    const after = await measure(page);
    await keepShot(page, 'contrast-page');
    const rows = Object.keys(LEAST).map((name) =>
      `${name.padEnd(40)} ${before[name].toFixed(2).padStart(6)}:1 ${after[name].toFixed(2).padStart(6)}:1`);
    console.log(`${'part'.padEnd(40)}  plain   more contrast\n${rows.join('\n')}`);
    const short = Object.entries(LEAST).filter(([name, least]) => !(after[name] >= least))
      .map(([name, least]) => `${name}: ${after[name].toFixed(2)}:1 < ${least}:1`);
    assert.deepEqual(short, []);
    // The measure sees what the plain look lacks.
    assert.ok(before['the Variable marker (text)'] < 1.5, `${before['the Variable marker (text)']}`);
    assert.ok(before['a grayed item on the menu bar (text)'] < 4.5);
    assert.deepEqual([...plain.problems, ...problems], []);
  } finally {
    await context.close();
  }
});

test('High Contrast in the Data menu is kept beside the units and Copy Link carries it', async () => {
  const context = await shared.browser.newContext({ viewport: { width: 1024, height: 768 } });
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  try {
    const { page, problems } = await open(context, STATE);
    assert.equal(await contrastShown(page), false);
    await choose(page, 'Data', 'Pressure in bar');
    await choose(page, 'Data', 'High Contrast');
    assert.equal(await contrastShown(page), true);
    assert.equal(await page.evaluate(() => localStorage.getItem('molvap.view')), 'units=bar,K\nlook=contrast\n');
    await choose(page, 'Data', 'Copy Link');
    const { text } = await closeBox(page);
    assert.match(text, /\?units=bar,K&look=contrast#V=0\.50&n=0\.100&T=298&vars=nP$/);

    const again = await open(context, '');
    assert.equal(await contrastShown(again.page), true);
    assert.equal((await menuState(again.page, 'High Contrast')).checked, true);
    assert.deepEqual([...problems, ...again.problems], []);
  } finally {
    await context.close();
  }
});

test('the system\'s wish for more contrast chooses the look until the reader chooses', async () => {
  for (const wish of [{ contrast: 'more' }, { forcedColors: 'active' }]) {
    const context = await shared.browser.newContext({ viewport: { width: 1024, height: 768 }, ...wish });
    try {
      const { page, problems } = await open(context, STATE);
      assert.equal(await contrastShown(page), true, JSON.stringify(wish));
      if (wish.forcedColors) {
        // The lab stays readable under forced colours: the scene and the bars keep theirs.
        const figures = await measure(page);
        for (const name of ['the Variable marker (text)', 'the thumb against its track']) {
          assert.ok(figures[name] >= LEAST[name], `${name}: ${figures[name]}`);
        }
        await keepShot(page, 'contrast-forced-colours');
      }
      // Turned off in the menu, the look stays off at the next visit, wish or not.
      await choose(page, 'Data', 'High Contrast');
      assert.equal(await contrastShown(page), false);
      const again = await open(context, '');
      assert.equal(await contrastShown(again.page), false);
      assert.deepEqual([...problems, ...again.problems], []);
    } finally {
      await context.close();
    }
  }
});

test('a look the page does not know is named in a box, and the lab keeps its look', async () => {
  const context = await shared.browser.newContext({ viewport: { width: 1024, height: 768 } });
  try {
    const { page } = await open(context, '?look=neon');
    const box = await closeBox(page);
    assert.equal(box.caption, 'Look Not Known');
    assert.match(box.text, /"neon"/);
    await page.waitForFunction(() => window.molvap?.ready === true);
    assert.equal(await contrastShown(page), false);
  } finally {
    await context.close();
  }
});
