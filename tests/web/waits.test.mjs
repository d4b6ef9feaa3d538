// The Asyncify list (platform/web/WaitingFunctions.txt) against the program's real waits,
// in Debian's headless chromium. The site's program is made again from the linked module
// with binaryen's Asyncify asserts (scripts/make-program.mjs --asserts): a wait that
// unwinds through a function the list leaves out then traps at once, where the site's own
// program would go wrong later. Every kind of wait is reached the ways a user reaches it:
// a menu item, an accelerator, the tour's boxes and ticks, the clipboard, the table
// window's question. A list with one entry taken out shows that the check can fail.
// Run by scripts/web-test.sh after scripts/web.sh has built the site and the linked module.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, readFileSync, rmSync, symlinkSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { SITE, launch, serve } from './browser.mjs';
import { barTexts, choose, closeBox, load } from './lab-actions.mjs';
import { makeProgram, waitingPatterns } from '../../scripts/make-program.mjs';

const ROOT = fileURLToPath(new URL('../../', import.meta.url));
// The module as the linker wrote it, with its functions' names (platform/web/WebEdition.cmake).
const LINKED = process.env.MOLVAP_LINKED ?? join(dirname(SITE), 'molvap.wasm');
const LIST = join(ROOT, 'platform/web/WaitingFunctions.txt');
// The imports that wait, read from their marks as the build reads them.
const IMPORTS = [...readFileSync(join(ROOT, 'platform/web/PageImports.h'), 'utf8')
  .matchAll(/^MOLVAP_PAGE_IMPORT_WAITS\((\w+)\)/gm)].map(([, name]) => `molvap.${name}`).join(',');

const folders = [];
// The site with its program made again from `patterns`, asserts on.
function checkingSite(patterns) {
  const folder = mkdtempSync(join(tmpdir(), 'molvap-waits-'));
  folders.push(folder);
  for (const name of readdirSync(SITE)) {
    if (name.endsWith('.wasm')) makeProgram(LINKED, join(folder, name), IMPORTS, patterns, { asserts: true });
    else if (!/\.wasm\.(gz|br)$/.test(name)) symlinkSync(join(SITE, name), join(folder, name));
  }
  return folder;
}

let browser;
before(async () => {
  browser = await launch();
  await browser.context.grantPermissions(['clipboard-read', 'clipboard-write']);
});
after(async () => {
  await browser?.close();
  for (const folder of folders) rmSync(folder, { recursive: true, force: true });
});

// A tab on `site`, seeded: the tour's ticks then wait for no time at all.
async function open(site) {
  const server = await serve(site);
  const page = await browser.context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(message.text());
  });
  await load(page, `${server.url}?seed=5`);
  return { page, problems, close: async () => { await page.close(); server.close(); } };
}

const boxOpen = (page) => page.evaluate(() => document.querySelector('dialog.message-box[open]') !== null);

test('every kind of wait unwinds through listed functions only', async () => {
  const { page, problems, close } = await open(checkingSite(waitingPatterns(LIST)));
  try {
    // The variables dialog from the menu, and from its accelerator (the key's own path).
    await choose(page, 'Change Variables/Constants');
    await page.waitForSelector('dialog.template[open]');
    await page.keyboard.press('Escape');
    await page.waitForSelector('dialog', { state: 'detached' });
    await page.keyboard.press('Alt+c');
    await page.waitForSelector('dialog.template[open]');
    await page.keyboard.press('Escape');
    await page.waitForSelector('dialog', { state: 'detached' });

    // The tour: its boxes, then step one's hundred ticks.
    await choose(page, 'Mode', 'Automatic');
    assert.equal((await closeBox(page)).caption, 'Automatic');
    assert.equal((await closeBox(page)).caption, 'Step One');
    await page.waitForFunction(() => !window.molvap.waiting(), null, { timeout: 60000 });
    assert.equal((await barTexts(page))[1], '0.200');

    // The clipboard, and the box after it.
    await choose(page, 'Data', 'Copy Link');
    await closeBox(page);
    // The table window: its Copy, and Clear's question.
    await choose(page, 'Data', 'Table…');
    await page.waitForSelector('.owned-window .menubar .entry[aria-label="Copy"]');
    await page.click('.owned-window .menubar .entry[aria-label="Copy"]');
    await page.waitForTimeout(200);
    if (await boxOpen(page)) await closeBox(page);
    await page.click('.owned-window .menubar .entry[aria-label="Clear"]');
    await page.waitForSelector('dialog.message-box[open]');
    await page.click('dialog.message-box[open] button:text-is("Yes")');
    await page.waitForFunction(() => !document.querySelector('dialog.message-box[open]'));

    assert.deepEqual(problems, []);
    assert.equal(await page.evaluate(() => window.molvap.ready), true, 'the program still runs');
  } finally {
    await close();
  }
});

test('a wait through a function the list leaves out traps in the checking build', async () => {
  const patterns = waitingPatterns(LIST).filter((pattern) => pattern !== 'ChooseVariables*');
  assert.equal(patterns.length, waitingPatterns(LIST).length - 1, 'the list names ChooseVariables');
  const { page, problems, close } = await open(checkingSite(patterns));
  try {
    await choose(page, 'Change Variables/Constants');
    await page.waitForFunction(() => !window.molvap.waiting());
    await page.waitForTimeout(200);
    assert.ok(problems.some((problem) => /unreachable/i.test(problem)), problems.join('\n'));
  } finally {
    await close();
  }
});
