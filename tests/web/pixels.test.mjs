// Equal pixels: the same user actions with the same seed and a fake clock give the same
// backing store in the desktop edition (offscreen, tests/web/StoreDigest.cpp) and in the
// page, byte for byte, compared by a digest of each. The strongest check that the wasm
// build computes what the native build computes. Run by scripts/web-test.sh.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { resolve } from 'node:path';
import { launch, serve } from './browser.mjs';

const SITE = resolve(process.env.MOLVAP_SITE ?? 'build/web/site');
const DESKTOP = process.env.MOLVAP_STORE_DIGEST ?? 'build/web-host/molvap_store_digest';
const SEED = 7;
const MENU_BAR_HEIGHT = 19;  // web/molvap.css

let server;
let browser;
let page;
let desktop;

before(async () => {
  desktop = JSON.parse(execFileSync(DESKTOP, [String(SEED)], { stdio: ['ignore', 'pipe', 'ignore'] })
    .toString());
  server = await serve(SITE);
  // The page's client area as large as the desktop window's on its offscreen screen.
  browser = await launch({ viewport: { width: desktop.width,
                                       height: desktop.height + MENU_BAR_HEIGHT } });
  page = browser.context.pages()[0] ?? await browser.context.newPage();
  await page.goto(`${server.url}?seed=${SEED}`);
  await page.waitForFunction(() => window.molvap?.ready === true);
});

after(async () => {
  await browser?.close();
  server?.close();
});

const digest = () => page.evaluate(() => window.molvap.storeDigest());

test('the same client area in both editions', async () => {
  const size = await page.evaluate(() => {
    const lab = document.getElementById('lab');
    return { width: lab.clientWidth, height: lab.clientHeight };
  });
  assert.deepEqual(size, { width: desktop.width, height: desktop.height });
});

test('the same pixels after start-up', async () => {
  assert.equal(await digest(), desktop.startUp);
});

test('the same pixels after moles to 0.100 by the keyboard', async () => {
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  for (let i = 0; i < 25; ++i) await page.keyboard.press('PageDown');
  const position = await page.evaluate(() => Number(document.activeElement.getAttribute('aria-valuenow')));
  assert.equal(position, desktop.molesPosition);
  assert.equal(await digest(), desktop.moles);
});
