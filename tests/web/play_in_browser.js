// Plays the web build in Debian's headless chromium through puppeteer-core, the way a player
// on a phone would: touch taps and touch drags on the canvas, positions taken from the game's
// own `state` answer through the page's automation call. It serves the build itself (through
// scripts/web-serve, on the loopback address) so that it can take the server away for an
// offline visit and swap in a newer build for an update. Speed and size are bench/web's.
//
//   node tests/web/play_in_browser.js REPO_DIR BUILD_DIR SHOT_DIR
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');

const [repoDir, buildDir, shotDir] = process.argv.slice(2);
const chromium = process.env.QUILLORY_CHROMIUM || '/usr/bin/chromium';
// Sound runs without a tap here, so that the test can see it stop when the page is left.
const browserArgs = ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                     '--autoplay-policy=no-user-gesture-required'];
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const phoneAgent = 'Mozilla/5.0 (Linux; Android 14) Mobile';
let base = null;  // the server's address, set once it runs

function fail(message) {
  throw new Error(message);
}

async function command(page, line) {
  const answer = await page.evaluate((l) => window.quilloryCommand(l), line);
  if (!answer || answer.ok !== true) fail(`"${line}" was refused: ${JSON.stringify(answer)}`);
  return answer;
}

// Polls `state` until `test` holds; the last state is in the error when it never does.
async function waitForState(page, what, test, timeoutMs = 60000) {
  const until = Date.now() + timeoutMs;
  let state = null;
  while (Date.now() < until) {
    state = await command(page, 'state');
    if (test(state)) return state;
    await new Promise((r) => setTimeout(r, 100));
  }
  fail(`timed out waiting for ${what}; last state: ${JSON.stringify(state).slice(0, 2000)}`);
}

async function nextFrame(page) {
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
}

// Engine screen pixels (origin bottom-left, y up) to the page's CSS pixels.
async function toPage(page, state, screen) {
  const rect = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  return {
    x: rect.left + (screen[0] / state.screen.width) * rect.width,
    y: rect.top + (1 - screen[1] / state.screen.height) * rect.height,
  };
}

function button(state, name) {
  return (state.ui.buttons || []).find((b) => b.name === name && b.interactable);
}

const atMenu = (s) => s.scene === 'MainScene' && !!button(s, 'StartButton_Bridge');

// ---- the server, the build on it and the service worker ----

// The served folder is a link, so a newer build can be swapped in under the same address.
const siteRoot = fs.mkdtempSync(path.join(os.tmpdir(), 'quillory-web-test-'));
const siteLink = path.join(siteRoot, 'site');
let server = null;
let serverPort = 0;

function pointSiteAt(dir) {
  const next = `${siteLink}.next`;
  fs.rmSync(next, { force: true });
  fs.symlinkSync(dir, next);
  fs.renameSync(next, siteLink);
}

async function startServer() {
  server = childProcess.spawn('python3', [path.join(repoDir, 'scripts/web-serve'), siteLink,
                                          String(serverPort)], { stdio: ['ignore', 'pipe', 'inherit'] });
  const address = await new Promise((resolve, reject) => {
    let out = '';
    server.stdout.on('data', (d) => {
      out += d;
      const m = /^web: serving (http:\/\/127\.0\.0\.1:(\d+)\/)$/m.exec(out);
      if (m) resolve(m);
    });
    server.on('exit', (code) => reject(new Error(`the server stopped (${code}): ${out}`)));
  });
  serverPort = Number(address[2]);
  base = address[1];
}

async function stopServer() {
  if (!server) return;
  const gone = new Promise((r) => server.once('exit', r));
  server.kill();
  await gone;
  server = null;
}

