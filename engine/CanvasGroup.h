#pragma once
// Alpha and interactivity for a whole UI subtree: alpha multiplies every element below it;
// interactable false keeps its buttons from being pressed (they still catch the pointer);
// blocksRaycasts false lets presses pass through to what lies behind.
#include "engine/Component.h"
#include "engine/Fadeable.h"

namespace engine {

class CanvasGroup : public Component, public Fadeable {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  float GetAlpha() const override { return alpha; }
  void SetAlpha(float a) override { alpha = a; }
};

}  // namespace engine
