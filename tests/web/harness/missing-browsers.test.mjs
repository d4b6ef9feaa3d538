// scripts/web-test.sh on a machine that lacks a browser, node or npm. The test command runs
// it with --strict, where a missing one must fail the run and be named, before anything runs;
// a developer's run without --strict skips and says exactly what did not run. The script runs
// here against stand-ins: a "chromium", "node" and "npm" that only say they were started, so
// that a gate that lets a run through shows as a stand-in started, never as a real run.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { chmodSync, mkdtempSync, mkdirSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

const SCRIPT = fileURLToPath(new URL('../../../scripts/web-test.sh', import.meta.url));
const STARTED = 99;

let root;
// A folder of stand-ins for `names`, with what the script needs before its gate.
function bin(name, names) {
  const folder = join(root, name);
  mkdirSync(folder);
  symlinkSync('/usr/bin/dirname', join(folder, 'dirname'));
  for (const stand of names) {
    writeFileSync(join(folder, stand), `#!/bin/sh\necho "stand-in ${stand} started" >&2\nexit ${STARTED}\n`);
    chmodSync(join(folder, stand), 0o755);
  }
  return folder;
}

let everything;
let noNode;
let chromium;
before(() => {
  root = mkdtempSync(join(tmpdir(), 'molvap-web-test-'));
  everything = bin('everything', ['node', 'npm', 'chromium', 'firefox-esr', 'WebKitWebDriver', 'Xvfb']);
  noNode = bin('no-node', ['chromium']);
  chromium = join(everything, 'chromium');
});
after(() => rmSync(root, { recursive: true, force: true }));

function run({ path, chromium: browser = chromium, firefox = join(everything, 'firefox-esr'),
              webkit = 'WebKitWebDriver', xvfb = 'Xvfb', args }) {
  const { status, stderr, error } = spawnSync('/bin/bash', [SCRIPT, ...args], {
    env: { PATH: path, MOLVAP_CHROMIUM: browser, MOLVAP_FIREFOX: firefox,
           MOLVAP_WEBKIT_DRIVER: webkit, MOLVAP_XVFB: xvfb },
    encoding: 'utf8', timeout: 60000,
  });
  if (error) throw error;
  return { status, said: stderr };
}

test('a strict run fails at once on what is missing, names all of it, and runs nothing', () => {
  const gone = join(root, 'gone');
  const cases = [
    { missing: 'firefox', path: everything, firefox: `${gone}/firefox-esr`, named: [`${gone}/firefox-esr`] },
    { missing: 'chromium', path: everything, chromium: `${gone}/chromium`, named: [`${gone}/chromium`] },
    { missing: 'node, npm and firefox', path: noNode, firefox: `${gone}/firefox-esr`,
      named: ['node', 'npm', `${gone}/firefox-esr`] },
    { missing: 'WebKit\'s driver', path: everything, webkit: `${gone}/WebKitWebDriver`,
      named: [`${gone}/WebKitWebDriver`] },
    { missing: 'Xvfb', path: everything, xvfb: `${gone}/Xvfb`, named: [`${gone}/Xvfb`] },
  ];
  for (const { missing, path, chromium: browser, firefox, webkit, xvfb, named } of cases) {
    const { status, said } = run({ path, chromium: browser, firefox, webkit, xvfb,
                                   args: ['--strict', '--no-build'] });
    assert.equal(status, 1, `${missing}: ${said}`);
    assert.match(said, /^FAILED: /, missing);
    for (const name of named) assert.ok(said.includes(name), `${missing}: names ${name} in: ${said}`);
    assert.doesNotMatch(said, /stand-in/, `${missing}: nothing started`);
  }
});

test('with nothing missing, a strict run goes past the gate', () => {
  const { status, said } = run({ path: everything, args: ['--strict', '--no-build'] });
  assert.equal(status, STARTED, said);
  assert.match(said, /^stand-in node started$/m);
  assert.doesNotMatch(said, /FAILED|SKIPPED|NOTE/);
});

test('without --strict, a missing browser skips and says which checks did not run', () => {
  const noChromium = run({ path: everything, chromium: join(root, 'gone', 'chromium'), args: ['--no-build'] });
  assert.equal(noChromium.status, 77, noChromium.said);
  assert.match(noChromium.said, /^SKIPPED: no browser check ran: .*gone\/chromium/);
  assert.doesNotMatch(noChromium.said, /stand-in/);

  // Without Firefox the chromium checks still run: the note says only Firefox's will not.
  const noFirefox = run({ path: everything, firefox: join(root, 'gone', 'firefox-esr'), args: ['--no-build'] });
  assert.equal(noFirefox.status, STARTED, noFirefox.said);
  assert.match(noFirefox.said, /^NOTE: the Firefox checks .* will not run: they need .*gone\/firefox-esr/);
  assert.doesNotMatch(noFirefox.said, /no browser check ran|SKIPPED|FAILED|WebKit/);

  // Without WebKit's driver or an X server, likewise only the WebKit checks will not run.
  const noWebKit = run({ path: everything, webkit: join(root, 'gone', 'WebKitWebDriver'),
                         xvfb: join(root, 'gone', 'Xvfb'), args: ['--no-build'] });
  assert.equal(noWebKit.status, STARTED, noWebKit.said);
  assert.match(noWebKit.said,
    /^NOTE: the WebKit checks .* will not run: they need .*gone\/WebKitWebDriver and .*gone\/Xvfb/);
  assert.doesNotMatch(noWebKit.said, /no browser check ran|SKIPPED|FAILED|Firefox/);
});

test('an option the script does not know stops it before anything runs', () => {
  const { status, said } = run({ path: everything, args: ['--strikt'] });
  assert.equal(status, 2, said);
  assert.match(said, /^usage: /);
});