function get(url, headers = {}) {
  return new Promise((resolve, reject) => {
    http.get(url, { headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers,
                                    body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

// What the server sends for each Accept-Encoding, and under which type.
async function serverChecks() {
  const wasm = fs.readFileSync(path.join(buildDir, 'quillory.wasm'));
  const cases = [
    { accept: 'gzip, deflate, br', coding: 'br' },
    { accept: 'gzip', coding: 'gzip' },
    { accept: 'br;q=0, gzip;q=0.5', coding: 'gzip' },
    { accept: '*', coding: 'br' },
    { accept: 'identity', coding: undefined },
    { accept: '', coding: undefined },
  ];
  for (const c of cases) {
    const res = await get(`${base}quillory.wasm`, c.accept ? { 'Accept-Encoding': c.accept } : {});
    const body = c.coding === 'br' ? zlib.brotliDecompressSync(res.body)
      : c.coding === 'gzip' ? zlib.gunzipSync(res.body) : res.body;
    if (res.status !== 200 || res.headers['content-encoding'] !== c.coding ||
        res.headers['content-type'] !== 'application/wasm' ||
        res.headers.vary !== 'Accept-Encoding' || !body.equals(wasm) ||
        Number(res.headers['content-length']) !== res.body.length) {
      fail(`Accept-Encoding "${c.accept}" got ${res.status} ${JSON.stringify(res.headers)}, ` +
           `${res.body.length} bytes`);
    }
  }
  const types = {
    '': 'text/html; charset=utf-8', 'manifest.webmanifest': 'application/manifest+json',
    'sw.js': 'text/javascript', 'quillory.js': 'text/javascript',
    'icons/icon-maskable-512.png': 'image/png', 'notices.txt': 'text/plain; charset=utf-8',
  };
  for (const [file, type] of Object.entries(types)) {
    const res = await get(`${base}${file}`, { 'Accept-Encoding': 'br' });
    if (res.status !== 200 || res.headers['content-type'] !== type) {
      fail(`${file || '/'} is served as ${res.status} ${res.headers['content-type']}, not ${type}`);
    }
  }
}

// A copy of the build as its next release: one file changed and the app bundled anew, so
// its version and its worker differ. `spoil` may then break it as a half-done deploy would.
function nextBuild(name, from, spoil) {
  const dir = path.join(siteRoot, name);
  fs.cpSync(from, dir, { recursive: true, filter: (f) => !/[/\\](node|shots|CMakeFiles)$/.test(f) });
  const page = path.join(dir, 'index.html');
  fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace('</body>', `<!-- ${name} -->\n</body>`));
  const version = fs.readFileSync(path.join(repoDir, 'CMakeLists.txt'), 'utf8')
    .match(/project\(quillory VERSION ([0-9.]+)/)[1];
  childProcess.execFileSync('python3', [path.join(repoDir, 'scripts/web-bundle'), dir,
    path.join(buildDir, 'app-icons'), path.join(repoDir, 'packaging/copyright'), version],
    { stdio: 'ignore' });
  if (spoil) spoil(dir);
  return { dir, build: buildOf(fs.readFileSync(page, 'utf8')) };
}

function buildOf(html) {
  const m = /<meta name="quillory-build" content="([^"]+)">/.exec(html);
  return m ? m[1] : null;
}

async function pageBuild(page) {
  return page.evaluate(() => {
    const meta = document.querySelector('meta[name="quillory-build"]');
    return meta ? meta.content : null;
  });
}

// The worker has the whole build: it controls the page and its cache holds every file.
async function waitForOffline(page) {
  await page.waitForFunction(async () => {
    if (!navigator.serviceWorker.controller) return false;
    const names = await caches.keys();
    const build = document.querySelector('meta[name="quillory-build"]').content;
    if (!names.includes(`quillory-${build}`)) return false;
    const cache = await caches.open(`quillory-${build}`);
    return (await cache.keys()).length > 0;
  }, { timeout: 60000, polling: 200 });
}

async function cacheNames(page) {
  return page.evaluate(() => caches.keys());
}

async function openGame(browser, what) {
  const page = await browser.newPage();
  await page.emulate({ viewport: phone, userAgent: phoneAgent });
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.quilloryErrors = errors;
  await page.goto(`${base}?automation=1`, { waitUntil: 'load' });
  // Waits through the reload of a page that a newer build takes over before it starts.
  await page.waitForFunction(() => !!(window.Module && Module.quilloryGame), { timeout: 60000 });
  await waitForState(page, what, atMenu);
  return page;
}

async function closeGame(page) {
  if (page.quilloryErrors.length) fail(`the page raised errors: ${page.quilloryErrors.join('; ')}`);
  await page.close();
}

// Touch points through the browser's own touch events: two fingers need the raw call.
// (one session a page: the browser keeps the fingers down per session).
async function touch(page, type, points) {
  if (!page.quilloryTouch) page.quilloryTouch = await page.target().createCDPSession();
  await page.quilloryTouch.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: i + 1 })),
  });
}

