// The browser edition in the reader's language, in Debian's headless chromium: which
// language a page speaks (a link's ?lang, the choice kept in the browser, the browser's own
// languages), the chooser, right to left, what an English page loads, and every language's
// boxes measured for texts cut off or run into each other. The expected words come from the
// site's own catalogues, read here with the page's reader (web/catalogue.js).
// Run by scripts/web-test.sh over build/web/site.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { parseCatalogue } from '../../web/catalogue.js';
import { OFFLINE, SITE, sharedChromium, siteFile } from './browser.mjs';
import { barTexts, started } from './lab-actions.mjs';
import { boxFaults } from './text-fit.mjs';

const INDEX = JSON.parse(readFileSync(join(SITE, siteFile('lang/index.json')), 'utf8'));
const PSEUDO = ['en_XA', 'ar_XB'];

// A menu text in `code` as the page shows it: translated, without its "&".
function menuText(code, context, english) {
  const entries = parseCatalogue(readFileSync(join(SITE, siteFile(`lang/${code}.mo`))));
  return (entries.get(`${context}\u0004${english}`) ?? english).replace(/&(?!&)/g, '');
}
const CHANGE_VARIABLES = ['menu bar', '&Change Variables/Constants'];

// The menu bar's entries in their order, as the program makes them in every language.
const ENTRY = { mode: 5, next: 6, variables: 3, rate: 4, data: 7, help: 8 };

const shared = sharedChromium();

// A page in a context of its own: `locale` is the browser's language, `stored` a choice
// kept from an earlier visit. `requests` lists the paths it asked for; `problems` its errors.
async function openPage(query, { locale = 'en-US', stored = null,
                                 viewport = { width: 1024, height: 768 } } = {}) {
  const context = await shared.browser.newContext({ locale, viewport });
  if (stored !== null) {
    await context.addInitScript((code) => {
      if (!sessionStorage.getItem('seeded')) {
        localStorage.setItem('molvap.lang', code);
        sessionStorage.setItem('seeded', '1');
      }
    }, stored);
  }
  const page = await context.newPage();
  const requests = [];
  const problems = [];
  page.on('request', (request) => requests.push(new URL(request.url()).pathname));
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => message.type() === 'error' && problems.push(message.text()));
  await page.goto(`${shared.server.url}${query}`);
  await started(page);
  return { page, requests, problems, close: () => context.close() };
}

const spoken = (page) => page.evaluate(() => ({
  lang: document.documentElement.lang,
  dir: document.documentElement.dir,
  title: document.title,
  variables: document.querySelectorAll('#menubar > .entry')[3]?.getAttribute('aria-label'),
  chooser: document.getElementById('language').value,
}));

