#pragma once
// The settings record of the local ad network ("LocalAdNetworkSettings"): its mode, how long
// loads and videos take, when a video may be skipped, the values of its paid events, and the
// house cards it shows. Missing members keep these defaults.
#include <cstdint>
#include <string>
#include <vector>

#include "common/JsonRecord.h"
#include "services/AdOverlay.h"

namespace game {

GAME_JSON_RECORD_WITH_DEFAULT(AdCard, title, text, icon)

struct LocalAdNetworkSettings {
  static constexpr const char* PATH = "LocalAdNetworkSettings";

  std::string mode = "fill";
  double loadSeconds = 0.5;
  double slowLoadSeconds = 5;
  double interstitialSeconds = 5;
  double interstitialSkippableAfter = 3;
  double rewardedSeconds = 10;
  double rewardedSkippableAfter = 3;
  double appOpenSeconds = 4;
  double appOpenSkippableAfter = 1;
  int rewardAmount = 1;
  std::string currency = "USD";
  int64_t bannerPaidMicros = 400;
  int64_t interstitialPaidMicros = 9000;
  int64_t rewardedPaidMicros = 21000;
  int64_t appOpenPaidMicros = 6000;
  std::vector<AdCard> cards;
};

GAME_JSON_RECORD_WITH_DEFAULT(LocalAdNetworkSettings, mode, loadSeconds, slowLoadSeconds, interstitialSeconds,
                              interstitialSkippableAfter, rewardedSeconds, rewardedSkippableAfter, appOpenSeconds,
                              appOpenSkippableAfter, rewardAmount, currency, bannerPaidMicros, interstitialPaidMicros,
                              rewardedPaidMicros, appOpenPaidMicros, cards)

}  // namespace game
