// Equal pixels in other languages: the page stamps a language's painted texts from the
// file the build baked for it (lang/<code>.stamps), so the same user actions with the same
// seed must leave the same backing store as the desktop edition speaking that language
// (tests/web/StoreDigest.cpp --lang). German has the longest labels of the real languages;
// Arabic is shaped and written right to left. Both at ratio 1 and 2, where each scale's
// stamps are used. Run by scripts/web-test.sh.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { SITE, launch, serve, siteFile } from './browser.mjs';
import { canvasDigests, load } from './lab-actions.mjs';

const DESKTOP = process.env.MOLVAP_STORE_DIGEST ?? 'build/web-host/molvap_store_digest';
const SEED = 7;
const MENU_BAR_HEIGHT = 19;  // web/molvap.css
// resources/CommandIds.h: the menu bar's names are the language's, so the tests choose by command.
const CM_START = 401;
const CM_CHANGE_VARIABLES = 403;

function desktopDigests(code, scale, folder) {
  const screen = join(folder, `screen-${scale}.json`);
  writeFileSync(screen, JSON.stringify({
    windowFrameMargins: false,
    screens: [{ name: 's', x: 0, y: 0, width: 1024, height: 768, logicalDpi: 96,
                logicalBaseDpi: 96, dpr: scale }],
  }));
  return JSON.parse(execFileSync(DESKTOP, ['--lang', code, String(SEED), screen],
                                 { stdio: ['ignore', 'pipe', 'ignore'] }).toString());
}

let folder;
before(() => { folder = mkdtempSync(join(tmpdir(), 'molvap-language-screens-')); });
after(() => rmSync(folder, { recursive: true, force: true }));

for (const code of ['de', 'ar']) {
  for (const ratio of [1, 2]) {
    describe(`in ${code} at a device pixel ratio of ${ratio}`, () => {
      let server;
      let browser;
      let page;
      let desktop;
      const problems = [];

      before(async () => {
        desktop = desktopDigests(code, ratio, folder);
        server = await serve(SITE);
        browser = await launch({ viewport: { width: desktop.width,
                                             height: desktop.height + MENU_BAR_HEIGHT },
                                 deviceScaleFactor: ratio });
        page = browser.context.pages()[0] ?? await browser.context.newPage();
        page.on('console', (message) => {
          if (message.type() === 'warning' || message.type() === 'error') problems.push(message.text());
        });
        await load(page, `${server.url}?seed=${SEED}&lang=${code}`);
      });

      after(async () => {
        await browser?.close();
        server?.close();
      });

      async function assertShows(expected) {
        assert.equal(await page.evaluate(() => window.molvap.storeDigest()), expected,
                     'the store is the desktop\'s');
        assert.equal((await canvasDigests(page)).logical, expected,
                     'the canvas shows the desktop\'s picture');
      }

      const choose = (command) => page.click(`#menubar [data-command="${command}"]`);

      test('the page speaks the language, its stamps taken', async () => {
        assert.deepEqual(problems, [], 'nothing refused or missing');
        assert.equal(await page.evaluate(() => document.documentElement.lang.replace('-', '_')),
                     code);
      });

      test('the same pixels after start-up', async () => {
        await assertShows(desktop.startUp);
      });

      test('the same pixels after moles to 0.100 by the keyboard', async () => {
        await page.keyboard.press('Tab');
        await page.keyboard.press('Tab');
        for (let i = 0; i < 25; ++i) await page.keyboard.press('PageDown');
        await assertShows(desktop.moles);
      });

      test('the same pixels after volume and temperature are chosen as the variables', async () => {
        await choose(CM_CHANGE_VARIABLES);
        await page.waitForSelector('dialog.template[open]');
        // Each box in the template's order: volume, moles, temperature, pressure.
        for (const box of await page.$$('dialog.template input')) await box.click();
        assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('dialog.template input')]
          .map((box) => box.checked)), [true, false, true, false]);
        await page.click('dialog.template button.default');
        await page.waitForSelector('dialog', { state: 'detached' });
        await assertShows(desktop.variables);
      });

      test('the same pixels after a temperature change', async () => {
        await page.keyboard.press('Tab');
        for (let i = 0; i < 5; ++i) await page.keyboard.press('ArrowRight');
        await assertShows(desktop.temperature);
      });

      test('the same pixels after 100 frames of the animation', async () => {
        await choose(CM_START);
        await page.evaluate(() => window.molvap.exports.molvap_run_frames(100));
        await assertShows(desktop.frames);
      });

      test('the program refuses the stamps file cut short or emptied, and takes it whole', async () => {
        const answers = await page.evaluate(async (path) => {
          const bytes = new Uint8Array(await (await fetch(path)).arrayBuffer());
          const { exports } = window.molvap;
          const pointer = exports.molvap_alloc(bytes.length);
          new Uint8Array(exports.memory.buffer, pointer, bytes.length).set(bytes);
          return [bytes.length - 1, bytes.length >> 1, 13, 0, bytes.length]
            .map((length) => exports.molvap_use_stamps(pointer, length));
        }, siteFile(`lang/${code}.stamps`));
        assert.deepEqual(answers, [0, 0, 0, 0, 1]);
      });
    });
  }
}
