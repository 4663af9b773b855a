#include "flow/HintSearch.h"

#include <algorithm>
#include <map>

#include "board/BaseContainer.h"
#include "board/ContainerLayer.h"
#include "board/ContainerLock.h"
#include "board/GoodsSortLevel.h"
#include "board/Item.h"
#include "tools/levelcheck/LevelSolver.h"
#include "tools/levelcheck/PlayBoard.h"

namespace game {

HintSearch::Model HintSearch::Snapshot(const GoodsSortLevel& board) {
  Model model;
  model.config.time = board.Countdown();
  const std::vector<BaseContainer*>& live = board.IdleContainerList();
  for (const BaseContainer* container : live) {
    ContainerInfo info;
    info.containerType = static_cast<int>(container->Type());
    info.moveType = static_cast<int>(container->MoveType());
    std::vector<int> front;
    for (const ContainerLayer* layer : container->ContainerLayerList()) {
      std::vector<int> ids(static_cast<size_t>(layer->Capacity()), 0);
      for (int slot = 0; slot < layer->Capacity(); ++slot)
        if (const Item* item = layer->GetItemByIndex(slot)) ids[static_cast<size_t>(slot)] = item->ItemId();
      if (layer == container->FirstContainerLayer()) front = ids;
      // An emptied layer is about to be refilled from behind: the model takes the refill as done.
      if (std::any_of(ids.begin(), ids.end(), [](int id) { return id != 0; })) info.itemsInLayer.push_back({ids});
    }
    for (const ItemsInLayer& waiting : container->WaitItemsInLayerList()) info.itemsInLayer.push_back(waiting);
    model.config.containers.push_back(std::move(info));
    model.layoutIndex.push_back(container->Index());
    model.frontSlots.push_back(std::move(front));
  }
  for (const ContainerLock* lock : board.IdleContainerLockList()) {
    auto at = std::find(live.begin(), live.end(), lock->Container());
    if (at != live.end() && !(*at)->IsUnlocked()) model.lockLine.push_back(static_cast<int>(at - live.begin()));
  }
  return model;
}

std::optional<HintMove> HintSearch::Solve(const Model& model) {
  const PlayBoard board(model.config, model.lockLine);
  LevelSolver::Limits limits;
  limits.quickPositions = kQuickPositions;
  limits.proofPositions = kProofPositions;
  limits.refinePositions = 0;
  const LevelSolver solver(board, limits);
  SolveStats stats = solver.Prove();
  if (!stats.solved && !stats.finished) stats = solver.Solve();
  if (!stats.solved || stats.solution.empty()) return std::nullopt;
  // The solver numbers goods densely in the order it meets them; the same walk maps them back.
  std::map<int, int> dense;
  std::vector<int> realId{0};
  for (const ContainerInfo& info : model.config.containers)
    for (const ItemsInLayer& layer : info.itemsInLayer)
      for (int id : layer.items)
        if (id > 0 && dense.emplace(id, static_cast<int>(realId.size())).second) realId.push_back(id);
  const BoardMove& move = stats.solution.front();
  const std::vector<int>& front = model.frontSlots[static_cast<size_t>(move.from)];
  const auto slot = std::find(front.begin(), front.end(), realId[static_cast<size_t>(move.goods)]);
  if (slot == front.end()) return std::nullopt;
  return HintMove{model.layoutIndex[static_cast<size_t>(move.from)], static_cast<int>(slot - front.begin()),
                  model.layoutIndex[static_cast<size_t>(move.to)]};
}

void HintSearch::Start(const GoodsSortLevel& board) {
  Cancel();
  _framesWaited = 0;
  _result = std::async(std::launch::async, [model = Snapshot(board)] { return Solve(model); });
}

std::optional<HintMove> HintSearch::TakeResult() {
  if (!_result.valid()) return std::nullopt;
  std::optional<HintMove> move = _result.get();
  _result = {};
  return move;
}

void HintSearch::Cancel() {
  if (_result.valid()) _result.wait();  // a search is short; its copy of the board dies with it
  _result = {};
}

}  // namespace game
