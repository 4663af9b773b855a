#pragma once
// The start-up object of the service layer: made with the first scene, it lives for the whole
// run, loads the service settings and, on its first frame, runs the launch bookkeeping (then
// the queued analytics events go out), asks for the consent state and starts the ads.
#include <optional>

#include "engine/Singleton.h"
#include "services/QuorilSettings.h"

namespace game {

class QuorilBehaviour : public engine::SceneSingleton<QuorilBehaviour> {
 public:
  static constexpr const char* MISSING_SETTINGS =
      "Can't find QuorilSauce settings file. Please check you have created the file using Assets/Create/QuorilSauce/"
      "Settings File";

  void Awake() override;
  void Start() override;

  const std::optional<QuorilSettings>& Settings() const { return _settings; }
  bool IsDebugMode() const { return _settings && _settings->IsDebug; }
  bool IsInitialized() const { return _isInitialized; }

 private:
  std::optional<QuorilSettings> _settings;
  bool _isInitialized = false;
};

}  // namespace game
