// A German page in Debian's Firefox ESR, headless: the catalogue comes in Firefox too, and
// the program speaks it from its first paint: the menu bar, the document's language and the
// volume written with a decimal comma.
// Run by scripts/web-test.sh when firefox-esr is installed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { parseCatalogue } from '../../web/catalogue.js';
import { SITE, siteFile } from './browser.mjs';
import { assertSceneDrawn, firefoxForFile, sceneIn } from './firefox.mjs';
import { barTexts, load } from './lab-actions.mjs';

// The German menu bar's Change Variables/Constants and Change Rate, from the site's catalogue.
const german = parseCatalogue(readFileSync(join(SITE, siteFile('lang/de.mo'))));
const entries = ['&Change Variables/Constants', 'Change &Rate']
  .map((english) => german.get(`menu bar\u0004${english}`)?.replace(/&(?!&)/g, ''));

let server;
let firefox;
firefoxForFile((opened) => ({ firefox, server } = opened));

test('Firefox ESR shows a German page: its menu bar, lang="de" and 0,50', async () => {
  await load(firefox, `${server.url}?lang=de`);
  assertSceneDrawn(sceneIn(await firefox.screenshot('firefox-german')));
  const said = await firefox.evaluate(() => ({
    lang: document.documentElement.lang,
    entries: [...document.querySelectorAll('#menubar > .entry')].map((entry) =>
      entry.getAttribute('aria-label')).slice(3, 5),
  }));
  assert.ok(entries.every(Boolean), 'the catalogue has both');
  assert.deepEqual(said, { lang: 'de', entries });
  assert.equal((await barTexts(firefox))[0].trim(), '0,50');
  assert.deepEqual(firefox.problems, []);
});
