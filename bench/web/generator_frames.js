// Frame times on the play screen while the board generator makes boards in the page, beside
// the same screen with the generator idle, in one headless chromium paced at its display rate
// (the browser's own frame budget, as a player's page has it). The generator has no thread
// here: its slices run inside the page's frames, so what they cost shows in the gaps between
// animation frames and in the frame call's own time. Writes DOC's `bench:generator` section.
//
//   node bench/web/generator_frames.js BASE_URL DOC
'use strict';

const fs = require('fs');
const puppeteer = require('puppeteer-core');
const { median, p99, command, waitForState, recordFrameGaps } = require('./page_tools');

const [base, doc] = process.argv.slice(2);
const chromium = process.env.QUILLORY_CHROMIUM || '/usr/bin/chromium';
const args = ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
const spanMs = Number(process.env.QUILLORY_WEB_BENCH_SPAN_MS || 4000);
const rounds = Number(process.env.QUILLORY_WEB_BENCH_ROUNDS || 3);

const pageNow = (page) => page.evaluate(() => performance.now());

// One span of frames: the gaps' p99 and the frame call's mean and longest time. While
// `making`, each board is asked for and then left to the page's own frames for `windowMs`
// with no command sent (the script driver finishes a board in the making at its next
// command, which a player's page never does), and only the gaps inside those windows count.
async function span(page, making) {
  const windowMs = 300;
  await page.evaluate(() => { window.benchFrameGaps = []; window.quilloryStats(true); });
  const until = Date.now() + spanMs;
  const windows = [];
  for (let seed = 1000; Date.now() < until; ++seed) {
    if (making) {
      const asked = await command(page, `board endless ${seed} 36`);
      if (!asked || asked.ok !== true) throw new Error(`board ${seed}: ${JSON.stringify(asked)}`);
    }
    const from = await pageNow(page);
    await new Promise((r) => setTimeout(r, windowMs));
    windows.push([from, await pageNow(page)]);
  }
  const work = (await page.evaluate(() => window.quilloryStats())).work;
  if (making) {
    const { boards: b } = await command(page, 'state');
    if (!b || b.phase !== 'ready') throw new Error(`the last board: ${JSON.stringify(b)}`);
  }
  const gaps = (await page.evaluate(() => window.benchFrameGaps.slice()))
    .filter(([t]) => windows.some(([a, z]) => t > a && t <= z)).map(([, gap]) => gap);
  return { p99: p99(gaps), frames: gaps.length, meanMs: work.totalMs / Math.max(work.frames, 1),
           maxMs: work.maxMs, boards: making ? windows.length : 0 };
}

async function main() {
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args });
  const rest = [];
  const making = [];
  try {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(recordFrameGaps);
    await page.setViewport({ width: 540, height: 960, deviceScaleFactor: 1 });
    await page.goto(base, { waitUntil: 'load' });
    await page.waitForFunction(() => typeof window.quilloryCommand === 'function',
                               { timeout: 120000 });
    await waitForState(page, 'the main menu', (s) => s.scene === 'MainScene' &&
      (s.ui.buttons || []).some((b) => b.name === 'StartButton_Bridge' && b.interactable));
    await command(page, 'wait 2');
    const tap = await command(page, 'tapui StartButton_Bridge');
    if (!tap || tap.ok !== true) throw new Error(`the start button refused: ${JSON.stringify(tap)}`);
    await waitForState(page, 'the play screen', (s) => s.scene === 'PlayScene' && !!s.board);
    await new Promise((r) => setTimeout(r, 1000));
    // Spans taken in turn, so a busy machine slows both alike.
    for (let i = 0; i < rounds; ++i) {
      rest.push(await span(page, false));
      making.push(await span(page, true));
    }
  } finally {
    await browser.close();
  }
  const row = (name, xs) => `| ${name} | ${median(xs.map((x) => x.p99)).toFixed(1)} ms | ` +
    `${median(xs.map((x) => x.meanMs)).toFixed(2)} ms | ` +
    `${median(xs.map((x) => x.maxMs)).toFixed(1)} ms | ${xs.reduce((n, x) => n + x.boards, 0)} |`;
  const ratio = median(making.map((x) => x.p99)) / median(rest.map((x) => x.p99));
  const when = new Date().toISOString().slice(0, 10);
  const block = [
    `<!-- bench:generator (written by bench/web/run on ${when}) -->`,
    '| play screen, level 1 | frame gap p99 | frame call, mean | frame call, longest | boards asked |',
    '| --- | --- | --- | --- | --- |',
    row('generator idle (baseline)', rest),
    row('generator making endless boards of level 100\'s size', making),
    '',
    `Frame gap p99 while making: ${ratio.toFixed(2)} × the idle screen's (goal ≤ 1.2 ×). ` +
      `Medians of ${rounds} spans of ${spanMs} ms each, taken in turn, in headless chromium ` +
      'paced at its display rate (SwiftShader, no GPU); the generator works in slices inside ' +
      'the page\'s frames, since the page has no threads.',
    '<!-- /bench:generator -->',
  ].join('\n');
  const text = fs.readFileSync(doc, 'utf8');
  const at = /<!-- bench:generator[^]*?<!-- \/bench:generator -->/;
  fs.writeFileSync(doc, at.test(text) ? text.replace(at, block) : `${text.trimEnd()}\n\n${block}\n`);
  console.log(block);
}

main().catch((e) => {
  console.error(`bench/web generator frames FAILED: ${e && e.stack ? e.stack : e}`);
  process.exit(1);
});
