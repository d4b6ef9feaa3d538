// The stored speed and the end of the program in the browser edition, in Debian's headless
// chromium:
// - every text of the table the desktop's settings test reads too
//   (tests/common/setting-texts.json), stored in local storage, gives the rate or the error
//   number the desktop gives for the same text in its file;
// - after Exit, Alt+X or an error box the page says so in its own style and starts the
//   program again without a reload, by its button or by Enter, served or from the file;
// - a stored speed that stops the program at every start can be set back to 50 from the
//   stopped page, and is only when the user asks.
// Run by scripts/web-test.sh over build/web/site.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { OFFLINE, SITE, keepShot, launch, serve } from './browser.mjs';
import { barTexts, choose, chooseReturn, closeBox, load, started } from './lab-actions.mjs';

const KEY = 'molvap.dat';
const TABLE = new URL('../common/setting-texts.json', import.meta.url);
const START_UP_TEXTS = [' 0.50', '0.000', '298 K', ' 0.000 atm'];

let server;
let browser;
let page;
const problems = [];

before(async () => {
  server = await serve(SITE);
  browser = await launch();
  page = browser.context.pages()[0] ?? await browser.context.newPage();
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error' && !message.text().includes('404')) problems.push(message.text());
  });
  await load(page, server.url);
});

after(async () => {
  await browser?.close();
  server?.close();
});

const store = (text) => page.evaluate(([key, text]) => {
  if (text === null) localStorage.removeItem(key);
  else localStorage.setItem(key, text);
}, [KEY, text]);
const stored = () => page.evaluate((key) => localStorage.getItem(key), KEY);

// The rate window's speed number (101 − rate), which its static text shows from the start,
// before the window is first shown.
const speedNumber = () => page.evaluate(() =>
  document.querySelector('.owned-window .static-text')?.textContent ?? null);

// The end panel: its words, its buttons, which has the focus, and whether the lab is gone.
const endPage = () => page.evaluate(() => {
  const panel = document.querySelector('.program-ended');
  if (!panel) return null;
  return {
    caption: panel.querySelector('.caption').textContent,
    said: [...panel.querySelectorAll('[role="alert"] p')].map((p) => p.textContent),
    buttons: [...panel.querySelectorAll('button')].map((b) => b.textContent),
    focused: document.activeElement?.closest('.program-ended') ? document.activeElement.textContent : null,
    labGone: document.getElementById('lab') === null && document.getElementById('scene') === null,
  };
});
const endShown = () => page.waitForSelector('.program-ended');

// The lab runs again, as on a first load: the panel gone, the bars at their start-up
// values, and the program answering a command (Change Rate shows its window).
async function runsAgain() {
  await page.waitForFunction(() => document.querySelector('.program-ended') === null &&
                                   window.molvap?.ready === true);
  assert.deepEqual(await barTexts(page), START_UP_TEXTS);
  await choose(page, 'Change Rate');
  await page.waitForSelector('.owned-window:not([hidden])');
  await chooseReturn(page);
  await page.waitForSelector('.owned-window[hidden]', { state: 'attached' });
}

// A text of the table: a string, or parts joined in order, [part, n] standing for n of it.
const textOf = (text) => (Array.isArray(text) ? text : [text])
  .map((part) => (Array.isArray(part) ? part[0].repeat(part[1]) : part)).join('');

test('every stored text of the shared table gives the desktop\'s rate or error number', async () => {
  const { cases } = JSON.parse(readFileSync(TABLE, 'utf8'));
  assert.ok(cases.length >= 40, 'the table is there');
  const wrong = [];
  for (const { name, text, rate = 0, error = 0 } of cases) {
    await store(textOf(text));
    await page.reload();
    let got;
    if (error) {
      const box = await closeBox(page);
      await endShown();
      got = { box: box.text, end: (await endPage()).said[0] };
      if (got.box !== `Molvap cannot go on: error ${error}.` ||
          got.end !== `Molvap has stopped with error ${error}.`) {
        wrong.push({ name, error, got });
      }
    } else {
      await started(page);
      got = await speedNumber();
      if (got !== String(101 - rate) || await page.$('dialog') !== null) wrong.push({ name, rate, got });
    }
  }
  await store(null);
  assert.deepEqual(wrong, []);
});

