// Data out of the page, in Debian's headless chromium: Save Picture downloads molvap.png
// holding the lab as the user sees it, at every pixel ratio: exactly the canvas outside the
// controls, and the value texts' words and the scroll bars over it; the table's Save downloads
// molvap-data.csv with its bytes as the program wrote them; Copy Link puts the link on the
// clipboard through navigator.clipboard, through the editing command where that is
// missing, and the program hears when both refuse.
// Run by scripts/web-test.sh over build/web/site.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { sharedChromium } from './browser.mjs';
import { choose, started } from './lab-actions.mjs';

const shared = sharedChromium();

async function openPage({ deviceScaleFactor = 1, permissions = [] } = {}) {
  const context = await shared.browser.newContext({
    viewport: { width: 1024, height: 768 }, deviceScaleFactor, acceptDownloads: true,
  });
  if (permissions.length > 0) await context.grantPermissions(permissions);
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => message.type() === 'error' && problems.push(message.text()));
  await page.goto(shared.server.url);
  await started(page);
  return { page, problems, close: () => context.close() };
}

// Runs `action` and gives the download it started: its name and bytes.
async function downloaded(page, action) {
  const coming = page.waitForEvent('download', { timeout: 10000 });
  await action();
  const download = await coming;
  return { name: download.suggestedFilename(), bytes: readFileSync(await download.path()) };
}

// The decoded PNG beside the lab's canvas: both sizes, how many bytes differ outside the
// controls' boxes, and inside each control's box (in device pixels) how many pixels are
// dark ink in the PNG and in the canvas, and how many are not white in the PNG.
const comparedWithCanvas = (page, png) => page.evaluate(async (base64) => {
  const raw = atob(base64);
  const bytes = Uint8Array.from(raw, (c) => c.charCodeAt(0));
  const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
  const decoded = document.createElement('canvas');
  decoded.width = bitmap.width;
  decoded.height = bitmap.height;
  const context = decoded.getContext('2d');
  context.drawImage(bitmap, 0, 0);
  const got = context.getImageData(0, 0, decoded.width, decoded.height).data;
  const scene = document.getElementById('scene');
  const want = scene.getContext('2d').getImageData(0, 0, scene.width, scene.height).data;
  const origin = scene.getBoundingClientRect();
  const scale = scene.width / origin.width;
  const controls = [...document.querySelectorAll('#controls > *')]
    .filter((element) => element.getClientRects().length > 0)
    .map((element) => {
      const box = element.getBoundingClientRect();
      return { kind: element.className, text: element.textContent,
               left: Math.round((box.left - origin.left) * scale),
               top: Math.round((box.top - origin.top) * scale),
               right: Math.round((box.right - origin.left) * scale),
               bottom: Math.round((box.bottom - origin.top) * scale) };
    });
  const width = scene.width;
  const dark = (data, i) => data[i] + data[i + 1] + data[i + 2] < 3 * 128;
  let differing = 0;
  for (let y = 0; y < Math.min(decoded.height, scene.height); ++y) {
    for (let x = 0; x < width; ++x) {
      if (controls.some((c) => x >= c.left && x < c.right && y >= c.top && y < c.bottom)) continue;
      const i = (y * width + x) * 4;
      for (let k = 0; k < 4; ++k) differing += got[i + k] !== want[i + k];
    }
  }
  for (const control of controls) {
    Object.assign(control, { ink: 0, canvasInk: 0, notWhite: 0,
                             area: (control.right - control.left) * (control.bottom - control.top) });
    for (let y = control.top; y < control.bottom; ++y) {
      for (let x = control.left; x < control.right; ++x) {
        const i = (y * width + x) * 4;
        control.ink += dark(got, i);
        control.canvasInk += dark(want, i);
        control.notWhite += got[i] !== 255 || got[i + 1] !== 255 || got[i + 2] !== 255;
      }
    }
  }
  return { png: [decoded.width, decoded.height], canvas: [scene.width, scene.height], differing,
           controls };
}, png.toString('base64'));

// The box Copy Link shows afterwards: its text, and whether it warns.
const linkBox = async (page) => {
  await page.waitForFunction(() => document.querySelector('dialog.message-box[open]') !== null);
  return page.evaluate(() => {
    const box = document.querySelector('dialog.message-box[open]');
    return { text: box.querySelector('p').textContent, warns: box.querySelector('.icon') !== null };
  });
};
const closeLinkBox = (page) => page.click('dialog.message-box[open] button');

