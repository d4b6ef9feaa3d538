// The page's half of scripts/soak-day.sh: the lab in Debian's headless chromium at the
// fastest rate (1) for SECONDS with R pressed every second, then the whole tour twice, as
// a user drives it (Alt+S, R, Mode ▸ Automatic, OK on each box, Next). Every minute, after a
// full garbage collection: the JS heap in use, the program's wasm memory, the DOM's nodes and
// event listeners (the DevTools protocol's counters) and the renderer's resident memory.
// At the end the table window's grid gives the rows. Run from the repository's root after
// scripts/web.sh has built the site and scripts/web-test.sh has installed the driver:
//   node scripts/soak-page.mjs [SECONDS] [site]
// Prints the samples and the growth after the first minute against the goal (1 MB beyond
// the table's own rows); exits 1 only when the run did not get through.
import { readdirSync, readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { launch, serve } from '../tests/web/browser.mjs';
import { choose, closeBox, started } from '../tests/web/lab-actions.mjs';

const SECONDS = Number(process.argv[2] ?? 600);
const SITE = resolve(process.argv[3] ?? 'build/web/site');
const MINUTE = 60_000;
const ROW_BYTES = 64;  // sizeof(StateRow), the same in wasm32
const GRID = '.owned-window [role="grid"]';
const STATE = 'V=0.50&n=0.200&T=298&vars=nP';
// The tour's boxes in their order, after Mode ▸ Automatic's own.
const STEPS = ['Step One', 'Step Two', 'Step Three', 'Step Four', 'Step Five', 'Step Six'];

const kb = (bytes) => Math.round(bytes / 1024);

// The renderer processes of this run's chromium, known by its profile folder.
function renderers() {
  const found = [];
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const line = readFileSync(`/proc/${entry}/cmdline`, 'latin1');
      if (line.includes('--type=renderer') && line.includes('molvap-chromium-')) found.push(entry);
    } catch { /* gone meanwhile */ }
  }
  return found;
}
const residentKb = (pids) => pids.reduce((sum, pid) => {
  try {
    return sum + Number(/VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${pid}/status`, 'latin1'))[1]);
  } catch {
    return sum;
  }
}, 0);

const server = await serve(SITE);
const browser = await launch();
const page = browser.context.pages()[0] ?? await browser.context.newPage();
const problems = [];
page.on('pageerror', (error) => problems.push(error.message));
page.on('console', (message) => message.type() === 'error' && problems.push(message.text()));
let status = 0;

try {
  // The fastest rate is the stored setting; each update of the scene's canvas is counted.
  await page.addInitScript(() => {
    window.soakShows = 0;
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
      if (this.canvas.id === 'scene') ++window.soakShows;
      return put.apply(this, args);
    };
  });
  await page.goto(server.url);
  await started(page);
  await page.evaluate(() => localStorage.setItem('molvap.dat', '1\r\n'));
  // The lab opens with 0.2 mol, fifty molecules, so that every frame moves something.
  await page.goto(`${server.url}#${STATE}`);
  await started(page);
  const pids = renderers();
  const cdp = await page.context().newCDPSession(page);

  const start = Date.now();
  const samples = [];
  const sample = async (when) => {
    await cdp.send('HeapProfiler.collectGarbage');
    const { usedSize } = await cdp.send('Runtime.getHeapUsage');
    const { nodes, jsEventListeners } = await cdp.send('Memory.getDOMCounters');
    const { wasm, shows } = await page.evaluate(() => ({
      wasm: window.molvap?.exports.memory.buffer.byteLength ?? 0, shows: window.soakShows }));
    samples.push({ t: Math.round((Date.now() - start) / 1000), heap: usedSize, wasm, nodes,
                   listeners: jsEventListeners, rss: residentKb(pids), shows, when });
  };

  // The fastest rate, a row every second, a sample every minute.
  await page.keyboard.press('Alt+s');
  await sample('animating');
  let presses = 0;
  let nextSample = start + MINUTE;
  while (Date.now() - start < SECONDS * 1000) {
    const due = start + (presses + 1) * 1000;
    await page.waitForTimeout(Math.max(0, due - Date.now()));
    await page.keyboard.press('r');
    ++presses;
    if (Date.now() >= nextSample) {
      await sample('animating');
      nextSample += MINUTE;
    }
  }
  const animated = (Date.now() - start) / 1000;
  await sample('end of the animation');
  const showsAnimating = samples.at(-1).shows;

  // The tour twice, each step waited out on the real clock.
  const tourStart = Date.now();
  let tours = 0;
  for (let tour = 0; tour < 2; ++tour) {
    await choose(page, 'Mode', 'Automatic');
    if ((await closeBox(page)).caption !== 'Automatic') throw new Error('no box Automatic');
    for (const [i, caption] of STEPS.entries()) {
      if (i > 0) await choose(page, 'Next');
      const box = await closeBox(page);
      if (box.caption !== caption) throw new Error(`the box ${box.caption}, not ${caption}`);
      await page.waitForFunction(() => !window.molvap.waiting(), null, { timeout: 60_000 });
    }
    await choose(page, 'Next');
    if ((await closeBox(page)).caption !== 'You are completed!') throw new Error('no end box');
    ++tours;
    await page.waitForTimeout(2000);
    await sample(`after tour ${tours}`);
  }
  const tourSeconds = (Date.now() - tourStart) / 1000;

  await choose(page, 'Data', 'Table…');
  await page.waitForSelector(GRID);
  const rows = await page.evaluate((grid) =>
    Number(document.querySelector(grid).getAttribute('aria-rowcount')) - 1, GRID);

  console.log(`Page: headless chromium, ${SITE}, rate 1, 50 molecules`);
  console.log(`  animating ${animated.toFixed(0)} s with R every second (${presses} presses), ` +
              `${showsAnimating} canvas updates (${(showsAnimating / animated).toFixed(0)} a second)`);
  console.log(`  the tour twice in ${tourSeconds.toFixed(0)} s: ${tours} of 2 completed`);
  console.log(`  rows in the table at the end: ${rows} (R presses + 2 tours of 210 ticks = ${presses + 420})`);
  console.log('  min   t(s)  JS heap(kB)  wasm(kB)  DOM nodes  listeners  renderer RSS(kB)  when');
  for (const s of samples) {
    console.log(`  ${String(Math.floor(s.t / 60)).padStart(3)}  ${String(s.t).padStart(5)}  ` +
                `${String(kb(s.heap)).padStart(11)}  ${String(kb(s.wasm)).padStart(8)}  ` +
                `${String(s.nodes).padStart(9)}  ${String(s.listeners).padStart(9)}  ` +
                `${String(s.rss).padStart(16)}  ${s.when}`);
  }
  const base = samples.find((s) => s.t >= 60);
  const last = samples.at(-1);
  if (base) {
    const allowance = rows * ROW_BYTES * 2;
    const growth = { heap: last.heap - base.heap, wasm: last.wasm - base.wasm };
    const met = growth.heap + growth.wasm <= 1024 * 1024 + allowance;
    console.log(`  growth after the first minute (from ${base.t} s): JS heap ${kb(growth.heap)} kB, ` +
                `wasm ${kb(growth.wasm)} kB, DOM nodes ${last.nodes - base.nodes}, ` +
                `listeners ${last.listeners - base.listeners}, renderer RSS ${last.rss - base.rss} kB`);
    console.log(`  goal: heap and wasm together at most 1024 kB + ${kb(allowance)} kB for the rows: ` +
                `${met ? 'met' : 'MISSED'}`);
  } else {
    console.log('  no sample after the first minute');
  }
  console.log(`  page errors: ${problems.length === 0 ? 'none' : problems.join('; ')}`);
  if (tours !== 2 || problems.length > 0) status = 1;
} catch (error) {
  console.error(`soak-page: ${error.stack ?? error}`);
  status = 1;
} finally {
  await browser.close();
  server.close();
}
process.exit(status);
