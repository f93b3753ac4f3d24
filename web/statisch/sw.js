// Keeps the site's own files for use without a network. Only requests to the
// site's own origin are ever answered; nothing is fetched from elsewhere.
const STAND = "__STAND__";
const DATEIEN = __DATEIEN__;
// Files kept only once they are first used (the teachers' course blocking).
const BEI_BEDARF = __BEI_BEDARF__;

self.addEventListener("install", (e) => {
  e.waitUntil(caches.open(STAND).then((c) => c.addAll(DATEIEN)).then(() => self.skipWaiting()));
});

// Schools put the page beside other web apps on their own site, and every app
// of an origin shares its caches: only older versions of this site's own files
// are removed, never a cache of another app.
const EIGENER_STAND = /^kurslotse-[0-9a-f]{16}$/;

self.addEventListener("activate", (e) => {
  e.waitUntil(
    caches.keys()
      .then((namen) => Promise.all(namen.filter((n) => n !== STAND && EIGENER_STAND.test(n)).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("fetch", (e) => {
  const url = new URL(e.request.url);
  if (e.request.method !== "GET" || url.origin !== self.location.origin) return;
  const spaeter = BEI_BEDARF.some((d) => new URL(d, self.registration.scope).pathname === url.pathname);
  e.respondWith(
    caches.open(STAND).then((c) =>
      // Only a query (the teachers' "?lehrer") needs the slower match that
      // looks past it; every other file is found by its address alone.
      c.match(e.request, { ignoreSearch: url.search !== "" }).then((treffer) => {
        if (treffer) return treffer;
        return fetch(e.request).then((antwort) => {
          if (spaeter && antwort.ok) c.put(e.request, antwort.clone()).catch(() => undefined);
          return antwort;
        });
      }),
    ),
  );
});
