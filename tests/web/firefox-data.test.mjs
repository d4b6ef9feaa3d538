// The Data menu in Debian's Firefox ESR, headless: a state link in the address sets the
// bars, R records states that the table window's grid counts, and Save Picture downloads
// a PNG of the lab into the folder the profile names. Run by scripts/web-test.sh when
// firefox-esr is installed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { firefoxForFile } from './firefox.mjs';
import { assertLabPng, linkSetsTheBars, recordsCountedByTheGrid } from './data-checks.mjs';
import { choose, load } from './lab-actions.mjs';

// Downloads go straight into this folder, with no question asked.
const downloads = mkdtempSync(join(tmpdir(), 'molvap-firefox-downloads-'));
const DOWNLOAD_PREFS = {
  'browser.download.folderList': 2,
  'browser.download.dir': downloads,
  'browser.download.useDownloadDir': true,
  'browser.download.always_ask_before_handling_new_types': false,
  'browser.download.start_downloads_in_tmp_dir': false,
  'browser.helperApps.neverAsk.saveToDisk': 'image/png,text/csv',
  'browser.download.alwaysOpenPanel': false,
};

let server;
let firefox;
firefoxForFile((opened) => ({ firefox, server } = opened), { prefs: DOWNLOAD_PREFS });

test('a state link in the address sets the bars to its state', () =>
  linkSetsTheBars(firefox, server.url));

test('R records states, counted by the table window\'s grid', () =>
  recordsCountedByTheGrid(firefox, server.url));

test('Save Picture downloads molvap.png, a PNG as wide as the lab', async () => {
  try {
    await load(firefox, server.url);
    await choose(firefox, 'Data', 'Save Picture…');
    const file = join(downloads, 'molvap.png');
    // Firefox may set the name down empty at once and write the bytes beside it, in a
    // .part file it renames at the end.
    const done = () => existsSync(file) && statSync(file).size > 0 && !existsSync(`${file}.part`);
    for (let waited = 0; !done() && waited < 20000; waited += 100) {
      await new Promise((wait) => setTimeout(wait, 100));
    }
    assert.ok(done(), `molvap.png in ${downloads}: ${readdirSync(downloads)}`);
    await assertLabPng(firefox, readFileSync(file));
  } finally {
    rmSync(downloads, { recursive: true, force: true });
  }
});
