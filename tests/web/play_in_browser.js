// Plays the web build in Debian's headless chromium through puppeteer-core, the way a player
// on a phone would: touch taps and a touch drag on the canvas, positions taken from the
// game's own `state` answer through the page's automation call. Then measures the page
// (size, start-up, frame work) beside the bare SDL page; the numbers are reported, never
// asserted.
//
//   node tests/web/play_in_browser.js BASE_URL BUILD_DIR SHOT_DIR
'use strict';

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');

const [base, buildDir, shotDir] = process.argv.slice(2);
const chromium = process.env.QUILLORY_CHROMIUM || '/usr/bin/chromium';
const browserArgs = ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
const phone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const splashWaitMs = 2000;  // the splash screen's designed wait before the menu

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

async function play(browser) {
  const page = await browser.newPage();
  await page.emulate({ viewport: phone, userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' });
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(`${base}?automation=1`, { waitUntil: 'load' });
  await page.waitForFunction(() => typeof window.quilloryCommand === 'function');

  let state = await waitForState(page, 'the main menu', atMenu);
  await command(page, 'wait 2');  // the cover from the splash fades out and stops taking taps
  state = await command(page, 'state');
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight,
             dpr: devicePixelRatio };
  });
  if (canvas.cssW !== phone.width || canvas.cssH !== phone.height ||
      canvas.w !== Math.round(phone.width * canvas.dpr) ||
      canvas.h !== Math.round(phone.height * canvas.dpr)) {
    fail(`the canvas does not fill the phone's screen at its pixel ratio: ${JSON.stringify(canvas)}`);
  }
  if (state.screen.width !== phone.width || state.screen.height !== phone.height) {
    fail(`the game's screen is ${JSON.stringify(state.screen)}, not the page's`);
  }
  // The banner's catalogue and an icon arrive over the browser's fetch from the page's origin.
  await waitForState(page, 'the cross-promotion banner with an icon', (s) =>
    s.promo && s.promo.ready && s.promo.entries.some((e) => e.icon), 30000);
  await page.screenshot({ path: path.join(shotDir, 'menu.png') });

  const start = await toPage(page, state, button(state, 'StartButton_Bridge').screen);
  await page.touchscreen.tap(start.x, start.y);
  state = await waitForState(page, 'level 1 of the Bridge', (s) =>
    s.scene === 'PlayScene' && s.board && s.allowTouch &&
    s.selectedLevel[0] === 1 && s.selectedLevel[1] === 1);

  // Each loose group goes where its level places it: its first tile onto that tile's cell.
  for (const group of state.board.groups) {
    const tile = state.board.tiles.find((t) => t.group === group.group && !t.snapped);
    if (!tile) continue;
    const cell = await command(page, `cell ${tile.x} ${tile.y}`);
    if (!cell.exists) fail(`level 1 has no cell ${tile.x},${tile.y}`);
    const from = await toPage(page, state, tile.screen);
    const to = await toPage(page, state, cell.screen);
    await page.touchscreen.touchStart(from.x, from.y);
    await nextFrame(page);
    const steps = 12;
    for (let i = 1; i <= steps; ++i) {
      await page.touchscreen.touchMove(from.x + ((to.x - from.x) * i) / steps,
                                       from.y + ((to.y - from.y) * i) / steps);
      await nextFrame(page);
    }
    await page.touchscreen.touchEnd();
  }
  state = await waitForState(page, 'level 1 cleared', (s) => s.isCleared === true, 20000);
  await waitForState(page, 'the cleared screen', (s) => !!button(s, 'ClearButton'), 20000);
  await command(page, 'wait 0.5');  // the button's entrance settles for the picture
  await page.screenshot({ path: path.join(shotDir, 'cleared.png') });
  const saved = state.savedLevel;

  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(() => typeof window.quilloryCommand === 'function');
  state = await waitForState(page, 'the main menu after a reload', atMenu);
  if (JSON.stringify(state.savedLevel) !== JSON.stringify(saved)) {
    fail(`progress was lost on reload: saved ${JSON.stringify(saved)}, ` +
         `read back ${JSON.stringify(state.savedLevel)}`);
  }
  if (errors.length) fail(`the page raised errors: ${errors.join('; ')}`);
  await page.close();
  return saved;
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

// ---- measurements (reported only) ----

