// Which language the page speaks, and bringing it in. A teacher's link (?lang=de) comes
// first, then the reader's own choice in the chooser, kept in this browser, then the
// browser's languages in their order, then English. English is written into the program
// and the page, so it loads nothing more; another language's catalogue, its painted texts
// and its help books are fetched while the program loads, and handed to the program before
// it starts. Whatever fails to arrive leaves the page in English, with the reason in the
// console: a page in the wrong language is better than none.
import { parseCatalogue, tr, useEntries } from './catalogue.js';
import { fetchSiteFile } from './program.js';

// Kept apart from the program's setting (molvap.dat): the language is the page's.
export const LANGUAGE_KEY = 'molvap.lang';
// The build's test languages: accented and longer, and right to left. A link may ask for
// them; the chooser does not offer them.
const PSEUDO_LOCALES = ['en_XA', 'ar_XB'];
// The help books as the program names them, by the file the site keeps each in.
const BOOKS = { molvap: 'molvap.HLP', winhelp: 'WINHELP.HLP' };

const chooser = () => document.getElementById('language');

// The site's languages, as the build wrote them into the chooser: code, name, direction
// and the help books translated so far.
function siteLanguages() {
  return [...(chooser()?.options ?? [])].filter((option) => option.value !== 'en')
    .map((option) => ({ code: option.value, name: option.textContent,
                        dir: option.getAttribute('dir') === 'rtl' ? 'rtl' : 'ltr',
                        books: (option.dataset.help ?? '').split(' ').filter((b) => b in BOOKS) }));
}

// "zh_CN" and "zh-cn" alike become "zh_cn": a browser writes a hyphen, the build an
// underscore, and neither is careful about case.
const normalized = (code) => code.toLowerCase().replace(/-/g, '_');

// The site's code that serves `wish` (a browser's "pt-BR"), "en" for English, or null, as
// the desktop matches its environment's (platform/LanguageChoice.cpp).
export function matchLanguage(wish, available) {
  const whole = normalized(String(wish ?? '').split(/[.@]/)[0]);
  if (!whole) return null;
  const find = (wanted) => available.find((code) => normalized(code) === wanted) ?? null;
  const found = find(whole);
  if (found) return found;
  // Simplified Chinese is also "zh", "zh-SG", "zh-Hans" or "zh-Hans-CN"; Traditional
  // ("zh-TW", "zh-Hant") is not served by it.
  if ((whole === 'zh' || whole === 'zh_sg' || whole.startsWith('zh_hans')) && find('zh_cn')) {
    return find('zh_cn');
  }
  const language = whole.split('_')[0];
  if (language === 'en') return 'en';
  if (find(language)) return find(language);
  // pt-PT asks for Portuguese: the one there is serves better than English.
  if (language === 'zh') return null;
  return available.find((code) => normalized(code).split('_')[0] === language) ?? null;
}

function storedChoice() {
  try {
    return window.localStorage?.getItem(LANGUAGE_KEY) ?? null;
  } catch {
    return null;
  }
}

// The code the page speaks: "en" or one of the site's.
export function chosenCode() {
  const real = siteLanguages().map(({ code }) => code);
  const asked = new URLSearchParams(window.location.search).get('lang');
  // A link that names a language the site lacks gets English, not the reader's own: the
  // one who wrote it wanted the page to look the same for everyone.
  if (asked !== null) return matchLanguage(asked, [...real, ...PSEUDO_LOCALES]) ?? 'en';
  const stored = storedChoice();
  if (stored !== null) {
    const match = matchLanguage(stored, real);
    if (match) return match;
  }
  for (const wish of navigator.languages ?? [navigator.language]) {
    const match = matchLanguage(wish, real);
    if (match) return match;
  }
  return 'en';
}

async function bytesOf(path, options = undefined) {
  const response = await fetchSiteFile(path, options);
  if (!response.ok) throw new Error(`${path}: ${response.status} ${response.statusText}`);
  return new Uint8Array(await response.arrayBuffer());
}

