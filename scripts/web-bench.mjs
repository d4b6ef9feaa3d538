// The browser edition's figures: the size of the wasm and of the site (raw and gzip) against
// the size budget (scripts/size-budget.mjs: the bench fails, naming what grew, when one is
// over), the time to first paint in headless chromium against a bare page's, in English and
// German, from the test's plain server, from the service worker's cache, and from a server
// that compresses and lets the browser keep the files as a school's does, one animation frame's
// cost in the page, and the page's processor share while stopped and while animating at
// rate 50 (the renderer process's processor time from /proc), the pace of the tour's ticks,
// and Lighthouse's scores (bench/web/lighthouse.mjs; its packages are installed from
// bench/web/package-lock.json when missing). Run from the repository's root after
// scripts/web-test.sh has built the site and installed the driver:
//   node scripts/web-bench.mjs [site]
// Prints a Markdown table. Timings are wall-clock sensitive: note the machine's load.
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { cpus, loadavg } from 'node:os';
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launch, serve, siteFile } from '../tests/web/browser.mjs';
import { judge, measure } from './size-budget.mjs';
import { serveSite } from './serve-site.mjs';
import { choose, closeBox } from '../tests/web/lab-actions.mjs';
import { compareFirstPaint, phaseLines } from '../bench/web/first-paint.mjs';

const SITE = resolve(process.argv[2] ?? 'build/web/site');
const FRAMES = 500;
const SECONDS = 5;
const TICKS = 100;  // USER_HZ on Linux

const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Every file of the site, its languages' folders too.
// (not the .gz and .br beside them, which a server sends in their place).
const siteFiles = (folder = SITE) => readdirSync(folder, { withFileTypes: true }).flatMap((entry) =>
  (entry.isDirectory() ? siteFiles(join(folder, entry.name)) : [join(folder, entry.name)]))
  .filter((file) => !/\.(gz|br)$/.test(file));

function sizes() {
  let raw = 0;
  let gzip = 0;
  const files = siteFiles();
  for (const file of files) {
    const bytes = readFileSync(file);
    raw += bytes.length;
    gzip += gzipSync(bytes, { level: 9 }).length;
  }
  const wasm = readFileSync(join(SITE, siteFile('molvap.wasm', SITE)));
  // What a first visit in English transfers from a server that sends the .br files.
  const start = ['index.html', 'start.js', 'main.js', 'startcheck.js', 'molvap.css', 'molvap.wasm',
                 'DejaVuSans.woff2'].map((plain) => join(SITE, siteFile(plain, SITE)));
  const firstVisit = start.reduce((sum, file) => sum + statSync(existsSync(`${file}.br`) ? `${file}.br` : file).size, 0);
  const fonts = files.filter((file) => /\.(ttf|woff2?)$/.test(file))
    .map((file) => `${file.slice(SITE.length + 1)} ${kb(statSync(file).size)}`);
  return { wasm: wasm.length, wasmGzip: gzipSync(wasm, { level: 9 }).length, raw, gzip,
           files: files.length, fonts, firstVisit };
}

// The renderer processes of the chromium that uses `profile`: the descendants of its browser
// process (other chromiums on the machine, another checkout's tests among them, are not
// counted).
function renderers(profile) {
  const processes = [];
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const line = readFileSync(`/proc/${entry}/cmdline`, 'latin1');
      const parent = Number(readFileSync(`/proc/${entry}/stat`, 'latin1').split(') ')[1].split(' ')[1]);
      processes.push({ pid: Number(entry), parent, line });
    } catch { /* gone meanwhile */ }
  }
  const ours = new Set(processes.filter(({ line }) => line.includes(`--user-data-dir=${profile}`) &&
                                                      !line.includes('--type=')).map(({ pid }) => pid));
  for (let grown = true; grown;) {
    grown = false;
    for (const { pid, parent } of processes) {
      if (ours.has(parent) && !ours.has(pid)) {
        ours.add(pid);
        grown = true;
      }
    }
  }
  return processes.filter(({ pid, line }) => ours.has(pid) && line.includes('--type=renderer')).map(({ pid }) => pid);
}

