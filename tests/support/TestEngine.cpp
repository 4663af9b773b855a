/*
 * Builds an engine on a throwaway data folder and steps it by fixed amounts, with dummy SDL
 * drivers set during static initialisation, before main runs.
 */
#include "support/TestEngine.h"

#include <unistd.h>
#include <atomic>
#include <cstdlib>

namespace testing_support {
namespace {

// Tests never open a real window or sound card: SDL's dummy drivers unless the caller chose one.
const bool kDummyDrivers = [] {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

}  // namespace

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  _path = std::filesystem::temp_directory_path() /
          ("shelftrio-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // An earlier process with the same pid may have left this folder behind.
  std::filesystem::remove_all(_path);
  std::filesystem::create_directories(_path);
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(_path, ec);
}

std::filesystem::path ShippedAssets() { return SHELFTRIO_SOURCE_DIR "/assets"; }

static engine::EngineOptions Options(const TempDir& dir, uint64_t seed, std::filesystem::path assets) {
  engine::EngineOptions o;
  o.assetsDir = std::move(assets);
  o.dataDir = dir.Path();
  o.seed = seed;
  o.echoLog = std::getenv("SHELFTRIO_TEST_ECHO") != nullptr;
  return o;
}

// dir is declared before engine, so its path exists when Options reads it and the folder outlives
// the engine.
TestEngine::TestEngine(uint64_t seed, std::filesystem::path assets) : engine(Options(dir, seed, std::move(assets))) {}

void TestEngine::Frames(int n, double dt) {
  for (int i = 0; i < n; ++i) engine.Step(dt);
}

void TestEngine::Seconds(double seconds, double dt) {
  // The small slack absorbs rounding in the summed time, which could otherwise cost an extra
  // frame.
  const double end = engine.time.gameTime + seconds - 1e-9;
  while (engine.time.gameTime < end) engine.Step(dt);
}

}  // namespace testing_support
