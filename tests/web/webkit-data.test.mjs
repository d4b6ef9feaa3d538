// The Data menu in WebKitGTK (Safari's engine family), driven over WebDriver under Xvfb: a
// state link in the address sets the bars, R records states that the table window's grid
// counts, and Save Picture downloads a PNG of the lab. WebDriver has no word for downloads;
// the browser saves them in the user's download folder, which the test names through the
// XDG settings the browser is started with.
// Run by scripts/web-test.sh when webkit2gtk-driver and Xvfb are installed.
import { after, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { barTexts, choose, load } from './lab-actions.mjs';
import { webkitForFile } from './webkit.mjs';

// A settings folder of the test's own whose user-dirs.dirs sends downloads to `downloads`;
// the driver, and the browser it starts, inherit this process's environment.
const home = mkdtempSync(join(tmpdir(), 'molvap-webkit-data-'));
const downloads = join(home, 'downloads');
mkdirSync(downloads);
mkdirSync(join(home, 'config'));
writeFileSync(join(home, 'config', 'user-dirs.dirs'), `XDG_DOWNLOAD_DIR="${downloads}"\n`);
process.env.XDG_CONFIG_HOME = join(home, 'config');
after(() => rmSync(home, { recursive: true, force: true }));

let server;
let webkit;
webkitForFile((opened) => ({ webkit, server } = opened));

const GRID = '.owned-window [role="grid"]';

test('a state link in the address sets the bars to its state', async () => {
  await load(webkit, `${server.url}#V=1.25&n=0.046&T=350&vars=nP`);
  assert.deepEqual(await barTexts(webkit), [' 1.25', '0.046', '350 K', ' 1.057 atm']);
  assert.equal(await webkit.evaluate(() => document.querySelector('dialog.message-box[open]')), null);
});

test('R records states, counted by the table window\'s grid', async () => {
  await load(webkit, server.url);
  for (let i = 0; i < 3; ++i) await webkit.keyboard.press('r');
  await choose(webkit, 'Data', 'Table…');
  const grid = await webkit.waitForFunction((selector) => {
    const element = document.querySelector(selector);
    return element?.getAttribute('aria-rowcount') === '4' &&
      { rows: element.getAttribute('aria-rowcount'),
        first: [...element.querySelector('[aria-rowindex="2"]').children].map((cell) => cell.textContent) };
  }, GRID);
  assert.equal(grid.rows, '4', 'three rows and the header');
  assert.deepEqual(grid.first.slice(2, 7), ['manual', '0.50', '0.000', '298', '0.000']);
});

test('Save Picture downloads molvap.png, a PNG as wide as the lab', async () => {
  await load(webkit, server.url);
  await choose(webkit, 'Data', 'Save Picture…');
  const file = join(downloads, 'molvap.png');
  // Written out once its size holds from one look to the next.
  const size = () => (existsSync(file) ? statSync(file).size : 0);
  let seen = 0;
  for (let waited = 0; waited < 20000 && (seen === 0 || size() !== seen); waited += 200) {
    seen = size();
    await new Promise((wait) => setTimeout(wait, 200));
  }
  assert.ok(seen > 0 && size() === seen, `molvap.png in ${downloads}`);
  const bytes = readFileSync(file);
  assert.deepEqual([...bytes.subarray(0, 8)], [0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A]);
  const width = await webkit.evaluate(() => document.getElementById('scene').width);
  assert.equal(bytes.readUInt32BE(16), width);
});
