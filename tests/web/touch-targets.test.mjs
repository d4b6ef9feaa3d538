// Every target of the lab on a touch screen (a 1024 x 768 tablet in headless chromium, whose
// pointer is then coarse) takes a fingertip: a hit area 44 px square at least, found by
// hit-testing round it (hit-areas.mjs), not by reading the stylesheet. A tap in the margin
// round what is drawn works as a tap on the target. With a mouse, nothing of it shows: no
// target takes taps beyond what it draws.
// Run by scripts/web-test.sh over build/web/site.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { keepShot, sharedChromium } from './browser.mjs';
import { measure } from './hit-areas.mjs';
import { choose, load } from './lab-actions.mjs';

const FINGER = 44;

const shared = sharedChromium();

// A fresh lab on a touch screen or with a mouse; `problems` gathers the page's errors.
async function openLab({ touch }) {
  const context = await shared.browser.newContext({ viewport: { width: 1024, height: 768 },
                                             hasTouch: touch });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => message.type() === 'error' && problems.push(message.text()));
  await load(page, shared.server.url);
  return { page, problems, close: () => context.close() };
}

const bar = (part, index) => ({ selector: `#controls .scroll-bar .${part}`, index });
const entry = (name) => ({ selector: `#menubar .entry[aria-label="${name}"]` });
const item = (name) => ({ selector: `#menubar .item[aria-label="${name}"]` });
const graphPart = (kind, name) =>
  ({ selector: `.owned-window[aria-label="Data Graph"] .menubar .${kind}[aria-label="${name}"]` });
const check = (letter) =>
  ({ selector: `dialog.template label.check:has(input[aria-keyshortcuts="Alt+${letter}"])` });

// The targets by where they show, each with what opens it first. At start-up the thumbs of
// volume, moles and pressure stand at their left ends, where the thumb takes the finger
// over its arrow; their right arrows and the temperature bar's two, with its thumb in the
// middle, stand free. The volume bar's track is measured where its thumb leaves it room.
const LAB = [
  ...['volume', 'moles', 'temperature', 'pressure'].flatMap((name, i) => [
    [`${name} bar's right arrow`, bar('arrow.right', i)],
    [`${name} bar's thumb`, bar('thumb', i)],
  ]),
  ['temperature bar\'s left arrow', bar('arrow.left', 2)],
  ['volume bar\'s track', bar('track', 0)],
  ...['Molvap', 'Start', 'Pause', 'Change Variables/Constants', 'Change Rate', 'Mode', 'Next',
      'Help'].map((name) => [`menu bar's ${name}`, entry(name)]),
];
const OPENED = [
  { open: (page) => page.click('#menubar .entry[aria-label="Mode"]'),
    targets: [['Mode\'s Manual', item('Manual')], ['Mode\'s Automatic', item('Automatic')]],
    close: (page) => page.keyboard.press('Escape').then(() => page.keyboard.press('Escape')) },
  { open: async (page) => {
    await page.click('#menubar .entry[aria-label="Data"]');
    // The menu's last item, where a short window's menu scrolls.
    await page.evaluate(() => document.querySelector('#menubar .item[aria-label="High Contrast"]')
      .scrollIntoView({ block: 'nearest' }));
  },
  targets: [['Data\'s High Contrast', item('High Contrast')]],
  close: (page) => page.keyboard.press('Escape').then(() => page.keyboard.press('Escape')) },
  { open: (page) => page.click('#menubar .entry[aria-label="Molvap"]'),
    targets: [['Molvap\'s Exit', item('Exit')]],
    close: (page) => page.keyboard.press('Escape').then(() => page.keyboard.press('Escape')) },
  { open: async (page) => {
    await page.keyboard.press('Alt+c');
    await page.waitForSelector('dialog.template[open]');
  },
  targets: [['the dialog\'s Volume row', check('V')], ['the dialog\'s Moles row', check('M')],
            ['the dialog\'s Temperature row', check('T')],
            ['the dialog\'s Pressure row', check('P')],
            ['the dialog\'s OK', { selector: 'dialog.template button.default' }],
            ['the dialog\'s Cancel', { selector: 'dialog.template button:not(.default)' }]],
  close: async (page) => {
    await page.keyboard.press('Escape');
    await page.waitForSelector('dialog', { state: 'detached' });
  } },
  { open: async (page) => {
    // Three ticked: the warning box.
    await page.keyboard.press('Alt+c');
    await page.waitForSelector('dialog.template[open]');
    await page.evaluate(() => document.querySelector('dialog.template input[aria-keyshortcuts="Alt+V"]').click());
    await page.click('dialog.template button.default');
    await page.waitForSelector('dialog.message-box[open]');
  },
  targets: [['the message box\'s OK', { selector: 'dialog.message-box[open] button' }]],
  close: async (page) => {
    await page.click('dialog.message-box[open] button');
    await page.waitForSelector('dialog.template[open]');
    await page.keyboard.press('Escape');
    await page.waitForSelector('dialog', { state: 'detached' });
  } },
  { open: async (page) => {
    await choose(page, 'Help', 'Help Index');
    await page.waitForSelector('.help-book:not([hidden])');
  },
  targets: [['help\'s Close', { selector: '.help-book:not([hidden]) .close' }],
            ['help\'s first link', { link: 'What Molvap is' }],
            ['help\'s second link', { link: 'The ideal gas and PV = nRT' }]],
  close: (page) => page.click('.help-book:not([hidden]) .close') },
  { open: (page) => page.click('#menubar .entry[aria-label="Data"]'),
    targets: [['Data\'s Table…', item('Table…')], ['Data\'s Graph…', item('Graph…')]],
    close: (page) => page.keyboard.press('Escape').then(() => page.keyboard.press('Escape')) },
  // The graph window: every entry of its menu bar, and the items of its Across and Rows.
  { open: (page) => choose(page, 'Data', 'Graph…'),
    targets: ['Across', 'Up', 'Rows', 'Inverse', 'Copy', 'Save Picture…', 'Return']
      .map((name) => [`the graph's ${name}`, graphPart('entry', name)]),
    close: () => {} },
  { open: (page) => page.click(graphPart('entry', 'Across').selector),
    targets: ['Volume V', 'Moles n', 'Temperature T', 'Pressure P', 'Inverse 1/x']
      .map((name) => [`the graph's Across ${name}`, graphPart('item', name)]),
    close: (page) => page.keyboard.press('Escape') },
  { open: (page) => page.click(graphPart('entry', 'Rows').selector),
    targets: ['All Rows', 'Manual Rows', 'Step One', 'Step Two', 'Step Three', 'Step Four',
              'Step Five', 'Step Six'].map((name) => [`the graph's Rows ${name}`, graphPart('item', name)]),
    close: async (page) => {
      await page.keyboard.press('Escape');
      await page.click(graphPart('entry', 'Return').selector);
    } },
  { open: (page) => choose(page, 'Change Rate'),
    targets: [['the rate window\'s Return', { selector: '.owned-window .menubar .entry[aria-label="Return"]' }],
              ['the rate window\'s thumb', { selector: '.owned-window .scroll-bar .thumb' }],
              ['the rate window\'s right arrow', { selector: '.owned-window .scroll-bar .arrow.right' }]],
    close: (page) => page.click('.owned-window .menubar .entry[aria-label="Return"]') },
];

