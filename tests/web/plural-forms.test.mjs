// The page's catalogue reader (web/catalogue.js) and its plural rules, against the table the
// program's reader is checked against too (tests/translation/plural-rules.txt): every
// language's rule as the site's catalogue carries it, rules that must read, rules that must
// be refused, and a text's forms chosen through trPlural. No browser is needed.
// Run by scripts/web-test.sh over build/web/site.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { siteFile } from './browser.mjs';
import { join, resolve } from 'node:path';
import {
  ENGLISH_PLURAL, parseCatalogue, parsePluralRule, pluralRuleFromHeader, trPlural, useEntries,
} from '../../web/catalogue.js';

// The site as browser.mjs finds it; its files carry their content's hash in their names.
const SITE = resolve(process.env.MOLVAP_SITE ?? 'build/web/site');

const NUMBERS = [0, 1, 2, 3, 5, 11, 12, 22, 100, 101, 102, 111];

function readTable() {
  const url = new URL('../translation/plural-rules.txt', import.meta.url);
  const table = { languages: new Map(), forms: [], refused: [] };
  for (const line of readFileSync(url, 'utf8').split('\n')) {
    if (line === '' || line.startsWith('#')) continue;
    const bar = line.indexOf(' |');
    const rule = bar < 0 ? '' : line.slice(bar + 3);
    const [kind, ...words] = (bar < 0 ? line : line.slice(0, bar)).trim().split(/\s+/);
    if (kind === 'language') {
      const [code, count, ...forms] = words;
      table.languages.set(code, { count: Number(count), forms: forms.map(Number) });
    } else if (kind === 'form') {
      table.forms.push({ n: Number(words[0]), form: Number(words[1]), rule });
    } else if (kind === 'refuse') {
      table.refused.push(rule);
    } else {
      assert.fail(`a line of no known kind: ${line}`);
    }
  }
  return table;
}
const TABLE = readTable();

// A compiled catalogue in msgfmt's layout, from [key, translation] pairs.
function moFile(entries) {
  const encoder = new TextEncoder();
  const sorted = entries.map(([key, text]) => [encoder.encode(key), encoder.encode(text)])
    .sort(([a], [b]) => Buffer.compare(Buffer.from(a), Buffer.from(b)));
  const count = sorted.length;
  const originals = 28;
  const translations = originals + 8 * count;
  let at = translations + 8 * count;
  const strings = [];
  const table = new DataView(new ArrayBuffer(at));
  table.setUint32(0, 0x950412de, true);
  table.setUint32(8, count, true);
  table.setUint32(12, originals, true);
  table.setUint32(16, translations, true);
  for (const [column, base] of [[0, originals], [1, translations]]) {
    sorted.forEach((pair, i) => {
      table.setUint32(base + 8 * i, pair[column].length, true);
      table.setUint32(base + 8 * i + 4, at, true);
      strings.push(pair[column], new Uint8Array([0]));
      at += pair[column].length + 1;
    });
  }
  return new Uint8Array(Buffer.concat([Buffer.from(table.buffer), ...strings.map((s) => Buffer.from(s))]));
}

test('every language on the site reads its own rule and picks the forms its grammar needs', () => {
  const index = JSON.parse(readFileSync(join(SITE, siteFile('lang/index.json', SITE)), 'utf8'));
  const codes = (index.languages ?? index).map((language) => language.code ?? language)
    .filter((code) => !['en', 'en_XA', 'ar_XB'].includes(code));
  assert.deepEqual([...codes].sort(), [...TABLE.languages.keys()].sort());
  for (const code of codes) {
    const catalogue = parseCatalogue(readFileSync(join(SITE, siteFile(`lang/${code}.mo`, SITE))));
    const { count, forms } = TABLE.languages.get(code);
    assert.notEqual(catalogue.plural, ENGLISH_PLURAL, `${code}: its rule was refused`);
    assert.equal(catalogue.plural.count, count, code);
    assert.deepEqual(NUMBERS.map((n) => catalogue.plural.formFor(n)), forms, code);
  }
});

test("rules read with C's precedence and unsigned 64-bit arithmetic", () => {
  assert.ok(TABLE.forms.length > 0);
  for (const { n, form, rule } of TABLE.forms) {
    const parsed = parsePluralRule(rule);
    assert.ok(parsed, `refused: ${rule}`);
    assert.equal(parsed.formFor(n), form, `${rule} for n = ${n}`);
  }
});

test('what is not a rule is refused, and its header chooses as English does', () => {
  assert.ok(TABLE.refused.length > 0);
  for (const rule of TABLE.refused) {
    assert.equal(parsePluralRule(rule), null, rule);
    const fallback = pluralRuleFromHeader(`Language: xx\nPlural-Forms: ${rule}\n`);
    assert.equal(fallback.count, 2, rule);
    assert.deepEqual([0, 1, 2].map((n) => fallback.formFor(n)), [1, 0, 1], rule);
  }
});

test('depth and length are bounded, so that no rule runs the reader out of stack', () => {
  const nested = (depth, open, close) =>
    `nplurals=2; plural=${open.repeat(depth)}n${close.repeat(depth)};`;
  assert.ok(parsePluralRule(nested(39, '(', ')')));
  assert.equal(parsePluralRule(nested(41, '(', ')')), null);
  assert.ok(parsePluralRule(nested(38, '!', '')));
  assert.equal(parsePluralRule(nested(41, '!', '')), null);
  assert.ok(parsePluralRule(nested(38, 'n==0 ? 0 : ', '')));
  assert.equal(parsePluralRule(nested(41, 'n==0 ? 0 : ', '')), null);
  const chain = (terms) => `nplurals=2; plural=n${'+n'.repeat(terms - 1)};`;
  assert.ok(parsePluralRule(chain(40)));
  assert.equal(parsePluralRule(chain(41)), null);
  assert.ok(parsePluralRule('nplurals=2; plural=n != 1;'));
  assert.equal(parsePluralRule('nplurals=2; plural=n != 1;'.padEnd(1001)), null);
});

test("trPlural gives the form the catalogue's rule picks, and English where it has none", () => {
  const header = 'Language: pl\nPlural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && '
    + 'n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\n';
  const catalogue = parseCatalogue(moFile([
    ['', header],
    ['table\u00041 row\u0000%1 rows', '1 wiersz\u0000%1 wiersze\u0000%1 wierszy'],
    ['table\u00041 box\u0000%1 boxes', '1 pudełko\u0000'],
    ['table\u0004Row', 'Wiersz'],
  ]));
  assert.equal(catalogue.plural.count, 3);
  assert.equal(catalogue.get('table\u0004Row'), 'Wiersz');
  assert.equal(catalogue.get('table\u00041 row'), '1 wiersz');
  try {
    useEntries(catalogue);
    const rows = (n) => trPlural('table', '1 row', '%1 rows', n);
    assert.deepEqual([1, 22, 5, 112].map(rows), ['1 wiersz', '%1 wiersze', '%1 wierszy', '%1 wierszy']);
    // A form left empty, and a text the catalogue lacks, give the English.
    assert.equal(trPlural('table', '1 box', '%1 boxes', 1), '1 pudełko');
    assert.equal(trPlural('table', '1 box', '%1 boxes', 3), '%1 boxes');
    assert.equal(trPlural('table', '1 cell', '%1 cells', 1), '1 cell');
    useEntries(null);
    assert.deepEqual([0, 1, 21].map(rows), ['%1 rows', '1 row', '%1 rows']);
  } finally {
    useEntries(null);
  }
});
