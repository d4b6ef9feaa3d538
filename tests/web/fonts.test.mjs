// The page's fonts are cut to its texts (scripts/subset-fonts.py): each language's texts
// must come out of the cut DejaVu Sans pixel for pixel as out of the whole font, Arabic's
// joined forms and marks among them, and only a page that shows Chinese fetches the Chinese
// face.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { SITE, launch, serve, siteFile } from './browser.mjs';
import { started } from './lab-actions.mjs';

const WHOLE = '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf';
const PO = new URL('../../po/', import.meta.url);

// A catalogue's translations (or the template's English), one text a line; each of a
// text's plural forms (msgstr[0], msgstr[1] ...) is a translation too.
function texts(file, field) {
  const out = [];
  let current = null;
  for (const line of readFileSync(new URL(file, PO), 'utf8').split('\n')) {
    const start = line.match(/^(msg\w+)(?:\[\d+\])? "(.*)"$/);
    if (start) {
      current = start[1];
      if (current === field) out.push(start[2]);
    } else if (line.startsWith('"') && current === field) {
      out[out.length - 1] += line.slice(1, -1);
    }
  }
  return out.map((text) => text.replace(/\\n/g, ' ').replace(/\\"/g, '"')).filter(Boolean);
}

let folder;
let server;
let browser;
before(async () => {
  // The site's cut face and the whole font side by side, on a page of their own.
  folder = mkdtempSync(join(tmpdir(), 'molvap-fonts-'));
  symlinkSync(join(SITE, siteFile('DejaVuSans.woff2')), join(folder, 'cut.woff2'));
  symlinkSync(WHOLE, join(folder, 'whole.ttf'));
  writeFileSync(join(folder, 'index.html'), `<!doctype html><meta charset="utf-8"><style>
@font-face { font-family: Cut; src: url("cut.woff2") format("woff2"); }
@font-face { font-family: Whole; src: url("whole.ttf") format("truetype"); }
body { margin: 0; } div { width: 640px; padding: 4px; white-space: pre-wrap; color: #000;
font-size: 12px; line-height: 1.4; }
</style><div></div>`);
  server = await serve(folder);
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.close();
  rmSync(folder, { recursive: true, force: true });
});

const LANGUAGES = [
  { what: 'English', file: 'molvap.pot', field: 'msgid' },
  { what: 'Arabic, joined and right to left', file: 'ar.po', field: 'msgstr', dir: 'rtl' },
  { what: 'Polish', file: 'pl.po', field: 'msgstr' },
  { what: 'Turkish', file: 'tr.po', field: 'msgstr' },
  { what: 'German', file: 'de.po', field: 'msgstr' },
];

test('each language\'s texts look the same in the cut font as in the whole one', async () => {
  const page = await browser.context.newPage();
  await page.goto(server.url);
  for (const { what, file, field, dir = 'ltr' } of LANGUAGES) {
    const lines = texts(file, field);
    assert.ok(lines.length > 50, `${what}: ${file} has its texts`);
    await page.evaluate(async ({ text, dir }) => {
      Object.assign(document.querySelector('div'), { textContent: text, dir });
      await document.fonts.load('12px Cut', text);
      await document.fonts.load('12px Whole', text);
    }, { text: lines.join('\n'), dir });
    // Both faces really drew the texts: a fallback font would look the same in both boxes.
    assert.ok(await page.evaluate(() => document.fonts.check('12px Cut') &&
      [...document.fonts].every((face) => face.status === 'loaded')), what);
    // One box drawn in each font in turn, at the same place: the same pixels or not.
    const drawn = async (family) => {
      await page.evaluate((family) => { document.querySelector('div').style.fontFamily = family; }, family);
      return page.locator('div').screenshot();
    };
    const cut = await drawn('Cut');
    const whole = await drawn('Whole');
    assert.ok(!cut.equals(await drawn('monospace')), `${what}: the box shows one font from another`);
    assert.ok(cut.equals(whole), `${what}: the cut font draws differently`);
  }
  await page.close();
});

test('only a page that shows Chinese fetches the Chinese face', async () => {
  const site = await serve(SITE);
  try {
    for (const [query, fetched] of [['', false], ['?lang=de', false], ['?lang=zh_CN', true]]) {
      const page = await browser.context.newPage();
      await page.goto(`${site.url}${query}`);
      await started(page);
      await page.evaluate(() => document.fonts.ready);
      const asked = site.answered.some(({ path }) => path === `/${siteFile('WenQuanYiMicroHei.woff2')}`);
      assert.equal(asked, fetched, `the page ${query || 'in English'}`);
      site.answered.length = 0;
      await page.close();
    }
  } finally {
    site.close();
  }
});
