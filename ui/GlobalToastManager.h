#pragma once
// The process-wide toast for short messages ("No Ads available."). The view is made on first use
// under the manager's own canvas, drawn above every dialog; a new toast replaces the one showing.
#include <string>

#include "engine/Handle.h"
#include "engine/Singleton.h"

namespace game {

class BaseToastView;

class GlobalToastManager : public engine::SceneSingleton<GlobalToastManager> {
 public:
  static constexpr const char* NO_ADS_AVAILABLE = "Common/Toast/NoAdsAvailable";
  static constexpr int CANVAS_ORDER = 70;

  void ShowToast(const std::string& content);
  void ShowNoAdsAvailableToast() { ShowToast(NO_ADS_AVAILABLE); }
  // Whether a rewarded video can show; when none can, says so with the no-ads toast, so every
  // video button without a video answers the same way.
  static bool IsRewardedVideoReadyElseSaySo();
  // The view, once a toast has been shown.
  BaseToastView* View() const;

 private:
  engine::Node* ToastParent();
  engine::NodeHandle _toastParent;
  engine::NodeHandle _view;
};

}  // namespace game
