/*
 * Polls the preference store, retries pending writes at most once per RETRY_SECONDS and shows a
 * toast when the kind of trouble changes.
 */
#include "ui/StorageAlert.h"

#include "engine/Engine.h"
#include "ui/GlobalToastManager.h"

namespace game {

void StorageAlert::Update(float) {
  engine::Engine& engine = GetEngine();
  engine::PreferenceStore& prefs = engine.prefs;
  // Unscaled time keeps the retries going while game time is slowed or stopped.
  _sinceRetry += engine.time.unscaledDeltaTime;
  if (prefs.PendingWrites() > 0 && _sinceRetry >= RETRY_SECONDS) {
    _sinceRetry = 0;
    prefs.RetryPending();  // logs when saving works again
  }
  using Trouble = engine::PreferenceStore::Trouble;
  const Trouble trouble = prefs.GetTrouble();
  if (trouble == _shown) return;
  // None is remembered too, so the same trouble is announced again if it returns.
  _shown = trouble;
  if (trouble != Trouble::None)
    GlobalToastManager::Instance()->ShowToast(trouble == Trouble::SetAside ? PROGRESS_SET_ASIDE : PROGRESS_NOT_SAVED);
}

}  // namespace game
