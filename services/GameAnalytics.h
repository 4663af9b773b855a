#pragma once
// The design-event channel's object, made by the service layer's start-up object: it holds the
// Android platform's keys and the build it reports, and counts as on once it is active and
// initialised. The start-up object makes it inactive and turns it on only with both keys.
#include <string>

#include "engine/Component.h"
#include "engine/Node.h"

namespace game {

class GameAnalytics : public engine::Behaviour {
 public:
  static constexpr const char* NODE_NAME = "GameAnalytics";

  // Registers (or updates) the Android platform.
  void SetAndroidPlatform(std::string gameKey, std::string secretKey, std::string build) {
    _gameKey = std::move(gameKey);
    _secretKey = std::move(secretKey);
    _build = std::move(build);
  }
  void Initialize() { _isInitialized = !_gameKey.empty() && !_secretKey.empty(); }
  bool IsOn() const { return _isInitialized && GetNode().ActiveInHierarchy(); }
  const std::string& Build() const { return _build; }

 private:
  std::string _gameKey;
  std::string _secretKey;
  std::string _build;
  bool _isInitialized = false;
};

}  // namespace game
