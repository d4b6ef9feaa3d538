// Start again, the end page's button after Exit, in Debian's headless chromium: twenty runs
// of the program later the page listens to no more than after the first (each run's menu
// bars and help books listened to the document until the page was closed, each holding its
// lab), and one R still records one row, not one for each run; a window over the new lab is
// kept inside it as over the first.
// Run by scripts/web-test.sh over build/web/site.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { sharedChromium } from './browser.mjs';
import { choose, started } from './lab-actions.mjs';
import { RATE, boxOf } from './window-moves.mjs';

const shared = sharedChromium();

const RESTARTS = 20;
const GRID = '.owned-window [role="grid"]';

// Exit with Alt+X, then the end page's Start again, until the new run is ready. Through a
// locator, which holds no element: a handle that the driver kept would keep each end page.
async function endAndStartAgain(page) {
  await page.keyboard.press('Alt+x');
  const again = page.locator('.program-ended button.default');
  await again.click();
  await again.waitFor({ state: 'detached' });
  await started(page);
}

// The page's event listeners after a full garbage collection: how many the renderer holds
// in all (the DevTools protocol's DOM counters), and the types of those on the document
// and on the window, where a run's listeners outlive its lab.
async function listeners(cdp, page) {
  // The renderer frees what a collection found unreachable a little later, and counts a
  // listener as gone only then: collections until the count holds still.
  let jsEventListeners = -1;
  for (let round = 0; round < 10; ++round) {
    await cdp.send('HeapProfiler.collectGarbage');
    await page.waitForTimeout(200);
    const counted = (await cdp.send('Memory.getDOMCounters')).jsEventListeners;
    if (counted === jsEventListeners) break;
    jsEventListeners = counted;
  }
  // The protocol's answer names each handler by a remote object of the same group: the
  // group is let go at once, or it would keep the handlers and all they reach.
  const typesOn = async (expression) => {
    const objectGroup = 'listener-count';
    const { result } = await cdp.send('Runtime.evaluate', { expression, objectGroup });
    const { listeners: found } = await cdp.send('DOMDebugger.getEventListeners',
                                                { objectId: result.objectId });
    await cdp.send('Runtime.releaseObjectGroup', { objectGroup });
    return found.map((listener) => listener.type).sort();
  };
  return { all: jsEventListeners, document: await typesOn('document'),
           window: await typesOn('window') };
}

test(`${RESTARTS} starts again leave no listener behind, and R records one row`, async () => {
  const context = await shared.browser.newContext({ viewport: { width: 1024, height: 768 } });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => message.type() === 'error' && problems.push(message.text()));
  try {
    await page.goto(shared.server.url);
    await started(page);
    const cdp = await context.newCDPSession(page);
    // Once through first, so that what the page sets up on its first end counts in both.
    await endAndStartAgain(page);
    const first = await listeners(cdp, page);

    for (let run = 0; run < RESTARTS; ++run) await endAndStartAgain(page);
    const last = await listeners(cdp, page);

    assert.deepEqual(last.document, first.document, 'the document\'s listeners');
    assert.deepEqual(last.window, first.window, 'the window\'s listeners');
    assert.ok(last.all <= first.all,
              `the page's listeners grew from ${first.all} to ${last.all} in ${RESTARTS} runs`);

    // The last run works as the first: one R, one row in the table.
    await choose(page, 'Data', 'Table…');
    await page.waitForSelector(GRID);
    await page.evaluate(() => document.activeElement?.blur());
    await page.keyboard.press('r');
    await page.waitForFunction((grid) =>
      Number(document.querySelector(grid).getAttribute('aria-rowcount')) > 1, GRID);
    // A second row from a listener left by an earlier run would have come by now.
    await page.waitForTimeout(200);
    const rows = await page.evaluate((grid) =>
      Number(document.querySelector(grid).getAttribute('aria-rowcount')) - 1, GRID);
    assert.equal(rows, 1);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('after Start again, a window over the new lab is kept inside it when the page shrinks',
     async () => {
  const context = await shared.browser.newContext({ viewport: { width: 1024, height: 768 } });
  const page = await context.newPage();
  try {
    await page.goto(shared.server.url);
    await started(page);
    await endAndStartAgain(page);
    // The rate window opens at the lab's lower right corner.
    await choose(page, 'Change Rate');
    const opened = await boxOf(page, RATE);
    assert.deepEqual([opened.left + opened.width, opened.top + opened.height],
                     [opened.labWidth, opened.labHeight]);

    await page.setViewportSize({ width: 800, height: 600 });
    await page.waitForFunction(() => document.getElementById('lab').clientWidth === 800);
    // Put inside once the page has handled the new size, a frame or two after the lab took
    // it on a busy machine; a window left where it was fails the check below all the same.
    await page.waitForFunction((selector) => {
      const frame = document.querySelector(selector);
      const lab = frame.parentElement;
      return frame.offsetLeft + frame.offsetWidth <= lab.clientWidth;
    }, RATE, { timeout: 5000 }).catch(() => {});
    const shrunk = await boxOf(page, RATE);
    assert.ok(shrunk.left >= 0 && shrunk.top >= 0, JSON.stringify(shrunk));
    assert.deepEqual([shrunk.left + shrunk.width, shrunk.top + shrunk.height],
                     [shrunk.labWidth, shrunk.labHeight], JSON.stringify(shrunk));
  } finally {
    await context.close();
  }
});
