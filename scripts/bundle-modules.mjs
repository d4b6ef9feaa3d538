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

// A stylesheet without its comments, for the single offline file, which carries the sheet
// in its own text: quoted strings (a content: "\2713", a url("data:...")) are kept whole.
export function styleWithoutComments(source) {
  let out = '';
  for (let i = 0; i < source.length;) {
    const c = source[i];
    if (c === '"' || c === "'") {
      let end = i + 1;
      while (end < source.length && source[end] !== c) end += source[end] === '\\' ? 2 : 1;
      out += source.slice(i, end + 1);
      i = end + 1;
    } else if (c === '/' && source[i + 1] === '*') {
      const end = source.indexOf('*/', i + 2);
      if (end < 0) throw new Error('a comment that does not end');
      i = end + 2;
      // The line the comment stood on goes with it when nothing else is there.
      if (/(^|\n)[ \t]*$/.test(out) && source[i] === '\n') {
        out = out.replace(/[ \t]*$/, '');
        i += 1;
      }
    } else {
      out += c;
      i += 1;
    }
  }
  return out;
}

export const variable = (name) => `module_${name.replace(/\W/g, '_')}`;

// The text of a script without its comments and indentation, for the page to fetch and
// parse less: a scan that knows strings, template literals (and the code in their ${}),
// and regular expression literals, so that nothing inside them is taken for a comment.
// Line breaks stay where a comment stood, so that no statement runs into the next.
export function withoutComments(source) {
  let out = '';
  let i = 0;
  // What the last code was, to tell a regular expression from a division.
  let last = '';
  const templates = [];  // for each template literal we are in the code of: its brace depth
  const regexCanStart = () => last === '' || /[(,=:[!&|?{};+\-*%<>~^]$/.test(last) ||
    /\b(?:return|typeof|case|in|of|new|delete|void|throw|else|do|yield|await)$/.test(last);
  const copyQuoted = (quote) => {
    const start = i++;
    while (i < source.length && source[i] !== quote) {
      if (source[i] === '\\') ++i;
      else if (source[i] === '\n') throw new Error('a line break in a string');
      ++i;
    }
    out += source.slice(start, ++i);
  };
  // From a backtick or a } that ends a ${}, to the next ${ or the closing backtick.
  const copyTemplate = () => {
    const start = i++;
    while (i < source.length && source[i] !== '`' && !(source[i] === '$' && source[i + 1] === '{')) {
      if (source[i] === '\\') ++i;
      ++i;
    }
    if (source[i] === '`') {
      out += source.slice(start, ++i);
      last = '`';
    } else {
      i += 2;
      out += source.slice(start, i);
      templates.push(0);
      last = '{';
    }
  };
  // A line's end in the code (a template's own lines are copied whole): no blank lines, no
  // spaces at either end of a line.
  const endLine = () => {
    out = out.replace(/[ \t]+$/, '');
    if (out !== '' && !out.endsWith('\n')) out += '\n';
    if (/[\w$]$/.test(last)) last += ' ';
  };
  while (i < source.length) {
    const c = source[i];
    if (c === '/' && source[i + 1] === '/') {
      while (i < source.length && source[i] !== '\n') ++i;
    } else if (c === '/' && source[i + 1] === '*') {
      const end = source.indexOf('*/', i + 2);
      if (end < 0) throw new Error('a comment that does not end');
      const breaks = source.slice(i, end).includes('\n');
      i = end + 2;
      if (breaks) endLine();
    } else if (c === '"' || c === "'") {
      copyQuoted(c);
      last = c;
    } else if (c === '`') {
      copyTemplate();
    } else if (c === '}' && templates.length > 0 && templates.at(-1) === 0) {
      templates.pop();
      copyTemplate();
    } else if (c === '/' && regexCanStart()) {
      const start = i++;
      let inClass = false;
      while (i < source.length && (inClass || source[i] !== '/')) {
        if (source[i] === '\\') ++i;
        else if (source[i] === '[') inClass = true;
        else if (source[i] === ']') inClass = false;
        else if (source[i] === '\n') throw new Error('a line break in a regular expression');
        ++i;
      }
      ++i;
      while (/[a-z]/.test(source[i] ?? '')) ++i;
      out += source.slice(start, i);
      last = 'x';
    } else if (c === '\n') {
      ++i;
      endLine();
    } else if ((c === ' ' || c === '\t') && (out === '' || out.endsWith('\n'))) {
      ++i;
    } else {
      if (templates.length > 0 && c === '{') ++templates[templates.length - 1];
      if (templates.length > 0 && c === '}') --templates[templates.length - 1];
      out += c;
      if (!/\s/.test(c)) last = (/[\w$]/.test(c) ? last.replace(/[^\w$]+$/, '') : '') + c;
      else if (/[\w$]$/.test(last)) last += ' ';
      ++i;
    }
  }
  out = out.replace(/[ \t]+$/, '');
  return out.endsWith('\n') ? out : `${out}\n`;
}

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

// The modules from `entry` on, each wrapped, to run where an await may stand at the top
// (a module, or an async function). `sourceOf(name)` gives a module's text. The modules in
// `provided` are left out: the script they are bundled in gives them to this one. With
// `compact`, without their comments (withoutComments).
export function bundleModules(sourceOf, { entry = 'main.js', provided = [], compact = false } = {}) {
  const done = new Map(provided.map((name) => [name, null]));
  const text = compact ? (name) => withoutComments(sourceOf(name)) : sourceOf;
  return [...ordered(text, entry, done)].filter(([name]) => !provided.includes(name))
    .map(([name, module]) => wrap(name, module)).join('\n');
}

// The names of the modules bundled from `entry` on, in their order.
export function moduleNames(sourceOf, entry) {
  return [...ordered(sourceOf, entry).keys()];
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