// Each loose group goes where its level places it: its first tile onto that tile's cell,
// dragged by one finger. With `secondFinger` a second finger lands on the far corner of the
// screen during the first drag and moves about: the game must follow the first alone.
async function solveLevel(page, state, secondFinger = false) {
  let first = true;
  for (const group of state.board.groups) {
    const tile = state.board.tiles.find((t) => t.group === group.group && !t.snapped);
    if (!tile) continue;
    const cell = await command(page, `cell ${tile.x} ${tile.y}`);
    if (!cell.exists) fail(`the level has no cell ${tile.x},${tile.y}`);
    const from = await toPage(page, state, tile.screen);
    const to = await toPage(page, state, cell.screen);
    const other = { x: phone.width - 20, y: 30 };
    const two = secondFinger && first;
    first = false;
    await touch(page, 'touchStart', [from]);
    await nextFrame(page);
    const steps = 12;
    for (let i = 1; i <= steps; ++i) {
      const at = { x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps };
      if (two && i === 3) await touch(page, 'touchStart', [at, other]);
      const spare = { x: other.x - 4 * i, y: other.y + 9 * i };
      await touch(page, 'touchMove', two && i >= 3 ? [at, spare] : [at]);
      await nextFrame(page);
    }
    await touch(page, 'touchEnd', []);
  }
}

async function startFirstOpenLevel(page) {
  await command(page, 'wait 2');  // the cover from the splash fades out and stops taking taps
  const state = await command(page, 'state');
  const start = await toPage(page, state, button(state, 'StartButton_Bridge').screen);
  await page.touchscreen.tap(start.x, start.y);
  return waitForState(page, 'a level of the Bridge', (s) =>
    s.scene === 'PlayScene' && s.board && s.allowTouch);
}

async function clearLevel(page, secondFinger) {
  const state = await startFirstOpenLevel(page);
  const level = state.selectedLevel;
  await solveLevel(page, state, secondFinger);
  const cleared = await waitForState(page, `level ${level} cleared`, (s) => s.isCleared === true,
                                     20000);
  await waitForState(page, 'the cleared screen', (s) => !!button(s, 'ClearButton'), 20000);
  return { level, saved: cleared.savedLevel };
}

async function savedLevel(page) {
  return (await command(page, 'state')).savedLevel;
}

function sameLevel(a, b) {
  return JSON.stringify(a) === JSON.stringify(b);
}

// The manifest as the browser reads it: no errors, the fields an install needs, icons that
// load, and nothing standing in the way of an install.
async function installChecks(page) {
  const session = await page.target().createCDPSession();
  const { url, errors, data } = await session.send('Page.getAppManifest');
  if (!url || errors.length) fail(`the manifest ${url} has errors: ${JSON.stringify(errors)}`);
  const manifest = JSON.parse(data);
  const sizes = (purpose) => manifest.icons.filter((i) => i.purpose === purpose).map((i) => i.sizes);
  if (manifest.display !== 'standalone' || manifest.orientation !== 'portrait' ||
      !manifest.name || !manifest.short_name || !/^#[0-9a-f]{6}$/.test(manifest.theme_color) ||
      !/^#[0-9a-f]{6}$/.test(manifest.background_color) ||
      !['192x192', '512x512'].every((s) => sizes('any').includes(s) && sizes('maskable').includes(s))) {
    fail(`the manifest lacks what an installed app needs: ${data}`);
  }
  for (const icon of manifest.icons) {
    const res = await get(new URL(icon.src, url).href);
    const png = res.body.subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]));
    const side = res.body.readUInt32BE(16);
    if (res.status !== 200 || !png || `${side}x${side}` !== icon.sizes) {
      fail(`the icon ${icon.src} is not a ${icon.sizes} PNG`);
    }
  }
  const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
  await session.detach();
  const blocking = installabilityErrors.filter((e) => e.errorId !== 'in-incognito');
  if (blocking.length) fail(`the browser will not install the game: ${JSON.stringify(blocking)}`);
}

