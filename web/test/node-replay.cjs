// Plays a replay in the browser build under node and prints its state dump, as
// `shelftrio --headless --replay FILE --dump-state -` does natively.
// Usage: node --no-experimental-fetch node-replay.cjs BUILD_DIR REPLAY.json
"use strict";
const fs = require("fs");
const path = require("path");
const buildDir = path.resolve(process.argv[2]);
const text = fs.readFileSync(process.argv[3], "utf8");
globalThis.Module = {
  arguments: ["--assets", "/assets", "--replay", "/replay.json", "--dump-state", "/dump.json"],
  preRun: [() => FS.writeFile("/replay.json", text)],
  postRun: [() => process.stdout.write(FS.readFile("/dump.json", { encoding: "utf8" }))],
  print: (line) => process.stderr.write(line + "\n"),
  printErr: (line) => process.stderr.write(line + "\n"),
  locateFile: (file) => path.join(buildDir, file),
};
// SDL asks the screen for its size even when no window opens.
globalThis.screen = { width: 720, height: 1280 };
globalThis.__dirname = buildDir;
process.chdir(buildDir);
process.argv.length = 2;  // the game takes its command line from Module.arguments
globalThis.require = require;  // the script reads its files through node's fs
// Run as a page script would, at the top level, so that it finds the Module above.
require("vm").runInThisContext(fs.readFileSync(path.join(buildDir, "shelftrio.js"), "utf8"), { filename: "shelftrio.js" });