// null for a process that has gone (another chromium's, on a machine running tests too).
const cpuTicks = (pid) => {
  try {
    const fields = readFileSync(`/proc/${pid}/stat`, 'latin1').split(') ')[1].split(' ');
    return Number(fields[11]) + Number(fields[12]);  // utime + stime
  } catch {
    return null;
  }
};

// Processor share of the given processes over `seconds` of wall time.
async function share(pids, seconds) {
  const before = pids.map(cpuTicks);
  const start = performance.now();
  await new Promise((wait) => setTimeout(wait, seconds * 1000));
  const wall = (performance.now() - start) / 1000;
  const used = pids.map(cpuTicks).reduce((sum, ticks, i) =>
    (ticks === null || before[i] === null ? sum : sum + ticks - before[i]), 0) / TICKS;
  return (100 * used) / wall;
}

const server = await serve(SITE);
// The site's service worker would answer the loads after the first: it is measured apart.
const browser = await launch({ serviceWorkers: 'block' });
const page = browser.context.pages()[0] ?? await browser.context.newPage();

// Time to first paint: from the navigation's start to the first browser frame after the
// program painted its scene (median of 5 loads).
const paints = [];
for (let load = 0; load < 5; ++load) {
  await page.goto(server.url);
  await page.waitForFunction(() => window.molvap?.ready === true);
  paints.push(await page.evaluate(() => new Promise((done) =>
    requestAnimationFrame(() => done(performance.now())))));
}

// Fifty molecules (the moles bar at its end) and Start; then frames run back to back in
// the page, each painted into the store and shown on the canvas, with no timer between.
await page.keyboard.press('Tab');
await page.keyboard.press('Tab');
await page.keyboard.press('End');
await page.keyboard.press('Alt+s');
// A frame here is the pump's whole loop at rate 50: its idle passes, the frame's drawing
// and the copy of the changed pixels to the canvas (median of 5 runs of FRAMES / 5).
const frameUs = median(await page.evaluate((frames) => {
  const { exports } = window.molvap;
  exports.molvap_run_frames(20);
  const runs = [];
  for (let run = 0; run < 5; ++run) {
    const start = performance.now();
    exports.molvap_run_frames(frames / 5);
    runs.push(((performance.now() - start) * 1000) / (frames / 5));
  }
  return runs;
}, FRAMES));

const pids = renderers(browser.profile);
if (pids.length === 0) throw new Error('no renderer process found');
await page.waitForTimeout(500);
const animating = await share(pids, SECONDS);
await page.keyboard.press('Alt+p');
await page.waitForTimeout(1000);
const stopped = await share(pids, SECONDS);

// Tour ticks on the real clock: the moments the pressure text changes in steps one and two
// (100 and 30 ticks, one change a tick), taken in the page; a tick asks for 0.10 s.
await page.goto(server.url);
await page.waitForFunction(() => window.molvap?.ready === true);
await page.evaluate(() => {
  const pressure = document.querySelectorAll('#controls .static-text')[3];
  window.tickTimes = [];
  new MutationObserver(() => window.tickTimes.push(performance.now()))
    .observe(pressure, { childList: true, characterData: true, subtree: true });
});
const tickMs = [];
const stepTicks = async (captions) => {
  for (const caption of captions) {
    if ((await closeBox(page)).caption !== caption) throw new Error(`not the box ${caption}`);
  }
  await page.waitForFunction(() => !window.molvap.waiting(), null, { timeout: 60000 });
  const times = await page.evaluate(() => window.tickTimes.splice(0));
  for (let i = 1; i < times.length; ++i) tickMs.push(times[i] - times[i - 1]);
  return times.length;
};
await choose(page, 'Mode', 'Automatic');
const ticksOne = await stepTicks(['Automatic', 'Step One']);
await choose(page, 'Next');
const ticksTwo = await stepTicks(['Step Two']);
if (ticksOne !== 100 || ticksTwo !== 30) throw new Error(`ticks seen: ${ticksOne}, ${ticksTwo}`);

