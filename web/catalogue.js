// The page's own texts in the reader's language, from the same compiled catalogue (.mo) the
// program reads: tr('context', 'English') is marked where each text is used, and
// po/update-pot.sh collects it with the program's. With no catalogue, or no entry, the
// English stands, as in the program.

// An entry's key in a catalogue: its context, the byte 4, its English.
const CONTEXT_END = '\u0004';
const MAGIC = 0x950412de;

let entries = new Map();

// A language's rule for its plural forms, as a catalogue's Plural-Forms header writes it:
// "nplurals=3; plural=(n==1 ? 0 : ...);". The header comes with a fetched file, so it is
// read as untrusted text, as the program's reader reads it (platform/PluralForms.cpp): only
// gettext's little C (n, whole numbers of up to nine digits, ! * / % + - < > <= >= == !=
// && || ?: and parentheses), a tree no deeper than MAX_DEPTH, worked in unsigned 64-bit
// numbers that wrap as the program's do, and a division by zero giving 0.
const MAX_FORMS = 10;
const MAX_DEPTH = 40;
const MAX_LENGTH = 1000;
const U64 = (value) => BigInt.asUintN(64, value);
const truth = (yes) => (yes ? 1n : 0n);
const BINARY = {
  '*': (a, b) => U64(a * b),
  '/': (a, b) => (b === 0n ? 0n : a / b),
  '%': (a, b) => (b === 0n ? 0n : a % b),
  '+': (a, b) => U64(a + b),
  '-': (a, b) => U64(a - b),
  '<': (a, b) => truth(a < b),
  '>': (a, b) => truth(a > b),
  '<=': (a, b) => truth(a <= b),
  '>=': (a, b) => truth(a >= b),
  '==': (a, b) => truth(a === b),
  '!=': (a, b) => truth(a !== b),
};
// Operators of one precedence, lowest first; the two-character ones before the one that
// begins them.
const LEVELS = [['||'], ['&&'], ['==', '!='], ['<=', '>=', '<', '>'], ['+', '-'], ['*', '/', '%']];

// English's rule, n != 1, which a catalogue falls back to when its header has none or one
// that is refused.
export const ENGLISH_PLURAL = Object.freeze({ count: 2, formFor: (n) => (n === 1 ? 0 : 1) });

// The rule the value of a Plural-Forms header gives, or null when it is refused.
export function parsePluralRule(value) {
  if (typeof value !== 'string' || value.length > MAX_LENGTH) return null;
  let at = 0;
  const skipSpace = () => {
    while (value[at] === ' ' || value[at] === '\t') ++at;
  };
  const take = (token) => {
    skipSpace();
    if (!value.startsWith(token, at)) return false;
    at += token.length;
    return true;
  };
  const whole = () => {
    skipSpace();
    const digits = /^[0-9]{1,9}(?![0-9A-Za-z_])/.exec(value.slice(at));
    if (!digits) throw new SyntaxError('not a number of up to nine digits');
    at += digits[0].length;
    return BigInt(digits[0]);
  };
  // Each node is [evaluate, depth]; a tree deeper than MAX_DEPTH is refused, so that
  // evaluating it recurses no deeper.
  const node = (evaluate, ...operands) => {
    const depth = 1 + Math.max(0, ...operands.map((operand) => operand[1]));
    if (depth > MAX_DEPTH) throw new RangeError('too deep');
    return [evaluate, depth];
  };
  let nesting = 0;
  const enter = () => {
    if (++nesting > MAX_DEPTH) throw new RangeError('too deep');
  };
  const unary = () => {
    skipSpace();
    if (take('!')) {
      enter();
      const operand = unary();
      --nesting;
      return node((n) => truth(operand[0](n) === 0n), operand);
    }
    if (take('(')) {
      enter();
      const inner = choice();
      --nesting;
      if (!take(')')) throw new SyntaxError('a "(" without its ")"');
      return inner;
    }
    if (/^n(?![0-9A-Za-z_])/.test(value.slice(at))) {
      ++at;
      return node((n) => n);
    }
    const number = whole();
    return node(() => number);
  };
  const level = (index) => {
    if (index === LEVELS.length) return unary();
    let left = level(index + 1);
    for (;;) {
      skipSpace();
      const token = LEVELS[index].find((candidate) => value.startsWith(candidate, at));
      if (!token) return left;
      at += token.length;
      const right = level(index + 1);
      const [a, b] = [left[0], right[0]];
      const evaluate = token === '||' ? (n) => truth(a(n) !== 0n || b(n) !== 0n)
        : token === '&&' ? (n) => truth(a(n) !== 0n && b(n) !== 0n)
          : (n) => BINARY[token](a(n), b(n));
      left = node(evaluate, left, right);
    }
  };
  const choice = () => {
    const condition = level(0);
    if (!take('?')) return condition;
    enter();
    const yes = choice();
    if (!take(':')) throw new SyntaxError('a "?" without its ":"');
    const no = choice();
    --nesting;
    return node((n) => (condition[0](n) !== 0n ? yes[0](n) : no[0](n)), condition, yes, no);
  };
  try {
    if (!take('nplurals') || !take('=')) return null;
    const count = Number(whole());
    if (count < 1 || count > MAX_FORMS) return null;
    if (!take(';') || !take('plural') || !take('=')) return null;
    const [evaluate] = choice();
    take(';');
    skipSpace();
    if (at !== value.length) return null;
    return Object.freeze({
      count,
      formFor(n) {
        const form = evaluate(U64(BigInt(n)));
        return form < BigInt(count) ? Number(form) : 0;
      },
    });
  } catch {
    return null;
  }
}

// The rule in a catalogue's header (the translation of the empty key), English's when it
// has none or one that is refused.
export function pluralRuleFromHeader(header) {
  const line = header.split('\n').find((text) => text.startsWith('Plural-Forms:'));
  return (line && parsePluralRule(line.slice('Plural-Forms:'.length))) || ENGLISH_PLURAL;
}

// A catalogue's texts by key (a text with plural forms by its singular, giving its first
// form), with the plural forms and the rule that chooses among them beside.
class Catalogue extends Map {
  forms = new Map();
  plural = ENGLISH_PLURAL;
}

// The entries of a compiled catalogue, or null when `bytes` is not one. Either byte order
// may have been written.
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
  const found = new Catalogue();
  try {
    for (let i = 0; i < count; ++i) {
      const key = string(originals, i).split('\0')[0];
      const forms = string(translations, i).split('\0');
      if (key === '') {
        found.plural = pluralRuleFromHeader(forms[0]);
        continue;
      }
      if (forms.length > 1) found.forms.set(key, forms);
      if (forms[0] !== '') found.set(key, forms[0]);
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

// The form of a text with a number that suits `n`: `singular` or `plural` in English, the
// form the catalogue's rule picks in another language, as the program's TrPlural does.
export function trPlural(context, singular, plural, n) {
  const forms = entries.forms?.get(`${context}${CONTEXT_END}${singular}`);
  const form = forms?.[entries.plural.formFor(n)];
  if (form) return form;
  return n === 1 ? singular : plural;
}

// `pattern` with %1 ... %9 replaced by the arguments, as the program's Format does.
export function format(pattern, ...args) {
  return pattern.replace(/%([1-9])/g, (whole, n) => (n <= args.length ? String(args[n - 1]) : whole));
}
