#pragma once
// The banner ad object: a view at the bottom edge of the screen, created and loaded on the first
// show, retried after a growing wait when a load fails, hidden while a full-screen ad is up.
#include <functional>
#include <memory>
#include <vector>

#include "services/BaseAdmobAd.h"

namespace game {

class BannerAd : public BaseAdmobAd {
 public:
  BannerAd(AdNetwork& network, std::string adUnit);

  void Show();
  void Hide();
  bool IsBannerReady() const { return _isBannerReady; }
  bool IsShown() const { return _isShown; }
  void AddOnAdShown(std::function<void()> callback) { OnAdShown.push_back(std::move(callback)); }
  void PrepareBannerAd(double delay) { ScheduleLoad(delay); }

  void RequestAndLoadAd() override;  // the load step of the view
  void DestroyAd() override { _bannerView.reset(); }
  void RegisterEvents() override;
  void Destroy() override;

  std::vector<std::function<void()>> OnAdShown;
  std::vector<std::function<void()>> OnAdFailed;  // not raised

 private:
  std::unique_ptr<BannerView> _bannerView;
  bool _isBannerReady = false;
  bool _isShown = false;
};

}  // namespace game
