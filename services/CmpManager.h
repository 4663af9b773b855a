#pragma once
// The consent check: once per run, beside the ad start-up (which does not wait for it), it asks
// the consent service for the player's consent state and lets it show the consent form where
// consent is required and not yet given. The answer decides what analytics may write: accepted
// or not required, everything; declined, nothing leaves the device's own counters; unanswered,
// events wait in memory. The settings dialog opens the form again.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Handle.h"
#include "engine/Singleton.h"
#include "services/GDRPSettings.h"
#include "services/LocalConsentService.h"

namespace game {

enum class CmpPopShowResult { ShowSuccess = 0, ShowFail = 1, UpdateFail = 2, NotRequest = 3 };

class CmpManager : public engine::SceneSingleton<CmpManager> {
 public:
  static constexpr const char* NOT_AT_ROOT = "CmpManager prefab HAS to be at the ROOT level!";
  static constexpr const char* MISSING_SETTINGS =
      "Can't find GDRPSettings settings file. Please check you have created the file using "
      "Assets/Create/QuorilSauce/GDRP";
  static constexpr int FORM_CANVAS_ORDER = 60;  // above every dialog, below the toast
  // The 32-hex-digit identifier of the test device handed over in test mode.
  static constexpr const char* TEST_DEVICE_HASHED_ID = "5F3A9C1E7B2D4F6081A3C5E7092B4D6F";

  // The country the consent service takes the device to be in, for the checks that follow
  // (LocalConsentService::RegionFromLocale; empty, the default: none that requires consent), for
  // the current engine. The game sets the locale's, except in replays, which play the same
  // everywhere.
  static void SetDeviceRegion(std::string region);

  void Awake() override;
  void Start() override;

  const std::optional<GDRPSettings>& Settings() const { return _settings; }
  std::string OpenSceneName() const;
  bool IsUpdated() const { return _isUpdated; }
  bool IsUpdatedFailed() const { return _isUpdatedFailed; }
  bool IsCompleted() const { return _isCompleted; }
  std::optional<CmpPopShowResult> Outcome() const { return _outcome; }
  ConsentStatus Status() const { return _service.GetConsentStatus(); }
  bool IsFormShowing() const { return _service.IsFormShowing(); }

  // Asks again when the last consent-information request failed.
  void CheckConsentInfoStatus();
  // The form from the settings dialog: the saved answer can be changed or kept.
  void ShowPrivacyOptionsForm();
  // Forgets the saved answer (for testing); the next check asks again.
  void ResetConsentInformation();

 private:
  void RequestUpdate();
  void OnConsentInfoUpdated(const std::optional<LocalConsentService::Error>& error);
  void OnFormCompleted(const std::optional<LocalConsentService::Error>& error, bool wasRequired);
  void ApplyToAnalytics();
  engine::Node* FormCanvas();

  std::optional<GDRPSettings> _settings;
  LocalConsentService _service{""};
  engine::NodeHandle _formCanvas;
  bool _isUpdated = false;
  bool _isUpdatedFailed = false;
  bool _isCompleted = false;
  bool _started = false;
  std::optional<CmpPopShowResult> _outcome;
};

}  // namespace game
