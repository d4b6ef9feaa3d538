// Equal pixels: the same user actions with the same seed and a fake clock give the same
// backing store in the desktop edition (offscreen, tests/web/StoreDigest.cpp) and in the
// page, byte for byte, compared by a digest of each. The strongest check that the wasm
// build computes what the native build computes. The page's canvas is read back as well:
// what it holds must be the store, every device pixel of it, or the user sees something
// else than the program drew.
//
// It runs at several device pixel ratios. The page draws at the ratio rounded up to a whole
// scale, so a laptop at 125 % or 150 % must show what the desktop draws on a screen of
// ratio 2. Run by scripts/web-test.sh.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { SITE, launch, serve } from './browser.mjs';
import { canvasDigests, load } from './lab-actions.mjs';

const DESKTOP = process.env.MOLVAP_STORE_DIGEST ?? 'build/web-host/molvap_store_digest';
const SEED = 7;
const MENU_BAR_HEIGHT = 19;  // web/molvap.css
const RATIOS = [1, 1.25, 1.5, 2, 2.25];

// The desktop's digests on an offscreen screen of device pixel ratio `scale`.
function desktopDigests(scale, folder) {
  const screen = join(folder, `screen-${scale}.json`);
  writeFileSync(screen, JSON.stringify({
    windowFrameMargins: false,
    screens: [{ name: 's', x: 0, y: 0, width: 1024, height: 768, logicalDpi: 96,
                logicalBaseDpi: 96, dpr: scale }],
  }));
  return JSON.parse(execFileSync(DESKTOP, [String(SEED), screen],
                                 { stdio: ['ignore', 'pipe', 'ignore'] }).toString());
}

let folder;
before(() => { folder = mkdtempSync(join(tmpdir(), 'molvap-screens-')); });
after(() => rmSync(folder, { recursive: true, force: true }));

for (const ratio of RATIOS) {
  describe(`at a device pixel ratio of ${ratio}`, () => {
    let server;
    let browser;
    let page;
    let desktop;

    before(async () => {
      desktop = desktopDigests(Math.ceil(ratio), folder);
      server = await serve(SITE);
      // The page's client area as large as the desktop window's on its offscreen screen.
      browser = await launch({ viewport: { width: desktop.width,
                                           height: desktop.height + MENU_BAR_HEIGHT },
                               deviceScaleFactor: ratio });
      page = browser.context.pages()[0] ?? await browser.context.newPage();
      await load(page, `${server.url}?seed=${SEED}`);
    });

    after(async () => {
      await browser?.close();
      server?.close();
    });

    // The store is the desktop's, and the canvas holds the store.
    async function assertShows(expected) {
      const store = await page.evaluate(() => window.molvap.storeDigest());
      assert.equal(store, expected, 'the store is the desktop\'s');
      const canvas = await canvasDigests(page);
      assert.equal(canvas.scale, Math.ceil(ratio), 'drawn at the ratio rounded up');
      assert.equal(canvas.logical, expected, 'the canvas shows the desktop\'s picture');
      assert.equal(canvas.device, await page.evaluate(() => window.molvap.storeDigest({ device: true })),
                   'the canvas holds every device pixel of the store');
    }

    test('the same client area in both editions', async () => {
      const size = await page.evaluate(() => {
        const lab = document.getElementById('lab');
        return { width: lab.clientWidth, height: lab.clientHeight };
      });
      assert.deepEqual(size, { width: desktop.width, height: desktop.height });
    });

    test('the same pixels after start-up', async () => {
      await assertShows(desktop.startUp);
    });

    test('the same pixels after moles to 0.100 by the keyboard', async () => {
      await page.keyboard.press('Tab');
      await page.keyboard.press('Tab');
      for (let i = 0; i < 25; ++i) await page.keyboard.press('PageDown');
      const position = await page.evaluate(() => Number(document.activeElement.getAttribute('aria-valuenow')));
      assert.equal(position, desktop.molesPosition);
      await assertShows(desktop.moles);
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
      await assertShows(desktop.variables);
    });

    test('the same pixels after a temperature change', async () => {
      // The focus came back to the moles bar; the temperature bar is next.
      await page.keyboard.press('Tab');
      for (let i = 0; i < 5; ++i) await page.keyboard.press('ArrowRight');
      const position = await page.evaluate(() => Number(document.activeElement.getAttribute('aria-valuenow')));
      assert.equal(position, desktop.temperaturePosition);
      await assertShows(desktop.temperature);
    });

    test('the same pixels after 100 frames of the animation', async () => {
      await page.keyboard.press('Alt+s');
      await page.evaluate(() => window.molvap.exports.molvap_run_frames(100));
      await assertShows(desktop.frames);
    });

    test('the same pixels in the look with more contrast', async () => {
      await page.keyboard.press('Alt+p');
      await page.click('#menubar .entry[aria-label="Data"]');
      await page.click('#menubar [aria-label="High Contrast"]');
      await page.waitForFunction(() => document.documentElement.classList.contains('contrast'));
      await assertShows(desktop.contrast);
    });
  });
}
