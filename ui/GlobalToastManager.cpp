/*
 * Shows messages through one reused toast view, placed under a canvas that is itself made on first
 * need. Both are kept as handles and looked up again at each use, so one that is gone is made anew
 * for the next toast.
 */
#include "ui/GlobalToastManager.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/AdsManager.h"
#include "ui/BaseToastView.h"

namespace game {

engine::Node* GlobalToastManager::ToastParent() {
  engine::World& world = GetEngine().world;
  if (engine::Node* parent = world.Get(_toastParent)) return parent;
  engine::Node* parent = world.CreateNode("ToastCanvas", &GetNode());
  parent->AddComponent<engine::Canvas>(CANVAS_ORDER);
  _toastParent = parent->Handle();
  return parent;
}

BaseToastView* GlobalToastManager::View() const {
  engine::Node* node = GetEngine().world.Get(_view);
  return node != nullptr ? node->GetComponent<BaseToastView>() : nullptr;
}

bool GlobalToastManager::IsRewardedVideoReadyElseSaySo() {
  if (AdsManager::Instance()->IsRewardedVideoAvailable()) return true;
  Instance()->ShowNoAdsAvailableToast();
  return false;
}

void GlobalToastManager::ShowToast(const std::string& content) {
  BaseToastView* view = View();
  if (view == nullptr) {
    engine::Node* node = GetEngine().resources.Instantiate(GetEngine(), BaseToastView::PREFAB, ToastParent());
    view = node != nullptr ? node->GetComponent<BaseToastView>() : nullptr;
    // Covers a missing template as well as a template without the view component. The message goes
    // to the log, and _view is not updated, so the next call tries again.
    if (view == nullptr) {
      engine::LogWarn("GlobalToastManager: no toast view; message was '{}'", content);
      return;
    }
    _view = node->Handle();
  }
  if (view->IsShow()) view->Hide();
  view->Show(content);
}

}  // namespace game
