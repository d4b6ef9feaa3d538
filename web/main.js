// Loads the program and gives it the page: a canvas that shows the main window's backing
// store, DOM elements for its controls, the clock, the setting's storage. The page only
// shows and reports; every decision is the program's.
// First of all: the program's compile and the language's files are under way (start.js).
import { compiling, languageLoading } from './start.js';
import { dataOutImports } from './dataout.js';
import { MB_ICONEXCLAMATION, MB_OK } from './constants.js';
import { messageBox, templateDialog } from './dialogs.js';
import { showEnd } from './ended.js';
import { FocusRound } from './focus.js';
import { HelpBooks } from './help.js';
import { STORAGE_TURNED_OFF, keepingImports, refusal, reloadForNewState } from './keeping.js';
import { keepOffline } from './offline.js';
import { handOver, handOverBooks, placeChooser, setUpChooser, shownChooser, speak } from './language.js';
import { ScrollBar } from './scrollbar.js';
import { Suspender } from './suspend.js';
import { tableImports } from './table.js';
import { wasiImports } from './wasi.js';
import { PageWindow } from './windows.js';
import { hintHeight, offerTurning } from './turnhint.js';

// The modules have loaded and run: startcheck.js need not say that they did not.
document.documentElement.setAttribute('data-scripts-ran', '');

// The reader's language, once it has come in with the program (start.js).
let language = null;

// The lab's elements as the page first holds them: the program fills them at each start,
// and they go with it when it ends.
const firstMenuBar = document.getElementById('menubar').cloneNode(true);
const firstLab = document.getElementById('lab').cloneNode(true);
let lab = document.getElementById('lab');
const decoder = new TextDecoder();
const encoder = new TextEncoder();
const SETTING_KEY = 'molvap.dat';
// How the lab shows its numbers, kept apart from the setting (platform/Preferences.h).
const PREFERENCES_KEY = 'molvap.view';
// A page opened with ?seed=N runs as the desktop's tests do: the generator seeded with N
// and a clock that stands at 1000 s, so that the same actions give the same pixels.
const query = new URLSearchParams(window.location.search);
const fixedSeed = query.has('seed') ? Number(query.get('seed')) : null;
// That clock moves only when the program waits, straight to the end of the wait.
let fixedNow = 1e6;

let exports = null;
let timer = null;
let ended = false;
// The program is in molvap_start: an error now is one at start-up.
let starting = false;
let resizeMissed = false;
const suspender = new Suspender();
// Input that came while the program waited out a tour tick, for once it is done.
const held = [];

const memory = () => exports.memory;
const text = (pointer, length) => decoder.decode(new Uint8Array(memory().buffer, pointer, length));

let windows = null;
let main = null;
// What one run of the program listens to on the page beyond its own lab (the document's
// pointer and focus, for its menu bars and help books) stops when the run ends: Start again
// must not leave a listener per run behind, each holding the old lab.
let listening = null;
// An owned window's frame is made the first time the program speaks of it.
function pageWindow(id) {
  if (!windows.has(id)) {
    windows.set(id, PageWindow.owned(lab, main,
                                     (commandId) => report('molvap_choose', id, commandId),
                                     listening.signal));
  }
  return windows.get(id);
}
const focusRound = new FocusRound(() => [...windows.values()], shownChooser);

// The smallest lab in which nothing of the scene overlaps: the controls and their labels at
// the top left, the kinetic-energy panel right of the middle, the vessel on the bottom edge
// and the state graph's square at the lower left all take their places from the lab's size,
// and closer than this they run into each other (measured from the drawn scene; the
// devices test measures it again). A smaller window gets the lab laid out at this size or
// more and shrunk to fit, canvas and controls together: the program sees only the size it
// lays out, and a pointer on a shrunk control lands where it is drawn.
// (A page opened with ?noshrink lays the lab out at any size, for a test to find where the
// parts meet.)
const SMALLEST_LAB = Object.freeze(query.has('noshrink') ? { width: 0, height: 0 }
                                                        : { width: 648, height: 439 });

