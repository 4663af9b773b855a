/*
 * Turns argv into a CommandLine through a CLI11 parser. Plain values land in the result directly,
 * while those that need converting or a sign of absence go to local variables and are copied over
 * once parsing has succeeded. Text formats are checked by the same parse functions that later
 * convert them, so the second call needs no error path. An empty return means the program may go
 * on; a number is the exit code, and the result may then be half filled.
 */
#include "app/CommandLine.h"
#include "engine/ParseNumber.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

namespace app {

// An empty variable counts as unset, as the XDG base directory rules ask; otherwise the data would
// land in a relative folder named shelftrio.
std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
    return std::filesystem::path(xdg) / "shelftrio";
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
    return std::filesystem::path(home) / ".local" / "share" / "shelftrio";
  return std::filesystem::current_path() / ".shelftrio";
}

std::filesystem::path DefaultAssetsDir(const char* argv0) {
  // Where an install put them beside the binary's folder; else the source tree's when run from
  // the build folder; else ./assets.
  std::error_code ec;
  // On Linux this link leads to the running binary, so starting it through a symlink or from PATH
  // still gives its real folder; argv[0] is the fallback where the link can't be read.
  auto exe = std::filesystem::canonical("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0, ec);
  if (const auto installed = (exe.parent_path() / SHELFTRIO_INSTALLED_ASSETS).lexically_normal();
      IsAssetsFolder(installed))
    return installed;
  // Climbs from the binary's folder and stops before the root: for /home/u/game/build/app it tries
  // /home/u/game/build/assets, then /home/u/game/assets, and so on up to /home/assets.
  for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
    if (IsAssetsFolder(dir / "assets")) return dir / "assets";
  return std::filesystem::current_path() / "assets";
}

bool IsAssetsFolder(const std::filesystem::path& dir) {
  // The error_code overloads make a missing or unreadable folder a plain false instead of an
  // exception.
  std::error_code ec;
  return std::filesystem::is_directory(dir / "Tables", ec) && std::filesystem::is_directory(dir / "Levels", ec);
}

std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text) {
  const char* end = text.data() + text.size();
  int w = 0, h = 0;
  auto [afterW, errW] = std::from_chars(text.data(), end, w);
  // The end test comes before the character is read. from_chars reports overflow as an error and
  // skips no leading spaces, so a text that starts with a blank fails here.
  if (errW != std::errc{} || afterW == end || (*afterW != 'x' && *afterW != 'X')) return std::nullopt;
  auto [afterH, errH] = std::from_chars(afterW + 1, end, h);
  if (errH != std::errc{} || afterH != end) return std::nullopt;
  if (w < kMinWindow || h < kMinWindow || w > kMaxWindow || h > kMaxWindow) return std::nullopt;
  return std::make_pair(w, h);
}

std::optional<std::array<int, 4>> ParseSafeArea(const std::string& text) {
  std::array<int, 4> insets{};
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (size_t i = 0; i < insets.size(); ++i) {
    auto [next, err] = std::from_chars(at, end, insets[i]);
    if (err != std::errc{} || insets[i] < 0 || insets[i] > kMaxWindow) return std::nullopt;
    const bool last = i + 1 == insets.size();
    // The fourth number must end the text and the others must be followed by a comma, so 0,90,0
    // fails at its third number and 0,90,0,120,5 at its fourth.
    if (last ? next != end : (next == end || *next != ',')) return std::nullopt;
    at = next + 1;
  }
  return insets;
}

