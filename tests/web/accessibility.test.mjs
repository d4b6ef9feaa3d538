// What assistive technology gets from the browser edition, read from Chromium's
// accessibility tree over the DevTools protocol: the menu bar with its states, the four bars
// with the words the desktop speaks for their values, the scene's description and its live
// region, the boxes and dialogs; and the whole program used from the keyboard alone, with a
// visible focus wherever the focus goes.
//
// Chromium's protocol leaves a range widget's value text empty (a bare
// <div role="slider" aria-valuetext="..."> reads the same), so a bar's words are read from
// the attributes of the very node the tree gives for it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { labForFile } from './browser.mjs';
import { closeBox, load } from './lab-actions.mjs';

// The rate bar's name says which way is faster, as the words painted beside it do.
const SPEED = 'Animation speed, slowest to fastest';

let page;
let problems;
let shot;
let cdp;
labForFile(async (lab) => {
  ({ page, problems, shot } = lab);
  cdp = await page.context().newCDPSession(page);
});

// Each test starts from a freshly loaded program; `query` loads it with ?seed=... instead.
// A lab as it starts in a new tab: the rows an earlier test recorded are kept for the tab,
// and would come back with the load.
async function fresh(query = '') {
  await page.evaluate(() => sessionStorage.clear());
  const url = new URL(page.url());
  url.search = query;
  await load(page, url.href);
}

async function tree() {
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  return nodes.filter((node) => !node.ignored);
}

const roleOf = (node) => node.role?.value;
const nameOf = (node) => node.name?.value ?? '';
const property = (node, key) => node.properties?.find((p) => p.name === key)?.value.value;

async function node(role, name) {
  const found = (await tree()).filter((n) => roleOf(n) === role && nameOf(n) === name);
  assert.equal(found.length, 1, `one ${role} named "${name}"`);
  return found[0];
}

// The node that has the keyboard focus (the page itself says it has it too).
async function focused() {
  return (await tree()).find((n) => property(n, 'focused') && roleOf(n) !== 'RootWebArea');
}

async function attribute(axNode, name) {
  const { node: dom } = await cdp.send('DOM.describeNode', { backendNodeId: axNode.backendDOMNodeId });
  const at = dom.attributes.indexOf(name);
  return at < 0 ? null : dom.attributes[at + 1];
}

// A bar as a screen reader gets it: its position, range and words.
async function bar(name) {
  const slider = await node('slider', name);
  return {
    now: slider.value?.value, min: property(slider, 'valuemin'), max: property(slider, 'valuemax'),
    words: await attribute(slider, 'aria-valuetext'),
  };
}

const BARS = ['Volume in litres', 'Amount of gas in moles', 'Temperature in kelvin',
              'Pressure in atmospheres'];
const words = async () => Promise.all(BARS.map(async (name) => (await bar(name)).words));

// The scene's description read out, once it has settled.
const spoken = () => page.evaluate(() => document.getElementById('scene-description').textContent);
async function spokenBecomes(pattern) {
  await page.waitForFunction((source) => new RegExp(source).test(
    document.getElementById('scene-description').textContent), pattern.source);
  return spoken();
}

// The menu items of the bar and of any open pop-up, with what is said of their state.
async function menuItems() {
  return (await tree()).filter((n) => /^menuitem/.test(roleOf(n))).map((n) => ({
    role: roleOf(n), name: nameOf(n), disabled: property(n, 'disabled') === true,
    checked: property(n, 'checked'), expanded: property(n, 'expanded'),
  }));
}

const item = (items, name) => items.find((entry) => entry.name === name);

const START_WORDS = ['0.50 litres, constant', '0.000 mol, variable', '298 K, constant',
                     '0.000 atm, variable'];
const START_SCENE = 'Volume 0.50 litres (constant), amount 0.000 mol (variable), temperature ' +
  '298 K (constant), pressure 0.000 atm (variable). 0 molecules in the vessel. Animation ' +
  'stopped. Manual mode.';