// The menu bar's size (offsetWidth x offsetHeight) when the lab was last fitted under it and
// the chooser placed in it.
let fittedUnder = '';
const barSize = (bar) => (bar ? `${bar.offsetWidth}x${bar.offsetHeight}` : '');

function fitLab() {
  const bar = document.getElementById('menubar');
  fittedUnder = barSize(bar);
  const room = { width: document.documentElement.clientWidth,
                 height: document.documentElement.clientHeight - (bar?.offsetHeight ?? 0) -
                         hintHeight() };
  const scale = Math.min(1, room.width / SMALLEST_LAB.width, room.height / SMALLEST_LAB.height);
  lab.classList.toggle('shrunk', scale < 1);
  if (scale < 1) {
    // The lab fills the window: one side at the smallest size, the other as long as the
    // window's shape allows. What takes a finger in it grows by as much as the lab shrinks
    // (molvap.css, --grow).
    Object.assign(lab.style, {
      width: `${Math.max(SMALLEST_LAB.width, Math.floor(room.width / scale))}px`,
      height: `${Math.max(SMALLEST_LAB.height, Math.floor(room.height / scale))}px`,
      transform: `scale(${scale})` });
    lab.style.setProperty('--grow', String(1 / scale));
  } else {
    Object.assign(lab.style, { width: '', height: '', transform: '' });
    lab.style.removeProperty('--grow');
  }
}

function fitUnderMenuBar() {
  if (barSize(document.getElementById('menubar')) !== fittedUnder) fitLab();
}

// The menu bar takes a second row when the window narrows or the reader's font grows, and
// then the lab has that much less room. A bar the lab was already fitted under changes
// nothing: the observer's first call, in the lab's first frame, is mostly one.
const menuBarWatcher = new ResizeObserver(() => {
  if (barSize(document.getElementById('menubar')) === fittedUnder) return;
  placeChooser();
  fitLab();
  if (window.molvap?.ready) report('molvap_resize');
});

let bars = null;
let statics = null;
// The tables by id, shared with table.js's imports so that a name given later reaches them.
const tables = new Map();
let help = null;

// The page's side of a new start of the program: the lab as the page first held it, and
// nothing of an earlier run.
function freshLab() {
  if (!lab.isConnected) {
    lab = firstLab.cloneNode(true);
    // Before the language chooser, which stays last (index.html).
    const chooserBox = document.querySelector('.language-choice');
    if (chooserBox) chooserBox.before(firstMenuBar.cloneNode(true), lab);
    else document.body.append(firstMenuBar.cloneNode(true), lab);
  }
  listening?.abort();
  listening = new AbortController();
  windows = new Map();
  main = new PageWindow({ canvas: document.getElementById('scene'),
                          controls: document.getElementById('controls'),
                          menuBar: document.getElementById('menubar') },
                        (commandId) => report('molvap_choose', 0, commandId), listening.signal);
  // The arrows go on from Help to the language chooser, which stands at the bar's end.
  main.menuBar.trailer = shownChooser;
  windows.set(0, main);
  bars = new Map();
  statics = new Map();
  tables.clear();
  help = new HelpBooks(lab, listening.signal);
  menuBarWatcher.disconnect();
  menuBarWatcher.observe(document.getElementById('menubar'));
  fitLab();
  held.length = 0;
  ended = false;
  resizeMissed = false;
  fixedNow = 1e6;
}

// The stored setting, or null when there is none or no storage to read it from.
function storedSetting() {
  try {
    return window.localStorage?.getItem(SETTING_KEY) ?? null;
  } catch {
    return null;
  }
}

// Copies at most `capacity` bytes of `value` into the module's memory at `buffer` and gives
// the full length, so that the program can ask again with room enough.
function copyText(value, buffer, capacity) {
  const bytes = encoder.encode(value);
  new Uint8Array(memory().buffer, buffer, Math.min(capacity, bytes.length))
    .set(bytes.subarray(0, capacity));
  return bytes.length;
}

