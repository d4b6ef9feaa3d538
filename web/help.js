// The help engine's windows on the page: one view per help file, a frame over the lab with
// the book's title, a close button and the book. As on the desktop the view is not modal:
// the lab goes on beneath it and answers while it is open. The view can be moved by its
// caption and made larger at its corner; the book's links move within it, and Alt+Left and
// Alt+Right go back and forward over the places followed, as the book itself says.
import { format, tr } from './catalogue.js';
import { moveByCaption } from './drag.js';
import { inertBook } from './helpbook.js';
import { pageDirection } from './language.js';

// A book stands in a shadow tree of its own, so that the page's rules and ids and the
// book's never meet. Its rules are in the page's stylesheet (`.help-page`), and the tree
// takes a copy of that sheet, whose rules for the page's elements find none there: a <style>
// element in the tree would be inline style, which the page's policy forbids. One copy
// serves every book.
let bookSheet = null;

// A sheet's rules; none from a sheet the page may not read (one from another address that a
// browser extension put in).
function rulesOf(sheet) {
  try {
    return [...sheet.cssRules];
  } catch {
    return [];
  }
}

function styleBook(shadow) {
  if ('adoptedStyleSheets' in shadow) {
    if (!bookSheet) {
      bookSheet = new CSSStyleSheet();
      // The font is the document's already: its face in a shadow tree would do nothing but
      // parse the offline file's whole font once more.
      bookSheet.replaceSync([...document.styleSheets]
        .flatMap(rulesOf)
        .filter((rule) => !(rule instanceof CSSFontFaceRule))
        .map((rule) => rule.cssText)
        .join('\n'));
    }
    shadow.adoptedStyleSheets = [bookSheet];
  } else {
    // Browsers before constructed sheets: the page's own sheet elements, which its policy
    // allows as it allows them in the page.
    for (const element of document.querySelectorAll('link[rel="stylesheet"], style')) {
      shadow.append(element.cloneNode(true));
    }
  }
}

const MARGIN = 8;
const WIDTH = 640;
const HEIGHT = 560;
const MIN_WIDTH = 300;
const MIN_HEIGHT = 240;
// Just below the pressure bar's value text.
const BARS_BOTTOM = 270;
// Numbers the views' titles, which name them for assistive technology.
let titlesMade = 0;

class HelpView {
  constructor(lab, book, slot, onClose, labFocus) {
    this.lab = lab;
    this.slot = slot;
    this.back = [];
    this.forward = [];
    this.labFocus = labFocus;
    const { title, fragment } = inertBook(book);

    const frame = document.createElement('section');
    frame.className = 'help-book';
    // The view stands in the lab, which keeps left to right; the view runs as the page does.
    frame.dir = pageDirection();
    frame.setAttribute('role', 'dialog');
    frame.setAttribute('aria-modal', 'false');
    const caption = document.createElement('div');
    caption.className = 'caption';
    const heading = document.createElement('span');
    heading.className = 'title';
    heading.id = `help-title-${++titlesMade}`;
    heading.textContent = title;
    const close = document.createElement('button');
    close.type = 'button';
    close.className = 'close';
    close.textContent = tr('help view', 'Close');
    close.title = tr('help view', 'Close help (Esc)');
    // TRANSLATORS: the help view's close button as a screen reader names it; %1 is the
    // book's title.
    close.setAttribute('aria-label', format(tr('help view', 'Close %1'), title));
    close.addEventListener('click', () => onClose());
    caption.append(heading, close);
    frame.setAttribute('aria-labelledby', heading.id);

    // The book scrolls in its own box, which takes the focus so that the arrows, Page Up
    // and Page Down scroll it; Tab walks its links.
    const content = document.createElement('div');
    content.className = 'book';
    content.tabIndex = 0;
    content.setAttribute('role', 'document');
    content.setAttribute('aria-label', title);
    const shadow = content.attachShadow({ mode: 'open' });
    styleBook(shadow);
    const pageBody = document.createElement('div');
    pageBody.className = 'help-page';
    pageBody.append(fragment);
    shadow.append(pageBody);
    shadow.addEventListener('click', (event) => this.click(event));

    frame.append(caption, content);
    lab.append(frame);
    this.frame = frame;
    this.content = content;
    this.shadow = shadow;
    this.title = title;
    moveByCaption(frame, caption);
    this.place(slot);
  }

