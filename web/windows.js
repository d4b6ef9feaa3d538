// The program's windows on the page: the main window is the page itself (its menu bar, and
// the lab's canvas with the controls over it); an owned window (Change Rate's) is a frame
// over the lab with a caption, a menu bar of its own and a canvas for its client area. Each
// canvas shows its window's backing store as the program draws it. An owned window stands
// where the program puts it, and the user may drag it elsewhere by its caption (drag.js),
// as on the desktop; the program is not told, and puts it back when it places it again.
//
// To assistive technology the main window's canvas is a picture named by the window's
// title and described by the program's words for the scene; those words are also read out
// in a polite live region once they have settled after a change. An owned window is a
// dialog (not modal) named by its caption.
import { moveByCaption, placeInside } from './drag.js';
import { moveFocus } from './focus.js';
import { pageDirection } from './language.js';
import { MenuBar } from './menubar.js';

// A description is read out once it has stood this long: dragging a thumb or holding an
// arrow key changes it many times a second, and a screen reader would queue every one.
const DESCRIPTION_SETTLES_MS = 300;

export class PageWindow {
  // `choose(commandId)` reports an item chosen in the window's menu bar. What the window
  // hears of the page outside itself it hears until `signal` aborts: the program's end.
  constructor({ canvas, controls, menuBar, frame = null }, choose, signal = undefined) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d');
    this.controls = controls;
    this.menuBar = new MenuBar(menuBar, choose, () => this.home(), signal);
    this.frame = frame;
    this.store = null;  // { pointer, width, height, rowPixels, scale }
    this.lastFocus = null;  // the element of this window that last had the focus
    this.spoken = null;  // the live region with the scene's description (main window)
    this.describing = null;
    this.owner = null;  // the window an owned window belongs to
    if (!frame) {
      canvas.setAttribute('role', 'img');
      canvas.tabIndex = -1;
      this.spoken = document.createElement('div');
      this.spoken.id = 'scene-description';
      this.spoken.className = 'spoken';
      this.spoken.setAttribute('role', 'status');
      canvas.after(this.spoken);
    }
  }

  // Whether `element` is this window's: inside its frame, or for the main window anywhere
  // on the page outside the owned windows' frames.
  contains(element) {
    if (this.frame) return this.frame.contains(element);
    return !element?.closest('.owned-window');
  }

  // The scroll bars and tables that show, in their order on the page: the Tab round's
  // stops (a table's stop is its active cell).
  bars() {
    return [...this.controls.querySelectorAll('.scroll-bar, .table-view')]
      .filter((bar) => bar.getClientRects().length > 0);
  }

  // Where the focus goes when the window takes it with nothing to go back to: an owned
  // window's first control, or its frame when it has none (the graph's), so that its menu
  // bar takes the keys; the main window's picture.
  home() {
    return this.frame ? this.bars()[0] ?? this.frame : this.canvas;
  }

  // The window takes the focus: back to where it was in it, else its home. The page itself
  // counts as the main window's: at start-up the focus stays on it, with no ring drawn
  // round the whole scene before the user has done anything.
  takeFocus() {
    const back = this.lastFocus;
    const active = document.activeElement;
    // The owner loses the focus here: where it was is kept for its turn, whether or not the
    // browser told of every focus change (a window in the background does not).
    if (this.owner?.contains(active) && active !== document.body &&
        !this.owner.menuBar.element.contains(active)) {
      this.owner.lastFocus = active;
    }
    if (back?.isConnected && back.getClientRects().length > 0) {
      moveFocus(back);
    } else if (this.frame || !this.contains(active) || active.getClientRects().length === 0) {
      const home = this.home();
      if (home) moveFocus(home);
    }
  }

  setTitle(title) {
    this.canvas.setAttribute('aria-label', title);
    this.menuBar.element.setAttribute('aria-label', title);
  }

  setDescription(words) {
    this.canvas.setAttribute('aria-description', words);
    if (!this.spoken) return;
    clearTimeout(this.describing);
    this.describing = setTimeout(() => { this.spoken.textContent = words; },
                                 DESCRIPTION_SETTLES_MS);
  }

  // A frame over `lab` for an owned window of `owner`, hidden until the program shows it.
  static owned(lab, owner, choose, signal = undefined) {
    const frame = document.createElement('div');
    frame.className = 'owned-window';
    frame.setAttribute('role', 'dialog');
    frame.tabIndex = -1;
    frame.hidden = true;
    const caption = document.createElement('div');
    caption.className = 'caption';
    const menuBar = document.createElement('div');
    menuBar.className = 'menubar';
    const client = document.createElement('div');
    client.className = 'client';
    const canvas = document.createElement('canvas');
    // Only painted words are on it ("slowest", "fastest"), which the page cannot read.
    canvas.setAttribute('aria-hidden', 'true');
    const controls = document.createElement('div');
    controls.className = 'controls';
    client.append(canvas, controls);
    // The frame stands in the lab, which keeps left to right: its caption and menu bar run
    // as the page does, its client area as the lab.
    caption.dir = pageDirection();
    menuBar.dir = pageDirection();
    frame.append(caption, menuBar, client);
    lab.append(frame);
    moveByCaption(frame, caption);
    const owned = new PageWindow({ canvas, controls, menuBar, frame }, choose, signal);
    owned.owner = owner;
    return owned;
  }

  setFrame(title, x, y, visible) {
    this.frame.querySelector('.caption').textContent = title;
    this.frame.setAttribute('aria-label', title);
    this.setTitle(title);
    const hadFocus = this.frame.contains(document.activeElement);
    this.frame.hidden = !visible;
    // The frame adds a caption and a menu bar to the client area the program placed: it is
    // moved back inside the lab rather than cut off at its edge.
    placeInside(this.frame, x, y);
    if (!visible) {
      this.menuBar.close({ restore: false });
      // A hidden window gives up the focus; the owner that is activated next takes it.
      if (hadFocus) this.owner?.takeFocus();
    }
  }

  storeChanged(store) {
    this.store = store;
    this.canvas.width = store.width;
    this.canvas.height = store.height;
    // The canvas takes the window's logical size, the size its controls are placed in: the
    // store is drawn at the device pixel ratio rounded up to a whole scale, and at a ratio
    // such as 1.25 the browser scales it down the rest of the way.
    this.canvas.style.width = `${store.width / store.scale}px`;
    this.canvas.style.height = `${store.height / store.scale}px`;
  }

  // Puts a logical rectangle of the store on the canvas. The program hands its device
  // pixels over already as the canvas's R, G, B, A bytes, at `rgba` in its memory.
  show(memory, left, top, right, bottom, rgba) {
    const store = this.store;
    if (!store || !store.pointer) return;
    const s = store.scale;
    const x = left * s, y = top * s, w = (right - left) * s, h = (bottom - top) * s;
    if (w <= 0 || h <= 0) return;
    const bytes = new Uint8ClampedArray(memory.buffer, rgba, w * h * 4);
    this.context.putImageData(new ImageData(bytes, w, h), x, y);
  }
}