// A link's state follows "#" (data/StateLink.h). The address bar may carry it
// percent-encoded; the program decodes it. A new state typed into the address bar of the open
// page starts the lab afresh in it, as following the link would.
const openedFragment = location.hash.slice(1);
window.addEventListener('hashchange', reloadForNewState);

// Every report of input runs the program's pump, which paints its answer and says when it
// wants to run again. While a handler waits, the program takes no other input: a box or
// dialog is modal, input that came during a tour tick waits for the handler to be done,
// and the pump goes on afterwards. A new size reaches the program under a box at once, as
// the desktop's modal loop takes it (the program runs no idle pass meanwhile); during a
// tick it waits with the rest.
function report(name, ...args) {
  if (!exports || ended) return;
  if (suspender.waiting) {
    if (name === 'molvap_resize' && !suspender.holding) suspender.callBeside(name);
    else if (name === 'molvap_resize') resizeMissed = true;
    else if (name !== 'molvap_pump') held.push(() => report(name, ...args));
    return;
  }
  if (awaitingBooks && name !== 'molvap_pump' && name !== 'molvap_resize') {
    held.push(() => report(name, ...args));
    return;
  }
  settle(suspender.call(name, ...args), schedule);
}

// The reader's help books are asked for once the lab's first frame is on the screen, and
// reach the program once they have come. Until then the user's input waits, as during a tour
// tick, so that Help never opens the English book for want of the reader's; on a network that
// does not bring them, for BOOKS_WAIT_MS at most.
const BOOKS_WAIT_MS = 2000;
let awaitingBooks = false;
function giveBooks(fetchBooks) {
  const given = exports;
  awaitingBooks = true;
  const release = () => {
    if (!awaitingBooks || exports !== given) return;
    awaitingBooks = false;
    releaseHeld();
  };
  const timer = setTimeout(release, BOOKS_WAIT_MS);
  requestAnimationFrame(() => setTimeout(() => fetchBooks().then((found) => {
    // A book late for its wait is still the reader's the next time Help opens.
    if (exports === given && !ended) handOverBooks(given, found);
    clearTimeout(timer);
    release();
  })));
}

// The held input in its order, until a piece of it makes the program wait again.
function releaseHeld() {
  while (held.length > 0 && !suspender.waiting && !ended) held.shift()();
}

// Hands an export's result to `then`, at once or once the program has stopped waiting.
function settle(result, then) {
  if (!(result instanceof Promise)) {
    then(result);
    return;
  }
  result.then((value) => {
    then(value);
    if (resizeMissed) {
      resizeMissed = false;
      report('molvap_resize');
    }
    releaseHeld();
  }, (error) => {
    if (!ended) console.error(error);
  });
}

function createScrollBar(window, id, x, y, width, height) {
  const bar = new ScrollBar(id, x, y, width, height,
                            (action, thumb) => report('molvap_scroll', id, action, thumb));
  pageWindow(window).controls.append(bar.element);
  bars.set(id, bar);
}

// The program's size for a value text is its least: a reader's larger font widens and
// heightens it rather than cutting its text off.
function createStaticText(window, id, x, y, width, height) {
  const element = document.createElement('div');
  element.className = 'static-text';
  Object.assign(element.style, { left: `${x}px`, top: `${y}px`, minWidth: `${width}px`,
                                 minHeight: `${height}px` });
  pageWindow(window).controls.append(element);
  statics.set(id, element);
}

// The error number of a stored speed that is not a whole number.
const STORED_SPEED_NOT_A_NUMBER = 106;

// The lab goes with the program, and the page offers to start it again.
function programEnded(code, fatal) {
  clearTimeout(timer);
  ended = true;
  listening.abort();
  if (window.molvap) window.molvap.ready = false;
  document.getElementById('menubar')?.remove();
  lab.remove();
  showEnd({ code, fatal: fatal !== 0,
            storedSettingUnreadable: fatal !== 0 && starting && code === STORED_SPEED_NOT_A_NUMBER },
          startAgain);
}

