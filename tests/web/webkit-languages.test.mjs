// Translated pages in WebKitGTK (Safari's engine family), driven over WebDriver under Xvfb:
// the catalogue comes and the program speaks it from its first paint, German with its
// decimal comma, Arabic right to left in its menu bar with the lab left to right where an
// English page has it, and the chooser's small face in the bar's free room beside the
// entries, on the mirrored side for Arabic.
// Run by scripts/web-test.sh when webkit2gtk-driver and Xvfb are installed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { parseCatalogue } from '../../web/catalogue.js';
import { SITE, siteFile } from './browser.mjs';
import { barTexts, load } from './lab-actions.mjs';
import { webkitForFile } from './webkit.mjs';

// The menu bar's Change Variables/Constants and Change Rate in `code`, from the site's
// catalogue, as the bar shows them (without their "&").
function entriesIn(code) {
  const catalogue = code === 'en' ? new Map()
    : parseCatalogue(readFileSync(join(SITE, siteFile(`lang/${code}.mo`))));
  return ['&Change Variables/Constants', 'Change &Rate'].map((english) =>
    (catalogue.get(`menu bar\u0004${english}`) ?? english).replace(/&(?!&)/g, ''));
}

let server;
let webkit;
webkitForFile((opened) => ({ webkit, server } = opened));

// What a page shows of its language: the document's, the menu bar's entries and direction,
// the chooser, and where the lab and its bars stand.
const said = () => webkit.evaluate(() => {
  const rect = (element) => element.getBoundingClientRect();
  const bar = document.getElementById('menubar');
  const entries = [...bar.querySelectorAll(':scope > .entry')];
  const chooser = rect(document.querySelector('.language-choice'));
  const first = rect(entries[0]);
  const lab = document.getElementById('lab');
  return {
    lang: document.documentElement.lang,
    dir: document.documentElement.dir,
    barDir: getComputedStyle(bar).direction,
    labDir: getComputedStyle(lab).direction,
    controlsDir: getComputedStyle(document.getElementById('controls')).direction,
    entries: entries.map((entry) => entry.getAttribute('aria-label')).slice(3, 5),
    firstAtRight: first.left > innerWidth / 2,
    face: document.querySelector('.language-choice .face').textContent,
    chooser: document.getElementById('language').value,
    // The chooser on the entries' row, past their far end on the side the bar runs to.
    chooserInRow: chooser.width > 0 && chooser.top >= first.top - 1 && chooser.bottom <= first.bottom + 1,
    chooserPastEntries: getComputedStyle(bar).direction === 'rtl'
      ? chooser.right <= Math.min(...entries.map((entry) => rect(entry).left)) && chooser.left >= 0
      : chooser.left >= Math.max(...entries.map((entry) => rect(entry).right)) && chooser.right <= innerWidth,
    labTop: rect(lab).top,
    bars: [...document.querySelectorAll('#controls .scroll-bar')].map((element) => {
      const { left, top, width } = rect(element);
      return [left, top, width];
    }),
  };
});

test('WebKitGTK shows German and Arabic pages: the menu bar translated, 0,50, right to left where Arabic is, the lab as English has it', async () => {
  await load(webkit, `${server.url}?lang=en&seed=1`);
  const english = await said();
  assert.deepEqual({ lang: english.lang, face: english.face, chooserInRow: english.chooserInRow,
                     chooserPastEntries: english.chooserPastEntries },
                   { lang: 'en', face: 'EN', chooserInRow: true, chooserPastEntries: true });
  const CASES = [
    { code: 'de', volume: '0,50',
      expect: { lang: 'de', dir: '', barDir: 'ltr', firstAtRight: false, face: 'DE' } },
    { code: 'ar', volume: '0.50',
      expect: { lang: 'ar', dir: 'rtl', barDir: 'rtl', firstAtRight: true, face: 'ع' } },
  ];
  for (const { code, volume, expect } of CASES) {
    await load(webkit, `${server.url}?lang=${code}&seed=1`);
    const page = await said();
    assert.deepEqual(page, {
      ...expect, labDir: 'ltr', controlsDir: 'ltr', entries: entriesIn(code), chooser: code,
      chooserInRow: true, chooserPastEntries: true,
      labTop: english.labTop, bars: english.bars,
    }, code);
    assert.notDeepEqual(page.entries, entriesIn('en'), `${code} has its own menu names`);
    assert.equal((await barTexts(webkit))[0].trim(), volume, code);
    await webkit.screenshot(`webkit-${code}`);
  }
});
