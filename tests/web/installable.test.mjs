// The served site as an installable, offline app, in Debian's headless chromium: its
// manifest as chromium reads it (no errors, nothing that keeps it from being installed),
// with the program's icons; the service worker installed on the first visit and keeping
// the files a start loads; a reload with the network gone draws the lab in English and in
// German; a second build put on the server replaces the first whole at the next visit,
// never mixed with it; and where workers are missing or refused the page runs as before.
// Run by scripts/web-test.sh after scripts/web.sh has built the site.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { appendFileSync, cpSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { SITE, launch, serve, siteFile } from './browser.mjs';
import { barTexts, beakerWalls, load } from './lab-actions.mjs';
import { parseCatalogue } from '../../web/catalogue.js';
import { publishSite } from '../../scripts/publish-site.mjs';

const ROOT = fileURLToPath(new URL('../../', import.meta.url));
// The build's files by their own names, which the site is made from.
const FILES = process.env.MOLVAP_FILES ?? join(dirname(SITE), 'files');
const DESCRIPTION = 'Explore the ideal gas law with moving molecules, a piston and a guided tour';
const german = parseCatalogue(readFileSync(join(SITE, siteFile('lang/de.mo'))));

const folders = [];
after(() => folders.forEach((folder) => rmSync(folder, { recursive: true, force: true })));

// A browser of its own, its page's errors gathered.
async function browserWith(options = {}) {
  const browser = await launch(options);
  const page = browser.context.pages()[0] ?? await browser.context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(message.text());
  });
  return { browser, page, problems };
}

// Until `check` (run in the page, awaited) gives something true; waitForFunction would take
// the promise of an async check for true at once.
async function until(page, check, arg, what) {
  for (let waited = 0; waited < 30000; waited += 100) {
    if (await page.evaluate(check, arg)) return;
    await page.waitForTimeout(100);
  }
  throw new Error(`not so after 30 s: ${what}`);
}

// Until the worker is active and answers this page (it takes the page over once active).
const controlled = (page) => until(page, async () =>
  (await navigator.serviceWorker.ready).active?.state === 'activated' &&
  navigator.serviceWorker.controller !== null, null, 'the worker answers the page');

// The paths in the site of what this build's worker keeps, as it reports its caches.
const cached = (page) => page.evaluate(async () => {
  const found = {};
  for (const name of await caches.keys()) {
    found[name] = (await (await caches.open(name)).keys()).map((request) => new URL(request.url).pathname);
  }
  return found;
});

// The lab drawn: its beaker's walls on the canvas, and the bars' texts.
const drawn = async (page) => ({
  walls: (await page.evaluate(`(() => {
    const canvas = document.getElementById('scene');
    const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    return (${beakerWalls})({ width: canvas.width, height: canvas.height, data, channels: 4 });
  })()`)).length >= 2,
  texts: await barTexts(page),
});

let server;
before(async () => {
  server = await serve(SITE);
});
after(() => server?.close());

// The width and height in a PNG's header.
const pngSize = (bytes) => [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];

