// The page's first paint against a bare page's (bench/web/bare.html: the same program fetched
// and compiled, one rectangle filled), loaded in turn from the same server in the same
// headless chromium, and where the page's time goes. scripts/web-bench.mjs reports it; on
// its own it prints the figures:
//   node bench/web/first-paint.mjs [site] [runs] [query, e.g. ?lang=de] [--school]
import { mkdtempSync, readdirSync, rmSync, symlinkSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launch, serve } from '../../tests/web/browser.mjs';
import { serveSite } from '../../scripts/serve-site.mjs';

const HERE = dirname(fileURLToPath(import.meta.url));
export const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Moments of a load, in the page's own clock (ms from the navigation's start), taken by
// wrapping what both pages call: the program's compilation and instantiation, and the
// moment each says it is ready (main.js sets window.molvap, bare.js window.bare).
export function watchStart() {
  const moments = {};
  window.startMoments = moments;
  const mark = (name) => { moments[name] ??= performance.now(); };
  const { compileStreaming, instantiate } = WebAssembly;
  WebAssembly.compileStreaming = function (...args) {
    mark('compileCalled');
    return compileStreaming.apply(this, args).then((program) => { mark('compiled'); return program; });
  };
  // The program's first calls to the page: its first control, and its first picture shown.
  const watched = { create_static_text: 'firstControl', show: 'firstShown', menu_item: 'firstMenuItem' };
  WebAssembly.instantiate = function (...args) {
    mark('instantiateCalled');
    const page = args[1]?.molvap;
    if (page) {
      for (const [name, moment] of Object.entries(watched)) {
        const call = page[name];
        if (typeof call === 'function') page[name] = (...callArgs) => { mark(moment); return call(...callArgs); };
      }
    }
    return instantiate.apply(this, args).then((result) => { mark('instantiated'); return result; });
  };
  for (const name of ['molvap', 'bare']) {
    let value;
    Object.defineProperty(window, name, {
      configurable: true,
      get: () => value,
      set: (given) => {
        mark('ready');
        if (given?.ready) requestAnimationFrame(() => mark('readyFrame'));
        value = given;
      },
    });
  }
  document.fonts?.addEventListener('loadingdone', () => mark('fontLoaded'));
  // main.js marks the page as its first deed: the moment the rest of the page's script runs.
  new MutationObserver(() => {
    if (document.documentElement.hasAttribute('data-scripts-ran')) mark('mainRan');
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-scripts-ran'] });
}

// One load: from the navigation's start to the first frame after the page said it is ready,
// with the moments on the way.
export async function load(page, url, ready) {
  await page.goto(url);
  await page.waitForFunction(ready, null, { timeout: 60000 });
  return page.evaluate(() => new Promise((done) => requestAnimationFrame(() => {
    // By the plain name: the site's carry their content's hash before the extension.
    const resource = (name) => performance.getEntriesByType('resource')
      .find((entry) => { const file = new URL(entry.name).pathname.replace(/\.[0-9a-f]{12}(?=\.\w+$)/, '');
                         return file.endsWith(name); })?.responseEnd;
    const [navigation] = performance.getEntriesByType('navigation');
    done({ ...window.startMoments, firstPaint: performance.now(),
           domContentLoaded: navigation.domContentLoadedEventEnd, loadEvent: navigation.loadEventStart,
           wasmArrived: resource('molvap.wasm'), fontArrived: resource('DejaVuSans.woff2') ?? resource('DejaVuSans.ttf'),
           mainArrived: resource('main.js'), startArrived: resource('start.js'),
           styleArrived: resource('molvap.css'),
           // A page in another language waits for these too (only the files' transfer, the
           // start's share of it being to ask for them first thing).
           catalogueArrived: resource('.mo'), stampsArrived: resource('.stamps'),
           helpArrived: performance.getEntriesByType('resource')
             .filter((entry) => new URL(entry.name).pathname.includes('/help/'))
             .reduce((last, entry) => Math.max(last ?? 0, entry.responseEnd), undefined) });
  })));
}

// The site's files and the bare page side by side in one folder, served as one site; the
// program's name as the site names it.
function bothPages(site) {
  const folder = mkdtempSync(join(tmpdir(), 'molvap-bare-'));
  for (const name of readdirSync(site)) symlinkSync(join(site, name), join(folder, name));
  for (const name of ['bare.html', 'bare.js']) symlinkSync(join(HERE, name), join(folder, name));
  // The bare page asks for the program by its plain name, unless told the site's.
  const program = readdirSync(site).find((name) => /^molvap\.[0-9a-f]{12}\.wasm$/.test(name));
  if (program) symlinkSync(join(site, program), join(folder, 'molvap.wasm'));
  return { folder, program };
}

// The test's plain server (every file sent whole, nothing said of keeping it: the browser
// fetches everything again at every load), or with `school` the site's own server, which
// sends what a school's server sends as docs/browser.md sets it up: the compressed files, and
// the files whose names carry their content's hash kept for a year, which the browser then
// takes from its cache (and the compiled program with them) for the page and the bare page
// alike.
async function servePages(folder, school) {
  if (!school) return serve(folder);
  const server = await serveSite(folder, 0);
  return { url: `http://127.0.0.1:${server.address().port}/`,
           close: () => { server.close(); server.closeAllConnections?.(); } };
}

// `runs` loads of each, alternating which goes first, after one of each unmeasured (from the
// plain server both fetch every file again at each load; from the school's, the browser's
// cache then holds the program for both alike).
// With `fromWorker`, the page's loads after the first are a repeat visit answered by the
// site's service worker from its cache; without it, workers are kept off and every load
// comes from the server (through the browser's own cache, where the server lets it keep).
export async function compareFirstPaint(site, runs = 8, query = '', { fromWorker = false, school = false } = {}) {
  const { folder, program } = bothPages(resolve(site));
  const server = await servePages(folder, school);
  const browser = await launch({ serviceWorkers: fromWorker ? 'allow' : 'block' });
  try {
    await browser.context.addInitScript(watchStart);
    const tab = browser.context.pages()[0] ?? await browser.context.newPage();
    const loadPage = () => load(tab, `${server.url}${query}`, () => window.molvap?.ready === true);
    const bareUrl = school && program ? `bare.html?program=${program}` : 'bare.html';
    const loadBare = () => load(tab, `${server.url}${bareUrl}`, () => window.bare?.ready === true);
    await loadPage();
    if (fromWorker) {
      // Until the worker answers the page: installed, active and in control.
      await tab.evaluate(() => navigator.serviceWorker.ready);
      await loadPage();
      if (!(await tab.evaluate(() => navigator.serviceWorker.controller !== null))) {
        throw new Error('the service worker does not answer the page');
      }
    }
    await loadBare();
    const pageLoads = [];
    const bareLoads = [];
    for (let run = 0; run < runs; ++run) {
      if (run % 2 === 0) {
        pageLoads.push(await loadPage());
        bareLoads.push(await loadBare());
      } else {
        bareLoads.push(await loadBare());
        pageLoads.push(await loadPage());
      }
    }
    const page = median(pageLoads.map((moments) => moments.firstPaint));
    const bare = median(bareLoads.map((moments) => moments.firstPaint));
    // The same moment by the page's own clock: the first frame after it said it is ready,
    // without the driver's polling and round trips, which the page pays more of than the
    // bare page (its load event comes after its start, so the driver begins to poll later).
    const pageFrame = median(pageLoads.map((moments) => moments.readyFrame));
    const bareFrame = median(bareLoads.map((moments) => moments.readyFrame));
    const spread = (loads, key) => {
      const sorted = loads.map((moments) => moments[key]).sort((a, b) => a - b);
      return [sorted[Math.floor(sorted.length / 4)], sorted[Math.floor((3 * sorted.length) / 4)]];
    };
    const phases = (loads) => Object.fromEntries(Object.keys(loads[0])
      .filter((key) => loads.every((moments) => typeof moments[key] === 'number'))
      .map((key) => [key, median(loads.map((moments) => moments[key]))]));
    return { page, bare, ratio: page / bare, pageFrame, bareFrame, frameRatio: pageFrame / bareFrame,
             spreads: { page: spread(pageLoads, 'firstPaint'), bare: spread(bareLoads, 'firstPaint'),
                        pageFrame: spread(pageLoads, 'readyFrame'), bareFrame: spread(bareLoads, 'readyFrame') },
             pageLoads, bareLoads,
             pagePhases: phases(pageLoads), barePhases: phases(bareLoads) };
  } finally {
    await browser.close();
    server.close();
    rmSync(folder, { recursive: true, force: true });
  }
}

// The medians of the moments, in the order they came, as one line each.
export function phaseLines(phases) {
  return Object.entries(phases).sort(([, a], [, b]) => a - b)
    .map(([name, ms]) => `${name} ${ms.toFixed(1)} ms`);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [site = 'build/web/site', runs = '8', query = ''] = process.argv.slice(2).filter((arg) => arg !== '--school');
  const result = await compareFirstPaint(site, Number(runs), query, { school: process.argv.includes('--school') });
  console.log(`page ${result.page.toFixed(1)} ms, bare ${result.bare.toFixed(1)} ms, ` +
              `ratio ${result.ratio.toFixed(2)}; in the page's clock ${result.pageFrame.toFixed(1)} ms ` +
              `against ${result.bareFrame.toFixed(1)} ms, ratio ${result.frameRatio.toFixed(2)}`);
  console.log(`page: ${phaseLines(result.pagePhases).join(', ')}`);
  console.log(`bare: ${phaseLines(result.barePhases).join(', ')}`);
  console.log(`page loads: ${result.pageLoads.map((m) => m.firstPaint.toFixed(0)).join(' ')}`);
  console.log(`bare loads: ${result.bareLoads.map((m) => m.firstPaint.toFixed(0)).join(' ')}`);
}
