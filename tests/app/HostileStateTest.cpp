// Saved numbers at the ends of their range: passing the last level number and counting games
// stop at the 32-bit limit instead of wrapping.
#include <limits>

#include "content/LevelDataManager.h"
#include "services/QuorilSauce.h"
#include "tests/app/PlayFlowFixture.h"

namespace app_test {
namespace {

class HostileStateTest : public PlayFlowFixture {};

TEST_F(HostileStateTest, PassingTheLastLevelNumberAndCountingGamesStopAtTheLimit) {
  constexpr int kMax = std::numeric_limits<int>::max();
  Boot({.level = kMax, .savedLevel = kMax});
  E().prefs.SetInt(game::QuorilSauce::GAME_COUNT_KEY, kMax);
  TouchBoard();
  ASSERT_EQ(Status(), game::GameStatus::Playing);
  EXPECT_EQ(game::QuorilSauce::GetGameCount(), kMax);
  Flow()->LevelPassed(false);
  EXPECT_EQ(game::LevelDataManager::GetLevel(), kMax);
}

}  // namespace
}  // namespace app_test
