// What the program keeps for the tab's session (the data table, data/KeptTable.h): it lives
// in the tab's session storage, so a reload, a new state link and Start again find it, and
// it goes with the tab, so neither another tab nor the next user of a shared computer sees
// it. With rows not yet saved or copied, leaving the page has the browser ask first.

const decoder = new TextDecoder();
const encoder = new TextEncoder();

// Why the browser refused a write to its storage, for the program to number (0 is kept): the
// storage is full, or the page may not use it at all (then even reading the storage object
// throws, or some browsers give null). The setting and the kept choices use the same.
const STORAGE_FULL = 1;
export const STORAGE_TURNED_OFF = 2;
const STORAGE_FAILED = 3;
export function refusal(error) {
  if (error?.name === 'QuotaExceededError' || error?.name === 'NS_ERROR_DOM_QUOTA_REACHED') {
    return STORAGE_FULL;
  }
  return error?.name === 'SecurityError' ? STORAGE_TURNED_OFF : STORAGE_FAILED;
}

// Reading window.sessionStorage itself throws where a policy turns storage off.
function sessionStore() {
  try {
    return window.sessionStorage ?? null;
  } catch {
    return null;
  }
}

let unsaved = false;
// Whether the last write was kept: a reload the page makes itself then loses nothing.
let kept = true;
let leavingForState = false;

// One listener for the page's whole life, however often the program starts again in it.
window.addEventListener('beforeunload', (event) => {
  if (!unsaved || (leavingForState && kept)) return;
  event.preventDefault();
  // Older engines ask only when a return value is set.
  event.returnValue = '';
});

// The page reloads itself to open a new state link in the tab: the kept rows come back, so
// the browser need not ask, unless the browser keeps none.
export function reloadForNewState() {
  leavingForState = true;
  location.reload();
}

export function keepingImports({ memory }) {
  const text = (pointer, length) =>
    decoder.decode(new Uint8Array(memory().buffer, pointer, length));
  return {
    session_read: (keyPointer, keyLength, buffer, capacity) => {
      let value = null;
      try {
        value = sessionStore()?.getItem(text(keyPointer, keyLength)) ?? null;
      } catch {
        value = null;
      }
      if (value === null) return -1;
      const bytes = encoder.encode(value);
      new Uint8Array(memory().buffer, buffer, Math.min(capacity, bytes.length))
        .set(bytes.subarray(0, capacity));
      return bytes.length;
    },
    session_write: (keyPointer, keyLength, pointer, length) => {
      const store = sessionStore();
      if (!store) {
        kept = false;
        return STORAGE_TURNED_OFF;
      }
      try {
        store.setItem(text(keyPointer, keyLength), text(pointer, length));
        kept = true;
        return 0;
      } catch (error) {
        kept = false;
        return refusal(error);
      }
    },
    session_remove: (keyPointer, keyLength) => {
      try {
        sessionStore()?.removeItem(text(keyPointer, keyLength));
      } catch {
        // Nothing kept, nothing to remove.
      }
    },
    unsaved_work: (value) => {
      unsaved = value !== 0;
    },
  };
}
