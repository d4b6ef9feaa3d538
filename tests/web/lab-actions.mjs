// What the tests do to the lab and read from it, as a user sees it: loading it, the menu
// bar's items, the message boxes, the bars' texts, the beaker, the rate window. Each takes a
// playwright Page or the Firefox driver (firefox.mjs), so both browsers are driven by the
// same steps; only page.goto, reload, evaluate, waitForFunction, click, focus and
// keyboard.press are used.

// Waits until the program on a freshly loaded page says it has started: the module
// instantiates after the load event.
export const started = (page) => page.waitForFunction(() => window.molvap?.ready === true);

export async function load(page, url) {
  await page.goto(url);
  await started(page);
}

// A menu item's state by its name: enable 0 enabled, 1 grayed, 2 disabled; its check mark.
export const menuState = (page, name) => page.evaluate((name) => {
  const item = [...document.querySelectorAll('#menubar [data-command]')]
    .find((element) => element.getAttribute('aria-label') === name);
  return item && { enable: Number(item.dataset.enable ?? 0), checked: item.classList.contains('checked') };
}, name);

// Clicks `entry` on the menu bar, then `item` in the menu it opened.
export async function choose(page, entry, item) {
  await page.click(`#menubar .entry[aria-label="${entry}"]`);
  if (item) await page.click(`#menubar [aria-label="${item}"]`);
}

// Waits for the message box that must come now, closes it with OK and returns its caption
// and text. OK is clicked, or with `key` the box is closed by that key alone, which works
// only while OK has the focus.
export async function closeBox(page, { key } = {}) {
  await page.waitForFunction(() => document.querySelector('dialog.message-box[open]') !== null);
  const box = await page.evaluate(() => {
    const dialog = document.querySelector('dialog.message-box[open]');
    return { caption: dialog.querySelector('.caption').textContent,
             text: dialog.querySelector('p').textContent,
             buttons: [...dialog.querySelectorAll('button')].map((button) => button.textContent) };
  });
  if (box.buttons.join() !== 'OK') throw new Error(`a box with ${box.buttons}, not OK alone`);
  if (key) await page.keyboard.press(key);
  else await page.click('dialog.message-box[open] button');
  // The next box may open at once; no two boxes in a row share a caption.
  await page.waitForFunction((caption) =>
    document.querySelector(`dialog.message-box[aria-label="${caption}"]`) === null, box.caption);
  return { caption: box.caption, text: box.text };
}

// The columns of a picture of the lab that hold a long black run in the lower half: the
// beaker's walls. `data` has `channels` bytes a pixel, red first. It uses nothing outside
// itself, so that a page can run it on the canvas's own pixels.
export function beakerWalls({ width, height, data, channels }) {
  const walls = [];
  for (let x = 0; x < width; ++x) {
    let run = 0;
    let longest = 0;
    for (let y = Math.floor(height / 2); y < height; ++y) {
      const i = (y * width + x) * channels;
      run = data[i] === 0 && data[i + 1] === 0 && data[i + 2] === 0 ? run + 1 : 0;
      longest = Math.max(longest, run);
    }
    if (longest >= 150) walls.push(x);
  }
  return walls;
}

// The texts under the bars: volume, moles, temperature, pressure.
export const barTexts = (page) => page.evaluate(() =>
  [...document.querySelectorAll('#controls .static-text')].map((text) => text.textContent));

// The rate window's speed number, its bar's position, how many dark pixels its canvas
// holds and its menu, or null while it is hidden.
export const rateWindow = (page) => page.evaluate(() => {
  const frame = document.querySelector('.owned-window[aria-label="Change Rate"]');
  if (!frame || frame.hidden) return null;
  const canvas = frame.querySelector('canvas');
  const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
  let dark = 0;
  for (let i = 0; i < data.length; i += 4) if (data[i] < 128) ++dark;
  return {
    speed: frame.querySelector('.static-text')?.textContent,
    position: Number(frame.querySelector('.scroll-bar')?.getAttribute('aria-valuenow')),
    dark,
    menu: [...frame.querySelectorAll('.menubar .entry')].map((e) => e.getAttribute('aria-label')),
  };
});

// Chooses the speed number 5 in the rate window from a first visit, returns, reloads the
// page and opens the window again: the speed numbers shown on the way (null while the
// window is hidden) and the stored text after Return. Nothing is left stored.
export async function rateAcrossReload(page) {
  const speed = async () => (await rateWindow(page))?.speed ?? null;
  await page.evaluate(() => localStorage.removeItem('molvap.dat'));
  await choose(page, 'Change Rate');
  const first = await speed();
  await pressOnRate(page, ...RATE_FIVE);
  const chosen = await speed();
  await chooseReturn(page);
  const returned = await speed();
  const stored = await page.evaluate(() => localStorage.getItem('molvap.dat'));
  await page.reload();
  await started(page);
  await choose(page, 'Change Rate');
  const reloaded = await speed();
  await chooseReturn(page);
  await page.evaluate(() => localStorage.removeItem('molvap.dat'));
  return { first, chosen, returned, stored, reloaded };
}

// Gives the rate window's bar the focus and presses `keys` on it.
export async function pressOnRate(page, ...keys) {
  await page.focus('.owned-window .scroll-bar');
  for (const key of keys) await page.keyboard.press(key);
}

// Home and four steps right: the speed number 5, saved as 96.
export const RATE_FIVE = ['Home', ...Array(4).fill('ArrowRight')];

export const chooseReturn = (page) =>
  page.click('.owned-window .menubar .entry[aria-label="Return"]');

// What the main window's canvas holds, read back and hashed as the page hashes its store
// (main.js's storeDigest): `logical` over the top-left canvas pixel of each of the lab's
// logical pixels, as the desktop's digest is taken, and `device` over every canvas pixel.
// `scale` is how many canvas pixels a logical pixel has across.
export const canvasDigests = (page) => page.evaluate(() => {
  const canvas = document.getElementById('scene');
  const lab = document.getElementById('lab');
  const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
  const scale = canvas.width / lab.clientWidth;
  const digest = (columns, rows, step) => {
    let hash = 2166136261;
    for (let y = 0; y < rows; ++y) {
      for (let x = 0; x < columns; ++x) {
        const i = (y * step * canvas.width + x * step) * 4;
        for (let c = 0; c < 3; ++c) hash = Math.imul(hash ^ data[i + c], 16777619) >>> 0;
      }
    }
    return hash;
  };
  return { scale, logical: digest(lab.clientWidth, lab.clientHeight, scale),
           device: digest(canvas.width, canvas.height, 1) };
});

// Which quantities the markers call variable (green) and constant (red), volume to pressure.
export const markers = (page) => page.evaluate(() => {
  const context = document.getElementById('scene').getContext('2d');
  return [50, 100, 150, 200].map((y) => {
    const { data } = context.getImageData(220, y, 70, 16);
    let green = 0;
    let red = 0;
    for (let i = 0; i < data.length; i += 4) {
      if (data[i] === 0 && data[i + 1] === 255 && data[i + 2] === 0) ++green;
      if (data[i] === 255 && data[i + 1] === 0 && data[i + 2] === 0) ++red;
    }
    return green > 20 && red === 0 ? 'variable' : red > 20 && green === 0 ? 'constant' : '?';
  });
});

// A new page of `context` at `url`, once the lab is ready or a box is open, and the page's
// errors as they come.
export async function openPage(context, url) {
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  await page.goto(url);
  await page.waitForFunction(() =>
    window.molvap?.ready === true || document.querySelector('dialog.message-box[open]') !== null);
  return { page, problems };
}