function transferredSize() {
  const sizes = {};
  let total = 0;
  for (const f of ['index.html', 'quillory.js', 'quillory.wasm', 'quillory.data']) {
    const raw = fs.readFileSync(path.join(buildDir, f));
    const gz = zlib.gzipSync(raw, { level: 9 }).length;
    sizes[f] = { raw: raw.length, gzip: gz };
    total += gz;
  }
  return { files: sizes, gzipTotal: total };
}

async function measurePage(browser, url, setUp) {
  const context = await browser.createBrowserContext();  // nothing cached from earlier loads
  const page = await context.newPage();
  await page.setViewport({ width: 540, height: 960, deviceScaleFactor: 1 });
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.quilloryStats && window.quilloryStats().marks.firstFrame,
                             { timeout: 60000 });
  const startup = await setUp(page);
  await new Promise((r) => setTimeout(r, 1000));
  await page.evaluate(() => window.quilloryStats(true));
  const t0 = Date.now();
  await new Promise((r) => setTimeout(r, 3000));
  const stats = await page.evaluate(() => window.quilloryStats());
  const seconds = (Date.now() - t0) / 1000;
  await context.close();
  const w = stats.work;
  return Object.assign({
    firstFrameMs: Math.round(stats.marks.firstFrame),
    frameWorkMs: +(w.totalMs / Math.max(w.frames, 1)).toFixed(3),
    frameWorkMaxMs: +w.maxMs.toFixed(3),
    framesPerSecond: +(w.frames / seconds).toFixed(1),
    drawCalls: w.drawCalls, triangles: w.triangles,
  }, startup);
}

async function measure() {
  // Frames are not held to the display here, so frames per second shows the real cost.
  const browser = await puppeteer.launch({
    executablePath: chromium, headless: true,
    args: browserArgs.concat(['--disable-gpu-vsync', '--disable-frame-rate-limit']),
  });
  try {
    const game = await measurePage(browser, base, async (page) => {
      await page.waitForFunction(() => window.quilloryStats().marks.mainMenu, { timeout: 60000 });
      const marks = (await page.evaluate(() => window.quilloryStats())).marks;
      await waitForState(page, 'the main menu', atMenu);
      await command(page, 'tapui StartButton_Bridge');
      await waitForState(page, 'the play screen', (s) => s.scene === 'PlayScene' && !!s.board);
      return { mainMenuLessSplashMs: Math.round(marks.mainMenu - splashWaitMs) };
    });
    const bare = await measurePage(
      browser, `${base}bare.html?triangles=${game.triangles}&calls=${game.drawCalls}`,
      async () => ({}));
    return { size: transferredSize(), game, bare };
  } finally {
    await browser.close();
  }
}

async function main() {
  fs.mkdirSync(shotDir, { recursive: true });
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true,
                                           args: browserArgs });
  let saved;
  try {
    saved = await play(browser);
    await wideWindow(browser);
  } finally {
    await browser.close();
  }
  console.log(`browser test: level 1 cleared by touch, progress ${JSON.stringify(saved)} ` +
              `kept over a reload; a wide window shows 3:4 between bands; screenshots in ` +
              `${shotDir}`);
  const m = await measure();
  fs.writeFileSync(path.join(shotDir, 'measurements.json'), JSON.stringify(m, null, 2));
  const kb = (n) => `${(n / 1024).toFixed(0)} KB`;
  console.log(`web size (gzip -9): total ${kb(m.size.gzipTotal)}; ` +
              Object.entries(m.size.files).map(([f, s]) => `${f} ${kb(s.gzip)}`).join(', '));
  console.log(`web start-up: first frame ${m.game.firstFrameMs} ms (bare page ` +
              `${m.bare.firstFrameMs} ms); main menu less the ${splashWaitMs} ms splash ` +
              `${m.game.mainMenuLessSplashMs} ms`);
  console.log(`web play frame: ${m.game.frameWorkMs} ms of work, ${m.game.framesPerSecond} ` +
              `frames/s (${m.game.drawCalls} calls, ${m.game.triangles} triangles); bare page ` +
              `${m.bare.frameWorkMs} ms, ${m.bare.framesPerSecond} frames/s`);
}

main().catch((e) => {
  console.error(`browser test FAILED: ${e && e.stack ? e.stack : e}`);
  process.exit(1);
});
