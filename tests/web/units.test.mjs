// The Data menu's units in the real page, in Debian's headless chromium: a link's ?units=
// writes the bars' texts in them (in the page's language), the menu's choice is kept for
// the next visit, Copy Link carries it, and units the page does not know are named in a box.
// Run by scripts/web-test.sh over build/web/site.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { sharedChromium } from './browser.mjs';
import { barTexts, choose, closeBox, openPage } from './lab-actions.mjs';

const shared = sharedChromium();
const STATE = '#V=0.50&n=0.100&T=298&vars=nP';

const open = (context, address) => openPage(context, `${shared.server.url}${address}`);

const newContext = () => shared.browser.newContext({ viewport: { width: 1024, height: 768 } });

test('a link\'s units write the bars\' texts in them, in the page\'s language', async () => {
  const context = await newContext();
  try {
    const cases = [
      ['?units=kPa,C', [' 0.50', '0.100', '298 K (25 °C)', ' 495.8 kPa']],
      ['?units=mmHg,K', [' 0.50', '0.100', '298 K', '  3719 mmHg']],
      ['?lang=de&units=bar,C', [' 0,50', '0,100', '298 K (25 °C)', ' 4,958 bar']],
      // No units: the lab's own, as it always wrote them.
      ['', [' 0.50', '0.100', '298 K', ' 4.893 atm']],
    ];
    for (const [query, texts] of cases) {
      const { page, problems } = await open(context, `${query}${STATE}`);
      await page.waitForFunction((want) => [...document.querySelectorAll('#controls .static-text')]
        .map((text) => text.textContent).join('|') === want, texts.join('|'))
        .catch(() => {});
      assert.deepEqual(await barTexts(page), texts, query);
      assert.deepEqual(problems, [], query);
      await page.close();
    }
  } finally {
    await context.close();
  }
});

test('the Data menu\'s choice is kept for the next visit and Copy Link carries it', async () => {
  const context = await newContext();
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  try {
    const { page, problems } = await open(context, STATE);
    await choose(page, 'Data', 'Pressure in bar');
    await choose(page, 'Data', 'Temperature also in degrees Celsius');
    assert.deepEqual((await barTexts(page)).slice(2), ['298 K (25 °C)', ' 4.958 bar']);
    const checked = await page.evaluate(() => [...document.querySelectorAll('#menubar [data-command]')]
      .filter((item) => item.classList.contains('checked')).map((item) => item.getAttribute('aria-label')));
    assert.ok(checked.includes('Pressure in bar') && !checked.includes('Pressure in atm'), checked);

    await choose(page, 'Data', 'Copy Link');
    const { text } = await closeBox(page);
    assert.match(text, /\?units=bar,C#V=0\.50&n=0\.100&T=298&vars=nP$/);

    // Another visit on this computer starts in the kept units.
    const again = await open(context, '');
    assert.deepEqual((await barTexts(again.page)).slice(2), ['298 K (25 °C)', ' 0.000 bar']);
    assert.deepEqual([...problems, ...again.problems], []);
  } finally {
    await context.close();
  }
});

test('units the page does not know are named in a box, and the lab shows atm and K', async () => {
  const context = await newContext();
  try {
    const { page } = await open(context, '?units=psi,F');
    const box = await closeBox(page);
    assert.equal(box.caption, 'Units Not Known');
    assert.match(box.text, /"psi,F"/);
    await page.waitForFunction(() => window.molvap?.ready === true);
    assert.deepEqual((await barTexts(page)).slice(2), ['298 K', ' 0.000 atm']);
  } finally {
    await context.close();
  }
});