await browser.close();
server.close();

// The page's first paint against a bare page's that only fetches and compiles the same
// program and fills a rectangle (bench/web/), loaded in turn, 8 of each.
const againstBare = await compareFirstPaint(SITE, 8);
// And a page in another language, which fetches its catalogue, painted texts and books too.
const againstBareGerman = await compareFirstPaint(SITE, 8, '?lang=de');
// A repeat visit, answered by the site's service worker from its cache.
const fromWorker = await compareFirstPaint(SITE, 8, '', { fromWorker: true });
const fromWorkerGerman = await compareFirstPaint(SITE, 8, '?lang=de', { fromWorker: true });
// Both pages again from the site's own server, which sends what a school's server sends
// (compressed files, hashed names kept for a year): the browser's cache holds the program
// and the page's files for both alike, as at the next lesson.
const fromSchool = await compareFirstPaint(SITE, 8, '', { school: true });
const fromSchoolGerman = await compareFirstPaint(SITE, 8, '?lang=de', { school: true });

// Lighthouse over the site as scripts/web.sh serves it (compressed, hashed names kept).
let scores = null;
try {
  const benchFolder = resolve('bench/web');
  if (!existsSync(join(benchFolder, 'node_modules/lighthouse'))) {
    execFileSync('npm', ['ci', '--no-audit', '--no-fund', '--loglevel=error'],
                 { cwd: benchFolder, stdio: 'inherit', env: { ...process.env, PUPPETEER_SKIP_DOWNLOAD: '1' } });
  }
  const { lighthouseScores } = await import('../bench/web/lighthouse.mjs');
  const lighthouseServer = await serveSite(SITE, 0);
  try {
    scores = await lighthouseScores(`http://127.0.0.1:${lighthouseServer.address().port}/`);
  } finally {
    lighthouseServer.close();
  }
} catch (error) {
  scores = error;
}

// The same frame natively, from the desktop's benchmark when a release build of it exists.
const BENCH = resolve(process.env.MOLVAP_BENCH_BINARY ?? 'build/bench/bench/molvap_bench');
let nativeUs = null;
if (existsSync(BENCH)) {
  const report = JSON.parse(execFileSync(BENCH, [
    '--benchmark_filter=BM_AnimationFrameFiftyMolecules$', '--benchmark_repetitions=5',
    '--benchmark_report_aggregates_only=true', '--benchmark_format=json'], { encoding: 'utf8' }));
  const row = report.benchmarks.find((entry) => entry.aggregate_name === 'median');
  nativeUs = row.real_time;
}

const site = sizes();
const version = readFileSync('/proc/version', 'latin1').split(' ')[2];
console.log(`Browser edition, ${new Date().toISOString()}, headless chromium, ${cpus().length} cores ` +
            `(${cpus()[0].model}), kernel ${version}, load average ${loadavg().map((l) => l.toFixed(2)).join(' ')}`);
console.log('');
console.log('| Figure | Measured |');
console.log('|---|---|');
console.log(`| molvap.wasm, raw / gzip | ${kb(site.wasm)} / ${kb(site.wasmGzip)} |`);
console.log(`| A first visit in English as a server sends it (.br: page, scripts, style, program, font) | ${kb(site.firstVisit)} |`);
console.log(`| Whole site (${site.files} files), raw / gzip | ${kb(site.raw)} / ${kb(site.gzip)} |`);
console.log(`| The page's fonts, cut to its texts | ${site.fonts.join(', ')} |`);
// The single offline file that scripts/web.sh makes beside the site.
const OFFLINE = join(SITE, '..', 'molvap.html');
const offline = existsSync(OFFLINE) ? readFileSync(OFFLINE) : null;
console.log(`| molvap.html, the single offline file, raw / gzip | ${offline === null ? `not measured (no ${OFFLINE})`
  : `${kb(offline.length)} / ${kb(gzipSync(offline, { level: 9 }).length)}`} |`);
console.log(`| Navigation to first paint, headless chromium (median of 5) | ${median(paints).toFixed(0)} ms ` +
            `(${Math.min(...paints).toFixed(0)}-${Math.max(...paints).toFixed(0)}) |`);
