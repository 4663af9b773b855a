#pragma once
// The four function showers of the game scene, one of each, on a node over the board. The
// boosters' showers join them here.
#include "engine/Singleton.h"

namespace game {

class MagicStickFunctionShower;
class RefreshFunctionShower;
class SmashFunctionShower;
class TimeFreezeFunctionShower;

class FunctionShowers : public engine::SceneSingleton<FunctionShowers, false> {
 public:
  void Awake() override;

  SmashFunctionShower* Smash() const { return _smash; }
  MagicStickFunctionShower* MagicStick() const { return _magicStick; }
  TimeFreezeFunctionShower* TimeFreeze() const { return _timeFreeze; }
  RefreshFunctionShower* Refresh() const { return _refresh; }
  // Whether any shower is running its sequence.
  bool IsAnyShowing() const;

 private:
  SmashFunctionShower* _smash = nullptr;
  MagicStickFunctionShower* _magicStick = nullptr;
  TimeFreezeFunctionShower* _timeFreeze = nullptr;
  RefreshFunctionShower* _refresh = nullptr;
};

}  // namespace game