test('the four bars: sliders named by their quantity, with position, range and the words spoken', async () => {
  await fresh();
  const cases = [
    ['Volume in litres', { now: 0, min: 0, max: 150, words: '0.50 litres, constant' }],
    ['Amount of gas in moles', { now: 0, min: 0, max: 100, words: '0.000 mol, variable' }],
    ['Temperature in kelvin', { now: 98, min: 0, max: 200, words: '298 K, constant' }],
    ['Pressure in atmospheres', { now: 0, min: 0, max: 150, words: '0.000 atm, variable' }],
  ];
  for (const [name, expected] of cases) assert.deepEqual(await bar(name), expected, name);
  // Its arrows and track are its own drawing: a screen reader finds nothing inside a bar.
  const nodes = await tree();
  const shown = new Set(nodes.map((n) => n.nodeId));
  const sliders = nodes.filter((n) => roleOf(n) === 'slider');
  assert.deepEqual(sliders.map((n) => (n.childIds ?? []).filter((id) => shown.has(id))),
                   [[], [], [], []]);
  // The picture: named by the window's title, described by the program's words, which the
  // polite live region reads out.
  const scene = await node('image', 'Molvap');
  assert.equal(scene.description?.value, START_SCENE);
  assert.equal(await spokenBecomes(/Manual mode/), START_SCENE);
  const region = (await tree()).find((n) => roleOf(n) === 'status');
  assert.equal(property(region, 'live'), 'polite');
});

test('the menu bar: entries, pop-ups and items say the states the bar shows', async () => {
  await fresh();
  const bar = await node('menubar', 'Molvap');
  assert.ok(bar);
  let items = await menuItems();
  assert.deepEqual(items.map((entry) => entry.name), ['Molvap', 'Start', 'Pause',
    'Change Variables/Constants', 'Change Rate', 'Mode', 'Next', 'Data', 'Help'],
  'pop-ups stay closed');
  assert.deepEqual(items.filter((entry) => entry.disabled).map((entry) => entry.name),
                   ['Pause', 'Next'], 'grayed at start-up');
  for (const name of ['Molvap', 'Mode', 'Data', 'Help']) {
    assert.equal(item(items, name).expanded, false, `${name} is a closed pop-up`);
  }

  // Alt+M twice: the second entry with that letter, Mode, opens at its first item, which
  // takes the focus.
  await page.keyboard.press('Alt+m');
  await page.keyboard.press('Alt+m');
  items = await menuItems();
  assert.equal(item(items, 'Mode').expanded, true);
  assert.equal(item(items, 'Molvap').expanded, false);
  // Manual: checked and disabled though drawn normally; Automatic a choice that is open.
  assert.deepEqual(item(items, 'Manual'),
    { role: 'menuitemcheckbox', name: 'Manual', disabled: true, checked: 'true', expanded: undefined });
  assert.deepEqual(item(items, 'Automatic'),
    { role: 'menuitemcheckbox', name: 'Automatic', disabled: false, checked: 'false', expanded: undefined });
  assert.equal(nameOf(await focused()), 'Manual');
  assert.ok(await node('menu', 'Mode'));
  await shot('a11y-mode-menu');

  // Escape closes the pop-up and leaves the bar active on Mode; five to the left is Molvap,
  // whose pop-up holds Exit, a plain command that is never checked.
  await page.keyboard.press('Escape');
  assert.equal(nameOf(await focused()), 'Mode');
  for (let i = 0; i < 5; ++i) await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('ArrowDown');
  assert.equal(nameOf(await focused()), 'Exit');
  items = await menuItems();
  assert.equal(item(items, 'Molvap').expanded, true);
  assert.deepEqual(item(items, 'Exit'),
    { role: 'menuitem', name: 'Exit', disabled: false, checked: undefined, expanded: undefined });
  // With a pop-up open the arrows open each entry they reach: over the four commands of the
  // bar itself, Mode opens at its first item.
  for (let i = 0; i < 4; ++i) await page.keyboard.press('ArrowRight');
  assert.equal(nameOf(await focused()), 'Change Rate');
  await page.keyboard.press('ArrowRight');
  assert.equal(nameOf(await focused()), 'Manual');
  items = await menuItems();
  assert.equal(item(items, 'Mode').expanded, true);
  assert.equal(item(items, 'Molvap').expanded, false);
  await page.keyboard.press('Escape');
  await page.keyboard.press('Escape');
  items = await menuItems();
  assert.equal(items.length, 9, 'closed again');
  assert.equal(await focused(), undefined, 'back on the page itself, as before Alt+M');

  // Start: the states follow the bar once it is drawn again.
  await page.keyboard.press('Alt+s');
  items = await menuItems();
  assert.deepEqual(items.filter((entry) => entry.disabled).map((entry) => entry.name),
                   ['Start', 'Next'], 'running');
  await page.keyboard.press('Alt+p');
  items = await menuItems();
  assert.deepEqual(items.filter((entry) => entry.disabled).map((entry) => entry.name),
                   ['Pause', 'Next'], 'stopped again');
});