for (const [what, result] of [['', againstBare], [', German (?lang=de)', againstBareGerman],
                              [', a repeat visit from the service worker\'s cache', fromWorker],
                              [', German, a repeat visit from the service worker\'s cache', fromWorkerGerman],
                              [', from a server set up as docs/browser.md says (compressed, kept a year)', fromSchool],
                              [', German, from a server set up as docs/browser.md says', fromSchoolGerman]]) {
  const range = ([low, high]) => `${low.toFixed(0)}-${high.toFixed(0)}`;
  console.log(`| First paint${what}: the page against a bare page with the same program (median of 8 each, alternating; quartiles) | ` +
              `${result.page.toFixed(0)} ms (${range(result.spreads.page)}) against ${result.bare.toFixed(0)} ms ` +
              `(${range(result.spreads.bare)}): ${result.ratio.toFixed(2)} times |`);
  console.log(`| The same, the first frame after ready by the page's own clock (no driver round trips) | ` +
              `${result.pageFrame.toFixed(0)} ms (${range(result.spreads.pageFrame)}) against ${result.bareFrame.toFixed(0)} ms ` +
              `(${range(result.spreads.bareFrame)}): ${result.frameRatio.toFixed(2)} times |`);
  console.log(`| The page's moments${what} (median, ms from the navigation) | ${phaseLines(result.pagePhases).join(', ')} |`);
}
console.log(`| The bare page's moments (median, ms from the navigation) | ${phaseLines(againstBare.barePhases).join(', ')} |`);
console.log(`| One frame of the pump at rate 50, 50 molecules, drawn and shown, in the page (wall, median of 5) | ${frameUs.toFixed(0)} us |`);
console.log(`| One animation frame, 50 molecules, drawn only, natively (desktop benchmark, wall, median of 5) | ` +
            `${nativeUs === null ? `not measured (no ${BENCH})` : `${nativeUs.toFixed(0)} us`} |`);
console.log(`| Processor, page stopped (renderer, ${SECONDS} s) | ${stopped.toFixed(2)} % |`);
console.log(`| Processor, page animating at rate 50, 50 molecules (renderer, ${SECONDS} s) | ` +
            `${animating.toFixed(2)} % |`);
console.log(`| Tour tick on the real clock, steps one and two (${tickMs.length} tick-to-tick intervals, 100 ms asked), ` +
            `median / worst | ${median(tickMs).toFixed(1)} ms / ${Math.max(...tickMs).toFixed(1)} ms |`);
if (scores instanceof Error) {
  console.log(`| Lighthouse | not measured: ${scores.message.split('\n')[0]} |`);
} else {
  for (const [form, categories] of Object.entries(scores)) {
    const { metrics, runs, ...rest } = categories;
    console.log(`| Lighthouse, ${form === 'phone' ? 'mobile (a simulated phone and network)' : 'desktop'}, ` +
                `the median of ${runs.length} runs (performance ${runs.join(', ')}): ` +
                `performance / accessibility / best practices | ${Object.values(rest).map(({ score }) => score).join(' / ')}` +
                `${Object.values(rest).some(({ short }) => short.length > 0) ? ` (short of full marks: ${Object.values(rest).flatMap(({ short }) => short).join(', ')})` : ''}; ` +
                `${Object.entries(metrics).map(([id, value]) => `${id} ${value}`).join(', ')} |`);
  }
}

// The size budget, as the build checks it; the bench fails when one is over.
const OFFLINE_FILE = join(SITE, '..', 'molvap.html');
if (existsSync(OFFLINE_FILE)) {
  const { lines, over } = judge(measure(join(SITE, siteFile('molvap.wasm', SITE)), OFFLINE_FILE));
  console.log('');
  console.log(`Size budget (scripts/size-budget.mjs): ${lines.join('; ')}`);
  if (over.length > 0) {
    console.error(`Over the size budget: ${over.join('; ')}`);
    process.exitCode = 1;
  }
}
