// The main window's menu bar as DOM elements: the entries and pop-ups the program sends,
// drawn in the states it sends (grayed; disabled but drawn normally; checked), opened with
// the mouse or the keyboard (Alt+letter, Alt alone or F10, arrows, Return, Escape). It
// reports the item chosen; whether a choice does anything is the program's decision.
// While the bar is active the keyboard focus is on its highlighted entry or item, so that
// screen readers follow it; when it closes, the focus goes back where it was.
import { MF_GRAYED } from './constants.js';
import { moveFocus } from './focus.js';

// "Change &Rate" -> { label: [text before, mnemonic, text after], mnemonic: 'r' }
function parseMnemonic(text) {
  const at = text.indexOf('&');
  if (at < 0 || at + 1 >= text.length) return { parts: [text, '', ''], mnemonic: '' };
  return {
    parts: [text.slice(0, at), text[at + 1], text.slice(at + 2)],
    mnemonic: text[at + 1].toLowerCase(),
  };
}

// An entry of the bar is chosen with Alt and its letter, an item of an open pop-up with its
// letter alone.
function labelled(element, text, { withAlt = true } = {}) {
  const { parts, mnemonic } = parseMnemonic(text);
  const label = document.createElement('span');
  label.className = 'label';
  const underlined = document.createElement('u');
  underlined.textContent = parts[1];
  label.append(parts[0], underlined, parts[2]);
  element.append(label);
  element.setAttribute('aria-label', parts.join(''));
  if (mnemonic) {
    element.setAttribute('aria-keyshortcuts', `${withAlt ? 'Alt+' : ''}${mnemonic.toUpperCase()}`);
  }
  return mnemonic;
}

// Whether the focus can be put back on `element`: still on the page and shown.
function canTakeFocus(element) {
  return element?.isConnected && element !== document.body && element.getClientRects().length > 0;
}

// A pop-up opens under its entry, moved left where it would stick out of the window's right
// edge (the last entries of a narrow window's bar), and scrolls where it is taller than the
// room under the bar.
function keepInWindow(popup) {
  Object.assign(popup.style, { left: '', maxHeight: '', overflowY: '' });
  const room = document.documentElement;
  const box = popup.getBoundingClientRect();
  // The screen's pixels per pixel of the pop-up's own: less than 1 in an owned window of a
  // shrunk lab, whose styles are in the lab's pixels.
  const scale = popup.offsetHeight > 0 ? box.height / popup.offsetHeight : 1;
  if (box.right > room.clientWidth) {
    popup.style.left = `${Math.max(-box.left, room.clientWidth - box.right) / scale}px`;
  }
  if (box.bottom > room.clientHeight) {
    const frame = popup.offsetHeight - parseFloat(getComputedStyle(popup).height);
    Object.assign(popup.style, {
      maxHeight: `${Math.max((room.clientHeight - box.top) / scale - frame, 0)}px`,
      overflowY: 'auto' });
  }
}

export class MenuBar {
  // `choose(commandId)` reports a chosen item; `home()` is where the focus goes when the bar
  // closes and the element that had it before is gone. The bar listens to the page only
  // until `signal` aborts (the program it belongs to has ended).
  constructor(element, choose, home = () => null, signal = undefined) {
    this.element = element;
    this.choose = choose;
    this.home = home;
    this.entries = [];
    this.byCommand = new Map();
    this.current = -1;      // the highlighted entry, -1 while the bar is not active
    this.open = false;      // whether the current entry's pop-up is open
    this.item = -1;         // the highlighted item of the open pop-up
    // Once a pop-up has opened, the arrows open each entry they reach, passing over the
    // bar's own commands, until Escape or the bar closes.
    this.dropping = false;
    this.altAlone = false;  // Alt went down with no other key yet
    this.returnFocus = null;  // what had the focus before the bar became active
    // An element outside the bar that the arrows reach after its last entry (the page's
    // language chooser), or null while there is none to reach.
    this.trailer = () => null;
    element.setAttribute('role', 'menubar');
    document.addEventListener('pointerdown', (event) => {
      if (this.current >= 0 && !element.contains(event.target)) this.close({ restore: false });
    }, { signal });
    // The focus put on an entry from outside (a screen reader's, say) makes the bar active.
    element.addEventListener('focusin', (event) => {
      if (this.current >= 0) return;
      const index = this.entries.findIndex((entry) => entry.element === event.target);
      if (index >= 0) this.highlight(index, event.relatedTarget);
    });
  }

  // Makes the bar active at its first entry, as Alt alone does (the Tab round's stop).
  enter() {
    if (this.entries.length > 0 && this.current < 0) this.highlight(0);
  }

