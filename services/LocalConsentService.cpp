/*
 * Works out whether the player must be asked for consent, asks through a form and stores the
 * answer. An information update has to come first: until it succeeds the status is Unknown and the
 * required form is refused with an error. The status reads the stored answer afresh each time, so
 * answering the form changes it without another update. Both ways of showing the form meet in
 * OpenForm, which reports back through the completion.
 */
#include "services/LocalConsentService.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "common/SavedValues.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace game {
namespace {

// The European Economic Area, the United Kingdom and Switzerland.
constexpr std::array<std::string_view, 32> kConsentRegions{
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV",
    "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO", "GB", "CH"};

}  // namespace

const char* ToString(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::NotRequired: return "NotRequired";
    case ConsentStatus::Required: return "Required";
    case ConsentStatus::Obtained: return "Obtained";
    case ConsentStatus::Unknown: break;
  }
  return "Unknown";
}

// Only the first non-empty variable counts, even if it names no country: LC_ALL "C" with LANG
// "de_DE" yields no region.
std::string LocalConsentService::RegionFromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  std::string_view locale;
  for (const char* value : {lcAll, lcMessages, lang})
    if (value != nullptr && *value != '\0') {
      locale = value;
      break;
    }
  // With neither mark present both searches give npos, and substr keeps the whole name.
  // "de_DE@euro" becomes "de_DE".
  locale = locale.substr(0, std::min(locale.find('.'), locale.find('@')));
  const size_t underscore = locale.find('_');
  // Exactly two characters must follow the first underscore, so "es_419" and "zh_Hant_TW" give no
  // region.
  if (underscore == std::string_view::npos || locale.size() - underscore - 1 != 2) return {};
  std::string region(locale.substr(underscore + 1));
  // toupper is undefined for negative values, hence the cast to unsigned char.
  for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return region;
}

// The match is exact and in upper case: "DE" is found, "de" is not.
bool LocalConsentService::IsConsentRegion(std::string_view region) {
  return std::find(kConsentRegions.begin(), kConsentRegions.end(), region) != kConsentRegions.end();
}

std::optional<bool> LocalConsentService::SavedAnswer() const {
  const int answer = Prefs().GetInt(ANSWER_KEY, 0);
  if (answer == ANSWER_ACCEPTED || answer == ANSWER_DECLINED) return answer == ANSWER_ACCEPTED;
  return std::nullopt;
}

void LocalConsentService::RequestConsentInfoUpdate(const RequestParameters& parameters, const Completion& completion) {
  const int answer = Prefs().GetInt(ANSWER_KEY, 0);
  // 0 stands for no answer yet. Any other value besides 1 and 2, such as 7, fails the update and
  // puts the status back to Unknown.
  if (answer != 0 && answer != ANSWER_ACCEPTED && answer != ANSWER_DECLINED) {
    _updated = false;
    if (completion) completion(Error{ERROR_UNREADABLE_ANSWER, "the saved consent answer is unreadable"});
    return;
  }
  _updated = true;
  // The under-age tag wins over everything, test mode included; otherwise test mode or a listed
  // region is enough.
  _required = !parameters.tagForUnderAgeOfConsent && (parameters.debugGeographyEea || IsConsentRegion(_region));
  if (completion) completion(std::nullopt);
}

// Obtained means answered, whether accepted or declined; SavedAnswer tells which. It is tested
// before _required, so an answered player is not asked again.
ConsentStatus LocalConsentService::GetConsentStatus() const {
  if (!_updated) return ConsentStatus::Unknown;
  if (SavedAnswer()) return ConsentStatus::Obtained;
  return _required ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

// An existing form is reused where it stands; `parent` matters only when a new one is made.
ConsentForm* LocalConsentService::Form(engine::Node* parent) {
  engine::Engine& engine = engine::Engine::Current();
  engine::Node* node = engine.world.Get(_form);
  if (node == nullptr && parent != nullptr && engine.resources.HasPrefab(ConsentForm::PREFAB)) {
    node = engine.resources.Instantiate(engine, ConsentForm::PREFAB, parent);
    if (node != nullptr) _form = node->Handle();
  }
  return node != nullptr ? node->GetComponent<ConsentForm>() : nullptr;
}

bool LocalConsentService::IsFormShowing() const {
  engine::Node* node = engine::Engine::Current().world.Get(_form);
  const ConsentForm* form = node != nullptr ? node->GetComponent<ConsentForm>() : nullptr;
  return form != nullptr && form->IsShowing();
}

void LocalConsentService::OpenForm(engine::Node* parent, bool canClose, Completion completion) {
  ConsentForm* form = Form(parent);
  if (form == nullptr) {
    if (completion) completion(Error{ERROR_NO_FORM, "the consent form cannot be shown"});
    return;
  }
  ConsentFormRequest request;
  request.accepted = SavedAnswer().value_or(true);
  request.canClose = canClose;
  form->ShowForm(
      request,
      [completion](bool accepted) {
        // Stored before the completion runs, so the completion already sees the new answer.
        Prefs().SetInt(ANSWER_KEY, accepted ? ANSWER_ACCEPTED : ANSWER_DECLINED);
        if (completion) completion(std::nullopt);
      },
      [completion] {
        // Closing saves nothing and completes without an error, just like an answer.
        if (completion) completion(std::nullopt);
      });
}

void LocalConsentService::LoadAndShowConsentFormIfRequired(engine::Node* parent, Completion completion) {
  if (!_updated) {
    if (completion) completion(Error{ERROR_NOT_UPDATED, "the consent information was not updated"});
    return;
  }
  if (GetConsentStatus() != ConsentStatus::Required) {
    if (completion) completion(std::nullopt);
    return;
  }
  // Not closable, since this form has to end in an answer.
  OpenForm(parent, false, std::move(completion));
}

// Needs no earlier update and opens even when an answer is saved, so that it can be changed.
void LocalConsentService::ShowPrivacyOptionsForm(engine::Node* parent, Completion completion) {
  OpenForm(parent, true, std::move(completion));
}

// Also forgets the update, so RequestConsentInfoUpdate must run again before the required form can
// be shown.
void LocalConsentService::Reset() {
  Prefs().DeleteKey(ANSWER_KEY);
  _updated = false;
  _required = false;
}

}  // namespace game
