// Makes the single offline file of the browser edition from the built site: the page with
// its style, the font, every script and the program (the .wasm) inside one HTML file that
// runs opened straight from the disk (file://), with no server.
//   node scripts/inline-site.mjs build/web/site build/web/molvap.html
// A browser loads no module script from file:// (Chromium refuses them outright), and no
// fetch() of a file either, so the page's modules become one classic script, each module a
// function scope that hands its exports to the modules after it, and the program comes out
// of the page's own text through web/program.js's stand-in below.
// The file carries its own security policy in place of the site's: the site allows only
// scripts and styles loaded from itself, and here everything is inline, so the policy names
// this file's scripts and style by their SHA-256 hashes: nothing else runs, and nothing is
// loaded from outside the file.
import { createHash } from 'node:crypto';
import { existsSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { bundleModules, styleWithoutComments } from './bundle-modules.mjs';

const [site, output] = process.argv.slice(2);
if (!site || !output) {
  console.error('usage: node scripts/inline-site.mjs SITE OUTPUT');
  process.exit(2);
}

const read = (name) => readFileSync(join(site, name));
const base64 = (name) => read(name).toString('base64');

function fail(message) {
  console.error(`inline-site: ${message}`);
  process.exit(1);
}

// Every language travels in the file: the catalogues and painted texts of lang/ and the
// help books of help/<code>/, by the paths the page asks for them (web/language.js). Only
// the one the page speaks is decoded. They are packed with gzip, which the browser unpacks
// itself (DecompressionStream): the painted texts are pictures of mostly empty pixels, and
// all ten languages as they are would make the file twice as large.
function languageFiles() {
  const files = {};
  const add = (path) => { files[path] = gzipSync(read(path), { level: 9 }).toString('base64'); };
  // The languages of the chooser (lang/index.json): the test builds' pseudo-languages stay
  // on the served site for the tests, and would be a sixth of a file a class never uses.
  const lang = join(site, 'lang');
  if (existsSync(lang)) {
    const codes = JSON.parse(read('lang/index.json').toString('utf8')).map((language) => language.code);
    for (const code of codes) for (const kind of ['mo', 'stamps']) add(`lang/${code}.${kind}`);
  }
  const help = join(site, 'help');
  if (existsSync(help)) {
    for (const code of readdirSync(help).sort()) {
      for (const name of readdirSync(join(help, code)).sort()) {
        if (name.endsWith('.html')) add(`help/${code}/${name}`);
      }
    }
  }
  return files;
}

// The program's module, taken from the page's text instead of fetched, and the site's other
// files likewise; one the file lacks answers as a server would, 404.
const PROGRAM_MODULE = `
const PROGRAM = '${base64('molvap.wasm')}';
const bytesOf = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
export function fetchProgram() {
  return Promise.resolve(new Response(bytesOf(PROGRAM), { headers: { 'Content-Type': 'application/wasm' } }));
}
const SITE_FILES = ${JSON.stringify(languageFiles())};
export function fetchSiteFile(path) {
  if (!(path in SITE_FILES)) return Promise.resolve(new Response(null, { status: 404, statusText: 'Not Found' }));
  // A browser without it (Safari before 16.4) stays in English, as with a file that failed.
  if (typeof DecompressionStream !== 'function') {
    return Promise.reject(new Error(\`this browser cannot unpack \${path} (no DecompressionStream)\`));
  }
  const packed = new Blob([bytesOf(SITE_FILES[path])]).stream();
  return Promise.resolve(new Response(packed.pipeThrough(new DecompressionStream('gzip'))));
}
`;

// The modules as the page's sources have them (site/main.js is the site's own bundle of
// them), and the constants the build wrote into the site.
const PAGE_SOURCES = fileURLToPath(new URL('../web/', import.meta.url));
// The file keeps no service worker: there is no site to keep, and from file:// there are no
// workers at all.
const NO_WORKER = `export function keepOffline() {}\n`;
function sourceOf(name) {
  if (name === 'program.js') return PROGRAM_MODULE;
  if (name === 'offline.js') return NO_WORKER;
  return existsSync(join(PAGE_SOURCES, name)) ? readFileSync(join(PAGE_SOURCES, name), 'utf8')
                                              : read(name).toString('utf8');
}

let modules;
try {
  modules = bundleModules(sourceOf, { compact: true });
} catch (error) {
  fail(error.message);
}
// One async function holds them all: main.js waits for the program at its top level.
let script = `(async () => {\n'use strict';\n${modules}})()` +
             `.catch((error) => console.error(error));\n`;
// A script's text must not end its element early.
const inlineScript = (text) => text.replace(/<\/(script)/gi, '<\\/$1').replace(/<!--/g, '<\\!--');
script = inlineScript(script);
// The start check stays a script of its own, apart from the modules: it must run in a
// browser that cannot read them.
const startCheck = inlineScript(read('startcheck.js').toString('utf8'));

// The fonts, cut to the page's texts (scripts/subset-fonts.py): DejaVu Sans, and the Chinese
// face that only a page showing Chinese decodes.
const FONTS = ['DejaVuSans.woff2', 'WenQuanYiMicroHei.woff2'];
let css = styleWithoutComments(read('molvap.css').toString('utf8'));
for (const font of FONTS) {
  const link = `url("${font}")`;
  if (!css.includes(link)) fail(`molvap.css has no ${link}`);
  css = css.replace(link, () => `url("data:font/woff2;base64,${base64(font)}")`);
  if (css.includes(font)) fail(`molvap.css names ${font} in a way this script does not know`);
}

let html = read('index.html').toString('utf8');
const replaceOnce = (pattern, replacement, what) => {
  if (!pattern.test(html)) fail(`index.html has no ${what}`);
  html = html.replace(pattern, () => replacement);
};
// Each font's licence asks to travel with every copy of the font.
const licence = ['DejaVu-LICENSE.txt', 'WenQuanYi-LICENSE.txt']
  .map((name) => read(name).toString('utf8').replace(/--/g, '- -')).join('\n');
replaceOnce(/(?:<!--(?:(?!-->)[^])*-->\n)?<link rel="preload" href="molvap\.wasm"[^>]*>\n?/, '', 'program preload');
// The single script holds the start too.
replaceOnce(/<script type="module" src="start\.js" async><\/script>\n?/, '', 'start script');
replaceOnce(/<link rel="preload" href="DejaVuSans\.woff2"[^>]*>\n?/, '', 'font preload');
// The installed app's manifest and home-screen icon are the served site's alone.
replaceOnce(/(?:<!--(?:(?!-->)[^])*-->\n)?<link rel="manifest"[^>]*>\n?/, '', 'manifest');
replaceOnce(/<link rel="apple-touch-icon"[^>]*>\n?/, '', 'home-screen icon');
// The tab's icons travel inside the file as well; without them a browser asks the server it
// came from for /favicon.ico.
const ICON = /<link rel="icon" href="(icon-\d+\.png)"/g;
if (!ICON.test(html)) fail('index.html has no icon');
html = html.replace(ICON, (link, name) => link.replace(name, `data:image/png;base64,${base64(name)}`));
// What the policy hashes is each element's text exactly as it stands in the file.
const hash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
const styleText = `\n${css}`;
const scriptTexts = [`\n${startCheck}`, `\n${script}`];
if ([styleText, ...scriptTexts].some((text) => text.includes('\r'))) fail('a carriage return would change a hash');
const policy = ["default-src 'none'", `script-src ${scriptTexts.map(hash).join(' ')} 'wasm-unsafe-eval'`,
                `style-src ${hash(styleText)}`, 'font-src data:', 'img-src data:', "object-src 'none'",
                "base-uri 'none'", "form-action 'none'"].join('; ');
replaceOnce(/(?:<!--(?:(?!-->)[^])*-->\n)?<meta http-equiv="Content-Security-Policy" content="[^"]*">/,
            `<!-- Only this file's own scripts and style run, named by their hashes. -->\n` +
            `<meta http-equiv="Content-Security-Policy" content="${policy}">`, 'security policy');
replaceOnce(/<link rel="stylesheet" href="molvap\.css">/, `<style>${styleText}</style>`, 'style sheet');
replaceOnce(/<script src="startcheck\.js" defer><\/script>/, `<script>${scriptTexts[0]}</script>`,
            'start check');
replaceOnce(/<script type="module" src="main\.js"><\/script>\n?/, '', 'main script');
// A classic script runs where it stands: after the lab's elements, as a module would.
replaceOnce(/<\/body>/, `<script>${scriptTexts[1]}</script>\n</body>`, 'body end');
// After the character set, which a browser looks for in the first 1,024 bytes only.
replaceOnce(/<meta charset="utf-8">\n/, `<meta charset="utf-8">\n<!-- Molvap in one file: the page, its scripts and the program.\n` +
            `The fonts inside it, DejaVu Sans and WenQuanYi Micro Hei, come with these licences:\n\n${licence}-->\n`, 'character set');

const leftover = html.match(/(?:src|href)="(?!data:|#)[^"]*"/);
if (leftover) fail(`the page still loads ${leftover[0]}`);
writeFileSync(output, html);
console.log(`Built ${output} (${Buffer.byteLength(html)} bytes)`);