std::optional<int> ParseCommandLine(int argc, char** argv, CommandLine& out) {
  CLI::App cli{"Shelf Trio: sort the goods on the shelves, three of a kind merge."};
  cli.option_defaults()->always_capture_default();
  std::string dataDir, assetsDir;
  // -1 stands for not given; the check below refuses negative numbers, so --frames 0 stays a
  // distinct request.
  int64_t frames = -1;
  cli.add_option("--data-dir", dataDir, "Folder of saved data (default $XDG_DATA_HOME/shelftrio)");
  cli.add_option("--assets", assetsDir, "Folder of the game's assets");
  cli.add_option("--frames", frames, "Quit after N frames")->check(CLI::NonNegativeNumber);
  cli.add_option("--seed", out.seed, "Seed of the random source (0: from the clock)");
  auto* headless = cli.add_flag("--headless", out.headless, "No window and no audio device");
  std::string window;
  cli.add_option("--window", window, "Window size WxH in pixels (default 450x800)")
      ->check(CLI::Validator(
          [](const std::string& text) {
            // CLI11 takes an empty string from a validator as success and other text as the error
            // message.
            return ParseWindowSize(text) ? std::string{}
                                         : fmt::format("expected WxH with sides from {} to {}", kMinWindow, kMaxWindow);
          },
          "WxH"))
      ->excludes(headless);
  std::string screenshot;
  cli.add_option("--screenshot", screenshot, "Save the last frame as a PNG file (with --frames N)")->excludes(headless);
  cli.add_flag("--demo", out.demo, "Show the engine demo scene instead of the game");
  std::string layout, replay, record;
  int level = 0;
  auto* layoutOpt =
      cli.add_option("--layout", layout, "Play one layout file as a Normal level")->check(CLI::ExistingFile);
  auto* levelOpt =
      cli.add_option("--level", level, "Play catalogue level N")->check(CLI::PositiveNumber)->excludes(layoutOpt);
  std::vector<std::string> track;
  cli.add_option("--track", track, "Play challenge level N of a track: --track hard|superhard N")
      ->expected(2)
      ->excludes(layoutOpt)
      ->excludes(levelOpt);
  auto* replayOpt =
      cli.add_option("--replay", replay, "Run recorded input headless (a replay file)")->check(CLI::ExistingFile);
  cli.add_option("--record", record, "Write the input of this session to a replay file")->excludes(replayOpt);
  cli.add_flag("--keep-data", out.keepData,
               "With --replay: play against the saved data of --data-dir instead of a fresh in-memory store")
      ->needs(replayOpt);
  cli.add_option("--dump-state", out.dumpState,
                 "After the last frame, write the board state as JSON to FILE (- for stdout)");
  std::string safeArea;
  cli.add_option("--safe-area", safeArea, "Safe-area insets L,T,R,B in pixels (a phone's notch and corners)")
      ->check(CLI::Validator(
          [](const std::string& text) {
            return ParseSafeArea(text) ? std::string{} : std::string("expected four insets L,T,R,B in pixels");
          },
          "L,T,R,B"));
  cli.add_flag("--verbose", out.verbose, "Show every log line on the terminal (default: warnings and errors)");
  cli.add_flag("--no-analytics", out.noAnalytics, "Write no analytics events");
  std::string ads;
  cli.add_option("--ads", ads, "Local ad network: fill (default), none, fail, slow or random:P")
      ->check(CLI::Validator(
          [](const std::string& text) {
            return game::AdNetworkMode::Parse(text) ? std::string{}
                                                    : std::string("expected fill, none, fail, slow or random:P");
          },
          "MODE"));
  try {
    cli.parse(argc, argv);
    // Checked inside the try block so that a bad track leaves through cli.exit like the parser's
    // own errors. expected(2) has made sure that both elements exist.
    if (!track.empty()) {
      const std::string& number = track[1];
      const std::optional<int> n = engine::ParseNumber<int>(number);
      if (!TrackTypeFromName(track[0]) || !n || *n < 1)
        throw CLI::ValidationError(
            "--track", "expected hard or superhard and a level from 1, got '" + track[0] + " " + number + "'");
      out.track = TrackLevel{*TrackTypeFromName(track[0]), *n};
    }
  } catch (const CLI::ParseError& e) {
    // --help arrives here as an exception too; exit prints the help or the error and gives 0 for
    // help, nonzero for an error.
    return cli.exit(e);
  }
  out.dataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
  out.assetsDir = assetsDir.empty() ? DefaultAssetsDir(argv[0]) : std::filesystem::path(assetsDir);
  // Covers both a given folder and the default one. The message shows the absolute path because a
  // relative one depends on where the program was started.
  if (!IsAssetsFolder(out.assetsDir)) {
    fmt::print(stderr, "shelftrio: no game assets (Tables/ and Levels/) in {}\n",
               std::filesystem::absolute(out.assetsDir).string());
    return 2;
  }
  if (frames >= 0) out.frames = frames;
  // Without the option the text is empty, the parse gives nothing and the struct's 450x800 stays.
  if (auto size = ParseWindowSize(window)) std::tie(out.windowWidth, out.windowHeight) = *size;
  if (auto insets = ParseSafeArea(safeArea)) out.safeArea = *insets;
  out.screenshot = screenshot;
  out.layout = layout;
  if (level > 0) out.level = level;
  out.replay = replay;
  out.record = record;
  if (!ads.empty()) out.ads = game::AdNetworkMode::Parse(ads);
  return std::nullopt;
}

}  // namespace app
