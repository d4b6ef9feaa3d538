// Loads the program and gives it the page: a canvas that shows the main window's backing
// store, DOM elements for its controls, the clock, the setting's storage. The page only
// shows and reports; every decision is the program's.
import { wasiImports } from './wasi.js';

const canvas = document.getElementById('scene');
const context = canvas.getContext('2d');
const controls = document.getElementById('controls');
const decoder = new TextDecoder();
const encoder = new TextEncoder();
const SETTING_KEY = 'molvap.dat';

let exports = null;
let store = null;  // { pointer, width, height, rowPixels, scale }
let timer = null;

const memory = () => exports.memory;
const text = (pointer, length) => decoder.decode(new Uint8Array(memory().buffer, pointer, length));

// The store's pixels are 0xFFRRGGBB words; the canvas wants R, G, B, A bytes.
function show(left, top, right, bottom) {
  if (!store || !store.pointer) return;
  const s = store.scale;
  const x = left * s, y = top * s, w = (right - left) * s, h = (bottom - top) * s;
  if (w <= 0 || h <= 0) return;
  const image = context.createImageData(w, h);
  const words = new Uint32Array(memory().buffer, store.pointer, store.rowPixels * store.height);
  const out = new Uint32Array(image.data.buffer);
  for (let row = 0; row < h; ++row) {
    const from = (y + row) * store.rowPixels + x;
    for (let col = 0; col < w; ++col) {
      const p = words[from + col];
      out[row * w + col] = 0xFF000000 | (p & 0xFF) << 16 | (p & 0xFF00) | (p >> 16) & 0xFF;
    }
  }
  context.putImageData(image, x, y);
}

function storeChanged(pointer, width, height, rowPixels, scale) {
  store = { pointer, width, height, rowPixels, scale };
  canvas.width = width;
  canvas.height = height;
  // One device pixel of the store to one device pixel of the screen.
  canvas.style.width = `${width / window.devicePixelRatio}px`;
  canvas.style.height = `${height / window.devicePixelRatio}px`;
}

function place(element, x, y, width, height) {
  Object.assign(element.style, { left: `${x}px`, top: `${y}px`, width: `${width}px`,
                                 height: `${height}px` });
}

const bars = new Map();
const statics = new Map();

function createScrollBar(id, x, y, width, height) {
  const bar = document.createElement('div');
  bar.className = 'scroll-bar';
  bar.setAttribute('role', 'scrollbar');
  bar.setAttribute('aria-orientation', 'horizontal');
  bar.tabIndex = 0;
  const thumb = document.createElement('div');
  thumb.className = 'thumb';
  bar.append(thumb);
  place(bar, x, y, width, height);
  controls.append(bar);
  bars.set(id, { bar, thumb, width, height, min: 0, max: 100, position: 0 });
}

function scrollBarState(id, min, max, position, page) {
  const state = bars.get(id);
  if (!state) return;
  Object.assign(state, { min, max, position, page });
  const span = Math.max(max - min, 1);
  const track = state.width - 2 * state.height;
  const thumbWidth = state.height;
  const left = state.height + Math.round((position - min) / span * (track - thumbWidth));
  place(state.thumb, left, 0, thumbWidth, state.height - 2);
  state.bar.setAttribute('aria-valuemin', min);
  state.bar.setAttribute('aria-valuemax', max);
  state.bar.setAttribute('aria-valuenow', position);
}

function createStaticText(id, x, y, width, height) {
  const element = document.createElement('div');
  element.className = 'static-text';
  place(element, x, y, width, height);
  controls.append(element);
  statics.set(id, element);
}

function programEnded(code, fatal) {
  clearTimeout(timer);
  document.body.textContent = '';
  const p = document.createElement('p');
  p.textContent = fatal
    ? `Molvap has stopped with error ${code}. Reload the page to start it again.`
    : 'Molvap has ended. Reload the page to start it again.';
  document.body.append(p);
}

const page = {
  clock_ms: () => performance.now(),
  time_of_day_ms: () => Date.now(),
  client_width: () => document.documentElement.clientWidth,
  client_height: () => document.documentElement.clientHeight,
  device_pixel_ratio: () => window.devicePixelRatio,
  store_changed: storeChanged,
  show,
  set_title: (pointer, length) => { document.title = text(pointer, length); },
  create_scroll_bar: createScrollBar,
  scroll_bar_state: scrollBarState,
  create_static_text: createStaticText,
  set_static_text: (id, pointer, length) => {
    const element = statics.get(id);
    if (element) element.textContent = text(pointer, length);
  },
  set_accessible_name: (id, pointer, length) => {
    const element = bars.get(id)?.bar ?? statics.get(id);
    if (element) element.setAttribute('aria-label', text(pointer, length));
  },
  // Until the page has dialogs of its own, the browser's modal box keeps the program's
  // synchronous shape.
  message_box: (textPointer, textLength, captionPointer, captionLength) => {
    window.alert(`${text(captionPointer, captionLength)}\n\n${text(textPointer, textLength)}`);
    return 1;
  },
  program_ended: programEnded,
  setting_read: (buffer, capacity) => {
    const value = localStorage.getItem(SETTING_KEY);
    if (value === null) return -1;
    const bytes = encoder.encode(value);
    new Uint8Array(memory().buffer, buffer, Math.min(capacity, bytes.length))
      .set(bytes.subarray(0, capacity));
    return bytes.length;
  },
  setting_write: (pointer, length) => {
    try { localStorage.setItem(SETTING_KEY, text(pointer, length)); return 0; }
    catch { return -1; }
  },
};

// The pump asks to be called again after `seconds`, or only after input (-1).
function schedule(seconds) {
  clearTimeout(timer);
  timer = null;
  if (seconds >= 0) timer = setTimeout(() => schedule(exports.molvap_pump()), seconds * 1000);
}

const { instance } = await WebAssembly.instantiateStreaming(fetch('molvap.wasm'), {
  wasi_snapshot_preview1: wasiImports(memory),
  molvap: page,
});
exports = instance.exports;
exports._initialize();
exports.molvap_start();
schedule(exports.molvap_pump());
window.addEventListener('resize', () => schedule(exports.molvap_resize()));
window.molvap = { exports, ready: true };
