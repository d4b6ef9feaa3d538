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
import { barTexts, choose, load } from './lab-actions.mjs';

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

const GRID = '.owned-window [role="grid"]';

test('a state link in the address sets the bars to its state', async () => {
  await load(firefox, `${server.url}#V=1.25&n=0.046&T=350&vars=nP`);
  assert.deepEqual(await barTexts(firefox), [' 1.25', '0.046', '350 K', ' 1.057 atm']);
  assert.equal(await firefox.evaluate(() => document.querySelector('dialog.message-box[open]')), null);
});

test('R records states, counted by the table window\'s grid', async () => {
  await load(firefox, server.url);
  for (let i = 0; i < 3; ++i) await firefox.keyboard.press('r');
  await choose(firefox, 'Data', 'Table…');
  const grid = await firefox.waitForFunction((selector) => {
    const element = document.querySelector(selector);
    return element?.getAttribute('aria-rowcount') === '4' &&
      { rows: element.getAttribute('aria-rowcount'),
        first: [...element.querySelector('[aria-rowindex="2"]').children].map((cell) => cell.textContent) };
  }, GRID);
  assert.equal(grid.rows, '4', 'three rows and the header');
  assert.deepEqual(grid.first.slice(2, 7), ['manual', '0.50', '0.000', '298', '0.000']);
});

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
    const bytes = readFileSync(file);
    assert.deepEqual([...bytes.subarray(0, 8)], [0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A]);
    const width = await firefox.evaluate(() => document.getElementById('scene').width);
    assert.equal(bytes.readUInt32BE(16), width);
  } finally {
    rmSync(downloads, { recursive: true, force: true });
  }
});
