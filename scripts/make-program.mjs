// Makes the page's program from the linked module: binaryen's Asyncify around the imports
// that wait, limited to the functions listed in platform/web/WaitingFunctions.txt, then
// binaryen's optimizer for size.
//   node scripts/make-program.mjs LINKED OUTPUT IMPORTS LIST [--asserts]
// IMPORTS: the waiting imports, "molvap.message_box,molvap.dialog,..."; LIST: the list file.
// --asserts makes the checking build: a wait that unwinds through a function the list left
// out traps there, instead of going wrong later (tests/web/waits.test.mjs).
// A line of the list that matches no function stops the build: the list has gone stale.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

// The list's patterns: one a line, without the comments and blank lines.
export function waitingPatterns(file) {
  const patterns = readFileSync(file, 'utf8').split('\n').map((line) => line.trim())
    .filter((line) => line !== '' && !line.startsWith('#'));
  for (const pattern of patterns) {
    // binaryen splits the list at commas outside brackets, and refuses brackets that do
    // not pair up.
    let depth = 0;
    for (const c of pattern) {
      if ('(<['.includes(c)) ++depth;
      if (')>]'.includes(c)) --depth;
      if (depth < 0) break;
      if (c === ',' && depth === 0) throw new Error(`${file}: a comma outside brackets in ${pattern}`);
    }
    if (depth !== 0) throw new Error(`${file}: brackets that do not pair up in ${pattern}`);
  }
  return patterns;
}

export function makeProgram(linked, output, imports, patterns, { asserts = false } = {}) {
  const folder = mkdtempSync(join(tmpdir(), 'molvap-asyncify-'));
  try {
    const listFile = join(folder, 'only.txt');
    writeFileSync(listFile, patterns.join(','));
    const args = ['--asyncify', `--pass-arg=asyncify-imports@${imports}`,
                  `--pass-arg=asyncify-onlylist@@${listFile}`,
                  ...(asserts ? ['--pass-arg=asyncify-asserts'] : []),
                  '-Oz', '--strip-debug', '--strip-producers', linked, '-o', output];
    const run = spawnSync(process.env.MOLVAP_WASM_OPT ?? 'wasm-opt', args, { encoding: 'utf8' });
    if (run.error) throw run.error;
    const said = `${run.stdout}${run.stderr}`.trim();
    if (run.status !== 0) throw new Error(`wasm-opt failed: ${said}`);
    const stale = said.split('\n').filter((line) => /non-matching pattern|non-existing function/.test(line));
    if (stale.length > 0) {
      rmSync(output, { force: true });
      throw new Error(`platform/web/WaitingFunctions.txt names what the program no longer has:\n${stale.join('\n')}`);
    }
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [linked, output, imports, list, ...flags] = process.argv.slice(2);
  if (!list) {
    console.error('usage: node scripts/make-program.mjs LINKED OUTPUT IMPORTS LIST [--asserts]');
    process.exit(2);
  }
  try {
    makeProgram(linked, output, imports, waitingPatterns(list), { asserts: flags.includes('--asserts') });
  } catch (error) {
    console.error(`make-program: ${error.message}`);
    process.exit(1);
  }
}