  // `shortcut` is the key shown at a pop-up item's end ("R"), '' for none: the program's
  // accelerators bind it, the menu only shows it.
  addItem(entryIndex, itemIndex, commandId, text, shortcut = '') {
    if (entryIndex === 0 && itemIndex < 0) {
      this.close();
      this.element.textContent = '';
      this.entries = [];
      this.byCommand.clear();
    }
    if (itemIndex < 0) {
      const element = document.createElement('div');
      element.className = 'entry';
      element.setAttribute('role', 'menuitem');
      element.tabIndex = -1;
      const entry = { element, commandId, items: [], popup: null, grayed: false };
      entry.mnemonic = labelled(element, text);
      if (commandId === 0) {
        element.setAttribute('aria-haspopup', 'menu');
        element.setAttribute('aria-expanded', 'false');
        entry.popup = document.createElement('div');
        entry.popup.className = 'popup';
        entry.popup.setAttribute('role', 'menu');
        entry.popup.setAttribute('aria-label', element.getAttribute('aria-label'));
        entry.popup.hidden = true;
        element.append(entry.popup);
      } else {
        element.dataset.command = commandId;
        this.byCommand.set(commandId, entry);
      }
      element.addEventListener('pointerdown', (event) => {
        if (entry.popup?.contains(event.target)) return;
        event.preventDefault();
        const index = this.entries.indexOf(entry);
        if (entry.popup) {
          if (this.open && this.current === index) this.close();
          else this.openEntry(index, -1);
        }
      });
      element.addEventListener('click', (event) => {
        if (!entry.popup) {
          this.activate(entry);
        } else if (event.detail === 0 && !entry.popup.contains(event.target)) {
          // A click with no pointer (assistive technology's) opens or closes the pop-up.
          const index = this.entries.indexOf(entry);
          if (this.open && this.current === index) this.closePopup();
          else this.openEntry(index, 0);
        }
      });
      element.addEventListener('pointerenter', () => {
        const index = this.entries.indexOf(entry);
        if (this.dropping && this.current !== index) this.openEntry(index, -1);
      });
      this.entries[entryIndex] = entry;
      this.element.append(element);
      return;
    }
    const entry = this.entries[entryIndex];
    if (commandId === 0 && text === '') {
      const line = document.createElement('div');
      line.className = 'separator';
      line.setAttribute('role', 'separator');
      entry.popup.append(line);
      return;
    }
    const element = document.createElement('div');
    element.className = 'item';
    element.setAttribute('role', 'menuitem');
    element.tabIndex = -1;
    element.dataset.command = commandId;
    const item = { element, commandId, grayed: false };
    item.mnemonic = labelled(element, text, { withAlt: false });
    if (shortcut) {
      const key = document.createElement('span');
      key.className = 'shortcut';
      key.textContent = shortcut;
      element.append(key);
      element.classList.add('with-shortcut');
      // The key works anywhere in the lab; the mnemonic only while the pop-up is open.
      const keys = new Set([shortcut, element.getAttribute('aria-keyshortcuts')]);
      keys.delete(null);
      element.setAttribute('aria-keyshortcuts', [...keys].join(' '));
    }
    element.addEventListener('click', () => this.activate(item));
    element.addEventListener('pointerenter', () => this.highlightItem(entry.items.indexOf(item)));
    entry.items.push(item);
    entry.popup.append(element);
    this.byCommand.set(commandId, item);
  }

  // How the program says an item is drawn; `checked` -1 is an item that is never checked.
  setState(commandId, enable, checked) {
    const item = this.byCommand.get(commandId);
    if (!item) return;
    item.grayed = enable === MF_GRAYED;
    item.element.classList.toggle('grayed', item.grayed);
    item.element.dataset.enable = enable;
    // Disabled but not grayed (Manual in manual mode) cannot be chosen either.
    item.element.setAttribute('aria-disabled', enable !== 0 ? 'true' : 'false');
    item.element.classList.toggle('checked', checked > 0);
    if (checked < 0) {
      item.element.setAttribute('role', 'menuitem');
      item.element.removeAttribute('aria-checked');
    } else {
      item.element.setAttribute('role', 'menuitemcheckbox');
      item.element.setAttribute('aria-checked', checked > 0 ? 'true' : 'false');
    }
  }

  // A grayed item does nothing and leaves the menu as it is; anything else closes the
  // menu and goes to the program.
  activate(item) {
    if (item.grayed) return;
    this.close();
    this.choose(item.commandId);
  }

  // Whether `element` is the bar's: an entry, an item or the trailer.
  holds(element) {
    return element !== null && (this.element.contains(element) || element === this.trailer());
  }

  // The entries, then the trailer where there is one: the arrows' round.
  roundLength() {
    return this.entries.length + (this.trailer() ? 1 : 0);
  }

  // `from` had the focus before the bar became active; by default, whatever has it now.
  // The index after the last entry is the trailer's.
  highlight(index, from = document.activeElement) {
    if (this.current < 0 && index >= 0) {
      this.returnFocus = from && from !== document.body && !this.holds(from) ? from : null;
    }
    this.current = index;
    this.entries.forEach((entry, i) => entry.element.classList.toggle('active', i === index));
    if (index >= 0) moveFocus(this.entries[index]?.element ?? this.trailer());
  }

