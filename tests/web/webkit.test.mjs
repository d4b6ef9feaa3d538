// The page and the single offline file in WebKitGTK (Safari's engine family), driven over
// WebDriver under Xvfb: each loads and draws the scene, answers a click on an arrow and a
// drag of a thumb, opens a menu, shows a box and closes it, runs step one of the tour, and
// opens and closes help, with no error on the page on the way.
// Run by scripts/web-test.sh when webkit2gtk-driver and Xvfb are installed.
import { before, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { OFFLINE } from './browser.mjs';
import { barTexts, beakerWalls, choose, closeBox, load } from './lab-actions.mjs';
import { webkitForFile } from './webkit.mjs';

before(() => assert.ok(existsSync(OFFLINE), `${OFFLINE} made by scripts/web.sh`));

let server;
let webkit;
webkitForFile((opened) => ({ webkit, server } = opened));

// From here on, what the page throws, rejects unhandled or writes to the console as an error
// is kept for the test to read: classic WebDriver hands none of it over by itself.
const watchProblems = () => webkit.evaluate(() => {
  window.problemsSeen = [];
  window.addEventListener('error', (event) => window.problemsSeen.push(String(event.message)));
  window.addEventListener('unhandledrejection', (event) => window.problemsSeen.push(String(event.reason)));
  const write = console.error.bind(console);
  console.error = (...said) => {
    window.problemsSeen.push(said.join(' '));
    write(...said);
  };
  return true;
});

// The red of "Constant" on the canvas and the beaker's walls.
const scene = () => webkit.evaluate(`(() => {
  const canvas = document.getElementById('scene');
  const { width, height } = canvas;
  const { data } = canvas.getContext('2d').getImageData(0, 0, width, height);
  let red = 0;
  for (let i = 0; i < data.length; i += 4) {
    if (data[i] === 255 && data[i + 1] === 0 && data[i + 2] === 0) ++red;
  }
  return { red, walls: (${beakerWalls})({ width, height, data, channels: 4 }) };
})()`);

const bar = (index) => webkit.evaluate((index) =>
  Number(document.querySelectorAll('#controls .scroll-bar')[index].getAttribute('aria-valuenow')), index);
const MOLES = 1;

const WHERE = [
  { name: 'the served page', url: () => server.url, shot: 'webkit-page' },
  { name: 'the single file from the disk', url: () => pathToFileURL(OFFLINE).href, shot: 'webkit-file' },
];

for (const { name, url, shot } of WHERE) {
  test(`WebKitGTK runs ${name}: scene, bars, menu, box, tour step one, help`, async () => {
    await load(webkit, url());
    await watchProblems();
    const { red, walls } = await scene();
    assert.ok(red > 40, `red "Constant" markers: ${red} pixels`);
    assert.ok(walls.length >= 2 && walls.at(-1) - walls[0] > 100, `the beaker's walls: ${walls}`);
    assert.deepEqual(await barTexts(webkit), [' 0.50', '0.000', '298 K', ' 0.000 atm']);
    await webkit.screenshot(`${shot}-start`);

    // An arrow: one step of the moles bar; a drag of its thumb: further right.
    await webkit.click('#controls .scroll-bar:nth-child(4) .arrow.right');
    await webkit.waitForFunction(() => document.querySelectorAll('#controls .scroll-bar')[1]
      .getAttribute('aria-valuenow') !== '0');
    assert.equal(await bar(MOLES), 1, 'one arrow step');
    await webkit.drag('#controls .scroll-bar:nth-child(4) .thumb', 60);
    const dragged = await bar(MOLES);
    assert.ok(dragged > 20, `the thumb dragged to ${dragged}`);
    assert.notEqual((await barTexts(webkit))[MOLES], '0.000');

    // A menu opens and closes.
    const popup = () => webkit.evaluate(() =>
      !document.querySelector('#menubar .entry[aria-label="Mode"] .popup').hidden);
    await webkit.click('#menubar .entry[aria-label="Mode"]');
    assert.equal(await popup(), true, 'Mode open');
    await webkit.click('#menubar .entry[aria-label="Mode"]');
    assert.equal(await popup(), false, 'Mode closed');

    // The tour: its boxes come and close, and step one brings the moles to 0.200.
    await choose(webkit, 'Mode', 'Automatic');
    assert.equal((await closeBox(webkit)).caption, 'Automatic');
    assert.equal((await closeBox(webkit)).caption, 'Step One');
    await webkit.waitForFunction(() => !window.molvap.waiting());
    assert.equal((await barTexts(webkit))[MOLES], '0.200');
    await webkit.screenshot(`${shot}-step-one`);

    // Help opens beside the lab and closes.
    await choose(webkit, 'Help', 'Help Index');
    await webkit.waitForFunction(() => document.querySelector('.help-book:not([hidden])') !== null);
    await webkit.screenshot(`${shot}-help`);
    await webkit.click('.help-book:not([hidden]) .close');
    await webkit.waitForFunction(() => document.querySelector('.help-book:not([hidden])') === null);

    assert.deepEqual(await webkit.evaluate(() => window.problemsSeen), []);
  });
}

// Last in this file: from here on the site's service worker answers the page.
test('WebKitGTK with the site\'s service worker: installed, and the page it answers draws the scene', async () => {
  await load(webkit, server.url);
  await webkit.waitForFunction(async () => (await navigator.serviceWorker.ready).active?.state === 'activated' &&
                                           navigator.serviceWorker.controller !== null);
  await load(webkit, server.url);
  await watchProblems();
  assert.equal(await webkit.evaluate(() => navigator.serviceWorker.controller?.state), 'activated');
  const { red, walls } = await scene();
  assert.ok(red > 40, `red "Constant" markers: ${red} pixels`);
  assert.ok(walls.length >= 2 && walls.at(-1) - walls[0] > 100, `the beaker's walls: ${walls}`);
  await webkit.screenshot('webkit-from-worker');
  assert.deepEqual(await webkit.evaluate(() => window.problemsSeen), []);
});
