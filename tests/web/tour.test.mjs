// The guided tour and Change Rate in the browser edition, in Debian's headless chromium:
// a tour step waits out its ticks with the page painted and answering, holds the user's
// input back until it is done, and traces the state graph, which stays after the step; the
// whole tour to its completion box and the reset back to manual mode; the rate chosen in
// its window is kept across a reload. Run by scripts/web-test.sh over build/web/site.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { keepShot, labForFile } from './browser.mjs';
import { RATE_FIVE, choose, chooseReturn, closeBox, load, markers, menuState, pressOnRate,
  rateWindow, started } from './lab-actions.mjs';
import { plotArea, traceErrors, tourEnds, tourTraces } from './tour-trace.mjs';

// The seeded page's clock stands still between waits, so a step takes no real time.
const SEED = 7;

let page;
let problems;
let shot;
labForFile((lab) => ({ page, problems, shot } = lab));

// Hashes of the whole canvas and of the graph square (x 0..200, the bottom 200 rows),
// with whether the program was waiting when they were read. The read is a call into the
// page: while a handler held the page busy it could not answer.
const sample = (on = page) => on.evaluate(() => {
  const canvas = document.getElementById('scene');
  const context = canvas.getContext('2d');
  const hash = ({ data }) => {
    let h = 2166136261;
    for (let i = 0; i < data.length; ++i) h = Math.imul(h ^ data[i], 16777619);
    return h >>> 0;
  };
  return {
    waiting: window.molvap.waiting(),
    picture: hash(context.getImageData(0, 0, canvas.width, canvas.height)),
    graph: hash(context.getImageData(0, canvas.height - 200, 200, 200)),
  };
});

// Samples the canvas until the program has stopped waiting; returns the distinct pictures
// and graph squares seen while it waited.
async function picturesWhileWaiting() {
  const pictures = new Set();
  const graphs = new Set();
  for (;;) {
    const { waiting, picture, graph } = await sample();
    if (!waiting) return { pictures, graphs };
    pictures.add(picture);
    graphs.add(graph);
    await page.waitForTimeout(60);
  }
}

// The dots of the state graph against those of tour step `step` (0 to 5; null for none):
// what is stray and what is missing, and how many dark pixels the plot area holds.
async function traceAgainst(on, step) {
  const B = await on.evaluate(() => document.getElementById('lab').clientHeight);
  const area = plotArea(B);
  const dark = await on.evaluate(({ left, top, right, bottom }) => {
    const { data } = document.getElementById('scene').getContext('2d')
      .getImageData(left, top, right - left, bottom - top);
    const found = [];
    for (let i = 0; i < data.length; i += 4) {
      if (data[i] < 100 && data[i + 1] < 100 && data[i + 2] < 100) {
        const p = i / 4;
        found.push([left + (p % (right - left)), top + Math.floor(p / (right - left))]);
      }
    }
    return found;
  }, area);
  return { dark: dark.length, ...traceErrors(dark, step === null ? [] : tourTraces(B)[step], area) };
}

// The bar positions and the value texts, volume, moles, temperature, pressure.
const quantities = (on) => on.evaluate(() => {
  const texts = [...document.querySelectorAll('#controls .static-text')].map((t) => t.textContent);
  const positions = [...document.querySelectorAll('#controls .scroll-bar')]
    .map((bar) => Number(bar.getAttribute('aria-valuenow')));
  return { positions, texts };
});


// A page of its own beside the lab's, loaded with the seed, for `use`; closed after it.
async function onSeededPage(use) {
  const seeded = await page.context().newPage();
  try {
    await load(seeded, `${new URL(page.url()).origin}/?seed=${SEED}`);
    await use(seeded);
  } finally {
    await seeded.close();
  }
}

const VAR = 'variable';
const CON = 'constant';
const START = { positions: [0, 0, 98, 0], texts: [' 0.50', '0.000', '298 K', ' 0.000 atm'] };