  // Under the lab's bars, in the room the scene leaves free at the left, so that the bars,
  // the energy panel and the vessel stay in sight; where that room is too small, at the
  // top. A book opened while others show stands a little lower and to the right, in the
  // first place none of them takes.
  place(slot) {
    const room = (size) => Math.max(0, size - 2 * MARGIN);
    const width = Math.min(room(this.lab.clientWidth),
                           Math.max(MIN_WIDTH, Math.min(WIDTH, this.lab.clientWidth / 2 - 2 * MARGIN)));
    const under = this.lab.clientHeight - BARS_BOTTOM - MARGIN >= MIN_HEIGHT;
    const top = under ? BARS_BOTTOM : MARGIN;
    const height = Math.min(HEIGHT, Math.max(MIN_HEIGHT, this.lab.clientHeight - top - MARGIN));
    const step = 24 * slot;
    Object.assign(this.frame.style, {
      width: `${Math.round(width)}px`,
      height: `${Math.round(height)}px`,
      left: `${Math.min(MARGIN + step, Math.max(0, this.lab.clientWidth - width))}px`,
      top: `${Math.min(top + step, Math.max(0, this.lab.clientHeight - height))}px`,
    });
  }

  get shown() {
    return this.frame.isConnected && !this.frame.hidden;
  }

  // At the contents, on top of the other books, with the focus.
  showContents() {
    if (this.shown && this.content.scrollTop !== 0) this.goTo(0);
    this.frame.hidden = false;
    this.content.scrollTop = 0;
    this.content.focus({ preventScroll: true });
  }

  hide() {
    const hadFocus = this.frame.contains(document.activeElement);
    this.frame.hidden = true;
    if (hadFocus) this.labFocus()?.focus();
  }

  remove() {
    this.hide();
    this.frame.remove();
  }

  // Follows a link within the book; others open in a tab of their own by themselves.
  click(event) {
    const link = event.target.closest?.('a[href]');
    if (!link) return;
    const href = link.getAttribute('href');
    if (!href.startsWith('#')) return;
    event.preventDefault();
    const name = decodeURIComponent(href.slice(1));
    const escaped = CSS.escape(name);
    const target = name === '' ? this.shadow.querySelector('.help-page')
      : this.shadow.querySelector(`[id="${escaped}"], a[name="${escaped}"]`);
    if (!target) return;
    const top = target.getBoundingClientRect().top - this.content.getBoundingClientRect().top +
                this.content.scrollTop;
    // A little room above it, where the heading's outline shows.
    this.goTo(Math.max(0, Math.round(top) - 4));
    // The focus follows, so that Tab goes on from the section reached: its heading holds it.
    const holder = target.closest('h1, h2, h3, h4, h5, h6, p, li, td') ?? target;
    if (!holder.hasAttribute('tabindex')) holder.setAttribute('tabindex', '-1');
    holder.focus({ preventScroll: true });
  }

  goTo(scrollTop) {
    this.back.push(this.content.scrollTop);
    this.forward = [];
    this.content.scrollTop = scrollTop;
  }

  travel(from, to) {
    if (from.length === 0) return;
    to.push(this.content.scrollTop);
    this.content.scrollTop = from.pop();
    this.content.focus({ preventScroll: true });
  }

  // Escape closes the book; Alt+Left and Alt+Right go back and forward. True when used.
  keyDown(event, close) {
    const plain = !event.ctrlKey && !event.metaKey && !event.shiftKey;
    if (event.key === 'Escape' && plain && !event.altKey) {
      close();
      return true;
    }
    if (plain && event.altKey && event.key === 'ArrowLeft') {
      this.travel(this.back, this.forward);
      return true;
    }
    if (plain && event.altKey && event.key === 'ArrowRight') {
      this.travel(this.forward, this.back);
      return true;
    }
    return false;
  }
}

// The books by their keys (help file names in lower case).
export class HelpBooks {
  // The books listen to the page only until `signal` aborts (the program has ended).
  constructor(lab, signal = undefined) {
    this.lab = lab;
    this.views = new Map();
    // Where the focus was in the lab, to go back to when a book closes, as the desktop's
    // main window gives the focus back to its control when it is active again. The menu
    // bar only passes the focus on.
    this.labFocus = null;
    document.addEventListener('focusin', (event) => {
      const element = event.target;
      if (element instanceof Element && !this.holds(element) && !element.closest('.menubar')) {
        this.labFocus = element;
      }
    }, { signal });
  }

  show(key, book) {
    let view = this.views.get(key);
    if (!view || !view.frame.isConnected) {
      const taken = new Set([...this.views.values()].map((other) => other.slot));
      let slot = 0;
      while (taken.has(slot)) ++slot;
      view = new HelpView(this.lab, book, slot, () => this.close(key),
                          () => (this.labFocus?.isConnected ? this.labFocus : null));
      this.views.set(key, view);
    }
    for (const other of this.views.values()) other.frame.classList.toggle('raised', other === view);
    view.showContents();
  }

  close(key) {
    this.views.get(key)?.remove();
    this.views.delete(key);
  }

  shown(key) {
    return this.views.get(key)?.shown ?? false;
  }

  // Whether `element` is in one of the books: its keys are the book's, not the lab's.
  holds(element) {
    return element instanceof Element && element.closest('.help-book') !== null;
  }

  // A key pressed in a book; true when the book used it.
  keyDown(event) {
    for (const [key, view] of this.views) {
      if (view.frame.contains(event.target)) return view.keyDown(event, () => this.close(key));
    }
    return false;
  }
}
