#pragma once
// The game's one door to analytics and the platform's prompts. No analytics service is wired in
// yet: each report is logged, and every level start adds one to "game_count" in the preference
// store. levelType is the track of a challenge level (1 hard, 2 super hard).
namespace game {

class QuorilSauce {
 public:
  static constexpr const char* GAME_COUNT_KEY = "game_count";

  static void OnGameStarted(int level, int score);
  static void OnGameFinished(int level, bool levelComplete, int score);
  static void OnChallengeGameStarted(int levelType, int level);
  static void OnChallengeGameFinished(int levelType, int level, bool levelComplete);
  static int GetGameCount();
  // Whether the rating prompt is due before this level; never until the rating prompt exists.
  static bool IsNeedRateUsApp(int level);

 private:
  static void AddGameCount();
};

}  // namespace game
