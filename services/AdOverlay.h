#pragma once
// The screens the local ad network draws, implemented by the interface layer and found through
// their templates: the full-screen overlay of one ad and the banner bar. A card is one of the
// game's own features, advertised in the game's look.
#include <functional>
#include <string>

#include "services/AdType.h"

namespace game {

struct AdCard {
  std::string title;
  std::string text;  // up to three lines, split by '\n'
  std::string icon;  // texture path
};

struct AdOverlayRequest {
  AdType type = AdType::Interstitial;
  AdCard card;
  double seconds = 5;         // the length of the video
  double skippableAfter = 3;  // when the close (or, for a rewarded video, the skip) button appears
};

struct AdOverlayHandlers {
  std::function<void()> rewardEarned;  // rewarded videos: the video ran to its end
  std::function<void()> closed;        // the player closed the overlay (after or before the end)
};

class AdOverlay {
 public:
  static constexpr const char* PREFAB = "Prefabs/UI/Panel/AdOverlayPanel";

  virtual ~AdOverlay() = default;
  // Opens at once, counts down on the unscaled app clock and closes only through its buttons.
  virtual void ShowAd(const AdOverlayRequest& request, AdOverlayHandlers handlers) = 0;
  virtual bool IsShowing() const = 0;
};

class AdBannerSurface {
 public:
  static constexpr const char* PREFAB = "Prefabs/UI/AdBannerBar";

  virtual ~AdBannerSurface() = default;
  virtual void ShowCard(const AdCard& card) = 0;
  virtual void HideBanner() = 0;
  virtual bool IsBannerVisible() const = 0;
};

}  // namespace game
