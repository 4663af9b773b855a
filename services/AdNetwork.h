#pragma once
// What the ad objects need of an ad network: load an ad for an ad unit (a completion with the ad
// or an error), show a loaded full-screen ad and hear its events, and a banner view that loads,
// shows and hides. The network calls every handler on the main loop; the ad objects decide what
// waits for the next frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/AdType.h"

namespace game {

struct AdError {
  int code = 0;
  std::string message;
};

// A paid event: the value the network earned for one impression.
struct AdPaidValue {
  std::string currency;
  int64_t valueMicros = 0;
};

struct FullScreenAdEvents {
  std::function<void()> opened;
  std::function<void()> closed;
  std::function<void(const AdError&)> failedToShow;
  std::function<void()> impression;
  std::function<void()> clicked;
  std::function<void(const AdPaidValue&)> paid;
};

// One loaded interstitial, rewarded or app-open ad; it can be shown once.
class LoadedAd {
 public:
  virtual ~LoadedAd() = default;
  virtual bool CanShow() const = 0;
  virtual void SetEvents(FullScreenAdEvents events) = 0;
  // onReward(amount) runs when the player has earned the reward (rewarded ads only).
  virtual void Show(std::function<void(int amount)> onReward) = 0;
};

struct BannerEvents {
  std::function<void()> loaded;
  std::function<void(const std::optional<AdError>&)> failedToLoad;
  std::function<void()> opened;
  std::function<void()> closed;
  std::function<void(const AdPaidValue&)> paid;
};

// The banner at the bottom edge of the screen; hidden until shown.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void SetEvents(BannerEvents events) = 0;
  virtual void Load() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class AdNetwork {
 public:
  // Exactly one of the two is set.
  using LoadCallback = std::function<void(std::unique_ptr<LoadedAd> ad, std::optional<AdError> error)>;

  virtual ~AdNetwork() = default;
  virtual void Load(AdType type, const std::string& adUnit, LoadCallback done) = 0;
  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& adUnit) = 0;
};

}  // namespace game
