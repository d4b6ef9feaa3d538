// Fetches and compiles the page's program as main.js does, then fills one rectangle: what
// is left of a first paint once the page's own work is taken away. Says so in window.bare.
// ?program= names the file as the site names it (its content's hash in the name), so that a
// server that keeps such files for a year keeps the bare page's program as the page's.
const name = new URLSearchParams(window.location.search).get('program') ?? 'molvap.wasm';
const program = await WebAssembly.compileStreaming(fetch(name));
const context = document.getElementById('scene').getContext('2d');
context.fillStyle = '#3874d8';
context.fillRect(0, 0, 640, 480);
window.bare = { ready: true, exports: WebAssembly.Module.exports(program).length };
