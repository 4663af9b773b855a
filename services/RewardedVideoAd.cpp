/*
 * Keeps one rewarded video ready, shows it on request and carries its outcome back to the game.
 * The constructor asks for the first load, a failed load asks again after the delay CountFailure
 * gives, and a closed or failed show asks for the next video without delay. The network's events
 * log at once but leave the completion to NextFrame. Reward and close can both arrive for one
 * show; they share the OnComplete list, and whichever empties it first gives the only answer.
 * SetOnComplete therefore has to come before the show whose result is wanted.
 */
#include "services/RewardedVideoAd.h"

#include "engine/Log.h"
#include "services/AdsManager.h"
#include "services/QuorilAds.h"
#include "services/QuorilAnalytics.h"

namespace game {

RewardedVideoAd::RewardedVideoAd(AdNetwork& network, std::string adUnit) : BaseAdmobAd(network, std::move(adUnit)) {
  engine::LogInfo("QuorilAds: Creating an rewarded video for ad unit {}", _adUnit);
  PrepareRewardedAd(0);
}

// The old ad is dropped first, so IsLoaded answers false from here until a new load succeeds.
void RewardedVideoAd::PrepareRewardedAd(double delay) {
  DestroyAd();
  ScheduleLoad(delay);
}

// A callback still waiting is dropped without being called, so its owner hears nothing of the
// earlier show.
void RewardedVideoAd::SetOnComplete(std::function<void(bool)> callback) {
  OnComplete.clear();
  OnComplete.push_back(std::move(callback));
}

void RewardedVideoAd::RequestAndLoadAd() {
  _isAdLoading = true;
  _network.Load(
      AdType::RewardedVideo, _adUnit, Guard([this](std::unique_ptr<LoadedAd> ad, std::optional<AdError> error) {
        // A null ad is what marks a failed load; the error is optional and only makes the log line
        // more precise.
        if (ad == nullptr) {
          if (error)
            engine::LogInfo(
                "QuorilAds: Admob: RewardedVideo: ad HandleRewardedAdFailedToLoad event received with message: {}",
                error->message);
          else
            engine::LogInfo("QuorilAds: Admob: RewardedVideo: ad failed to load.");
          PrepareRewardedAd(CountFailure());
          return;
        }
        engine::LogInfo("QuorilAds: Rewarded ad loaded.");
        _rewardedAd = std::move(ad);
        _isAdLoading = false;
        // A success clears the count of failures, so the next failure starts counting from the
        // beginning.
        _retryAttempt = 0;
        engine::LogInfo("QuorilAds: Rewarded ad loaded");
        // Each load brings a new LoadedAd object, so the handlers have to be set again on every
        // one.
        RegisterEvents();
      }));
}

void RewardedVideoAd::RegisterEvents() {
  FullScreenAdEvents events;
  events.opened = [this] {
    PrintStatus("QuorilAds: Rewarded ad opening.");
    NextFrame([this] {
      QuorilAds::Instance()->CountShown(AdType::RewardedVideo);
      QuorilAnalytics::TrackRewardVideoShow("Game", _placement);
    });
  };
  // A video closed before its end answers false; after the reward the completion is already gone.
  events.closed = [this] {
    PrintStatus("QuorilAds: Rewarded ad closed.");
    PrepareRewardedAd(0);
    NextFrame([this] {
      QuorilAds* ads = QuorilAds::Instance();
      Complete(false);
      // Show hid the banner, so a closed video and a failed one both ask for it again after the
      // completion has run.
      ads->ShowBanner({});
    });
  };
  events.failedToShow = [this](const AdError& error) {
    PrintStatus("QuorilAds: Rewarded ad failed to show with error: " + error.message);
    PrepareRewardedAd(0);
    NextFrame([this] {
      QuorilAds* ads = QuorilAds::Instance();
      Complete(false);
      ads->ShowBanner({});
    });
  };
  events.impression = [] { PrintStatus("QuorilAds: Rewarded ad recorded an impression."); };
  events.clicked = [this] {
    PrintStatus("QuorilAds: Rewarded ad recorded a click.");
    QuorilAnalytics::TrackRewardVideoClick("Game", _placement);
  };
  events.paid = [this](const AdPaidValue& value) {
    PrintStatus(PaidLine("Rewarded ad received a paid event.", value, "QuorilAds: {0} (currency: {1}, value: {2})"));
    _impressionData = value;
  };
  _rewardedAd->SetEvents(std::move(events));
}

void RewardedVideoAd::RewardEarned(int amount) {
  PrintStatus("QuorilAds: Rewarded ad granted a reward: " + std::to_string(amount));
  // The completion gets true whatever the amount, which is only logged. This step has to run
  // before the one queued by the close event: in the other order Complete(false) would empty the
  // list and the reward would be lost.
  NextFrame([this] {
    QuorilAds::Instance()->CountRewarded();
    QuorilAnalytics::TrackGAAdEvent(QuorilAnalytics::AdAction::RewardReceived, AdType::RewardedVideo, _placement,
                                    "Admob");
    QuorilAnalytics::RewardVideoAdViewSuccess(_placement);
    Complete(true);
  });
}

void RewardedVideoAd::Show(const std::string& placement) {
  engine::LogInfo("QuorilAds: Displaying rewarded video for ad unit {}", _adUnit);
  _placement = placement;
  // Without a ready video the call ends here: the banner stays as it is and no show is reported.
  if (!IsLoaded()) return;
  QuorilAds::Instance()->HideBanner();
  _rewardedAd->Show(Guard([this](int amount) { RewardEarned(amount); }));
  QuorilAnalytics::OnRvShown(placement);
  AdsManager::Instance()->SetRewardJustOpen();
}

void RewardedVideoAd::Complete(bool result) {
  // The list is moved out before the calls because a callback may set the completion for a next
  // show. Walking the member itself would then change the vector under the loop, and clearing it
  // afterwards would throw the new callback away.
  std::vector<std::function<void(bool)>> callbacks = std::move(OnComplete);
  OnComplete.clear();
  for (auto& callback : callbacks)
    if (callback) callback(result);
}

// Pending completions are dropped unanswered, so nobody is called back for an ad that was taken
// down.
void RewardedVideoAd::Destroy() {
  engine::LogInfo("QuorilAds: Destroying rewarded video for ad unit {}", _adUnit);
  DestroyAd();
  OnComplete.clear();
}

}  // namespace game