describe('the language a page speaks', () => {
  const expectFor = (code) => ({
    lang: code === 'en' ? 'en' : code.replace('_', '-'),
    variables: code === 'en' ? 'Change Variables/Constants' : menuText(code, ...CHANGE_VARIABLES),
  });
  const CASES = [
    { name: "a link's ?lang", query: '?lang=de', expect: 'de' },
    { name: "the browser's language", query: '', locale: 'fr-FR', expect: 'fr' },
    { name: 'Portuguese of Portugal gets the Brazilian', query: '', locale: 'pt-PT', expect: 'pt_BR' },
    { name: 'Simplified Chinese from zh-CN', query: '', locale: 'zh-CN', expect: 'zh_CN' },
    { name: 'Traditional Chinese is not served by Simplified', query: '', locale: 'zh-TW', expect: 'en' },
    { name: 'the kept choice wins over the browser', query: '', locale: 'fr-FR', stored: 'de', expect: 'de' },
    { name: "a link's ?lang wins over the kept choice", query: '?lang=it', stored: 'de', expect: 'it' },
    { name: 'a link in a language the site lacks gives English', query: '?lang=xx', locale: 'fr-FR', expect: 'en' },
    { name: "a link's BCP 47 form", query: '?lang=pt-BR', expect: 'pt_BR' },
  ];
  for (const { name, query, locale, stored, expect } of CASES) {
    test(`${name}: ${expect}`, async () => {
      const opened = await openPage(query, { locale, stored });
      try {
        const said = await spoken(opened.page);
        assert.deepEqual({ lang: said.lang, variables: said.variables }, expectFor(expect));
        if (expect !== 'en') {
          assert.ok(opened.requests.includes(`/${siteFile(`lang/${expect}.mo`)}`), 'its catalogue was fetched');
          assert.equal(said.chooser, expect, 'the chooser shows it');
        }
        assert.deepEqual(opened.problems, []);
      } finally {
        await opened.close();
      }
    });
  }

  test('a German page: its menu bar, the volume as 0,50, its title and no other language fetched', async () => {
    const opened = await openPage('?lang=de');
    try {
      const said = await spoken(opened.page);
      assert.equal(said.lang, 'de');
      assert.equal(said.dir, '');
      assert.equal(said.title, 'Molvap');
      assert.equal((await barTexts(opened.page))[0].trim(), '0,50');
      const wanted = ['help/de/molvap.html', 'help/de/winhelp.html', 'lang/de.mo',
                      'lang/de.stamps'].map((plain) => `/${siteFile(plain)}`).sort();
      // The books are asked for once the first frame is shown, a moment after the start.
      await opened.page.waitForFunction(() => performance.getEntriesByType('resource')
        .filter(({ name }) => new URL(name).pathname.startsWith('/help/')).length === 2);
      const fetched = opened.requests.filter((path) => /^\/(lang|help)\//.test(path)).sort();
      assert.deepEqual(fetched, wanted);
    } finally {
      await opened.close();
    }
  });

  test('an English page asks for nothing of the languages', async () => {
    const opened = await openPage('');
    try {
      assert.deepEqual(await spoken(opened.page), { lang: 'en', dir: '', title: 'Molvap',
                                                    variables: 'Change Variables/Constants',
                                                    chooser: 'en' });
      assert.equal((await barTexts(opened.page))[0].trim(), '0.50');
      assert.deepEqual(opened.requests.filter((path) => /^\/(lang|help)\/|WenQuanYi/.test(path)), []);
      assert.ok(opened.requests.includes(`/${siteFile('molvap.wasm')}`));
    } finally {
      await opened.close();
    }
  });

  test("a German page's help is the German book", async () => {
    const opened = await openPage('?lang=de');
    try {
      const help = `#menubar > .entry:nth-child(${ENTRY.help + 1})`;
      await opened.page.click(help);
      await opened.page.click(`${help} .item:nth-child(1)`);
      const title = await opened.page.waitForSelector('.help-book .title')
        .then((element) => element.textContent());
      const book = readFileSync(join(SITE, siteFile('help/de/molvap.html')), 'utf8');
      assert.equal(title, book.match(/<title>([^<]*)<\/title>/)[1].trim());
    } finally {
      await opened.close();
    }
  });

  // Asked for beside the catalogue and the painted texts, the books held the first frame back.
  test("the help books are asked for once the lab's first frame is on the screen", async () => {
    const context = await shared.browser.newContext({ viewport: { width: 1024, height: 768 } });
    await context.addInitScript(() => {
      window.asked = [];
      let framed = false;
      let value;
      Object.defineProperty(window, 'molvap', {
        configurable: true,
        get: () => value,
        set: (given) => {
          if (given?.ready) requestAnimationFrame(() => { framed = true; });
          value = given;
        },
      });
      const { fetch } = window;
      window.fetch = function (resource, ...rest) {
        window.asked.push({ path: new URL(String(resource?.url ?? resource), location.href).pathname, framed });
        return fetch.call(this, resource, ...rest);
      };
    });
    const page = await context.newPage();
    try {
      await page.goto(`${shared.server.url}?lang=de`);
      await started(page);
      await page.waitForFunction(() => window.asked.filter(({ path }) => path.includes('/help/')).length === 2);
      const asked = await page.evaluate(() => window.asked);
      const framedAt = (plain) => asked.find(({ path }) => path === `/${siteFile(plain)}`)?.framed;
      assert.deepEqual(['lang/de.mo', 'lang/de.stamps', 'help/de/molvap.html', 'help/de/winhelp.html'].map(framedAt),
                       [false, false, true, true]);
    } finally {
      await context.close();
    }
  });

  // The lab's first frame does not wait for the help books; the user's input waits for them
  // instead (2 s at most), so that Help opens the reader's book, not the English one.
  test('a help book late for the first frame: Help waits for it, and for 2 s at most', async () => {
    const bookPath = siteFile('help/de/molvap.html');
    const germanTitle = readFileSync(join(SITE, bookPath), 'utf8').match(/<title>([^<]*)<\/title>/)[1].trim();
    const englishTitle = readFileSync(new URL('../../resources/help/molvap.html', import.meta.url), 'utf8')
      .match(/<title>([^<]*)<\/title>/)[1].trim();
    for (const { comes, title } of [{ comes: true, title: germanTitle }, { comes: false, title: englishTitle }]) {
      const context = await shared.browser.newContext({ viewport: { width: 1024, height: 768 } });
      const page = await context.newPage();
      let release;
      const held = new Promise((resolve) => { release = resolve; });
      await page.route(`**/${bookPath}`, async (route) => {
        await held;
        if (comes) await route.fulfill({ path: join(SITE, bookPath), contentType: 'text/html' });
        else await route.abort().catch(() => {});
      });
      try {
        await page.goto(`${shared.server.url}?lang=de`);
        await started(page);
        assert.equal((await spoken(page)).lang, 'de', 'the lab stands in German before its book came');
        const help = `#menubar > .entry:nth-child(${ENTRY.help + 1})`;
        const chosenAt = Date.now();
        await page.click(help);
        await page.click(`${help} .item:nth-child(1)`);
        if (comes) {
          await page.waitForTimeout(300);
          assert.equal(await page.$('.help-book'), null, 'Help opened before its book had come');
          release();
        }
        const shown = await page.waitForSelector('.help-book .title').then((element) => element.textContent());
        assert.equal(shown, title);
        if (!comes) assert.ok(Date.now() - chosenAt < 4000, 'the input waited for a book that did not come');
      } finally {
        release();
        await context.close();
      }
    }
  });

  test('the offline file carries the languages: German and Arabic, right to left', async () => {
    const context = await shared.browser.newContext({ viewport: { width: 1024, height: 768 } });
    const page = await context.newPage();
    try {
      for (const [query, expect] of [['?lang=de', { lang: 'de', dir: '', volume: '0,50' }],
                                     ['?lang=ar', { lang: 'ar', dir: 'rtl', volume: '0.50' }]]) {
        await page.goto(`file://${OFFLINE}${query}`);
        await started(page);
        const said = await spoken(page);
        assert.deepEqual({ lang: said.lang, dir: said.dir, volume: (await barTexts(page))[0].trim() }, expect);
      }
    } finally {
      await context.close();
    }
  });

  test('a catalogue that does not come leaves the page in English, saying why', async () => {
    const context = await shared.browser.newContext({ viewport: { width: 1024, height: 768 } });
    const page = await context.newPage();
    const warnings = [];
    page.on('console', (message) => message.type() === 'warning' && warnings.push(message.text()));
    await page.route(`**/${siteFile('lang/de.mo')}`, (route) => route.fulfill({ status: 404, body: '' }));
    try {
      await page.goto(`${shared.server.url}?lang=de`);
      await started(page);
      assert.equal((await spoken(page)).variables, 'Change Variables/Constants');
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
      assert.ok(warnings.some((text) => text.includes('de catalogue did not load')), warnings.join('\n'));
    } finally {
      await context.close();
    }
  });
});

describe('the chooser', () => {
  test('lists English and every language by its own name, not the test languages', async () => {
    const opened = await openPage('');
    try {
      const options = await opened.page.$$eval('#language option', (all) =>
        all.map((option) => ({ code: option.value, name: option.textContent })));
      assert.deepEqual(options, [{ code: 'en', name: 'English' },
                                 ...INDEX.map(({ code, name }) => ({ code, name }))]);
      assert.ok(options.every(({ code }) => !PSEUDO.includes(code)));
      assert.ok(INDEX.find(({ code }) => code === 'de')?.name === 'Deutsch');
    } finally {
      await opened.close();
    }
  });

  // Chosen with the mouse's list or the keyboard: the page comes back in the language, the
  // choice is kept under its own key (not in the program's setting), and a link's ?lang goes.
  const CHOICES = [
    { name: 'chosen from an English page', query: '', choose: (page) => page.selectOption('#language', 'de'), expect: 'de' },
    { name: "chosen from a link's page: its ?lang goes", query: '?lang=it', choose: (page) => page.selectOption('#language', 'fr'), expect: 'fr' },
    { name: 'chosen with the keyboard', query: '?lang=de',
      choose: async (page) => { await page.focus('#language'); await page.keyboard.press('ArrowDown'); },
      expect: INDEX[INDEX.findIndex(({ code }) => code === 'de') + 1].code },
  ];
  for (const { name, query, choose, expect } of CHOICES) {
    test(name, async () => {
      const opened = await openPage(query);
      try {
        await Promise.all([opened.page.waitForNavigation(), choose(opened.page)]);
        await started(opened.page);
        assert.equal((await spoken(opened.page)).lang, expect.replace('_', '-'));
        assert.equal(new URL(opened.page.url()).searchParams.get('lang'), null);
        const kept = await opened.page.evaluate(() => ({ lang: localStorage.getItem('molvap.lang'),
                                                         setting: localStorage.getItem('molvap.dat') }));
        assert.equal(kept.lang, expect);
        assert.ok(!String(kept.setting).includes(expect), 'the program\'s setting keeps no language');
      } finally {
        await opened.close();
      }
    });
  }

  // Outside the lab, which stays where an English page without the chooser has it: at the
  // lab's smallest layout, on phones and tablets whose wide touch entries leave the rows
  // little room, and where the bar's one row only just holds its entries ('band': the
  // entries' end plus a few pixels), where an English page shows no chooser and a
  // translated page's bar makes room for it. The select lies exactly over its face, a
  // fingertip's size on a touch screen.
  const PLACES = [
    { width: 1024, height: 768 },
    { width: 648, height: 458, why: "the lab's smallest layout" },
    { width: 'band', height: 600, shown: false },
    { width: 390, height: 844, touch: true },
    { width: 360, height: 640, touch: true },
    { width: 768, height: 1024, touch: true, why: 'a tablet upright' },
    { width: 'band', height: 960, touch: true, shown: false },
    { query: '?lang=ar', width: 648, height: 458 },
    { query: '?lang=ar', width: 390, height: 844, touch: true },
    { query: '?lang=de', width: 'band', height: 600, labStays: false },
  ];
  for (const { query = '', width, height, touch = false, shown = true, labStays = true, why } of PLACES) {
    test(`${query || 'English'}: ${shown ? 'stands clear of the menu and the lab' : 'none shown, the lab in place'} at ${width === 'band' ? `a width that only just holds the entries, ${height} high` : `${width}x${height}`}${touch ? ' by touch' : ''}${why ? ` (${why})` : ''}`, async () => {
      const context = await shared.browser.newContext({ viewport: { width: 1024, height }, hasTouch: touch,
                                                 isMobile: touch });
      const page = await context.newPage();
      try {
        await page.goto(`${shared.server.url}${query}`);
        await started(page);
        await page.evaluate(() => document.fonts.ready);
        let wide = width;
        if (width === 'band') {
          wide = await page.evaluate(() => Math.ceil(Math.max(...[...document.querySelectorAll('#menubar > .entry')]
            .map((entry) => entry.getBoundingClientRect().right))) + 10);
        }
        await page.setViewportSize({ width: wide, height });
        await page.waitForFunction((w) => document.documentElement.clientWidth === w, wide);
        await page.evaluate(() => new Promise((resolve) =>
          requestAnimationFrame(() => requestAnimationFrame(resolve))));
        const placed = await page.evaluate(() => {
          const rect = (element) => element.getBoundingClientRect();
          const box = document.querySelector('.language-choice');
          const chooser = rect(box);
          const face = rect(box.querySelector('.face'));
          const select = rect(document.getElementById('language'));
          const meets = (r) => r.left < chooser.right && chooser.left < r.right &&
                               r.top < chooser.bottom && chooser.top < r.bottom;
          const labTop = rect(document.getElementById('lab')).top;
          // The lab stands at the window's left edge in every language, shrunk or not.
          const labAtLeft = Math.abs(rect(document.getElementById('lab')).left) < 0.5;
          const bar = document.getElementById('menubar');
          const entries = [...bar.querySelectorAll(':scope > .entry')].map(rect);
          // The lab's place with the chooser gone and the bar as it was before it.
          box.hidden = true;
          bar.classList.remove('makes-room');
          const labTopWithout = rect(document.getElementById('lab')).top;
          return { shown: chooser.width > 0,
                   inside: chooser.left >= 0 && chooser.right <= innerWidth && chooser.top >= 0,
                   overEntry: entries.some(meets), belowBar: chooser.bottom > labTop,
                   selectOverFace: ['left', 'top', 'right', 'bottom'].every((side) => Math.abs(select[side] - face[side]) < 1),
                   faceSize: [face.width, face.height], labStays: labTop === labTopWithout,
                   labAtLeft };
        });
        if (!shown) {
          assert.deepEqual({ shown: placed.shown, labStays: placed.labStays, labAtLeft: placed.labAtLeft },
                           { shown: false, labStays: true, labAtLeft: true });
          return;
        }
        assert.deepEqual(placed, { shown: true, inside: true, overEntry: false, belowBar: false,
                                   selectOverFace: true, faceSize: placed.faceSize, labStays,
                                   labAtLeft: true });
        const least = touch ? 44 : 14;
        assert.ok(placed.faceSize.every((side) => side >= least), `face ${placed.faceSize} at least ${least} px`);
      } finally {
        await context.close();
      }
    });
  }

  // The face names the language shortly, in the page's font; the select keeps the full
  // name, and its label is the page's language.
  test('the face shows the short name; the select reads the full one', async () => {
    const CASES = [['', 'EN', 'English', 'Language'], ['?lang=de', 'DE', 'Deutsch', menuText('de', 'language chooser', 'Language')],
                   ['?lang=pt_BR', 'PT', 'Português (Brasil)', menuText('pt_BR', 'language chooser', 'Language')],
                   ['?lang=zh_CN', '中文', '简体中文', menuText('zh_CN', 'language chooser', 'Language')],
                   ['?lang=ar', 'ع', 'العربية', menuText('ar', 'language chooser', 'Language')],
                   ['?lang=en_XA', 'EN', undefined, menuText('en_XA', 'language chooser', 'Language')]];
    for (const [query, face, name, label] of CASES) {
      const opened = await openPage(query);
      try {
        const chooser = await opened.page.evaluate(() => {
          const select = document.getElementById('language');
          const face = document.querySelector('.language-choice .face');
          return { face: face.textContent, name: select.selectedOptions[0]?.textContent,
                   label: select.getAttribute('aria-label'), hidden: face.getAttribute('aria-hidden'),
                   font: getComputedStyle(face).fontFamily };
        });
        assert.deepEqual(chooser, { face, name, label, hidden: 'true', font: '"Molvap DejaVu Sans", sans-serif' }, query);
        if (query) assert.notEqual(label, 'Language', `${query} has the label translated`);
      } finally {
        await opened.close();
      }
    }
  });
});

test('right to left: the menus, boxes and dialog run right to left; the lab does not', async () => {
  const [english, arabic] = [await openPage('?seed=1'), await openPage('?lang=ar&seed=1')];
  try {
    // The bars stand where English has them; a value's width is the program's, for the
    // language's own number, but it starts where English's does.
    const bars = (page) => page.$$eval('#controls .scroll-bar, #controls .static-text', (all) =>
      all.map((element) => { const r = element.getBoundingClientRect();
                             return element.matches('.scroll-bar') ? [r.left, r.top, r.width] : [r.top]; }));
    assert.deepEqual(await bars(arabic.page), await bars(english.page), 'bars and values stay in place');
    const page = arabic.page;
    const direction = (selector) => page.$eval(selector, (element) => getComputedStyle(element).direction);
    assert.equal(await page.evaluate(() => document.documentElement.dir), 'rtl');
    assert.equal(await direction('#menubar'), 'rtl');
    for (const selector of ['#lab', '#scene', '#controls', '#controls .static-text']) {
      assert.equal(await direction(selector), 'ltr', selector);
    }
    // The menu bar starts at the right; a pop-up opens under its entry's right edge.
    const mode = `#menubar > .entry:nth-child(${ENTRY.mode + 1})`;
    await page.click(mode);
    const menu = await page.$eval(mode, (entry) => {
      const popup = entry.querySelector('.popup').getBoundingClientRect();
      const first = document.querySelector('#menubar > .entry').getBoundingClientRect();
      return { popupRight: Math.round(popup.right), entryRight: Math.round(entry.getBoundingClientRect().right),
               firstAtRight: first.right > innerWidth / 2, popupDir: getComputedStyle(entry.querySelector('.popup')).direction };
    });
    assert.deepEqual(menu, { popupRight: menu.entryRight, entryRight: menu.entryRight, firstAtRight: true, popupDir: 'rtl' });
    await page.click(mode);
    await page.click(`#menubar > .entry:nth-child(${ENTRY.variables + 1})`);
    await page.waitForSelector('dialog.template[open]');
    const check = await page.$eval('dialog.template[open] .check', (label) => {
      const box = label.querySelector('input').getBoundingClientRect();
      const text = label.querySelector('span').getBoundingClientRect();
      return { dir: getComputedStyle(label).direction, boxRightOfText: box.left >= text.right - 1 };
    });
    assert.deepEqual(check, { dir: 'rtl', boxRightOfText: true });
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.querySelector('dialog.template[open]'));
    await page.click(mode);
    await page.click(`${mode} .item:nth-child(2)`);
    await page.waitForSelector('dialog.message-box[open]');
    assert.equal(await direction('dialog.message-box[open]'), 'rtl');
    await throughBoxes(page);
    // The help view stands in the lab, but runs as the page does.
    const help = `#menubar > .entry:nth-child(${ENTRY.help + 1})`;
    await page.click(help);
    await page.click(`${help} .item:nth-child(1)`);
    await page.waitForSelector('.help-book');
    assert.equal(await direction('.help-book'), 'rtl');
    assert.deepEqual(arabic.problems, []);
  } finally {
    await english.close();
    await arabic.close();
  }
});

