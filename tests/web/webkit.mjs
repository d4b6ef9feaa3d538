// WebKitGTK, the engine family of Safari, from Debian's webkit2gtk-driver: its MiniBrowser
// driven by WebKitWebDriver over the plain W3C WebDriver protocol (JSON over HTTP, which
// node's own http module speaks), on an X server of its own (Xvfb) since the engine has no
// headless mode. The driver answers the few calls of a playwright Page that the shared lab
// actions make (lab-actions.mjs), so the checks in WebKit act on the lab with the very code
// the chromium and Firefox tests use. Its pointer actions reach the page as mouse events.
import { spawn } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { createServer } from 'node:net';
import { after, before } from 'node:test';
import { SITE, serve, shotFile } from './browser.mjs';

export const WEBKIT_DRIVER = process.env.MOLVAP_WEBKIT_DRIVER ?? 'WebKitWebDriver';
export const XVFB = process.env.MOLVAP_XVFB ?? 'Xvfb';
const MINIBROWSER = process.env.MOLVAP_MINIBROWSER ??
  '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

const KEYS = {
  Tab: '\uE004', Enter: '\uE007', Escape: '\uE00C', PageUp: '\uE00E', PageDown: '\uE00F',
  End: '\uE010', Home: '\uE011', ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014',
  ArrowDown: '\uE015', Alt: '\uE00A',
};

// "Alt+c" -> the keys held down in turn, then let go in reverse.
function keyValues(combination) {
  return combination.split('+').map((key) => {
    const value = KEYS[key] ?? ([...key].length === 1 ? key : undefined);
    if (value === undefined) throw new Error(`no WebDriver key for ${key}`);
    return value;
  });
}

const pause = (ms) => new Promise((wait) => setTimeout(wait, ms));

// A port nobody listens on now.
function freePort() {
  return new Promise((resolvePort, reject) => {
    const probe = createServer();
    probe.on('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolvePort(port));
    });
  });
}

// An X server on the first free display, which it names itself.
function startXvfb() {
  const server = spawn(XVFB, ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
                       { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  const display = new Promise((resolveDisplay, reject) => {
    let said = '';
    let number = '';
    server.stderr.on('data', (chunk) => { said += chunk; });
    server.stdio[3].on('data', (chunk) => {
      number += chunk;
      if (number.includes('\n')) resolveDisplay(`:${number.trim()}`);
    });
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`Xvfb ended with ${code}: ${said}`)));
  });
  return { server, display };
}

async function stopProcess(child) {
  if (child.exitCode !== null || child.signalCode !== null) return;
  const ended = new Promise((resolveEnd) => child.on('exit', resolveEnd));
  child.kill();
  await ended;
}

// One WebDriver command: resolves to its value, or throws the driver's error.
function command(port, method, path, body) {
  return new Promise((resolveValue, reject) => {
    const data = body === undefined ? null : JSON.stringify(body);
    const call = request({ host: '127.0.0.1', port, method, path,
                           headers: data ? { 'Content-Type': 'application/json',
                                             'Content-Length': Buffer.byteLength(data) } : {} },
    (response) => {
      let text = '';
      response.setEncoding('utf8');
      response.on('data', (chunk) => { text += chunk; });
      response.on('end', () => {
        const value = text ? JSON.parse(text).value : null;
        if (response.statusCode >= 400) {
          reject(new Error(`${method} ${path}: ${value?.error}: ${value?.message}`));
        } else {
          resolveValue(value);
        }
      });
    });
    call.on('error', reject);
    if (data) call.write(data);
    call.end();
  });
}