describe('Save Picture', () => {
  for (const ratio of [1, 2]) {
    test(`downloads molvap.png with the canvas and the controls over it at ratio ${ratio}`, async () => {
      const lab = await openPage({ deviceScaleFactor: ratio });
      try {
        const file = await downloaded(lab.page, () => choose(lab.page, 'Data', 'Save Picture…'));
        assert.equal(file.name, 'molvap.png');
        assert.deepEqual([...file.bytes.subarray(0, 8)], [0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A]);
        const compared = await comparedWithCanvas(lab.page, file.bytes);
        assert.deepEqual(compared.png, compared.canvas);
        assert.equal(compared.canvas[0], 1024 * ratio);
        assert.equal(compared.differing, 0, 'outside the controls the picture is the canvas');
        const texts = compared.controls.filter((c) => c.kind === 'static-text');
        const bars = compared.controls.filter((c) => c.kind === 'scroll-bar');
        assert.equal(texts.length, 4);
        assert.equal(bars.length, 4);
        for (const text of texts) {
          assert.ok(text.ink > text.canvasInk + 10 * ratio * ratio,
                    `the words of "${text.text}" are in the picture (${text.ink} dark pixels)`);
        }
        for (const bar of bars) {
          assert.ok(bar.notWhite > bar.area / 2,
                    `a scroll bar is drawn in its box (${bar.notWhite} of ${bar.area} not white)`);
        }
        assert.deepEqual(lab.problems, []);
      } finally {
        await lab.close();
      }
    });
  }
});

// The table and rate windows stand over the lab, but are windows of their own: the lab's
// picture is its canvas and its own controls, with neither of them in it.
test('leaves the owned windows out of the lab\'s picture', async () => {
  const lab = await openPage();
  try {
    await choose(lab.page, 'Data', 'Record State');
    await choose(lab.page, 'Data', 'Table…');
    await choose(lab.page, 'Change Rate');
    const shown = await lab.page.evaluate(() =>
      [...document.querySelectorAll('.owned-window')].filter((frame) => !frame.hidden).length);
    assert.equal(shown, 2);
    const file = await downloaded(lab.page, () => choose(lab.page, 'Data', 'Save Picture…'));
    const compared = await comparedWithCanvas(lab.page, file.bytes);
    assert.equal(compared.differing, 0);
    assert.equal(compared.controls.length, 8);
    assert.deepEqual(lab.problems, []);
  } finally {
    await lab.close();
  }
});

test('the table\'s Save downloads molvap-data.csv with its rows and line ends untouched', async () => {
  const lab = await openPage();
  try {
    await choose(lab.page, 'Data', 'Record State');
    await choose(lab.page, 'Data', 'Table…');
    const file = await downloaded(lab.page, () =>
      lab.page.click('.owned-window .menubar .entry[aria-label="Save…"]'));
    assert.equal(file.name, 'molvap-data.csv');
    const text = new TextDecoder('utf-8', { fatal: true, ignoreBOM: true }).decode(file.bytes);
    const rows = text.replace(/^\uFEFF/, '').split('\r\n');
    assert.equal(rows.at(-1), '', 'the last row ends with CR LF');
    assert.match(rows[0], /^Row,/);
    assert.match(rows[1], /^1,/);
    assert.equal(rows.length, 3);
    assert.ok(!/[^\r]\n/.test(text), 'every line end is CR LF, as the program wrote it');
    assert.deepEqual(lab.problems, []);
  } finally {
    await lab.close();
  }
});

describe('Copy Link', () => {
  test('puts the link on the clipboard through navigator.clipboard', async () => {
    const lab = await openPage({ permissions: ['clipboard-read', 'clipboard-write'] });
    try {
      await lab.page.evaluate(() => navigator.clipboard.writeText('before'));
      await choose(lab.page, 'Data', 'Copy Link');
      const box = await linkBox(lab.page);
      const copied = await lab.page.evaluate(() => navigator.clipboard.readText());
      assert.match(copied, new RegExp(`^${shared.server.url.replace(/[.]/g, '\\.')}#\\S+$`));
      assert.ok(box.text.includes(copied));
      assert.equal(box.warns, false);
      await closeLinkBox(lab.page);
      assert.deepEqual(lab.problems, []);
    } finally {
      await lab.close();
    }
  });

  test('copies with the editing command where navigator.clipboard is missing', async () => {
    const lab = await openPage();
    try {
      await lab.page.evaluate(() => {
        Object.defineProperty(navigator, 'clipboard', { value: undefined, configurable: true });
        window.copiedTexts = [];
        document.addEventListener('copy', () => window.copiedTexts.push(document.activeElement.value));
      });
      await choose(lab.page, 'Data', 'Copy Link');
      const box = await linkBox(lab.page);
      const copied = await lab.page.evaluate(() => window.copiedTexts);
      assert.equal(copied.length, 1);
      assert.match(copied[0], /#\S+$/);
      assert.ok(box.text.includes(copied[0]));
      assert.equal(box.warns, false);
      // The field the copy went through is gone again.
      assert.equal(await lab.page.evaluate(() => document.querySelectorAll('textarea').length), 0);
    } finally {
      await lab.close();
    }
  });

  test('tells the program when the browser refuses both ways', async () => {
    const lab = await openPage();
    try {
      await lab.page.evaluate(() => {
        Object.defineProperty(navigator, 'clipboard', {
          value: { writeText: () => Promise.reject(new DOMException('refused', 'NotAllowedError')) },
          configurable: true,
        });
        document.execCommand = () => false;
      });
      await choose(lab.page, 'Data', 'Copy Link');
      const box = await linkBox(lab.page);
      assert.equal(box.warns, true);
      assert.match(box.text, /#\S+/);
    } finally {
      await lab.close();
    }
  });
});
