/*
 * Closes the home screen's out-of-lives panel once the player can play again, listening to both
 * health events from Awake until OnDestroy.
 */
#include "features/HomeGameManager.h"

#include "economy/HealthEvents.h"
#include "economy/HealthManager.h"
#include "features/HomeUIManager.h"

namespace game {

void HomeGameManager::Awake() {
  _healthListener = HealthEvents::HealthChanged.Add([this](int count) { OnHealthChanged(count); });
  _infinityListener = HealthEvents::InfinityHealthChanged.Add([this](bool on) { OnInfinityHealthChanged(on); });
}

// The listeners capture this object, so they must not outlive it.
void HomeGameManager::OnDestroy() {
  HealthEvents::HealthChanged.Remove(_healthListener);
  HealthEvents::InfinityHealthChanged.Remove(_infinityListener);
}

void HomeGameManager::OnHealthChanged(int count) {
  // A count of 0 still closes the panel while infinite health runs.
  if (count <= 0 && !HealthManager::Instance()->IsInfinityHealth()) return;
  if (HomeUIManager* home = HomeUIManager::TryInstance()) home->HideOutOfLivesPanel();
}

void HomeGameManager::OnInfinityHealthChanged(bool isInfinity) {
  // When infinite health ends, remaining ordinary lives still close it.
  if (!isInfinity && !HealthManager::Instance()->HaveHealth()) return;
  if (HomeUIManager* home = HomeUIManager::TryInstance()) home->HideOutOfLivesPanel();
}

}  // namespace game
