#pragma once
// The game's one door to advertising: rewarded videos and interstitials for a named placement,
// through the service layer. A rewarded video pays only when its callback receives true. The
// just-opened flags mark a trip this app itself started (an ad or the rating page), so the
// return from it shows no app-open ad.
#include <functional>
#include <string_view>

#include "engine/Singleton.h"

namespace game {

class AdsManager : public engine::SceneSingleton<AdsManager> {
 public:
  bool IsRewardedVideoAvailable() const;
  // callback(true) on the frame after the player earned the reward; false when the video could
  // not be shown or was closed early.
  void ShowVideo(std::string_view placement, std::function<void(bool)> callback);
  // callback may be empty (no completion wanted); it runs at once when no interstitial shows.
  void ShowInterstitial(std::string_view placement, std::function<void()> callback = {});

  void SetInterstitialJustOpen() { _interstitialJustOpen = true; }
  void SetRewardJustOpen() { _rewardJustOpen = true; }
  void SetRateJustOpen() { _rateJustOpen = true; }
  bool IsJustOpen() const { return _interstitialJustOpen || _rewardJustOpen || _rateJustOpen; }
  void ResetJustOpen() { _interstitialJustOpen = _rewardJustOpen = _rateJustOpen = false; }

  // The app went to the background (true) or came back (false). Coming back from outside on the
  // day's second or later launch offers the app-open ad.
  void OnApplicationPause(bool paused) override;

  static constexpr const char* TODAY_LAUNCH_GAME_COUNT = "today_launch_game_count";

 private:
  bool _interstitialJustOpen = false;
  bool _rewardJustOpen = false;
  bool _rateJustOpen = false;
};

}  // namespace game