// Starts Xvfb, WebKitWebDriver and a MiniBrowser session at 1024 x 768; resolves to the
// driver.
export async function openWebKit() {
  const { server: xvfb, display } = startXvfb();
  let driver = null;
  let session = null;
  let port;
  const stop = async () => {
    if (driver) await stopProcess(driver);
    await stopProcess(xvfb);
  };
  try {
    port = await freePort();
    driver = spawn(WEBKIT_DRIVER, [`--port=${port}`],
                   { stdio: ['ignore', 'ignore', 'ignore'], env: { ...process.env, DISPLAY: await display } });
    for (let tries = 0; ; ++tries) {
      try {
        await command(port, 'GET', '/status');
        break;
      } catch (error) {
        if (tries >= 100 || driver.exitCode !== null) throw error;
        await pause(100);
      }
    }
    ({ sessionId: session } = await command(port, 'POST', '/session', { capabilities: { alwaysMatch: {
      'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] } } } }));
    await command(port, 'POST', `/session/${session}/window/rect`, { width: 1024, height: 768 });
  } catch (error) {
    await stop();
    throw error;
  }
  const call = (method, path, body) => command(port, method, `/session/${session}${path}`, body);

  // What `script` gives in the page, awaited when it is a promise: an expression, or a
  // function called with `arg`, as a playwright Page takes them; passed back as JSON.
  const evaluate = async (script, arg) => {
    const body = typeof script === 'function' ? `(${script})(arg)` : `(${script})`;
    const { value, error } = await call('POST', '/execute/async', {
      script: `const [arg, done] = arguments;
               Promise.resolve().then(() => ${body})
                 .then((value) => done({ value: JSON.stringify(value) }),
                       (error) => done({ error: String(error) + ' ' + (error && error.stack) }));`,
      args: [arg ?? null],
    });
    if (error) throw new Error(`${body}: ${error}`);
    return value === undefined ? undefined : JSON.parse(value);
  };

  // Polls `script` every 50 ms until it gives something truthy, which it resolves to.
  const waitForFunction = async (script, arg, { timeout = 30000 } = {}) => {
    for (let waited = 0; waited < timeout; waited += 50) {
      const value = await evaluate(script, arg);
      if (value) return value;
      await pause(50);
    }
    throw new Error(`not true after ${timeout} ms: ${script}`);
  };

  // The middle of `selector`'s element, once it is laid out.
  const middleOf = (selector) => waitForFunction((selector) => {
    const box = document.querySelector(selector)?.getBoundingClientRect();
    return box?.width > 0 && box.height > 0 &&
      { x: Math.round(box.left + box.width / 2), y: Math.round(box.top + box.height / 2) };
  }, selector);

  // The mouse's moves and presses, in the viewport's pixels.
  const pointer = (actions) => call('POST', '/actions', { actions: [{
    type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions,
  }] });

  return {
    evaluate,
    waitForFunction,
    goto: (url) => call('POST', '/url', { url }),
    reload: () => call('POST', '/refresh', {}),
    keyboard: {
      async press(combination) {
        const values = keyValues(combination);
        await call('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions: [
          ...values.map((value) => ({ type: 'keyDown', value })),
          ...values.reverse().map((value) => ({ type: 'keyUp', value })),
        ] }] });
        await call('DELETE', '/actions');
      },
    },
    async click(selector) {
      const { x, y } = await middleOf(selector);
      await pointer([{ type: 'pointerMove', x, y }, { type: 'pointerDown', button: 0 },
                     { type: 'pointerUp', button: 0 }]);
    },
    // Presses at the middle of `selector`'s element, moves by `dx` in `steps`, lets go.
    async drag(selector, dx, steps = 8) {
      const { x, y } = await middleOf(selector);
      const moves = Array.from({ length: steps }, (_, i) => ({
        type: 'pointerMove', x: Math.round(x + (dx * (i + 1)) / steps), y, duration: 20 }));
      await pointer([{ type: 'pointerMove', x, y }, { type: 'pointerDown', button: 0 }, ...moves,
                     { type: 'pointerUp', button: 0 }]);
    },
    async focus(selector) {
      const found = await evaluate((selector) => {
        const element = document.querySelector(selector);
        element?.focus();
        return element !== null;
      }, selector);
      if (!found) throw new Error(`nothing to focus: ${selector}`);
    },
    // The browser's own picture of the page, kept as `name`.png when MOLVAP_SHOTS names a
    // folder.
    async screenshot(name) {
      const bytes = Buffer.from(await call('GET', '/screenshot'), 'base64');
      const file = shotFile(name);
      if (file) writeFileSync(file, bytes);
      return bytes;
    },
    async close() {
      await call('DELETE', '').catch(() => {});
      await stop();
    },
  };
}

// WebKit and the served site for all the tests of a file: started before the first, handed
// to `onOpen` as { webkit, server }, stopped after the last.
export function webkitForFile(onOpen) {
  let server;
  let webkit;
  before(async () => {
    server = await serve(SITE);
    webkit = await openWebKit();
    onOpen({ webkit, server });
  });
  after(async () => {
    await webkit?.close();
    server?.close();
  });
}