// The page after Molvap, Exit in Arabic: the end panel in the page's language and direction,
// and its button starts the program again in Arabic.
test('the end panel after Exit runs right to left and speaks Arabic', async () => {
  const opened = await openPage('?lang=ar');
  try {
    const { page } = opened;
    const CM_EXIT = 24340;  // resources/CommandIds.h
    await page.click('#menubar > .entry:nth-child(1)');
    await page.click(`#menubar [data-command="${CM_EXIT}"]`);
    await page.waitForSelector('.program-ended');
    const panel = await page.$eval('.program-ended', (element) => {
      const rect = (e) => e.getBoundingClientRect();
      const button = element.querySelector('button');
      const said = element.querySelector('.body p');
      const text = document.createRange();
      text.selectNodeContents(said);
      return { dir: getComputedStyle(element).direction, said: said.textContent,
               button: button.textContent, focused: document.activeElement === button,
               // Right to left: the words start at the panel's right, not its left.
               wordsAtRight: Math.round(rect(element.querySelector('.body')).right - text.getBoundingClientRect().right) <
                             Math.round(text.getBoundingClientRect().left - rect(element.querySelector('.body')).left) };
    });
    assert.deepEqual(panel, { dir: 'rtl', said: menuText('ar', 'end', 'Molvap has ended.'),
                              button: menuText('ar', 'end', 'Start again'), focused: true,
                              wordsAtRight: true });
    assert.notEqual(panel.said, 'Molvap has ended.', 'the catalogue has the end translated');
    await page.click('.program-ended button');
    await started(page);
    assert.equal((await spoken(page)).variables, menuText('ar', ...CHANGE_VARIABLES));
    assert.deepEqual(opened.problems, []);
  } finally {
    await opened.close();
  }
});

