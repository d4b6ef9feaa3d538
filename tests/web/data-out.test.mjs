// Data out of the page, in Debian's headless chromium: Save Picture downloads molvap.png
// holding exactly the lab's canvas, at every pixel ratio; the table's Save downloads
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

// How many bytes of the decoded PNG differ from the lab's canvas, and both sizes.
const differenceFromCanvas = (page, png) => page.evaluate(async (base64) => {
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
  let differing = 0;
  for (let i = 0; i < Math.min(got.length, want.length); ++i) differing += got[i] !== want[i];
  return { png: [decoded.width, decoded.height], canvas: [scene.width, scene.height], differing };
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
    test(`downloads molvap.png with exactly the canvas's pixels at ratio ${ratio}`, async () => {
      const lab = await openPage({ deviceScaleFactor: ratio });
      try {
        const file = await downloaded(lab.page, () => choose(lab.page, 'Data', 'Save Picture…'));
        assert.equal(file.name, 'molvap.png');
        assert.deepEqual([...file.bytes.subarray(0, 8)], [0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A]);
        const compared = await differenceFromCanvas(lab.page, file.bytes);
        assert.deepEqual(compared.png, compared.canvas);
        assert.equal(compared.canvas[0], 1024 * ratio);
        assert.equal(compared.differing, 0);
        assert.deepEqual(lab.problems, []);
      } finally {
        await lab.close();
      }
    });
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
