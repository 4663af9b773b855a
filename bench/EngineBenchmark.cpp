// Headless frame cost of the engine core: 500 nodes, 200 running tweens, 100 waiting routines.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

namespace {

using namespace engine;

class Waiter : public Behaviour {
 public:
  void Start() override { StartRoutine(Loop()); }
  Routine Loop() {
    for (;;) co_await Wait(1000.0);  // waits all along: the cost of checking a pending wait
  }
};

// The first 100 nodes are roots and each later one hangs under node i % 100, so every root ends up
// with four children: node 250 goes under node 50.
void BuildScene(Engine& e) {
  std::vector<Node*> nodes;
  for (int i = 0; i < 500; ++i) {
    Node* parent = i >= 100 ? nodes[static_cast<size_t>(i % 100)] : nullptr;
    Node* n = e.world.CreateNode("n" + std::to_string(i), parent);
    n->SetLocalPosition({static_cast<float>(i % 20), static_cast<float>(i / 20), 0});
    nodes.push_back(n);
  }
  // The tweens take the even nodes 0 to 398 and loop without end, so their number holds steady
  // however many frames are measured.
  for (int i = 0; i < 200; ++i)
    e.tweens.Move(nodes[static_cast<size_t>(i * 2)], {5, 5, 0}, 1.0 + i % 7)
        ->SetEase(static_cast<Ease>(i % kEaseCount))
        ->SetLoops(-1, LoopType::Yoyo);
  for (int i = 0; i < 100; ++i) nodes[static_cast<size_t>(i * 5)]->AddComponent<Waiter>();
}

void BM_HeadlessFrame(benchmark::State& state) {
  EngineOptions options;
  options.echoLog = false;
  Engine e(options);
  BuildScene(e);
  // One frame runs before the timed loop, which keeps the work of the first frame out of the
  // result.
  e.Step(1.0 / 60);
  for (auto _ : state) e.Step(1.0 / 60);
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["tweens"] = static_cast<double>(e.tweens.ActiveCount());
}
BENCHMARK(BM_HeadlessFrame);

}  // namespace

BENCHMARK_MAIN();
