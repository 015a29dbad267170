// What the web benchmarks share: the game's command call, waiting for a state, the frame-gap
// recorder put into a page before it loads, and the figures read from a run's samples.
'use strict';

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

const p99 = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? s[Math.min(s.length - 1, Math.floor(s.length * 0.99))] : 0;
};

async function command(page, line) {
  return page.evaluate((l) => window.quilloryCommand(l), line);
}

async function waitForState(page, what, test) {
  const until = Date.now() + 120000;
  while (Date.now() < until) {
    const state = await command(page, 'state');
    if (test(state)) return state;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`the game never reached ${what}`);
}

// Every gap between two animation frames, with the time of the later one. Runs in the page.
function recordFrameGaps() {
  window.benchFrameGaps = [];
  let last = 0;
  const tick = (t) => {
    if (last) window.benchFrameGaps.push([t, t - last]);
    last = t;
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
}

module.exports = { median, p99, command, waitForState, recordFrameGaps };
