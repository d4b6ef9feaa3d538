// The browser edition under a strict security policy, in Debian's headless chromium: served
// with the header a school's server may send, and as the single offline file with its own
// policy, the page draws the scene and opens help and the rate window with nothing refused;
// its own policy refuses inline script and style where no server sends one; and where the
// program cannot start, the page says why in plain words.
// Run by scripts/web-test.sh over build/web/site and build/web/molvap.html.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { OFFLINE, SITE, keepShot, launch, serve } from './browser.mjs';
import { beakerWalls, choose, rateWindow, started } from './lab-actions.mjs';

// The header docs/browser.md gives a school's server.
const STRICT = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; " +
  "object-src 'none'; base-uri 'none'; form-action 'none'";
const FILE = pathToFileURL(OFFLINE).href;

let browser;
let server;
before(async () => {
  assert.ok(existsSync(OFFLINE), `${OFFLINE} made by scripts/web.sh`);
  server = await serve(SITE);
  // The page's policy is what is tried here, with the server's answers changed on the way:
  // the site's service worker would answer from its cache instead.
  browser = await launch({ serviceWorkers: 'block' });
});
after(async () => {
  await browser?.close();
  server?.close();
});

// Every refusal of the page's policies, as the page is told of them.
function listenForRefusals() {
  window.refused = [];
  document.addEventListener('securitypolicyviolation', (event) => {
    window.refused.push(`${event.effectiveDirective} ${event.blockedURI}`);
  }, true);
}

// A browser from before constructed style sheets, as far as the page can tell.
function withoutConstructedSheets() {
  delete ShadowRoot.prototype.adoptedStyleSheets;
  delete Document.prototype.adoptedStyleSheets;
}

// A fresh tab on `url`: served with `policy` as a header when given, `setUp` run in the page
// before its own scripts, and `route` given the chance to answer for the server.
async function open(url, { policy, setUp, route } = {}) {
  const page = await browser.context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error' && !message.text().includes('404')) problems.push(message.text());
  });
  await page.addInitScript(listenForRefusals);
  if (setUp) await page.addInitScript(setUp);
  if (policy) {
    await page.route(`${server.url}**`, async (request) => {
      const response = await request.fetch();
      await request.fulfill({ response, headers: { ...response.headers(),
                                                   'content-security-policy': policy } });
    });
  }
  if (route) await page.route(route.url, route.answer);
  await page.goto(url);
  return { page, problems, refused: () => page.evaluate(() => window.refused) };
}

// The scene's beaker walls, read from the canvas's own pixels. Handed over as the text of
// the call: the policies under test would refuse a function made from a string in the page.
const walls = (page) => page.evaluate(`(() => {
  const canvas = document.getElementById('scene');
  const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
  return (${beakerWalls})({ width: canvas.width, height: canvas.height, data, channels: 4 });
})()`);

// How the help book's text is laid out: its font and padding, and its heading's size.
const bookStyle = (page) => page.evaluate(() => {
  const shadow = document.querySelector('.help-book:not([hidden]) .book').shadowRoot;
  const text = getComputedStyle(shadow.querySelector('.help-page'));
  return { font: `${text.fontSize} ${text.fontFamily}`, padding: text.paddingLeft,
           heading: getComputedStyle(shadow.querySelector('h1')).fontSize };
});

const WHERE = {
  'served with a strict policy header': { url: () => server.url, policy: STRICT },
  'the offline file with its own policy': { url: () => FILE },
};

for (const [where, { url, policy }] of Object.entries(WHERE)) {
  for (const sheets of ['constructed', 'copied']) {
    test(`${where}, help styled from a ${sheets} sheet: the lab runs and nothing is refused`, async () => {
      const setUp = sheets === 'copied' ? withoutConstructedSheets : undefined;
      const { page, problems, refused } = await open(url(), { policy, setUp });
      await started(page);
      const found = await walls(page);
      assert.ok(found.length >= 2 && found.at(-1) - found[0] > 100, `the beaker's walls: ${found}`);
      await choose(page, 'Help', 'Help Index');
      assert.equal(await page.evaluate(() =>
        'adoptedStyleSheets' in document.querySelector('.help-book .book').shadowRoot),
      sheets === 'constructed');
      assert.deepEqual(await bookStyle(page), { font: '14px "Molvap DejaVu Sans", sans-serif',
                                                padding: '14px', heading: '20px' });
      await choose(page, 'Change Rate');
      assert.equal((await rateWindow(page))?.speed, '51');
      await keepShot(page, `policy-${policy ? 'served' : 'offline'}-${sheets}`);
      assert.deepEqual(await refused(), []);
      assert.deepEqual(problems, []);
      await page.close();
    });
  }
}

