// Debian's Firefox ESR, headless, with a fresh profile, driven through its own WebDriver
// BiDi socket (playwright-core drives only its own Firefox builds): what a test file needs
// to load the page, act on it as a user would and read what the browser shows.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { inflateSync } from 'node:zlib';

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

function spawnFirefox(profile) {
  writeFileSync(join(profile, 'user.js'), Object.entries(PREFS)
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

// Starts Firefox with one tab of 1024 x 768; resolves to the driver.
export async function openFirefox() {
  const profile = mkdtempSync(join(tmpdir(), 'molvap-firefox-'));
  const { firefox, address } = spawnFirefox(profile);
  let socket;
  try {
    socket = new WebSocket(`${await address}/session`);
    await new Promise((resolvePromise, reject) => {
      socket.onopen = resolvePromise;
      socket.onerror = reject;
    });
  } catch (error) {
    // A browser left running would keep the test process alive.
    firefox.kill();
    rmSync(profile, { recursive: true, force: true });
    throw error;
  }
  let nextId = 1;
  const waiting = new Map();
  socket.onmessage = (event) => {
    const message = JSON.parse(event.data);
    const entry = waiting.get(message.id);
    if (!entry) return;
    waiting.delete(message.id);
    if (message.type === 'error') entry.reject(new Error(`${message.error}: ${message.message}`));
    else entry.resolvePromise(message.result);
  };
  const command = (method, params = {}) => {
    const id = nextId++;
    socket.send(JSON.stringify({ id, method, params }));
    return new Promise((resolvePromise, reject) => waiting.set(id, { resolvePromise, reject }));
  };
  await command('session.new', { capabilities: {} });
  const { contexts } = await command('browsingContext.getTree', {});
  const context = contexts[0].context;
  await command('browsingContext.setViewport', { context, viewport: { width: 1024, height: 768 } });

  // The value of a script's expression, awaited when it is a promise; plain JSON values.
  const evaluate = async (expression) => {
    const { result, exceptionDetails } = await command('script.evaluate', {
      expression: `JSON.stringify(${expression})`, target: { context }, awaitPromise: true });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.text}`);
    return result.value === undefined ? undefined : JSON.parse(result.value);
  };

  return {
    command,
    context,
    evaluate,
    navigate: (url) => command('browsingContext.navigate', { context, url, wait: 'complete' }),
    // Polls `expression` until it is true, every 50 ms for at most `seconds`.
    async until(expression, seconds = 30) {
      for (let waited = 0; waited < seconds * 1000; waited += 50) {
        if (await evaluate(expression) === true) return true;
        await new Promise((wait) => setTimeout(wait, 50));
      }
      throw new Error(`not true after ${seconds} s: ${expression}`);
    },
    // A press and release of the mouse's main button at the middle of `selector`'s element.
    async click(selector) {
      const box = await evaluate(`(() => {
        const r = document.querySelector(${JSON.stringify(selector)})?.getBoundingClientRect();
        return r && { x: Math.round(r.left + r.width / 2), y: Math.round(r.top + r.height / 2) };
      })()`);
      if (!box) throw new Error(`nothing to click: ${selector}`);
      await command('input.performActions', { context, actions: [{
        type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
        actions: [{ type: 'pointerMove', x: box.x, y: box.y }, { type: 'pointerDown', button: 0 },
                  { type: 'pointerUp', button: 0 }],
      }] });
    },
    // The browser's own picture of the page as a PNG's bytes.
    async screenshot() {
      const { data } = await command('browsingContext.captureScreenshot', { context });
      return Buffer.from(data, 'base64');
    },
    async close() {
      if (socket.readyState === WebSocket.OPEN) {
        await command('session.end').catch(() => {});
        socket.close();
      }
      if (firefox.exitCode === null) {
        const ended = new Promise((resolvePromise) => firefox.on('exit', resolvePromise));
        firefox.kill();
        await ended;
      }
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The red, green and blue bytes of an 8-bit RGB or RGBA PNG, with its size.
export function decodePng(bytes) {
  const width = bytes.readUInt32BE(16);
  const height = bytes.readUInt32BE(20);
  const [depth, type] = [bytes[24], bytes[25]];
  if (depth !== 8 || (type !== 2 && type !== 6)) throw new Error(`not an 8-bit RGB(A) PNG: ${depth}/${type}`);
  const channels = type === 6 ? 4 : 3;
  const chunks = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    if (bytes.toString('latin1', at + 4, at + 8) === 'IDAT') chunks.push(bytes.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(chunks));
  const stride = width * channels;
  const pixels = Buffer.alloc(width * height * 3);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? line[i - channels] : 0;
      const b = previous[i];
      const c = i >= channels ? previous[i - channels] : 0;
      let add = 0;
      if (filter === 1) add = a;
      else if (filter === 2) add = b;
      else if (filter === 3) add = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const [pa, pb, pc] = [Math.abs(p - a), Math.abs(p - b), Math.abs(p - c)];
        add = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[i] = (line[i] + add) & 0xFF;
    }
    for (let x = 0; x < width; ++x) line.copy(pixels, (y * width + x) * 3, x * channels, x * channels + 3);
    previous = line;
  }
  return { width, height, pixels };
}
