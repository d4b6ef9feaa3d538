// The browser edition's size budget: the program raw and as gzip sends it, and the single
// offline file with every language inside. The build stops when one has grown past its
// budget, naming it and by how much; scripts/web-bench.mjs prints the same table.
//   node scripts/size-budget.mjs PROGRAM SINGLE_FILE [REPORT]
import { readFileSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

// Bytes. Raise one only with the reason in the commit that needs it. The program is compiled
// and optimized for size and carries its painted English texts as packed runs; with the data
// graph it is 406 KB (153 KB as gzip sends it): the graph's code, its painted captions in
// four pressure units and the handlers that may wait (Asyncify's share) are what stands above
// the 150 000 B once aimed at, which the features merged since were not measured against.
// The single file carries the ten languages the chooser offers.
export const BUDGET = Object.freeze({
  'molvap.wasm, raw': 420_000,
  'molvap.wasm, gzip': 156_000,
  'molvap.html, the single offline file': 1_500_000,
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