// The language `code` with everything the program needs of it; null for English, or when
// its catalogue cannot be had (said in the console). The painted texts may be missing:
// what the program then does about them is decided in handOver. The help books are not
// waited for: the lab's first frame needs only the catalogue and the painted texts, and the
// books' transfers and reading beside those held that frame back. `fetchBooks` asks for
// them, at a low priority, when it is first called (main.js, once that frame is on the
// screen), and gives the same promise at every call.
export async function loadLanguage(code) {
  if (code === 'en') return null;
  const site = siteLanguages().find((language) => language.code === code);
  const dir = site?.dir ?? (code === 'ar_XB' ? 'rtl' : 'ltr');
  const stamps = bytesOf(`lang/${code}.stamps`).catch((error) => error);
  const catalogue = bytesOf(`lang/${code}.mo`);
  catalogue.catch(() => {});
  let books = null;
  const fetchBooks = () => (books ??= Promise.all((site?.books ?? []).map(async (book) => {
    try {
      return { name: BOOKS[book], html: await bytesOf(`help/${code}/${book}.html`, { priority: 'low' }) };
    } catch (error) {
      console.warn(`Molvap shows the English help for ${book}: ${error.message}`);
      return null;
    }
  })).then((found) => found.filter(Boolean)));
  let mo;
  try {
    mo = await catalogue;
  } catch (error) {
    console.warn(`Molvap stays in English: the ${code} catalogue did not load (${error.message})`);
    return null;
  }
  const entries = parseCatalogue(mo);
  if (!entries) {
    console.warn(`Molvap stays in English: lang/${code}.mo is not a catalogue`);
    return null;
  }
  return { code, dir, mo, entries, stamps: await stamps, fetchBooks };
}

// Copies `bytes` into memory the program keeps for ever; the pointer, or 0.
function copyIn(exports, bytes) {
  const pointer = exports.molvap_alloc(bytes.length);
  if (pointer) new Uint8Array(exports.memory.buffer, pointer, bytes.length).set(bytes);
  return pointer;
}

// Gives the freshly initialized program `language` before it starts; false when it stays
// in English (the reason is in the console). Its help books follow with handOverBooks.
export function handOver(exports, language) {
  if (!language) return false;
  const { code, mo, stamps } = language;
  const codeBytes = new TextEncoder().encode(code);
  // The program stamps its painted texts from a table: with the export there, a language
  // without its table would stop the program at the first label it paints.
  if (exports.molvap_use_stamps) {
    if (stamps instanceof Error) {
      console.warn(`Molvap stays in English: the ${code} painted texts did not load (${stamps.message})`);
      return false;
    }
    if (!exports.molvap_use_stamps(copyIn(exports, stamps), stamps.length)) {
      console.warn(`Molvap stays in English: lang/${code}.stamps was refused`);
      return false;
    }
  }
  if (!exports.molvap_use_catalogue(copyIn(exports, codeBytes), codeBytes.length,
                                    copyIn(exports, mo), mo.length)) {
    console.warn(`Molvap stays in English: the program refused lang/${code}.mo`);
    return false;
  }
  return true;
}

// The help books of the language the program took (handOver), `books` as they came; the
// program looks a book up when it opens it, so they may come after the start.
export function handOverBooks(exports, books) {
  for (const { name, html } of books) {
    const nameBytes = new TextEncoder().encode(name);
    exports.molvap_register_help(copyIn(exports, nameBytes), nameBytes.length,
                                 copyIn(exports, html), html.length);
  }
}

// "pt_BR" as a page's lang attribute has it: "pt-BR".
const bcp47 = (code) => code.replace(/_/g, '-');

// The page's own texts and direction in `language` (English for null). The lab stays left
// to right (index.html): its scene is a picture, and its bars and values stand where the
// program paints.
export function speak(language) {
  useEntries(language?.entries ?? null);
  const root = document.documentElement;
  root.lang = language ? bcp47(language.code) : 'en';
  if (language?.dir === 'rtl') root.dir = 'rtl';
  else root.removeAttribute('dir');
  // The start check (a plain script, startcheck.js) says its words through this.
  window.molvapTr = language ? tr : undefined;
  if (language) document.title = tr('page', 'Molvap');
  const select = chooser();
  if (!select) return;
  const label = tr('language chooser', 'Language');
  select.setAttribute('aria-label', label);
  select.title = label;
  // A test language is not among the choices: none shows chosen, and the face names the
  // language it stands in for.
  select.value = language?.code ?? 'en';
  if (select.value === '') select.selectedIndex = -1;
  const face = select.closest('.language-choice')?.querySelector('.face');
  if (face) {
    face.textContent = select.selectedOptions[0]?.dataset.short ??
                       (language?.code ?? 'en').split('_')[0].toUpperCase();
  }
}

