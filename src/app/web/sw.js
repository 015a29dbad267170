// The game's service worker: keeps one build's files, all of them or none, so the game plays
// with the network off and two builds never meet in one page. scripts/web-bundle fills in
// the build and its files with their SHA-256.
//
// - Install fetches every file anew and checks each against its digest; one that fails (a
//   host half way through a deploy, a broken connection) fails the install, and the build
//   that was playing goes on playing from its own cache.
// - A new build waits until no page runs the old one, or until a page that is about to
//   start asks it to take over (pre.js), then drops every other build's cache.
// - Only its own caches: the saved progress lives in IndexedDB, which this never opens.
'use strict';

const BUILD = '@BUILD@';
const FILES = @FILES@;
const CACHE_PREFIX = 'quillory-';
const CACHE = CACHE_PREFIX + BUILD;
const PATHS = new Set(FILES.map((f) => f.path));

const urlOf = (path) => new URL(path, self.registration.scope).href;

const hex = (buffer) =>
  Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');

async function fetchChecked(file) {
  // no-cache: the browser's HTTP cache may hold a file of another build.
  const response = await fetch(urlOf(file.path), { cache: 'no-cache', credentials: 'same-origin' });
  if (!response.ok) throw new Error(`${file.path}: HTTP ${response.status}`);
  const body = await response.arrayBuffer();
  const digest = hex(await crypto.subtle.digest('SHA-256', body));
  if (digest !== file.sha256) throw new Error(`${file.path} is not a file of build ${BUILD}`);
  const type = response.headers.get('Content-Type') || 'application/octet-stream';
  return new Response(body, { headers: { 'Content-Type': type } });
}

async function fill() {
  const responses = await Promise.all(FILES.map(fetchChecked));
  // Written only once every file is here and checked: the cache never holds part of a build.
  const cache = await caches.open(CACHE);
  await Promise.all(FILES.map((f, i) => cache.put(urlOf(f.path), responses[i])));
}

self.addEventListener('install', (event) => {
  event.waitUntil(fill().catch(async (error) => {
    await caches.delete(CACHE);
    console.warn(`quillory: build ${BUILD} was not installed: ${error.message}`);
    throw error;
  }));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(CACHE_PREFIX) && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// A page starting while this build waits asks it to take over; it does unless another
// window still plays the old build, which must not have its files swapped under it.
self.addEventListener('message', (event) => {
  if (!event.data || event.data.type !== 'take-over' || !event.source) return;
  event.waitUntil((async () => {
    const windows = await self.clients.matchAll({ type: 'window' });
    if (windows.length <= 1) {
      await self.skipWaiting();
    } else {
      event.source.postMessage({ type: 'stay', build: BUILD });
    }
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  let path = url.pathname.slice(scope.pathname.length);
  if (request.mode === 'navigate' && path === '') path = 'index.html';
  if (!PATHS.has(path)) return;  // not part of the build (the banner's catalogue): the network
  event.respondWith((async () => {
    const hit = await caches.match(urlOf(path), { cacheName: CACHE });
    // Only on the visit that installs this build, before its files are all in.
    return hit || fetch(request);
  })());
});
