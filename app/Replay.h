#pragma once
// Recorded input of one session, as a JSON file:
//   {"seed": int, "dt": float, "frames": int, "level": int?, "layout": path?,
//    "track": {"type": "hard"|"superhard", "level": int}?, "prefs": {key: value}?,
//    "clock": unixSeconds?, "ads": "fill"|"none"|"fail"|"slow"|"random:P"?,
//    "events": [{"frame": n, "touch": "began"|"moved"|"ended", "world": [x, y]}
//             | {"frame": n, "drag": {"from": [containerIndex, slot], "to": containerIndex}}
//             | {"frame": n, "press": "PanelName/ButtonName"}
//             | {"frame": n, "advanceClock": seconds}
//             | {"frame": n, "focus": bool} | {"frame": n, "pause": bool}]}
// The layout path is relative to the replay file. With "clock" the wall clock reads that time at
// frame 0 and advances with the frames; advanceClock jumps it (and needs "clock"). focus and pause
// report the app gaining or losing the focus, and being paused or resumed, as the platform would.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/TrackLevel.h"
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PreferenceStore.h"
#include "services/AdNetworkMode.h"

namespace engine {
class Engine;
}

namespace app {

// Bounds of a replay's numbers: frames and the clock stay far from 64-bit overflow in milliseconds.
inline constexpr int64_t kMaxReplayFrames = int64_t{1} << 40;
inline constexpr int64_t kMaxClockSeconds = 253402300799;  // 9999-12-31 23:59:59 UTC

struct ReplayEvent {
  enum class Kind { Began, Moved, Ended, Drag, Press, AdvanceClock, Focus, Pause };
  int64_t frame = 0;
  Kind kind = Kind::Began;
  engine::Vec2 world;                                    // touches
  int fromContainer = 0, fromSlot = 0, toContainer = 0;  // drags
  std::string path;                                      // presses
  double seconds = 0;                                    // clock jumps
  bool state = false;                                    // focused, or paused
};

struct Replay {
  uint64_t seed = 1;
  double dt = 1.0 / 60;
  int64_t frames = 0;
  std::optional<int> level;
  std::optional<std::filesystem::path> layout;  // resolved against the replay file's folder
  std::optional<TrackLevel> track;              // a challenge level, instead of level or layout
  std::vector<std::pair<std::string, engine::PreferenceStore::Value>> prefs;
  std::optional<int64_t> clock;            // Unix seconds at frame 0
  std::optional<game::AdNetworkMode> ads;  // how the local ad network behaves
  std::vector<ReplayEvent> events;
};

struct ReplayParse {
  std::optional<Replay> replay;
  std::string error;
};
ReplayParse ParseReplay(const std::string& jsonText, const std::filesystem::path& baseDir);
ReplayParse LoadReplayFile(const std::filesystem::path& file);
// layoutBase: the folder the layout path is written relative to.
nlohmann::ordered_json ReplayToJson(const Replay& replay, const std::filesystem::path& layoutBase);

// Feeds a replay's events into the engine's input, frame by frame (call before each Step).
class ReplayDriver {
 public:
  explicit ReplayDriver(const Replay& replay);
  // With the replay's "clock": gives the engine the replay's wall clock (before the scene loads).
  void InstallClock(engine::Engine& engine);
  void BeforeFrame(engine::Engine& engine, int64_t frame);

  // A drag: the touch begins on the item, moves to the target over kDragMoveFrames frames, rests
  // there kDragHoldFrames frames (the item catches up with the finger) and ends.
  static constexpr int kDragMoveFrames = 6;
  static constexpr int kDragHoldFrames = 6;
  static constexpr int kDragFrames = kDragMoveFrames + kDragHoldFrames + 1;

 private:
  struct Touch {
    ReplayEvent::Kind kind;
    engine::Vec2 world;
  };
  void Feed(engine::Engine& engine, const Touch& touch);
  int64_t ClockMillis(int64_t frame) const;
  // Sets the replay's wall clock, when it was installed, to its time at a frame.
  void SetClock(engine::Engine& engine, int64_t frame) const;
  void ExpandDrag(engine::Engine& engine, const ReplayEvent& drag, int64_t frame);

  std::vector<ReplayEvent> _events;
  size_t _next = 0;
  double _dt = 1.0 / 60;
  std::optional<int64_t> _clockStart;
  int64_t _clockJumps = 0;  // milliseconds added by advanceClock
  bool _clockInstalled = false;  // the engine's wall clock is the replay's
  std::map<int64_t, std::vector<Touch>> _scheduled;  // drags turned into touches
};

// Plays a replay inside a running window (for screenshots): each frame's update feeds the events
// of the frame that follows.
class ReplayPlayer : public engine::Behaviour {
 public:
  void Play(const Replay& replay);
  void Update(float dt) override;

 private:
  std::optional<ReplayDriver> _driver;
};

// Writes the touches of a played session: touch phases seen each frame, in world units.
class ReplayRecorder : public engine::Behaviour {
 public:
  void Update(float dt) override;
  std::vector<ReplayEvent> events;
};

}  // namespace app
