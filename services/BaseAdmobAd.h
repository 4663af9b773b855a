#pragma once
// The base of the four ad objects: each wraps one ad unit of the ad network, loads at creation,
// reloads after every use and retries a failed load after a growing wait. Work that an object
// schedules (a wait, a next-frame step) is dropped when the object is gone.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "services/AdNetwork.h"

namespace game {

class BaseAdmobAd {
 public:
  virtual ~BaseAdmobAd() = default;
  BaseAdmobAd(const BaseAdmobAd&) = delete;
  BaseAdmobAd& operator=(const BaseAdmobAd&) = delete;

  virtual void RequestAndLoadAd() = 0;
  virtual void DestroyAd() = 0;
  virtual void RegisterEvents() = 0;
  virtual void Destroy() = 0;

  bool IsAdLoading() const { return _isAdLoading; }
  int RetryAttempt() const { return _retryAttempt; }
  const std::string& AdUnit() const { return _adUnit; }
  const AdPaidValue& ImpressionData() const { return _impressionData; }

  // The wait before retrying after the attempt-th failure in a row: 1, 2, 3, 4, 5, 5, ... s.
  static double RetryDelay(int attempt) { return std::clamp(attempt, 0, 5); }
  // Writes the line only when the service settings ask for debug lines.
  static void PrintStatus(const std::string& message);
  // "QuorilAds: {0} (currency: {1}, value: {2})" with the event's text.
  static std::string PaidLine(const std::string& what, const AdPaidValue& value, const char* format);

 protected:
  BaseAdmobAd(AdNetwork& network, std::string adUnit) : _network(network), _adUnit(std::move(adUnit)) {}

  // RequestAndLoadAd now (delay 0) or after `delay` seconds of game time.
  void ScheduleLoad(double delay);
  // Runs the step on the next frame, unless this object is gone by then.
  void NextFrame(std::function<void()> step);
  // The callback, made harmless once this object is gone.
  template <class F>
  auto Guard(F callback) {
    return [alive = std::weak_ptr<int>(_alive), callback = std::move(callback)](auto&&... args) {
      if (!alive.expired()) callback(std::forward<decltype(args)>(args)...);
    };
  }
  // Counts the failure and returns the wait before the next attempt.
  double CountFailure() {
    _isAdLoading = false;
    return RetryDelay(++_retryAttempt);
  }

  AdNetwork& _network;
  std::string _adUnit;
  bool _isAdLoading = false;
  int _retryAttempt = 0;
  AdPaidValue _impressionData;

 private:
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace game
