// The page's side of the game, linked into quillory.js: the saved data folder in IndexedDB,
// the automation call, the browser's Back, sound on the first tap, start-up marks, the
// phone's safe-area insets, what happens when the player switches away, and the service
// worker that keeps the game playable offline (sw.js).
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

  // A newer build that the last visit fetched takes over before this one starts, so the
  // whole visit plays one build. The worker says "stay" while another window plays the old
  // build; with no answer at all the old build plays (a worker stuck, never the game).
  Module.preRun.push(function () {
    const workers = navigator.serviceWorker;
    if (!workers || !workers.controller) return;
    addRunDependency('quillory-build');
    let settled = false;
    const start = function () {
      if (settled) return;
      settled = true;
      removeRunDependency('quillory-build');
    };
    workers.getRegistration().then(function (registration) {
      if (!registration || !registration.waiting) return start();
      workers.addEventListener('controllerchange', function () {
        if (!settled) { settled = true; location.reload(); }
      });
      workers.addEventListener('message', function (event) {
        if (event.data && event.data.type === 'stay') start();
      });
      registration.waiting.postMessage({ type: 'take-over' });
      setTimeout(start, 3000);
    }, start);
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

  // Switching away (another app, a closed tab, a locked phone) keeps the progress and stops
  // the music: the browser stops the frames, but not the sound card's calls for samples.
  let soundWasOn = false;
  const audioContext = function () { return Module.SDL2 && Module.SDL2.audioContext; };
  const leave = function () {
    if (Module.quilloryGame) Module.quilloryFlush();
    const audio = audioContext();
    if (audio && audio.state === 'running') {
      soundWasOn = true;
      audio.suspend();
    }
  };
  const comeBack = function () {
    const audio = audioContext();
    if (soundWasOn && audio && audio.state === 'suspended') audio.resume();
    soundWasOn = false;
  };
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') leave(); else comeBack();
  });
  addEventListener('pagehide', leave);
  addEventListener('pageshow', function (event) { if (event.persisted) comeBack(); });

  // After the first frame, so nothing the frame needs waits on them: the service worker
  // (which then fetches the rest of the build) and a request that the browser keep the saved
  // progress when it runs short of room.
  const afterFirstFrame = function () {
    const workers = navigator.serviceWorker;
    if (workers && isSecureContext) {
      workers.register('sw.js', { updateViaCache: 'none' }).catch(function (error) {
        console.warn('quillory: the game will not play offline: ' + error);
      });
    }
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().then(function (granted) {
        Module.quilloryPersistent = granted;
      }, function () {});
    }
  };

  Module.quilloryMarks = {};
  Module.quilloryMark = function (name) {
    Module.quilloryMarks[name] = performance.now();
    if (name === 'firstFrame') setTimeout(afterFirstFrame, 0);
  };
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
  // Tab moves the game's own focus ring; the page's focus stays on the game.
  addEventListener('keydown', function (event) {
    if (event.key === 'Tab' && Module.quilloryGame) event.preventDefault();
  }, true);
  // Back stays in the game: it becomes the game's Back, and the entry is put back.
  addEventListener('popstate', function () {
    if (!Module.quilloryGame) return;
    _quillory_back(Module.quilloryGame);
    history.pushState({ quillory: true }, '');
  });
})();
