// Debian's Firefox ESR, headless, with a fresh profile that reaches for nothing on the
// network, driven through its own WebDriver BiDi socket (playwright-core drives only its own
// Firefox builds); and what a test reads from its screenshots. The driver answers the few
// calls of a playwright Page that the shared lab actions make (lab-actions.mjs), so a
// Firefox test acts on the lab with the very code the chromium tests use.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before } from 'node:test';
import { connectBidi } from './bidi.mjs';
import { SITE, serve, shotFile } from './browser.mjs';
import { beakerWalls } from './lab-actions.mjs';
import { decodePng } from './png.mjs';

export const FIREFOX = process.env.MOLVAP_FIREFOX ?? '/usr/bin/firefox-esr';

// Nothing in the background: no updates, no telemetry, no remote settings.
const PREFS = {
  'app.update.disabledForTesting': true,
  'browser.shell.checkDefaultBrowser': false,
  'datareporting.policy.dataSubmissionEnabled': false,
  'toolkit.telemetry.enabled': false,
  'services.settings.server': 'http://127.0.0.1:9/',
  'network.connectivity-service.enabled': false,
  'browser.startup.homepage_override.mstone': 'ignore',
};

// The WebDriver code points of the named keys a test presses; a single character stands
// for itself.
const KEYS = {
  Tab: '\uE004', Enter: '\uE007', Escape: '\uE00C', PageUp: '\uE00E', PageDown: '\uE00F',
  End: '\uE010', Home: '\uE011', ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014',
  ArrowDown: '\uE015',
};

function keyValue(key) {
  const value = KEYS[key] ?? ([...key].length === 1 ? key : undefined);
  if (value === undefined) throw new Error(`no WebDriver key for ${key}`);
  return value;
}

function startFirefox(profile, prefs) {
  writeFileSync(join(profile, 'user.js'), Object.entries(prefs)
    .map(([name, value]) => `user_pref(${JSON.stringify(name)}, ${JSON.stringify(value)});\n`).join(''));
  const firefox = spawn(FIREFOX, ['--headless', '--no-remote', '--profile', profile,
                                  '--remote-debugging-port', '0', '--window-size', '1024,768',
                                  'about:blank'],
                        { stdio: ['ignore', 'ignore', 'pipe'] });
  const address = new Promise((resolvePromise, reject) => {
    let said = '';
    const timer = setTimeout(() => reject(new Error(`firefox did not open its socket: ${said}`)), 30000);
    firefox.stderr.on('data', (chunk) => {
      said += chunk;
      const found = said.match(/WebDriver BiDi listening on (ws:\/\/\S+)/);
      if (found) {
        clearTimeout(timer);
        resolvePromise(found[1]);
      }
    });
    firefox.on('exit', (code) => reject(new Error(`firefox ended with ${code}: ${said}`)));
  });
  return { firefox, address };
}

