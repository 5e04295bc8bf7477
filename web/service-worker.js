// Keeps this version of the app in a cache of its own, so that it opens without a network
// after one visit. The build writes app-files.js: the version and every file of the app.
importScripts('app-files.js');

// Each copy of the app on a host (in the root or in a folder) has caches of its own, named by
// its scope, so that a new version of one copy deletes only that copy's older caches.
const cachePrefix = `trivelda ${new URL(self.registration.scope).pathname} `;
const cacheName = cachePrefix + self.appVersion;
// The one cache that all copies shared before ("trivelda-0.1.0-1a2b3c4d5e6f").
const sharedCache = /^trivelda-\d/;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    // Revalidated with the server, never taken unchecked from the HTTP cache: a file the page
    // has just loaded costs no second download, and no file of another version slips in.
    await cache.addAll(self.appFiles.map((file) => new Request(file, { cache: 'no-cache' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      const older = name.startsWith(cachePrefix) || sharedCache.test(name);
      if (older && name !== cacheName) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The cached copy of a request: a folder ("site/", "site/en/support/", or "site" without its
// slash) stands for its index.html.
async function cached(request) {
  const cache = await caches.open(cacheName);
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  const candidates = [url.href];
  if (url.pathname.endsWith('/')) candidates.push(`${url.href}index.html`);
  else if (!/\.[a-z0-9]+$/i.test(url.pathname)) candidates.push(`${url.href}/index.html`);
  for (const candidate of candidates) {
    const response = await cache.match(candidate);
    if (response) return response;
  }
  return null;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => (await cached(request)) ?? fetch(request))());
});
