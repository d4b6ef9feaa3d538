// Starts a static server over the built site and Debian's chromium, headless, with a fresh
// profile: nothing is downloaded, nothing is kept between runs.
import { chromium } from 'playwright-core';
import { createServer } from 'node:http';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, dirname, extname, join, normalize, resolve } from 'node:path';
import { after, before } from 'node:test';
import { load } from './lab-actions.mjs';

export const CHROMIUM = process.env.MOLVAP_CHROMIUM ?? '/usr/bin/chromium';
// The site scripts/web.sh built.
export const SITE = resolve(process.env.MOLVAP_SITE ?? 'build/web/site');
// The same page as one file, made beside the site.
export const OFFLINE = resolve(process.env.MOLVAP_OFFLINE ?? `${dirname(SITE)}/molvap.html`);

// Where a screenshot called `name` is kept: in the folder MOLVAP_SHOTS names, or nowhere.
export const shotFile = (name) => process.env.MOLVAP_SHOTS && join(process.env.MOLVAP_SHOTS, `${name}.png`);

export async function keepShot(page, name) {
  const file = shotFile(name);
  if (file) await page.screenshot({ path: file });
}

const TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.ttf': 'font/ttf', '.txt': 'text/plain', '.png': 'image/png',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json',
};

// The path in the site of the file the build made as `plain` ("molvap.wasm",
// "lang/de.mo"): its name carries its content's hash (scripts/publish-site.mjs).
export function siteFile(plain, site = SITE) {
  if (plain === 'index.html' || plain === 'sw.js') return plain;
  const folder = dirname(join(site, plain));
  const extension = extname(plain);
  const stem = basename(plain, extension);
  const found = readdirSync(folder).filter((name) =>
    new RegExp(`^${stem.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}\\.[0-9a-f]{12}\\${extension}$`).test(name));
  if (found.length !== 1) throw new Error(`${found.length} files for ${plain} in ${site}`);
  return join(dirname(plain), found[0]).replace(/^\.\//, '');
}

// Serves `site` at 127.0.0.1 on a free port; resolves to { url, answered, close, setSite,
// setDown }, where `answered` lists every request's path and status in turn, the browser's
// own (the tab's icon) among them. setSite serves another folder from then on (a new build
// put on the server); setDown(true) drops every connection, as a network gone away.
export function serve(site) {
  const answered = [];
  let root = site;
  let down = false;
  const server = createServer((request, response) => {
    if (down) {
      request.socket.destroy();
      return;
    }
    const site = root;
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const file = join(site, path === '/' ? 'index.html' : path);
    if (!file.startsWith(site) || !existsSync(file)) {
      answered.push({ path, status: 404 });
      response.writeHead(404);
      response.end();
      return;
    }
    answered.push({ path, status: 200 });
    response.writeHead(200, { 'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream' });
    response.end(readFileSync(file));
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      resolve({ url: `http://127.0.0.1:${port}/`, answered,
                setSite: (folder) => { root = folder; },
                setDown: (isDown) => { down = isDown; },
                close: () => { server.close(); server.closeAllConnections?.(); } });
    });
  });
}

// `deviceScaleFactor` is the page's device pixel ratio, as a screen at 125 % gives 1.25.
// With `viewport` null the driver leaves the page's size and ratio alone, for a test that
// changes them while the page is open (over the DevTools protocol, as another screen would).
// `hasTouch` and `isMobile` make a phone or a tablet of it; `preferences` are the profile's
// settings before the start (a minimum font size: { webkit: { webprefs: { ... } } }).
// `serviceWorkers: 'block'` keeps the site's service worker from being registered.
export async function launch({ viewport = { width: 1024, height: 768 }, deviceScaleFactor = 1,
                               hasTouch = false, isMobile = false, preferences = null,
                               serviceWorkers = 'allow' } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'molvap-chromium-'));
  if (preferences) {
    mkdirSync(join(profile, 'Default'));
    writeFileSync(join(profile, 'Default', 'Preferences'), JSON.stringify(preferences));
  }
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM,
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--window-size=1024,768'],
    viewport,
    serviceWorkers,
    ...(viewport ? { deviceScaleFactor, hasTouch, isMobile } : {}),
  });
  return {
    context,
    profile,
    close: async () => {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// One headless chromium and the site served, for a whole test file whose tests each open
// contexts of their own: `browser` and `server` are there once the file's tests run.
export function sharedChromium(site = SITE) {
  const shared = { browser: null, server: null };
  before(async () => {
    shared.server = await serve(site);
    shared.browser = await chromium.launch({ executablePath: CHROMIUM, headless: true,
                                             args: ['--no-sandbox', '--disable-gpu'] });
  });
  after(async () => {
    await shared.browser?.close();
    shared.server?.close();
  });
  return shared;
}

// The lab as a test file sees it: the site served, chromium started, the page loaded and
// the program ready. `problems` gathers the page's errors; `shot` keeps a screenshot when
// MOLVAP_SHOTS names a folder. `options` go to launch().
export async function openLab(site = SITE, options = {}) {
  const server = await serve(site);
  const browser = await launch(options);
  const page = browser.context.pages()[0] ?? await browser.context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(message.text());
  });
  try {
    await load(page, server.url);
  } catch (error) {
    // A page that never came up must fail its file, not leave chromium holding the test
    // process open for ever.
    await browser.close();
    server.close();
    throw error;
  }
  return {
    page,
    problems,
    shot: (name) => keepShot(page, name),
    close: async () => {
      await browser.close();
      server.close();
    },
  };
}

// One lab for all the tests of a file: opened before the first, handed to `onOpen` (which
// may be async), closed after the last.
export function labForFile(onOpen) {
  let lab;
  before(async () => {
    lab = await openLab();
    await onOpen(lab);
  });
  after(async () => {
    await lab?.close();
  });
}
