/*
 * Attaches an element to its container and draws its body as one sorting group. The subclass
 * supplies the body through GenerateBody; when that returns null, Init stops early and Hide later
 * does nothing.
 */
#include "board/BaseContainerElement.h"

#include "board/BaseContainer.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SortingGroup.h"

namespace game {

void BaseContainerElement::Init(BaseContainer* baseContainer, bool isAbove) {
  engine::LogInfo("BaseScrewElement Init");
  _baseContainer = baseContainer;
  _bodyObj = GenerateBody();
  if (_bodyObj == nullptr) return;
  auto* group = _bodyObj->GetComponent<engine::SortingGroup>();
  if (group == nullptr) group = _bodyObj->AddComponent<engine::SortingGroup>();
  group->sortingOrder = isAbove ? kAboveOrder : kBelowOrder;
}

void BaseContainerElement::Hide() {
  if (_bodyObj != nullptr) _bodyObj->SetActive(false);
}

}  // namespace game
