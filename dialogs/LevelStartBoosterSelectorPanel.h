#pragma once
// The level-start selector: "Level N" (a challenge level's own title, "Hard N"), a boss look for boss levels, one item
// per offered booster with its name (BoosterItemBar; each item's button is named after its booster, "RemoveItemsBtn"), PlayBtn (plays
// with the chosen boosters), PlayWithAllBoosterBtn (every offered booster for a rewarded video; shown only when all of
// them are unlocked at this level) and CloseBtn.
#include <functional>
#include <vector>

#include "board/BoardTypes.h"
#include "content/BoosterType.h"
#include "services/AdPlacements.h"
#include "ui/BasePanel.h"

namespace engine {
class Button;
class Engine;
}  // namespace engine

namespace game {

class BoosterItemBar;

class LevelStartBoosterSelectorPanel : public BasePanel {
 public:
  using ListCallback = std::function<void(std::vector<BoosterType>)>;
  static constexpr const char* PREFAB = "Prefabs/UI/Panel/LevelStartBoosterSelectorPanel";
  static constexpr const char* PLAY_WITH_BOOSTER_ITEM_PREFAB =
      "LevelStartBoosterSelectorPanel/Prefabs/UI/PlayWithBoosterItem";
  static constexpr const char* PLACEMENT = "PlayWithBooster";
  static void RegisterPrefab(engine::Engine& engine);

  void Awake() override;
  void Hide() override;
  void Show(LevelType track, int level, bool isBossLevel, const std::vector<BoosterType>& boosterTypes);
  void SetShowCallback(std::function<void(bool)> callback) { _showCallback = std::move(callback); }
  void SetClickAddCallback(std::function<void(BoosterType)> callback) { _clickAddCallback = std::move(callback); }
  void SetPlayCallback(ListCallback callback) { _playCallback = std::move(callback); }
  void SetPlayWithAllBoosterCallback(ListCallback callback) { _playWithAllBoosterCallback = std::move(callback); }
  void SetClickCloseCallback(Callback callback) { _clickCloseCallback = std::move(callback); }

  BoosterItemBar* ItemBar() const { return _itemBar; }
  int Level() const { return _level; }

 private:
  void OnBtnPlay();
  void OnBtnPlayWithAllBooster();
  void OnBtnClose();
  void ApplyBossLook();
  void Arrange();
  void MakePlayWithBoosterItems();
  bool IsAllUnlocked() const;

  int _level = 1;
  bool _isBossLevel = false;
  std::vector<BoosterType> _boosterTypes;
  bool _isInited = false;
  BoosterItemBar* _itemBar = nullptr;
  engine::Button* _playAllButton = nullptr;
  std::function<void(bool)> _showCallback;
  std::function<void(BoosterType)> _clickAddCallback;
  ListCallback _playCallback;
  ListCallback _playWithAllBoosterCallback;
  Callback _clickCloseCallback;
};

}  // namespace game
