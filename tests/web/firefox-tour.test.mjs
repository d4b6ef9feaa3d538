// The tour in Debian's Firefox ESR, headless, on the real clock: step one ticks on the
// screen while the page answers and leaves its trace, Next runs the other five steps, and
// the completion box returns the lab to manual mode. Read from the browser's screenshots and
// the page's own elements. Run by scripts/web-test.sh when firefox-esr is installed.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { serve } from './browser.mjs';
import { decodePng, openFirefox } from './firefox.mjs';
import { plotArea, traceErrors, tourTraces } from './tour-trace.mjs';

const SITE = resolve(process.env.MOLVAP_SITE ?? 'build/web/site');
const SHOTS = process.env.MOLVAP_SHOTS;

let server;
let firefox;

before(async () => {
  server = await serve(SITE);
  firefox = await openFirefox();
});

after(async () => {
  await firefox?.close();
  server?.close();
});

const waiting = () => firefox.evaluate('window.molvap.waiting()');

// Closes the message box that must come now with OK, by the mouse; returns its caption.
async function closeBox() {
  await firefox.until(`document.querySelector('dialog.message-box[open]') !== null`);
  const caption = await firefox.evaluate(
    `document.querySelector('dialog.message-box[open] .caption').textContent`);
  await firefox.click('dialog.message-box[open] button');
  await firefox.until(`document.querySelector('dialog.message-box[aria-label="${caption}"]') === null`);
  return caption;
}

const menuItem = (name) => firefox.evaluate(`(() => {
  const item = [...document.querySelectorAll('#menubar [data-command]')]
    .find((element) => element.getAttribute('aria-label') === ${JSON.stringify(name)});
  return { enable: Number(item.dataset.enable ?? 0), checked: item.classList.contains('checked') };
})()`);

// The state graph as the screenshot shows it, against tour step `step` (null for none).
async function traceOnScreen(step, name) {
  const bytes = await firefox.screenshot();
  if (SHOTS) writeFileSync(`${SHOTS}/${name}.png`, bytes);
  const { width, pixels } = decodePng(bytes);
  const { top, left, B } = await firefox.evaluate(`(() => {
    const box = document.getElementById('scene').getBoundingClientRect();
    return { top: box.top, left: box.left, B: document.getElementById('lab').clientHeight };
  })()`);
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
  await firefox.navigate(server.url);
  await firefox.until('window.molvap?.ready === true');
  assert.equal((await traceOnScreen(null, 'firefox-tour-start')).dark, 0, 'no graph before the tour');

  await firefox.click('#menubar .entry[aria-label="Mode"]');
  await firefox.click('#menubar [aria-label="Automatic"]');
  assert.equal(await closeBox(), 'Automatic');
  assert.equal(await closeBox(), 'Step One');
  // The page answers while the step waits out its ticks, and shows them one by one.
  const pressures = new Set();
  while (await waiting()) {
    pressures.add(await firefox.evaluate(
      `[...document.querySelectorAll('#controls .static-text')][3].textContent`));
    await new Promise((wait) => setTimeout(wait, 60));
  }
  assert.ok(pressures.size >= 5, `pressures seen during the ticks: ${[...pressures]}`);
  const trace = await traceOnScreen(0, 'firefox-tour-step-one');
  assert.deepEqual({ stray: trace.stray, missing: trace.missing }, { stray: [], missing: [] });

  for (const caption of ['Step Two', 'Step Three', 'Step Four', 'Step Five', 'Step Six']) {
    await firefox.click('#menubar .entry[aria-label="Next"]');
    assert.equal(await closeBox(), caption);
    await firefox.until('!window.molvap.waiting()');
  }
  const six = await traceOnScreen(5, 'firefox-tour-step-six');
  assert.deepEqual({ stray: six.stray, missing: six.missing }, { stray: [], missing: [] });

  await firefox.click('#menubar .entry[aria-label="Next"]');
  assert.equal(await closeBox(), 'You are completed!');
  await firefox.until('!window.molvap.waiting()');
  assert.deepEqual(await menuItem('Manual'), { enable: 2, checked: true });
  assert.deepEqual(await menuItem('Next'), { enable: 1, checked: false });
  // The reset's repaint erases the graph.
  await firefox.until(`[...document.querySelectorAll('#controls .static-text')][3].textContent === ' 0.000 atm'`);
  await new Promise((wait) => setTimeout(wait, 200));
  assert.equal((await traceOnScreen(null, 'firefox-tour-done')).dark, 0);
});
