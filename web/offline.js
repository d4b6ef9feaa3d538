// Installs the site's service worker (sw.js beside the page), which keeps the site's files
// so that the page starts again without the network. Where a browser has no workers, or
// refuses them (a private window, a policy, a page opened from the disk), the page runs as
// it does without one, and says nothing: nothing is missing for the lesson at hand. The
// single offline file (scripts/inline-site.mjs) puts an empty module here.
export async function keepOffline() {
  try {
    const workers = navigator.serviceWorker;
    if (!workers || !/^https?:$/.test(location.protocol)) return;
    await workers.register('sw.js', { scope: './', updateViaCache: 'none' });
    const ready = await workers.ready;
    // The files this visit loaded before the worker answered: a language's, a font.
    const loaded = performance.getEntriesByType('resource').map((entry) => entry.name)
      .filter((name) => new URL(name).origin === location.origin);
    ready.active?.postMessage({ keep: loaded });
  } catch (error) {
    console.info(`Molvap does not keep its files for offline use here: ${error.message}`);
  }
}
