/*
 * Creates the seven showers as child nodes of this one and answers whether any of them is busy.
 * Awake must run first: until then the getters return nullptr and IsAnyShowing would dereference
 * null pointers.
 */
#include "board/FunctionShowers.h"

#include "board/BoosterShowers.h"
#include "board/MagicStickFunctionShower.h"
#include "board/RefreshFunctionShower.h"
#include "board/SmashFunctionShower.h"
#include "board/TimeFreezeFunctionShower.h"
#include "engine/Engine.h"

namespace game {

// Each shower gets a node of its own below this one, so they share its place in the scene and its
// lifetime.
void FunctionShowers::Awake() {
  engine::Node& node = GetNode();
  engine::World& world = GetEngine().world;
  _smash = world.CreateNode("SmashFunctionShower", &node)->AddComponent<SmashFunctionShower>();
  _magicStick = world.CreateNode("MagicStickFunctionShower", &node)->AddComponent<MagicStickFunctionShower>();
  _timeFreeze = world.CreateNode("TimeFreezeFunctionShower", &node)->AddComponent<TimeFreezeFunctionShower>();
  _refresh = world.CreateNode("RefreshFunctionShower", &node)->AddComponent<RefreshFunctionShower>();
  _smashBooster = world.CreateNode("SmashBoosterShower", &node)->AddComponent<SmashBoosterShower>();
  _addTimeBooster = world.CreateNode("AddTimeBoosterShower", &node)->AddComponent<AddTimeBoosterShower>();
  _doubleStarBooster = world.CreateNode("DoubleStarBoosterShower", &node)->AddComponent<DoubleStarBoosterShower>();
}

// Stops at the first busy shower. A newly added shower has to be listed here too, or its sequence
// goes unnoticed.
bool FunctionShowers::IsAnyShowing() const {
  return _smash->IsShowing() || _magicStick->IsShowing() || _timeFreeze->IsShowing() || _refresh->IsShowing() ||
         _smashBooster->IsShowing() || _addTimeBooster->IsShowing() || _doubleStarBooster->IsShowing();
}

}  // namespace game
