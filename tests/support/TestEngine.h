#pragma once
// A headless engine for tests: temporary data folder, the shipped assets, a fixed seed, no echo
// of log lines, and helpers that step frames with a fixed dt.
#include <filesystem>
#include <string>

#include "engine/Engine.h"

namespace testing_support {

// A fresh folder under the system temp dir, removed when the object dies.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

std::filesystem::path ShippedAssets();

struct TestEngine {
  explicit TestEngine(uint64_t seed = 7, std::filesystem::path assets = ShippedAssets());

  engine::Engine& operator*() { return engine; }
  engine::Engine* operator->() { return &engine; }
  // Runs n frames of dt seconds.
  void Frames(int n, double dt = 1.0 / 64);
  // Runs frames until `seconds` of game time have passed.
  void Seconds(double seconds, double dt = 1.0 / 64);

  TempDir dir;
  engine::Engine engine;
};

}  // namespace testing_support
