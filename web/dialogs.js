// The program's modal boxes as page dialogs: the message box and the dialog built from a
// template. Each resolves to the button's id once closed; the program waits meanwhile
// (suspend.js), and the page beneath takes no input. To assistive technology a message box
// is an alert dialog named by its caption and described by its text; the focus goes back
// where it was when a box or dialog closes.
import {
  IDCANCEL, IDNO, IDOK, IDYES, MB_ICONEXCLAMATION, MB_ICONQUESTION, MB_SAVEDONTSAVECANCEL,
  MB_YESNO,
} from './constants.js';
import { tr } from './catalogue.js';
import { moveFocus } from './focus.js';

// The font a dialog's texts get (molvap.css): its size follows the reader's settings, and a
// template measured in another would cut its texts off.
function dialogFont() {
  const probe = document.createElement('dialog');
  probe.className = 'modal';
  document.body.append(probe);
  const { fontSize, fontFamily } = getComputedStyle(probe);
  probe.remove();
  return `${fontSize} ${fontFamily}`;
}

// Puts `text` into `element` with its "&" mnemonic underlined ("&&" is a plain "&");
// returns the mnemonic's letter in lower case, or null.
function withMnemonic(element, text) {
  let letter = null;
  let plain = '';
  for (let i = 0; i < text.length; ++i) {
    if (text[i] === '&' && i + 1 < text.length) {
      ++i;
      if (text[i] !== '&' && letter === null) {
        element.append(plain);
        plain = '';
        const underlined = document.createElement('u');
        underlined.textContent = text[i];
        element.append(underlined);
        letter = text[i].toLowerCase();
        continue;
      }
    }
    plain += text[i];
  }
  element.append(plain);
  return letter;
}

let lastId = 0;
// An id for an element that another one names (aria-labelledby, aria-describedby).
function newId(element) {
  element.id = `modal-${++lastId}`;
  return element.id;
}

// Keeps a dialog with a place of its own inside the page, as near its place as it fits: one
// larger than the page (the template at a reader's large font on a phone) is drawn
// smaller, its texts whole. Again whenever the page's size changes while it is open (a
// window made smaller, a phone turned), until `signal` aborts.
function keepInPage(dialog, signal) {
  const wanted = { left: parseFloat(dialog.style.left), top: parseFloat(dialog.style.top) };
  const inside = (at, size, room) => `${Math.max(0, Math.min(at, room - size))}px`;
  // On a touch screen one taller than the page scrolls instead: drawn smaller, its rows
  // would no longer stand a fingertip apart.
  const scrolls = matchMedia('(pointer: coarse)').matches;
  const fit = () => {
    Object.assign(dialog.style, { transform: '', transformOrigin: '', maxHeight: '', overflowY: '' });
    let { width, height } = dialog.getBoundingClientRect();
    const shrink = Math.min(1, window.innerWidth / width, scrolls ? 1 : window.innerHeight / height);
    if (shrink < 1) {
      Object.assign(dialog.style, { transform: `scale(${shrink})`, transformOrigin: '0 0' });
      [width, height] = [width * shrink, height * shrink];
    }
    if (scrolls && height > window.innerHeight) {
      Object.assign(dialog.style, { maxHeight: `${window.innerHeight / shrink}px`, overflowY: 'auto' });
      height = window.innerHeight;
    }
    dialog.style.left = inside(wanted.left, width, window.innerWidth);
    dialog.style.top = inside(wanted.top, height, window.innerHeight);
  };
  fit();
  window.addEventListener('resize', fit, { signal });
}

// Shows `dialog` modal over the page with `focus` focused; resolves to the id it closed
// with, IDCANCEL for Escape.
function runModal(dialog, focus) {
  const opener = document.activeElement;
  document.body.append(dialog);
  dialog.showModal();
  const open = new AbortController();
  if (dialog.style.left) keepInPage(dialog, open.signal);
  if (focus) moveFocus(focus);
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => {
      open.abort();
      dialog.remove();
      if (opener?.isConnected && opener.getClientRects().length > 0) {
        moveFocus(opener);
      }
      resolve(Number(dialog.returnValue) || IDCANCEL);
    }, { once: true });
  });
}

function frame(caption) {
  const dialog = document.createElement('dialog');
  dialog.className = 'modal';
  const title = document.createElement('div');
  title.className = 'caption';
  title.textContent = caption;
  dialog.append(title);
  dialog.setAttribute('aria-label', caption);
  dialog.setAttribute('aria-labelledby', newId(title));
  return dialog;
}

function button(face, id, dialog) {
  const element = document.createElement('button');
  element.type = 'button';
  element.textContent = face;
  element.addEventListener('click', () => dialog.close(String(id)));
  return element;
}

