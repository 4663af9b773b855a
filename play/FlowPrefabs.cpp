/*
 * Gathers the RegisterPrefab calls of the dialogs, items and effects into one function, so a
 * single call makes them known to an engine. Each class describes its own template; this code only
 * passes the engine on and keeps no state.
 */
#include "play/FlowPrefabs.h"

#include "common/CollectCurrencyShower.h"
#include "common/RiseText.h"
#include "dialogs/AdOverlayPanel.h"
#include "dialogs/AppRateFeedbackPanel.h"
#include "dialogs/AppRatePanel.h"
#include "dialogs/AppRateThanksPanel.h"
#include "dialogs/BoosterItem.h"
#include "dialogs/BossLevelStartPanel.h"
#include "dialogs/ConsentPanel.h"
#include "dialogs/ExtraBoosterPanel.h"
#include "dialogs/ExtraFunctionPanel.h"
#include "dialogs/FailLoseItem.h"
#include "dialogs/GiveUpConfirmPanel.h"
#include "dialogs/IntroductionPanels.h"
#include "dialogs/KeepPlayingPanel.h"
#include "dialogs/LevelFailedPanel.h"
#include "dialogs/LevelPassedMultiplePanel.h"
#include "dialogs/LevelStartBoosterSelectorPanel.h"
#include "dialogs/OutOfLivesPanel.h"
#include "dialogs/PausePanel.h"
#include "dialogs/SettingsPanel.h"
#include "play/GuideManager.h"
#include "ui/AdBannerBar.h"
#include "ui/BaseToastView.h"

namespace game {

// Has to run before any screen creates one of these by path. A new template of this kind needs its
// header above and its call here, since nothing finds the classes by itself. The calls are
// unconditional and return nothing that is checked, so this function reports no failure to its
// caller.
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
  // This class and the next have no header of their own name in the list above.
  UnlockFunctionPanel::RegisterPrefab(engine);
  UnlockGameElementPanel::RegisterPrefab(engine);
  AppRatePanel::RegisterPrefab(engine);
  AppRateFeedbackPanel::RegisterPrefab(engine);
  AppRateThanksPanel::RegisterPrefab(engine);
  ConsentPanel::RegisterPrefab(engine);
}

}  // namespace game
