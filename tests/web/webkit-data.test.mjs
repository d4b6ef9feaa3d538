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
import { assertLabPng, linkSetsTheBars, recordsCountedByTheGrid } from './data-checks.mjs';
import { choose, load } from './lab-actions.mjs';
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

test('a state link in the address sets the bars to its state', () =>
  linkSetsTheBars(webkit, server.url));

test('R records states, counted by the table window\'s grid', () =>
  recordsCountedByTheGrid(webkit, server.url));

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
  await assertLabPng(webkit, readFileSync(file));
});
