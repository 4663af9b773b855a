#pragma once
// Plays a layout in the game's own "GamePlay" scene, headless, with input through drags and
// touches the way a replay feeds them.
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/GamePlayScene.h"
#include "app/Replay.h"
#include "app/StateDump.h"
#include "board/BaseContainer.h"
#include "board/ContainerLayer.h"
#include "board/GameLevelManager.h"
#include "board/GoodsSortLevel.h"
#include "board/Item.h"
#include "play/GameManager.h"
#include "play/GlobalData.h"
#include "support/Teaching.h"
#include "support/TestEngine.h"

namespace board_test {

inline game::ContainerInfo Shelf(int type, int posX, int posY, std::vector<std::vector<int>> layers) {
  game::ContainerInfo info;
  info.containerType = type;
  info.posX = posX;
  info.posY = posY;
  for (auto& items : layers) info.itemsInLayer.push_back({items});
  return info;
}

inline game::LevelConfig Layout(int time, std::vector<game::ContainerInfo> shelves, int locks = 0) {
  game::LevelConfig config;
  config.time = time;
  config.lockContainerCount = locks;
  config.containers = std::move(shelves);
  return config;
}

class BoardFixture : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60;
  static constexpr int64_t kNow = 1'750'000'000;      // the wall clock, Unix seconds
  bool _teaching = false;                             // the level guides and introductions are on
  std::function<void(engine::Engine&)> _beforeScene;  // e.g. the saved state of an earlier run, a track

  void Play(game::LevelConfig layout, uint64_t seed = 7) {
    app::GamePlaySetup setup;
    setup.layout = std::move(layout);
    Boot(std::move(setup), seed);
  }
  void PlayLevel(int level, uint64_t seed = 7) {
    app::GamePlaySetup setup;
    setup.level = level;
    Boot(std::move(setup), seed);
  }
  // A layout started with boosters chosen, as the level-start selector hands them over.
  void PlayWithBoosters(game::LevelConfig layout, std::vector<game::BoosterType> boosters, bool isByVideo = false) {
    _startBoosters = {std::move(boosters), isByVideo};
    Play(std::move(layout));
    _startBoosters = {};
  }
  void Boot(app::GamePlaySetup setup, uint64_t seed) {
    _test.reset();  // one engine at a time
    _frame = 0;
    _test = std::make_unique<testing_support::TestEngine>(seed);
    E().SetWallClock(std::make_unique<engine::ManualWallClock>(kNow * 1000));  // lives' times repeat
    if (!_teaching) testing_support::TurnTeachingOff();
    app::RegisterGamePlayScene(E(), std::move(setup));
    game::GlobalData::Instance().SetStartBoosterTypes(_startBoosters.types);
    game::GlobalData::Instance().SetIsBoosterByVideo(_startBoosters.isByVideo);
    if (_beforeScene) _beforeScene(E());
    E().scenes.LoadScene(app::kGamePlayScene);
    Steps(2);  // the scene is built at the end of the first frame, the level in the second
    ASSERT_NE(Board(), nullptr);
  }

  engine::Engine& E() { return _test->engine; }
  game::GoodsSortLevel* Board() { return game::GameLevelManager::Instance()->CurrentLevelModel(); }
  game::GameManager* Flow() { return game::GameManager::TryInstance(); }
  // How the attempt ended, as the state dump says: "passed", the fail reason, or none.
  std::optional<std::string> Ended() {
    const nlohmann::ordered_json ended = app::BuildStateDump(E(), Flow())["ended"];
    return ended.is_null() ? std::nullopt : std::optional<std::string>(ended.get<std::string>());
  }
  game::BaseContainer* C(int index) { return Board()->GetContainerByLayoutIndex(index); }
  // Goods ids of one layer of a container, slot by slot (0 for empty).
  std::vector<int> Ids(int container, int layer = 0) {
    std::vector<int> ids;
    const game::ContainerLayer* l = C(container)->ContainerLayerList()[static_cast<size_t>(layer)];
    for (int s = 0; s < l->Capacity(); ++s) ids.push_back(l->GetItemByIndex(s) ? l->GetItemByIndex(s)->ItemId() : 0);
    return ids;
  }

  // Feeds one replay event at the current frame and runs `frames` frames.
  void Feed(app::ReplayEvent event, int frames) {
    event.frame = static_cast<int>(_frame);
    app::Replay one;
    one.events = {event};
    app::ReplayDriver driver(one);
    for (int i = 0; i < frames; ++i) {
      driver.BeforeFrame(E(), _frame++);
      E().Step(kDt);
    }
  }
  // A drag from a slot onto a container, then frames until the release has happened.
  void Drag(int from, int slot, int to) {
    app::ReplayEvent e;
    e.kind = app::ReplayEvent::Kind::Drag;
    e.fromContainer = from, e.fromSlot = slot, e.toContainer = to;
    Feed(e, app::ReplayDriver::kDragFrames + 1);
  }
  // A tap on "Panel/Button" through the real input path, then `frames` frames.
  void Press(const std::string& path, int frames = 3) {
    app::ReplayEvent e;
    e.kind = app::ReplayEvent::Kind::Press;
    e.path = path;
    Feed(e, frames);
  }
  // Some legal drag of the level in play: front goods of an open shelf onto another open shelf with
  // room, for tests that need the level running whatever its layout.
  void DragAnyGoods() {
    for (game::BaseContainer* from : Board()->IdleContainerList()) {
      const game::ContainerLayer* front = from->ContainerLayerList().front();
      if (!from->IsUnlocked() || front->IsEmpty()) continue;
      for (game::BaseContainer* to : Board()->IdleContainerList()) {
        if (to == from || !to->IsUnlocked() || !to->IsCanPlaced()) continue;
        for (int slot = 0; slot < front->Capacity(); ++slot) {
          if (!front->GetItemByIndex(slot)) continue;
          Drag(from->Index(), slot, to->Index());
          return;
        }
      }
    }
  }
  void Touch(app::ReplayEvent::Kind kind, engine::Vec2 world) {
    app::ReplayEvent e;
    e.kind = kind;
    e.world = world;
    Feed(e, 1);
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i, ++_frame) E().Step(kDt);
  }
  void Seconds(double s) { Steps(static_cast<int>(s / kDt + 0.5)); }

  std::unique_ptr<testing_support::TestEngine> _test;
  int64_t _frame = 0;
  game::StartBoosters _startBoosters;
};

}  // namespace board_test