// A fatal error: the program stops at once (its call traps right after this import), and
// the box stands over the lab until it is read; then the lab goes.
function fatalError(text, caption, code) {
  clearTimeout(timer);
  ended = true;
  suspender.stop();
  if (window.molvap) window.molvap.ready = false;
  const end = { code, fatal: true, storedSettingUnreadable: starting && code === STORED_SPEED_NOT_A_NUMBER };
  messageBox(text, caption, MB_OK | MB_ICONEXCLAMATION).finally(() => {
    document.getElementById('menubar')?.remove();
    lab.remove();
    showEnd(end, startAgain);
  });
}

const page = {
  clock_ms: () => (fixedSeed === null ? performance.now() : fixedNow),
  time_of_day_ms: () => fixedSeed ?? Date.now(),
  // The program asks once its menus stand: where they took the bar another row, the lab is
  // fitted under it first, so that the first picture is painted at the size it keeps.
  client_width: () => {
    fitUnderMenuBar();
    return lab.clientWidth;
  },
  client_height: () => {
    fitUnderMenuBar();
    return lab.clientHeight;
  },
  device_pixel_ratio: () => window.devicePixelRatio,
  window_state: (id, pointer, length, x, y, visible) =>
    pageWindow(id).setFrame(text(pointer, length), x, y, visible !== 0),
  store_changed: (id, pointer, width, height, rowPixels, scale) =>
    pageWindow(id).storeChanged({ pointer, width, height, rowPixels, scale }),
  show: (id, left, top, right, bottom, rgba) =>
    pageWindow(id).show(memory(), left, top, right, bottom, rgba),
  set_title: (pointer, length) => {
    document.title = text(pointer, length);
    main.setTitle(document.title);
  },
  create_scroll_bar: createScrollBar,
  scroll_bar_state: (id, min, max, position, page) => bars.get(id)?.setState(min, max, position, page),
  create_static_text: createStaticText,
  ...tableImports({ text, controlsOf: (id) => pageWindow(id).controls, tables }),
  set_static_text: (id, pointer, length) => {
    const element = statics.get(id);
    if (element) element.textContent = text(pointer, length);
  },
  set_accessible_name: (id, pointer, length) => {
    const element = bars.get(id)?.element ?? statics.get(id) ?? tables.get(id)?.element;
    if (element) element.setAttribute('aria-label', text(pointer, length));
  },
  set_accessible_value: (id, pointer, length) =>
    bars.get(id)?.setAccessibleValue(text(pointer, length)),
  set_description: (id, pointer, length) => pageWindow(id).setDescription(text(pointer, length)),
  focus_window: (id) => pageWindow(id).takeFocus(),
  // The canvas keeps the frame the program showed before the wait.
  wait_until: suspender.waitingImport((deadlineMs) => new Promise((resolve) => {
    if (fixedSeed !== null) fixedNow = Math.max(fixedNow, deadlineMs);
    setTimeout(resolve, fixedSeed === null ? Math.max(0, deadlineMs - performance.now()) : 0);
  }), { holdsInput: true }),
  message_box: suspender.waitingImport((textPointer, textLength, captionPointer, captionLength,
                                        type) =>
    messageBox(text(textPointer, textLength), text(captionPointer, captionLength), type)),
  dialog: suspender.waitingImport(async (pointer, length, idsPointer, wordsPointer, count) => {
    const ids = [...new Int32Array(memory().buffer, idsPointer, count)];
    const checked = new Map(ids.map((id, i) =>
      [id, new Uint16Array(memory().buffer, wordsPointer, count)[i] !== 0]));
    const result = await templateDialog(text(pointer, length), checked, lab);
    // The module's memory may have grown meanwhile: the words are looked up afresh.
    const words = new Uint16Array(memory().buffer, wordsPointer, count);
    ids.forEach((id, i) => { words[i] = checked.get(id) ? 1 : 0; });
    return result;
  }),
  menu_item: (id, entry, item, commandId, pointer, length, shortcutPointer, shortcutLength) =>
    pageWindow(id).menuBar.addItem(entry, item, commandId, text(pointer, length),
                                   text(shortcutPointer, shortcutLength)),
  menu_item_state: (commandId, enable, checked) => {
    for (const { menuBar } of windows.values()) menuBar.setState(commandId, enable, checked);
  },
  program_ended: programEnded,
  fatal_error: (textPointer, textLength, captionPointer, captionLength, code) =>
    fatalError(text(textPointer, textLength), text(captionPointer, captionLength), code),
  help_show: (keyPointer, keyLength, pointer, length) =>
    help.show(text(keyPointer, keyLength), text(pointer, length)),
  help_close: (pointer, length) => help.close(text(pointer, length)),
  help_shown: (pointer, length) => (help.shown(text(pointer, length)) ? 1 : 0),
  setting_read: (buffer, capacity) => {
    const value = storedSetting();
    return value === null ? -1 : copyText(value, buffer, capacity);
  },
  preferences_read: (buffer, capacity) => {
    let value = null;
    try {
      value = window.localStorage?.getItem(PREFERENCES_KEY) ?? null;
    } catch {
      value = null;
    }
    return value === null ? -1 : copyText(value, buffer, capacity);
  },
  preferences_write: (pointer, length) => {
    try {
      if (!window.localStorage) return STORAGE_TURNED_OFF;
      window.localStorage.setItem(PREFERENCES_KEY, text(pointer, length));
      return 0;
    } catch (error) {
      return refusal(error);
    }
  },
  // The look's colours are the stylesheet's (html.contrast); the program decides which.
  look: (contrast) => document.documentElement.classList.toggle('contrast', contrast !== 0),
  system_contrast: () => (systemAsksForContrast() ? 1 : 0),
  page_address: (buffer, capacity) =>
    copyText(location.href.split('#')[0], buffer, capacity),
  opened_fragment: (buffer, capacity) => copyText(openedFragment, buffer, capacity),
  setting_write: (pointer, length) => {
    try {
      if (!window.localStorage) return STORAGE_TURNED_OFF;
      window.localStorage.setItem(SETTING_KEY, text(pointer, length));
      return 0;
    } catch (error) {
      return refusal(error);
    }
  },
  ...dataOutImports({ memory, suspender }),
  ...keepingImports({ memory }),
};

