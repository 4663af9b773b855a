#pragma once
// The wall clock (Unix milliseconds). Game code reads it through the engine; tests replace it.
#include <chrono>
#include <cstdint>

namespace engine {

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual int64_t NowMillis() const = 0;
};

class SystemWallClock final : public WallClock {
 public:
  int64_t NowMillis() const override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  }
};

// A clock that only moves when told to: tests and replays.
class ManualWallClock final : public WallClock {
 public:
  explicit ManualWallClock(int64_t millis = 0) : _now(millis) {}
  int64_t NowMillis() const override { return _now; }
  void Set(int64_t millis) { _now = millis; }
  void Advance(int64_t millis) { _now += millis; }

 private:
  int64_t _now;
};

}  // namespace engine
