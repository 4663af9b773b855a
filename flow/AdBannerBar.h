#pragma once
// The banner of the local ad network: a bar along the bottom edge of the screen with a house
// card's picture, title and text (two lines). It never catches a touch, so the screen under it keeps
// working.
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

  void ShowCard(const AdCard& card) override;
  void HideBanner() override { GetNode().SetActive(false); }
  bool IsBannerVisible() const override { return GetNode().ActiveSelf(); }
};

}  // namespace game
