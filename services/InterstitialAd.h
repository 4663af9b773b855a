#pragma once
// The interstitial ad object: loads, shows for a placement, and when the ad closes or fails to
// show loads the next one at once and then runs the completions in the order they were added.
#include <functional>
#include <memory>
#include <vector>

#include "services/BaseAdmobAd.h"

namespace game {

class InterstitialAd : public BaseAdmobAd {
 public:
  InterstitialAd(AdNetwork& network, std::string adUnit);

  bool IsLoaded() const { return _interstitialAd != nullptr && _interstitialAd->CanShow(); }
  void Show(const std::string& placement);
  void AddOnComplete(std::function<void()> callback) { OnComplete.push_back(std::move(callback)); }
  void PrepareInterstitialAd(double delay);

  void RequestAndLoadAd() override;
  void DestroyAd() override { _interstitialAd.reset(); }
  void RegisterEvents() override;
  void Destroy() override;

  std::vector<std::function<void()>> OnComplete;

 private:
  void Complete();

  std::string _placement = "None";
  std::unique_ptr<LoadedAd> _interstitialAd;
};

}  // namespace game
