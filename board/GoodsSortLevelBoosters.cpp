// The level-start boosters of GoodsSortLevel: item removal, add time and double star, activated
// once the board is built; item removal also makes room for a revive after lack of space.
#include <algorithm>

#include "board/BoardHandles.h"
#include "board/BoardScreen.h"
#include "board/BoosterShowers.h"
#include "board/FunctionShowers.h"
#include "board/GameConfigs.h"
#include "board/GoodsSortLevel.h"
#include "common/AudioManager.h"
#include "common/GameAudioClips.h"
#include "economy/SaturatingAdd.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "powerups/BoosterManager.h"

namespace game {

namespace {
// One removal takes at most this many kinds. The cap is applied in RemovalCandidates, so a list
// built elsewhere and passed to RemoveItems is not shortened.
constexpr size_t kRemovedKinds = 4;
}  // namespace

void GoodsSortLevel::CheckAndActiveBoosters() {
  PlayFlow* flow = Flow();
  const StartBoosters chosen = flow != nullptr ? flow->TakeStartBoosters() : StartBoosters{};
  if (chosen.types.empty()) return;
  _levelStatus = GoodsSortLevelStatus::InBooster;
  // The boosters chosen for one start are spent in one commit.
  engine::PreferenceStore::Transaction chosenBoosters(GetEngine().prefs);
  for (const BoosterType type : chosen.types) {
    // Spent whatever the effect reports: the player chose it for this start.
    auto spend = [type, byVideo = chosen.isByVideo](bool) {
      if (!byVideo) BoosterManager::Instance()->UseBooster(type, 1);
    };
    switch (type) {
      case BoosterType::RemoveItems: DoBoosterRemoveItems(spend); break;
      case BoosterType::AddTime: DoBoosterAddTime(spend); break;
      case BoosterType::DoubleStar: DoBoosterDoubleStar(spend); break;
      case BoosterType::None: break;
    }
  }
  // A removal that found nothing leaves no shower behind to end the phase.
  if (_inBoosterList.empty() && _levelStatus == GoodsSortLevelStatus::InBooster)
    _levelStatus = GoodsSortLevelStatus::Normal;
}

void GoodsSortLevel::ActiveBooster(BoosterType type) {
  _levelStatus = GoodsSortLevelStatus::InBooster;
  if (_lastDrag) ForgetDrag(RecallBlock::BoardChanged);
  if (std::find(_inBoosterList.begin(), _inBoosterList.end(), type) == _inBoosterList.end())
    _inBoosterList.push_back(type);
}

// Runs when a booster's shower ends. With add time and double star both running, the first to end
// leaves one entry and the status stays InBooster; the second empties the list and gives the board
// back.
void GoodsSortLevel::FinishBooster(BoosterType type) {
  std::erase(_inBoosterList, type);
  // A level started meanwhile is Normal already, and a function it began keeps its own status.
  if (_inBoosterList.empty() && _levelStatus == GoodsSortLevelStatus::InBooster)
    _levelStatus = GoodsSortLevelStatus::Normal;
}

std::vector<ValidTripleItemsInfo> GoodsSortLevel::RemovalCandidates(bool isRevive) const {
  std::vector<ValidTripleItemsInfo> kinds = GetCanMergeValidTripleItemsInfosOrderByLayer(true, false);
  // Only a revive asks again with the first flag off; a start booster settles for an empty list,
  // and RemoveItems then returns false.
  if (kinds.empty() && isRevive) kinds = GetCanMergeValidTripleItemsInfosOrderByLayer(false, false);
  // Cuts from the back, so the order of the query decides who stays: of six kinds the first four
  // remain, of three all remain.
  if (kinds.size() > kRemovedKinds) kinds.resize(kRemovedKinds);
  return kinds;
}

// The goods only take off here. They are merged out in the shower's first callback, and the
// booster finishes in the second. An empty list returns false before any state changes.
bool GoodsSortLevel::RemoveItems(const std::vector<ValidTripleItemsInfo>& kinds) {
  if (kinds.empty()) return false;
  ActiveBooster(BoosterType::RemoveItems);
  std::vector<Item*> items;
  for (const ValidTripleItemsInfo& kind : kinds) items.insert(items.end(), kind.items.begin(), kind.items.end());
  engine::LogInfo("Item removal: {} kinds, {} goods", kinds.size(), items.size());
  BoardGoods::FlyToScreenCenter(items, CollectItemParent(), GetEngine().random);
  // Handles are kept instead of pointers because goods may be gone by the time the callback runs;
  // MergeOutSets looks them up again and skips the missing ones. One list per kind is kept, since
  // it pays per set.
  FunctionShowers::Instance()->SmashBooster()->Show(
      OnBoard(*this, [sets = HandlesOf(kinds)](GoodsSortLevel& board) { board.MergeOutSets(sets); }),
      OnBoard(*this, [](GoodsSortLevel& board) {
        board.FinishBooster(BoosterType::RemoveItems);
        // Comes after FinishBooster, so the check sees the status that the end of this booster
        // leaves.
        board.CheckLevelStatus();
      }));
  AudioManager::Instance()->PlayOneShot(GameAudioClips::BOOSTER_SMASH());
  return true;
}

void GoodsSortLevel::DoBoosterRemoveItems(FunctionCallback callback) {
  const bool removed = RemoveItems(RemovalCandidates(false));
  if (callback) callback(removed);
}

void GoodsSortLevel::DoBoosterAddTime(FunctionCallback callback) {
  if (_totalTime == 0) {
    // Thirty seconds would give a level without a time limit one.
    engine::LogInfo("Add time: the level has no time limit; nothing to add");
    if (callback) callback(false);
    return;
  }
  ActiveBooster(BoosterType::AddTime);
  // Limit and remaining time grow by the same amount, so the time already played stays the same:
  // with 30 added, 170 left of 180 becomes 200 left of 210.
  _totalTime = SaturatingAdd(_totalTime, GameConfigs::BOOSTER_ADD_TIME);
  _countdown = SaturatingAdd(_countdown, GameConfigs::BOOSTER_ADD_TIME);
  FunctionShowers::Instance()->AddTimeBooster()->Show(
      OnBoard(*this,
              [](GoodsSortLevel& board) {
                // The clock was already raised above; this only brings the display up to date.
                if (BoardScreen* screen = board.Screen())
                  screen->UpdateTimeUI(board._countdown, board._totalTime, false);
              }),
      OnBoard(*this, [](GoodsSortLevel& board) { board.FinishBooster(BoosterType::AddTime); }));
  AudioManager::Instance()->PlayOneShot(GameAudioClips::BOOSTER_ADDTIME());
  if (callback) callback(true);
}

void GoodsSortLevel::DoBoosterDoubleStar(FunctionCallback callback) {
  ActiveBooster(BoosterType::DoubleStar);
  // Takes effect at once; the shower's first callback only shows it on the screen.
  _isDoubleStarBooster = true;
  FunctionShowers::Instance()->DoubleStarBooster()->Show(
      OnBoard(*this,
              [](GoodsSortLevel& board) {
                if (BoardScreen* screen = board.Screen()) screen->ShowDoubleStar(true);
              }),
      OnBoard(*this, [](GoodsSortLevel& board) { board.FinishBooster(BoosterType::DoubleStar); }));
  AudioManager::Instance()->PlayOneShot(GameAudioClips::BOOSTER_DOUBLESTAR());
  if (callback) callback(true);
}

}  // namespace game
