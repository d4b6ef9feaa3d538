// Data the program hands out at the user's request: files downloaded under the name the
// program suggests, and text put on the clipboard. A page cannot ask where to save; the
// browser's own settings say where a download goes.
import { drawControls } from './picture.js';

// What a name's ending says about the file, for the browser and whatever opens it.
function typeOf(name) {
  if (/\.csv$/i.test(name)) return 'text/csv;charset=utf-8';
  if (/\.png$/i.test(name)) return 'image/png';
  return 'text/plain;charset=utf-8';
}

// The object URL must outlive the click: some browsers start reading it only in a later
// task, and a URL revoked before then gives an empty or failed download.
const KEEP_URL_MS = 10000;

export function download(blob, name) {
  const url = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), KEEP_URL_MS);
}

// The store's pixels (R, G, B, A bytes, as the program turned them) with the window's
// controls drawn over them, as the user sees it. The controls are drawn now, as they stand
// when the program saved; the PNG comes later.
function savePicture(name, rgba, width, height) {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  canvas.getContext('2d').putImageData(new ImageData(rgba, width, height), 0, 0);
  drawControls(canvas);
  canvas.toBlob((blob) => {
    if (blob) download(blob, name);
  }, 'image/png');
}

// The old way, where navigator.clipboard is missing (older Safari, a page not served over
// https) or refused: a selected text field copied with the editing command. The focus
// goes back where it was.
function copyByCommand(value) {
  const field = document.createElement('textarea');
  field.value = value;
  field.setAttribute('readonly', '');
  field.setAttribute('aria-hidden', 'true');
  Object.assign(field.style, { position: 'fixed', top: '0', left: '0', opacity: '0',
                               pointerEvents: 'none' });
  const focused = document.activeElement;
  document.body.append(field);
  field.select();
  let copied = false;
  try {
    copied = document.execCommand('copy');
  } catch {
    copied = false;
  }
  field.remove();
  if (focused instanceof HTMLElement) focused.focus({ preventScroll: true });
  return copied;
}

// 1 once the text is on the clipboard, 0 when the browser would not have it.
export async function writeClipboard(value) {
  if (navigator.clipboard?.writeText) {
    try {
      await navigator.clipboard.writeText(value);
      return 1;
    } catch {
      // Refused (no permission, the page not focused): the old way may still be allowed.
    }
  }
  return copyByCommand(value) ? 1 : 0;
}

// The program's imports for saving and copying. Everything is read out of the module's
// memory before the import returns: the program may reuse or grow it at once.
export function dataOutImports({ memory, suspender }) {
  const decoder = new TextDecoder();
  const bytes = (pointer, length) => new Uint8Array(memory().buffer, pointer, length);
  const text = (pointer, length) => decoder.decode(bytes(pointer, length));
  return {
    save_text: (namePointer, nameLength, pointer, length) => {
      const name = text(namePointer, nameLength);
      download(new Blob([bytes(pointer, length).slice()], { type: typeOf(name) }), name);
    },
    save_picture: (namePointer, nameLength, rgbaPointer, width, height) => {
      const rgba = new Uint8ClampedArray(memory().buffer, rgbaPointer, width * height * 4).slice();
      savePicture(text(namePointer, nameLength), rgba, width, height);
    },
    clipboard_write: suspender.waitingImport((pointer, length) =>
      writeClipboard(text(pointer, length)), { holdsInput: true }),
  };
}
