// The program's module as a response the page can compile while it arrives. The single
// offline file (scripts/inline-site.mjs) puts its own module here, with the program inside.
export function fetchProgram() {
  return fetch('molvap.wasm');
}
