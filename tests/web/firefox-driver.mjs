// Debian's Firefox ESR, headless, driven through its own WebDriver BiDi socket
// (playwright-core drives only its own Firefox builds), with a fresh profile that reaches
// for nothing on the network; and what a test reads from its screenshots.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { inflateSync } from 'node:zlib';

export const FIREFOX = process.env.MOLVAP_FIREFOX ?? '/usr/bin/firefox-esr';
const SHOTS = process.env.MOLVAP_SHOTS;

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

function startFirefox(profile) {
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

// Starts Firefox and a session; resolves to { command, context, evaluate, screenshot,
// close }. `context` is the browsing context of its one tab, at 1024 x 768.
export async function launchFirefox() {
  const profile = mkdtempSync(join(tmpdir(), 'molvap-firefox-'));
  const { firefox, address } = startFirefox(profile);
  const stop = async () => {
    if (firefox.exitCode === null && firefox.signalCode === null) {
      const ended = new Promise((resolvePromise) => firefox.on('exit', resolvePromise));
      firefox.kill();
      await ended;
    }
    rmSync(profile, { recursive: true, force: true });
  };
  let socket;
  try {
    socket = new WebSocket(`${await address}/session`);
    await new Promise((resolvePromise, reject) => {
      socket.onopen = resolvePromise;
      socket.onerror = reject;
    });
  } catch (error) {
    // Nothing of it is left behind when it cannot be driven.
    await stop();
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

  // The value of an expression in the page (awaited when it is a promise), passed as JSON
  // rather than as the protocol's own description of values.
  const evaluate = async (expression) => {
    const { result, exceptionDetails } = await command('script.evaluate', {
      expression: `(async () => JSON.stringify(await (${expression})))()`,
      target: { context }, awaitPromise: true });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.text}`);
    return result.value === undefined ? undefined : JSON.parse(result.value);
  };

  // The module instantiates after the load event; the page says when it is ready.
  const started = async () => {
    let ready = false;
    for (let tries = 0; tries < 200 && !ready; ++tries) {
      ready = await evaluate('window.molvap?.ready === true');
      if (!ready) await new Promise((wait) => setTimeout(wait, 50));
    }
    assert.ok(ready, 'the program started');
  };

  return {
    command,
    context,
    evaluate,
    // Navigates, or loads the page again, and waits until the program has started.
    open: async (url) => {
      await command('browsingContext.navigate', { context, url, wait: 'complete' });
      await started();
    },
    reload: async () => {
      await command('browsingContext.reload', { context, wait: 'complete' });
      await started();
    },
    screenshot: async (name) => {
      const { data } = await command('browsingContext.captureScreenshot', { context });
      const bytes = Buffer.from(data, 'base64');
      if (SHOTS) writeFileSync(`${SHOTS}/${name}.png`, bytes);
      return decodePng(bytes);
    },
    close: async () => {
      if (socket.readyState === WebSocket.OPEN) {
        await command('session.end').catch(() => {});
        socket.close();
      }
      await stop();
    },
  };
}

// The red, green and blue bytes of an 8-bit RGB or RGBA PNG, with its size.
export function decodePng(bytes) {
  const width = bytes.readUInt32BE(16);
  const height = bytes.readUInt32BE(20);
  const [depth, type] = [bytes[24], bytes[25]];
  assert.ok(depth === 8 && (type === 2 || type === 6), `an 8-bit RGB(A) PNG, not ${depth}/${type}`);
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

// What of the scene a picture shows: the red of "Constant", and the columns that hold a
// long black run in the lower half (the beaker's walls).
export function sceneIn({ width, height, pixels }) {
  let red = 0;
  for (let i = 0; i < pixels.length; i += 3) {
    if (pixels[i] === 255 && pixels[i + 1] === 0 && pixels[i + 2] === 0) ++red;
  }
  const walls = [];
  for (let x = 0; x < width; ++x) {
    let run = 0;
    let longest = 0;
    for (let y = Math.floor(height / 2); y < height; ++y) {
      const i = (y * width + x) * 3;
      run = pixels[i] === 0 && pixels[i + 1] === 0 && pixels[i + 2] === 0 ? run + 1 : 0;
      longest = Math.max(longest, run);
    }
    if (longest >= 150) walls.push(x);
  }
  return { red, walls };
}
