// Makes the served site from the build's files: every file but the page (index.html) and the
// service worker (sw.js) named by its content's hash, so that a server may keep each for a
// year and a new build never meets an old file under the same name; the page's modules in
// one script (scripts/bundle-modules.mjs) that knows the hashed names of what it fetches;
// the web app manifest, in the page's languages where the browser reads localized
// manifests; the service worker with the build's list of files; and a .gz and a .br beside
// every file that compresses (all but the fonts and pictures), for servers that send them
// as they are.
//   node scripts/publish-site.mjs FILES SITE [--no-compress]
// FILES is what the build wrote (build/web/files, which the single offline file is made
// from); SITE is emptied and written anew (build/web/site).
import { createHash } from 'node:crypto';
import { mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { dirname, extname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { bundleModules, moduleNames, variable } from './bundle-modules.mjs';
import { parseCatalogue } from '../web/catalogue.js';

const SOURCES = fileURLToPath(new URL('../web/', import.meta.url));
const ROOT = fileURLToPath(new URL('../', import.meta.url));

// What the build writes that is no file of the site: the page's modules are bundled here
// from web/ with the build's constants.
const NOT_SERVED = new Set(['index.html', 'main.js', 'molvap.css', 'constants.js', 'helpbook.js',
                            'catalogue.js']);
// Already compressed: a .gz beside them would be no smaller.
const COMPRESSED = new Set(['.woff2', '.png']);
// The page's colours (web/molvap.css): its menu bar, and the white it stands on.
export const THEME_COLOUR = '#efefef';
export const BACKGROUND_COLOUR = '#ffffff';

const hashOf = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 12);
// "lang/de.mo" with hash h is "lang/de.h.mo".
export const hashedName = (path, bytes) => {
  const extension = extname(path);
  return `${path.slice(0, -extension.length)}.${hashOf(bytes)}${extension}`;
};

const filesUnder = (folder, base = folder) => readdirSync(folder, { withFileTypes: true }).flatMap((entry) =>
  (entry.isDirectory() ? filesUnder(join(folder, entry.name), base)
                       : [relative(base, join(folder, entry.name))]));

// The desktop entry's Comment says what the program is; its translations are the
// catalogues' (po/update-pot.sh collects it).
const DESCRIPTION = readFileSync(join(ROOT, 'packaging/org.molvap.Molvap.desktop'), 'utf8')
  .match(/^Comment=(.*)$/m)[1];
const NAME = 'Molvap';

// The manifest: start_url and scope are the site's folder, relative to the manifest beside
// the page, so that the app works under any path.
function manifest(files, icons) {
  const described = {};
  const named = {};
  const languages = JSON.parse(readFileSync(join(files, 'lang/index.json'), 'utf8'));
  for (const { code, dir } of languages) {
    const entries = parseCatalogue(new Uint8Array(readFileSync(join(files, 'lang', `${code}.mo`))));
    const tag = code.replace(/_/g, '-');
    const text = (english) => {
      const translated = entries?.get(english);
      if (!translated || translated === english) return null;
      return dir === 'rtl' ? { value: translated, dir } : translated;
    };
    if (text(DESCRIPTION)) described[tag] = text(DESCRIPTION);
    if (text(NAME)) named[tag] = text(NAME);
  }
  return {
    id: './',
    name: NAME,
    short_name: NAME,
    description: DESCRIPTION,
    lang: 'en',
    dir: 'ltr',
    start_url: './',
    scope: './',
    display: 'standalone',
    theme_color: THEME_COLOUR,
    background_color: BACKGROUND_COLOUR,
    icons: [
      { src: icons[192], sizes: '192x192', type: 'image/png' },
      { src: icons[512], sizes: '512x512', type: 'image/png' },
      { src: icons.maskable, sizes: '512x512', type: 'image/png', purpose: 'maskable' },
    ],
    ...(Object.keys(named).length > 0 ? { name_localized: named } : {}),
    ...(Object.keys(described).length > 0 ? { description_localized: described } : {}),
  };
}

export function publishSite(files, site, { compress = true } = {}) {
  rmSync(site, { recursive: true, force: true });
  const written = new Map();  // path in the site -> bytes
  const names = new Map();    // a file's plain path -> its path in the site
  const put = (plain, bytes, { hashed = true } = {}) => {
    const path = hashed ? hashedName(plain, bytes) : plain;
    written.set(path, bytes);
    names.set(plain, path);
    return path;
  };
  const read = (path) => readFileSync(join(files, path));

  // The files that name no other: as they are, under their hashes.
  for (const path of filesUnder(files).sort()) {
    if (NOT_SERVED.has(path)) continue;
    put(path, read(path));
  }
  // The installed app's icons, made from the program's icon (packaging/make_icons.py).
  const icons = {};
  for (const [key, source] of [[192, '192x192/molvap.png'], [512, '512x512/molvap.png'],
                               ['maskable', 'maskable/molvap-512.png']]) {
    const name = key === 'maskable' ? 'icon-maskable-512.png' : `icon-${key}.png`;
    icons[key] = put(name, readFileSync(join(ROOT, 'packaging/icons', source)));
  }

  // The style names the fonts.
  let css = read('molvap.css').toString('utf8');
  css = css.replace(/url\("([\w-]+\.woff2)"\)/g, (whole, font) => {
    if (!names.has(font)) throw new Error(`molvap.css names ${font}, which the build did not make`);
    return `url("${names.get(font)}")`;
  });
  put('molvap.css', Buffer.from(css));

  // The page's modules fetch the program and a language's files by these names.
  const fetched = Object.fromEntries([...names].filter(([plain]) =>
    plain === 'molvap.wasm' || /^(lang|help)\//.test(plain)));
  const siteFiles = `// The site's files by the names the page asks for them (scripts/publish-site.mjs).\n` +
    `const FILES = ${JSON.stringify(fetched)};\n` +
    `export const siteFile = (path) => FILES[path] ?? path;\n`;
  const sourceOf = (name) => {
    if (name === 'sitefiles.js') return siteFiles;
    if (name === 'constants.js') return read('constants.js').toString('utf8');
    return readFileSync(join(SOURCES, name), 'utf8');
  };
  // Two scripts: the start (start.js and what it imports), which asks for the program's
  // compile and the language's files as soon as the page is read, and the rest, which the
  // browser fetches and parses meanwhile and which takes the start's modules from it.
  const header = `// The page's modules (scripts/bundle-modules.mjs); their sources are web/*.js.\n`;
  const startModules = moduleNames(sourceOf, 'start.js');
  const started = startModules.map(variable).join(', ');
  const startScript = put('start.js', Buffer.from(`${header}${bundleModules(sourceOf, { entry: 'start.js', compact: true })}` +
                                                  `export { ${started} };\n`));
  put('main.js', Buffer.from(`${header}import { ${started} } from './${startScript}';\n` +
                             bundleModules(sourceOf, { provided: startModules, compact: true })));

  put('manifest.webmanifest', Buffer.from(`${JSON.stringify(manifest(files, icons), null, 2)}\n`));

  // The page: every file it names by its hashed name.
  let html = read('index.html').toString('utf8');
  html = html.replace(/(\s(?:src|href)=")([^"#:]+)(")/g, (whole, before, path, after) => {
    if (!names.has(path)) throw new Error(`index.html names ${path}, which is no file of the site`);
    return `${before}${names.get(path)}${after}`;
  });
  put('index.html', Buffer.from(html), { hashed: false });

  // The worker: this build's files, and those the page loads at every start, which it
  // keeps from the first visit on. The rest (another language's, the Chinese font, the
  // installed app's icons) it keeps once they are asked for.
  const startFiles = ['startcheck.js', 'start.js', 'main.js', 'molvap.css', 'molvap.wasm', 'DejaVuSans.woff2',
                      'icon-16.png', 'icon-32.png', 'manifest.webmanifest'].map((plain) => names.get(plain));
  const build = [...written.keys()].filter((path) => path !== 'index.html').sort();
  const version = hashOf(build.join('\n'));
  const worker = `// This build's files (scripts/publish-site.mjs); the worker itself is web/sw.js.\n` +
    `const BUILD = ${JSON.stringify({ version, page: 'index.html', main: names.get('main.js'), start: startFiles, files: build })};\n` +
    readFileSync(join(SOURCES, 'sw.js'), 'utf8');
  put('sw.js', Buffer.from(worker), { hashed: false });

  for (const [path, bytes] of written) {
    mkdirSync(dirname(join(site, path)), { recursive: true });
    writeFileSync(join(site, path), bytes);
    if (!compress || COMPRESSED.has(extname(path))) continue;
    writeFileSync(join(site, `${path}.gz`), gzipSync(bytes, { level: 9 }));
    writeFileSync(join(site, `${path}.br`), brotliCompressSync(bytes, {
      params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } }));
  }
  return { version, names };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [files, site, ...flags] = process.argv.slice(2);
  if (!files || !site) {
    console.error('usage: node scripts/publish-site.mjs FILES SITE [--no-compress]');
    process.exit(2);
  }
  try {
    const { version, names } = publishSite(files, site, { compress: !flags.includes('--no-compress') });
    console.log(`Published ${site}: build ${version}, ${names.size} files, ` +
                `${statSync(join(site, names.get('molvap.wasm'))).size} bytes of wasm`);
  } catch (error) {
    console.error(`publish-site: ${error.message}`);
    process.exit(1);
  }
}