async function play(browser) {
  let page = await openGame(browser, 'the main menu');
  await installChecks(page);
  await waitForOffline(page);
  await command(page, 'wait 2');
  let state = await command(page, 'state');
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    const style = getComputedStyle(document.documentElement);
    return { w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight,
             dpr: devicePixelRatio, touchAction: style.touchAction,
             overscroll: style.overscrollBehaviorY,
             viewport: document.querySelector('meta[name=viewport]').content };
  });
  if (canvas.cssW !== phone.width || canvas.cssH !== phone.height ||
      canvas.w !== Math.round(phone.width * canvas.dpr) ||
      canvas.h !== Math.round(phone.height * canvas.dpr)) {
    fail(`the canvas does not fill the phone's screen at its pixel ratio: ${JSON.stringify(canvas)}`);
  }
  if (canvas.touchAction !== 'none' || canvas.overscroll !== 'none' ||
      !/user-scalable=no/.test(canvas.viewport)) {
    fail(`a finger could scroll, zoom or refresh the page: ${JSON.stringify(canvas)}`);
  }
  if (state.screen.width !== phone.width || state.screen.height !== phone.height) {
    fail(`the game's screen is ${JSON.stringify(state.screen)}, not the page's`);
  }
  // The banner's catalogue and an icon arrive over the browser's fetch from the page's origin.
  await waitForState(page, 'the cross-promotion banner with an icon', (s) =>
    s.promo && s.promo.ready && s.promo.entries.some((e) => e.icon), 30000);
  await page.screenshot({ path: path.join(shotDir, 'menu.png') });

  const first = await clearLevel(page, true);
  if (first.level[0] !== 1 || first.level[1] !== 1) fail(`the first level was ${first.level}`);
  await command(page, 'wait 0.5');  // the button's entrance settles for the picture
  await page.screenshot({ path: path.join(shotDir, 'cleared.png') });
  const saved = first.saved;

  // Switching away keeps the progress and silences the music.
  const audioIs = (state, what) => page.waitForFunction(
    (st) => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === st,
    { timeout: 20000, polling: 100 }, state).catch(() => fail(what));
  await audioIs('running', 'the game\'s sound never started');
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange', { bubbles: true }));
  });
  await audioIs('suspended', 'the music plays on while the page is hidden');
  await page.evaluate(() => {
    delete document.visibilityState;
    document.dispatchEvent(new Event('visibilitychange', { bubbles: true }));
  });
  await audioIs('running', 'the music does not come back with the page');

  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(() => typeof window.quilloryCommand === 'function');
  state = await waitForState(page, 'the main menu after a reload', atMenu);
  if (!sameLevel(state.savedLevel, saved)) {
    fail(`progress was lost on reload: saved ${JSON.stringify(saved)}, ` +
         `read back ${JSON.stringify(state.savedLevel)}`);
  }
  await closeGame(page);
  page = await openGame(browser, 'the main menu in a new tab');
  if (!sameLevel(await savedLevel(page), saved)) fail('progress was lost with the closed tab');
  await closeGame(page);
  return saved;
}

// With the server gone and the browser offline, the next visit plays a level from the
// worker's cache and keeps the progress made there.
async function offline(browser, before) {
  const built = fs.readFileSync(path.join(buildDir, 'index.html'), 'utf8');
  await stopServer();
  const page = await browser.newPage();
  await page.emulate({ viewport: phone, userAgent: phoneAgent });
  await page.setOfflineMode(true);
  await page.goto(`${base}?automation=1`, { waitUntil: 'load' });
  await page.waitForFunction(() => typeof window.quilloryCommand === 'function', { timeout: 60000 });
  await waitForState(page, 'the main menu offline', atMenu);
  if (await pageBuild(page) !== buildOf(built)) fail('the offline page is not the build served');
  const { level, saved } = await clearLevel(page, false);
  if (sameLevel(saved, before)) fail(`clearing level ${level} offline saved nothing new`);
  await page.screenshot({ path: path.join(shotDir, 'offline.png') });
  await page.setOfflineMode(false);
  await page.close();
  await startServer();
  return saved;
}

