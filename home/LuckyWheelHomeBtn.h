#pragma once
// The lucky wheel's home button (LuckyWheelBtn) keeps its red mark while a free spin waits.
#include "engine/Component.h"

namespace engine {
class Node;
}

namespace game {

class LuckyWheelHomeBtn : public engine::Behaviour {
 public:
  // Finds the button's "Mark".
  void Awake() override;
  void Start() override { UpdateStatusUI(); }
  void UpdateStatusUI();

 private:
  engine::Node* _mark = nullptr;
};

}  // namespace game
