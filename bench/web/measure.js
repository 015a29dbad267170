// Measures the web build beside the bare SDL page in one headless chromium: for each load, in
// a fresh browser context (nothing cached, no service worker), the first frame's time since
// navigation and the bytes the server sent before it (bodies as sent, compressed where the
// browser asked for it); then a play screen's frame work beside the bare page drawing as
// much. Loads alternate between the two pages so that a busy machine slows both alike. Each
// load also records the gaps between the page's animation frames: the game's worst from its
// first frame to the main menu, the bare page's over as long a time after its first frame;
// and the longest single call of the page's frame function in that time (the first included).
// Then boards made in the page (the endless run's top step, the size of the first chapter's
// level 100), each command pair timed beside the same pair for a board already made (the
// bare round trip). Then one cold load a shipped language, with the browser's languages set
// to it: what came before the first frame, and the fonts the main menu's texts fetched.
// Medians and p99s go into DOC between its bench marks.
//
//   node bench/web/measure.js BASE_URL BUILD_DIR DOC
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { median, p99, command, waitForState, recordFrameGaps } = require('./page_tools');

const [base, buildDir, doc] = process.argv.slice(2);
const loads = Number(process.env.QUILLORY_WEB_BENCH_LOADS || 5);
const chromium = process.env.QUILLORY_CHROMIUM || '/usr/bin/chromium';
const args = ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
              '--disable-gpu-vsync', '--disable-frame-rate-limit'];
const splashWaitMs = 2000;  // the splash screen's designed wait before the menu

// A difference in ms as the table reads it.
const moreOrLess = (d) => (d >= 0 ? `${d.toFixed(0)} ms more` : `${(-d).toFixed(0)} ms less`);

const startButton = (s) => (s.ui.buttons || []).some((b) => b.name === 'StartButton_Bridge' &&
                                                              b.interactable);

async function worstGap(page, from, to) {
  return page.evaluate((a, b) => window.benchFrameGaps
    .filter(([t]) => t > a && t <= b).reduce((m, [, gap]) => Math.max(m, gap), 0), from, to);
}

// The shipped languages, by their tables' names.
const languages = fs.readdirSync(path.join(__dirname, '../../content/Localization'))
  .filter((f) => f.endsWith('.json') && f !== 'glossary.json').map((f) => f.slice(0, -5))
  .sort((a, b) => (a === 'en' ? -1 : b === 'en' ? 1 : a.localeCompare(b)));

// The browser's preferred languages as the page reads them.
function preferLanguage(code) {
  Object.defineProperty(navigator, 'languages', { get: () => [code] });
  Object.defineProperty(navigator, 'language', { get: () => code });
}

