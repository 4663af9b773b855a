#include "app/Replay.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "board/BaseContainer.h"
#include "board/ContainerLayer.h"
#include "board/GameLevelManager.h"
#include "board/GoodsSortLevel.h"
#include "board/Item.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "flow/OpenPanels.h"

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

bool IsIntPair(const ordered_json& j) {
  return j.is_array() && j.size() == 2 && j[0].is_number_integer() && j[1].is_number_integer();
}
bool IsPoint(const ordered_json& j) { return j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number(); }

}  // namespace

ReplayParse ParseReplay(const std::string& jsonText, const std::filesystem::path& baseDir) {
  const ordered_json j = ordered_json::parse(jsonText, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return {std::nullopt, "not a JSON object"};
  Replay r;
  if (!j.contains("seed") || !j["seed"].is_number_integer()) return {std::nullopt, "seed: expected an integer"};
  r.seed = j["seed"].get<uint64_t>();
  if (j.contains("dt")) {
    if (!j["dt"].is_number() || j["dt"].get<double>() <= 0) return {std::nullopt, "dt: expected a positive number"};
    r.dt = j["dt"].get<double>();
  }
  if (!j.contains("frames") || !j["frames"].is_number_integer() || j["frames"].get<int64_t>() < 0)
    return {std::nullopt, "frames: expected a non-negative integer"};
  r.frames = j["frames"].get<int64_t>();
  if (j.contains("level")) {
    if (!j["level"].is_number_integer() || j["level"].get<int>() < 1)
      return {std::nullopt, "level: expected an integer from 1"};
    r.level = j["level"].get<int>();
  }
  if (j.contains("layout")) {
    if (!j["layout"].is_string()) return {std::nullopt, "layout: expected a path"};
    r.layout = baseDir / j["layout"].get<std::string>();
  }
  if (j.contains("track")) {
    const ordered_json& t = j["track"];
    const auto type = t.is_object() && t.contains("type") && t["type"].is_string()
                          ? TrackTypeFromName(t["type"].get<std::string>())
                          : std::nullopt;
    if (!type || !t.contains("level") || !t["level"].is_number_integer() || t["level"].get<int>() < 1)
      return {std::nullopt, R"(track: expected {"type": "hard" or "superhard", "level": an integer from 1})"};
    if (r.level || r.layout) return {std::nullopt, "track: cannot be combined with level or layout"};
    r.track = TrackLevel{*type, t["level"].get<int>()};
  }
  if (j.contains("prefs")) {
    if (!j["prefs"].is_object()) return {std::nullopt, "prefs: expected an object"};
    for (const auto& [key, value] : j["prefs"].items()) {
      if (value.is_number_integer())
        r.prefs.emplace_back(key, value.get<int>());
      else if (value.is_number_float())
        r.prefs.emplace_back(key, value.get<float>());
      else if (value.is_string())
        r.prefs.emplace_back(key, value.get<std::string>());
      else
        return {std::nullopt, "prefs." + key + ": expected an int, float or string"};
    }
  }
  if (j.contains("clock")) {
    if (!j["clock"].is_number_integer() || j["clock"].get<int64_t>() < 0)
      return {std::nullopt, "clock: expected Unix seconds"};
    r.clock = j["clock"].get<int64_t>();
  }
  if (j.contains("ads")) {
    r.ads = j["ads"].is_string() ? game::AdNetworkMode::Parse(j["ads"].get<std::string>()) : std::nullopt;
    if (!r.ads) return {std::nullopt, "ads: expected fill, none, fail, slow or random:P"};
  }
  if (!j.contains("events") || !j["events"].is_array()) return {std::nullopt, "events: expected a list"};
  for (size_t i = 0; i < j["events"].size(); ++i) {
    const ordered_json& e = j["events"][i];
    const std::string where = "events[" + std::to_string(i) + "]";
    if (!e.is_object() || !e.contains("frame") || !e["frame"].is_number_integer() || e["frame"].get<int>() < 0)
      return {std::nullopt, where + ".frame: expected a non-negative integer"};
    ReplayEvent event;
    event.frame = e["frame"].get<int>();
    if (e.contains("touch")) {
      auto kind = e["touch"].is_string() ? TouchKind(e["touch"].get<std::string>()) : std::nullopt;
      if (!kind) return {std::nullopt, where + ".touch: expected began, moved or ended"};
      if (!e.contains("world") || !IsPoint(e["world"])) return {std::nullopt, where + ".world: expected [x, y]"};
      event.kind = *kind;
      event.world = {e["world"][0].get<float>(), e["world"][1].get<float>()};
    } else if (e.contains("drag")) {
      const ordered_json& d = e["drag"];
      if (!d.is_object() || !d.contains("from") || !IsIntPair(d["from"]) || !d.contains("to") ||
          !d["to"].is_number_integer())
        return {std::nullopt, where + ".drag: expected {\"from\": [container, slot], \"to\": container}"};
      event.kind = ReplayEvent::Kind::Drag;
      event.fromContainer = d["from"][0].get<int>();
      event.fromSlot = d["from"][1].get<int>();
      event.toContainer = d["to"].get<int>();
    } else if (e.contains("press")) {
      if (!e["press"].is_string() || e["press"].get<std::string>().find('/') == std::string::npos)
        return {std::nullopt, where + ".press: expected \"PanelName/ButtonName\""};
      event.kind = ReplayEvent::Kind::Press;
      event.path = e["press"].get<std::string>();
    } else if (e.contains("advanceClock")) {
      if (!e["advanceClock"].is_number()) return {std::nullopt, where + ".advanceClock: expected seconds"};
      if (!r.clock) return {std::nullopt, where + ".advanceClock: needs \"clock\""};
      event.kind = ReplayEvent::Kind::AdvanceClock;
      event.seconds = e["advanceClock"].get<double>();
    } else {
      return {std::nullopt, where + ": expected touch, drag, press or advanceClock"};
    }
    r.events.push_back(event);
  }
  std::stable_sort(r.events.begin(), r.events.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
  return {std::move(r), {}};
}

ReplayParse LoadReplayFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return {std::nullopt, "cannot read " + file.string()};
  std::stringstream text;
  text << in.rdbuf();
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
  if (r.layout)
    j["layout"] = std::filesystem::relative(std::filesystem::absolute(*r.layout), layoutBase).generic_string();
  if (r.track) j["track"] = {{"type", TrackTypeName(r.track->type)}, {"level", r.track->level}};
  ordered_json prefs = ordered_json::object();
  for (const auto& [key, value] : r.prefs) std::visit([&](const auto& v) { prefs[key] = v; }, value);
  if (!prefs.empty()) j["prefs"] = prefs;
  if (r.clock) j["clock"] = *r.clock;
  if (r.ads) j["ads"] = r.ads->ToString();
  ordered_json events = ordered_json::array();
  for (const ReplayEvent& e : r.events) {
    ordered_json event{{"frame", e.frame}};
    if (e.kind == ReplayEvent::Kind::Drag) {
      event["drag"] = {{"from", {e.fromContainer, e.fromSlot}}, {"to", e.toContainer}};
    } else if (e.kind == ReplayEvent::Kind::Press) {
      event["press"] = e.path;
    } else if (e.kind == ReplayEvent::Kind::AdvanceClock) {
      event["advanceClock"] = e.seconds;
    } else {
      event["touch"] = TouchName(e.kind);
      event["world"] = {e.world.x, e.world.y};
    }
    events.push_back(event);
  }
  j["events"] = events;
  return j;
}

ReplayDriver::ReplayDriver(const Replay& replay) : events_(replay.events), dt_(replay.dt), clockStart_(replay.clock) {}

void ReplayDriver::InstallClock(engine::Engine& engine) {
  if (!clockStart_) return;
  auto clock = std::make_unique<engine::ManualWallClock>(*clockStart_ * 1000);
  clock_ = clock.get();
  engine.SetWallClock(std::move(clock));
}

void ReplayDriver::Feed(engine::Engine& engine, const Touch& touch) {
  const engine::Camera* camera = engine::Camera::Main(engine);
  if (camera == nullptr) return;
  const engine::Vec2 screen = camera->WorldToScreenPoint({touch.world.x, touch.world.y, 0}).XY();
  switch (touch.kind) {
    case ReplayEvent::Kind::Began: engine.input.PointerDown(screen); break;
    case ReplayEvent::Kind::Moved: engine.input.PointerMove(screen); break;
    default: engine.input.PointerUp(screen); break;
  }
}

void ReplayDriver::ExpandDrag(engine::Engine& engine, const ReplayEvent& drag, int64_t frame) {
  game::GoodsSortLevel* board = game::GameLevelManager::Instance()->CurrentLevelModel();
  game::BaseContainer* from = board != nullptr ? board->GetContainerByLayoutIndex(drag.fromContainer) : nullptr;
  game::BaseContainer* to = board != nullptr ? board->GetContainerByLayoutIndex(drag.toContainer) : nullptr;
  game::ContainerLayer* front = from != nullptr ? from->FirstContainerLayer() : nullptr;
  game::Item* item = front != nullptr ? front->GetItemByIndex(drag.fromSlot) : nullptr;
  if (item == nullptr || to == nullptr) {
    engine::LogWarn("Replay frame {}: no item in slot {} of container {}, or no container {}; drag skipped", frame,
                    drag.fromSlot, drag.fromContainer, drag.toContainer);
    return;
  }
  const engine::Vec2 start = item->GetNode().Position().XY();
  const engine::Vec2 end = to->GetNode().Position().XY() + engine::Vec2{0, 0.1f};
  Feed(engine, {ReplayEvent::Kind::Began, start});
  for (int k = 1; k <= kDragMoveFrames; ++k) {
    const float t = static_cast<float>(k) / kDragMoveFrames;
    scheduled_[frame + k].push_back({ReplayEvent::Kind::Moved, start + (end - start) * t});
  }
  scheduled_[frame + kDragFrames].push_back({ReplayEvent::Kind::Ended, end});
}

void ReplayDriver::BeforeFrame(engine::Engine& engine, int64_t frame) {
  if (clock_ != nullptr)
    clock_->Set(*clockStart_ * 1000 + std::llround(static_cast<double>(frame) * dt_ * 1000) + clockJumps_);
  if (auto due = scheduled_.find(frame); due != scheduled_.end()) {
    for (const Touch& touch : due->second) Feed(engine, touch);
    scheduled_.erase(due);
  }
  for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
    const ReplayEvent& e = events_[next_];
    switch (e.kind) {
      case ReplayEvent::Kind::Drag: ExpandDrag(engine, e, frame); break;
      case ReplayEvent::Kind::Press: game::OpenPanels::Press(engine, e.path); break;
      case ReplayEvent::Kind::AdvanceClock:
        clockJumps_ += std::llround(e.seconds * 1000);
        if (clock_ != nullptr) clock_->Advance(std::llround(e.seconds * 1000));
        break;
      default: Feed(engine, {e.kind, e.world});
    }
  }
}

void ReplayPlayer::Play(const Replay& replay) {
  driver_.emplace(replay);
  driver_->InstallClock(GetEngine());
  driver_->BeforeFrame(GetEngine(), 0);
}

void ReplayPlayer::Update(float) {
  if (driver_) driver_->BeforeFrame(GetEngine(), static_cast<int64_t>(GetEngine().time.frameCount));
}

void ReplayRecorder::Update(float) {
  engine::Engine& engine = GetEngine();
  if (engine.input.TouchCount() == 0) return;
  const engine::Touch& touch = engine.input.GetTouch(0);
  const engine::Camera* camera = engine::Camera::Main(engine);
  if (camera == nullptr || touch.phase == engine::TouchPhase::Stationary) return;
  ReplayEvent e;
  e.frame = static_cast<int>(engine.time.frameCount) - 1;
  e.kind = touch.phase == engine::TouchPhase::Began   ? ReplayEvent::Kind::Began
           : touch.phase == engine::TouchPhase::Moved ? ReplayEvent::Kind::Moved
                                                      : ReplayEvent::Kind::Ended;
  e.world = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0}).XY();
  events.push_back(e);
}

}  // namespace app
