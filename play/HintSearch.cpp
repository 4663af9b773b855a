/*
 * Copies the live board into a plain model, plans on that copy and returns the answer in the
 * board's own terms. Start takes the snapshot on the calling thread and hands it, with the kept
 * line, to a worker running Solve; TakeResult or TakeBestSoFar collects the answer and keeps a
 * winning line for the next search. Shelves have both a model position and a layout index, and
 * goods both an id and a dense number, so lines are translated on the way in and out. The worker
 * and the game share only a stop flag and the best answer, which a mutex guards.
 */
#include "play/HintSearch.h"

#include <algorithm>
#include <map>

#include "board/BaseContainer.h"
#include "board/ContainerLayer.h"
#include "board/ContainerLock.h"
#include "board/GoodsSortLevel.h"
#include "board/Item.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "play/WorkerTask.h"
#include "solver/PlayerClock.h"

namespace game {

// Reads live objects, so it belongs on the game's thread. containers, layoutIndex and frontSlots
// grow together, one entry per live shelf, and must stay parallel because one shelf number indexes
// all three.
HintSearch::Model HintSearch::Snapshot(const GoodsSortLevel& board, std::map<const Item*, Place>* places) {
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
      // The layer number counts the layers kept so far, so an emptied layer uses none: if the
      // front layer is empty, the items of the one behind it get layer 0.
      const Place at{static_cast<int>(model.config.containers.size()), static_cast<int>(info.itemsInLayer.size()), 0};
      for (int slot = 0; slot < layer->Capacity(); ++slot) {
        const Item* item = layer->GetItemByIndex(slot);
        if (item == nullptr) continue;
        ids[static_cast<size_t>(slot)] = item->ItemId();
        if (places != nullptr) (*places)[item] = {at.shelf, at.layer, slot};
      }
      // Taken before empty layers are dropped, so an emptied front gives all zeros here even
      // though the model already starts with the layer behind it.
      if (layer == container->FirstContainerLayer()) front = ids;
      // An emptied layer is about to be refilled from behind: the model takes the refill as done.
      if (std::any_of(ids.begin(), ids.end(), [](int id) { return id != 0; })) info.itemsInLayer.push_back({ids});
    }
    for (const ItemsInLayer& waiting : container->WaitItemsInLayerList()) info.itemsInLayer.push_back(waiting);
    model.config.containers.push_back(std::move(info));
    model.layoutIndex.push_back(container->Index());
    model.frontSlots.push_back(std::move(front));
  }
  // Each lock becomes the position of its shelf in the live list, so a lock on the third live
  // shelf is stored as 2. Locks whose shelf is already open or not in the list are left out.
  for (const ContainerLock* lock : board.IdleContainerLockList()) {
    auto at = std::find(live.begin(), live.end(), lock->Container());
    if (at != live.end() && !(*at)->IsUnlocked()) model.lockLine.push_back(static_cast<int>(at - live.begin()));
  }
  if (board.Layout()) model.layout = *board.Layout();
  if (const engine::Camera* camera = engine::Camera::Main(board.GetEngine()))
    model.orthographicSize = camera->orthographicSize;
  // A level without a clock (time 0) is never short of time; a frozen clock still runs out later.
  if (board.TotalTime() > 0) model.secondsLeft = board.Countdown();
  return model;
}

namespace {

// Goods ids as the solver numbers them (first met, first numbered), both ways.
struct GoodsIds {
  // real starts with a 0 so that dense numbers index it directly. Ids met as 7, 3, 7, 9 give 7 to
  // 1, 3 to 2 and 9 to 3, with real holding 0, 7, 3, 9; the repeated 7 fails to insert and adds
  // nothing.
  std::map<int, int> dense;
  std::vector<int> real{0};
  explicit GoodsIds(const LevelConfig& config) {
    for (const ContainerInfo& info : config.containers)
      for (const ItemsInLayer& layer : info.itemsInLayer)
        for (int id : layer.items)
          if (id > 0 && dense.emplace(id, static_cast<int>(dense.size()) + 1).second) real.push_back(id);
  }
};

// Returns the model position of a shelf, or -1 if it is not in the model.
int ShelfOf(const HintSearch::Model& model, int layoutIndex) {
  auto at = std::find(model.layoutIndex.begin(), model.layoutIndex.end(), layoutIndex);
  return at == model.layoutIndex.end() ? -1 : static_cast<int>(at - model.layoutIndex.begin());
}

// The line in the solver's terms; empty when a step names a shelf or goods the board no longer has.
std::vector<BoardMove> ToBoard(const HintSearch::Model& model, const GoodsIds& ids, const HintLine& line) {
  std::vector<BoardMove> moves;
  for (const LayoutMove& step : line) {
    const auto goods = ids.dense.find(step.goods);
    const int from = ShelfOf(model, step.fromIndex), to = ShelfOf(model, step.toIndex);
    // One unknown step discards the whole line, since the later steps build on it.
    if (goods == ids.dense.end() || from < 0 || to < 0) return {};
    moves.push_back({from, to, goods->second});
  }
  return moves;
}

// Indexes without checks, so the moves must come from a plan on this same model.
HintLine ToLayout(const HintSearch::Model& model, const GoodsIds& ids, const std::vector<BoardMove>& moves) {
  HintLine line;
  for (const BoardMove& move : moves)
    line.push_back({model.layoutIndex[static_cast<size_t>(move.from)], model.layoutIndex[static_cast<size_t>(move.to)],
                    ids.real[static_cast<size_t>(move.goods)]});
  return line;
}

// Finds the slot the line leaves out. With equal goods in front the lowest slot wins: goods 5 in a
// front of 0, 5, 5 gives slot 1. An empty line, an unknown shelf or goods not in front gives no
// move.
std::optional<HintMove> FirstMove(const HintSearch::Model& model, const HintLine& line) {
  if (line.empty()) return std::nullopt;
  const LayoutMove& first = line.front();
  const int shelf = ShelfOf(model, first.fromIndex);
  if (shelf < 0) return std::nullopt;
  const std::vector<int>& front = model.frontSlots[static_cast<size_t>(shelf)];
  const auto slot = std::find(front.begin(), front.end(), first.goods);
  if (slot == front.end()) return std::nullopt;
  return HintMove{first.fromIndex, static_cast<int>(slot - front.begin()), first.toIndex};
}

}  // namespace

