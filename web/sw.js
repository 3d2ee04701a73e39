// The page's service worker: it keeps this build's files, so the game starts without a
// network after the first visit. The build writes its name and its files in (the game's
// files are named by their content). The page itself is asked of the network first, so
// a new build is found as soon as it is served; a new build is a new worker, which takes
// its files into a cache of its own and drops the old ones.
const build = "";
const files = [];
const cacheName = `gatewatch-${build}`;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith("gatewatch-") && name !== cacheName) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The page: the network's copy (kept for the next time offline), else the kept one. The
// rest: the kept copy, else the network's.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  if (request.mode === "navigate") {
    event.respondWith((async () => {
      try {
        const response = await fetch(request);
        if (response.ok) (await caches.open(cacheName)).put("./", response.clone());
        return response;
      } catch (error) {
        const kept = await caches.match("./", { cacheName });
        if (kept) return kept;
        throw error;
      }
    })());
    return;
  }
  event.respondWith(caches.match(request, { cacheName, ignoreSearch: true }).then((kept) => kept || fetch(request)));
});
