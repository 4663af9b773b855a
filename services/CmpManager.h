#pragma once
// The player's consent to analytics, asked once per run beside the ad start-up. The answer is
// kept in the preference store; analytics write only what it allows (declined: nothing leaves
// the device's own counters). Until the player has answered, consent is not required.
#include "engine/Singleton.h"

namespace game {

class CmpManager : public engine::SceneSingleton<CmpManager> {
 public:
  enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
  static constexpr const char* CONSENT_ANSWER_KEY = "CmpManager.ConsentAnswer";  // 1 accepted, 2 declined

  void Start() override;
  // Saves the player's answer and applies it at once.
  void SetAnswer(bool accepted);
  void ResetConsentInformation();

  ConsentStatus Status() const;
  bool IsAccepted() const;
  bool IsUpdated() const { return _isUpdated; }
  bool IsCompleted() const { return _isCompleted; }

 private:
  void Apply();

  bool _isUpdated = false;
  bool _isCompleted = false;
};

}  // namespace game
