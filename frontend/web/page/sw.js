// Keeps the page's files so that the app starts at once on any network, and without one. The kept
// copy answers every request; a new version is fetched whole in the background when the browser
// finds a changed worker (its version names the files' contents), and waits until the page asks it
// to take over, so that nothing changes under the learner's fingers.
var CACHE = 'soroban-@SOROBAN_SITE_VERSION@';
var FILES = ['./', 'index.html', 'page.js', 'soroban.js', 'soroban.wasm', 'manifest.webmanifest',
             'manifest.ja.webmanifest', 'icon.svg', 'icon-192.png', 'icon-512.png', 'icon-maskable-512.png',
             'apple-touch-icon.png'];

self.addEventListener('install', function(event) {
  // Past the browser's own cache: the files of this version, not copies of an older one.
  event.waitUntil(caches.open(CACHE).then(function(cache) {
    return cache.addAll(FILES.map(function(file) { return new Request(file, {cache: 'reload'}); }));
  }).then(function() {
    // The first version takes charge at once; a later one waits for the page.
    return self.registration.active ? undefined : self.skipWaiting();
  }));
});

self.addEventListener('message', function(event) {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('activate', function(event) {
  event.waitUntil(caches.keys().then(function(names) {
    return Promise.all(names.filter(function(name) {
      return name.indexOf('soroban-') === 0 && name !== CACHE;
    }).map(function(name) {
      return caches.delete(name);
    }));
  }).then(function() {
    return self.clients.claim();
  }));
});

self.addEventListener('fetch', function(event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  event.respondWith(caches.open(CACHE).then(function(cache) {
    return cache.match(request, {ignoreSearch: true}).then(function(kept) {
      return kept || fetch(request);
    });
  }));
});
