#include "services/CmpManager.h"

#include "engine/Log.h"
#include "services/AnalyticsService.h"

namespace game {

void CmpManager::Start() {
  engine::LogInfo("CmpManager: ConsentInformation Update Start");
  _isUpdated = true;
  engine::LogInfo("CmpManager: ConsentInformation ConsentStatus: {}", static_cast<int>(Status()));
  Apply();
  _isCompleted = true;
}

CmpManager::ConsentStatus CmpManager::Status() const {
  const int answer = GetEngine().prefs.GetInt(CONSENT_ANSWER_KEY, 0);
  return answer == 1 || answer == 2 ? ConsentStatus::Obtained : ConsentStatus::NotRequired;
}

bool CmpManager::IsAccepted() const { return GetEngine().prefs.GetInt(CONSENT_ANSWER_KEY, 0) != 2; }

void CmpManager::SetAnswer(bool accepted) {
  GetEngine().prefs.SetInt(CONSENT_ANSWER_KEY, accepted ? 1 : 2);
  engine::LogInfo("CmpManager: consent {}", accepted ? "accepted" : "declined");
  Apply();
}

void CmpManager::ResetConsentInformation() {
  GetEngine().prefs.DeleteKey(CONSENT_ANSWER_KEY);
  Apply();
}

void CmpManager::Apply() {
  AnalyticsService::Instance().SetConsent(IsAccepted() ? AnalyticsService::Consent::Granted
                                                       : AnalyticsService::Consent::Declined);
}

}  // namespace game
