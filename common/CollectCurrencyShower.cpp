/*
 * Runs a coin burst as an owned routine over pooled pictures. CollectCurrency stores the two end
 * points and starts Burst, which takes pictures from the idle list or the prefab, moves them
 * outward, lets them rest, flies them to the target and returns them to the pool. Nodes are held
 * as handles and looked up at each use, so one destroyed in the meantime is skipped.
 * RegisterPrefab has to run before the default prefab can be instantiated.
 */
#include "common/CollectCurrencyShower.h"

#include <cmath>

#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Log.h"

namespace game {

void CollectCurrencyShower::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(COIN_PREFAB, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* node = e.world.CreateNode("CollectCoin", parent);
    auto* image = node->AddComponent<engine::Image>("Textures/UI/Coin");
    image->size = {64, 64};
    // A coin flying over the interface must not catch touches meant for what lies below.
    image->raycastTarget = false;
    return node;
  });
}

void CollectCurrencyShower::CollectCurrency(engine::Vec3 startPosition, engine::Vec3 endPosition, int count,
                                            AnimFinish animFinish) {
  if (IsPlaying()) return;
  _startPosition = startPosition;
  _endPosition = endPosition;
  _running = StartOwnedRoutine(Burst(count, std::move(animFinish)));
}

// The callback belongs to the stopped routine, so animFinish does not run for a burst ended here.
void CollectCurrencyShower::StopAnimation() {
  if (!IsPlaying()) return;
  _running.Stop();
  ReturnPictures();
}

// Prefers currencyParent while that node lives, then the shower's own canvas, which is built on
// first need and again if it has gone.
engine::Node* CollectCurrencyShower::Parent() {
  engine::World& world = GetEngine().world;
  if (engine::Node* parent = world.Get(currencyParent)) return parent;
  if (engine::Node* own = world.Get(_ownCanvas)) return own;
  engine::Node* own = world.CreateNode("CurrencyCanvas", &GetNode());
  own->AddComponent<engine::Canvas>(OWN_CANVAS_ORDER);
  _ownCanvas = own->Handle();
  return own;
}

engine::Node* CollectCurrencyShower::TakePicture(engine::Node* parent) {
  engine::World& world = GetEngine().world;
  while (!_idle.empty()) {
    engine::Node* node = world.Get(_idle.front());
    _idle.erase(_idle.begin());
    // Handles of dead nodes are dropped from the pool on the way to a live one.
    if (node != nullptr) return node;
  }
  engine::Node* node = GetEngine().resources.Instantiate(GetEngine(), currencyPrefab, parent);
  if (node != nullptr) node->SetLocalScale(1.f);
  return node;
}

void CollectCurrencyShower::ReturnPictures() {
  engine::World& world = GetEngine().world;
  for (engine::NodeHandle handle : _inUse) {
    if (engine::Node* node = world.Get(handle)) {
      node->SetActive(false);
      _idle.push_back(handle);
    }
  }
  _inUse.clear();
}

engine::Routine CollectCurrencyShower::Burst(int count, AnimFinish animFinish) {
  engine::Engine& engine = GetEngine();
  engine::Node* parent = Parent();
  _inUse.clear();
  std::vector<engine::Vec3> velocity;
  for (int i = 0; i < count; ++i) {
    engine::Node* picture = TakePicture(parent);
    if (picture == nullptr) {
      engine::LogWarn("CollectCurrencyShower: no template '{}'", currencyPrefab);
      // The burst goes on with the pictures it has, even none, so animFinish still runs after the
      // usual time.
      break;
    }
    picture->SetPosition(_startPosition);
    picture->SetActive(true);
    _inUse.push_back(picture->Handle());
    // A uniform point inside the unit circle, scaled by the range.
    const float angle = engine.random.Range(0.f, 2 * 3.14159265f);
    // The square root spreads the points evenly over the disc; a plain random radius would crowd
    // the centre. A draw of 0.25 gives half the range, 75 of 150, because that inner disc holds a
    // quarter of the area.
    const float radius = std::sqrt(engine.random.Value()) * range;
    // Distance over time: 75 units in 0.3 s is 250 units per second. Entry i belongs to picture i
    // of _inUse, so both lists must grow together.
    velocity.push_back(engine::Vec3{std::cos(angle) * radius, std::sin(angle) * radius, 0} * (1 / boomDuration));
  }

  for (double elapsed = 0; elapsed < boomDuration;) {
    co_await engine::NextFrame{};
    const float dt = engine.time.deltaTime;
    elapsed += dt;
    for (size_t i = 0; i < _inUse.size(); ++i)
      if (engine::Node* picture = engine.world.Get(_inUse[i]))
        picture->SetLocalPosition(picture->LocalPosition() + velocity[i] * dt);
  }
  co_await engine::Wait(boomStopDuration);

  // Measured from where each picture now stands, so near and far ones arrive together.
  for (size_t i = 0; i < _inUse.size(); ++i)
    if (engine::Node* picture = engine.world.Get(_inUse[i]))
      velocity[i] = (_endPosition - picture->Position()) * (1 / collectDuration);
  for (double elapsed = 0; elapsed < collectDuration;) {
    co_await engine::NextFrame{};
    const float dt = engine.time.deltaTime;
    elapsed += dt;
    for (size_t i = 0; i < _inUse.size(); ++i)
      if (engine::Node* picture = engine.world.Get(_inUse[i]))
        picture->SetPosition(picture->Position() + velocity[i] * dt);
  }

  // Comes before the callback, so a burst started from animFinish finds these pictures idle and
  // reuses them.
  ReturnPictures();
  _running.Stop();  // the burst is over: animFinish may start the next one
  if (animFinish) animFinish();
}

}  // namespace game
