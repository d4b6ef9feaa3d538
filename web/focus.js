// Where the keyboard focus goes among the program's windows on the page. Each window's
// stops are its scroll bars, then its menu bar, and after the main window's the page's
// language chooser; Tab and Shift+Tab walk the stops of every window that shows, the main
// window's first, as the desktop's Tab walks the bars. Tab on the last stop and Shift+Tab
// on the first leave the page to the browser, as on any page: a keyboard user is never
// kept in the lab.
// Each window remembers the element of its own that last had the focus, its menu bar
// aside (which gives the focus back itself when it closes), and goes back to it when the
// program gives the window the focus again (the rate window's Return).
// Whether the user's last input was a key. The page moves the focus itself for Tab, the
// menus and the windows; Firefox draws no focus ring for a focus() call unless asked, so
// one that answers a key asks for it.
let keyLast = false;
document.addEventListener('keydown', () => { keyLast = true; }, { capture: true });
document.addEventListener('pointerdown', () => { keyLast = false; }, { capture: true });

export function moveFocus(element) {
  element.focus({ preventScroll: true, focusVisible: keyLast });
}

// Puts the focus where the browser's own Tab (Shift+Tab) goes on out of the page: on an
// element that stands after (before) everything else, for as long as it has the focus.
function focusEdge(backwards) {
  const edge = document.createElement('span');
  edge.className = 'edge';
  edge.tabIndex = -1;
  if (backwards) document.body.prepend(edge);
  else document.body.append(edge);
  edge.addEventListener('blur', () => edge.remove(), { once: true });
  edge.focus({ preventScroll: true });
}

export class FocusRound {
  // `windows()` gives the page's windows, the main window first; `chooser()` the language
  // chooser while it shows, or null.
  constructor(windows, chooser = () => null) {
    this.windows = windows;
    this.chooser = chooser;
    document.addEventListener('focusin', ({ target }) => {
      const owner = this.windowOf(target);
      if (target !== document.body && !target.classList.contains('edge') &&
          target !== this.chooser() && !owner.menuBar.element.contains(target)) {
        owner.lastFocus = target;
      }
    });
  }

  // The window that `element` belongs to; the main window for the page itself.
  windowOf(element) {
    const all = this.windows();
    return all.slice(1).find((window) => window.contains(element)) ?? all[0];
  }

  // The stops in their order: a menu bar stands for all its entries.
  stops() {
    const stops = [];
    for (const [index, window] of this.windows().entries()) {
      if (window.frame?.hidden) continue;
      stops.push(...window.bars());
      if (window.menuBar.entries.length > 0) stops.push(window.menuBar.element);
      if (index === 0 && this.chooser()) stops.push(this.chooser());
    }
    return stops;
  }

  // Whether Tab on `element` is the round's: on a stop, or on the page, a window's picture
  // or an owned window's frame. Anything else the page holds (a help book's links, say)
  // keeps the browser's own Tab.
  owns(element) {
    if (!element || element === document.body) return true;
    return this.windows().some((window) => window.canvas === element || window.frame === element) ||
           this.stops().some((stop) => stop.contains(element));
  }

  // The next stop after the focused element, or the one before it. From an element that is
  // no stop (the page, a picture, a frame) the round starts at its window's first stop.
  // Returns false where the key is the browser's: from the last stop (or Shift+Tab from the
  // first) it takes the focus out of the page.
  tab(backwards) {
    const stops = this.stops();
    if (stops.length === 0) return false;
    const focused = document.activeElement;
    const at = stops.findIndex((stop) => stop.contains(focused));
    let next;
    if (at >= 0) {
      if (at === (backwards ? 0 : stops.length - 1)) {
        focusEdge(backwards);
        return false;
      }
      next = at + (backwards ? -1 : 1);
    } else {
      const own = stops.filter((stop) => this.windowOf(stop) === this.windowOf(focused));
      const first = own.length > 0 ? own : stops;
      next = stops.indexOf(backwards ? first[first.length - 1] : first[0]);
    }
    this.focus(stops[next]);
    return true;
  }

  focus(stop) {
    const menuBar = this.windows().map((window) => window.menuBar)
      .find((bar) => bar.element === stop);
    if (menuBar) menuBar.enter();
    else moveFocus(stop);
  }

  // The menu bar that takes the keys: the one that is active, else the one of the window
  // that holds the focus.
  activeMenuBar() {
    return this.windows().map((window) => window.menuBar).find((bar) => bar.current >= 0) ?? null;
  }

  menuBarForKeys() {
    return this.activeMenuBar() ?? this.windowOf(document.activeElement).menuBar;
  }
}
