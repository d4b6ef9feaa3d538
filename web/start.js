// What the page asks for before anything else of it runs: the program's compile, which takes
// longest of the start, and the reader's language's catalogue, painted texts and help books.
// The served page loads this module on its own, ahead of the rest of its script and without
// waiting for the page to be read, so that the compile and the transfers go on while the
// rest arrives and sets itself up; main.js imports it first, and in the single offline file
// it runs first (scripts/bundle-modules.mjs).
import { chosenCode, loadLanguage } from './language.js';
import { fetchProgram } from './program.js';

// A failure is the start's to report (main.js), not an unhandled one here.
export const compiling = (async () => WebAssembly.compileStreaming(fetchProgram()))();
compiling.catch(() => {});

// The page's font is on its way (a preload), but a browser decodes it only once a text asks
// for it: left to the lab's first frame, that frame would show the texts in a fallback face
// and lay out and paint them all again a few ms later. Asked for now, it is ready before the
// program has compiled.
document.fonts?.load('0.75rem "Molvap DejaVu Sans"').catch(() => {});

// The language is chosen from the page's chooser, so once the page has been read: that is
// before the page's deferred scripts run, main.js among them. English asks for nothing.
const pageRead = document.readyState !== 'loading' ? Promise.resolve()
  : new Promise((read) => document.addEventListener('readystatechange', read, { once: true }));
export const languageLoading = pageRead.then(() => loadLanguage(chosenCode()));
