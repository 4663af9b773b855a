#pragma once
// The game's command line.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "app/TrackLevel.h"
#include "services/AdNetworkMode.h"

namespace app {

struct CommandLine {
  std::filesystem::path dataDir;  // default: $XDG_DATA_HOME/shelftrio
  std::filesystem::path assetsDir;
  std::optional<int64_t> frames;  // quit after this many frames
  uint64_t seed = 0;              // 0: seeded from the clock
  bool headless = false;
  int windowWidth = 450;  // --window WxH
  int windowHeight = 800;
  std::filesystem::path screenshot;        // --screenshot FILE: the last frame as PNG
  bool demo = false;                       // --demo: the engine demo scene instead of the game
  std::filesystem::path layout;            // --layout FILE: play one layout file as a Normal level
  std::optional<int> level;                // --level N: play catalogue level N
  std::optional<TrackLevel> track;         // --track hard|superhard N: play a challenge level
  std::filesystem::path replay;            // --replay FILE: headless run of recorded input
  bool keepData = false;                   // --keep-data: the replay uses --data-dir, not a fresh store
  std::filesystem::path record;            // --record FILE: write the input of this session
  std::string dumpState;                   // --dump-state FILE|-: the final board state as JSON
  std::optional<game::AdNetworkMode> ads;  // --ads MODE: how the local ad network behaves
  std::array<int, 4> safeArea{};           // --safe-area L,T,R,B: insets in pixels, as a phone's notch makes
  bool verbose = false;                    // --verbose: every log line on the terminal, not only warnings
  bool noAnalytics = false;                // --no-analytics: write no analytics events
};

// "450x800" -> {450, 800}; none unless both sides are whole numbers in [kMinWindow, kMaxWindow].
inline constexpr int kMinWindow = 64;
inline constexpr int kMaxWindow = 8192;
std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text);
// "0,90,0,120" -> {0, 90, 0, 120}; none unless four whole numbers from 0 to kMaxWindow.
std::optional<std::array<int, 4>> ParseSafeArea(const std::string& text);

// Parses argv; on --help or an error prints and returns the exit code to use.
std::optional<int> ParseCommandLine(int argc, char** argv, CommandLine& out);

std::filesystem::path DefaultDataDir();
std::filesystem::path DefaultAssetsDir(const char* argv0);
// Whether the folder holds the game's assets (its tables and levels).
bool IsAssetsFolder(const std::filesystem::path& dir);

}  // namespace app
