// The game killed at random moments while it plays against a real data folder: after every kill
// the store passes its integrity check and every write the game had finished is still there.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/PreferenceStore.h"
#include "support/TestEngine.h"

namespace board_test {
namespace {

// The highest "game_count N" the run had logged: the log line follows the completed write.
int LoggedGameCount(const std::filesystem::path& log) {
  std::ifstream in(log);
  std::string line;
  int count = 0;
  const std::string marker = "game_count ";
  while (std::getline(in, line))
    if (const size_t at = line.find(marker); at != std::string::npos)
      count = std::max(count, std::atoi(line.c_str() + at + marker.size()));
  return count;
}

TEST(KillTest, AKilledGameLosesNoCompletedWriteAndLeavesASoundStore) {
  testing_support::TempDir dir;
  const auto data = dir.Path() / "data";
  const auto replay = dir.Path() / "play.json";
  const std::string assets = testing_support::ShippedAssets().string();  // the build may lie outside the sources
  // Each run starts level 1 (one more game counted) and wins it with one merge.
  std::ofstream(replay) << R"({"seed": 5, "frames": 400, "level": 1, "events": [
    {"frame": 5, "drag": {"from": [1, 0], "to": 0}}]})";
  std::mt19937 random(14);
  int lastStored = 0;
  int kills = 0;
  constexpr int kRounds = 24;  // the last one runs to its end, however slow the machine is
  for (int round = 0; round < kRounds; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 1);
      ::dup2(null, 2);
      ::execl(SHELFTRIO_BINARY, SHELFTRIO_BINARY, "--assets", assets.c_str(), "--replay", replay.c_str(), "--keep-data",
              "--data-dir", data.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    const bool last = round + 1 == kRounds;
    if (!last) {
      ::usleep(std::uniform_int_distribution<useconds_t>(20'000, 700'000)(random));
      if (::kill(child, SIGKILL) == 0) ++kills;
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (last) {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the unkilled run fails: " << status;
    }

    engine::PreferenceStore prefs(data / "prefs.sqlite");
    ASSERT_TRUE(prefs.IntegrityOk()) << "round " << round;
    ASSERT_EQ(prefs.GetTrouble(), engine::PreferenceStore::Trouble::None) << "round " << round;
    const int stored = prefs.GetInt("game_count");
    EXPECT_GE(stored, LoggedGameCount(data / "shelftrio.log")) << "round " << round << ": a logged write was lost";
    EXPECT_GE(stored, lastStored) << "round " << round << ": the count went back";
    lastStored = stored;
  }
  EXPECT_GT(lastStored, 0) << "the run that was not killed counted no game";
  EXPECT_GT(kills, 0);
}

}  // namespace
}  // namespace board_test
