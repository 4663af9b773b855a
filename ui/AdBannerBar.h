#pragma once
// The banner of the local ad network: a bar along the bottom edge of the screen with a house
// card's picture, title and text (two lines), as wide as the safe area (nothing under a notch or
// rounded corners at the sides). It never catches a touch, so the screen under it keeps working.
#include "engine/Component.h"
#include "engine/Node.h"
#include "services/AdOverlay.h"

namespace engine {
class Engine;
}

namespace game {

class AdBannerBar : public engine::Behaviour, public AdBannerSurface {
 public:
  static constexpr float HEIGHT = 100;
  static constexpr int TEXT_LINES = 2;
  static void RegisterPrefab(engine::Engine& engine);

  // The screen or its insets may change while the banner shows (a window resized, a rotation).
  void Update(float) override { FitSafeWidth(); }
  void ShowCard(const AdCard& card) override;
  void HideBanner() override { GetNode().SetActive(false); }
  bool IsBannerVisible() const override { return GetNode().ActiveSelf(); }

 private:
  void FitSafeWidth();
};

}  // namespace game