test('step one: its frames and its trace reach the canvas tick by tick while the page answers', async () => {
  await choose(page, 'Mode', 'Automatic');
  assert.deepEqual(await menuState(page, 'Automatic'), { enable: 2, checked: true });
  assert.equal((await closeBox(page)).caption, 'Automatic');
  assert.equal((await closeBox(page)).caption, 'Step One');
  const { pictures, graphs } = await picturesWhileWaiting();
  // A wait that held the page busy would answer no read until the step was over.
  assert.ok(pictures.size >= 5, `frames seen during the ticks: ${pictures.size}`);
  assert.ok(graphs.size >= 5, `graphs seen during the ticks: ${graphs.size}`);
  await shot('tour-step-one');
  assert.deepEqual(await menuState(page, 'Next'), { enable: 0, checked: false });
  assert.deepEqual(await menuState(page, 'Start'), { enable: 1, checked: false }, 'grayed for the tour');

  // The trace is whole once the step is over, and it stays while the molecules move.
  const trace = await traceAgainst(page, 0);
  assert.deepEqual({ stray: trace.stray, missing: trace.missing }, { stray: [], missing: [] });
  const kept = await sample();
  await page.waitForTimeout(800);
  const later = await sample();
  assert.notEqual(later.picture, kept.picture, 'the molecules move after step one');
  assert.equal(later.graph, kept.graph, 'the trace stays');

  // The step is over: Next goes on to step two.
  await choose(page, 'Next');
  assert.equal((await closeBox(page)).caption, 'Step Two');
  const two = await picturesWhileWaiting();
  assert.ok(two.pictures.size >= 5, 'step two ticks on the canvas too');
  assert.deepEqual((await traceAgainst(page, 1)).stray, [], 'step one\'s trace was cleared');
});

test('input during a tick waits until the step is done', async () => {
  await choose(page, 'Next');
  assert.equal((await closeBox(page)).caption, 'Step Three');
  await page.waitForFunction(() => window.molvap.waiting());
  // Manual, chosen with the mouse, and Alt+S (Start) while the step runs: neither acts
  // until it is done, then both in their order.
  await choose(page, 'Mode', 'Manual');
  await page.keyboard.press('Alt+s');
  const during = await page.evaluate(() => window.molvap.waiting());
  assert.equal(during, true, 'the step still runs');
  assert.deepEqual(await menuState(page, 'Manual'), { enable: 0, checked: false }, 'not yet manual');
  await page.waitForFunction(() => !window.molvap.waiting());
  assert.deepEqual(await menuState(page, 'Manual'), { enable: 2, checked: true }, 'manual afterwards');
  assert.deepEqual(await menuState(page, 'Next'), { enable: 1, checked: false });
  // Manual stops the motion; the held Alt+S started it again.
  assert.deepEqual(await menuState(page, 'Start'), { enable: 1, checked: false });
  assert.deepEqual(await menuState(page, 'Pause'), { enable: 0, checked: false });
});

test('the whole tour, seeded: each step\'s trace, values and markers, then the completion box', async () => {
  await onSeededPage(async (seeded) => {
    const ends = tourEnds();
    const STEPS = [
      { caption: 'Step One', markers: [CON, VAR, CON, VAR],
        positions: [0, 100, 98, 98], texts: [' 0.50', '0.200', '298 K', ' 9.786 atm'] },
      { caption: 'Step Two', markers: [VAR, CON, CON, VAR],
        positions: [150, 100, 98, 24], texts: [' 2.00', '0.200', '298 K', ' 2.447 atm'] },
      { caption: 'Step Three', markers: [VAR, CON, VAR, CON],
        positions: [84, 100, 0, 24], texts: [' 1.34', '0.200', '200 K', ' 2.447 atm'] },
      { caption: 'Step Four', markers: [CON, CON, VAR, VAR],
        positions: [84, 100, 200, 49], texts: [' 1.34', '0.200', '400 K', ' 4.893 atm'] },
      { caption: 'Step Five', markers: [VAR, VAR, CON, CON],
        positions: [17, 50, 200, 49], texts: [' 0.67', '0.100', '400 K', ' 4.893 atm'] },
      { caption: 'Step Six', markers: [CON, VAR, VAR, CON],
        positions: [17, 100, 0, 49], texts: [' 0.67', '0.200', '200 K', ' 4.893 atm'] },
    ];
    for (const [step, expected] of STEPS.entries()) {
      if (step === 0) {
        await choose(seeded, 'Mode', 'Automatic');
        assert.equal((await closeBox(seeded)).caption, 'Automatic');
      } else {
        await choose(seeded, 'Next');
      }
      assert.equal((await closeBox(seeded)).caption, expected.caption);
      await seeded.waitForFunction(() => !window.molvap.waiting());
      const name = expected.caption;
      assert.deepEqual(await quantities(seeded),
                       { positions: expected.positions, texts: expected.texts }, name);
      assert.deepEqual(await markers(seeded), expected.markers, name);
      const trace = await traceAgainst(seeded, step);
      assert.deepEqual({ stray: trace.stray, missing: trace.missing }, { stray: [], missing: [] }, name);
      // The texts agree with the gas law worked out on its own.
      assert.equal(expected.texts[3].trim(), `${ends[step].pressure.toFixed(3)} atm`, name);
    }
    await keepShot(seeded, 'tour-step-six');

    await choose(seeded, 'Next');
    const box = await closeBox(seeded);
    assert.deepEqual(box, {
      caption: 'You are completed!',
      text: 'You have now completed the automatic portion of the program.  It is now in manual ' +
            'mode. Click on the scroll bars to change moles, pressure, temperature, and volume. ' +
            'Click on Help for more information.',
    });
    await seeded.waitForFunction(() => !window.molvap.waiting());
    await seeded.waitForTimeout(100);
    assert.deepEqual(await quantities(seeded), START);
    assert.deepEqual(await markers(seeded), [CON, VAR, CON, VAR]);
    assert.equal((await traceAgainst(seeded, null)).dark, 0, 'the graph is gone');
    assert.deepEqual(await menuState(seeded, 'Manual'), { enable: 2, checked: true });
    assert.deepEqual(await menuState(seeded, 'Automatic'), { enable: 0, checked: false });
    assert.deepEqual(await menuState(seeded, 'Next'), { enable: 1, checked: false });
    assert.deepEqual(await menuState(seeded, 'Start'), { enable: 0, checked: false });
    // Manual mode: the moles bar takes the keyboard again, and pressure follows.
    await seeded.focus('#controls .scroll-bar >> nth=1');
    await seeded.keyboard.press('End');
    const manual = await quantities(seeded);
    assert.deepEqual([manual.positions[1], manual.texts[1], manual.texts[3]],
                     [100, '0.200', ' 9.786 atm']);
  });
});