test('Alt+X: the end in the page\'s style, and Enter starts the program again without a reload', async () => {
  await page.reload();
  await started(page);
  await page.evaluate(() => { window.sameDocument = true; });
  await page.keyboard.press('Alt+x');
  await endShown();
  await keepShot(page, 'ended');
  assert.deepEqual(await endPage(), { caption: 'Molvap', said: ['Molvap has ended.'],
                                      buttons: ['Start again'], focused: 'Start again',
                                      labGone: true });
  // The page's own face, not the browser's default.
  const look = await page.evaluate(() => {
    const style = getComputedStyle(document.querySelector('.program-ended'));
    return { font: style.fontFamily, background: style.backgroundColor };
  });
  assert.match(look.font, /Molvap DejaVu Sans/);
  assert.equal(look.background, 'rgb(239, 239, 239)');

  await page.keyboard.press('Enter');
  await runsAgain();
  assert.equal(await page.evaluate(() => window.sameDocument), true, 'no reload');

  // Exit from the menu, and the button clicked, after the focus has left it: a second end
  // and a third start in the same page.
  await choose(page, 'Molvap', 'Exit');
  await endShown();
  await page.click('.program-ended .body');
  await page.click('.program-ended button');
  await runsAgain();
  // And Enter with the focus elsewhere on the stopped page.
  await page.keyboard.press('Alt+x');
  await endShown();
  await page.evaluate(() => document.activeElement.blur());
  await page.keyboard.press('Enter');
  await runsAgain();
  assert.equal(await page.evaluate(() => window.sameDocument), true, 'still no reload');
  assert.deepEqual(problems, []);
});

test('a stored speed that is no whole number: set back to 50 only when the user asks', async () => {
  await store('fast');
  await page.reload();
  assert.equal((await closeBox(page)).text, 'Molvap cannot go on: error 106.');
  await endShown();
  await keepShot(page, 'stopped-by-stored-speed');
  const stopped = await endPage();
  assert.equal(stopped.said[0], 'Molvap has stopped with error 106.');
  assert.deepEqual(stopped.buttons, ['Start again', 'Set the speed to 50 and start again']);
  assert.equal(stopped.focused, 'Start again', 'the reset is not what Enter does');
  assert.equal(await stored(), 'fast', 'nothing is changed before the user asks');

  // Starting again as it is stops again, and still changes nothing.
  await page.keyboard.press('Enter');
  assert.equal((await closeBox(page)).text, 'Molvap cannot go on: error 106.');
  await endShown();
  assert.equal(await stored(), 'fast');

  await page.click('text=Set the speed to 50 and start again');
  await runsAgain();
  assert.equal(await stored(), '50\r\n', 'the first rate, in the program\'s own text');
  assert.equal(await speedNumber(), '51');
  assert.equal(await page.$('dialog'), null, 'no box: the program starts');
  await store(null);
  assert.deepEqual(problems, []);
});

test('an error box while the program runs stops it without the offer, and it starts again', async () => {
  // Return refused: the storage is full.
  await page.evaluate(() => {
    window.setItemAsItWas = Storage.prototype.setItem;
    Storage.prototype.setItem = function setItem() {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    };
  });
  await choose(page, 'Change Rate');
  await chooseReturn(page);
  assert.equal((await closeBox(page)).text, 'Molvap cannot go on: error 101.');
  await endShown();
  const stopped = await endPage();
  assert.deepEqual({ said: stopped.said, buttons: stopped.buttons },
                   { said: ['Molvap has stopped with error 101.'], buttons: ['Start again'] });
  await page.evaluate(() => { Storage.prototype.setItem = window.setItemAsItWas; });
  await page.keyboard.press('Enter');
  await runsAgain();
  assert.deepEqual(problems, []);
});

test('the single offline file starts again too', async () => {
  await load(page, pathToFileURL(OFFLINE).href);
  await page.keyboard.press('Alt+x');
  await endShown();
  await page.keyboard.press('Enter');
  await runsAgain();
  assert.deepEqual(problems, []);
});
