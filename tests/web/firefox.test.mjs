// The page in Debian's Firefox ESR, headless: it loads, runs its module and draws the scene,
// with no error on the way. The check reads the browser's screenshot, not the canvas, so it
// sees what a user would.
// Run by scripts/web-test.sh when firefox-esr is installed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertSceneDrawn, firefoxForFile, sceneIn } from './firefox.mjs';
import { load } from './lab-actions.mjs';

let server;
let firefox;
firefoxForFile((opened) => ({ firefox, server } = opened));

test('Firefox ESR loads the page and draws the scene', async () => {
  // The blank page first: the check finds no scene where none is drawn.
  const blank = sceneIn(await firefox.screenshot('firefox-blank'));
  assert.deepEqual(blank, { red: 0, walls: [] });

  await load(firefox, server.url);
  assertSceneDrawn(sceneIn(await firefox.screenshot('firefox-start-up')));
  assert.deepEqual(firefox.problems, []);
});

// The other Firefox checks end on an empty list of the page's errors; this one makes sure an
// error the page would meet reaches that list.
test('the page\'s errors in Firefox reach the test: thrown, rejected, written to the console', async () => {
  await load(firefox, server.url);
  firefox.problems.length = 0;
  await firefox.evaluate(() => {
    setTimeout(() => { throw new Error('thrown by the test'); });
    Promise.reject(new Error('rejected by the test'));
    console.error('written by the test');
    console.warn('a warning is not an error');
    return true;
  });
  for (let waited = 0; firefox.problems.length < 3 && waited < 5000; waited += 50) {
    await new Promise((wait) => setTimeout(wait, 50));
  }
  const found = (words) => firefox.problems.filter((text) => text.includes(words)).length;
  assert.deepEqual(
    ['thrown by the test', 'rejected by the test', 'written by the test', 'a warning'].map(found),
    [1, 1, 1, 0], firefox.problems.join('\n'));
  firefox.problems.length = 0;
});

// Last in this file: from here on the site's service worker answers the page.
test('Firefox ESR with the site\'s service worker: installed, and the page it answers draws the scene', async () => {
  await load(firefox, server.url);
  await firefox.waitForFunction(async () => (await navigator.serviceWorker.ready).active?.state === 'activated' &&
                                            navigator.serviceWorker.controller !== null);
  await load(firefox, server.url);
  assert.equal(await firefox.evaluate(() => navigator.serviceWorker.controller?.state), 'activated');
  assertSceneDrawn(sceneIn(await firefox.screenshot('firefox-from-worker')));
  assert.deepEqual(firefox.problems, []);
});
