#include "tools/monkey/Monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

#include "app/GamePlayScene.h"
#include "app/HomeScene.h"
#include "board/BaseContainer.h"
#include "board/ContainerLayer.h"
#include "board/GameLevelManager.h"
#include "board/GoodsSortLevel.h"
#include "board/Item.h"
#include "content/BaseChallengeLevelManager.h"
#include "content/LevelDataManager.h"
#include "content/LevelManager.h"
#include "economy/CoinConstants.h"
#include "economy/DiamondConstants.h"
#include "economy/HealthConstants.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "features/PiggyBankConstants.h"
#include "play/GameManager.h"
#include "play/GlobalData.h"
#include "solver/LevelSolver.h"
#include "solver/PlayBoard.h"
#include "ui/OpenPanels.h"

namespace monkey {

using game::BaseContainer;
using game::ContainerLayer;

namespace {

constexpr double kDt = 1.0 / 60;
constexpr double kSlowDt = 0.1;             // the longest frame the engine steps
constexpr int kSlowEpisodeFrames = 12'000;  // 1,200 s: longer than any level's clock, with its boosters
constexpr int kAfterLevelEndFrames = 900;   // a slow episode plays the level-end dialogs this long
constexpr const char* kRestartButton = "GamePlay/RestartBtn";
constexpr int64_t kStartClock = 1'750'000'000'000;
constexpr int64_t kTextCheckEvery = 10;  // frames; a text shows longer than that

// The board of the game scene; none at home (asking GameLevelManager::Instance() there would
// create one).
const game::GoodsSortLevel* CurrentBoard() {
  const game::GameLevelManager* levels = game::GameLevelManager::TryInstance();
  return levels != nullptr ? levels->CurrentLevelModel() : nullptr;
}

// Live containers by layout index, skipping none.
std::vector<BaseContainer*> Containers(const game::GoodsSortLevel& board) { return board.IdleContainerList(); }

// The goods of a container: its visible layers, front first, then the layers waiting behind.
std::vector<game::ItemsInLayer> Layers(const BaseContainer& c) {
  std::vector<game::ItemsInLayer> layers;
  for (const ContainerLayer* layer : c.ContainerLayerList()) {
    game::ItemsInLayer ids;
    for (int slot = 0; slot < layer->Capacity(); ++slot) {
      const game::Item* item = layer->GetItemByIndex(slot);
      ids.items.push_back(item != nullptr ? item->ItemId() : 0);
    }
    layers.push_back(std::move(ids));
  }
  for (const game::ItemsInLayer& waiting : c.WaitItemsInLayerList()) layers.push_back(waiting);
  return layers;
}

// A front item that completes a set: it goes to a front layer with a free slot whose other goods
// are all of its kind (two of them on a three-slot shelf). None when the board offers no such move.
std::pair<const game::Item*, const BaseContainer*> UsefulDrag(const std::vector<BaseContainer*>& containers) {
  for (const BaseContainer* to : containers) {
    const ContainerLayer* target = to->FirstContainerLayer();
    if (target == nullptr || !to->IsUnlocked()) continue;
    int kind = 0, count = 0, free = 0;
    for (int slot = 0; slot < target->Capacity(); ++slot) {
      const game::Item* item = target->GetItemByIndex(slot);
      if (item == nullptr) {
        ++free;
      } else if (kind == 0 || item->ItemId() == kind) {
        kind = item->ItemId();
        ++count;
      } else {
        kind = -1;
      }
    }
    if (kind <= 0 || free != 1 || count + free != target->Capacity()) continue;
    for (const BaseContainer* from : containers) {
      const ContainerLayer* front = from->FirstContainerLayer();
      if (from == to || front == nullptr || !from->IsUnlocked()) continue;
      for (int slot = 0; slot < front->Capacity(); ++slot)
        if (const game::Item* item = front->GetItemByIndex(slot); item != nullptr && item->ItemId() == kind)
          return {item, to};
    }
  }
  return {nullptr, nullptr};
}

}  // namespace

Monkey::Monkey(MonkeyOptions options) : _options(std::move(options)), _random(_options.seed) {}

void Monkey::Violation(int64_t frame, const std::string& what) {
  if (_report.violations.size() < 50)
    _report.violations.push_back(
        fmt::format("seed {} frame {} level {}: {} (last action {})", _options.seed, frame, _level, what, _lastAction));
}

void Monkey::StartEpisode(engine::Engine& engine, engine::ManualWallClock& clock) {
  _level = _random.Range(1, _levelCount + 1);
  // Enough lives and coins to reach every dialog, now and then none at all.
  const bool poor = _random.Range(0, 5) == 0;
  engine.prefs.SetInt(game::HealthConstants::HEALTH_COUNT_KEY, poor ? 0 : 5);
  engine.prefs.SetString(game::HealthConstants::HEALTH_USE_TIME_KEY, std::to_string(clock.NowMillis() / 1000));
  engine.prefs.SetInt(game::CoinConstants::COIN_KEY, poor ? 0 : _random.Range(0, 1000));
  // The piggy bank anywhere from empty to full: from half full it can be broken.
  engine.prefs.SetInt(game::PiggyBankConstants::PIGGY_BANK_COIN_KEY, _random.Range(0, 601));
  app::GamePlaySetup setup;
  // A third of the episodes open at home with the campaign at that level (home, its shops and the
  // level-start selector); a sixth play a challenge level of either track (now and then one past
  // its table); the others go straight into the level.
  const int start = _random.Range(0, 6);
  if (start < 2) {
    game::LevelDataManager::SetLevel(std::max(2, _level));
  } else if (start == 2) {
    const bool superHard = _random.Range(0, 2) == 0;
    const int rows = std::max<int>(
        1, static_cast<int>(superHard ? game::SuperHardLevelManager::Instance()->ChallengeLevelInfos().size()
                                      : game::HardLevelManager::Instance()->ChallengeLevelInfos().size()));
    _level = _random.Range(1, rows + 3);
    setup.track = app::TrackLevel{superHard ? game::LevelType::SuperHard : game::LevelType::Hard, _level};
    ++(superHard ? _report.superHardEpisodes : _report.hardEpisodes);
  } else {
    setup.level = _level;
  }
  // A quarter of the episodes run on a slow device: their clock runs out before the episode ends.
  _dt = _random.Range(0, 4) == 0 ? kSlowDt : kDt;
  if (_dt == kSlowDt) ++_report.slowEpisodes;
  // Both scenes, so the dialogs' home buttons lead somewhere real.
  engine.scenes.LoadScene(app::RegisterGameScenes(engine, std::move(setup)));
  _touches.clear();
  _restartAt.reset();
  _lastAction = "none";
  _board = {};
  ++_report.episodes;
}

void Monkey::Drag(int64_t frame) {
  const game::GoodsSortLevel* board = CurrentBoard();
  if (board == nullptr || board->IdleContainerList().empty()) return;
  const auto containers = Containers(*board);
  const BaseContainer* to = containers[static_cast<size_t>(_random.Range(0, static_cast<int>(containers.size())))];
  const game::Item* item = nullptr;
  bool completesSet = false;
  // Half the drags read the board and complete a set where they can, so levels get won too.
  if (_random.Range(0, 2) == 0) {
    const auto [useful, target] = UsefulDrag(containers);
    if (useful != nullptr) std::tie(item, to) = std::pair{useful, target};
    completesSet = useful != nullptr;
  }
  if (item == nullptr) {
    const BaseContainer* from = containers[static_cast<size_t>(_random.Range(0, static_cast<int>(containers.size())))];
    const ContainerLayer* front = from->FirstContainerLayer();
    item = front != nullptr ? front->GetItemByIndex(_random.Range(0, front->Capacity())) : nullptr;
  }
  if (item == nullptr) return;
  const engine::Vec2 start = item->GetNode().Position().XY();
  const engine::Vec2 end = to->GetNode().Position().XY() + engine::Vec2{0, 0.1f};
  const int steps = _random.Range(1, 8);
  _touches.push_back({frame, 0, start});
  for (int k = 1; k <= steps; ++k)
    _touches.push_back({frame + k, 1, start + (end - start) * (static_cast<float>(k) / steps)});
  const int64_t release = frame + steps + _random.Range(1, 8);
  _touches.push_back({release, 2, end});
  // Now and then a restart while the set lands, merges or waits for its refill.
  if (completesSet && _random.Range(0, 4) == 0) _restartAt = release + _random.Range(1, 40);
  _lastAction = fmt::format("frame {}: drag of goods {} to container {}", frame, item->ItemId(), to->Index());
  _movedSinceDeal = true;
  ++_report.drags;
}

void Monkey::FeedTouches(engine::Engine& engine, int64_t frame) {
  const engine::Camera* camera = engine::Camera::Main(engine);
  for (auto it = _touches.begin(); it != _touches.end();) {
    if (it->frame > frame) {
      ++it;
      continue;
    }
    if (camera != nullptr) {
      const engine::Vec2 screen = camera->WorldToScreenPoint({it->world.x, it->world.y, 0}).XY();
      if (it->phase == 0) engine.input.PointerDown(screen);
      if (it->phase == 1) engine.input.PointerMove(screen);
      if (it->phase == 2) engine.input.PointerUp(screen);
    }
    it = _touches.erase(it);
  }
}

void Monkey::Act(engine::Engine& engine, engine::ManualWallClock& clock, int64_t frame) {
  FeedTouches(engine, frame);
  if (!_touches.empty()) return;  // one finger: finish the gesture first
  if (_restartAt && frame >= *_restartAt) {
    _restartAt.reset();
    if (game::OpenPanels::Press(engine, kRestartButton)) {
      _report.pressed.insert(kRestartButton);
      _lastAction = fmt::format("frame {}: restart after a set", frame);
      ++_report.presses;
      ++_report.restartsAfterMerges;
    }
    return;
  }
  const int roll = _random.Range(0, 1000);
  if (roll < 40) {
    Drag(frame);
  } else if (roll < 45) {
    const engine::Vec2 at{_random.Range(-5.f, 5.f), _random.Range(-9.f, 9.f)};
    _touches.push_back({frame, 0, at});
    _touches.push_back({frame + _random.Range(0, 30), 2, at + engine::Vec2{_random.Range(-1.f, 1.f), 0}});
    _lastAction = fmt::format("frame {}: stray touch", frame);
    ++_report.strayTouches;
  } else if (roll < 55) {
    // A slow episode presses nothing on the level's own screen while it is played, so its clock
    // runs out; dialogs (an ad, an introduction) still get their presses.
    const game::GameManager* flow = game::GameManager::TryInstance();
    if (_dt == kSlowDt && flow != nullptr && flow->IsPlaying() && game::OpenPanels::Names(engine).empty()) return;
    const auto buttons = game::OpenPanels::PressableButtons(engine);
    if (!buttons.empty()) {
      const std::string& button = buttons[static_cast<size_t>(_random.Range(0, static_cast<int>(buttons.size())))];
      game::OpenPanels::Press(engine, button);
      _report.pressed.insert(button);
      _lastAction = fmt::format("frame {}: press {}", frame, button);
      ++_report.presses;
    }
  } else if (roll < 57) {
    // Forward up to a day, or back up to an hour.
    const int64_t seconds = _random.Range(0, 3) == 0 ? -_random.Range(1, 3600) : _random.Range(1, 86400);
    clock.Advance(seconds * 1000);
    _lastAction = fmt::format("frame {}: clock jump of {} s", frame, seconds);
    ++_report.clockJumps;
  }
}

void Monkey::Check(engine::Engine& engine, int64_t frame) {
  for (std::string& panel : game::OpenPanels::Names(engine)) _report.panels.insert(std::move(panel));
  if (frame % kTextCheckEvery == 0)
    for (std::string& text : engine::TextsWithoutTerm(engine.world))
      if (_untermed.insert(text).second) Violation(frame, "a text without a term: " + text);
  for (const char* key :
       {game::CoinConstants::COIN_KEY, game::DiamondConstants::DIAMOND_KEY, game::HealthConstants::HEALTH_COUNT_KEY})
    if (engine.prefs.GetInt(key) < 0) Violation(frame, fmt::format("{} is {}", key, engine.prefs.GetInt(key)));

  const game::GoodsSortLevel* board = CurrentBoard();
  if (board == nullptr || board->LevelStatus() == game::GoodsSortLevelStatus::Initializing) return;
  // Goods are counted on settled frames only (every item at rest, no gesture under way): a merge
  // or a move in flight holds items outside the slots for a moment.
  std::map<int, int> goods;
  std::map<int, bool> collectable;
  std::set<const game::Item*> seen;
  bool settled = _touches.empty();
  for (const BaseContainer* c : Containers(*board)) {
    if (!collectable.emplace(c->Index(), c->MoveType() == game::ContainerMoveType::Drop).second)
      Violation(frame, fmt::format("container {} listed twice", c->Index()));
    for (const ContainerLayer* layer : c->ContainerLayerList()) {
      size_t inSlots = 0;
      for (int slot = 0; slot < layer->Capacity(); ++slot)
        if (const game::Item* item = layer->GetItemByIndex(slot)) {
          if (!seen.insert(item).second)
            Violation(frame, fmt::format("an item of goods {} stands in two slots", item->ItemId()));
          settled = settled && item->IsIdle();
          ++goods[item->ItemId()];
          ++inSlots;
        }
      if (inSlots != layer->IdleItems().size())
        Violation(frame, fmt::format("a layer of container {} lists {} goods but holds {} in its slots", c->Index(),
                                     layer->IdleItems().size(), inSlots));
    }
    for (const game::ItemsInLayer& waiting : c->WaitItemsInLayerList())
      for (int id : waiting.items)
        if (id != 0) ++goods[id];
  }
  // A board built since the last look (a new level, or the next one in the same scene) starts a
  // new baseline.
  // Node handles, not addresses: a new board may reuse the memory of the last one.
  std::set<engine::NodeHandle> live;
  for (const BaseContainer* c : board->IdleContainerList()) live.insert(c->GetNode().Handle());
  const bool sameBoard = board->GetNode().Handle() == _board &&
                         std::includes(_containers.begin(), _containers.end(), live.begin(), live.end());
  if (sameBoard) {
    for (const auto& [index, canLeave] : _collectable)
      if (!collectable.contains(index) && !canLeave) Violation(frame, fmt::format("container {} was lost", index));
  }
  if (sameBoard && !settled) return;
  // Goods leave in threes and change kind in threes (the magic stick turns whole sets into the
  // kind of its first set, which may have merged away meanwhile), so every kind moves by a
  // multiple of three and the board never gains goods.
  if (sameBoard) {
    int before = 0, now = 0;
    for (const auto& [id, count] : _goods) {
      const int left = goods.contains(id) ? goods.at(id) : 0;
      if ((count - left) % 3 != 0) Violation(frame, fmt::format("goods {} went from {} to {}", id, count, left));
      before += count;
    }
    for (const auto& [id, count] : goods) {
      if (!_goods.contains(id) && count % 3 != 0) Violation(frame, fmt::format("goods {} appeared ({})", id, count));
      now += count;
    }
    if (now > before) Violation(frame, fmt::format("the board grew from {} to {} goods", before, now));
  }
  if (!sameBoard) _movedSinceDeal = false;
  _board = board->GetNode().Handle();
  _containers = std::move(live);
  _goods = std::move(goods);
  _collectable = std::move(collectable);
}

// A level the game dealt (a start or a restart) and still open when the episode ends must be
// winnable in the checker's model; the player's own moves may lose it for space, as they should.
// Boards with locks are left out: the model needs the order in which they open.
void Monkey::CheckWinnable(int64_t frame) {
  if (_movedSinceDeal) return;
  const game::GameManager* flow = game::GameManager::TryInstance();
  const game::GoodsSortLevel* board = CurrentBoard();
  if (flow == nullptr || board == nullptr || flow->GetStatus() != game::GameStatus::Playing ||
      board->LevelStatus() != game::GoodsSortLevelStatus::Normal)
    return;
  game::LevelConfig config;
  for (const BaseContainer* c : Containers(*board)) {
    if (!c->IsUnlocked()) return;
    game::ContainerInfo info;
    info.posX = c->CurrentPoint().column;
    info.posY = c->CurrentPoint().row;
    info.containerType = static_cast<int>(c->Type());
    info.moveType = static_cast<int>(c->MoveType());
    info.itemsInLayer = Layers(*c);
    info.numberLayer = static_cast<int>(info.itemsInLayer.size());
    config.containers.push_back(std::move(info));
  }
  const game::PlayBoard model(config, {});
  if (model.IsOutOfSpace(model.Start())) return;  // the game ends this one itself
  game::LevelSolver::Limits limits;
  limits.proofPositions = 50'000;
  const game::SolveStats stats = game::LevelSolver(model, limits).Prove();
  ++_report.solverChecks;
  if (stats.finished && !stats.solved) Violation(frame, "the open level cannot be won any more");
}

MonkeyReport Monkey::Run() {
  engine::EngineOptions options;
  options.assetsDir = _options.assets;
  options.seed = _options.seed;
  options.echoLog = false;
  options.collectDrawList = false;
  options.systemLanguage = _options.language;
  engine::Engine engine(options);
  auto clockOwner = std::make_unique<engine::ManualWallClock>(kStartClock);
  engine::ManualWallClock& clock = *clockOwner;
  engine.SetWallClock(std::move(clockOwner));
  game::LevelManager::Instance();
  _levelCount = std::max<int>(1, static_cast<int>(game::LevelManager::Instance()->GetLevelDesignList().size()));

  int64_t frame = 0;
  while (frame < _options.frames) {
    StartEpisode(engine, clock);
    int length = _random.Range(_options.minEpisodeFrames, _options.maxEpisodeFrames + 1);
    if (_dt == kSlowDt) length = std::max(length, kSlowEpisodeFrames);
    std::optional<int> endedAt;
    for (int i = 0; i < length && frame < _options.frames; ++i, ++frame) {
      Act(engine, clock, frame);
      clock.Advance(static_cast<int64_t>(_dt * 1000));
      engine.Step(_dt);
      Check(engine, frame);
      // A slow episode ends a while after its level has ended (and was not revived).
      const game::GameManager* flow = game::GameManager::TryInstance();
      if (_dt != kSlowDt || flow == nullptr || !flow->IsEnded()) continue;
      if (!endedAt) endedAt = i;
      if (i - *endedAt > kAfterLevelEndFrames) break;
    }
    // Let the last gesture and animations settle, then ask the model about the open level.
    for (const PendingTouch& t : _touches)
      if (t.phase == 2) FeedTouches(engine, t.frame);
    _touches.clear();
    for (int i = 0; i < 90; ++i, ++frame) {
      engine.Step(kDt);
      Check(engine, frame);
    }
    if (const game::GameManager* flow = game::GameManager::TryInstance()) {
      if (flow->GetStatus() == game::GameStatus::LevelPassed) ++_report.passed;
      if (flow->GetStatus() == game::GameStatus::LevelFailed) ++_report.failed;
    }
    CheckWinnable(frame);
    game::GlobalData::Reset();
  }
  _report.frames = frame;
  return _report;
}

}  // namespace monkey