// Puts the chooser after the last entry of the first row of the menu bar with room for it,
// as tall as that row, CHOOSER_GAP after the entry where the row has that much room and at
// least LEAST_GAP after it where it has less (a touch screen's wide entries leave a phone's
// rows little). Where none has room (a bar of one row that only just holds its entries),
// an English page keeps its lab where it stood before there was a chooser and shows none
// until the window is wider or narrower; a page in another language makes room at the end
// of each row, and takes a row more for it if need be, so that a reader who cannot read it
// always has the way back.
const CHOOSER_GAP = 12;
const LEAST_GAP = 4;
export function placeChooser() {
  const box = chooser()?.closest('.language-choice');
  const bar = document.getElementById('menubar');
  if (!box || box.hidden || !bar) return;
  bar.classList.remove('makes-room');
  box.classList.remove('no-room');
  const rtl = pageDirection() === 'rtl';
  const outer = bar.getBoundingClientRect();
  const rows = new Map();
  for (const entry of bar.querySelectorAll(':scope > .entry')) {
    const { top, bottom, left, right } = entry.getBoundingClientRect();
    const row = rows.get(top) ?? { top, bottom, end: rtl ? Infinity : -Infinity };
    row.bottom = Math.max(row.bottom, bottom);
    row.end = rtl ? Math.min(row.end, left) : Math.max(row.end, right);
    rows.set(top, row);
  }
  const width = box.offsetWidth;
  // Whole pixels, as the chooser is placed: it never reaches past the bar's far end.
  const room = (row) => (rtl ? Math.floor(row.end) - Math.ceil(outer.left)
                             : Math.floor(outer.right) - Math.ceil(row.end));
  const fits = [...rows.values()].sort((a, b) => a.top - b.top)
    .find((row) => room(row) >= width + LEAST_GAP);
  if (fits || rows.size === 0) {
    // Just after the row's last entry, so that the bar's far end stays the bar's.
    const gap = fits ? Math.min(CHOOSER_GAP, room(fits) - width) : 0;
    box.style.top = `${fits ? fits.top - outer.top : 0}px`;
    box.style.height = fits ? `${fits.bottom - fits.top}px` : '';
    box.style.insetInlineStart = fits ? `${Math.ceil(rtl ? outer.right - fits.end : fits.end - outer.left) + gap}px` : '';
    box.style.insetInlineEnd = fits ? 'auto' : '';
    return;
  }
  box.style.insetInlineStart = '';
  box.style.insetInlineEnd = '';
  if (document.documentElement.lang === 'en') {
    box.classList.add('no-room');
    return;
  }
  document.documentElement.style.setProperty('--chooser-width', `${width + CHOOSER_GAP}px`);
  bar.classList.add('makes-room');
  const first = bar.querySelector(':scope > .entry');
  box.style.top = '0px';
  box.style.height = first ? `${first.offsetHeight}px` : '';
}

// The chooser while it shows, for the keyboard's rounds (focus.js, menubar.js); null where
// it has no room.
export function shownChooser() {
  const select = chooser();
  const box = select?.closest('.language-choice');
  return box && !box.hidden && !box.classList.contains('no-room') ? select : null;
}

// The direction the page's own boxes run in, for those placed inside the lab.
export const pageDirection = () => (document.documentElement.dir === 'rtl' ? 'rtl' : 'ltr');

// The chooser at the page's top: English and every language of the site, each by its own
// name. A choice is kept in this browser and the page loads again in it; a link's ?lang
// is dropped, or where the browser keeps nothing, replaced.
export function setUpChooser() {
  const select = chooser();
  if (!select) return;
  select.closest('.language-choice').hidden = false;
  select.addEventListener('change', () => {
    const url = new URL(window.location.href);
    url.searchParams.delete('lang');
    try {
      window.localStorage.setItem(LANGUAGE_KEY, select.value);
    } catch (error) {
      console.warn(`Molvap cannot keep the language in this browser (${error.name}): it goes in the address`);
      url.searchParams.set('lang', select.value);
    }
    window.location.replace(url.href);
  });
}
