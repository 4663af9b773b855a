#pragma once
// Cases about something else play without the level guides and introductions: called before the
// game scene loads, it leaves every manager of them (the first-launch tutorial's too) with no
// authored guide.
#include "guides/FunctionGuideManager.h"
#include "guides/GameElementGuideManager.h"
#include "play/GuideManager.h"
#include "play/IndependentGuideManager.h"

namespace testing_support {

inline void TurnTeachingOff() {
  game::GuideManager::Instance()->SetGuideConfigSettings({});
  game::FunctionGuideManager::Instance()->SetGuideConfigSettings({});
  game::GameElementGuideManager::Instance()->SetGuideConfigSettings({});
  game::IndependentGuideManager::Instance()->SetGuideConfigSettings({});
}

}  // namespace testing_support
