/*
 * Builds a scene of three tiles on a plank with a button that makes them dance. Build creates the
 * nodes and wires the button to DemoDirector, which starts a first dance itself and repeats it at
 * a click. The two meet through node names: the director looks up Status, Burst and Tile0 to Tile2
 * at run time, so a rename in Build must be made there as well.
 */
#include "app/DemoScene.h"

#include <string>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/ParticleBurst.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"

namespace app {
namespace {

using namespace engine;

// Build indexes this with its tile loop, so it needs at least as many entries as there are tiles.
constexpr Color kTileColors[] = {{0.95f, 0.42f, 0.36f, 1}, {0.98f, 0.78f, 0.29f, 1}, {0.36f, 0.72f, 0.55f, 1}};

// Counts down three beats in the log, and plays the tiles' dance when the button is clicked.
class DemoDirector : public Behaviour {
 public:
  void Start() override {
    StartRoutine(Beats());
    Dance();
  }

  void OnClicked() {
    ++_clicks;
    if (Node* status = GetEngine().world.FindByName("Status"))
      status->GetComponent<Text>()->text = "Clicks: " + std::to_string(_clicks);
    if (Node* burst = GetEngine().world.FindByName("Burst")) burst->GetComponent<ParticleBurst>()->Play();
    Dance();
  }

 private:
  // The co_await suspends the routine and lets frames run between beats; nothing waits for it, so
  // the dance goes on alongside.
  Routine Beats() {
    Engine& e = GetEngine();
    for (int beat = 1; beat <= 3; ++beat) {
      co_await Wait(0.5);
      LogInfo("Demo: beat {} at {:.2f} s", beat, e.time.gameTime);
    }
    LogInfo("Demo: finished");
  }

  // Each tile rises and comes back twice, then everything stands still until the next click.
  void Dance() {
    Engine& e = GetEngine();
    for (int i = 0; i < 3; ++i) {
      Node* tile = e.world.FindByName("Tile" + std::to_string(i));
      if (tile == nullptr) continue;
      const float x = -1.5f + 1.5f * static_cast<float>(i);
      // A click can land in mid-dance. Without the kill the old tween would go on moving the tile,
      // and without the reset to -1 the new one would start from, and come back to, wherever the
      // tile was.
      e.tweens.KillTweensOf(tile);
      tile->SetLocalPosition({x, -1, 0});
      // Four yoyo legs are up, down, up, down, so an even count ends on the shelf. A leg takes
      // 0.5, 0.65 or 0.8 seconds by tile, giving dances of 2, 2.6 and 3.2 seconds that drift
      // apart.
      e.tweens.Move(tile, {x, 1.5f, 0}, 0.5 + 0.15 * i)->SetEase(Ease::InOutSine)->SetLoops(4, LoopType::Yoyo);
    }
  }

  int _clicks = 0;
};

Node* MakeText(Engine& e, Node* parent, const char* name, std::string value, float size, Vec2 box, Vec3 at) {
  Node* node = e.world.CreateNode(name, parent);
  node->SetLocalPosition(at);
  auto* text = node->AddComponent<Text>(std::move(value), size);
  text->size = box;
  return node;
}

void Build(Engine& e) {
  Node* cameraNode = e.world.CreateNode("Main Camera");
  cameraNode->SetLocalPosition({0, 0, -10});
  auto* camera = cameraNode->AddComponent<Camera>();
  camera->orthographicSize = 5;
  camera->backgroundColor = Color::FromHex("2B3A55");

  Node* director = e.world.CreateNode("Director");
  auto* directorBehaviour = director->AddComponent<DemoDirector>();

  Node* shelf = e.world.CreateNode("Shelf");
  shelf->SetLocalPosition({0, -1.6f, 0});
  auto* plank = shelf->AddComponent<SpriteRenderer>("", Vec2{4.6f, 0.25f});
  plank->tint = Color::FromHex("8D6E63");
  plank->sortingOrder = -1;

  for (int i = 0; i < 3; ++i) {
    Node* tile = e.world.CreateNode("Tile" + std::to_string(i));
    tile->SetLocalPosition({-1.5f + 1.5f * static_cast<float>(i), -1, 0});
    auto* sprite = tile->AddComponent<SpriteRenderer>("Textures/Demo/Tile", Vec2{1.2f, 1.2f});
    sprite->tint = kTileColors[i];
  }

  Node* burst = e.world.CreateNode("Burst");
  burst->SetLocalPosition({0, 0.5f, 0});
  auto* particles = burst->AddComponent<ParticleBurst>();
  particles->texture = "Textures/Demo/Dot";
  particles->count = 16;
  particles->sortingOrder = 10;

  Node* canvasNode = e.world.CreateNode("Canvas");
  canvasNode->AddComponent<Canvas>();
  MakeText(e, canvasNode, "Title", "Shelf Trio", 72, {680, 100}, {0, 500, 0})->GetComponent<Text>()->shadowColor =
      Color{0, 0, 0, 0.5f};
  MakeText(e, canvasNode, "Status", "Click the button", 40, {680, 60}, {0, -360, 0});

  Node* buttonNode = e.world.CreateNode("PlayButton", canvasNode);
  buttonNode->SetLocalPosition({0, -480, 0});
  auto* background = buttonNode->AddComponent<Image>("Textures/Demo/Tile");
  background->size = {320, 110};
  background->color = Color::FromHex("4CAF50");
  auto* button = buttonNode->AddComponent<Button>();
  button->size = background->size;
  // Holds a plain pointer, so the director must live as long as the button can be clicked; both
  // belong to this scene.
  button->onClick = [directorBehaviour] { directorBehaviour->OnClicked(); };
  Node* label = MakeText(e, buttonNode, "Label", "Dance!", 48, {300, 100}, {});
  auto* labelText = label->GetComponent<Text>();
  labelText->font = "Fonts/DejaVuSans-Bold";
  labelText->outlineWidth = 2;
  labelText->outlineColor = Color::FromHex("1B5E20");
}

}  // namespace

void RegisterDemoScene(Engine& engine) { engine.scenes.Register(kDemoScene, Build); }

}  // namespace app