// Every target's hit area and drawn box, by name, with the pop-ups and windows opened in
// turn.
async function measureAll(page, shot) {
  const found = new Map();
  const add = async ([name, target]) => {
    const area = await measure(page, target);
    assert.ok(area, `${name}: on the page`);
    found.set(name, area);
  };
  for (const target of LAB) await add(target);
  for (const { open, targets, close } of OPENED) {
    await open(page);
    for (const target of targets) await add(target);
    if (shot) await keepShot(page, `${shot}-${targets[0][0].replace(/\W+/g, '-')}`);
    await close(page);
  }
  return found;
}

test('on a touch screen every target takes a fingertip: 44 px square at least', async () => {
  const lab = await openLab({ touch: true });
  try {
    assert.equal(await lab.page.evaluate(() => matchMedia('(pointer: coarse)').matches), true);
    const small = [...await measureAll(lab.page, 'touch')]
      .filter(([, { side }]) => side < FINGER)
      .map(([name, { side }]) => `${name}: ${side} px`);
    assert.deepEqual(small, []);
    assert.deepEqual(lab.problems, []);
  } finally {
    await lab.close();
  }
});

test('with a mouse the targets take the mouse only where they are drawn', async () => {
  const lab = await openLab({ touch: false });
  try {
    const grown = [...await measureAll(lab.page)]
      .filter(([, { side, box }]) => side > Math.min(box.width, box.height) + 1)
      .map(([name, { side, box }]) => `${name}: ${side} px for ${box.width} x ${box.height}`);
    assert.deepEqual(grown, []);
    // The menu bar keeps the desktop's height, and the lab beneath it its place.
    assert.ok(await lab.page.evaluate(() => document.getElementById('menubar').offsetHeight < 30));
    assert.deepEqual(lab.problems, []);
  } finally {
    await lab.close();
  }
});

// The devices a class has, touch screens all (the projector is worked with a mouse): below
// the lab's smallest layout the lab is drawn shrunk, and its targets grow against the
// shrink. The bars' rows stand 50 of the lab's pixels apart, which a phone shows as fewer
// CSS px than a fingertip: there a bar's parts take the whole row, from half way to the
// bar above to half way to the bar below, and as wide a square as the row is high. The
// rate window's bar is alone, but short on a phone: its thumb and two arrows share its length.
// Every other target takes 44 px.
const DEVICES = [
  { name: 'a phone', width: 390, height: 844, deviceScaleFactor: 3 },
  { name: 'a phone turned', width: 844, height: 390, deviceScaleFactor: 3 },
  { name: 'a tablet upright', width: 810, height: 1080, deviceScaleFactor: 2 },
  { name: 'a tablet', width: 1024, height: 768, deviceScaleFactor: 2 },
];
const BAR_ROWS = 50;

