// The windows over the lab in Debian's Firefox ESR, headless: under the page's own security
// policy a help book takes its style and nothing is refused; the rate window moves by its
// caption with the mouse and with a finger, and a help book with a finger, each kept wholly
// inside the lab. WebDriver BiDi's touch input gives Firefox real touch and pointer events.
// Run by scripts/web-test.sh when firefox-esr is installed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { firefoxForFile } from './firefox.mjs';
import { choose, load, rateWindow } from './lab-actions.mjs';
import { HELP, RATE, assertMovesWithinLab } from './window-moves.mjs';

let server;
let firefox;
firefoxForFile((opened) => ({ firefox, server } = opened));

// A press, a move to `to` in steps over a fifth of a second, and a release, by a pointer
// of `kind`: 'mouse' or 'touch'.
const dragWith = (kind) => (from, to) => firefox.command('input.performActions', {
  context: firefox.context,
  actions: [{
    type: 'pointer', id: kind, parameters: { pointerType: kind },
    actions: [{ type: 'pointerMove', x: from.x, y: from.y }, { type: 'pointerDown', button: 0 },
              { type: 'pointerMove', x: to.x, y: to.y, duration: 200 },
              { type: 'pointerUp', button: 0 }],
  }],
});

test('under the page\'s own policy, a help book is styled and nothing is refused', async () => {
  await load(firefox, server.url);
  await firefox.evaluate(() => {
    window.refused = [];
    document.addEventListener('securitypolicyviolation', (event) => {
      window.refused.push(`${event.effectiveDirective} ${event.blockedURI}`);
    }, true);
  });
  await choose(firefox, 'Help', 'Help Index');
  const style = await firefox.waitForFunction(() => {
    const shadow = document.querySelector('.help-book:not([hidden]) .book')?.shadowRoot;
    const heading = shadow?.querySelector('h1');
    return heading && { heading: getComputedStyle(heading).fontSize,
                        padding: getComputedStyle(shadow.querySelector('.help-page')).paddingLeft };
  });
  assert.deepEqual(style, { heading: '20px', padding: '14px' });
  await choose(firefox, 'Change Rate');
  assert.equal((await rateWindow(firefox))?.speed, '51');
  assert.deepEqual(await firefox.evaluate(() => window.refused), []);
});

const CASES = [
  { selector: RATE, kind: 'mouse', by: { x: -300, y: -200 } },
  { selector: RATE, kind: 'touch', by: { x: -250, y: -150 } },
  { selector: HELP, kind: 'touch', by: { x: 200, y: -150 } },
];

test('the rate window and a help book move by their captions with the mouse and a finger', async () => {
  for (const { selector, kind, by } of CASES) {
    await assertMovesWithinLab(firefox, selector, by, dragWith(kind));
  }
  assert.deepEqual(firefox.problems, []);
});
