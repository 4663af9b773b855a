#pragma once
// The daily sign-in dialog: seven day items (Day 1..Day 7, the claimed ones ticked, today's
// framed), today's GetBtn and, for a multiplier of 2 or more, GetMultipleBtn through a video; the
// countdown to the next claim once today's is taken; CloseBtn only when opened with it. A claim
// plays out for 0.8 s, hands the reward (multiplied when watched for) to the callback and records
// the claim in one preference transaction, then closes the dialog. Presses during a claim do
// nothing.
#include <functional>
#include <optional>
#include <vector>

#include "engine/Routine.h"
#include "features/DailySignInRewardSettings.h"
#include "ui/BasePanel.h"

namespace engine {
class Engine;
}

namespace game {

enum class DailySignInStatus { Idle = 0, InSignIn = 1 };

class DailySignInPanel : public BasePanel {
 public:
  static constexpr const char* PANEL_NAME = "Panel/DailySignInPanel";
  static constexpr const char* PREFAB = "Prefabs/UI/Panel/DailySignInPanel";
  static constexpr double CLAIM_SECONDS = 0.8;
  using RewardCallback = std::function<void(const DailySignInRewardInfo&)>;
  static void RegisterPrefab(engine::Engine& engine);

  // Created through the scene's panel manager and shown.
  static DailySignInPanel* ShowByPanel(bool isShowClose = false);

  void Awake() override;
  void Update(float dt) override;
  void Show(bool isShowClose = false);
  void SetGetRewardCallback(RewardCallback callback) { _rewardCallback = std::move(callback); }
  DailySignInStatus Status() const { return _signInStatus; }

 private:
  void SetUpDays();
  void Refresh();
  void RefreshCurrentDay();
  void SetButtonsPressable(bool pressable);
  void ClickGet();
  void ClickGetMultiple();
  void ClickClose();
  engine::Routine Claim(bool isMultiple);
  const DailySignInRewardInfo* CurrentReward() const;

  std::optional<DailySignInRewardSettings> _settings;
  std::vector<DailySignInRewardInfo> _rewards;
  RewardCallback _rewardCallback;
  int _currentDayIndex = 0;
  DailySignInStatus _signInStatus = DailySignInStatus::Idle;
  bool _isShowClose = false;
  bool _isInited = false;
  bool _isCanSignIn = false;
  float _timer = 0;
  engine::Button* _getButton = nullptr;
  engine::Button* _getMultipleButton = nullptr;
  engine::Button* _closeButton = nullptr;
};

}  // namespace game
