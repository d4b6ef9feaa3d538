// The page's modules as one script: each module a function scope that hands its exports to
// the modules after it, in an order where each comes after those it imports, from main.js.
// The site serves them so (node scripts/bundle-modules.mjs OUTPUT DIR...: the modules are
// looked for in the DIRs in turn), because a browser finds a module's imports only once it
// has that module, and fetches the page's fifteen in five rounds one after the other before
// the program can even be fetched; the offline file (scripts/inline-site.mjs) wraps the
// same in one classic script.
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

// The forms of import and export the page's modules use; any other stops the build rather
// than giving a page that fails in the browser.
const IMPORT = /^import\s*\{([^}]*)\}\s*from\s*'\.\/([\w-]+\.js)';[ \t]*$/gm;
const EXPORT = /^export\s+(?:(?:async\s+)?function\*?|class|const|let)\s+([\w$]+)/gm;

// Modules in an order where each comes after those it imports, from `name`.
function ordered(sourceOf, name, done = new Map(), visiting = new Set()) {
  if (done.has(name)) return done;
  if (visiting.has(name)) throw new Error(`${name} imports itself through others`);
  visiting.add(name);
  const source = sourceOf(name);
  const imports = [...source.matchAll(IMPORT)].map(([, names, from]) => ({ names, from }));
  for (const { from } of imports) ordered(sourceOf, from, done, visiting);
  done.set(name, { source, imports });
  return done;
}

const variable = (name) => `module_${name.replace(/\W/g, '_')}`;

function wrap(name, { source, imports }) {
  const body = source.replace(IMPORT, '').replace(/^export\s+(?=(?:async\s+)?function|class|const|let)/gm, '');
  if (/^\s*(import|export)\b/m.test(body)) throw new Error(`${name}: an import or export this script does not know`);
  const exported = [...source.matchAll(EXPORT)].map(([, exportName]) => exportName);
  const bindings = imports.map(({ names, from }) => {
    const list = names.split(',').map((part) => part.trim()).filter(Boolean)
      .map((part) => part.replace(/^([\w$]+)\s+as\s+([\w$]+)$/, '$1: $2'));
    return `const { ${list.join(', ')} } = ${variable(from)};\n`;
  }).join('');
  return `// ${name}\nconst ${variable(name)} = await (async () => {\n${bindings}${body}\n` +
         `return { ${exported.join(', ')} };\n})();\n`;
}

// The modules from main.js on, each wrapped, to run where an await may stand at the top
// (a module, or an async function). `sourceOf(name)` gives a module's text.
export function bundleModules(sourceOf) {
  return [...ordered(sourceOf, 'main.js')].map(([name, module]) => wrap(name, module)).join('\n');
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [output, ...folders] = process.argv.slice(2);
  if (!output || folders.length === 0) {
    console.error('usage: node scripts/bundle-modules.mjs OUTPUT DIR...');
    process.exit(2);
  }
  const sourceOf = (name) => {
    const folder = folders.find((candidate) => existsSync(join(candidate, name)));
    if (!folder) throw new Error(`no ${name} in ${folders.join(' or ')}`);
    return readFileSync(join(folder, name), 'utf8');
  };
  try {
    writeFileSync(output, `// The page's modules in one (scripts/bundle-modules.mjs); their sources are web/*.js.\n` +
                          bundleModules(sourceOf));
  } catch (error) {
    console.error(`bundle-modules: ${error.message}`);
    process.exit(1);
  }
}
