// The program's module as a response the page can compile while it arrives, and the site's
// other files the page asks for (a language's catalogue, painted texts and help books).
// The single offline file (scripts/inline-site.mjs) puts its own module here, with the
// program and every language inside.
import { siteFile } from './sitefiles.js';

export function fetchProgram() {
  return fetch(siteFile('molvap.wasm'));
}

// `options` as fetch takes them: the help books ask for a low priority.
export function fetchSiteFile(path, options = undefined) {
  return fetch(siteFile(path), options);
}