// The system asks for more contrast: the reader's setting (prefers-contrast: more), or
// colours forced on every page (Windows' contrast themes), where the page's own colours are
// replaced and only the look with more contrast keeps the bars' thumbs and the grayed items
// apart by more than colour. The program takes it until the reader chooses in the menu.
function systemAsksForContrast() {
  return matchMedia('(prefers-contrast: more)').matches || matchMedia('(forced-colors: active)').matches;
}

// The pump asks to be called again after `seconds`, or only after input (-1).
function schedule(seconds) {
  clearTimeout(timer);
  timer = null;
  if (seconds >= 0 && !ended) timer = setTimeout(() => report('molvap_pump'), seconds * 1000);
}

// The program is compiled once; each start makes a fresh instance of it, with nothing of the
// one before.
let program = null;
async function instantiate() {
  program ??= await compiling;
  return WebAssembly.instantiate(program, { wasi_snapshot_preview1: wasiImports(memory),
                                            molvap: page });
}

// Runs `instance` from its start: with `resetSetting` the stored speed is first set back
// to the first one (ended.js offers it when that speed stopped the program).
let turningOffered = false;

async function run(instance, { resetSetting = false } = {}) {
  exports = instance.exports;
  suspender.attach(exports);
  exports._initialize();
  // Each start is a fresh program, told its language again.
  const speaking = handOver(exports, language);
  speak(speaking ? language : null);
  awaitingBooks = false;
  // The hint to turn an upright phone stands before the program first asks its size, so that
  // the lab is fitted under it once and its first picture painted once.
  if (!turningOffered) {
    turningOffered = true;
    offerTurning(lab, () => {
      fitLab();
      if (window.molvap?.ready) report('molvap_resize');
    });
  }
  if (resetSetting) exports.molvap_reset_setting();
  // A start-up error box (an unreadable setting) waits here until it is closed; after a
  // fatal error the module stops itself, and the page already says so.
  starting = true;
  document.documentElement.classList.add('lab-started');
  try {
    await suspender.call('molvap_start');
  } catch (error) {
    if (!ended) throw error;
  } finally {
    starting = false;
  }
  if (ended) return;
  window.molvap = { exports, ready: true, storeDigest, waiting: () => suspender.waiting };
  if (speaking) giveBooks(language.fetchBooks);
  // The menu bar has its entries now, and the chooser takes its place among them. The lab
  // was fitted under them when the program asked its size (client_width).
  placeChooser();
  report('molvap_pump');
}

