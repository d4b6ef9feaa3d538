// The browser edition's size budget: the program raw and as gzip sends it, and the single
// offline file with every language inside. The build stops when one has grown past its
// budget, naming it and by how much; scripts/web-bench.mjs prints the same table.
//   node scripts/size-budget.mjs PROGRAM SINGLE_FILE [REPORT]
import { readFileSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

// Bytes. Raise one only with the reason in the commit that needs it. The units, the kept
// table, real plural forms and the question before leaving took the program from 399 KB to
// 457 KB (168 KB as gzip sends it, much of it Asyncify's instrumentation of the new handlers
// that may wait) and the single file past 1.5 MB; these figures hold where they stand, so
// that nothing grows further unnoticed, until the program is brought back to 420 000 B
// (150 000 B gzip) and the single file to 1 500 000 B.
export const BUDGET = Object.freeze({
  'molvap.wasm, raw': 465_000,
  'molvap.wasm, gzip': 172_000,
  'molvap.html, the single offline file': 1_565_000,
});

export function measure(program, singleFile) {
  const wasm = readFileSync(program);
  return {
    'molvap.wasm, raw': wasm.length,
    'molvap.wasm, gzip': gzipSync(wasm, { level: 9 }).length,
    'molvap.html, the single offline file': readFileSync(singleFile).length,
  };
}

// One line a figure, and the figures past their budget.
export function judge(sizes) {
  const lines = Object.entries(BUDGET).map(([what, most]) =>
    `${what}: ${sizes[what]} bytes of ${most} (${((100 * sizes[what]) / most).toFixed(1)} %)`);
  const over = Object.entries(BUDGET).filter(([what, most]) => sizes[what] > most)
    .map(([what, most]) => `${what} is ${sizes[what] - most} bytes over its budget of ${most}`);
  return { lines, over };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [program, singleFile, report] = process.argv.slice(2);
  const { lines, over } = judge(measure(program, singleFile));
  if (over.length > 0) {
    console.error(`The browser edition grew past its size budget (scripts/size-budget.mjs):\n  ${over.join('\n  ')}`);
    process.exit(1);
  }
  if (report) writeFileSync(report, `${lines.join('\n')}\n`);
}
