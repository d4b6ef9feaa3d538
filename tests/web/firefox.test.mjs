// The page in Debian's Firefox ESR, headless: it loads, runs its module and draws the scene.
// Firefox is driven through its own WebDriver BiDi socket (playwright-core drives only its
// own Firefox builds), and the check reads the browser's screenshot, not the canvas, so it
// sees what a user would. Run by scripts/web-test.sh when firefox-esr is installed.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { inflateSync } from 'node:zlib';
import { serve } from './browser.mjs';

const SITE = resolve(process.env.MOLVAP_SITE ?? 'build/web/site');
const FIREFOX = process.env.MOLVAP_FIREFOX ?? '/usr/bin/firefox-esr';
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

let server;
let firefox;
let profile;
let socket;
let nextId = 1;
const waiting = new Map();

function command(method, params = {}) {
  const id = nextId++;
  socket.send(JSON.stringify({ id, method, params }));
  return new Promise((resolvePromise, reject) => waiting.set(id, { resolvePromise, reject }));
}

function startFirefox() {
  profile = mkdtempSync(join(tmpdir(), 'molvap-firefox-'));
  writeFileSync(join(profile, 'user.js'), Object.entries(PREFS)
    .map(([name, value]) => `user_pref(${JSON.stringify(name)}, ${JSON.stringify(value)});\n`).join(''));
  firefox = spawn(FIREFOX, ['--headless', '--no-remote', '--profile', profile,
                            '--remote-debugging-port', '0', '--window-size', '1024,768', 'about:blank'],
                  { stdio: ['ignore', 'ignore', 'pipe'] });
  return new Promise((resolvePromise, reject) => {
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
}

before(async () => {
  server = await serve(SITE);
  const address = await startFirefox();
  socket = new WebSocket(`${address}/session`);
  await new Promise((resolvePromise, reject) => {
    socket.onopen = resolvePromise;
    socket.onerror = reject;
  });
  socket.onmessage = (event) => {
    const message = JSON.parse(event.data);
    const entry = waiting.get(message.id);
    if (!entry) return;
    waiting.delete(message.id);
    if (message.type === 'error') entry.reject(new Error(`${message.error}: ${message.message}`));
    else entry.resolvePromise(message.result);
  };
  await command('session.new', { capabilities: {} });
});

after(async () => {
  if (socket?.readyState === WebSocket.OPEN) {
    await command('session.end').catch(() => {});
    socket.close();
  }
  if (firefox && firefox.exitCode === null) {
    const ended = new Promise((resolvePromise) => firefox.on('exit', resolvePromise));
    firefox.kill();
    await ended;
  }
  server?.close();
  if (profile) rmSync(profile, { recursive: true, force: true });
});

// The red, green and blue bytes of an 8-bit RGB or RGBA PNG, with its size.
function decodePng(bytes) {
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
function sceneIn({ width, height, pixels }) {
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

async function screenshot(context, name) {
  const { data } = await command('browsingContext.captureScreenshot', { context });
  const bytes = Buffer.from(data, 'base64');
  if (SHOTS) writeFileSync(`${SHOTS}/${name}.png`, bytes);
  return decodePng(bytes);
}

test('Firefox ESR loads the page and draws the scene', async () => {
  const { contexts } = await command('browsingContext.getTree', {});
  const context = contexts[0].context;
  await command('browsingContext.setViewport', { context, viewport: { width: 1024, height: 768 } });

  // The blank page first: the check finds no scene where none is drawn.
  const blank = sceneIn(await screenshot(context, 'firefox-blank'));
  assert.deepEqual(blank, { red: 0, walls: [] });

  await command('browsingContext.navigate', { context, url: server.url, wait: 'complete' });
  // The module instantiates after the load event; the page says when it is ready.
  let ready = false;
  for (let tries = 0; tries < 200 && !ready; ++tries) {
    const { result } = await command('script.evaluate', {
      expression: 'window.molvap?.ready === true', target: { context }, awaitPromise: false });
    ready = result.value === true;
    if (!ready) await new Promise((wait) => setTimeout(wait, 50));
  }
  assert.ok(ready, 'the program started');
  const scene = sceneIn(await screenshot(context, 'firefox-start-up'));
  assert.ok(scene.red > 40, `red "Constant" markers: ${scene.red} pixels`);
  assert.ok(scene.walls.length >= 2 && scene.walls.at(-1) - scene.walls[0] > 100,
            `the beaker's walls: ${scene.walls}`);
});
