/*
 * Finds a winning line for the live board on a worker thread and reduces it to the one move to
 * show. Start snapshots the board into a Model, the worker runs Solve and FirstMove on it, and
 * TakeResult hands over the move and keeps the whole line in _plan, which the next Start offers as
 * a first guess. Three numberings meet here: layout indices in plans and hints, positions in the
 * model's shelf list for the solver, and dense goods ids in place of the real ones.
 */
#include "flow/HintSearch.h"

#include <algorithm>
#include <map>

#include "board/BaseContainer.h"
#include "board/ContainerLayer.h"
#include "board/ContainerLock.h"
#include "board/GoodsSortLevel.h"
#include "board/Item.h"
#include "solver/LevelSolver.h"
#include "solver/PlayBoard.h"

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
      // Copied with its zeros and even when the layer is empty, so a position in frontSlots
      // remains the real slot index.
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
    // Stores the lock's position in the shelf list, not its layout index, in the order of the
    // board's lock list; locks of opened or unlisted shelves are left out.
    if (at != live.end() && !(*at)->IsUnlocked()) model.lockLine.push_back(static_cast<int>(at - live.begin()));
  }
  return model;
}

namespace {

// Dense goods ids as the solver numbers them: first met, first numbered.
std::map<int, int> DenseIds(const LevelConfig& config) {
  // emplace ignores an id already present, so the ids 7, 3, 7 give 7 the number 1 and 3 the number
  // 2. The order of the walk must match the solver's, or moves would name the wrong goods.
  std::map<int, int> dense;
  for (const ContainerInfo& info : config.containers)
    for (const ItemsInLayer& layer : info.itemsInLayer)
      for (int id : layer.items)
        if (id > 0) dense.emplace(id, static_cast<int>(dense.size()) + 1);
  return dense;
}

// Whether the line, played from the model's position, stays legal and wins.
bool Wins(const HintSearch::Model& model, const PlayBoard& board, const HintPlan& plan) {
  if (plan.empty()) return false;
  const std::map<int, int> dense = DenseIds(model.config);
  auto shelf = [&](int layoutIndex) {
    auto at = std::find(model.layoutIndex.begin(), model.layoutIndex.end(), layoutIndex);
    return at == model.layoutIndex.end() ? -1 : static_cast<int>(at - model.layoutIndex.begin());
  };
  PlayBoard::State state = board.Start();
  for (const PlanMove& step : plan) {
    const auto goods = dense.find(step.goods);
    if (goods == dense.end()) return false;
    const BoardMove move{shelf(step.fromIndex), shelf(step.toIndex), goods->second};
    const std::vector<BoardMove> legal = board.Moves(state);
    if (std::find(legal.begin(), legal.end(), move) == legal.end()) return false;
    PlayBoard::Result next = board.Apply(state, move);
    if (next.outcome == PlayBoard::Outcome::Lost) return false;
    if (next.outcome == PlayBoard::Outcome::Won) return true;
    state = std::move(next.state);
  }
  return false;
}

}  // namespace

std::optional<HintPlan> HintSearch::Solve(const Model& model, const HintPlan& previous) {
  const PlayBoard board(model.config, model.lockLine);
  // If the player followed the last hint, the board now stands after the line's first move, so the
  // rest is tried first. The whole line comes next, for a board that has not moved on. Either one
  // spares a search and keeps successive hints on one line.
  if (previous.size() > 1) {
    const HintPlan rest(previous.begin() + 1, previous.end());
    if (Wins(model, board, rest)) return rest;
  }
  if (Wins(model, board, previous)) return previous;
  LevelSolver::Limits limits;
  limits.quickPositions = kQuickPositions;
  limits.proofPositions = kProofPositions;
  limits.refinePositions = 0;
  const LevelSolver solver(board, limits);
  SolveStats stats = solver.Prove();
  // The second search runs only when the first stopped without finishing; a finished one that
  // found no line is taken as the answer.
  if (!stats.solved && !stats.finished) stats = solver.Solve();
  if (!stats.solved || stats.solution.empty()) return std::nullopt;
  // Turns the dense numbers back into real ids. The map is sorted by real id, so dense numbers
  // arrive out of order and the vector grows as needed: with 7 as 1 and 3 as 2, it ends as 0, 7,
  // 3.
  std::vector<int> realId(1, 0);
  for (const auto& [id, denseId] : DenseIds(model.config)) {
    if (static_cast<size_t>(denseId) >= realId.size()) realId.resize(static_cast<size_t>(denseId) + 1);
    realId[static_cast<size_t>(denseId)] = id;
  }
  HintPlan plan;
  for (const BoardMove& move : stats.solution)
    plan.push_back({model.layoutIndex[static_cast<size_t>(move.from)], model.layoutIndex[static_cast<size_t>(move.to)],
                    realId[static_cast<size_t>(move.goods)]});
  return plan;
}

// Picks the lowest front slot that holds the goods: a front of 0, 4, 4 and goods 4 give slot 1.
// None when the shelf is not in the model or its front lacks the goods.
std::optional<HintMove> HintSearch::FirstMove(const Model& model, const HintPlan& plan) {
  if (plan.empty()) return std::nullopt;
  const PlanMove& first = plan.front();
  auto at = std::find(model.layoutIndex.begin(), model.layoutIndex.end(), first.fromIndex);
  if (at == model.layoutIndex.end()) return std::nullopt;
  const std::vector<int>& front = model.frontSlots[static_cast<size_t>(at - model.layoutIndex.begin())];
  const auto slot = std::find(front.begin(), front.end(), first.goods);
  if (slot == front.end()) return std::nullopt;
  return HintMove{first.fromIndex, static_cast<int>(slot - front.begin()), first.toIndex};
}

// The snapshot is taken in the capture, on the calling thread, before the worker starts, so the
// worker never reads the live board.
void HintSearch::Start(const GoodsSortLevel& board) {
  Cancel();
  _framesWaited = 0;
  // The worker owns its copies of the board and of the last line.
  _result = std::async(std::launch::async, [model = Snapshot(board), previous = _plan] {
    std::optional<HintPlan> line = Solve(model, previous);
    if (!line) return Answer{};
    return Answer{*line, FirstMove(model, *line)};
  });
}

std::optional<HintMove> HintSearch::TakeResult() {
  if (!_result.valid()) return std::nullopt;
  // Blocks until the worker is done. A search without a line brings an empty plan, which also
  // clears the line kept for the next one.
  Answer answer = _result.get();
  _result = {};
  _plan = std::move(answer.plan);
  return answer.move;
}

// Waits for the worker instead of stopping it and drops its answer; _plan stays, so the last line
// taken can still serve the next search.
void HintSearch::Cancel() {
  if (_result.valid()) _result.wait();  // a search is short; its copy of the board dies with it
  _result = {};
}

}  // namespace game
