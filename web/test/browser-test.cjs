// The browser game in Debian's Chromium: its first frame, a replay whose state dump matches the
// native game's field by field, a first picture like the native window's, and saved data that
// survives a reload.
// Usage: node browser-test.cjs WEB_BUILD_DIR NATIVE_BINARY ASSETS_DIR REPLAY.json
// With SHELFTRIO_WEB_PICTURE=FILE.png the page's picture is kept there, and the native one too.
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

async function waitFor(page, predicate, what, timeout = 60000) {
  try { await page.waitForFunction(predicate, null, { timeout, polling: 100 }); return true; }
  catch (e) { check(false, what + " (timed out)"); return false; }
}

async function main() {
  const { server, url } = await serve();
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--autoplay-policy=no-user-gesture-required"],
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
    const picture = await page.locator("#canvas").screenshot();
    if (process.env.SHELFTRIO_WEB_PICTURE) fs.writeFileSync(process.env.SHELFTRIO_WEB_PICTURE, picture);
    const nativePicture = path.join(os.tmpdir(), `shelftrio-native-${process.pid}.png`);
    const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), "shelftrio-web-test-"));
    execFileSync(nativeBinary, ["--assets", assetsDir, "--data-dir", dataDir, "--seed", "7", "--window", "450x800",
      "--frames", "240", "--screenshot", nativePicture],
      { env: { ...process.env, SDL_VIDEODRIVER: "dummy", SDL_AUDIODRIVER: "dummy", SDL_RENDER_DRIVER: "software" },
        stdio: "ignore" });
    const share = await page.evaluate(async ([a, b]) => {
      const load = (src) => new Promise((ok) => { const i = new Image(); i.onload = () => ok(i); i.src = src; });
      const [x, y] = [await load(a), await load(b)];
      const pixels = (img) => { const c = document.createElement("canvas"); c.width = 450; c.height = 800;
        const g = c.getContext("2d"); g.drawImage(img, 0, 0, 450, 800); return g.getImageData(0, 0, 450, 800).data; };
      const [p, q] = [pixels(x), pixels(y)];
      let differ = 0;
      for (let i = 0; i < p.length; i += 4)
        if (Math.abs(p[i] - q[i]) + Math.abs(p[i + 1] - q[i + 1]) + Math.abs(p[i + 2] - q[i + 2]) > 96) differ++;
      return differ / (p.length / 4);
    }, ["data:image/png;base64," + picture.toString("base64"),
        "data:image/png;base64," + fs.readFileSync(nativePicture).toString("base64")]);
    check(share < 0.05, `the page's picture is the native window's (${(share * 100).toFixed(1)} % of pixels differ)`);
    fs.rmSync(dataDir, { recursive: true, force: true });
    if (!process.env.SHELFTRIO_WEB_PICTURE) fs.rmSync(nativePicture, { force: true });
    else console.log("     native picture " + nativePicture);

    const launches = Number(first.prefs.total_launch_game_count || 0);
    await page.waitForTimeout(1500);  // the store's writes reach IndexedDB
    await page.reload();
    if (await waitFor(page, () => window.shelftrio && window.shelftrio.frames > 10, "a frame after the reload")) {
      const again = await page.evaluate(() => window.shelftrio.state());
      check(Number(again.prefs.total_launch_game_count) === launches + 1,
            `saved data survives a reload (launches ${launches} then ${again.prefs.total_launch_game_count})`);
    }
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(path.join(buildDir, "test-replay.json"), { force: true });
  }
}

main().then(() => process.exit(failures.length ? 1 : 0), (e) => { console.error(e); process.exit(1); });
