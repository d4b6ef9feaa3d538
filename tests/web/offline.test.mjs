// The single offline file (build/web/molvap.html) in Debian's headless chromium, opened
// straight from the disk: it asks for nothing outside itself, draws the same first frame
// as the served site, opens help, and keeps the rate chosen across a reload.
// Run by scripts/web-test.sh after scripts/web.sh has made the file beside the site.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { OFFLINE, SITE, keepShot, launch, serve } from './browser.mjs';
import { choose, load, rateAcrossReload } from './lab-actions.mjs';

// The seeded start (main.js): the same actions give the same pixels.
const SEED = 7;

let browser;
let server;
let page;
const problems = [];
const requests = [];

before(async () => {
  assert.ok(existsSync(OFFLINE), `${OFFLINE} made by scripts/web.sh`);
  server = await serve(SITE);
  browser = await launch();
  page = browser.context.pages()[0] ?? await browser.context.newPage();
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => {
    // The served site has no icon; the browser asks for one all the same.
    if (message.type() === 'error' && !message.text().includes('404')) problems.push(message.text());
  });
  page.on('request', (request) => requests.push(request.url()));
});

after(async () => {
  await browser?.close();
  server?.close();
});

const open = (url) => load(page, url);

// What the program drew and what the canvas shows, each hashed.
const firstFrame = () => page.evaluate(() => {
  const canvas = document.getElementById('scene');
  const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
  let hash = 2166136261;
  for (let i = 0; i < data.length; ++i) hash = Math.imul(hash ^ data[i], 16777619);
  return { store: window.molvap.storeDigest(), canvas: hash >>> 0, width: canvas.width,
           texts: [...document.querySelectorAll('#controls .static-text')].map((e) => e.textContent) };
});

const fileUrl = (query = '') => `${pathToFileURL(OFFLINE).href}${query}`;

test('opened from file://, the file draws the served site\'s first frame and asks for nothing else', async () => {
  await open(`${server.url}?seed=${SEED}`);
  const served = await firstFrame();
  requests.length = 0;
  await open(fileUrl(`?seed=${SEED}`));
  const offline = await firstFrame();
  await keepShot(page, 'offline-start-up');
  assert.equal(served.width, 1024);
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

test('a rate chosen in the file is kept in local storage across a reload', async () => {
  await open(fileUrl());
  // The first rate, 50, shows as 51; Return hides the window and saves 5 as 96.
  assert.deepEqual(await rateAcrossReload(page),
                   { first: '51', chosen: '5', returned: null, stored: '96\r\n', reloaded: '5' });
});

test('nothing went wrong on the pages', () => {
  assert.deepEqual(problems, []);
});
