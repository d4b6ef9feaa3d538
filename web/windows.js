// The program's windows on the page: the main window is the page itself (its menu bar, and
// the lab's canvas with the controls over it); an owned window (Change Rate's) is a frame
// over the lab with a caption, a menu bar of its own and a canvas for its client area. Each
// canvas shows its window's backing store as the program draws it.
import { MenuBar } from './menubar.js';

export class PageWindow {
  // `choose(commandId)` reports an item chosen in the window's menu bar.
  constructor({ canvas, controls, menuBar, frame = null }, choose) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d');
    this.controls = controls;
    this.menuBar = new MenuBar(menuBar, choose);
    this.frame = frame;
    this.store = null;  // { pointer, width, height, rowPixels, scale }
  }

  // A frame over `lab` for an owned window, hidden until the program shows it.
  static owned(lab, choose) {
    const frame = document.createElement('div');
    frame.className = 'owned-window';
    frame.setAttribute('role', 'dialog');
    frame.hidden = true;
    const caption = document.createElement('div');
    caption.className = 'caption';
    const menuBar = document.createElement('div');
    menuBar.className = 'menubar';
    const client = document.createElement('div');
    client.className = 'client';
    const canvas = document.createElement('canvas');
    const controls = document.createElement('div');
    controls.className = 'controls';
    client.append(canvas, controls);
    frame.append(caption, menuBar, client);
    lab.append(frame);
    return new PageWindow({ canvas, controls, menuBar, frame }, choose);
  }

  setFrame(title, x, y, visible) {
    this.frame.querySelector('.caption').textContent = title;
    this.frame.setAttribute('aria-label', title);
    this.frame.hidden = !visible;
    // The frame adds a caption and a menu bar to the client area the program placed: it is
    // moved back inside the lab rather than cut off at its edge.
    const lab = this.frame.parentElement;
    const inside = (at, size, room) => Math.max(0, Math.min(at, room - size));
    Object.assign(this.frame.style, {
      left: `${inside(x, this.frame.offsetWidth, lab.clientWidth)}px`,
      top: `${inside(y, this.frame.offsetHeight, lab.clientHeight)}px`,
    });
    if (!visible) this.menuBar.close();
  }

  storeChanged(store) {
    this.store = store;
    this.canvas.width = store.width;
    this.canvas.height = store.height;
    // One device pixel of the store to one device pixel of the screen.
    this.canvas.style.width = `${store.width / window.devicePixelRatio}px`;
    this.canvas.style.height = `${store.height / window.devicePixelRatio}px`;
  }

  // Puts a logical rectangle of the store on the canvas. The store's pixels are 0xFFRRGGBB
  // words; the canvas wants R, G, B, A bytes.
  show(memory, left, top, right, bottom) {
    const store = this.store;
    if (!store || !store.pointer) return;
    const s = store.scale;
    const x = left * s, y = top * s, w = (right - left) * s, h = (bottom - top) * s;
    if (w <= 0 || h <= 0) return;
    const image = this.context.createImageData(w, h);
    const words = new Uint32Array(memory.buffer, store.pointer, store.rowPixels * store.height);
    const out = new Uint32Array(image.data.buffer);
    for (let row = 0; row < h; ++row) {
      const from = (y + row) * store.rowPixels + x;
      for (let col = 0; col < w; ++col) {
        const p = words[from + col];
        out[row * w + col] = 0xFF000000 | (p & 0xFF) << 16 | (p & 0xFF00) | (p >> 16) & 0xFF;
      }
    }
    this.context.putImageData(image, x, y);
  }
}
