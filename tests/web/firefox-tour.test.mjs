// The tour in Debian's Firefox ESR, headless, on the real clock: step one ticks on the
// screen while the page answers and leaves its trace, Next runs the other five steps, and
// the completion box returns the lab to manual mode. Read from the browser's screenshots and
// the page's own elements. Run by scripts/web-test.sh when firefox-esr is installed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { firefoxForFile } from './firefox.mjs';
import { barTexts, choose, closeBox, load, menuState } from './lab-actions.mjs';
import { plotArea, traceErrors, tourTraces } from './tour-trace.mjs';

let server;
let firefox;
firefoxForFile((opened) => ({ firefox, server } = opened));

const waiting = () => firefox.evaluate(() => window.molvap.waiting());
const caption = async () => (await closeBox(firefox)).caption;

// The state graph as the screenshot shows it, against tour step `step` (null for none).
async function traceOnScreen(step, name) {
  const { width, pixels } = await firefox.screenshot(name);
  const { top, left, B } = await firefox.evaluate(() => {
    const box = document.getElementById('scene').getBoundingClientRect();
    return { top: box.top, left: box.left, B: document.getElementById('lab').clientHeight };
  });
  const area = plotArea(B);
  const dark = [];
  for (let y = area.top; y < area.bottom; ++y) {
    for (let x = area.left; x < area.right; ++x) {
      const i = ((y + top) * width + x + left) * 3;
      if (pixels[i] < 100 && pixels[i + 1] < 100 && pixels[i + 2] < 100) dark.push([x, y]);
    }
  }
  return { dark: dark.length, ...traceErrors(dark, step === null ? [] : tourTraces(B)[step], area) };
}

test('Firefox ESR runs the tour: ticks on the screen, the trace, the completion box', async () => {
  await load(firefox, server.url);
  assert.equal((await traceOnScreen(null, 'firefox-tour-start')).dark, 0, 'no graph before the tour');

  await choose(firefox, 'Mode', 'Automatic');
  assert.equal(await caption(), 'Automatic');
  assert.equal(await caption(), 'Step One');
  // The page answers while the step waits out its ticks, and shows them one by one.
  const pressures = new Set();
  while (await waiting()) {
    pressures.add((await barTexts(firefox))[3]);
    await new Promise((wait) => setTimeout(wait, 60));
  }
  assert.ok(pressures.size >= 5, `pressures seen during the ticks: ${[...pressures]}`);
  const trace = await traceOnScreen(0, 'firefox-tour-step-one');
  assert.deepEqual({ stray: trace.stray, missing: trace.missing }, { stray: [], missing: [] });

  for (const step of ['Step Two', 'Step Three', 'Step Four', 'Step Five', 'Step Six']) {
    await choose(firefox, 'Next');
    assert.equal(await caption(), step);
    await firefox.waitForFunction(() => !window.molvap.waiting());
  }
  const six = await traceOnScreen(5, 'firefox-tour-step-six');
  assert.deepEqual({ stray: six.stray, missing: six.missing }, { stray: [], missing: [] });

  await choose(firefox, 'Next');
  assert.equal(await caption(), 'You are completed!');
  await firefox.waitForFunction(() => !window.molvap.waiting());
  assert.deepEqual(await menuState(firefox, 'Manual'), { enable: 2, checked: true });
  assert.deepEqual(await menuState(firefox, 'Next'), { enable: 1, checked: false });
  // The reset's repaint erases the graph.
  await firefox.waitForFunction(() =>
    document.querySelectorAll('#controls .static-text')[3].textContent === ' 0.000 atm');
  await new Promise((wait) => setTimeout(wait, 200));
  assert.equal((await traceOnScreen(null, 'firefox-tour-done')).dark, 0);
  assert.deepEqual(firefox.problems, []);
});
