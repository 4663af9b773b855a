#pragma once
// The ad registry over a network the test answers by hand: every load waits until the test
// fills or fails it, and a loaded ad raises its events when the test says so.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "services/AdNetwork.h"
#include "services/QuorilAds.h"
#include "support/TestEngine.h"

namespace ads_test {

struct ScriptedAd : game::LoadedAd {
  struct Shared {
    bool shown = false;
    game::FullScreenAdEvents events;
    std::function<void(int)> onReward;
  };
  std::shared_ptr<Shared> shared = std::make_shared<Shared>();
  bool CanShow() const override { return !shared->shown; }
  void SetEvents(game::FullScreenAdEvents events) override { shared->events = std::move(events); }
  void Show(std::function<void(int)> onReward) override {
    shared->shown = true;
    shared->onReward = std::move(onReward);
  }
};

// A component, as the game's own network is: the registry keeps a typed reference to it.
class ScriptedNetwork : public engine::Behaviour, public game::AdNetwork {
 public:
  struct Pending {
    game::AdType type;
    LoadCallback done;
  };
  void Load(game::AdType type, const std::string&, LoadCallback done) override {
    pending.push_back({type, std::move(done)});
  }
  std::unique_ptr<game::BannerView> CreateBanner(const std::string&) override { return nullptr; }

  int PendingOf(game::AdType type) const {
    int n = 0;
    for (const Pending& p : pending) n += p.type == type;
    return n;
  }
  // Answers the oldest load of that type; a filled one hands back the ad's shared state.
  std::shared_ptr<ScriptedAd::Shared> Fill(game::AdType type) {
    auto ad = std::make_unique<ScriptedAd>();
    auto shared = ad->shared;
    Take(type).done(std::move(ad), std::nullopt);
    return shared;
  }
  void Fail(game::AdType type) { Take(type).done(nullptr, game::AdError{3, "No fill."}); }

  std::vector<Pending> pending;

 private:
  Pending Take(game::AdType type) {
    for (auto it = pending.begin(); it != pending.end(); ++it)
      if (it->type == type) {
        Pending p = std::move(*it);
        pending.erase(it);
        return p;
      }
    ADD_FAILURE() << "no load of type " << game::ToString(type) << " is waiting";
    return {type, [](std::unique_ptr<game::LoadedAd>, std::optional<game::AdError>) {}};
  }
};

class AdsFixture : public ::testing::Test {
 protected:
  static constexpr int64_t kNow = 1'750'000'000;

  AdsFixture() {
    auto clock = std::make_unique<engine::ManualWallClock>(kNow * 1000);
    _clock = clock.get();
    _t->SetWallClock(std::move(clock));
  }
  // Starts the registry with the interstitial, rewarded and app-open units (no banner).
  void StartAds() {
    game::AdmobAdUnits units;
    units.interstitialAdUnitId = "test/interstitial";
    units.rewardedVideoAdUnitId = "test/rewarded";
    units.appOpenAdUnitId = "test/app-open";
    Ads()->Init(units, false, &_network);
  }
  game::QuorilAds* Ads() { return game::QuorilAds::Instance(); }
  void SetAppClock(double seconds) { _t->time.realTime = seconds; }
  void AdvanceWallClock(int64_t seconds) { _clock->Advance(seconds * 1000); }

  testing_support::TestEngine _t;
  ScriptedNetwork& _network = *_t->world.CreateNode("ScriptedNetwork")->AddComponent<ScriptedNetwork>();

 private:
  engine::ManualWallClock* _clock = nullptr;
};

}  // namespace ads_test
