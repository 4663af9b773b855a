/*
 * Runs the template registration of each dialog, bar, item and effect in turn, so that they can
 * later be created by path. It keeps no state of its own; the engine passed in receives the
 * templates. A new dialog with a template needs its include and a line in Register.
 */
#include "flow/FlowPrefabs.h"

#include "common/CollectCurrencyShower.h"
#include "common/RiseText.h"
#include "flow/AdBannerBar.h"
#include "flow/AdOverlayPanel.h"
#include "flow/AppRateFeedbackPanel.h"
#include "flow/AppRatePanel.h"
#include "flow/AppRateThanksPanel.h"
#include "flow/BaseToastView.h"
#include "flow/BoosterItem.h"
#include "flow/BossLevelStartPanel.h"
#include "flow/ConsentPanel.h"
#include "flow/ExtraBoosterPanel.h"
#include "flow/ExtraFunctionPanel.h"
#include "flow/FailLoseItem.h"
#include "flow/GiveUpConfirmPanel.h"
#include "flow/GuideManager.h"
#include "flow/IntroductionPanels.h"
#include "flow/KeepPlayingPanel.h"
#include "flow/LevelFailedPanel.h"
#include "flow/LevelPassedMultiplePanel.h"
#include "flow/LevelStartBoosterSelectorPanel.h"
#include "flow/OutOfLivesPanel.h"
#include "flow/PausePanel.h"
#include "flow/SettingsPanel.h"

namespace game {

// Has to run before a screen creates something by path. FailLoseItemBar::Show, for example,
// instantiates FailLoseItem::PREFAB and gives up without placing its row when no node comes back.
// Registration only hands over a path and a builder in classes such as FailLoseItem and
// ExtraBoosterPanel; the nodes are made when the builder runs.
void FlowPrefabs::Register(engine::Engine& engine) {
  RiseText::RegisterPrefab(engine);
  CollectCurrencyShower::RegisterPrefab(engine);
  BaseToastView::RegisterPrefab(engine);
  FailLoseItem::RegisterPrefab(engine);
  LevelPassedMultiplePanel::RegisterPrefab(engine);
  KeepPlayingPanel::RegisterPrefab(engine);
  LevelFailedPanel::RegisterPrefab(engine);
  GiveUpConfirmPanel::RegisterPrefab(engine);
  OutOfLivesPanel::RegisterPrefab(engine);
  BossLevelStartPanel::RegisterPrefab(engine);
  ExtraFunctionPanel::RegisterPrefab(engine);
  ExtraBoosterPanel::RegisterPrefab(engine);
  BoosterItem::RegisterPrefab(engine);
  LevelStartBoosterSelectorPanel::RegisterPrefab(engine);
  PausePanel::RegisterPrefab(engine);
  SettingsPanel::RegisterPrefab(engine);
  AdOverlayPanel::RegisterPrefab(engine);
  AdBannerBar::RegisterPrefab(engine);
  GuideManager::RegisterPrefab(engine);
  UnlockFunctionPanel::RegisterPrefab(engine);
  UnlockGameElementPanel::RegisterPrefab(engine);
  AppRatePanel::RegisterPrefab(engine);
  AppRateFeedbackPanel::RegisterPrefab(engine);
  AppRateThanksPanel::RegisterPrefab(engine);
  ConsentPanel::RegisterPrefab(engine);
}

}  // namespace game
