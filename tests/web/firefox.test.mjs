// The page in Debian's Firefox ESR, headless: it loads, runs its module and draws the scene.
// The check reads the browser's screenshot, not the canvas, so it sees what a user would.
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
});