// The page's button after the program ended (ended.js).
async function startAgain(options) {
  freshLab();
  try {
    await run(await instantiate(), options);
  } catch (error) {
    console.error(error);
  }
}

// The chooser takes its place before the lab does, so that the lab is laid out once.
setUpChooser();
freshLab();
let instance;
try {
  [instance, language] = await Promise.all([instantiate(), languageLoading]);
} catch (error) {
  // startcheck.js finds out why and says it on the page, in the reader's language where it
  // came; the console keeps the error.
  speak(await languageLoading);
  document.dispatchEvent(new CustomEvent('molvap-cannot-start', { detail: error }));
  throw error;
}
await run(instance);
// Once the lab's first frame is on the screen: the worker's install fetches only what is not
// in the browser's cache, and its registration (which asks the server for sw.js) and start
// would otherwise share that frame's time.
requestAnimationFrame(() => setTimeout(keepOffline));
// The entries' font may come after them (start.js asked for it early, and it is mostly there).
if (document.fonts.status !== 'loaded') document.fonts.ready.then(placeChooser);
window.addEventListener('resize', () => {
  placeChooser();
  fitLab();
  report('molvap_resize');
});
// A new device pixel ratio with the same size in CSS pixels (the window moved to another
// screen) fires no resize: the program is told all the same, to draw at the new scale.
(function followPixelRatio() {
  matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
    report('molvap_resize');
    followPixelRatio();
  }, { once: true });
})();

// An accelerator's handler may open a dialog (Alt+C) and wait for it: the key was used.
function acceleratorUsed(code, alt = 1) {
  const used = suspender.call('molvap_key', code, alt);
  settle(used, (value) => { if (value) report('molvap_pump'); });
  return used instanceof Promise || used === 1;
}

// The character a key without Ctrl, Alt or Meta types, for the accelerators of plain keys
// (R): 0 for any other key, and where the key is the reader's to type (a text field, the
// language chooser, a help book) or an active menu's (its mnemonics). A layout that is not
// Latin (Greek, Russian, Arabic) types no Latin letter: there the key's place on the keyboard
// stands for it, as the desktop's shortcuts do.
function plainKey(event) {
  if (event.altKey || event.ctrlKey || event.metaKey || event.isComposing) return 0;
  if (focusRound.activeMenuBar() || help.holds(event.target)) return 0;
  const typing = 'input, textarea, select, [contenteditable]:not([contenteditable="false"])';
  if (event.target instanceof Element && event.target.closest(typing)) return 0;
  if (event.key.length === 1 && event.key.charCodeAt(0) > 0x20 && event.key.charCodeAt(0) < 0x7F) {
    return event.key.charCodeAt(0);
  }
  const physical = /^(?:Key|Digit)([A-Z0-9])$/.exec(event.code ?? '');
  return [...event.key].length === 1 && physical ? physical[1].toLowerCase().charCodeAt(0) : 0;
}

