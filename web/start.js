// What the page asks for before anything else of it runs: the program's compilation, and
// the reader's language's catalogue, painted texts and help books. main.js imports this
// first, so that in the page's one script (scripts/bundle-modules.mjs) it runs before every
// other module: the compile and the language's transfers then go on while the rest of the
// page sets itself up, rather than after it.
import { chosenCode, loadLanguage } from './language.js';
import { fetchProgram } from './program.js';

// Of everything before the first paint the compile takes longest. A failure is the start's
// to report (main.js), not an unhandled one here.
export const compiling = (async () => WebAssembly.compileStreaming(fetchProgram()))();
compiling.catch(() => {});

// English asks for nothing.
export const languageLoading = loadLanguage(chosenCode());
