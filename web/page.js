// The page around the browser game: the command line from the address's query, saved data on
// IndexedDB, and the state dump of a replay for tests.
//   ?level=N, ?track=hard|superhard&n=N   the level to open
//   ?replay=FILE.json                      plays a replay headless; window.shelftrio.dump holds its dump
//   ?seed=N                                the random seed
// window.shelftrio.state() gives the running game's state dump; .screen() its screen size and safe
// area; .audio() the state of the sound's AudioContext ("none" while no sound device is open,
// "no device" when one failed to open);
// .frames counts its frames.
"use strict";
(function () {
  const query = new URLSearchParams(location.search);
  const args = ["--assets", "/assets"];
  const replay = query.get("replay");
  const shelftrio = { dump: null, frames: 0 };
  window.shelftrio = shelftrio;

  // The safe area of a phone browser (env(safe-area-inset-*)) in canvas pixels (CSS pixels times
  // the pixel ratio, as the canvas is sized), read off a hidden probe padded by the insets. The
  // probe stays on the page: a rotation or a resize that changes the insets resizes it, and the
  // game is told the new ones.
  const probe = document.createElement("div");
  probe.style.cssText = "position:fixed;left:0;top:0;visibility:hidden;pointer-events:none;" +
    "padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) " +
    "env(safe-area-inset-left)";
  document.body.appendChild(probe);
  function safeArea() {
    const s = getComputedStyle(probe);
    return [s.paddingLeft, s.paddingTop, s.paddingRight, s.paddingBottom]
      .map((v) => Math.round(parseFloat(v) * devicePixelRatio) || 0);
  }
  let insets = safeArea();
  function followSafeArea() {
    const now = safeArea();
    if (now.every((v, i) => v === insets[i]) || !shelftrio.state) return;
    insets = now;
    Module.ccall("shelftrio_set_safe_area", null, ["number", "number", "number", "number"], insets);
  }

  if (replay) {
    args.push("--replay", "/replay.json", "--dump-state", "/dump.json", "--headless");
  } else {
    args.push("--data-dir", "/data");
    const w = Math.round(innerWidth * devicePixelRatio), h = Math.round(innerHeight * devicePixelRatio);
    args.push("--window", Math.max(w, 240) + "x" + Math.max(h, 240));
    if (insets.some((v) => v > 0)) args.push("--safe-area", insets.join(","));
    new ResizeObserver(followSafeArea).observe(probe);
    addEventListener("resize", followSafeArea);
  }
  if (query.get("level")) args.push("--level", query.get("level"));
  if (query.get("track")) args.push("--track", query.get("track"), query.get("n") || "1");
  if (query.get("seed")) args.push("--seed", query.get("seed"));

  let syncing = false, synced = 0;
  function changedSince(path, time) {
    try {
      const entries = FS.readdir(path).filter((n) => n !== "." && n !== "..");
      return entries.some((n) => {
        const full = path + "/" + n, st = FS.stat(full);
        return FS.isDir(st.mode) ? changedSince(full, time) : st.mtime.getTime() >= time;
      });
    } catch (e) { return false; }
  }

  window.Module = {
    canvas: document.getElementById("canvas"),
    arguments: args,
    preRun: [function () {
      if (replay) {
        addRunDependency("replay");
        fetch(replay).then((r) => r.text()).then((text) => {
          FS.writeFile("/replay.json", text);
          removeRunDependency("replay");
        });
        return;
      }
      // Saved data lives on IndexedDB: read it in before the game starts.
      FS.mkdir("/data");
      FS.mount(IDBFS, {}, "/data");
      addRunDependency("data");
      FS.syncfs(true, () => { synced = Date.now(); removeRunDependency("data"); });
    }],
    // Called by the game after each frame: what the store wrote is synced to IndexedDB.
    persistData: function () {
      shelftrio.frames++;
      if (syncing || replay || !changedSince("/data", synced)) return;
      syncing = true;
      const started = Date.now();
      FS.syncfs(false, () => { synced = started; syncing = false; });
    },
    onRuntimeInitialized: function () {
      shelftrio.state = () => JSON.parse(Module.ccall("shelftrio_state_dump", "string", [], []));
      shelftrio.screen = () => JSON.parse(Module.ccall("shelftrio_screen", "string", [], []));
      // SDL keeps its AudioContext and output node while the sound device is open (it closes after
      // quiet seconds); a context without the node is a device that failed to open.
      shelftrio.audio = () => {
        const sdl = Module.SDL2;
        if (!sdl || !sdl.audioContext) return "none";
        return sdl.audio && sdl.audio.scriptProcessorNode ? sdl.audioContext.state : "no device";
      };
    },
    postRun: [function () {
      if (replay) shelftrio.dump = FS.readFile("/dump.json", { encoding: "utf8" });
    }],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  };
})();
