// The packages the browser tests lock must run on the node Debian 12 ships (18.20.4), which
// is what a school's Debian machine or a new contributor has, and on the node running now. A
// driver that asks for a newer node refuses to start, and every browser check fails at once;
// this names the package instead. Needs no installed package: run before `npm ci`.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';

export const DEBIAN_12_NODE = '18.20.4';
const LOCK = new URL('../package-lock.json', import.meta.url);

// A version as [major, minor, patch, release]: release is 0 for a prerelease, which sorts
// below the release of the same numbers, and 1 otherwise.
function compare(a, b) {
  for (let i = 0; i < 4; ++i) if (a[i] !== b[i]) return a[i] - b[i];
  return 0;
}

// "18", "18.x", "18.20.4", "v18.20.4-rc.1", "*": the numbers given before the first x, and
// whether it names a prerelease.
function partial(text) {
  const found = text.match(
    /^v?(\*|[xX]|\d+)(?:\.(\*|[xX]|\d+)(?:\.(\*|[xX]|\d+)(-[0-9A-Za-z.-]+)?(?:\+[0-9A-Za-z.-]+)?)?)?$/);
  if (!found) throw new Error(`not a version in a range: "${text}"`);
  const numbers = [];
  for (const part of found.slice(1, 4)) {
    if (part === undefined || /^[xX*]$/.test(part)) break;
    numbers.push(Number(part));
  }
  return { numbers, release: found[4] ? 0 : 1 };
}

const lowest = ({ numbers, release }) =>
  [...numbers, 0, 0, 0].slice(0, 3).concat(numbers.length === 3 ? release : 1);
// The first version past everything `numbers` names, given that fewer than three are given.
const past = (numbers) => [...numbers.slice(0, -1), numbers.at(-1) + 1, 0, 0].slice(0, 3).concat(0);
const NOTHING = [['<', [0, 0, 0, 0]]];

// One comparator ("^18.12.0", ">=20", "18.x") as the bounds a version must keep.
function bounds(operator, version) {
  const p = partial(version);
  const { numbers } = p;
  const n = numbers.length;
  const low = lowest(p);
  switch (operator) {
    case '':
    case '=':
      return n === 3 ? [['>=', low], ['<=', low]] : n === 0 ? [] : [['>=', low], ['<', past(numbers)]];
    case '>=': return n === 0 ? [] : [['>=', low]];
    case '>': return n === 3 ? [['>', low]] : n === 0 ? NOTHING : [['>=', past(numbers)]];
    case '<': return n === 0 ? NOTHING : [['<', low]];
    case '<=': return n === 3 ? [['<=', low]] : n === 0 ? [] : [['<', past(numbers)]];
    case '~':
    case '~>':
      return n === 0 ? [] : [['>=', low], ['<', past(numbers.slice(0, Math.min(n, 2)))]];
    case '^': {
      if (n === 0) return [];
      // Up to the next change of the first number that is not zero, or of the last given.
      const first = numbers.findIndex((number) => number !== 0);
      const keep = first === -1 ? n : Math.min(first + 1, n);
      return [['>=', low], ['<', past(numbers.slice(0, keep))]];
    }
    default: throw new Error(`not an operator: "${operator}"`);
  }
}

const HOLDS = { '<': (c) => c < 0, '<=': (c) => c <= 0, '>': (c) => c > 0, '>=': (c) => c >= 0 };

// Whether `version` (a plain release, "18.20.4") is in `range`, an npm engines range:
// alternatives joined by "||", each a hyphen range or comparators that must all hold.
// A range it cannot read is an error, never a yes.
export function admits(range, version) {
  const [major, minor, patch] = partial(version).numbers;
  const given = [major, minor, patch, 1];
  return range.split('||').some((alternative) => {
    const text = alternative.trim();
    let all;
    const hyphen = text.match(/^(\S+)\s+-\s+(\S+)$/);
    if (hyphen) {
      all = [...bounds('>=', hyphen[1]), ...bounds('<=', hyphen[2])];
    } else {
      all = text.replace(/(<=|>=|<|>|=|~>|~|\^)\s+/g, '$1').split(/\s+/).filter(Boolean).flatMap((comparator) => {
        const [, operator, rest] = comparator.match(/^(<=|>=|<|>|=|~>|~|\^)?(.*)$/);
        return bounds(operator ?? '', rest);
      });
    }
    return all.every(([operator, bound]) => HOLDS[operator](compare(given, bound)));
  });
}

test('an engines range admits a version as npm reads it', () => {
  const cases = [
    ['>=18', true], ['>=20', false], ['>= 12', true], ['>=10.0.0', true], ['>=18.20.5', false],
    ['>18.20.3', true], ['>18.20.4', false], ['>18', false], ['>17', true],
    ['<18', false], ['<19', true], ['<=18', true], ['<=18.20.3', false], ['<18.20.4', false],
    ['18', true], ['18.x', true], ['18.20.x', true], ['18.20.4', true], ['=18.20.3', false],
    ['v18.20.4', true], ['*', true], ['', true], ['17.x', false], ['20', false],
    ['~18.20.0', true], ['~18.19.0', false], ['~18', true], ['~18.20.5', false],
    ['^18.12.0', true], ['^16.14.0', false], ['^18.20.5', false], ['^18', true], ['^0.18.0', false],
    ['^18.12.0 || >=20', true], ['^20 || ^22', false], ['^14.17.0 || ^16.13.0 || >=18.0.0', true],
    ['>=16 <19', true], ['>=16 <18.20', false], ['>=18.0.0-0', true], ['>=18.20.4-rc.1', true],
    ['16 - 18', true], ['16 - 18.20.3', false], ['18.20.4 - 20', true], ['18.20.5 - 20', false],
  ];
  assert.deepEqual(cases.map(([range]) => [range, admits(range, DEBIAN_12_NODE)]), cases);
  for (const unreadable of ['node >= 20', '>=eighteen', '=>18']) {
    assert.throws(() => admits(unreadable, DEBIAN_12_NODE), /not/, unreadable);
  }
});

// The tests' lock, and the bench's (bench/web/, Lighthouse), which scripts/web-bench.mjs
// installs on the same machines.
const LOCKS = [[LOCK, 'node_modules/playwright-core'],
               [new URL('../../../bench/web/package-lock.json', import.meta.url), 'node_modules/lighthouse']];

for (const [lock, main] of LOCKS) test(`every package ${lock.pathname.split('/').slice(-3).join('/')} holds runs on Debian 12's node and on this one`, () => {
  const { packages } = JSON.parse(readFileSync(lock, 'utf8'));
  const locked = Object.entries(packages).filter(([path]) => path !== '');
  assert.ok(locked.some(([path]) => path === main), `the lock holds ${main}`);
  const current = process.versions.node;
  const refused = [];
  for (const [path, { engines }] of locked) {
    const range = engines?.node;
    if (range === undefined) continue;
    for (const version of [DEBIAN_12_NODE, current]) {
      if (!admits(range, version)) refused.push(`${path} asks for node ${range}, not ${version}`);
    }
  }
  assert.deepEqual(refused, []);
});
