// The browser game in Debian's Chromium: its first frame, a replay whose state dump matches the
// native game's field by field, a first picture like the native window's, a rotation with a
// notch that the game follows, saved data that survives a reload, and sound that starts with the
// first touch (Chromium's own autoplay rule, not relaxed here).
// Usage: node browser-test.cjs WEB_BUILD_DIR NATIVE_BINARY ASSETS_DIR REPLAY.json
"use strict";
const { spawn, execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { chromium } = require("playwright-core");

const [buildDir, nativeBinary, assetsDir, replayFile] = process.argv.slice(2).map((p) => path.resolve(p));
const failures = [];
const check = (ok, what) => { console.log((ok ? "ok   " : "FAIL ") + what); if (!ok) failures.push(what); };

function serve() {
  const server = spawn("python3", [path.join(__dirname, "../../scripts/web-serve"), buildDir, "0"]);
  return new Promise((resolve, reject) => {
    server.stdout.once("data", (d) => resolve({ server, url: d.toString().trim() }));
    server.once("exit", (code) => reject(new Error("web-serve ended with " + code)));
  });
}

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || "").split(":")) {
    const candidate = path.join(dir, "chromium");
    if (fs.existsSync(candidate)) return candidate;
  }
  throw new Error("chromium not found on PATH (or set CHROMIUM)");
}

// Paths whose values differ between two runs of one replay: wall-clock readings.
const wallClock = [/^services\.launch\.(first|last)_launch_game_time$/];
function differences(a, b, at = "") {
  if (typeof a !== typeof b || Array.isArray(a) !== Array.isArray(b) || (a === null) !== (b === null))
    return [at || "(root)"];
  if (typeof a !== "object" || a === null) return a === b || wallClock.some((r) => r.test(at)) ? [] : [at];
  const keys = new Set([...Object.keys(a), ...Object.keys(b)]);
  return [...keys].flatMap((k) => differences(a[k], b[k], at ? at + "." + k : k));
}

async function waitFor(page, predicate, what, timeout = 60000, arg = null) {
  try { await page.waitForFunction(predicate, arg, { timeout, polling: 100 }); return true; }
  catch (e) { check(false, what + " (timed out)"); return false; }
}

// With SHELFTRIO_WEB_PICTURES=DIR the pictures compared are kept there.
function keep(name, png) {
  if (process.env.SHELFTRIO_WEB_PICTURES) fs.writeFileSync(path.join(process.env.SHELFTRIO_WEB_PICTURES, name + ".png"), png);
  return png;
}

// The native window's last frame after 240 frames of a fresh level 1 (seed 7), as PNG bytes.
function nativePicture(extraArgs) {
  const file = path.join(os.tmpdir(), `shelftrio-native-${process.pid}.png`);
  const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), "shelftrio-web-test-"));
  try {
    execFileSync(nativeBinary, ["--assets", assetsDir, "--data-dir", dataDir, "--seed", "7", "--frames", "240",
      "--screenshot", file, ...extraArgs],
      { env: { ...process.env, SDL_VIDEODRIVER: "dummy", SDL_AUDIODRIVER: "dummy", SDL_RENDER_DRIVER: "software" },
        stdio: "ignore" });
    return keep("native-" + extraArgs.join("-"), fs.readFileSync(file));
  } finally {
    fs.rmSync(dataDir, { recursive: true, force: true });
    fs.rmSync(file, { force: true });
  }
}

// The share of pixels (0..1) whose colours differ clearly between two PNG pictures of w x h.
function differingShare(page, a, b, w, h) {
  return page.evaluate(async ([a, b, w, h]) => {
    const load = (src) => new Promise((ok) => { const i = new Image(); i.onload = () => ok(i); i.src = src; });
    const pixels = (img) => { const c = document.createElement("canvas"); c.width = w; c.height = h;
      const g = c.getContext("2d"); g.drawImage(img, 0, 0, w, h); return g.getImageData(0, 0, w, h).data; };
    const [p, q] = [pixels(await load(a)), pixels(await load(b))];
    let differ = 0;
    for (let i = 0; i < p.length; i += 4)
      if (Math.abs(p[i] - q[i]) + Math.abs(p[i + 1] - q[i + 1]) + Math.abs(p[i + 2] - q[i + 2]) > 96) differ++;
    return differ / (p.length / 4);
  }, ["data:image/png;base64," + a.toString("base64"), "data:image/png;base64," + b.toString("base64"), w, h]);
}