test('Manual after step three resets everything; Automatic starts again at step one', async () => {
  await onSeededPage(async (seeded) => {
    await choose(seeded, 'Mode', 'Automatic');
    for (const caption of ['Automatic', 'Step One']) assert.equal((await closeBox(seeded)).caption, caption);
    for (const caption of ['Step Two', 'Step Three']) {
      await seeded.waitForFunction(() => !window.molvap.waiting());
      await choose(seeded, 'Next');
      assert.equal((await closeBox(seeded)).caption, caption);
    }
    await seeded.waitForFunction(() => !window.molvap.waiting());
    assert.equal((await traceAgainst(seeded, 2)).missing.length, 0, 'step three traced');

    await choose(seeded, 'Mode', 'Manual');
    await seeded.waitForTimeout(100);
    assert.deepEqual(await quantities(seeded), START);
    assert.deepEqual(await markers(seeded), [CON, VAR, CON, VAR]);
    assert.equal((await traceAgainst(seeded, null)).dark, 0, 'the repaint erased the graph');
    assert.deepEqual(await menuState(seeded, 'Automatic'), { enable: 0, checked: false });
    assert.deepEqual(await menuState(seeded, 'Next'), { enable: 1, checked: false });
    // No molecule in the vessel, and the animation stopped: the scene holds still.
    const still = await sample(seeded);
    await seeded.waitForTimeout(300);
    assert.equal((await sample(seeded)).picture, still.picture);

    await choose(seeded, 'Mode', 'Automatic');
    for (const caption of ['Automatic', 'Step One']) assert.equal((await closeBox(seeded)).caption, caption);
    await seeded.waitForFunction(() => !window.molvap.waiting());
    const again = await traceAgainst(seeded, 0);
    assert.deepEqual({ stray: again.stray, missing: again.missing }, { stray: [], missing: [] });
  });
});

test('Change Rate: its window, its bar and Return, kept across a reload', async () => {
  assert.equal(await rateWindow(page), null, 'hidden until chosen');
  await choose(page, 'Change Rate');
  const first = await rateWindow(page);
  assert.deepEqual({ ...first, dark: undefined },
    { speed: '51', position: 51, dark: undefined, menu: ['Return'] }, 'the first rate, 50');
  assert.ok(first.dark > 50, `"slowest", "fastest" and "Rate: " drawn: ${first.dark} dark pixels`);
  await pressOnRate(page, ...RATE_FIVE);
  assert.deepEqual({ ...(await rateWindow(page)), dark: undefined },
    { speed: '5', position: 5, dark: undefined, menu: ['Return'] });
  await shot('change-rate');
  const before = await page.evaluate(() => localStorage.getItem('molvap.dat'));
  assert.equal(before, null, 'nothing saved before Return');
  await chooseReturn(page);
  assert.equal(await rateWindow(page), null, 'Return hides the window');
  assert.equal(await page.evaluate(() => localStorage.getItem('molvap.dat')), '96\r\n', 'saved');

  await page.reload();
  await started(page);
  await choose(page, 'Change Rate');
  const kept = await rateWindow(page);
  assert.equal(kept.speed, '5', 'the saved rate after a reload');
  assert.equal(kept.position, 5);
  await chooseReturn(page);
});

test('nothing went wrong on the page', () => {
  assert.deepEqual(problems, []);
});
