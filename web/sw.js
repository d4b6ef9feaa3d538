// The site's service worker: it keeps this build's files (BUILD, which the build writes
// above) so that the page starts without the network, and answers the page from them. Each
// build's files stand in a cache of their own, filled whole before the build's worker takes
// over and emptied when the next one has: the page is always one build's, and file names
// carry their contents' hashes, so no two builds' files are ever taken for each other.
// Nothing from another site is kept, and nothing the page did not ask for: the files every
// start loads when the worker is installed, then each further file of the build (another
// language's, the Chinese font) the first time the page asks for it.
const CACHE = `molvap-${BUILD.version}`;
const SCOPE = new URL(self.registration.scope);
const address = (path) => new URL(path, SCOPE).href;
const PAGE = address('./');
const FILES = new Set(BUILD.files.map(address));

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    // The page as the server has it now: it must be this build's page, not a newer one that
    // came while this worker was fetched, or the build would be a mix.
    const page = await fetch(PAGE, { cache: 'no-cache' });
    if (!page.ok || !(await page.clone().text()).includes(BUILD.main)) {
      throw new Error('the server has another build than this worker\'s');
    }
    const cache = await caches.open(CACHE);
    await cache.addAll(BUILD.start.map(address));
    await cache.put(PAGE, page);
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('molvap-') && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// A file of this build that the page asked for before the worker answered it (a language's
// files on the first visit): the page names them once the worker is ready.
self.addEventListener('message', (event) => {
  const asked = Array.isArray(event.data?.keep) ? event.data.keep : [];
  event.waitUntil(Promise.all(asked.map((url) => (FILES.has(url) ? kept(url) : null))));
});

async function kept(url) {
  const cache = await caches.open(CACHE);
  const found = await cache.match(url);
  if (found) return found;
  const response = await fetch(url);
  if (response.ok) await cache.put(url, response.clone());
  return response;
}

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== SCOPE.origin) return;
  // The page, whatever its query (?lang=de, ?seed=1) and its fragment (a state link).
  if (request.mode === 'navigate') {
    if (url.pathname === SCOPE.pathname || url.pathname === `${SCOPE.pathname}index.html`) {
      event.respondWith(caches.open(CACHE).then((cache) => cache.match(PAGE))
        .then((page) => page ?? fetch(request)));
    }
    return;
  }
  const plain = `${url.origin}${url.pathname}`;
  if (FILES.has(plain)) event.respondWith(kept(plain));
});