async function main() {
  const { server, url } = await serve();
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync"],
  });
  try {
    // A replay plays headless in the page; its dump is the native binary's.
    fs.copyFileSync(replayFile, path.join(buildDir, "test-replay.json"));
    const native = JSON.parse(execFileSync(nativeBinary, ["--headless", "--assets", assetsDir, "--replay", replayFile,
      "--dump-state", "-"], { env: { ...process.env, SDL_VIDEODRIVER: "dummy", SDL_AUDIODRIVER: "dummy" },
      stdio: ["ignore", "pipe", "ignore"] }).toString());
    const replayPage = await (await browser.newContext()).newPage();
    await replayPage.goto(url + "?replay=test-replay.json");
    if (await waitFor(replayPage, () => window.shelftrio && window.shelftrio.dump, "the replay's dump")) {
      const web = JSON.parse(await replayPage.evaluate(() => window.shelftrio.dump));
      const diff = differences(native, web);
      check(diff.length === 0, "the replay's dump matches the native one" + (diff.length ? ": " + diff.slice(0, 8).join(", ") : ""));
    }

    // The game itself: first frame, a picture like the native window's, data kept over a reload.
    const context = await browser.newContext({ viewport: { width: 450, height: 800 } });
    const page = await context.newPage();
    const opened = Date.now();
    await page.goto(url + "?seed=7");
    if (!(await waitFor(page, () => window.shelftrio && window.shelftrio.frames > 0, "a first frame"))) return;
    console.log(`     first frame ${Date.now() - opened} ms after opening the page`);
    // Both pictures are taken once the tutorial's first step has settled.
    await waitFor(page, () => window.shelftrio.frames > 240, "240 frames");
    const first = await page.evaluate(() => window.shelftrio.state());
    check(first.scene === "GamePlay", "a fresh page opens level 1 (scene " + first.scene + ")");
    const picture = keep("page-450x800", await page.locator("#canvas").screenshot());
    const share = await differingShare(page, picture, nativePicture(["--window", "450x800"]), 450, 800);
    check(share < 0.05, `the page's picture is the native window's (${(share * 100).toFixed(1)} % of pixels differ)`);

    // Turned to landscape with a notch on the left: the page tells the game its new size and safe
    // area, and the game lays itself out as a native window started so.
    const rotated = { width: 800, height: 450, safeArea: [60, 0, 0, 30] };
    const cdp = await context.newCDPSession(page);
    await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets: { left: 60, top: 0, right: 0, bottom: 30 } });
    await page.setViewportSize({ width: 800, height: 450 });
    const sameScreen = (want) => JSON.stringify(window.shelftrio.screen()) === JSON.stringify(want);
    if (await waitFor(page, sameScreen, "the game follows the rotation and the new safe area", 10000, rotated)) {
      check(true, "the game follows the rotation and the new safe area " + JSON.stringify(rotated));
      const frames = await page.evaluate(() => window.shelftrio.frames);
      await waitFor(page, (n) => window.shelftrio.frames > n + 30, "30 frames after the rotation", 60000, frames);
      // The tutorial's hand moves on its own clock, so the pictures differ by its strokes; the
      // layout must be the notched one, far nearer to it than to the plain landscape window.
      const turned = keep("page-800x450-safe", await page.locator("#canvas").screenshot());
      const notched = await differingShare(page, turned,
        nativePicture(["--window", "800x450", "--safe-area", rotated.safeArea.join(",")]), 800, 450);
      const plain = await differingShare(page, turned, nativePicture(["--window", "800x450"]), 800, 450);
      check(notched < 0.1 && notched < plain / 2, `the turned page's picture is the native one with that safe area ` +
            `(${(notched * 100).toFixed(1)} % of pixels differ, ${(plain * 100).toFixed(1)} % from one without)`);
    }

    const launches = Number(first.prefs.total_launch_game_count || 0);
    await page.waitForTimeout(1500);  // the store's writes reach IndexedDB
    await page.reload();
    if (await waitFor(page, () => window.shelftrio && window.shelftrio.frames > 10, "a frame after the reload")) {
      const again = await page.evaluate(() => window.shelftrio.state());
      check(Number(again.prefs.total_launch_game_count) === launches + 1,
            `saved data survives a reload (launches ${launches} then ${again.prefs.total_launch_game_count})`);
      const screen = await page.evaluate(() => window.shelftrio.screen());
      check(JSON.stringify(screen) === JSON.stringify(rotated), "the reloaded page starts with the safe area " +
            JSON.stringify(screen));

      // Sound waits for the first touch, as browsers require, and then plays.
      const silent = await page.evaluate(() => window.shelftrio.audio());
      check(silent !== "running", `no sound before the first touch (AudioContext: ${silent})`);
      await page.mouse.click(400, 225);
      if (await waitFor(page, () => window.shelftrio.audio() === "running", "sound after the first touch", 10000)) {
        const opened = await page.evaluate(() =>
          FS.readFile("/data/shelftrio.log", { encoding: "utf8" }).split("\n").find((l) => /^Audio: \d+ Hz/.test(l)));
        check(Boolean(opened), `the sound device opens at the first touch (AudioContext running; ${opened})`);
      }
    }
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(path.join(buildDir, "test-replay.json"), { force: true });
  }
}

main().then(() => process.exit(failures.length ? 1 : 0), (e) => { console.error(e); process.exit(1); });
