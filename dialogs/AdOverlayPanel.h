#pragma once
// The full-screen ad of the local ad network, in the game's look: a house card (one of the
// game's own features) with a countdown. A rewarded video earns its reward when the countdown
// ends, then CloseBtn appears; SkipBtn, from the skippable time on, closes it early without the
// reward. Other ads show CloseBtn from their skippable time on. Runs on the unscaled app clock.
#include <string>
#include <vector>

#include "services/AdOverlay.h"
#include "ui/BasePanel.h"

namespace engine {
class Button;
class Engine;
class Text;
}  // namespace engine

namespace game {

class AdOverlayPanel : public BasePanel, public AdOverlay {
 public:
  static constexpr int CARD_LINES = 3;
  static constexpr float CARD_TITLE_SIZE = 40;
  static void RegisterPrefab(engine::Engine& engine);

  void Awake() override;
  void Update(float dt) override;
  void ShowAd(const AdOverlayRequest& request, AdOverlayHandlers handlers) override;
  bool IsShowing() const override { return IsOpen(); }

  // Seconds of the video still to run.
  double RemainingSeconds() const;

 private:
  void Refresh();
  void CloseAd();

  AdOverlayRequest _request;
  AdOverlayHandlers _handlers;
  double _startTime = 0;
  bool _rewardEarned = false;
  engine::Button* _closeButton = nullptr;
  engine::Button* _skipButton = nullptr;
  engine::Text* _countdown = nullptr;
};

}  // namespace game
