/*
 * Chooses among candidate deals by searching a copy of the board for each. StartJudging takes the
 * copy on the calling thread and hands it to a worker, where Judge applies each deal with Dealt
 * and has it searched; Choice then waits for the verdict and keeps it. The two threads share only
 * the stop flag, which Cancel raises before it waits.
 */
#include "play/ShuffleProver.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "board/ContainerKinds.h"
#include "board/Item.h"
#include "engine/Log.h"
#include "play/WorkerTask.h"

namespace game {

// Sorts the places by key and hands out the goods in their given order. Keys 0.7, 0.1, 0.4 give
// the order 1, 2, 0, so goods[0] goes to places[1], goods[1] to places[2] and goods[2] to
// places[0]. Equal keys keep their listed order. There must be a key for each place.
HintSearch::Model ShuffleProver::Dealt(HintSearch::Model model, const std::vector<Place>& places,
                                       const std::vector<int>& goods, const std::vector<float>& keys) {
  std::vector<size_t> order(places.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
  for (size_t i = 0; i < order.size(); ++i) {
    const Place& place = places[order[i]];
    model.config.containers[static_cast<size_t>(place.shelf)]
        .itemsInLayer[static_cast<size_t>(place.layer)]
        .items[static_cast<size_t>(place.slot)] = goods[i];
  }
  // Merging waits until all goods are placed, because erasing a layer shifts the layer numbers
  // that the places refer to.
  for (ContainerInfo& shelf : model.config.containers) {
    if (!CanMerge(KindOf(shelf.containerType))) continue;
    auto trio = [](const std::vector<int>& ids) {
      return ids.size() == 3 && ids[0] > 0 && ids[0] == ids[1] && ids[1] == ids[2];
    };
    // Removing a front layer exposes the next one, which may be three of a kind too.
    while (!shelf.itemsInLayer.empty() && trio(shelf.itemsInLayer.front().items))
      shelf.itemsInLayer.erase(shelf.itemsInLayer.begin());
  }
  return model;
}

ShuffleProver::Verdict ShuffleProver::Judge(const HintSearch::Model& model, const std::vector<Place>& places,
                                            const std::vector<int>& goods, const std::vector<std::vector<float>>& keys,
                                            const HintPlanner::Limits& limits) {
  Verdict verdict;
  // Promise, the smaller the better: a win by its time, then a search by the goods it left.
  std::tuple<int, double> best{3, 0};
  // The first win that fits the time ends the loop, so later deals are not searched. Otherwise the
  // tuples compare by kind first: a win in 80 seconds with 60 left, {0, 80}, beats a suggestion
  // leaving 4 goods, {1, 4}. On a tie the earlier deal stays.
  for (size_t d = 0; d < keys.size(); ++d) {
    const HintSearch::Model dealt = Dealt(model, places, goods, keys[d]);
    const HintAnswer answer = HintSearch::Solve(dealt, {}, limits);
    if (answer.kind == HintKind::Win && answer.seconds >= 0 && answer.seconds <= dealt.secondsLeft) return {d, true, answer.line};
    const std::tuple<int, double> promise = answer.kind == HintKind::Win ? std::tuple<int, double>{0, answer.seconds}
                                            : answer.kind == HintKind::Suggestion
                                                ? std::tuple<int, double>{1, answer.goodsLeft}
                                                : std::tuple<int, double>{2, 0};
    if (promise < best) best = promise, verdict.deal = d;
  }
  return verdict;
}

void ShuffleProver::StartJudging(const GoodsSortLevel& board, const std::vector<Item*>& items,
                                 const std::vector<std::vector<float>>& keys) {
  Cancel();
  std::map<const Item*, Place> where;
  HintSearch::Model model = HintSearch::Snapshot(board, &where);
  std::vector<Place> places;
  std::vector<int> goods;
  for (const Item* item : items) {
    const auto at = where.find(item);
    if (at == where.end()) return;  // an item off the board: no judgement, the first deal is made
    places.push_back(at->second);
    goods.push_back(item->ItemId());
  }
  // Each judging gets its own flag. The task holds a share of it, since the search limits carry
  // only a raw pointer.
  _stop = std::make_shared<std::atomic<bool>>(false);
  _verdict = StartWorkerTask(
      [model = std::move(model), places = std::move(places), goods = std::move(goods), keys, stop = _stop] {
        HintPlanner::Limits limits;
        limits.stop = stop.get();
        // A shuffled board has room on many alike empty shelves: the search tries one of them.
        limits.oneOfTwins = true;
        return Judge(model, places, goods, keys, limits);
      });
}

// A future can be read only once, so the verdict is kept in _taken for later calls. With no
// judging started, or after Cancel, the answer is deal 0.
size_t ShuffleProver::Choice() {
  if (_verdict.valid()) {
    _taken = _verdict.get();
    _stop.reset();
    engine::LogInfo("Refresh: deal {} of {}{}", _taken->deal + 1, kDeals,
                    _taken->proved ? ", proved winnable in time" : ", none proved winnable in time");
  }
  return _taken ? _taken->deal : 0;
}

// The flag is raised before waiting so that the search can end early. Dropping the old verdict
// keeps Choice from answering for an earlier board.
void ShuffleProver::Cancel() {
  if (_stop) *_stop = true;
  if (_verdict.valid()) _verdict.wait();
  _verdict = {};
  _stop.reset();
  _taken.reset();
}

}  // namespace game
