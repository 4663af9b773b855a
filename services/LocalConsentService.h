#pragma once
// The consent service of this build, behind the calls the consent check makes: an information
// update with its completion, the status, the form shown when it is required, and a reset. The
// answer is kept in the preference store; consent is required where the device's locale names a
// country of the European Economic Area, the United Kingdom or Switzerland, or in test mode.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "services/ConsentForm.h"

namespace engine {
class Node;
}

namespace game {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
const char* ToString(ConsentStatus status);

class LocalConsentService {
 public:
  static constexpr const char* ANSWER_KEY = "CmpManager.ConsentAnswer";  // 1 accepted, 2 declined
  static constexpr int ANSWER_ACCEPTED = 1;
  static constexpr int ANSWER_DECLINED = 2;
  static constexpr int ERROR_UNREADABLE_ANSWER = 1;
  static constexpr int ERROR_NO_FORM = 2;
  static constexpr int ERROR_NOT_UPDATED = 3;

  struct RequestParameters {
    bool tagForUnderAgeOfConsent = false;
    bool debugGeographyEea = false;  // test mode: the device counts as in the area
    std::vector<std::string> testDeviceHashedIds;
  };
  struct Error {
    int code = 0;
    std::string message;
  };
  using Completion = std::function<void(const std::optional<Error>&)>;

  // region: the country of the device ("DE"; empty: unknown, consent not required).
  explicit LocalConsentService(std::string region) : _region(std::move(region)) {}

  void RequestConsentInfoUpdate(const RequestParameters& parameters, const Completion& completion);
  ConsentStatus GetConsentStatus() const;
  // The answer, when one is saved.
  std::optional<bool> SavedAnswer() const;
  // Shows the form under `parent` when consent is required and not yet given; the completion runs
  // when it is answered (or at once when no form is needed).
  void LoadAndShowConsentFormIfRequired(engine::Node* parent, Completion completion);
  // The form again (from the settings dialog), closable; the completion runs on an answer or a close.
  void ShowPrivacyOptionsForm(engine::Node* parent, Completion completion);
  bool IsFormShowing() const;
  void Reset();

  // The country a locale names ("de_DE.UTF-8" -> "DE"), from LC_ALL, LC_MESSAGES, LANG (the
  // first set and not empty); empty for "C", "POSIX" or a locale without a country.
  static std::string RegionFromLocale(const char* lcAll, const char* lcMessages, const char* lang);
  static bool IsConsentRegion(std::string_view region);

 private:
  ConsentForm* Form(engine::Node* parent);
  void OpenForm(engine::Node* parent, bool canClose, Completion completion);

  std::string _region;
  bool _updated = false;
  bool _required = false;
  engine::NodeHandle _form;
};

}  // namespace game