// The boxes the program shows one after another from here, each measured with `measure`
// and closed with OK, and with `next` the tour's Next chosen while the menu offers it; done
// once the program waits for nothing.
async function throughBoxes(page, { measure = async () => {}, next = false } = {}) {
  let boxes = 0;
  for (let guard = 0; guard < 40; ++guard) {
    await page.waitForFunction(() => document.querySelector('dialog.message-box[open]') !== null ||
                                     !window.molvap.waiting());
    const box = await page.$('dialog.message-box[open]');
    if (box) {
      ++boxes;
      await measure('dialog.message-box[open]', boxes);
      await page.click('dialog.message-box[open] button');
      await box.waitForElementState('hidden');
      continue;
    }
    const entry = `#menubar > .entry:nth-child(${ENTRY.next + 1})`;
    if (!next || await page.$eval(entry, (element) => Number(element.dataset.enable ?? 0)) !== 0) break;
    await page.click(entry);
  }
  return boxes;
}

// Every language's boxes and windows, the test languages among them: no text cut off,
// running out of its box or over another.
describe('every language fits', () => {
  let context;
  let page;
  before(async () => {
    context = await shared.browser.newContext({ viewport: { width: 1024, height: 768 } });
    page = await context.newPage();
  });
  after(async () => context?.close());

  for (const code of [...INDEX.map(({ code: c }) => c), ...PSEUDO]) {
    test(code, async () => {
      const problems = [];
      const onError = (error) => problems.push(error.message);
      page.on('pageerror', onError);
      const faults = [];
      const measure = async (where, selector, texts) => {
        for (const fault of await page.evaluate(boxFaults, { selector, texts })) faults.push(`${where}: ${fault}`);
      };
      try {
        await page.goto(`${shared.server.url}?lang=${code}&seed=1`);
        await started(page);
        await page.evaluate(() => document.fonts.ready);
        assert.equal(await page.evaluate(() => document.documentElement.lang), code.replace('_', '-'));
        await measure('menu bar', 'body', '#menubar > .entry, .language-choice');
        await measure('lab', '#lab', '#controls .static-text');

        await page.click(`#menubar > .entry:nth-child(${ENTRY.variables + 1})`);
        await page.waitForSelector('dialog.template[open]');
        await measure('variables dialog', 'dialog.template[open]', '.caption, .check span, .static, button');
        await page.keyboard.press('Escape');
        await page.waitForFunction(() => !document.querySelector('dialog.template[open]'));

        // The tour: Automatic, then Next while the menu offers it.
        await page.click(`#menubar > .entry:nth-child(${ENTRY.mode + 1})`);
        await page.click(`#menubar > .entry:nth-child(${ENTRY.mode + 1}) .item:nth-child(2)`);
        const boxes = await throughBoxes(page, {
          next: true,
          measure: (selector, n) => measure(`tour box ${n}`, selector, '.caption, p, button'),
        });
        assert.ok(boxes >= 4, `tour boxes seen: ${boxes}`);

        await page.click(`#menubar > .entry:nth-child(${ENTRY.rate + 1})`);
        await page.waitForSelector('.owned-window:not([hidden])');
        await measure('rate window', '.owned-window:not([hidden])', '.caption, .menubar > .entry, .static-text');
        assert.deepEqual(faults, []);
        assert.deepEqual(problems, []);
      } finally {
        page.off('pageerror', onError);
      }
    });
  }
});
