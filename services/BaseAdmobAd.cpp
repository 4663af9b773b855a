/*
 * Shared scheduling and logging for the ad objects; delayed work passes through Guard, so it does
 * nothing once its owner is destroyed.
 */
#include "services/BaseAdmobAd.h"

#include <fmt/format.h>

#include "common/DelayedCallManager.h"
#include "engine/Log.h"
#include "services/QuorilAds.h"

namespace game {

void BaseAdmobAd::PrintStatus(const std::string& message) {
  const QuorilAds* ads = QuorilAds::TryInstance();
  if (ads != nullptr && ads->IsDebug()) engine::LogInfo("{}", message);
}

std::string BaseAdmobAd::PaidLine(const std::string& what, const AdPaidValue& value, const char* format) {
  // The format arrives at run time, so fmt can't check it when compiling, and a malformed one
  // throws here.
  return fmt::format(fmt::runtime(format), what, value.currency, value.valueMicros);
}

void BaseAdmobAd::ScheduleLoad(double delay) {
  // Without a delay the load starts inside this call, not on a later frame.
  if (delay <= 0) {
    RequestAndLoadAd();
    return;
  }
  DelayedCallManager::SetTimeout(delay, Guard([this] { RequestAndLoadAd(); }));
}

void BaseAdmobAd::NextFrame(std::function<void()> step) { DelayedCallManager::CallLater(Guard(std::move(step))); }

}  // namespace game
