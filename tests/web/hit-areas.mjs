// How large a target is to a finger, found as the browser finds what a tap lands on: every
// point of a grid around the target is hit-tested (elementFromPoint, in the target's own
// tree for a help book's link), and the largest square of points that all land on the
// target is its hit area. What the stylesheet says about sizes plays no part, so a margin
// that is covered by a neighbour, cut by its window or clipped away counts for nothing.
//
// `hitArea` runs in the page: it uses nothing outside itself.

// What a tap on an element is a tap on: the nearest of these around it (a menu entry's
// underlined letter is the entry's, a check box is its row's). The bar itself is not one:
// a tap on its border does nothing.
export const TAPPABLE = '.arrow, .thumb, .track, .entry, .item, button, label, a';

// The target is the `index`th element that `selector` finds in the page, or the link with the
// text `link` in the help book shown. Resolves to { side, box }: the largest square's side in CSS pixels, and
// the element's drawn box.
export function hitArea({ selector, index = 0, link, margin, tappable }) {
  let target;
  if (link) {
    const root = document.querySelector('.help-book:not([hidden]) .book').shadowRoot;
    target = [...root.querySelectorAll('a[href]')].find((a) => a.textContent.trim() === link);
  } else {
    target = document.querySelectorAll(selector)[index];
  }
  if (!target) return null;
  // A finger scrolls a dialog taller than the window (on a turned phone) to bring a target
  // and what lies round it into sight; nothing else on the page scrolls but a menu.
  if (target.closest('dialog')) target.scrollIntoView({ block: 'center', inline: 'nearest' });
  // So does a menu taller than the room under its bar, to bring an item into sight.
  if (target.closest('.popup')) target.scrollIntoView({ block: 'nearest', inline: 'nearest' });
  const root = target.getRootNode();
  const box = target.getBoundingClientRect();
  const left = Math.max(0, Math.floor(box.left - margin));
  const top = Math.max(0, Math.floor(box.top - margin));
  const right = Math.min(window.innerWidth, Math.ceil(box.right + margin));
  const bottom = Math.min(window.innerHeight, Math.ceil(box.bottom + margin));
  const width = right - left;
  // The largest all-hit square ending at each point, row by row.
  let above = new Int32Array(width + 1);
  let side = 0;
  for (let y = top; y < bottom; ++y) {
    const row = new Int32Array(width + 1);
    for (let x = left; x < right; ++x) {
      const found = root.elementFromPoint(x + 0.5, y + 0.5);
      const hit = found !== null && found.closest(tappable) === target;
      const i = x - left + 1;
      row[i] = hit ? 1 + Math.min(row[i - 1], above[i], above[i - 1]) : 0;
      side = Math.max(side, row[i]);
    }
    above = row;
  }
  return { side, box: { width: Math.round(box.width), height: Math.round(box.height) } };
}

// How far round a target's drawn box the grid reaches: beyond the widest margin the page
// gives (an arrow's reaches 28 px into its track), and no further, since every point costs
// a hit test.
const MARGIN = 32;

// The hit area of a target in `page` (a playwright Page).
export const measure = (page, target) =>
  page.evaluate(hitArea, { margin: MARGIN, tappable: TAPPABLE, ...target });
