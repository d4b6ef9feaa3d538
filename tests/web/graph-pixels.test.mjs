// Equal pixels of the graph window: the tour's steps with Graph… open give the same backing
// store in the desktop edition (offscreen, tests/web/GraphDigest.cpp) and in the page, byte
// for byte, at device pixel ratios 1 and 2; the graph's canvas holds its store; and the
// graph's own Save Picture downloads it as molvap-graph.png at the store's scale. With
// MOLVAP_GRAPH_PICTURES set to a folder, each picture is kept there as graph-…-page.png
// beside the desktop's (the documentation's pictures). Run by scripts/web-test.sh.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { SITE, launch, serve } from './browser.mjs';
import { choose, closeBox, load } from './lab-actions.mjs';

const DESKTOP = process.env.MOLVAP_GRAPH_DIGEST ?? 'build/web-host/molvap_graph_digest';
const PICTURES = process.env.MOLVAP_GRAPH_PICTURES ?? '';
const SEED = 7;
const TITLE = 'Data Graph';

function desktopDigests(scale, folder) {
  const screen = join(folder, `screen-${scale}.json`);
  writeFileSync(screen, JSON.stringify({
    windowFrameMargins: false,
    screens: [{ name: 's', x: 0, y: 0, width: 1024, height: 768, logicalDpi: 96,
                logicalBaseDpi: 96, dpr: scale }],
  }));
  const pictures = PICTURES && scale === 1 ? ['--pictures', PICTURES] : [];
  return JSON.parse(execFileSync(DESKTOP, [String(SEED), screen, ...pictures],
                                 { stdio: ['ignore', 'pipe', 'ignore'] }).toString());
}

// The graph window's canvas read back and hashed as its store is: `logical` over the
// top-left canvas pixel of each logical pixel.
const graphCanvasDigest = (page) => page.evaluate((title) => {
  const canvas = document.querySelector(`.owned-window[aria-label="${title}"] canvas`);
  const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
  const scale = Math.round(canvas.width / canvas.offsetWidth);
  let hash = 2166136261;
  for (let y = 0; y < canvas.height / scale; ++y) {
    for (let x = 0; x < canvas.width / scale; ++x) {
      const i = (y * scale * canvas.width + x * scale) * 4;
      for (let c = 0; c < 3; ++c) hash = Math.imul(hash ^ data[i + c], 16777619) >>> 0;
    }
  }
  return hash;
}, TITLE);

const graphEntry = (name) => `.owned-window[aria-label="${TITLE}"] .menubar .entry[aria-label="${name}"]`;

// A PNG's width and height, from its header.
function pngSize(file) {
  const bytes = readFileSync(file);
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

let folder;
before(() => { folder = mkdtempSync(join(tmpdir(), 'molvap-graph-')); });
after(() => rmSync(folder, { recursive: true, force: true }));

for (const ratio of [1, 2]) {
  describe(`the graph window at a device pixel ratio of ${ratio}`, () => {
    let server;
    let browser;
    let page;
    let desktop;

    before(async () => {
      desktop = desktopDigests(ratio, folder);
      server = await serve(SITE);
      browser = await launch({ viewport: { width: 1024, height: 768 }, deviceScaleFactor: ratio });
      page = browser.context.pages()[0] ?? await browser.context.newPage();
      await load(page, `${server.url}?seed=${SEED}`);
    });

    after(async () => {
      await browser?.close();
      server?.close();
    });

    // Once the step and what it posted are done, the store is the desktop's and the canvas
    // holds it; Save Picture downloads it whole.
    async function assertGraph(key) {
      await page.waitForFunction(() => !window.molvap.waiting());
      await page.waitForFunction(({ title, expected }) =>
        window.molvap.storeDigest({ title }) === expected, { title: TITLE, expected: desktop[key] },
      { timeout: 5000 }).catch(() => {});
      assert.equal(await page.evaluate((title) => window.molvap.storeDigest({ title }), TITLE),
                   desktop[key], `${key}: the store is the desktop's`);
      assert.equal(await graphCanvasDigest(page), desktop[key], `${key}: the canvas shows it`);

      const coming = page.waitForEvent('download', { timeout: 10000 });
      await page.click(graphEntry('Save Picture…'));
      const download = await coming;
      assert.equal(download.suggestedFilename(), 'molvap-graph.png');
      const file = await download.path();
      assert.deepEqual(pngSize(file), { width: desktop.width * ratio, height: desktop.height * ratio });
      if (PICTURES && ratio === 1) copyFileSync(file, join(PICTURES, `${key}-page.png`));
    }

    test('each tour step, the second turned over by the key I, then every row, and the pressure up in kPa', async () => {
      await choose(page, 'Mode', 'Automatic');
      assert.equal((await closeBox(page)).caption, 'Automatic');
      assert.equal((await closeBox(page)).caption, 'Step One');
      await page.waitForFunction(() => !window.molvap.waiting());
      await choose(page, 'Data', 'Graph…');
      await page.waitForSelector(`.owned-window[aria-label="${TITLE}"]:not([hidden])`);
      assert.deepEqual(
        await page.evaluate((title) => window.molvap.storeDigest({ title }) !== null, TITLE), true);
      await assertGraph('graph-step-1');

      const steps = ['Two', 'Three', 'Four', 'Five', 'Six'];
      for (const [i, name] of steps.entries()) {
        await choose(page, 'Next');
        assert.equal((await closeBox(page)).caption, `Step ${name}`);
        await page.waitForFunction(() => !window.molvap.waiting());
        if (i === 0) {
          await page.keyboard.press('i');
          await assertGraph('graph-step-2-inverse');
        } else {
          await assertGraph(`graph-step-${i + 2}`);
        }
      }

      await page.click(graphEntry('Rows'));
      await page.click(`.owned-window[aria-label="${TITLE}"] .item[aria-label="All Rows"]`);
      await assertGraph('graph-all-rows');

      await page.click(graphEntry('Up'));
      await page.click(`.owned-window[aria-label="${TITLE}"] .item[aria-label="Pressure P"] >> visible=true`);
      await choose(page, 'Data', 'Pressure in kPa');
      await assertGraph('graph-all-rows-kpa');
    });
  });
}