// A newer build on the server is fetched in the background of a visit, takes over whole at
// the next one, and leaves the progress alone; a broken one never takes over.
async function update(browser, saved) {
  const next = nextBuild('next', buildDir);
  pointSiteAt(next.dir);
  let page = await openGame(browser, 'the old build with a new one on the server');
  const old = await pageBuild(page);
  if (old === next.build) fail('the new build took over in the middle of a visit');
  await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
  await page.waitForFunction(() => navigator.serviceWorker.getRegistration().then((r) => !!r.waiting),
                             { timeout: 60000, polling: 200 });
  if (await pageBuild(page) !== old) fail('the page changed builds while it was playing');
  await closeGame(page);

  page = await openGame(browser, 'the new build');
  if (await pageBuild(page) !== next.build) {
    fail(`the next visit plays ${await pageBuild(page)}, not the new build ${next.build}`);
  }
  await waitForOffline(page);
  const names = await cacheNames(page);
  if (names.length !== 1 || names[0] !== `quillory-${next.build}`) {
    fail(`the caches after the update are ${JSON.stringify(names)}`);
  }
  if (!sameLevel(await savedLevel(page), saved)) fail('the update lost the progress');
  await closeGame(page);

  // Half deployed: the data file of another build, so no digest matches.
  const broken = nextBuild('broken', next.dir, (dir) => {
    for (const f of ['quillory.data.br', 'quillory.data.gz']) fs.rmSync(path.join(dir, f), { force: true });
    fs.appendFileSync(path.join(dir, 'quillory.data'), 'not this build');
  });
  pointSiteAt(broken.dir);
  page = await openGame(browser, 'the build with a broken one on the server');
  const failed = await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) =>
    r.update().then(() => new Promise((resolve) => {
      const worker = r.installing;
      if (!worker) return resolve(!r.waiting);
      worker.addEventListener('statechange', () => {
        if (worker.state === 'redundant') resolve(true);
        if (worker.state === 'installed') resolve(false);
      });
    }), () => true)));
  if (!failed) fail('a build with a file of another build was installed');
  await closeGame(page);
  page = await openGame(browser, 'the good build after a failed update');
  if (await pageBuild(page) !== next.build) fail('a failed update did not leave the good build');
  await startFirstOpenLevel(page);
  if (!sameLevel(await savedLevel(page), saved)) fail('the failed update lost the progress');
  await closeGame(page);
  pointSiteAt(buildDir);
}

// The browser's preferred language picks the game's at a first visit, and the page fetches
// only the fallback fonts that language's texts need: none for a Latin script, the script's
// own file otherwise, never another script's. Each menu is kept as a screenshot.
const scriptFonts = {
  Arabic: /^NotoSansArabic-/, Devanagari: /^NotoSansDevanagari-/,
  'CJK Japanese': /^NotoSansCJK-Regular\.0\./, 'CJK Korean': /^NotoSansCJK-Regular\.1\./,
  'CJK Simplified Chinese': /^NotoSansCJK-Regular\.2\./,
};
const languageCases = [
  { prefers: 'de-DE', shown: 'de', needs: [] },
  { prefers: 'ar-EG', shown: 'ar', needs: ['Arabic'] },
  { prefers: 'ja', shown: 'ja', needs: ['CJK Japanese'] },
  { prefers: 'hi-IN', shown: 'hi', needs: ['Devanagari'] },
];

async function languages(browser) {
  for (const c of languageCases) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.emulate({ viewport: phone, userAgent: phoneAgent });
    await page.evaluateOnNewDocument((code) => {
      Object.defineProperty(navigator, 'languages', { get: () => [code] });
      Object.defineProperty(navigator, 'language', { get: () => code });
    }, c.prefers);
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    const fonts = new Set();
    page.on('requestfinished', (r) => {
      const name = new URL(r.url()).pathname.replace(/^\//, '');
      if (name.startsWith('fonts/')) fonts.add(name.slice(6));
    });
    await page.goto(`${base}?automation=1`, { waitUntil: 'load' });
    await page.waitForFunction(() => typeof window.quilloryCommand === 'function');
    await waitForState(page, `the main menu for a browser preferring ${c.prefers}`, atMenu);
    await command(page, 'wait 2');
    const state = await command(page, 'state');
    if (state.language !== c.shown) {
      fail(`a browser preferring ${c.prefers} shows ${state.language}, not ${c.shown}`);
    }
    await new Promise((r) => setTimeout(r, 500));  // a font fetched by the last frame lands
    const fetched = [...fonts];
    for (const [script, file] of Object.entries(scriptFonts)) {
      const got = fetched.some((f) => file.test(f));
      if (got !== c.needs.includes(script)) {
        fail(`the ${c.shown} menu ${got ? 'fetched' : 'did not fetch'} the ${script} font ` +
             `(fetched: ${fetched.join(', ') || 'none'})`);
      }
    }
    await page.screenshot({ path: path.join(shotDir, `menu-${c.shown}.png`) });
    if (errors.length) fail(`the page raised errors: ${errors.join('; ')}`);
    await context.close();
  }
}

