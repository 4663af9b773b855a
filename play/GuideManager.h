#pragma once
// The level guide of the game scene: on its own layer above the board and under the dialogs, a
// hand picks the step's item and carries it to the step's slot, a ghost copy of the goods
// travelling with it, and the guide's message bar shows at the top. Touches pass through the layer
// to the board, where input accepts only the demonstrated move. A step that can no longer be made
// (a function took its goods or filled its target) ends the guide once the board has settled, so
// the player plays on freely instead of against a move that cannot come.
#include "engine/World.h"
#include "guides/LevelGuideManager.h"

namespace engine {
class Canvas;
class Engine;
}  // namespace engine

namespace game {

class GuideManager : public LevelGuideManager, public engine::SingletonTag {
  // Persistent: tests and tools may give it their own guides before the game scene loads.
 public:
  static constexpr int GUIDE_ORDER = 5;  // between the screen (0) and its dialogs (10)
  static constexpr int GUIDE_ITEM_ORDER = 2010;
  static constexpr const char* HAND_PICTURE = "Textures/UI/FunctionBtn/GuideHand";
  static void RegisterPrefab(engine::Engine& engine);

  static GuideManager* Instance();
  static GuideManager* TryInstance();

  void Awake() override;
  // While the first-launch tutorial runs, its own bar speaks: the guide's layer waits unseen.
  // A step that can no longer be made ends the guide.
  void Update(float dt) override;
  // After every accepted drop: the hand hides and the guide moves to its next step.
  void CheckGuide();

 protected:
  void UpdateGuideUI(const GuideStep& currentGuideStep) override;
  void NotifyGuideUIShow(bool isShow) override;

 private:
  engine::Canvas* Layer() const;
  engine::NodeHandle _guideItem;
};

}  // namespace game