// A plain key held down gives its command once: its repeats are kept from the page too.
let heldPlainKey = 0;
function plainAccelerator(event) {
  const code = plainKey(event);
  if (event.repeat) return code === heldPlainKey;
  heldPlainKey = acceleratorUsed(code, 0) ? code : 0;
  return heldPlainKey !== 0;
}

// Tab walks the round of bars and menu bars (focus.js), leaving an active menu. Then the
// accelerators come first (Alt+X, or a plain key such as R; a held key gives its command
// once); in a help book, the keys they leave are the book's;
// elsewhere the menu bar of the window that has the focus (Alt+R is Change Rate in the lab,
// Return in the rate window); keys it leaves go to the bar that has the focus.
// While a box or dialog is open, its keys are its own; during a tour tick they wait.
function keyDown(event) {
  let used = false;
  if (event.key === 'Tab' && !event.altKey && !event.ctrlKey && !event.metaKey &&
      focusRound.owns(document.activeElement)) {
    focusRound.activeMenuBar()?.close({ restore: false });
    used = focusRound.tab(event.shiftKey);
  } else if (event.altKey && !event.ctrlKey && !event.metaKey && event.key.length === 1 &&
      !focusRound.activeMenuBar() && acceleratorUsed(event.key.charCodeAt(0))) {
    used = true;
  } else if (plainKey(event) && plainAccelerator(event)) {
    used = true;
  } else if (help.holds(event.target)) {
    used = help.keyDown(event);
  } else if (focusRound.menuBarForKeys().keyDown(event)) {
    used = true;
  }
  return used;
}

// A key as it was pressed, to be handled once the program is done waiting.
function keptKey(event) {
  const { key, code, altKey, ctrlKey, shiftKey, metaKey, repeat, target } = event;
  return { key, code, altKey, ctrlKey, shiftKey, metaKey, repeat, target, preventDefault() {},
           stopPropagation() {} };
}

function keyEvent(event, handle) {
  if (ended) return;
  // A box that has just closed hands its answer over a moment later; a key pressed in that
  // moment is the lab's, once the program has the answer, not the box's.
  if (suspender.holding || awaitingBooks ||
      (suspender.waiting && !document.querySelector('dialog.modal[open]'))) {
    const kept = keptKey(event);
    held.push(() => handle(kept));
    event.preventDefault();
    event.stopPropagation();
    return;
  }
  if (suspender.waiting) return;
  if (handle(event)) {
    event.preventDefault();
    event.stopPropagation();
  }
}
document.addEventListener('keydown', (event) => keyEvent(event, keyDown), { capture: true });
document.addEventListener('keyup',
                          (event) => keyEvent(event, (e) => focusRound.menuBarForKeys().keyUp(e)),
                          { capture: true });

// FNV-1a over the red, green and blue bytes of the client area's logical pixels, row by
// row, as tests/web/StoreDigest.cpp computes it on the desktop; with `device`, over every
// device pixel of the store, for a test to compare with what the canvas holds. With
// `title`, of the owned window of that title (the graph's, tests/web/GraphDigest.cpp).
function storeDigest({ device = false, title = null } = {}) {
  const shown = title === null ? main
    : [...windows.values()].find((window) => window.frame?.getAttribute('aria-label') === title);
  if (!shown?.store) return null;
  const { store } = shown;
  const words = new Uint32Array(memory().buffer, store.pointer, store.rowPixels * store.height);
  const step = device ? 1 : store.scale;
  const logical = title === null ? [lab.clientWidth, lab.clientHeight]
    : [store.width / store.scale, store.height / store.scale];
  const [columns, rows] = device ? [store.width, store.height] : logical;
  let hash = 2166136261;
  const add = (byte) => { hash = Math.imul(hash ^ byte, 16777619) >>> 0; };
  for (let y = 0; y < rows; ++y) {
    for (let x = 0; x < columns; ++x) {
      const p = words[y * step * store.rowPixels + x * step];
      add((p >> 16) & 0xFF);
      add((p >> 8) & 0xFF);
      add(p & 0xFF);
    }
  }
  return hash >>> 0;
}

