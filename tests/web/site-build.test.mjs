// The served site's build steps that need no browser: the page's scripts without their
// comments (scripts/bundle-modules.mjs), which must leave every string, template and
// regular expression as it was; the site's server (scripts/serve-site.mjs), which sends the
// .br or .gz beside a file by the browser's Accept-Encoding and keeps hashed names a year;
// and the site itself: every name but the page's and the worker's carries its content's
// hash, and the single offline file keeps its character set where browsers look for it.
// Run by scripts/web-test.sh over build/web/site.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { OFFLINE, SITE } from './browser.mjs';
import { styleWithoutComments, withoutComments } from '../../scripts/bundle-modules.mjs';
import { answer } from '../../scripts/serve-site.mjs';

test('comments go, and nothing that only looks like one', () => {
  const cases = [
    ['a(); // gone\nb();', 'a();\nb();\n'],
    ['/* gone */ a();\n  /* gone,\n  all of it */\nb();', 'a();\nb();\n'],
    ["const url = 'http://x/*y*/'; // gone", "const url = 'http://x/*y*/';\n"],
    ['const s = "a // b";', 'const s = "a // b";\n'],
    ['const r = /^https?:\\/\\//; // gone', 'const r = /^https?:\\/\\//;\n'],
    ['const r = /[/*]/g.test(x);', 'const r = /[/*]/g.test(x);\n'],
    ['const half = (a + b) / 2; // gone\nconst q = a / b / c;', 'const half = (a + b) / 2;\nconst q = a / b / c;\n'],
    ['return /x\\/y/.test(s);', 'return /x\\/y/.test(s);\n'],
    ['const t = `a // b ${c /* gone */ + `d /* e */`} f`;', 'const t = `a // b ${c  + `d /* e */`} f`;\n'],
    ['const t = `line one\n  // not a comment\n`;', 'const t = `line one\n  // not a comment\n`;\n'],
    ['  if (a) {\n\n    b(); // gone\n  }\n', 'if (a) {\nb();\n}\n'],
    ["const o = { a: '}' }; // gone", "const o = { a: '}' };\n"],
  ];
  assert.deepEqual(cases.map(([source]) => withoutComments(source)), cases.map(([, expected]) => expected));
});

test('the single file\'s stylesheet loses its comments and keeps its strings', () => {
  const cases = [
    ['a { b: 1; } /* gone */\n', 'a { b: 1; } \n'],
    ['/* gone,\n   all of it */\na { b: 1; }\n', 'a { b: 1; }\n'],
    ['a::before { content: "/* kept */\\2713"; }', 'a::before { content: "/* kept */\\2713"; }'],
    ["a { background: url('x/*y*/z.png'); }", "a { background: url('x/*y*/z.png'); }"],
    ['a { content: "\\"/*"; } /* gone */', 'a { content: "\\"/*"; } '],
  ];
  assert.deepEqual(cases.map(([source]) => styleWithoutComments(source)), cases.map(([, expected]) => expected));
  assert.throws(() => styleWithoutComments('a { } /* never ends'), /does not end/);
});

test('the site\'s server sends the compressed file the browser takes, with its headers', () => {
  const folder = mkdtempSync(join(tmpdir(), 'molvap-serve-'));
  try {
    for (const name of ['main.0123456789ab.js', 'main.0123456789ab.js.gz', 'main.0123456789ab.js.br',
                        'index.html', 'index.html.gz', 'DejaVuSans.0123456789ab.woff2', 'sw.js']) {
      writeFileSync(join(folder, name), name);
    }
    const sent = (path, accepted) => {
      const found = answer(folder, path, accepted);
      return found && { file: found.file.slice(folder.length + 1), encoding: found.headers['Content-Encoding'] ?? null,
                        type: found.headers['Content-Type'], cache: found.headers['Cache-Control'] };
    };
    const YEAR = 'public, max-age=31536000, immutable';
    assert.deepEqual([
      sent('/main.0123456789ab.js', 'gzip, deflate, br'),
      sent('/main.0123456789ab.js', 'gzip'),
      sent('/main.0123456789ab.js', 'br;q=1.0, identity'),
      sent('/main.0123456789ab.js', ''),
      sent('/', 'gzip, br'),
      sent('/sw.js', 'gzip, br'),
      sent('/DejaVuSans.0123456789ab.woff2', 'gzip, br'),
      sent('/missing.js', 'gzip'),
      sent('/../etc/passwd', ''),
    ], [
      { file: 'main.0123456789ab.js.br', encoding: 'br', type: 'text/javascript; charset=utf-8', cache: YEAR },
      { file: 'main.0123456789ab.js.gz', encoding: 'gzip', type: 'text/javascript; charset=utf-8', cache: YEAR },
      { file: 'main.0123456789ab.js.br', encoding: 'br', type: 'text/javascript; charset=utf-8', cache: YEAR },
      { file: 'main.0123456789ab.js', encoding: null, type: 'text/javascript; charset=utf-8', cache: YEAR },
      { file: 'index.html.gz', encoding: 'gzip', type: 'text/html; charset=utf-8', cache: 'no-cache' },
      { file: 'sw.js', encoding: null, type: 'text/javascript; charset=utf-8', cache: 'no-cache' },
      { file: 'DejaVuSans.0123456789ab.woff2', encoding: null, type: 'font/woff2', cache: YEAR },
      null,
      null,
    ]);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

test('every file of the site but the page and the worker is named by its content\'s hash', () => {
  const files = readdirSync(SITE, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile() && !/\.(gz|br)$/.test(entry.name))
    .map((entry) => join(entry.parentPath ?? entry.path, entry.name).slice(SITE.length + 1));
  const misnamed = files.filter((path) => {
    if (path === 'index.html' || path === 'sw.js') return false;
    const hash = path.match(/\.([0-9a-f]{12})\.[a-z0-9]+$/)?.[1];
    return hash !== createHash('sha256').update(readFileSync(join(SITE, path))).digest('hex').slice(0, 12);
  });
  assert.ok(files.length > 20, files.join(' '));
  assert.deepEqual(misnamed, []);
});

test('the single offline file: its character set in the first 1,024 bytes, no worker, no manifest', () => {
  const html = readFileSync(OFFLINE);
  assert.match(html.subarray(0, 1024).toString('latin1'), /<meta charset="utf-8">/);
  const text = html.toString('utf8');
  assert.match(text, /<meta name="description" content="[^"]{20,}">/);
  assert.doesNotMatch(text, /rel="manifest"|serviceWorker|sw\.js/);
});