// A box with the text and OK, or Yes and No. Every way of closing a box with OK answers OK,
// as the desktop's does; Escape on a Yes/No box is a No, never a Yes. The text is set as
// text, never as markup: it may quote what came from outside (a link, the command line).
export async function messageBox(text, caption, type) {
  const dialog = frame(caption);
  dialog.classList.add('message-box');
  dialog.setAttribute('role', 'alertdialog');
  const body = document.createElement('div');
  body.className = 'body';
  const glyph = { [MB_ICONEXCLAMATION]: '\u26A0', [MB_ICONQUESTION]: '?' }[type & 0xF0];
  if (glyph) {
    const icon = document.createElement('span');
    icon.className = 'icon';
    icon.textContent = glyph;
    icon.setAttribute('aria-hidden', 'true');
    body.append(icon);
  }
  const words = document.createElement('p');
  words.textContent = text;
  dialog.setAttribute('aria-describedby', newId(words));
  body.append(words);
  const yesNo = (type & 0x0F) === MB_YESNO;
  const saveFirst = (type & 0x0F) === MB_SAVEDONTSAVECANCEL;
  const faces = yesNo ? [
    // TRANSLATORS: the buttons of a box that asks a question, such as the table window's
    // Clear. The page's buttons have no "&" letter.
    [tr('button', 'Yes'), IDYES],
    // TRANSLATORS: the answer that leaves things as they are; Escape presses it too.
    [tr('button', 'No'), IDNO],
  ] : saveFirst ? [
    // TRANSLATORS: the buttons of the box that asks whether to save the data table before
    // the program ends. The page's buttons have no "&" letter.
    [tr('button', 'Save'), IDYES],
    // TRANSLATORS: ends the program without saving the data table.
    [tr('button', "Don't Save"), IDNO],
    // TRANSLATORS: goes back to the program; Escape presses it too.
    [tr('button', 'Cancel'), IDCANCEL],
  ] : [[tr('button', 'OK'), IDOK]];
  const shown = faces.map(([face, id]) => button(face, id, dialog));
  const [first] = shown;
  first.classList.add('default');
  const buttons = document.createElement('div');
  buttons.className = 'buttons';
  buttons.append(...shown);
  dialog.append(body, buttons);
  // Return on anything but a button (which answers for itself) is the default button.
  dialog.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || event.target.tagName === 'BUTTON') return;
    event.preventDefault();
    dialog.close(String(yesNo || saveFirst ? IDYES : IDOK));
  });
  const result = await runModal(dialog, first);
  if (saveFirst) return result === IDYES || result === IDNO ? result : IDCANCEL;
  if (!yesNo) return IDOK;
  return result === IDYES ? IDYES : IDNO;
}

// Dialog units of the page's font, as the desktop measures them: a quarter of the average
// character width across, an eighth of the character height down.
function dialogUnits(font) {
  const context = document.createElement('canvas').getContext('2d');
  context.font = font;
  const alphabet = Math.trunc(context.measureText(
    'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ').width);
  const metrics = context.measureText('Xg');
  const charWidth = Math.trunc((Math.trunc(alphabet / 26) + 1) / 2);
  const charHeight = Math.ceil(metrics.fontBoundingBoxAscent) +
                     Math.ceil(metrics.fontBoundingBoxDescent);
  return { context, x: (units) => units * charWidth / 4, y: (units) => units * charHeight / 8 };
}

// How much the template must grow, uniformly, for its texts to fit: its units were chosen
// for a smaller font than this one, and for English. A translation may need more than a
// larger font does; a dialog grown past the window is drawn smaller (runModal).
// The texts are laid out by the page itself in a hidden probe, as the dialog will lay them
// out: a translation's no-break spaces and its script's line breaks are the browser's to
// place, not a word count's.
function scaleToFit(controls, units, font) {
  const indicator = 21;  // the check box and the gap before its text
  const probe = document.createElement('div');
  Object.assign(probe.style, { position: 'absolute', visibility: 'hidden', left: '0', top: '0',
                               font, padding: '0', border: '0' });
  document.body.append(probe);
  const fits = (scale) => controls.every((control) => {
    const width = units.x(control.cx) * scale;
    const height = units.y(control.cy) * scale;
    if (control.className === 'BorCheck') {
      Object.assign(probe.style, { width: 'auto', whiteSpace: 'pre' });
      probe.textContent = control.text.replace(/&(.)/g, '$1');
      return indicator + probe.getBoundingClientRect().width <= width;
    }
    if (control.className === 'BorStatic') {
      Object.assign(probe.style, { width: `${Math.round(width)}px`, whiteSpace: 'normal' });
      probe.textContent = control.text;
      return probe.scrollHeight <= Math.round(height) && probe.scrollWidth <= Math.round(width);
    }
    return true;
  });
  try {
    for (let scale = 1.0; scale < 3; scale += 0.05) if (fits(scale)) return scale;
    return 3;
  } finally {
    probe.remove();
  }
}

// On a touch screen the check-box rows stand a fingertip apart (one pixel more, so that
// rounding never lets two rows' margins meet): the template is spread downwards by this
// much, and scrolls where the window is too low for it (keepInPage). Its widths stay.
const FINGER = 44;
function fingerStretch(template, units, scale) {
  if (!window.matchMedia('(pointer: coarse)').matches) return 1;
  const tops = template.controls.filter((control) => control.className === 'BorCheck')
    .map((control) => units.y(control.y) * scale).sort((a, b) => a - b);
  const gap = Math.min(...tops.slice(1).map((top, i) => top - tops[i]));
  if (!Number.isFinite(gap) || gap <= 0) return 1;
  return Math.max(1, (FINGER + 1) / gap);
}

