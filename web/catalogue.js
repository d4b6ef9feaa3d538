// The page's own texts in the reader's language, from the same compiled catalogue (.mo) the
// program reads: tr('context', 'English') is marked where each text is used, and
// po/update-pot.sh collects it with the program's. With no catalogue, or no entry, the
// English stands, as in the program.

// An entry's key in a catalogue: its context, the byte 4, its English.
const CONTEXT_END = '\u0004';
const MAGIC = 0x950412de;

let entries = new Map();

// The entries of a compiled catalogue, or null when `bytes` is not one. Either byte order
// may have been written; a plural entry gives its first form.
export function parseCatalogue(bytes) {
  const data = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  if (data.byteLength < 20) return null;
  let little;
  if (data.getUint32(0, true) === MAGIC) little = true;
  else if (data.getUint32(0, false) === MAGIC) little = false;
  else return null;
  const word = (at) => data.getUint32(at, little);
  const count = word(8);
  const originals = word(12);
  const translations = word(16);
  if (originals + 8 * count > data.byteLength || translations + 8 * count > data.byteLength) {
    return null;
  }
  const decoder = new TextDecoder('utf-8', { fatal: true });
  const string = (table, i) => {
    const length = word(table + 8 * i);
    const offset = word(table + 8 * i + 4);
    if (offset + length > data.byteLength) throw new RangeError('an entry runs past the end');
    return decoder.decode(bytes.subarray(offset, offset + length));
  };
  const found = new Map();
  try {
    for (let i = 0; i < count; ++i) {
      const key = string(originals, i).split('\0')[0];
      const text = string(translations, i).split('\0')[0];
      if (key !== '' && text !== '') found.set(key, text);
    }
  } catch {
    return null;
  }
  return found;
}

// The page speaks the catalogue's language from now on (English for null).
export function useEntries(catalogue) {
  entries = catalogue ?? new Map();
}

export function tr(context, english) {
  return entries.get(`${context}${CONTEXT_END}${english}`) ?? english;
}

// `pattern` with %1 ... %9 replaced by the arguments, as the program's Format does.
export function format(pattern, ...args) {
  return pattern.replace(/%([1-9])/g, (whole, n) => (n <= args.length ? String(args[n - 1]) : whole));
}
