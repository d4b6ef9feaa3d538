// The single offline file (build/web/molvap.html) in Debian's Firefox ESR, headless, opened
// straight from the disk: it draws the scene, the same first frame as the served site in
// the same browser, and a rate chosen in it is kept across a reload.
// Run by scripts/web-test.sh after scripts/web.sh has made the file beside the site.
import { before, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { OFFLINE } from './browser.mjs';
import { assertSceneDrawn, firefoxForFile, sceneIn } from './firefox.mjs';
import { barTexts, load, rateAcrossReload } from './lab-actions.mjs';

const FILE = pathToFileURL(OFFLINE).href;
const SEED = 7;

before(() => assert.ok(existsSync(OFFLINE), `${OFFLINE} made by scripts/web.sh`));

let server;
let firefox;
firefoxForFile((opened) => ({ firefox, server } = opened));

const open = (url) => load(firefox, url);

// What the program drew, hashed as the desktop's tests hash it, and the bars' texts.
const firstFrame = async () => ({
  store: await firefox.evaluate(() => window.molvap.storeDigest()),
  texts: await barTexts(firefox),
});

test('Firefox ESR opens the file from the disk and draws the served site\'s first frame', async () => {
  await open(`${server.url}?seed=${SEED}`);
  const served = await firstFrame();
  await open(`${FILE}?seed=${SEED}`);
  assert.equal(await firefox.evaluate('location.protocol'), 'file:');
  const offline = await firstFrame();
  assert.deepEqual(served.texts, [' 0.50', '0.000', '298 K', ' 0.000 atm']);
  assert.deepEqual(offline, served);
  assertSceneDrawn(sceneIn(await firefox.screenshot('firefox-offline')));
  assert.deepEqual(firefox.problems, []);
});

test('a rate chosen in the file is kept across a reload in Firefox', async () => {
  await open(FILE);
  // The first rate, 50, shows as 51; Return hides the window and saves 5 as 96.
  assert.deepEqual(await rateAcrossReload(firefox),
                   { first: '51', chosen: '5', returned: null, stored: '96\r\n', reloaded: '5' });
  assert.deepEqual(firefox.problems, []);
});