test('with no header, the page\'s own policy refuses inline script and style', async () => {
  for (const url of [server.url, FILE]) {
    const { page, refused } = await open(url);
    await started(page);
    const lab = await page.evaluate(async () => {
      const style = document.createElement('style');
      style.textContent = '#lab { visibility: hidden; }';
      const script = document.createElement('script');
      script.textContent = 'window.ran = true;';
      document.head.append(style, script);
      // The refusals are told in a task of their own.
      await new Promise((resolve) => setTimeout(resolve, 100));
      return { visibility: getComputedStyle(document.getElementById('lab')).visibility,
               ran: window.ran ?? false };
    });
    assert.deepEqual(lab, { visibility: 'visible', ran: false }, url);
    assert.deepEqual((await refused()).map((said) => said.split(' ')[0]).sort(),
                     ['script-src-elem', 'style-src-elem'], url);
    await page.close();
  }
});

// Where the program cannot start, and the words the page says for it.
const CANNOT_START = [
  { why: 'a policy without \'wasm-unsafe-eval\'', url: () => server.url,
    policy: "default-src 'self'; script-src 'self'; style-src 'self'",
    says: /cannot start on this web site\..*security policy.*'wasm-unsafe-eval'/s },
  { why: 'a browser without WebAssembly', url: () => server.url,
    setUp: () => { delete window.WebAssembly; },
    says: /cannot start in this browser\..*no WebAssembly or has it switched off/s },
  { why: 'the offline file in a browser without WebAssembly', url: () => FILE,
    setUp: () => { delete window.WebAssembly; },
    says: /cannot start in this browser\..*no WebAssembly or has it switched off/s },
  { why: 'a browser without <dialog> (Safari before 15.4)', url: () => server.url,
    setUp: () => { delete window.HTMLDialogElement; },
    says: /cannot start in this browser: it lacks the dialog boxes.*iPadOS or iOS 15\.4 or later/s },
  { why: 'the offline file in a browser without <dialog>', url: () => FILE,
    setUp: () => { delete window.HTMLDialogElement; },
    says: /cannot start in this browser: it lacks the dialog boxes.*iPadOS or iOS 15\.4 or later/s },
  { why: 'scripts too new for the browser', url: () => server.url,
    route: { url: '**/main.*.js', answer: (request) => request.fulfill({
      contentType: 'text/javascript', body: 'export const = 1;' }) },
    says: /cannot start in this browser: its scripts did not run\..*too old/s },
  { why: 'a server that answers for molvap.wasm with a page', url: () => server.url,
    route: { url: '**/molvap.*.wasm', answer: (request) => request.fulfill({
      contentType: 'text/html', body: '<p>Not here</p>' }) },
    says: /could not load its program, molvap\.wasm\..*application\/wasm.*The browser said: .+/s },
];

test('where the program cannot start, the page says why in plain words', async () => {
  for (const { why, url, policy, setUp, route, says } of CANNOT_START) {
    const { page } = await open(url(), { policy, setUp, route });
    const box = page.locator('#cannot-start');
    await box.waitFor({ state: 'visible' });
    assert.match(await box.innerText(), says, why);
    assert.equal(await page.locator('#cannot-start [data-reason]:visible').count(), 1, why);
    assert.equal(await box.getAttribute('role'), 'alert');
    assert.equal(await page.locator('#lab').isVisible(), false, `${why}: no empty lab beneath`);
    await keepShot(page, `cannot-start-${CANNOT_START.findIndex((c) => c.why === why)}`);
    await page.close();
  }
});
