#pragma once
// Tells the player in one sentence when progress cannot be read or saved, and keeps retrying the
// writes the preference store could not save. Persistent, so it watches every scene.
#include "engine/PreferenceStore.h"
#include "engine/Singleton.h"

namespace game {

class StorageAlert : public engine::SceneSingleton<StorageAlert> {
 public:
  // Short enough for the one-line toast on a phone.
  static constexpr const char* PROGRESS_SET_ASIDE = "Common/Toast/ProgressSetAside";
  static constexpr const char* PROGRESS_NOT_SAVED = "Common/Toast/ProgressNotSaved";
  static constexpr double RETRY_SECONDS = 1.0;

  void Update(float dt) override;

 private:
  engine::PreferenceStore::Trouble _shown = engine::PreferenceStore::Trouble::None;
  double _sinceRetry = 0;
};

}  // namespace game
