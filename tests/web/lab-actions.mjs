// What the tour and rate tests do to the page and read from it, as a user sees it: the
// menu bar's items, the message boxes, the rate window.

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
// and text.
export async function closeBox(page) {
  await page.waitForSelector('dialog.message-box[open]');
  const box = await page.evaluate(() => {
    const dialog = document.querySelector('dialog.message-box[open]');
    return { caption: dialog.querySelector('.caption').textContent,
             text: dialog.querySelector('p').textContent };
  });
  await page.getByRole('button', { name: 'OK' }).click();
  // The next box may open at once; no two boxes in a row share a caption.
  await page.waitForSelector(`dialog.message-box[aria-label="${box.caption}"]`, { state: 'detached' });
  return box;
}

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

export const chooseReturn = (page) =>
  page.click('.owned-window .menubar .entry[aria-label="Return"]');
