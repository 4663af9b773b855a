#pragma once
// The app-open ad object: loads (retrying at once three times, then after a growing wait), is
// available for four hours after its load, and shows when the player returns to the app.
#include <cstdint>
#include <memory>

#include "services/BaseAdmobAd.h"

namespace game {

class AdmobAppOpenAd : public BaseAdmobAd {
 public:
  static constexpr int64_t APPOPEN_TIMEOUT_SECONDS = int64_t{4} * 60 * 60;

  AdmobAppOpenAd(AdNetwork& network, std::string adUnit);

  bool IsAppOpenAdAvailable() const;
  void ShowAdIfAvailable();
  void PrepareAd(double delay);
  bool IsShowingAd() const { return _isShowingAd; }
  // The wait before retrying after the attempt-th failure in a row: 0, 0, 0, 4, 5, 5, ... s.
  static double AppOpenRetryDelay(int attempt) { return attempt < 4 ? 0 : RetryDelay(attempt); }

  void RequestAndLoadAd() override;
  void DestroyAd() override { _appOpenAd.reset(); }
  void RegisterEvents() override;
  void Destroy() override;

 private:
  static int64_t NowMillis();

  std::unique_ptr<LoadedAd> _appOpenAd;
  bool _isShowingAd = false;
  int64_t _appOpenExpireTime = 0;  // wall clock, milliseconds
};

}  // namespace game