test('a key on a bar changes its words, its partner\'s and the description read out', async () => {
  await fresh();
  await spokenBecomes(/Manual mode/);
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  assert.equal(nameOf(await focused()), 'Amount of gas in moles', 'two Tabs reach the moles bar');
  await page.keyboard.press('ArrowRight');
  assert.equal((await bar('Amount of gas in moles')).now, 1);
  assert.deepEqual(await words(), ['0.50 litres, constant', '0.002 mol, variable',
                                   '298 K, constant', '0.098 atm, variable']);
  assert.equal(await spokenBecomes(/0\.002 mol/),
    'Volume 0.50 litres (constant), amount 0.002 mol (variable), temperature 298 K ' +
    '(constant), pressure 0.098 atm (variable). 1 molecule in the vessel. Animation stopped. ' +
    'Manual mode.');

  // A constant quantity's bar springs back: nothing it says changes.
  await page.keyboard.press('Shift+Tab');
  assert.equal(nameOf(await focused()), 'Volume in litres');
  await page.keyboard.press('ArrowRight');
  assert.deepEqual(await bar('Volume in litres'),
                   { now: 0, min: 0, max: 150, words: '0.50 litres, constant' });
});

test('the words follow a change of roles with no change of value', async () => {
  await fresh();
  // Moles and temperature vary instead of moles and pressure: only "variable" and
  // "constant" change.
  await page.keyboard.press('Alt+c');
  await page.waitForSelector('dialog.template');
  await page.keyboard.press('Alt+t');
  await page.keyboard.press('Alt+p');
  await page.keyboard.press('Enter');
  await page.waitForSelector('dialog.template', { state: 'detached' });
  assert.deepEqual(await words(), ['0.50 litres, constant', '0.000 mol, variable',
                                   '298 K, variable', '0.000 atm, constant']);
  assert.match(await spokenBecomes(/298 K \(variable\)/), /pressure 0\.000 atm \(constant\)/);
});

test('a message box is an alert dialog named by its caption and described by its text; the focus comes back', async () => {
  await fresh();
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Alt+c');
  await page.waitForSelector('dialog.template');
  const dialog = await node('dialog', 'Select variable parameters.');
  assert.equal(property(dialog, 'modal'), true);
  assert.match(dialog.description?.value ?? '', /^Select Two \(and only two\):/);
  const boxes = (await tree()).filter((n) => roleOf(n) === 'checkbox')
    .map((n) => [nameOf(n), property(n, 'checked')]);
  assert.deepEqual(boxes, [['Volume', 'false'], ['Moles', 'true'], ['Temperature', 'false'],
                           ['Pressure', 'true']]);
  assert.equal(nameOf(await focused()), 'Volume', 'the first box has the focus');

  // A third box ticked: the warning.
  await page.keyboard.press('Alt+t');
  await page.keyboard.press('Enter');
  await page.waitForSelector('dialog.message-box');
  const warning = await node('alertdialog', 'Warning');
  assert.equal(property(warning, 'modal'), true);
  assert.equal(warning.description?.value, 'You may check two and only two variables.');
  const ok = await focused();
  assert.deepEqual([roleOf(ok), nameOf(ok)], ['button', 'OK']);
  await shot('a11y-warning');
  await page.keyboard.press('Enter');
  await page.waitForSelector('dialog.message-box', { state: 'detached' });
  // The dialog again, and Escape leaves it as it was: back on the moles bar.
  await page.waitForSelector('dialog.template');
  await page.keyboard.press('Escape');
  await page.waitForSelector('dialog.template', { state: 'detached' });
  assert.equal(nameOf(await focused()), 'Amount of gas in moles');
  assert.deepEqual(await words(), START_WORDS, 'nothing changed');
});