HintAnswer HintSearch::Solve(const Model& model, const HintLine& previous, const HintPlanner::Limits& limits,
                             const std::function<void(const HintAnswer&)>& progress) {
  const PlayBoard board(model.config, model.lockLine);
  const GoodsIds ids(model.config);
  // The player's time for a line, with the movers of the whole layout; the clock keeps the frames
  // it has followed, so it lives as long as the search.
  auto clock = std::make_shared<PlayerClock>(model.layout, model.orthographicSize);
  // The planner counts shelves by model position, the clock by layout index, so a copy of the
  // moves is renumbered: with layout indices 0, 3, 5, shelf 2 becomes 5.
  auto seconds = [&model, clock](const std::vector<BoardMove>& moves) {
    std::vector<BoardMove> onLayout = moves;
    for (BoardMove& move : onLayout) {
      move.from = model.layoutIndex[static_cast<size_t>(move.from)];
      move.to = model.layoutIndex[static_cast<size_t>(move.to)];
    }
    return clock->Seconds(onLayout, model.pace);
  };
  auto answer = [&](const HintPlan& plan) {
    HintAnswer result{plan.kind, ToLayout(model, ids, plan.line), std::nullopt, plan.seconds, plan.goodsLeft};
    result.move = FirstMove(model, result.line);
    return result;
  };
  const HintPlanner planner(board, limits, seconds, model.secondsLeft);
  HintPlanner::Progress told;
  if (progress) told = [&](const HintPlan& plan) { progress(answer(plan)); };
  return answer(planner.Plan(board.Start(), ToBoard(model, ids, previous), told));
}

void HintSearch::Start(const GoodsSortLevel& board) {
  Cancel();
  _shared = std::make_shared<Shared>();
  // The worker owns its copies of the board and of the last line, and shares only its progress.
  _result = StartWorkerTask([model = Snapshot(board), previous = _line, shared = _shared] {
    HintPlanner::Limits limits;
    // The worker's own shared pointer keeps this flag alive after Cancel has let go of the game's.
    limits.stop = &shared->stop;
    return Solve(model, previous, limits, [&shared](const HintAnswer& better) {
      const std::lock_guard lock(shared->mutex);
      shared->best = better;
    });
  });
}

// A zero wait only polls, so this can be asked every frame.
bool HintSearch::IsReady() const {
  return _result.valid() && _result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Anything but a win also clears the older line, so a suggestion is never continued.
void HintSearch::Keep(const HintAnswer& answer) { _line = answer.kind == HintKind::Win ? answer.line : HintLine{}; }

// Blocks until the worker ends. With no search running it returns a default answer, whose kind is
// NoWin, so check IsRunning first.
HintAnswer HintSearch::TakeResult() {
  if (!_result.valid()) return {};
  HintAnswer answer = _result.get();
  _result = {};
  _shared.reset();
  Keep(answer);
  return answer;
}

std::optional<HintAnswer> HintSearch::TakeBestSoFar() {
  if (!_result.valid()) return std::nullopt;
  std::optional<HintAnswer> best;
  {
    // The lock ends with this block, before Cancel lets go of the shared state that holds the
    // mutex.
    const std::lock_guard lock(_shared->mutex);
    best = _shared->best;
  }
  if (!best) return std::nullopt;
  Cancel();
  Keep(*best);
  return best;
}

void HintSearch::Cancel() {
  if (_shared) _shared->stop = true;
  // Parked instead of destroyed, because destroying a future from std::async waits for its task.
  // Only valid futures go in, which the wait_for below requires.
  if (_result.valid()) _stopped.push_back(std::move(_result));
  _result = {};
  _shared.reset();
  // Those that have ended are let go; a deferred one (a browser build without threads) never runs.
  std::erase_if(_stopped, [](const std::future<HintAnswer>& search) {
    return search.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
  });
}

}  // namespace game