  openEntry(index, itemIndex) {
    this.closePopup();
    this.highlight(index);
    this.dropping = true;
    const entry = this.entries[index];
    if (!entry.popup) return;
    this.open = true;
    entry.popup.hidden = false;
    keepInWindow(entry.popup);
    entry.element.setAttribute('aria-expanded', 'true');
    this.highlightItem(itemIndex);
  }

  highlightItem(index) {
    this.item = index;
    const entry = this.entries[this.current];
    entry?.items.forEach((item, i) => item.element.classList.toggle('active', i === index));
    if (entry && index >= 0) moveFocus(entry.items[index].element);
  }

  closePopup() {
    const entry = this.entries[this.current];
    if (entry?.popup) {
      // The focus must not stay in a pop-up that is hidden: its entry takes it.
      if (entry.popup.contains(document.activeElement)) moveFocus(entry.element);
      entry.popup.hidden = true;
      entry.element.setAttribute('aria-expanded', 'false');
      entry.items.forEach((item) => item.element.classList.remove('active'));
    }
    this.open = false;
    this.item = -1;
    this.dropping = false;
  }

  // With `restore`, the focus goes back to where it was before the bar became active; a
  // click elsewhere or Tab has put it somewhere already.
  close({ restore = true } = {}) {
    const wasActive = this.current >= 0;
    this.closePopup();
    this.highlight(-1);
    if (!wasActive || !restore || !this.holds(document.activeElement)) return;
    // Back to what had it: to the page itself when nothing had, to the window's home when
    // what had it is gone.
    const from = this.returnFocus;
    this.returnFocus = null;
    const back = from === null ? null : canTakeFocus(from) ? from : this.home();
    if (back) moveFocus(back);
    else document.activeElement.blur();
  }

  // Alt+letter on the bar: the entry with that mnemonic, the next one of several that
  // share it when one is highlighted already. Returns whether an entry had it.
  mnemonic(letter) {
    const count = this.entries.length;
    for (let step = 1; step <= count; ++step) {
      const index = ((this.current < 0 ? -1 : this.current) + step + count) % count;
      const entry = this.entries[index];
      if (entry.mnemonic !== letter) continue;
      if (entry.popup) this.openEntry(index, 0);
      else this.activate(entry);
      return true;
    }
    return false;
  }

  // Keys while the bar is active, and the ones that make it active. Returns whether the
  // key was the menu's.
  keyDown(event) {
    if (event.key === 'Alt') {
      this.altAlone = true;
      return false;
    }
    this.altAlone = false;
    if (event.key === 'F10' && !event.altKey && !event.ctrlKey) {
      if (this.current >= 0) this.close();
      else this.highlight(0);
      return true;
    }
    if (event.altKey && !event.ctrlKey && !event.metaKey && /^[a-z]$/i.test(event.key)) {
      return this.mnemonic(event.key.toLowerCase());
    }
    if (this.current < 0) return false;
    const entry = this.entries[this.current];
    const count = this.roundLength();
    if (!entry && ['ArrowDown', 'ArrowUp', 'Enter', ' '].includes(event.key)) {
      // The trailer opens its own list, where the browser can show one.
      this.trailer()?.showPicker?.();
      return true;
    }
    switch (event.key) {
      case 'Escape':
        if (this.open) this.closePopup();
        else this.close();
        return true;
      case 'ArrowLeft':
      case 'ArrowRight': {
        const next = (this.current + (event.key === 'ArrowLeft' ? count - 1 : 1)) % count;
        if (this.dropping && next < this.entries.length) {
          this.openEntry(next, 0);
        } else {
          this.closePopup();
          this.highlight(next);
        }
        return true;
      }
      case 'ArrowDown':
      case 'ArrowUp': {
        if (!entry.popup) return true;
        if (!this.open) {
          this.openEntry(this.current, 0);
          return true;
        }
        const n = entry.items.length;
        this.highlightItem((this.item + (event.key === 'ArrowUp' ? n - 1 : 1) + n) % n);
        return true;
      }
      case 'Enter':
        if (this.open && this.item >= 0) this.activate(entry.items[this.item]);
        else if (entry.popup) this.openEntry(this.current, 0);
        else this.activate(entry);
        return true;
      default:
        break;
    }
    if (/^[a-z]$/i.test(event.key) && !event.ctrlKey && !event.metaKey) {
      const letter = event.key.toLowerCase();
      if (this.open) {
        const item = entry.items.find((candidate) => candidate.mnemonic === letter);
        if (item) this.activate(item);
      } else {
        this.mnemonic(letter);
      }
    }
    // The active menu keeps every other key from the rest of the page.
    return true;
  }

  // Alt pressed and released alone highlights the bar, or leaves it.
  keyUp(event) {
    if (event.key !== 'Alt' || !this.altAlone) return false;
    this.altAlone = false;
    if (this.current >= 0) this.close();
    else this.highlight(0);
    return true;
  }
}
