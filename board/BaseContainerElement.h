#pragma once
// Something attached to a container (a lock, for now): it creates its picture body, which draws
// as one unit above or below the container's goods.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

class BaseContainer;

class BaseContainerElement : public engine::Behaviour {
 public:
  static constexpr int kAboveOrder = 2000;  // over goods at rest, under a dragged item
  static constexpr int kBelowOrder = 150;   // over the shelf's back, under its goods

  virtual void Init(BaseContainer* baseContainer, bool isAbove = true);
  void Hide();

  BaseContainer* Container() const { return _baseContainer.Get(); }
  engine::Node* Body() const { return _bodyObj; }

 protected:
  // Creates the body under this element; nullptr when its template is missing.
  virtual engine::Node* GenerateBody() = 0;

  engine::Ref<BaseContainer> _baseContainer;  // the container it stands on
  engine::Node* _bodyObj = nullptr;
};

}  // namespace game