// A desktop browser wider than 3:4 shows the game at 3:4 between bands: the game's screen is
// the canvas, a click on a band reaches nothing, and a click on the game the button under it.
async function wideWindow(browser) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1600, height: 900, deviceScaleFactor: 1 });
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(`${base}?automation=1`, { waitUntil: 'load' });
  await page.waitForFunction(() => typeof window.quilloryCommand === 'function');
  await waitForState(page, 'the main menu in a wide window', atMenu);
  await command(page, 'wait 2');
  let state = await command(page, 'state');
  const rect = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, width: r.width, height: r.height };
  });
  if (Math.abs(rect.width - 675) > 1 || Math.abs(rect.height - 900) > 1 ||
      Math.abs(rect.left - 462.5) > 1) {
    fail(`a 1600x900 window shows the canvas at ${JSON.stringify(rect)}, not 3:4 in the middle`);
  }
  if (state.screen.width !== 675 || state.screen.height !== 900) {
    fail(`the game's screen in a 1600x900 window is ${JSON.stringify(state.screen)}`);
  }
  const start = await toPage(page, state, button(state, 'StartButton_Bridge').screen);
  await page.mouse.click(100, start.y);  // the left band, level with the start button
  await command(page, 'wait 1');
  state = await command(page, 'state');
  if (state.scene !== 'MainScene') fail('a click on a band started a level');
  await page.mouse.click(start.x, start.y);
  await waitForState(page, 'the play screen after a click in a wide window',
                     (s) => s.scene === 'PlayScene' && !!s.board);
  await page.screenshot({ path: path.join(shotDir, 'wide.png') });
  if (errors.length) fail(`the page raised errors: ${errors.join('; ')}`);
  await page.close();
}

// The boards made on the device: the same fingerprints as the native build's (the tests share
// tests/level/board_digests.json), so the two builds never drift apart.
async function madeBoards(browser) {
  const table = JSON.parse(fs.readFileSync(path.join(repoDir, 'tests/level/board_digests.json')));
  const page = await browser.newPage();
  await page.goto(`${base}?automation=1`, { waitUntil: 'load' });
  await page.waitForFunction(() => typeof window.quilloryCommand === 'function');
  await waitForState(page, 'the main menu for the made boards', atMenu);
  for (const { request, digest } of table.boards) {
    await command(page, `board ${request}`);
    // The driver lets the board in the making finish before it answers.
    const { boards } = await command(page, 'state');
    if (boards.request !== request || boards.phase !== 'ready' || boards.digest !== digest) {
      fail(`"${request}" made ${JSON.stringify(boards)}, not digest ${digest}`);
    }
  }
  await page.close();
  return table.boards.length;
}

async function main() {
  fs.mkdirSync(shotDir, { recursive: true });
  pointSiteAt(buildDir);
  await startServer();
  // Its own profile, so a worker or saved progress of an earlier run never meets this one.
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quillory-web-profile-'));
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true,
                                           args: browserArgs, userDataDir: profile });
  let saved;
  let boards = 0;
  try {
    await serverChecks();
    saved = await play(browser);
    saved = await offline(browser, saved);
    await update(browser, saved);
    await wideWindow(browser);
    boards = await madeBoards(browser);
    await languages(browser);
  } finally {
    await browser.close();
    await stopServer();
    fs.rmSync(siteRoot, { recursive: true, force: true });
    fs.rmSync(profile, { recursive: true, force: true });
  }
  console.log(`browser test: served by Accept-Encoding; installable; level 1 cleared by one ` +
              `finger with a second ignored at 390x844 x3; progress ${JSON.stringify(saved)} ` +
              `kept over a reload, a closed tab, an offline visit, an update and a failed ` +
              `update; a wide window shows 3:4 between bands; ${boards} made boards match the native ` +
              `fingerprints; the browser's language picks the game's and only its script's font ` +
              `is fetched; screenshots in ${shotDir}`);
}

main().catch(async (e) => {
  console.error(`browser test FAILED: ${e && e.stack ? e.stack : e}`);
  await stopServer();
  process.exit(1);
});
