/*
 * Reads, writes, plays and records replays, which are lists of input events tied to frame numbers.
 * ParseReplay turns JSON into a Replay: its helpers throw FieldError at the first bad field and it
 * hands the message back as a value. ReplayDriver then feeds the events to the engine, one
 * BeforeFrame call per frame with the numbers in order, and spreads a drag over the frames that
 * follow. ReplayPlayer runs the driver as a component, and ReplayRecorder goes the other way, from
 * touches to events. Touch points are in world coordinates, so they do not depend on the window
 * size.
 */
#include "app/Replay.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "board/BaseContainer.h"
#include "board/ContainerLayer.h"
#include "board/GameLevelManager.h"
#include "board/GoodsSortLevel.h"
#include "board/Item.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/JsonRead.h"
#include "ui/OpenPanels.h"

namespace app {

using nlohmann::ordered_json;

namespace {

std::optional<ReplayEvent::Kind> TouchKind(const std::string& name) {
  if (name == "began") return ReplayEvent::Kind::Began;
  if (name == "moved") return ReplayEvent::Kind::Moved;
  if (name == "ended") return ReplayEvent::Kind::Ended;
  return std::nullopt;
}

const char* TouchName(ReplayEvent::Kind kind) {
  switch (kind) {
    case ReplayEvent::Kind::Began: return "began";
    case ReplayEvent::Kind::Moved: return "moved";
    default: return "ended";
  }
}

// Every integer and number is range-checked here, so later arithmetic (clock milliseconds,
// frame counts, the store's 32-bit entries) cannot overflow.
struct FieldError {
  // Begins with the field's path, as in events[3].drag.to, so that a user can find the spot in the
  // file.
  std::string message;
};

int64_t IntIn(const ordered_json& j, const std::string& field, int64_t min, int64_t max) {
  // Refuses 3.0 as well as text, since a number written with a fraction is a float to the JSON
  // library.
  if (!j.is_number_integer()) throw FieldError{field + ": expected an integer"};
  const std::optional<int64_t> n = engine::JsonNumber<int64_t>(j);
  if (!n || *n < min || *n > max)
    throw FieldError{field + ": expected an integer from " + std::to_string(min) + " to " + std::to_string(max)};
  return *n;
}

int IntMember(const ordered_json& j, const std::string& field, int min = 0) {
  return static_cast<int>(IntIn(j, field, min, std::numeric_limits<int>::max()));
}

double NumberIn(const ordered_json& j, const std::string& field, double limit) {
  const std::optional<double> n = engine::JsonNumber<double>(j);
  if (!n || std::abs(*n) > limit) throw FieldError{field + ": expected a number within ±" + fmt::format("{:g}", limit)};
  return *n;
}

engine::Vec2 Point(const ordered_json& j, const std::string& field) {
  if (!j.is_array() || j.size() != 2) throw FieldError{field + ": expected [x, y]"};
  const double limit = std::numeric_limits<float>::max();
  return {static_cast<float>(NumberIn(j[0], field + "[0]", limit)),
          static_cast<float>(NumberIn(j[1], field + "[1]", limit))};
}

engine::PreferenceStore::Value PrefValue(const ordered_json& value, const std::string& field) {
  // The spelling in the file picks the stored type: 5 becomes an int and 5.0 a float. Booleans,
  // null and nested values are refused.
  if (value.is_number_integer())
    return static_cast<int>(IntIn(value, field, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  if (value.is_number_float()) return static_cast<float>(NumberIn(value, field, std::numeric_limits<float>::max()));
  if (value.is_string()) return value.get<std::string>();
  throw FieldError{field + ": expected an int, float or string"};
}

ReplayEvent ParseEvent(const ordered_json& e, const std::string& where, bool hasClock) {
  if (!e.is_object() || !e.contains("frame")) throw FieldError{where + ".frame: expected a non-negative integer"};
  ReplayEvent event;
  event.frame = IntIn(e["frame"], where + ".frame", 0, kMaxReplayFrames);
  // The first key found in this order decides the kind, so an event with both touch and drag is
  // read as a touch.
  if (e.contains("touch")) {
    // is_string comes first because get would throw the library's own exception, which ParseReplay
    // does not catch.
    auto kind = e["touch"].is_string() ? TouchKind(e["touch"].get<std::string>()) : std::nullopt;
    if (!kind) throw FieldError{where + ".touch: expected began, moved or ended"};
    if (!e.contains("world")) throw FieldError{where + ".world: expected [x, y]"};
    event.kind = *kind;
    event.world = Point(e["world"], where + ".world");
  } else if (e.contains("drag")) {
    const ordered_json& d = e["drag"];
    // Presence is tested before the lookups: operator[] on a const JSON object requires the key to
    // exist.
    if (!d.is_object() || !d.contains("from") || !d["from"].is_array() || d["from"].size() != 2 || !d.contains("to"))
      throw FieldError{where + ".drag: expected {\"from\": [container, slot], \"to\": container}"};
    event.kind = ReplayEvent::Kind::Drag;
    event.fromContainer = IntMember(d["from"][0], where + ".drag.from[0]");
    event.fromSlot = IntMember(d["from"][1], where + ".drag.from[1]");
    event.toContainer = IntMember(d["to"], where + ".drag.to");
  } else if (e.contains("press")) {
    if (!e["press"].is_string() || e["press"].get<std::string>().find('/') == std::string::npos)
      throw FieldError{where + ".press: expected \"PanelName/ButtonName\""};
    event.kind = ReplayEvent::Kind::Press;
    event.path = e["press"].get<std::string>();
  } else if (e.contains("advanceClock")) {
    // Without a start time the driver installs no clock of its own, and a jump would do nothing.
    if (!hasClock) throw FieldError{where + ".advanceClock: needs \"clock\""};
    event.kind = ReplayEvent::Kind::AdvanceClock;
    // Negative seconds are allowed and turn the clock back.
    event.seconds = NumberIn(e["advanceClock"], where + ".advanceClock", static_cast<double>(kMaxClockSeconds));
  } else if (e.contains("focus") || e.contains("pause")) {
    const bool focus = e.contains("focus");
    const ordered_json& state = e[focus ? "focus" : "pause"];
    if (!state.is_boolean()) throw FieldError{where + (focus ? ".focus" : ".pause") + ": expected true or false"};
    event.kind = focus ? ReplayEvent::Kind::Focus : ReplayEvent::Kind::Pause;
    event.state = state.get<bool>();
  } else {
    throw FieldError{where + ": expected touch, drag, press, advanceClock, focus or pause"};
  }
  return event;
}

Replay ParseFields(const ordered_json& j, const std::filesystem::path& baseDir) {
  Replay r;
  if (!j.contains("seed")) throw FieldError{"seed: expected an integer"};
  r.seed = static_cast<uint64_t>(IntIn(j["seed"], "seed", 0, std::numeric_limits<int64_t>::max()));
  if (j.contains("dt")) {
    if (!j["dt"].is_number() || j["dt"].get<double>() <= 0) throw FieldError{"dt: expected a positive number"};
    r.dt = NumberIn(j["dt"], "dt", 1e6);
  }
  if (!j.contains("frames")) throw FieldError{"frames: expected a non-negative integer"};
  r.frames = IntIn(j["frames"], "frames", 0, kMaxReplayFrames);
  if (j.contains("level")) r.level = IntMember(j["level"], "level", 1);
  if (j.contains("layout")) {
    if (!j["layout"].is_string()) throw FieldError{"layout: expected a path"};
    // An absolute path in the file replaces baseDir; a relative one is joined to it.
    r.layout = baseDir / j["layout"].get<std::string>();
  }
  if (j.contains("track")) {
    const ordered_json& t = j["track"];
    const auto type = t.is_object() && t.contains("type") && t["type"].is_string()
                          ? TrackTypeFromName(t["type"].get<std::string>())
                          : std::nullopt;
    if (!type || !t.contains("level") || engine::JsonNumber<int64_t>(t["level"]).value_or(0) < 1)
      throw FieldError{R"(track: expected {"type": "hard" or "superhard", "level": an integer from 1})"};
    // Needs level and layout to be parsed already, so this block must stay after theirs.
    if (r.level || r.layout) throw FieldError{"track: cannot be combined with level or layout"};
    r.track = TrackLevel{*type, IntMember(t["level"], "track.level", 1)};
  }
  if (j.contains("prefs")) {
    if (!j["prefs"].is_object()) throw FieldError{"prefs: expected an object"};
    for (const auto& [key, value] : j["prefs"].items()) r.prefs.emplace_back(key, PrefValue(value, "prefs." + key));
  }
  if (j.contains("clock")) r.clock = IntIn(j["clock"], "clock", 0, kMaxClockSeconds);
  if (j.contains("ads")) {
    r.ads = j["ads"].is_string() ? game::AdNetworkMode::Parse(j["ads"].get<std::string>()) : std::nullopt;
    if (!r.ads) throw FieldError{"ads: expected fill, none, fail, slow or random:P"};
  }
  if (!j.contains("events") || !j["events"].is_array()) throw FieldError{"events: expected a list"};
  // The clock has to be parsed before this, as ParseEvent asks whether there is one.
  for (size_t i = 0; i < j["events"].size(); ++i)
    r.events.push_back(ParseEvent(j["events"][i], "events[" + std::to_string(i) + "]", r.clock.has_value()));
  // BeforeFrame walks the list with a single cursor and needs rising frames. The sort is stable so
  // that began and ended on the same frame keep their order from the file.
  std::stable_sort(r.events.begin(), r.events.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
  return r;
}

}  // namespace

ReplayParse ParseReplay(const std::string& jsonText, const std::filesystem::path& baseDir) {
  const ordered_json j = engine::ParseJson(jsonText);
  if (j.is_discarded() || !j.is_object())
    return {std::nullopt, "not a JSON object (or a number out of range, or nested too deep)"};
  try {
    return {ParseFields(j, baseDir), {}};
  } catch (const FieldError& e) {
    return {std::nullopt, e.message};
  }
}

ReplayParse LoadReplayFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return {std::nullopt, "cannot read " + file.string()};
  std::stringstream text;
  text << in.rdbuf();
  // The replay's own folder is the base, so a layout path is relative to the replay and not to the
  // working directory.
  ReplayParse parsed = ParseReplay(text.str(), file.parent_path());
  if (!parsed.replay) parsed.error = file.string() + ": " + parsed.error;
  return parsed;
}

ordered_json ReplayToJson(const Replay& r, const std::filesystem::path& layoutBase) {
  ordered_json j;
  j["seed"] = r.seed;
  j["dt"] = r.dt;
  j["frames"] = r.frames;
  if (r.level) j["level"] = *r.level;
  // Inverse of the join in ParseFields when layoutBase is the folder the replay is saved in:
  // /a/levels/x.json with base /a/replays becomes ../levels/x.json.
  if (r.layout)
    j["layout"] = std::filesystem::relative(std::filesystem::absolute(*r.layout), layoutBase).generic_string();
  if (r.track) j["track"] = {{"type", TrackTypeName(r.track->type)}, {"level", r.track->level}};
  ordered_json prefs = ordered_json::object();
  // visit writes the type actually held, so an int reads back as an int and a float as a float.
  for (const auto& pref : r.prefs) std::visit([&](const auto& v) { prefs[pref.first] = v; }, pref.second);
  if (!prefs.empty()) j["prefs"] = prefs;
  if (r.clock) j["clock"] = *r.clock;
  if (r.ads) j["ads"] = r.ads->ToString();
  ordered_json events = ordered_json::array();
  for (const ReplayEvent& e : r.events) {
    ordered_json event{{"frame", e.frame}};
    if (e.kind == ReplayEvent::Kind::Drag) {
      // The library makes an object of a list whose elements are all pairs led by a string, and an
      // array of other lists; so from becomes [container, slot].
      event["drag"] = {{"from", {e.fromContainer, e.fromSlot}}, {"to", e.toContainer}};
    } else if (e.kind == ReplayEvent::Kind::Press) {
      event["press"] = e.path;
    } else if (e.kind == ReplayEvent::Kind::AdvanceClock) {
      event["advanceClock"] = e.seconds;
    } else if (e.kind == ReplayEvent::Kind::Focus || e.kind == ReplayEvent::Kind::Pause) {
      event[e.kind == ReplayEvent::Kind::Focus ? "focus" : "pause"] = e.state;
    } else {
      event["touch"] = TouchName(e.kind);
      event["world"] = {e.world.x, e.world.y};
    }
    events.push_back(event);
  }
  j["events"] = events;
  return j;
}

ReplayDriver::ReplayDriver(const Replay& replay) : _events(replay.events), _dt(replay.dt), _clockStart(replay.clock) {}

void ReplayDriver::InstallClock(engine::Engine& engine) {
  if (!_clockStart) return;
  engine.SetWallClock(std::make_unique<engine::ManualWallClock>(*_clockStart * 1000));
  _clockInstalled = true;
}

void ReplayDriver::SetClock(engine::Engine& engine, int64_t frame) const {
  if (!_clockInstalled) return;
  if (auto* clock = dynamic_cast<engine::ManualWallClock*>(&engine.Clock())) clock->Set(ClockMillis(frame));
}

// The replay's wall clock at a frame, kept within 0 .. kMaxClockSeconds however far it was moved.
int64_t ReplayDriver::ClockMillis(int64_t frame) const {
  // Capped while still a double, so llround gets a bounded value. With clock 1000, dt 0.02, frame
  // 150 and a jump of 5 seconds the result is 1000000 + 3000 + 5000 = 1008000 ms.
  const double elapsed = std::min(static_cast<double>(frame) * _dt * 1000, kMaxClockSeconds * 1000.0);
  return std::clamp<int64_t>(*_clockStart * 1000 + std::llround(elapsed) + _clockJumps, 0, kMaxClockSeconds * 1000);
}

void ReplayDriver::Feed(engine::Engine& engine, const Touch& touch) {
  const engine::Camera* camera = engine::Camera::Main(engine);
  if (camera == nullptr) return;
  // Goes through the camera as it stands now, so the point hits the same place in the world
  // whatever the window size.
  const engine::Vec2 screen = camera->WorldToScreenPoint({touch.world.x, touch.world.y, 0}).XY();
  switch (touch.kind) {
    case ReplayEvent::Kind::Began: engine.input.PointerDown(screen); break;
    case ReplayEvent::Kind::Moved: engine.input.PointerMove(screen); break;
    default: engine.input.PointerUp(screen); break;
  }
}

// Plays a drag as a finger would: down now, kDragMoveFrames moves on the next frames, up at
// kDragFrames. Both ends are measured once at the start, so a container that moves meanwhile is
// not followed.
void ReplayDriver::ExpandDrag(engine::Engine& engine, const ReplayEvent& drag, int64_t frame) {
  game::GoodsSortLevel* board = game::GameLevelManager::Instance()->CurrentLevelModel();
  game::BaseContainer* from = board != nullptr ? board->GetContainerByLayoutIndex(drag.fromContainer) : nullptr;
  game::BaseContainer* to = board != nullptr ? board->GetContainerByLayoutIndex(drag.toContainer) : nullptr;
  game::ContainerLayer* front = from != nullptr ? from->FirstContainerLayer() : nullptr;
  game::Item* item = front != nullptr ? front->GetItemByIndex(drag.fromSlot) : nullptr;
  // A board that differs from the expected one costs this drag alone; the replay goes on with the
  // next event.
  if (item == nullptr || to == nullptr) {
    engine::LogWarn("Replay frame {}: no item in slot {} of container {}, or no container {}; drag skipped", frame,
                    drag.fromSlot, drag.fromContainer, drag.toContainer);
    return;
  }
  const engine::Vec2 start = item->GetNode().Position().XY();
  const engine::Vec2 end = to->GetNode().Position().XY() + engine::Vec2{0, 0.1f};
  Feed(engine, {ReplayEvent::Kind::Began, start});
  for (int k = 1; k <= kDragMoveFrames; ++k) {
    // t reaches exactly 1 on the last move, so the finger is over the target before it is lifted.
    const float t = static_cast<float>(k) / kDragMoveFrames;
    _scheduled[frame + k].push_back({ReplayEvent::Kind::Moved, start + (end - start) * t});
  }
  _scheduled[frame + kDragFrames].push_back({ReplayEvent::Kind::Ended, end});
}

void ReplayDriver::BeforeFrame(engine::Engine& engine, int64_t frame) {
  SetClock(engine, frame);
  // Matched by the exact frame number, so a frame skipped by the caller would leave its touches
  // unfed. They go before new events so that a drag ending now is released before another begins.
  if (auto due = _scheduled.find(frame); due != _scheduled.end()) {
    for (const Touch& touch : due->second) Feed(engine, touch);
    _scheduled.erase(due);
  }
  // Unlike the scheduled touches, events of earlier frames are caught up here.
  for (; _next < _events.size() && _events[_next].frame <= frame; ++_next) {
    const ReplayEvent& e = _events[_next];
    switch (e.kind) {
      case ReplayEvent::Kind::Drag: ExpandDrag(engine, e, frame); break;
      case ReplayEvent::Kind::Press: game::OpenPanels::Press(engine, e.path); break;
      case ReplayEvent::Kind::AdvanceClock:
        _clockJumps = std::clamp<int64_t>(_clockJumps + std::llround(e.seconds * 1000), -kMaxClockSeconds * 1000,
                                          kMaxClockSeconds * 1000);
        // Set again at once, so that later events of this frame already see the moved time.
        SetClock(engine, frame);
        break;
      case ReplayEvent::Kind::Focus: engine.app.SetFocused(e.state); break;
      case ReplayEvent::Kind::Pause: engine.app.SetPaused(e.state); break;
      default: Feed(engine, {e.kind, e.world});
    }
  }
}

void ReplayPlayer::Play(const Replay& replay) {
  // Replaces any earlier driver together with its cursor and pending touches. The clock goes in
  // before frame 0 is fed so that its events already see the replay's time.
  _driver.emplace(replay);
  _driver->InstallClock(GetEngine());
  _driver->BeforeFrame(GetEngine(), 0);
}

void ReplayPlayer::Update(float) {
  if (_driver) _driver->BeforeFrame(GetEngine(), static_cast<int64_t>(GetEngine().time.frameCount));
}

void ReplayRecorder::Update(float) {
  engine::Engine& engine = GetEngine();
  if (engine.input.TouchCount() == 0) return;
  const engine::Touch& touch = engine.input.GetTouch(0);
  const engine::Camera* camera = engine::Camera::Main(engine);
  if (camera == nullptr || touch.phase == engine::TouchPhase::Stationary) return;
  ReplayEvent e;
  // One less than the count, to match the player: it feeds frame 0 in Play, ahead of its updates,
  // so a touch seen at count 1 belongs to frame 0.
  e.frame = static_cast<int64_t>(engine.time.frameCount) - 1;
  // Whatever is neither began nor moved becomes ended; stationary has already returned above.
  e.kind = touch.phase == engine::TouchPhase::Began   ? ReplayEvent::Kind::Began
           : touch.phase == engine::TouchPhase::Moved ? ReplayEvent::Kind::Moved
                                                      : ReplayEvent::Kind::Ended;
  e.world = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0}).XY();
  events.push_back(e);
}

}  // namespace app
