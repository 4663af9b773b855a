#include "services/QuorilSauce.h"

#include <limits>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace game {

void QuorilSauce::AddGameCount() {
  engine::PreferenceStore& prefs = engine::Engine::Current().prefs;
  const int count = GetGameCount();
  if (count < std::numeric_limits<int>::max()) prefs.SetInt(GAME_COUNT_KEY, count + 1);
}

int QuorilSauce::GetGameCount() { return engine::Engine::Current().prefs.GetInt(GAME_COUNT_KEY, 0); }

void QuorilSauce::OnGameStarted(int level, int score) {
  AddGameCount();
  engine::LogInfo("Analytics: game started (level {}, score {}, game_count {})", level, score, GetGameCount());
}

void QuorilSauce::OnGameFinished(int level, bool levelComplete, int score) {
  engine::LogInfo("Analytics: game finished (level {}, complete {}, score {})", level, levelComplete, score);
}

void QuorilSauce::OnChallengeGameStarted(int levelType, int level) {
  AddGameCount();
  engine::LogInfo("Analytics: challenge game started (type {}, level {}, game_count {})", levelType, level,
                  GetGameCount());
}

void QuorilSauce::OnChallengeGameFinished(int levelType, int level, bool levelComplete) {
  engine::LogInfo("Analytics: challenge game finished (type {}, level {}, complete {})", levelType, level,
                  levelComplete);
}

bool QuorilSauce::IsNeedRateUsApp(int) { return false; }

}  // namespace game
