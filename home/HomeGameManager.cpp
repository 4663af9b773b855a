/*
 * Listens to both health events and hides the out-of-lives dialog when either leaves the player
 * able to play.
 */
#include "home/HomeGameManager.h"

#include "economy/HealthEvents.h"
#include "economy/HealthManager.h"
#include "home/HomeUIManager.h"

namespace game {

void HomeGameManager::Awake() {
  HealthEvents& events = HealthEvents::Instance();
  _healthListener = events.HealthChanged.Subscribe([this](int count) { OnHealthChanged(count); });
  _infinityListener = events.InfinityHealthChanged.Subscribe([this](bool on) { OnInfinityHealthChanged(on); });
}

// A count of 0 still closes the dialog while unlimited lives run. TryInstance covers the case of
// no home screen.
void HomeGameManager::OnHealthChanged(int count) {
  if (count <= 0 && !HealthManager::Instance()->IsInfinityHealth()) return;
  if (HomeUIManager* home = HomeUIManager::TryInstance()) home->HideOutOfLivesPanel();
}

void HomeGameManager::OnInfinityHealthChanged(bool isInfinity) {
  if (!isInfinity && !HealthManager::Instance()->HaveHealth()) return;
  if (HomeUIManager* home = HomeUIManager::TryInstance()) home->HideOutOfLivesPanel();
}

}  // namespace game