// `description` is the program's text form of the template (platform/web/DialogDescription.h).
function parseTemplate(description) {
  const records = description.split('\x1E').filter((record) => record.length > 0)
    .map((record) => record.split('\x1F'));
  const [caption, x, y, cx, cy] = records[0];
  return {
    caption, x: Number(x), y: Number(y), cx: Number(cx), cy: Number(cy),
    controls: records.slice(1).map(([className, id, text, cx0, cy0, cx1, cy1]) => ({
      className, id: Number(id), text, x: Number(cx0), y: Number(cy0), cx: Number(cx1),
      cy: Number(cy1),
    })),
  };
}

// A dialog from a template, its place counted from the lab's client area. `checked` maps
// check box ids to their state; on OK the map holds what the user left ticked.
export async function templateDialog(description, checked, client) {
  const font = dialogFont();
  await document.fonts.load(font);
  const template = parseTemplate(description);
  const units = dialogUnits(font);
  const scale = scaleToFit(template.controls, units, font);
  const stretch = fingerStretch(template, units, scale);
  const px = (value, by = 1) => `${Math.round(value * scale * by)}px`;
  const dialog = frame(template.caption);
  dialog.classList.add('template');
  const body = document.createElement('div');
  body.className = 'body';
  body.style.width = px(units.x(template.cx));
  body.style.height = px(units.y(template.cy), stretch);
  // A button keeps its height, in the middle of its spread place: a taller one would only
  // look odd, and its margin takes the finger (molvap.css).
  // Right to left, the template runs from the right edge: a check box's text follows its
  // box leftwards, and OK stands where English has it, mirrored.
  const start = getComputedStyle(document.documentElement).direction === 'rtl' ? 'right' : 'left';
  const place = (element, control) => {
    const height = units.y(control.cy);
    const tall = control.className === 'BorBtn' ? height : height * stretch;
    Object.assign(element.style, {
      [start]: px(units.x(control.x)), top: px(units.y(control.y) * stretch + (height * stretch - tall) / 2),
      width: px(units.x(control.cx)), height: px(tall),
    });
  };

  // The panel goes behind everything else, whatever its place in the template.
  for (const control of template.controls.filter((c) => c.className === 'BorShade')) {
    const shade = document.createElement('div');
    shade.className = 'shade';
    place(shade, control);
    body.append(shade);
  }
  const boxes = new Map();
  const mnemonics = new Map();
  const described = [];
  let first = null;
  for (const control of template.controls) {
    let element = null;
    if (control.className === 'BorCheck') {
      element = document.createElement('label');
      element.className = 'check';
      const box = document.createElement('input');
      box.type = 'checkbox';
      box.checked = checked.get(control.id) ?? false;
      // The text in one inline element: the label is a flex box, and its parts would each be
      // a word of the box's name ("V olume").
      const face = document.createElement('span');
      element.append(box, face);
      const letter = withMnemonic(face, control.text);
      if (letter) {
        mnemonics.set(letter, box);
        box.setAttribute('aria-keyshortcuts', `Alt+${letter.toUpperCase()}`);
      }
      boxes.set(control.id, box);
      first ??= box;
    } else if (control.className === 'BorBtn') {
      // The faces are the control library's: the template's text is only a placeholder.
      const face = control.id === IDOK ? tr('button', 'OK')
        : control.id === IDCANCEL ? tr('button', 'Cancel') : control.text;
      element = button(face, control.id, dialog);
      if (control.id === IDOK) element.classList.add('default');
      first ??= element;
    } else if (control.className === 'BorStatic') {
      element = document.createElement('div');
      element.className = 'static';
      element.textContent = control.text;
      described.push(newId(element));
    }
    if (!element) continue;
    place(element, control);
    body.append(element);
  }
  dialog.append(body);
  // The template's texts say what the choice means.
  if (described.length > 0) dialog.setAttribute('aria-describedby', described.join(' '));

  // Alt and a mnemonic ticks or clears its box; Return is the default button, OK.
  dialog.addEventListener('keydown', (event) => {
    if (event.altKey && !event.ctrlKey && mnemonics.has(event.key.toLowerCase())) {
      const box = mnemonics.get(event.key.toLowerCase());
      moveFocus(box);
      box.click();
    } else if (event.key === 'Enter' && event.target.tagName !== 'BUTTON') {
      dialog.close(String(IDOK));
    } else {
      return;
    }
    event.preventDefault();
    event.stopPropagation();
  });

  const area = client.getBoundingClientRect();
  const left = area.left + Math.round(units.x(template.x) * scale);
  const top = area.top + Math.round(units.y(template.y) * scale);
  dialog.style.left = `${left}px`;
  dialog.style.top = `${top}px`;
  const result = await runModal(dialog, first);
  if (result === IDOK) for (const [id, box] of boxes) checked.set(id, box.checked);
  return result;
}