test('the rate window by keyboard alone: opened, changed and returned from', async () => {
  await fresh();
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  assert.equal(nameOf(await focused()), 'Temperature in kelvin');
  // Alt+R in the lab is Change Rate: the window shows with its bar focused.
  await page.keyboard.press('Alt+r');
  assert.ok(await node('dialog', 'Change Rate'));
  assert.equal(nameOf(await focused()), SPEED);
  assert.deepEqual((await bar(SPEED)).now, 51, 'the first rate, 50');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  assert.equal((await bar(SPEED)).now, 53);
  assert.equal(await page.textContent('.owned-window .static-text'), '53');
  await shot('a11y-rate-window');

  // Tab goes on to the window's own menu bar, whose entry Return has the focus.
  await page.keyboard.press('Tab');
  const returnEntry = await focused();
  assert.deepEqual([roleOf(returnEntry), nameOf(returnEntry)], ['menuitem', 'Return']);
  assert.ok(await node('menubar', 'Change Rate'));
  await page.keyboard.press('Shift+Tab');
  assert.equal(nameOf(await focused()), SPEED);

  // Alt+R in the rate window is its Return: saved, hidden, and the focus is back in the lab
  // where it was.
  await page.keyboard.press('Alt+r');
  assert.equal((await tree()).some((n) => roleOf(n) === 'dialog'), false, 'the window is gone');
  assert.equal(await page.evaluate(() => localStorage.getItem('molvap.dat')), '48\r\n');
  assert.equal(nameOf(await focused()), 'Temperature in kelvin');
  assert.deepEqual(await words(), START_WORDS, 'Alt+R did not reach the lab\'s bars');
});

test('Tab walks every bar and menu bar, each with a visible focus, then leaves the page', async () => {
  await fresh();
  await page.keyboard.press('Alt+r');
  // The rate window's bar has the focus; its menu bar is the round's last stop.
  await page.keyboard.press('Tab');
  assert.equal(nameOf(await focused()), 'Return');
  const walked = [];
  for (let i = 0; i < 7; ++i) {
    await page.keyboard.press('Shift+Tab');
    const seen = await page.evaluate(() => {
      const element = document.activeElement;
      const style = getComputedStyle(element);
      return {
        name: element.getAttribute('aria-label'),
        visible: element.matches(':focus-visible') && style.outlineStyle !== 'none' &&
                 parseFloat(style.outlineWidth) >= 1,
      };
    });
    walked.push(seen.name);
    assert.ok(seen.visible, `${seen.name} shows the focus`);
  }
  // Back from the rate window's menu bar: its bar, the page's language chooser, the lab's
  // menu bar and its bars.
  assert.deepEqual(walked, [SPEED, 'Language', 'Molvap', ...[...BARS].reverse()]);
  await shot('a11y-focus-round');
  // The lab's menu bar entered by Tab takes arrows; Escape goes back where Tab came from.
  for (let i = 0; i < 4; ++i) await page.keyboard.press('Tab');
  assert.equal(nameOf(await focused()), 'Molvap');
  await page.keyboard.press('ArrowRight');
  assert.equal(nameOf(await focused()), 'Start');
  await page.keyboard.press('Escape');
  assert.equal(nameOf(await focused()), BARS[3]);
});

