// The single offline file (build/web/molvap.html) in Debian's headless chromium, opened
// straight from the disk: it asks for nothing outside itself, draws the desktop's first
// frame as the served site does, carries the program's icon, opens help, and keeps the rate
// chosen across a reload.
// Run by scripts/web-test.sh after scripts/web.sh has made the file beside the site.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { OFFLINE, SITE, keepShot, launch, serve } from './browser.mjs';
import { beakerWalls, canvasDigests, choose, load, rateAcrossReload } from './lab-actions.mjs';

// The seeded start (main.js): the same actions give the same pixels.
const SEED = 7;
const DESKTOP = process.env.MOLVAP_STORE_DIGEST ?? 'build/web-host/molvap_store_digest';
// The program's icon as the desktop menus have it, by the size a link names.
const ICONS = Object.fromEntries(['16x16', '32x32'].map((size) =>
  [size, readFileSync(new URL(`../../packaging/icons/${size}/molvap.png`, import.meta.url))]));

let browser;
let server;
let page;
let desktop;
const problems = [];
const requests = [];

before(async () => {
  assert.ok(existsSync(OFFLINE), `${OFFLINE} made by scripts/web.sh`);
  desktop = JSON.parse(execFileSync(DESKTOP, [String(SEED)], { stdio: ['ignore', 'pipe', 'ignore'] })
    .toString());
  server = await serve(SITE);
  browser = await launch();
  page = browser.context.pages()[0] ?? await browser.context.newPage();
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(message.text());
  });
  page.on('request', (request) => requests.push(request.url()));
});

after(async () => {
  await browser?.close();
  server?.close();
});

const open = (url) => load(page, url);

// What the program drew, what the canvas holds of it, the beaker's walls found in the
// canvas, and the bars' texts.
const firstFrame = async () => ({
  store: await page.evaluate(() => window.molvap.storeDigest()),
  canvas: await canvasDigests(page),
  walls: await page.evaluate(`(() => {
    const canvas = document.getElementById('scene');
    const { width, height } = canvas;
    const { data } = canvas.getContext('2d').getImageData(0, 0, width, height);
    return (${beakerWalls})({ width, height, data, channels: 4 });
  })()`),
  texts: await page.evaluate(() =>
    [...document.querySelectorAll('#controls .static-text')].map((e) => e.textContent)),
});

const fileUrl = (query = '') => `${pathToFileURL(OFFLINE).href}${query}`;

test('opened from file://, the file draws the desktop\'s first frame and asks for nothing else', async () => {
  await open(`${server.url}?seed=${SEED}`);
  const served = await firstFrame();
  requests.length = 0;
  await open(fileUrl(`?seed=${SEED}`));
  const offline = await firstFrame();
  await keepShot(page, 'offline-start-up');
  // The scene is on the canvas: the desktop's picture, beaker and all.
  assert.equal(served.store, desktop.startUp);
  assert.deepEqual(served.canvas, { scale: 1, logical: desktop.startUp, device: desktop.startUp });
  assert.ok(served.walls.length >= 2 && served.walls.at(-1) - served.walls[0] > 100,
            `the beaker's walls: ${served.walls}`);
  assert.deepEqual(served.texts, [' 0.50', '0.000', '298 K', ' 0.000 atm']);
  assert.deepEqual(offline, served);
  // Script, style, font and program all come from the file itself.
  const outside = requests.filter((url) => !url.startsWith(fileUrl()) && !url.startsWith('data:'));
  assert.deepEqual(outside, []);
  assert.ok(requests.length >= 1, 'the file itself was loaded');
  // The page's texts are in the inlined font, not a fallback.
  assert.equal(await page.evaluate(async () => {
    await document.fonts.ready;
    return document.fonts.check('12px "Molvap DejaVu Sans"') &&
      [...document.fonts].some((face) => face.family.includes('Molvap') && face.status === 'loaded');
  }), true);
});

test('the file opens the help book and closes it with Escape', async () => {
  await choose(page, 'Help', 'Help Index');
  const book = page.getByRole('dialog', { name: 'Molvap Help' });
  await book.waitFor();
  await page.getByRole('link', { name: 'Keyboard', exact: true }).click();
  assert.ok(await page.evaluate(() => document.querySelector('.help-book .book').scrollTop) > 0);
  assert.equal(page.url(), fileUrl(`?seed=${SEED}`), 'the link moved within the book only');
  await keepShot(page, 'offline-help');
  await page.keyboard.press('Escape');
  assert.equal(await book.count(), 0);
});

const iconLinks = () => page.evaluate(() => [...document.querySelectorAll('link[rel="icon"]')]
  .map((link) => ({ sizes: link.getAttribute('sizes'), href: link.href })));

test('the site and the file carry the program\'s icon, and nothing the browser asks for is missing', async () => {
  await open(server.url);
  // The browser asks for the tab's icon by itself, once a page has loaded, and keeps it
  // for the next: every request since the first test counts.
  const isIcon = ({ path }) => /\.(png|ico)$/.test(path);
  for (let waited = 0; !server.answered.some(isIcon) && waited < 10000; waited += 50) {
    await new Promise((wait) => setTimeout(wait, 50));
  }
  assert.deepEqual(server.answered.filter(({ status }) => status !== 200), []);
  assert.ok(server.answered.some(isIcon), 'the browser asked for an icon');
  const served = await iconLinks();
  assert.deepEqual(served.map(({ sizes }) => sizes), Object.keys(ICONS));
  for (const { sizes, href } of served) {
    assert.deepEqual(readFileSync(join(SITE, new URL(href).pathname)), ICONS[sizes], href);
  }
  // The file has them inside itself.
  await open(fileUrl());
  const inFile = (await iconLinks()).map(({ sizes, href }) =>
    [sizes, Buffer.from(href.replace(/^data:image\/png;base64,/, ''), 'base64')]);
  assert.deepEqual(inFile, Object.entries(ICONS));
});

test('a rate chosen in the file is kept in local storage across a reload', async () => {
  await open(fileUrl());
  // The first rate, 50, shows as 51; Return hides the window and saves 5 as 96.
  assert.deepEqual(await rateAcrossReload(page),
                   { first: '51', chosen: '5', returned: null, stored: '96\r\n', reloaded: '5' });
});

test('nothing went wrong on the pages', () => {
  assert.deepEqual(problems, []);
});
