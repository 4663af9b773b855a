#pragma once
// The lucky wheel: eight prize slots of 45°, sixteen lamps that blink as the pointer passes the
// slots, FreeSpinBtn while a free spin waits, else VideoSpinBtn (a spin for a video, up to the
// daily limit), and CloseBtn. A spin draws its slot and hands the prize to the callback at the
// press (one commit with the spin it costs), then turns the pointer fourteen whole turns onto it
// (4.5 s, easing out); the prize then flies to the fly target. Buttons and closing act only while the wheel is idle.
#include <functional>
#include <vector>

#include "economy/RewardInfo.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "features/LuckyWheelSettings.h"
#include "ui/BasePanel.h"

namespace engine {
class Engine;
class Image;
}  // namespace engine

namespace game {

class CoinBar;

enum class LuckyWheelPanelStatus { Initializing = 0, Idle = 1, Rotating = 2 };

class LuckyWheelPanel : public BasePanel {
 public:
  static constexpr const char* PREFAB = "Prefabs/UI/Panel/LuckyWheelPanel";
  static constexpr double SHOW_SECONDS = 0.5;
  static constexpr float BACKDROP_ALPHA = 0.5f;
  static constexpr double FLY_SECONDS = 0.8;
  static void RegisterPrefab(engine::Engine& engine);

  void Awake() override;
  void Show();
  void Close();
  bool IsIdle() const { return _status == LuckyWheelPanelStatus::Idle; }
  LuckyWheelPanelStatus Status() const { return _status; }
  void SetFlyTarget(CoinBar* target);
  void SetGetRewardCallback(std::function<void(const RewardInfo&)> callback) { _rewardCallback = std::move(callback); }
  // Shows the free-spin or the video-spin button by the saved count (after a refill, say).
  void RefreshButtons();
  // The pointer's angle in degrees, 0..360.
  float PointerAngle() const;
  // The angle of slot `index` about the wheel's axis, 0..360.
  static float SlotAngle(int index);

 private:
  void BuildWheel();
  void ResetWheel();
  void ClickFreeSpin();
  void ClickVideoSpin();
  void Spin(const std::function<void()>& paySpin);
  void FollowPointer();
  void LightLamps();
  void ShowWon(int slot);
  void EndSpin(int slot);
  void FlyReward(int slot);

  std::vector<LuckyWheelSlot> _rewards;
  LuckyWheelPanelStatus _status = LuckyWheelPanelStatus::Initializing;
  float _starPositionY = 1000;
  float _endPositionY = -50;
  bool _isLightOddPoint = true;
  float _wheelBorderZ = 0;
  bool _isClosing = false;
  engine::Node* _window = nullptr;
  engine::Node* _pointer = nullptr;
  engine::Node* _border = nullptr;
  engine::Image* _backdrop = nullptr;
  engine::Button* _freeButton = nullptr;
  engine::Button* _videoButton = nullptr;
  engine::Button* _closeButton = nullptr;
  engine::TweenPtr _spin;
  engine::TweenPtr _showing;
  engine::Ref<CoinBar> _flyTarget;
  std::function<void(const RewardInfo&)> _rewardCallback;
};

}  // namespace game