// One cold load: first frame and what came over the wire before it; the worst frame until the
// main menu (the game) or for `windowMs` after the first frame (the bare page). With
// `language`, the browser prefers it, and the fonts fetched by the main menu are listed.
async function load(browser, url, { play = false, windowMs = 0, language = '' } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(recordFrameGaps);
  if (language) await page.evaluateOnNewDocument(preferLanguage, language);
  await page.setViewport({ width: 540, height: 960, deviceScaleFactor: 1 });
  const session = await page.target().createCDPSession();
  await session.send('Network.enable');
  await session.send('Network.setCacheDisabled', { cacheDisabled: true });
  const requests = new Map();
  session.on('Network.responseReceived', (e) => {
    requests.set(e.requestId, { url: e.response.url,
                                coding: (e.response.headers['content-encoding'] ||
                                         e.response.headers['Content-Encoding'] || 'identity') });
  });
  session.on('Network.loadingFinished', (e) => {
    const r = requests.get(e.requestId);
    if (r) Object.assign(r, { bytes: e.encodedDataLength, end: e.timestamp });
  });
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.quilloryStats && window.quilloryStats().marks.firstFrame,
                             { timeout: 120000, polling: 'raf' });
  const at = await page.evaluate(() => ({ firstFrame: window.quilloryStats().marks.firstFrame }));
  const result = { firstFrameMs: at.firstFrame, bytes: 0, files: {} };
  // Every response that finished by now, less what the page only asks for after its first
  // frame (the worker and what it fetches, the banner's catalogue).
  for (const r of requests.values()) {
    if (r.bytes === undefined) continue;
    const name = new URL(r.url).pathname.replace(/^\//, '') || 'index.html';
    if (/^(promo\/|sw\.js|manifest|icons\/|notices)/.test(name)) continue;
    result.files[name] = { bytes: r.bytes, coding: r.coding };
    result.bytes += r.bytes;
  }
  if (windowMs > 0) {
    await new Promise((r) => setTimeout(r, windowMs));
    result.worstFrameMs = await worstGap(page, at.firstFrame, at.firstFrame + windowMs);
    result.longestCallMs = (await page.evaluate(() => window.quilloryStats())).work.maxMs;
  } else {
    await page.waitForFunction(() => window.quilloryStats().marks.mainMenu, { timeout: 120000 });
    const menu = (await page.evaluate(() => window.quilloryStats())).marks.mainMenu;
    result.mainMenuLessSplashMs = menu - splashWaitMs;
    result.menuWindowMs = menu - at.firstFrame;
    result.worstFrameMs = await worstGap(page, at.firstFrame, menu);
    result.longestCallMs = (await page.evaluate(() => window.quilloryStats())).work.maxMs;
  }
  if (language) {
    // The menu's texts ask for their fonts as it is first drawn; a moment lets them land.
    await waitForState(page, 'the main menu', (s) => s.scene === 'MainScene' && startButton(s));
    await command(page, 'wait 1');
    const until = Date.now() + 30000;
    const fontsDone = () => [...requests.values()].filter((r) => /\/fonts\//.test(r.url))
      .every((r) => r.bytes !== undefined);
    while (!fontsDone() && Date.now() < until) await new Promise((r) => setTimeout(r, 100));
    result.fonts = {};
    for (const r of requests.values()) {
      const name = new URL(r.url).pathname.replace(/^\//, '');
      if (name.startsWith('fonts/') && r.bytes !== undefined) {
        result.fonts[name.slice(6)] = r.bytes;
      }
    }
    result.language = (await command(page, 'state')).language;
  }
  if (play) {
    await waitForState(page, 'the main menu', (s) => s.scene === 'MainScene' && startButton(s));
    await command(page, 'wait 2');  // the splash's cover fades out and stops taking taps
    const tap = await command(page, 'tapui StartButton_Bridge');
    if (!tap || tap.ok !== true) throw new Error(`the start button refused: ${JSON.stringify(tap)}`);
    await waitForState(page, 'the play screen', (s) => s.scene === 'PlayScene' && !!s.board);
    result.work = await frameWork(page);
  }
  await context.close();
  return result;
}

// `board endless SEED 36` and `state` (which lets the board finish, in slices of the page's
// own loop) per seed, beside the same two commands once the board is made and kept.
async function boardMaking(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(`${base}?automation=1`, { waitUntil: 'load' });
  await page.waitForFunction(() => typeof window.quilloryCommand === 'function');
  await waitForState(page, 'the main menu', (s) => s.scene === 'MainScene');
  const made = [];
  const kept = [];
  const count = Number(process.env.QUILLORY_WEB_BENCH_BOARDS || 100);
  for (let seed = 1; seed <= count; ++seed) {
    for (const list of [made, kept]) {
      const t0 = performance.now();
      await command(page, `board endless ${seed} 36`);
      const { boards } = await command(page, 'state');
      list.push(performance.now() - t0);
      if (!boards || boards.phase !== 'ready') throw new Error(`board ${seed}: ${JSON.stringify(boards)}`);
    }
  }
  await context.close();
  return { made: { median: median(made), p99: p99(made) }, kept: { median: median(kept), p99: p99(kept) }, count };
}

async function frameWork(page) {
  await new Promise((r) => setTimeout(r, 1000));
  await page.evaluate(() => window.quilloryStats(true));
  const t0 = Date.now();
  await new Promise((r) => setTimeout(r, 3000));
  const w = (await page.evaluate(() => window.quilloryStats())).work;
  const seconds = (Date.now() - t0) / 1000;
  return { ms: w.totalMs / Math.max(w.frames, 1), fps: w.frames / seconds,
           drawCalls: w.drawCalls, triangles: w.triangles };
}

// What the server sends for a file to a browser that takes brotli, gzip or neither.
function sentSize(file, accept) {
  return new Promise((resolve, reject) => {
    http.get(`${base}${file}`, { headers: accept ? { 'Accept-Encoding': accept } : {} }, (res) => {
      let n = 0;
      res.on('data', (c) => { n += c.length; });
      res.on('end', () => resolve(n));
    }).on('error', reject);
  });
}

function kb(n) {
  return `${(n / 1024).toFixed(1)} KB`;
}

async function main() {
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args });
  const game = [];
  const bare = [];
  const byLanguage = [];
  let work;
  try {
    // One play-screen load first tells the bare page how much to draw.
    const first = await load(browser, base, { play: true });
    work = first.work;
    const bareUrl = `${base}bare.html?triangles=${work.triangles}&calls=${work.drawCalls}`;
    for (let i = 0; i < loads; ++i) {
      const g = await load(browser, base);
      game.push(g);
      bare.push(await load(browser, bareUrl, { windowMs: g.menuWindowMs }));
    }
    const bareWork = await (async () => {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ width: 540, height: 960, deviceScaleFactor: 1 });
      await page.goto(bareUrl, { waitUntil: 'load' });
      await page.waitForFunction(() => window.quilloryStats().marks.firstFrame);
      const w = await frameWork(page);
      await context.close();
      return w;
    })();
    work.bare = bareWork;
    work.mainMenuLessSplashMs = first.mainMenuLessSplashMs;
    work.boards = await boardMaking(browser);
    for (const code of languages) {
      byLanguage.push({ code, ...(await load(browser, base, { language: code })) });
    }
  } finally {
    await browser.close();
  }

  const firstFrame = median(game.map((g) => g.firstFrameMs));
  const bareFrame = median(bare.map((b) => b.firstFrameMs));
  const worstFrame = median(game.map((g) => g.worstFrameMs));
  const longestCall = median(game.map((g) => g.longestCallMs));
  const bareLongestCall = median(bare.map((b) => b.longestCallMs));
  const bareWorstFrame = median(bare.map((b) => b.worstFrameMs));
  const sentByBrowser = median(game.map((g) => g.bytes));
  const bareSent = median(bare.map((b) => b.bytes));
  const codings = [...new Set(Object.values(game[0].files).map((f) => f.coding))].join(', ');
  const firstFiles = ['index.html', 'quillory.js', 'quillory.wasm', 'quillory.data'];
  const sizes = {};
  for (const accept of ['br, gzip', 'gzip', '']) {
    let total = 0;
    for (const f of firstFiles) total += await sentSize(f === 'index.html' ? '' : f, accept);
    sizes[accept || 'identity'] = total;
  }
  const rows = [
    '| measure | game | bare page | game / bare |',
    '| --- | --- | --- | --- |',
    `| first frame, median of ${loads} cold loads | ${firstFrame.toFixed(0)} ms | ` +
      `${bareFrame.toFixed(0)} ms | ${(firstFrame / bareFrame).toFixed(2)} × |`,
    `| worst frame from the first frame to the main menu, median of ${loads} loads | ` +
      `${worstFrame.toFixed(0)} ms | ${bareWorstFrame.toFixed(0)} ms | ` +
      `${moreOrLess(worstFrame - bareWorstFrame)} |`,
    `| longest frame call from the load to the main menu, median of ${loads} loads | ` +
      `${longestCall.toFixed(0)} ms | ${bareLongestCall.toFixed(0)} ms | ` +
      `${moreOrLess(longestCall - bareLongestCall)} |`,
    `| bytes before the first frame, as chromium got them (${codings}) | ${kb(sentByBrowser)} | ` +
      `${kb(bareSent)} | ${(sentByBrowser / bareSent).toFixed(2)} × |`,
    `| a play screen's frame work (${work.drawCalls} calls, ${work.triangles} triangles) | ` +
      `${work.ms.toFixed(2)} ms, ${work.fps.toFixed(0)} frames/s | ${work.bare.ms.toFixed(2)} ms, ` +
      `${work.bare.fps.toFixed(0)} frames/s | ${(work.ms / work.bare.ms).toFixed(2)} × |`,
    `| a board of level 100's size made and proven, ${work.boards.count} seeds (bare: the same ` +
      `commands for a kept board) | median ${work.boards.made.median.toFixed(1)} ms, p99 ` +
      `${work.boards.made.p99.toFixed(1)} ms | median ${work.boards.kept.median.toFixed(1)} ms, ` +
      `p99 ${work.boards.kept.p99.toFixed(1)} ms | ${(work.boards.made.p99 / work.boards.kept.p99).toFixed(1)} × |`,
  ];
  const sent = [
    '| the first frame\'s files (English) sent to a browser that takes | bytes |',
    '| --- | --- |',
    `| brotli | ${kb(sizes['br, gzip'])} |`,
    `| gzip only | ${kb(sizes.gzip)} |`,
    `| neither | ${kb(sizes.identity)} |`,
  ];
  const perLanguage = [
    '| browser prefers | shown in | before the first frame | fonts the main menu fetched | ' +
      'in all by the main menu |',
    '| --- | --- | --- | --- | --- |',
    ...byLanguage.map((l) => {
      const fonts = Object.entries(l.fonts);
      const fontBytes = fonts.reduce((n, [, b]) => n + b, 0);
      return `| ${l.code} | ${l.language || '?'} | ${kb(l.bytes)} | ` +
        `${fonts.length ? fonts.map(([f, b]) => `${f} ${kb(b)}`).join(', ') : 'none'} | ` +
        `${kb(l.bytes + fontBytes)} |`;
    }),
  ];
  const when = new Date().toISOString().slice(0, 10);
  const block = [
    `<!-- bench:start (written by bench/web/run on ${when}) -->`,
    ...rows, '', ...sent, '', ...perLanguage, '',
    `Main menu after the splash's ${splashWaitMs} ms wait: ${work.mainMenuLessSplashMs.toFixed(0)} ms ` +
      'later. Headless chromium with SwiftShader (no GPU), loopback server, no network delay.',
    '<!-- bench:end -->',
  ].join('\n');
  const text = fs.readFileSync(doc, 'utf8');
  const at = /<!-- bench:start[^]*?<!-- bench:end -->/;
  if (!at.test(text)) throw new Error(`${doc} has no bench marks`);
  fs.writeFileSync(doc, text.replace(at, block));
  console.log(block);
  fs.writeFileSync(path.join(buildDir, 'bench.json'), JSON.stringify({ game, bare, work, sizes, byLanguage }, null, 1));
}

main().catch((e) => {
  console.error(`bench/web FAILED: ${e && e.stack ? e.stack : e}`);
  process.exit(1);
});
