#pragma once
// The rewarded video ad object: loads, shows for a placement, and answers its one completion
// true on the frame after the reward was earned, false on the frame after the video failed to
// show or was closed before its end. A new show replaces a completion still pending.
#include <functional>
#include <memory>
#include <vector>

#include "services/BaseAdmobAd.h"

namespace game {

class RewardedVideoAd : public BaseAdmobAd {
 public:
  RewardedVideoAd(AdNetwork& network, std::string adUnit);

  bool IsLoaded() const { return _rewardedAd != nullptr && _rewardedAd->CanShow(); }
  void Show(const std::string& placement);
  void SetOnComplete(std::function<void(bool)> callback);
  void PrepareRewardedAd(double delay);

  void RequestAndLoadAd() override;
  void DestroyAd() override { _rewardedAd.reset(); }
  void RegisterEvents() override;
  void Destroy() override;

  std::vector<std::function<void(bool)>> OnComplete;

 private:
  void Complete(bool result);
  void RewardEarned(int amount);

  std::string _placement = "None";
  std::unique_ptr<LoadedAd> _rewardedAd;
};

}  // namespace game
