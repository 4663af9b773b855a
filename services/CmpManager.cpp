/*
 * Runs the consent check and passes its result to analytics. Awake reads the settings, builds the
 * consent service for the device's region and applies an answer saved earlier; Start then requests
 * the consent information, whose callback lets the service show its form if needed and leads to
 * OnFormCompleted. A failed request ends the check early with its own outcome. ApplyToAnalytics
 * works out the consent afresh from the service at each of these stages.
 */
#include "services/CmpManager.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "services/AnalyticsService.h"

namespace game {
namespace {
// The device's country, kept per engine: it is handed over before the manager exists.
struct DeviceRegion : engine::Service<DeviceRegion> {
  std::string region;
};
}  // namespace

// Has to run before Awake, which builds the consent service from this region.
void CmpManager::SetDeviceRegion(std::string region) { DeviceRegion::Instance().region = std::move(region); }

void CmpManager::Awake() {
  if (GetNode().Parent() != nullptr) engine::LogError("{}", NOT_AT_ROOT);
  const auto json = GetEngine().resources.LoadJson(GDRPSettings::PATH);
  try {
    // A missing file, a non-object and a record that throws all leave _settings empty; the manager
    // carries on with defaults, such as "Game" in OpenSceneName.
    if (json && json->is_object()) _settings = json->get<GDRPSettings>();
  } catch (const nlohmann::ordered_json::exception& e) {
    engine::LogWarn("CmpManager: '{}' is not a settings record ({})", GDRPSettings::PATH, e.what());
  }
  if (!_settings) engine::LogError("{}", MISSING_SETTINGS);
  _service = LocalConsentService(DeviceRegion::Instance().region);
  // What is saved already counts before the check has run: a declined answer writes nothing.
  ApplyToAnalytics();
}

void CmpManager::Start() {
  // Guards the first request only: a retry from CheckConsentInfoStatus calls RequestUpdate
  // directly and is not stopped by this flag.
  if (_started) return;
  _started = true;
  engine::LogInfo("CmpManager: ConsentInformation Update Start");
  RequestUpdate();
}

std::string CmpManager::OpenSceneName() const {
  return _settings && !_settings->openSceneName.empty() ? _settings->openSceneName : "Game";
}

void CmpManager::RequestUpdate() {
  LocalConsentService::RequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  if (_settings && _settings->isOpenTest) {
    parameters.debugGeographyEea = true;
    parameters.testDeviceHashedIds = {"SIMULATOR", TEST_DEVICE_HASHED_ID};
  }
  _service.RequestConsentInfoUpdate(parameters, [this](const auto& error) { OnConsentInfoUpdated(error); });
}

void CmpManager::OnConsentInfoUpdated(const std::optional<LocalConsentService::Error>& error) {
  if (error) {
    engine::LogWarn("CmpManager: OnConsentInfoUpdated error: code:{}; Message: {}", error->code, error->message);
    // A failed request still counts as updated and completed, so code polling IsCompleted is not
    // held up; _isUpdatedFailed is what lets CheckConsentInfoStatus ask again.
    _isUpdated = true;
    _isUpdatedFailed = true;
    _outcome = CmpPopShowResult::UpdateFail;
    _isCompleted = true;
    ApplyToAnalytics();
    return;
  }
  _isUpdatedFailed = false;
  engine::LogInfo("CmpManager: OnConsentInfoUpdated");
  const ConsentStatus status = _service.GetConsentStatus();
  engine::LogInfo("CmpManager: Before LoadAndShowConsentFormIfRequired ConsentStatus: {}", ToString(status));
  // Noted before the form, because an answer can change the status: without an error, Required
  // here ends as ShowSuccess and any other status as NotRequest.
  const bool wasRequired = status == ConsentStatus::Required;
  ApplyToAnalytics();
  _service.LoadAndShowConsentFormIfRequired(FormCanvas(),
                                            [this, self = GetHandle(), wasRequired](const auto& formError) {
                                              if (GetEngine().world.IsAlive(self))
                                                OnFormCompleted(formError, wasRequired);
                                            });
}

void CmpManager::OnFormCompleted(const std::optional<LocalConsentService::Error>& error, bool wasRequired) {
  _isUpdated = true;
  // A form error leaves _isUpdatedFailed false, since the information request itself succeeded, so
  // CheckConsentInfoStatus does not retry after ShowFail.
  if (error) {
    engine::LogWarn("CmpManager: LoadAndShowConsentFormIfRequired error: code:{}; Message: {}", error->code,
                    error->message);
    _outcome = CmpPopShowResult::ShowFail;
  } else {
    engine::LogInfo("CmpManager: LoadAndShowConsentFormIfRequired agree");
    engine::LogInfo("CmpManager: ConsentInformation ConsentStatus: {}", ToString(_service.GetConsentStatus()));
    _outcome = wasRequired ? CmpPopShowResult::ShowSuccess : CmpPopShowResult::NotRequest;
  }
  _isCompleted = true;
  ApplyToAnalytics();
}

void CmpManager::CheckConsentInfoStatus() {
  if (!_isUpdatedFailed) return;
  // Back to not completed for the retry; _outcome keeps UpdateFail until the new result replaces
  // it.
  _isCompleted = false;
  RequestUpdate();
}

void CmpManager::ShowPrivacyOptionsForm() {
  _service.ShowPrivacyOptionsForm(FormCanvas(), [this, self = GetHandle()](const auto& error) {
    if (!GetEngine().world.IsAlive(self)) return;
    if (error) engine::LogWarn("CmpManager: the privacy options did not show: {}", error->message);
    engine::LogInfo("CmpManager: ConsentInformation ConsentStatus: {}", ToString(_service.GetConsentStatus()));
    ApplyToAnalytics();
  });
}

void CmpManager::ResetConsentInformation() {
  _service.Reset();
  _isUpdated = _isUpdatedFailed = _isCompleted = false;
  _outcome.reset();
  ApplyToAnalytics();
}

// A saved answer outranks the status: a declined one stays Declined even where the status is
// NotRequired. With no answer, NotRequired gives Granted and any other status Unknown, which keeps
// events queued.
void CmpManager::ApplyToAnalytics() {
  using Consent = AnalyticsService::Consent;
  Consent consent = Consent::Unknown;
  if (const std::optional<bool> answer = _service.SavedAnswer()) {
    consent = *answer ? Consent::Granted : Consent::Declined;
  } else if (_service.GetConsentStatus() == ConsentStatus::NotRequired) {
    consent = Consent::Granted;
  }
  AnalyticsService::Instance().SetConsent(consent);
}

// Keeps a handle rather than a pointer, so a canvas that is gone is noticed and made again;
// otherwise the same canvas serves the first form and the privacy options.
engine::Node* CmpManager::FormCanvas() {
  engine::World& world = GetEngine().world;
  if (engine::Node* node = world.Get(_formCanvas)) return node;
  engine::Node* node = world.CreateNode("ConsentCanvas", &GetNode());
  node->AddComponent<engine::Canvas>(FORM_CANVAS_ORDER);
  _formCanvas = node->Handle();
  return node;
}

}  // namespace game