test('the description is read out once for Start, not for every frame of the animation', async () => {
  await fresh();
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.keyboard.press('End');
  await spokenBecomes(/50 molecules in the vessel\. Animation stopped/);
  await page.evaluate(() => {
    const region = document.getElementById('scene-description');
    window.readOut = [];
    new MutationObserver(() => window.readOut.push(region.textContent))
      .observe(region, { childList: true, characterData: true, subtree: true });
  });
  const canvasPixels = () => page.evaluate(() => {
    const canvas = document.getElementById('scene');
    const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    let hash = 0;
    for (let i = 0; i < data.length; i += 4) hash = (hash * 31 + data[i] + data[i + 2]) >>> 0;
    return hash;
  });
  const still = await canvasPixels();
  await page.keyboard.press('Alt+s');
  await page.waitForTimeout(1500);
  assert.notEqual(await canvasPixels(), still, 'the molecules moved');
  const readOut = await page.evaluate(() => window.readOut);
  assert.equal(readOut.length, 1, `read out once: ${JSON.stringify(readOut)}`);
  assert.match(readOut[0], /50 molecules in the vessel\. Animation running\. Manual mode\.$/);
  await page.keyboard.press('Alt+p');
  assert.match(await spokenBecomes(/Animation stopped/), /Animation stopped\. Manual mode\.$/);
});

test('the description follows the guided tour at each step, not at each tick', async () => {
  // The seeded page's clock moves straight to the end of each wait: a step takes no time.
  await fresh('?seed=1');
  await spokenBecomes(/Manual mode/);
  await page.evaluate(() => {
    const region = document.getElementById('scene-description');
    const moles = document.querySelector('#controls .scroll-bar[aria-label="Amount of gas in moles"]');
    window.readOut = [];
    window.molesWords = [];
    new MutationObserver(() => window.readOut.push(region.textContent))
      .observe(region, { childList: true, characterData: true, subtree: true });
    new MutationObserver(() => window.molesWords.push(moles.getAttribute('aria-valuetext')))
      .observe(moles, { attributeFilter: ['aria-valuetext'] });
  });
  // Each box closed by Enter, on the OK that has the focus.
  const closeByEnter = async () => (await closeBox(page, { key: 'Enter' })).caption;
  await page.keyboard.press('Alt+m');
  await page.keyboard.press('Alt+m');
  await page.keyboard.press('a');
  assert.equal(await closeByEnter(), 'Automatic');
  assert.equal(await closeByEnter(), 'Step One');
  await page.waitForFunction(() => !window.molvap.waiting());
  assert.match(await spokenBecomes(/Animation running/),
               /50 molecules in the vessel\. Animation running\. Guided tour, step 1 of 6\.$/);
  const { readOut, molesWords } = await page.evaluate(() => ({ readOut: window.readOut,
                                                               molesWords: window.molesWords }));
  assert.ok(molesWords.length >= 10, `the moles bar's words changed at every tick: ${molesWords.length}`);
  assert.equal(molesWords.at(-1), '0.200 mol, variable', 'filled to the top');
  // Read out as the step began and as it ended, never for a tick.
  assert.ok(readOut.length >= 1 && readOut.length <= 2, JSON.stringify(readOut));
  assert.ok(readOut.every((words) => words.endsWith('Guided tour, step 1 of 6.')));

  await page.keyboard.press('Alt+n');
  assert.equal(await closeByEnter(), 'Step Two');
  await page.waitForFunction(() => !window.molvap.waiting());
  assert.match(await spokenBecomes(/step 2 of 6/), /Guided tour, step 2 of 6\.$/);
});

test('the end of the program is read out as an alert', async () => {
  await fresh();
  await page.keyboard.press('Alt+x');
  const alert = (await tree()).find((n) => roleOf(n) === 'alert');
  assert.ok(alert, 'an alert');
  const { node: dom } = await cdp.send('DOM.describeNode', { backendNodeId: alert.backendDOMNodeId, depth: 2 });
  assert.equal(dom.children?.[0]?.children?.[0]?.nodeValue, 'Molvap has ended.');
});

test('nothing went wrong on the page', () => {
  assert.deepEqual(problems, []);
});
