#pragma once
// The showers of the game scene, one of each, on a node over the board: the four functions' and
// the three level-start boosters'.
#include "engine/Singleton.h"

namespace game {

class AddTimeBoosterShower;
class DoubleStarBoosterShower;
class MagicStickFunctionShower;
class RefreshFunctionShower;
class SmashBoosterShower;
class SmashFunctionShower;
class TimeFreezeFunctionShower;

class FunctionShowers : public engine::SceneSingleton<FunctionShowers, false> {
 public:
  void Awake() override;

  SmashFunctionShower* Smash() const { return _smash; }
  MagicStickFunctionShower* MagicStick() const { return _magicStick; }
  TimeFreezeFunctionShower* TimeFreeze() const { return _timeFreeze; }
  RefreshFunctionShower* Refresh() const { return _refresh; }
  SmashBoosterShower* SmashBooster() const { return _smashBooster; }
  AddTimeBoosterShower* AddTimeBooster() const { return _addTimeBooster; }
  DoubleStarBoosterShower* DoubleStarBooster() const { return _doubleStarBooster; }
  // Whether any shower is running its sequence.
  bool IsAnyShowing() const;

 private:
  SmashFunctionShower* _smash = nullptr;
  MagicStickFunctionShower* _magicStick = nullptr;
  TimeFreezeFunctionShower* _timeFreeze = nullptr;
  RefreshFunctionShower* _refresh = nullptr;
  SmashBoosterShower* _smashBooster = nullptr;
  AddTimeBoosterShower* _addTimeBooster = nullptr;
  DoubleStarBoosterShower* _doubleStarBooster = nullptr;
};

}  // namespace game
