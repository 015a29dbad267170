// The page's side of the game, linked into quillory.js: the saved data folder in IndexedDB,
// the automation call, the browser's Back, sound on the first tap, start-up marks and the
// phone's safe-area insets.
/* global Module, FS, IDBFS, addRunDependency, removeRunDependency, UTF8ToString,
   stringToUTF8, lengthBytesUTF8, _malloc, _free, _quillory_command, _quillory_back */
(function () {
  const dataDir = '/data';
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    // main() starts only after the saved data is back in the file system.
    addRunDependency('quillory-data');
    FS.mkdir(dataDir);
    FS.mount(IDBFS, {}, dataDir);
    FS.syncfs(true, function (error) {
      if (error) console.warn('quillory: saved data cannot be read: ' + error);
      removeRunDependency('quillory-data');
    });
  });

  // One copy to IndexedDB at a time; asks that arrive meanwhile fold into one more copy.
  let flushing = false;
  let again = false;
  Module.quilloryFlush = function () {
    if (flushing) { again = true; return; }
    flushing = true;
    FS.syncfs(false, function (error) {
      flushing = false;
      if (error) console.error('quillory: saving to the browser failed: ' + error);
      if (again) { again = false; Module.quilloryFlush(); }
    });
  };
  addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && Module.quilloryGame) Module.quilloryFlush();
  });

  Module.quilloryMarks = {};
  Module.quilloryMark = function (name) { Module.quilloryMarks[name] = performance.now(); };
  // Time spent in the game's frame call, for the speed measurements.
  Module.quilloryWork = { frames: 0, totalMs: 0, maxMs: 0, drawCalls: 0, triangles: 0 };
  Module.quilloryFrameWork = function (ms, drawCalls, triangles) {
    const w = Module.quilloryWork;
    w.frames += 1; w.totalMs += ms; w.maxMs = Math.max(w.maxMs, ms);
    w.drawCalls = drawCalls; w.triangles = triangles;
  };

  // The strips a phone keeps for itself (CSS env(safe-area-inset-*), which the page's
  // viewport-fit=cover asks for), as far as they reach into the canvas, in CSS pixels: the
  // game's window pixels. Measured at start and whenever the page changes size.
  Module.quillorySafeArea = [0, 0, 0, 0];
  const measureSafeArea = function () {
    const canvas = Module.canvas;
    if (!canvas || !document.body) return;
    const probe = document.createElement('div');
    probe.style.cssText = 'position:fixed;visibility:hidden;pointer-events:none;' +
      'padding:env(safe-area-inset-top,0px) env(safe-area-inset-right,0px) ' +
      'env(safe-area-inset-bottom,0px) env(safe-area-inset-left,0px)';
    document.body.appendChild(probe);
    const style = getComputedStyle(probe);
    const inset = function (side) { return parseFloat(style['padding' + side]) || 0; };
    const box = canvas.getBoundingClientRect();
    const within = function (strip, gap) { return Math.max(0, Math.round(strip - gap)); };
    Module.quillorySafeArea = [
      within(inset('Top'), box.top),
      within(inset('Right'), innerWidth - box.right),
      within(inset('Bottom'), innerHeight - box.bottom),
      within(inset('Left'), box.left),
    ];
    probe.remove();
  };
  addEventListener('resize', measureSafeArea);
  addEventListener('orientationchange', measureSafeArea);

  let markReady;
  let markFailed;
  const ready = new Promise(function (resolve, reject) { markReady = resolve; markFailed = reject; });
  ready.catch(function () {});  // a page nobody drives must not report it twice
  Module.quilloryReady = function (game) {
    Module.quilloryGame = game;
    measureSafeArea();
    markReady(game);
  };
  // The game could not start: every automation call answers with the reason.
  Module.quilloryFailed = function (why) { markFailed(new Error(why)); };

  // One script command (docs/automation.md) in, a Promise of its JSON answer out.
  window.quilloryCommand = function (line) {
    return ready.then(function (game) {
      const size = lengthBytesUTF8(String(line)) + 1;
      const text = _malloc(size);
      stringToUTF8(String(line), text, size);
      try {
        return JSON.parse(UTF8ToString(_quillory_command(game, text)));
      } finally {
        _free(text);
      }
    });
  };
  // Start-up marks (ms since navigation) and the frame work so far; a reset starts a new
  // measuring window.
  window.quilloryStats = function (reset) {
    const out = { marks: Object.assign({}, Module.quilloryMarks),
                  work: Object.assign({}, Module.quilloryWork) };
    if (reset) Object.assign(Module.quilloryWork, { frames: 0, totalMs: 0, maxMs: 0 });
    return out;
  };

  // Browsers start sound and accept a history entry only after a real tap or key.
  let activated = false;
  const onActivation = function () {
    const sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state !== 'running') {
      sdl.audioContext.resume();
    }
    if (!activated && Module.quilloryGame) {
      activated = true;
      history.pushState({ quillory: true }, '');
    }
  };
  ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (type) {
    addEventListener(type, onActivation, true);
  });
  // Back stays in the game: it becomes the game's Back, and the entry is put back.
  addEventListener('popstate', function () {
    if (!Module.quilloryGame) return;
    _quillory_back(Module.quilloryGame);
    history.pushState({ quillory: true }, '');
  });
})();
