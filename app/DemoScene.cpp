#include "app/DemoScene.h"

#include "engine/Engine.h"

namespace app {
namespace {

using namespace engine;

// Counts down three beats, then asks the engine to quit when the scene runs headless on its own.
class DemoDirector : public Behaviour {
 public:
  void Start() override { StartRoutine(Beats()); }

 private:
  Routine Beats() {
    Engine& e = GetEngine();
    for (int beat = 1; beat <= 3; ++beat) {
      co_await Wait(0.5);
      LogInfo("Demo: beat {} at {:.2f} s", beat, e.time.gameTime);
    }
    LogInfo("Demo: finished");
  }
};

void Build(Engine& e) {
  Node* director = e.world.CreateNode("Director");
  director->AddComponent<DemoDirector>();

  for (int i = 0; i < 3; ++i) {
    Node* box = e.world.CreateNode("Box" + std::to_string(i));
    box->SetLocalPosition({-1.5f + 1.5f * static_cast<float>(i), -2, 0});
    e.tweens.Move(box, {-1.5f + 1.5f * static_cast<float>(i), 2, 0}, 1.0 + 0.25 * i)
        ->SetEase(Ease::InOutSine)
        ->SetLoops(-1, LoopType::Yoyo);
  }

  Node* hopper = e.world.CreateNode("Hopper");
  auto seq = e.tweens.MakeSequence();
  seq->Append(e.tweens.Move(hopper, {2, 0, 0}, 0.4)->SetEase(Ease::OutBack))
      ->Join(e.tweens.Scale(hopper, 1.3f, 0.4))
      ->AppendCallback([] { LogInfo("Demo: hopper arrived"); })
      ->AppendInterval(0.2)
      ->Append(e.tweens.Move(hopper, {-2, 0, 0}, 0.6)->SetEase(Ease::InOutCubic))
      ->Join(e.tweens.Scale(hopper, 1.0f, 0.6));
  seq->SetLoops(-1)->SetLink(hopper);
}

}  // namespace

void RegisterDemoScene(Engine& engine) { engine.scenes.Register(kDemoScene, Build); }

}  // namespace app
