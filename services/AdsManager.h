#pragma once
// The game's one door to advertising. No ad network is wired in yet: no rewarded video is ever
// available, a requested video reports failure on the next frame, and an interstitial request is
// logged and completes at once. Every request is logged with its placement name.
#include <functional>
#include <string_view>

#include "engine/Singleton.h"

namespace game {

class AdsManager : public engine::SceneSingleton<AdsManager> {
 public:
  bool IsRewardedVideoAvailable() const;
  // callback(true) only when the player watched the video to the end.
  void ShowVideo(std::string_view placement, std::function<void(bool)> callback);
  // callback may be empty (no completion wanted).
  void ShowInterstitial(std::string_view placement, std::function<void()> callback = {});
};

}  // namespace game
