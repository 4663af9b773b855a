#pragma once
// Short effects of the board from the object pool: the burst where goods are collected, stars
// flying to the star counter, and the combo caption.
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Singleton.h"

namespace game {

class EffectManager : public engine::SceneSingleton<EffectManager, false> {
 public:
  void Awake() override;
  // Flying stars live in the interface, under this node of the canvas.
  void SetUIEffectParent(engine::Node* parent) {
    _uiEffectParent = parent != nullptr ? parent->Handle() : engine::NodeHandle{};
  }

  void PlayItemCollectPs(engine::Vec3 position);
  void FlyStar(engine::Vec3 initPosition, std::vector<engine::Vec3> flyPositions, int index,
               std::function<void()> finishCallback);
  void FlyComboText(engine::Vec3 position);
  void ShowEffectMask(bool isShow);
  engine::Vec3 GetEffectScreenCenterPosition() const;

 private:
  // Puts a pooled object under parent at position, upright at scale 1.
  engine::Node* Spawn(const char* name, engine::Node* parent, engine::Vec3 position);
  void RecycleLater(engine::Node* node, double seconds);

  engine::NodeHandle _worldEffectParent;
  engine::NodeHandle _uiEffectParent;
  engine::NodeHandle _effectMask;
};

}  // namespace game