test('the manifest: chromium reads it without error and finds the app installable', async () => {
  const { browser, page, problems } = await browserWith();
  try {
    await load(page, server.url);
    const cdp = await page.context().newCDPSession(page);
    const { url, errors, data } = await cdp.send('Page.getAppManifest');
    assert.deepEqual(errors, []);
    assert.match(url, /\/manifest\.[0-9a-f]{12}\.webmanifest$/);
    const manifest = JSON.parse(data);
    // Relative to the site's folder, so that the app works wherever the folder is served.
    assert.deepEqual({ ...manifest, icons: undefined, description_localized: undefined },
      { id: './', name: 'Molvap', short_name: 'Molvap', description: DESCRIPTION, lang: 'en',
        dir: 'ltr', start_url: './', scope: './', display: 'standalone', theme_color: '#efefef',
        background_color: '#ffffff', icons: undefined, description_localized: undefined });
    // The page's own colours: its menu bar and the white it stands on.
    assert.deepEqual(await page.evaluate(() => [getComputedStyle(document.getElementById('menubar')).backgroundColor,
                                                getComputedStyle(document.body).backgroundColor]),
                     ['rgb(239, 239, 239)', 'rgb(255, 255, 255)']);
    // In the page's languages where a browser reads localized manifests: the catalogues' own
    // translation of the description, right to left where the language is.
    assert.equal(manifest.description_localized.de, german.get(DESCRIPTION));
    assert.equal(manifest.description_localized.ar.dir, 'rtl');
    assert.equal(manifest.description_localized['pt-BR'].length > 20, true);

    // The icons: the program's, at 192 and 512 px, and a maskable one.
    const icons = manifest.icons.map(({ src, sizes, type, purpose }) => {
      const bytes = readFileSync(join(SITE, new URL(src, url).pathname));
      return { sizes, type, purpose: purpose ?? 'any', pixels: pngSize(bytes).join('x'), bytes };
    });
    assert.deepEqual(icons.map(({ sizes, type, purpose, pixels }) => ({ sizes, type, purpose, pixels })), [
      { sizes: '192x192', type: 'image/png', purpose: 'any', pixels: '192x192' },
      { sizes: '512x512', type: 'image/png', purpose: 'any', pixels: '512x512' },
      { sizes: '512x512', type: 'image/png', purpose: 'maskable', pixels: '512x512' }]);
    for (const [i, file] of ['192x192/molvap.png', '512x512/molvap.png', 'maskable/molvap-512.png'].entries()) {
      assert.deepEqual(icons[i].bytes, readFileSync(join(ROOT, 'packaging/icons', file)), file);
    }

    await controlled(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
  }
});

test('offline: a German first visit, then English and German reloads with the network gone', async () => {
  const { browser, page, problems } = await browserWith();
  try {
    // The first visit is in German: the worker is not in control yet, and keeps the
    // German files the page loaded once it is.
    await load(page, `${server.url}?lang=de`);
    await controlled(page);
    const germanFiles = ['lang/de.mo', 'lang/de.stamps', 'help/de/molvap.html'].map((plain) => `/${siteFile(plain)}`);
    await until(page, async (paths) => {
      const cache = await caches.open((await caches.keys())[0]);
      const kept = (await cache.keys()).map((request) => new URL(request.url).pathname);
      return paths.every((path) => kept.includes(path));
    }, germanFiles, 'the German files kept');
    const kept = Object.values(await cached(page))[0];
    for (const plain of ['molvap.wasm', 'main.js', 'molvap.css', 'startcheck.js', 'DejaVuSans.woff2']) {
      assert.ok(kept.includes(`/${siteFile(plain)}`), `${plain} kept`);
    }
    // Another language's files are not asked for, and not kept.
    assert.ok(!kept.some((path) => /\/lang\/fr\./.test(path)), kept.join(' '));
    const online = { '?lang=de': (await drawn(page)).texts, '': [' 0.50', '0.000', '298 K', ' 0.000 atm'] };

    server.setDown(true);
    try {
      for (const query of ['', '?lang=de']) {
        await load(page, `${server.url}${query}`);
        assert.deepEqual(await drawn(page), { walls: true, texts: online[query] }, query);
        assert.equal(await page.evaluate(() => document.documentElement.lang), query ? 'de' : 'en');
        const entries = await page.evaluate(() => [...document.querySelectorAll('#menubar .entry')]
          .map((entry) => entry.getAttribute('aria-label')));
        const change = 'Change &Rate';
        assert.ok(entries.includes((query ? german.get(`menu bar\u0004${change}`) : change).replace('&', '')),
                  entries.join(', '));
      }
    } finally {
      server.setDown(false);
    }
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
  }
});

test('a second build replaces the first whole at the next visit, never mixed with it', async () => {
  // The second build: the same files with a changed program and style, made into a site as
  // the build does.
  const folder = mkdtempSync(join(tmpdir(), 'molvap-second-build-'));
  folders.push(folder);
  const files = join(folder, 'files');
  cpSync(FILES, files, { recursive: true });
  appendFileSync(join(files, 'molvap.css'), '\n/* the second build */\n');
  // A custom section at the end of a module changes its bytes and nothing it does.
  appendFileSync(join(files, 'molvap.wasm'), Buffer.from([0, 7, 6, ...Buffer.from('second')]));
  const second = join(folder, 'site');
  publishSite(files, second, { compress: false });
  const filesOf = (site) => new Set(readdirSync(site, { recursive: true }).map((path) => `/${path}`));
  const [firstFiles, secondFiles] = [filesOf(SITE), filesOf(second)];
  const onlyFirst = [...firstFiles].filter((path) => !secondFiles.has(path) && path !== '/index.html' &&
                                                     path !== '/sw.js');
  assert.ok(onlyFirst.some((path) => /\/main\./.test(path)) && onlyFirst.some((path) => /\.wasm$/.test(path)),
            'the builds differ in the page\'s script and program');

  const { browser, page, problems } = await browserWith();
  // What the page loaded from its site, by path.
  const loaded = () => page.evaluate(() => [document.querySelector('script[type="module"]').src,
    ...performance.getEntriesByType('resource').map((entry) => entry.name)]
    .filter((name) => new URL(name).origin === location.origin).map((name) => new URL(name).pathname));
  const own = server.setSite;
  try {
    await load(page, server.url);
    await controlled(page);
    own(second);
    // The next visit still runs the first build, from the worker's cache, while the second
    // build's worker installs beside it.
    await load(page, server.url);
    assert.deepEqual((await loaded()).filter((path) => !firstFiles.has(path)), []);
    const secondVersion = readFileSync(join(second, 'sw.js'), 'utf8').match(/"version":"(\w+)"/)[1];
    await until(page, async (version) => {
      const names = await caches.keys();
      return names.length === 1 && names[0] === `molvap-${version}`;
    }, secondVersion, 'the second build\'s cache alone');
    // The visit after that runs the second build alone.
    await load(page, server.url);
    const now = await loaded();
    assert.deepEqual(now.filter((path) => !secondFiles.has(path)), []);
    assert.ok(now.some((path) => /\/main\./.test(path) && secondFiles.has(path) && !firstFiles.has(path)));
    assert.deepEqual(await drawn(page), { walls: true, texts: [' 0.50', '0.000', '298 K', ' 0.000 atm'] });
    // Its cache holds nothing of the first build.
    const kept = Object.values(await cached(page))[0];
    assert.deepEqual(kept.filter((path) => onlyFirst.includes(path)), []);
    assert.deepEqual(problems, []);
  } finally {
    own(SITE);
    await browser.close();
  }
});

// Browsers without workers, and those that refuse them (a private window, a policy).
const WITHOUT = [
  { why: 'workers blocked by the browser', options: { serviceWorkers: 'block' } },
  { why: 'a browser without workers', setUp: () => { delete Navigator.prototype.serviceWorker; } },
  { why: 'a browser that refuses the worker', setUp: () => {
    ServiceWorkerContainer.prototype.register = () =>
      Promise.reject(new DOMException('The operation is insecure.', 'SecurityError'));
  } },
];

for (const { why, options, setUp } of WITHOUT) {
  test(`${why}: the page runs as it does without one`, async () => {
    const { browser, page, problems } = await browserWith(options);
    try {
      if (setUp) await page.addInitScript(setUp);
      await load(page, server.url);
      await page.waitForTimeout(300);
      assert.deepEqual(await drawn(page), { walls: true, texts: [' 0.50', '0.000', '298 K', ' 0.000 atm'] });
      assert.equal(await page.evaluate(() => navigator.serviceWorker?.controller ?? null), null);
      assert.deepEqual(problems, []);
    } finally {
      await browser.close();
    }
  });
}
