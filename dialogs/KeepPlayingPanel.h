#pragma once
// The offer after a lost level: revive for coins (ReviveByCoinBtn) or a rewarded video
// (ReviveByVideoBtn), or give up (CloseBtn). The dialog takes the payment itself and then
// reports. Holding a finger on the background turns the dialog see-through so the board shows.
#include <vector>

#include "content/LevelFailedKeepPlayingInfo.h"
#include "dialogs/FailLoseItemType.h"
#include "engine/Handle.h"
#include "services/AdPlacements.h"
#include "ui/BasePanel.h"

namespace engine {
class Button;
class Engine;
}  // namespace engine

namespace game {

class FailLoseItemBar;

class KeepPlayingPanel : public BasePanel {
 public:
  static constexpr const char* PREFAB = "Prefabs/UI/Panel/KeepPlayingPanel";
  static constexpr const char* PLACEMENT = "ReviveByVideo";
  static constexpr const char* DEFAULT_TITLE = "Game/KeepPlaying/Title";
  static constexpr float POP_PEAK = 1.2f;
  static constexpr double POP_GROW = 0.4;
  static constexpr double TITLE_SETTLE = 0.2;
  static constexpr double POP_SETTLE = 0.1;
  static constexpr double CONTENT_AFTER = 0.4;
  static constexpr double BUTTONS_AFTER = 0.2;
  static constexpr double CLOSE_AFTER = 0.2;
  static constexpr float MESSAGE_SIZE = 32;  // a message of about 30 letters fits the well
  static void RegisterPrefab(engine::Engine& engine);

  void Awake() override;
  void Show(const LevelFailedKeepPlayingInfo& info, const std::vector<FailLoseItemInfo>& loseItems,
            int reviveCurrencyCount);
  void Hide() override;
  void SetReviveByCurrencyCallback(Callback callback) { _reviveByCurrencyCallback = std::move(callback); }
  void SetReviveByVideoCallback(Callback callback) { _reviveByVideoCallback = std::move(callback); }
  void SetGiveUpCallback(Callback callback) { _giveUpCallback = std::move(callback); }
  bool IsSeeThrough() const;

 private:
  engine::Routine Reveal(bool withContent);
  void ClickReviveByCurrency();
  void ClickReviveByVideo();
  void ClickClose();
  void SetSeeThrough(bool seeThrough);

  engine::Button* _coinButton = nullptr;
  engine::Button* _videoButton = nullptr;
  engine::Button* _closeButton = nullptr;
  FailLoseItemBar* _loseItems = nullptr;
  engine::NodeHandle _contentCopy;
  int _reviveCurrencyCount = 0;
  Callback _reviveByCurrencyCallback;
  Callback _reviveByVideoCallback;
  Callback _giveUpCallback;
};

}  // namespace game