for (const device of DEVICES) {
  test(`on ${device.name}, ${device.width}x${device.height}, every target takes a fingertip`, async () => {
    const { name, ...size } = device;
    const context = await shared.browser.newContext({ viewport: { width: size.width, height: size.height },
                                               deviceScaleFactor: size.deviceScaleFactor,
                                               hasTouch: true, isMobile: true });
    const page = await context.newPage();
    const problems = [];
    page.on('pageerror', (error) => problems.push(error.message));
    try {
      await load(page, shared.server.url);
      const scale = await page.evaluate(() => {
        const lab = document.getElementById('lab');
        return lab.getBoundingClientRect().width / lab.offsetWidth;
      });
      // The row's height, to a pixel of rounding where two bars' margins meet.
      const row = Math.floor(BAR_ROWS * scale) - 1;
      await choose(page, 'Change Rate');
      // The rate window's thumb takes a fingertip in the middle of its short bar, and each
      // arrow what is left of the bar beside it (two pixels of rounding where they meet).
      const share = await page.evaluate((finger) => Math.floor((document.querySelector(
        '.owned-window .scroll-bar').getBoundingClientRect().width - finger) / 2) - 2, FINGER);
      await page.click('.owned-window .menubar .entry[aria-label="Return"]');
      const found = await measureAll(page, `touch-${size.width}x${size.height}`);
      const lines = [...found].map(([target, { side, box }]) =>
        `${target.padEnd(34)} ${String(side).padStart(3)} px (drawn ${box.width} x ${box.height})`);
      console.log(`${name}, ${size.width}x${size.height}, the lab at ${scale.toFixed(2)}:\n${lines.join('\n')}`);
      const least = (target) => {
        if (/^(volume|moles|temperature|pressure) bar's /.test(target)) return Math.min(FINGER, row);
        if (/^the rate window's right arrow/.test(target)) return Math.min(FINGER, share);
        return FINGER;
      };
      const small = [...found].filter(([target, { side }]) => side < least(target))
        .map(([target, { side }]) => `${target}: ${side} px`);
      assert.deepEqual(small, []);
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });
}

// A tap in a margin must reach the control: the page's handlers see the target itself.
test('a tap in the margin round an arrow, a thumb or a check-box row is a tap on it', async () => {
  const lab = await openLab({ touch: true });
  const { page } = lab;
  try {
    // The point `dy` px below the middle of a target's drawn box, and `dx` px right of it.
    const beside = (selector, index, dx, dy) => page.evaluate(({ selector, index, dx, dy }) => {
      const box = document.querySelectorAll(selector)[index].getBoundingClientRect();
      return { x: box.left + box.width / 2 + dx, y: box.top + box.height / 2 + dy };
    }, { selector, index, dx, dy });
    const position = (index) => page.evaluate((index) =>
      Number(document.querySelectorAll('#controls .scroll-bar')[index].getAttribute('aria-valuenow')), index);

    // The moles bar's right arrow, tapped 18 px under its middle, outside the bar.
    const before = await position(1);
    const under = await beside('#controls .scroll-bar .arrow.right', 1, 0, 18);
    await page.touchscreen.tap(under.x, under.y);
    await page.waitForFunction((was) =>
      Number(document.querySelectorAll('#controls .scroll-bar')[1].getAttribute('aria-valuenow')) !== was, before);
    assert.equal(await position(1), before + 1, 'one step right');

    // The dialog's Temperature row, tapped just above its box.
    await page.keyboard.press('Alt+c');
    await page.waitForSelector('dialog.template[open]');
    const box = 'dialog.template input[aria-keyshortcuts="Alt+T"]';
    const was = await page.isChecked(box);
    const row = await page.evaluate(() => {
      const label = document.querySelector('dialog.template input[aria-keyshortcuts="Alt+T"]')
        .closest('label').getBoundingClientRect();
      return { x: label.left + 4, y: label.top - 3 };
    });
    await page.touchscreen.tap(row.x, row.y);
    assert.equal(await page.isChecked(box), !was, 'the row\'s box changed');
    await page.keyboard.press('Escape');
    await page.waitForSelector('dialog', { state: 'detached' });
    assert.deepEqual(lab.problems, []);
  } finally {
    await lab.close();
  }
});

// What takes taps zooms nothing on a second tap, and a long press on the lab selects none of
// its texts; the help book's text stays selectable.
test('no double-tap zoom on anything that takes taps, no selection on a long press over the lab', async () => {
  const lab = await openLab({ touch: true });
  try {
    const styles = await lab.page.evaluate(() => {
      const of = (selector) => [...document.querySelectorAll(selector)].map((element) => {
        const style = getComputedStyle(element);
        return { selector, touch: style.touchAction, select: style.userSelect };
      });
      return [...of('#menubar .entry'), ...of('#controls .scroll-bar'), ...of('#controls .static-text'),
              ...of('#scene')];
    });
    const zooming = styles.filter(({ touch }) => touch !== 'manipulation' && touch !== 'none');
    assert.deepEqual(zooming, []);
    const selecting = styles.filter(({ select }) => select !== 'none');
    assert.deepEqual(selecting, []);
    assert.deepEqual(lab.problems, []);
  } finally {
    await lab.close();
  }
});
