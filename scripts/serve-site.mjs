// Serves the built site as docs/browser.md tells a school's server to: each file with its
// type; the .br or .gz beside it in its place, with Content-Encoding, when the browser
// accepts that encoding; files whose names carry their content's hash kept for a year, the
// page and the service worker asked again every time.
//   node scripts/serve-site.mjs [SITE] [PORT]
import { createServer } from 'node:http';
import { existsSync, readFileSync, statSync } from 'node:fs';
import { extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.wasm': 'application/wasm',
  '.woff2': 'font/woff2', '.png': 'image/png', '.txt': 'text/plain; charset=utf-8',
  '.mo': 'application/octet-stream', '.stamps': 'application/octet-stream',
};
// name.0123456789ab.ext: the build's content hash (scripts/publish-site.mjs).
export const HASHED = /\.[0-9a-f]{12}\.[a-z0-9]+$/;

// The headers and the file to send for `path` in `site`, or null.
export function answer(site, path, acceptEncoding = '') {
  const file = join(site, path.endsWith('/') ? `${path}index.html` : path);
  if (!file.startsWith(site) || !existsSync(file) || !statSync(file).isFile()) return null;
  const headers = {
    'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream',
    'Cache-Control': HASHED.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache',
    'Vary': 'Accept-Encoding',
  };
  const accepted = acceptEncoding.split(',').map((part) => part.trim().split(';')[0]);
  for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
    if (accepted.includes(encoding) && existsSync(file + suffix)) {
      return { file: file + suffix, headers: { ...headers, 'Content-Encoding': encoding } };
    }
  }
  return { file, headers };
}

export function serveSite(site, port, host = '127.0.0.1') {
  const root = resolve(site);
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const found = request.method === 'GET' || request.method === 'HEAD'
      ? answer(root, path, request.headers['accept-encoding'] ?? '') : null;
    if (!found) {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('Not found\n');
      return;
    }
    response.writeHead(200, found.headers);
    response.end(request.method === 'HEAD' ? undefined : readFileSync(found.file));
  });
  return new Promise((done) => server.listen(port, host, () => done(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const site = process.argv[2] ?? 'build/web/site';
  const port = Number(process.argv[3] ?? 8000);
  await serveSite(site, port);
  console.log(`Serving ${site} at http://127.0.0.1:${port}/ (Ctrl+C stops)`);
}
