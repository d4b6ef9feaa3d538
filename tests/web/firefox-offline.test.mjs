// The single offline file (build/web/molvap.html) in Debian's Firefox ESR, headless, opened
// straight from the disk: it draws the scene, the same first frame as the served site in
// the same browser, and a rate chosen in it is kept across a reload.
// Run by scripts/web-test.sh after scripts/web.sh has made the file beside the site.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { serve } from './browser.mjs';
import { launchFirefox, sceneIn } from './firefox-driver.mjs';

const SITE = resolve(process.env.MOLVAP_SITE ?? 'build/web/site');
const OFFLINE = resolve(process.env.MOLVAP_OFFLINE ?? `${dirname(SITE)}/molvap.html`);
const FILE = pathToFileURL(OFFLINE).href;
const SEED = 7;

let server;
let firefox;

before(async () => {
  assert.ok(existsSync(OFFLINE), `${OFFLINE} made by scripts/web.sh`);
  server = await serve(SITE);
  firefox = await launchFirefox();
});

after(async () => {
  await firefox?.close();
  server?.close();
});

// What the program drew, hashed as the desktop's tests hash it, and the bars' texts.
const firstFrame = () => firefox.evaluate(`({
  store: window.molvap.storeDigest(),
  texts: [...document.querySelectorAll('#controls .static-text')].map((e) => e.textContent).join('|'),
})`);

test('Firefox ESR opens the file from the disk and draws the served site\'s first frame', async () => {
  await firefox.open(`${server.url}?seed=${SEED}`);
  const served = await firstFrame();
  await firefox.open(`${FILE}?seed=${SEED}`);
  assert.equal(await firefox.evaluate('location.protocol'), 'file:');
  const offline = await firstFrame();
  assert.equal(served.texts, ' 0.50|0.000|298 K| 0.000 atm');
  assert.deepEqual(offline, served);
  // What a user sees: the red "Constant" markers and the beaker's walls.
  const scene = sceneIn(await firefox.screenshot('firefox-offline'));
  assert.ok(scene.red > 40, `red "Constant" markers: ${scene.red} pixels`);
  assert.ok(scene.walls.length >= 2 && scene.walls.at(-1) - scene.walls[0] > 100,
            `the beaker's walls: ${scene.walls}`);
});

const KEYS = { Home: '\uE011', ArrowRight: '\uE014' };

async function press(key) {
  await firefox.command('input.performActions', {
    context: firefox.context,
    actions: [{ type: 'key', id: 'keyboard', actions: [
      { type: 'keyDown', value: KEYS[key] }, { type: 'keyUp', value: KEYS[key] }] }],
  });
}

const rateShown = () => firefox.evaluate(`(() => {
  const frame = document.querySelector('.owned-window[aria-label="Change Rate"]');
  return frame && !frame.hidden ? frame.querySelector('.static-text')?.textContent : null;
})()`);

const click = (selector) => firefox.evaluate(`document.querySelector(${JSON.stringify(selector)}).click()`);

test('a rate chosen in the file is kept across a reload in Firefox', async () => {
  await firefox.open(FILE);
  await firefox.evaluate("localStorage.removeItem('molvap.dat')");
  await click('#menubar .entry[aria-label="Change Rate"]');
  assert.equal(await rateShown(), '51', 'the first rate, 50');
  await firefox.evaluate("document.querySelector('.owned-window .scroll-bar').focus()");
  await press('Home');
  for (let i = 0; i < 4; ++i) await press('ArrowRight');
  assert.equal(await rateShown(), '5');
  await click('.owned-window .menubar .entry[aria-label="Return"]');
  assert.equal(await rateShown(), null, 'Return hides the window');

  await firefox.reload();
  await click('#menubar .entry[aria-label="Change Rate"]');
  assert.equal(await rateShown(), '5', 'the saved rate after a reload');
  await firefox.evaluate("localStorage.removeItem('molvap.dat')");
});