// Starts Firefox and a session on its one tab, at 1024 x 768; resolves to the driver.
// `prefs` go into the profile besides the quiet ones: 'layout.css.devPixelsPerPx' set to
// '1.25' makes a screen at 125 %.
export async function openFirefox({ prefs = {} } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'molvap-firefox-'));
  const { firefox, address } = startFirefox(profile, { ...PREFS, ...prefs });
  const stop = async () => {
    if (firefox.exitCode === null && firefox.signalCode === null) {
      const ended = new Promise((resolvePromise) => firefox.on('exit', resolvePromise));
      firefox.kill();
      await ended;
    }
    rmSync(profile, { recursive: true, force: true });
  };
  let bidi;
  let context;
  // The page's errors, as the chromium tests gather them: what it throws or rejects without
  // a handler, and what it writes to the console as an error.
  const problems = [];
  try {
    bidi = await connectBidi(`${await address}/session`);
    await bidi.command('session.new', { capabilities: {} });
    const { contexts } = await bidi.command('browsingContext.getTree', {});
    context = contexts[0].context;
    await bidi.command('browsingContext.setViewport',
                       { context, viewport: { width: 1024, height: 768 } });
    bidi.on('log.entryAdded', (entry) => {
      if (entry.level === 'error') problems.push(entry.text);
    });
    await bidi.command('session.subscribe', { events: ['log.entryAdded'] });
  } catch (error) {
    // A browser left running would keep the test process alive.
    await bidi?.close();
    await stop();
    throw error;
  }
  const { command } = bidi;

  // What `script` gives in the page, awaited when it is a promise: an expression, or a
  // function called with `arg`, as a playwright Page takes them. Passed as JSON rather than
  // as the protocol's own description of values.
  const evaluate = async (script, arg) => {
    const expression = typeof script === 'function' ? `(${script})(${JSON.stringify(arg)})` : script;
    const { result, exceptionDetails } = await command('script.evaluate', {
      expression: `(async () => JSON.stringify(await (${expression})))()`,
      target: { context }, awaitPromise: true });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.text}`);
    return result.value === undefined ? undefined : JSON.parse(result.value);
  };

  // Polls `script` every 50 ms until it gives something truthy, which it resolves to.
  const waitForFunction = async (script, arg, { timeout = 30000 } = {}) => {
    for (let waited = 0; waited < timeout; waited += 50) {
      const value = await evaluate(script, arg);
      if (value) return value;
      await new Promise((wait) => setTimeout(wait, 50));
    }
    throw new Error(`not true after ${timeout} ms: ${script}`);
  };

  const keyboard = {
    async press(key) {
      const value = keyValue(key);
      await command('input.performActions', { context, actions: [{
        type: 'key', id: 'keyboard',
        actions: [{ type: 'keyDown', value }, { type: 'keyUp', value }],
      }] });
    },
  };

  return {
    command,
    context,
    problems,
    evaluate,
    waitForFunction,
    keyboard,
    goto: (url) => command('browsingContext.navigate', { context, url, wait: 'complete' }),
    reload: () => command('browsingContext.reload', { context, wait: 'complete' }),
    // A press and release of the mouse's main button at the middle of `selector`'s element,
    // once it is laid out.
    async click(selector) {
      const middle = await waitForFunction((selector) => {
        const box = document.querySelector(selector)?.getBoundingClientRect();
        return box?.width > 0 && box.height > 0 &&
          { x: Math.round(box.left + box.width / 2), y: Math.round(box.top + box.height / 2) };
      }, selector);
      await command('input.performActions', { context, actions: [{
        type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
        actions: [{ type: 'pointerMove', x: middle.x, y: middle.y }, { type: 'pointerDown', button: 0 },
                  { type: 'pointerUp', button: 0 }],
      }] });
    },
    async focus(selector) {
      const found = await evaluate((selector) => {
        const element = document.querySelector(selector);
        element?.focus();
        return element !== null;
      }, selector);
      if (!found) throw new Error(`nothing to focus: ${selector}`);
    },
    // The browser's own picture of the page, decoded; kept as `name`.png when MOLVAP_SHOTS
    // names a folder.
    async screenshot(name) {
      const { data } = await command('browsingContext.captureScreenshot', { context });
      const bytes = Buffer.from(data, 'base64');
      const file = shotFile(name);
      if (file) writeFileSync(file, bytes);
      return decodePng(bytes);
    },
    async close() {
      if (bidi.open) {
        await command('session.end').catch(() => {});
        await bidi.close();
      }
      await stop();
    },
  };
}

// Firefox and the served site for all the tests of a file: started before the first, handed
// to `onOpen` as { firefox, server }, stopped after the last. `options` go to openFirefox().
// The file fails when the page reported an error that no test of it cleared, so a Firefox
// file that forgets to look still cannot pass over one.
export function firefoxForFile(onOpen, options = {}) {
  let server;
  let firefox;
  before(async () => {
    server = await serve(SITE);
    firefox = await openFirefox(options);
    onOpen({ firefox, server });
  });
  after(async () => {
    const left = [...(firefox?.problems ?? [])];
    await firefox?.close();
    server?.close();
    assert.deepEqual(left, [], 'errors on the page in Firefox');
  });
}


// What of the scene a picture shows: the red of "Constant", and the columns that hold a
// long black run in the lower half (the beaker's walls).
export function sceneIn({ width, height, pixels }) {
  let red = 0;
  for (let i = 0; i < pixels.length; i += 3) {
    if (pixels[i] === 255 && pixels[i + 1] === 0 && pixels[i + 2] === 0) ++red;
  }
  return { red, walls: beakerWalls({ width, height, data: pixels, channels: 3 }) };
}

// The lab as a user sees it at start-up: the red "Constant" markers and a beaker a hundred
// pixels wide at least.
export function assertSceneDrawn({ red, walls }) {
  assert.ok(red > 40, `red "Constant" markers: ${red} pixels`);
  assert.ok(walls.length >= 2 && walls.at(-1) - walls[0] > 100, `the beaker's walls: ${walls}`);
}
