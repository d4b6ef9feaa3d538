// Equal pixels: the same user actions with the same seed and a fake clock give the same
// backing store in the desktop edition (offscreen, tests/web/StoreDigest.cpp) and in the
// page, byte for byte, compared by a digest of each. The strongest check that the wasm
// build computes what the native build computes. Run by scripts/web-test.sh.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { SITE, launch, serve } from './browser.mjs';
import { load } from './lab-actions.mjs';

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
  await load(page, `${server.url}?seed=${SEED}`);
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

const ticked = () => page.evaluate(() => [...document.querySelectorAll('dialog.template input')]
  .map((box) => box.checked));

test('the same pixels after volume and temperature are chosen as the variables', async () => {
  await page.keyboard.press('Alt+c');
  await page.waitForSelector('dialog.template[open]');
  for (const name of ['Volume', 'Moles', 'Temperature', 'Pressure']) {
    await page.getByText(name, { exact: true }).click();
  }
  assert.deepEqual(await ticked(), [true, false, true, false]);
  await page.getByRole('button', { name: 'OK' }).click();
  await page.waitForSelector('dialog', { state: 'detached' });
  assert.equal(await digest(), desktop.variables);
});

test('the same pixels after a temperature change', async () => {
  // The focus came back to the moles bar; the temperature bar is next.
  await page.keyboard.press('Tab');
  for (let i = 0; i < 5; ++i) await page.keyboard.press('ArrowRight');
  const position = await page.evaluate(() => Number(document.activeElement.getAttribute('aria-valuenow')));
  assert.equal(position, desktop.temperaturePosition);
  assert.equal(await digest(), desktop.temperature);
});

test('the same pixels after 100 frames of the animation', async () => {
  await page.keyboard.press('Alt+s');
  await page.evaluate(() => window.molvap.exports.molvap_run_frames(100));
  assert.equal(await digest(), desktop.frames);
});
