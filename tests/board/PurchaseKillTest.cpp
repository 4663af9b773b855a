// Purchases and prizes killed at random moments. Replays of tests/board/fixtures/kill buy styles,
// take the coin shop's gift, spin the wheel (free and for a video), open and take chests (by Take,
// Close and the doubled take after its video), break the piggy bank, claim sign-in days, buy a
// function and a booster and pass a level. After every kill the store opens sound; the game is
// then started once more on it (finishing what it kept pending, as a player's next start does),
// and the saved economy must equal its state at one of the moments before a replay event (the
// fixtures leave each event's effect time to settle before the next): what was paid and what it
// bought, a prize and the record that it was given, all or nothing. A state that matches none is
// counted as a loss (the player holds less than at the closest such moment) or a double (more).
//
// SHELFTRIO_KILLS sets the number of kills that land mid-run (the suite runs a short sweep,
// scripts/kill-sweep a long one); SHELFTRIO_KILL_BINARY runs another build of the game.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/PreferenceStore.h"
#include "support/TestEngine.h"

namespace board_test {
namespace {

using json = nlohmann::ordered_json;
using State = std::map<std::string, std::string>;
namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(SHELFTRIO_SOURCE_DIR) / "tests/board/fixtures/kill";

// What a player earns, pays or unlocks, and the records that say it was done. Launch counters,
// display times and analytics counters are left out: they are no prize and change with every start.
bool Tracked(const std::string& key) {
  static const std::set<std::string> kKeys = {
      "Coin", "FreeCoin", "BuyCoin", "Diamond", "FreeDiamond", "BuyDiamond", "Star", "Level", "game_count",
      "health_count", "health_use_time", "infinity_health_start_time", "infinity_health_end_time",
      "environment_data", "container_data", "current_environment_id", "current_container_id", "lucky_wheel_count",
      "lucky_wheel_today_video_count", "last_lucky_wheel_chance_get_time", "LevelChestLastGetLevel",
      "stage_chest_pending_rewards", "piggy_bank_coin", "daily_signin_total_day_count", "daily_signin_week_day_count",
      "last_daily_signin_time", "last_iap_shop_free_coin_get_time", "challenge_level_pending_changes"};
  return kKeys.count(key) > 0 || (key.size() > 6 && key.ends_with("Amount"));
}

// Coins, stars and stocks: what the player holds.
bool IsHolding(const std::string& key) { return key == "Coin" || key == "Star" || key.ends_with("Amount"); }

std::string Text(const engine::PreferenceStore::Value& value) {
  if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
  if (const float* f = std::get_if<float>(&value)) return std::to_string(*f);
  return std::get<std::string>(value);
}

std::string Binary() {
  const char* other = std::getenv("SHELFTRIO_KILL_BINARY");
  return other != nullptr && *other != '\0' ? other : SHELFTRIO_BINARY;
}

pid_t StartGame(const fs::path& replay, const fs::path& data) {
  const std::string binary = Binary();
  const std::string assets = std::string(SHELFTRIO_SOURCE_DIR) + "/assets";
  const pid_t child = ::fork();
  if (child == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execl(binary.c_str(), binary.c_str(), "--assets", assets.c_str(), "--replay", replay.c_str(), "--keep-data",
            "--data-dir", data.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return child;
}

bool RunsToItsEnd(const fs::path& replay, const fs::path& data) {
  int status = 0;
  ::waitpid(StartGame(replay, data), &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// One replay with the economy saved at each moment between its events, after a restart.
struct Scenario {
  std::string name;
  fs::path replay;
  fs::path recovery;  // a few frames at the next start
  std::vector<State> moments;
  double seconds = 0;  // an unkilled run
};

class PurchaseKillTest : public ::testing::Test {
 protected:
  fs::path Write(const std::string& name, const json& replay) {
    const fs::path path = _dir.Path() / name;
    std::ofstream(path) << replay.dump();
    return path;
  }

  // The store after a restart on it; false when it does not open sound.
  bool Recover(const Scenario& scenario, const fs::path& data, State& state) {
    if (fs::exists(data / "prefs.sqlite")) {  // a run killed at once may not have made it
      engine::PreferenceStore prefs(data / "prefs.sqlite");
      if (!prefs.IntegrityOk() || prefs.GetTrouble() != engine::PreferenceStore::Trouble::None) return false;
    }
    if (!RunsToItsEnd(scenario.recovery, data)) return false;
    engine::PreferenceStore prefs(data / "prefs.sqlite");
    state.clear();
    for (const engine::PreferenceStore::Entry& entry : prefs.All())
      if (Tracked(entry.key)) state[entry.key] = Text(entry.value);
    return true;
  }

  Scenario Load(const std::string& name) {
    Scenario s;
    s.name = name;
    std::ifstream in(kFixtures / (name + ".json"));
    const json replay = json::parse(in);
    s.replay = Write(name + ".json", replay);
    std::set<int64_t> cuts = {replay["frames"].get<int64_t>()};
    for (const json& event : replay["events"]) cuts.insert(event["frame"].get<int64_t>());
    // The next start keeps the replay's first clock: a later day would refill a spent spin (or
    // a life) and hide its loss.
    s.recovery = Write(name + "-next-start.json",
                       {{"seed", 1}, {"frames", 30}, {"clock", replay["clock"]}, {"events", json::array()}});
    // Killed before the replay's starting state landed, the next start finds an empty store.
    State fresh;
    fs::remove_all(_dir.Path() / "moment");
    EXPECT_TRUE(Recover(s, _dir.Path() / "moment", fresh)) << name << ": a start on an empty store";
    s.moments.push_back(fresh);
    for (const int64_t cut : cuts) {
      json part = replay;
      part["frames"] = cut;
      part["events"] = json::array();
      for (const json& event : replay["events"])
        if (event["frame"].get<int64_t>() < cut) part["events"].push_back(event);
      const fs::path data = _dir.Path() / "moment";
      fs::remove_all(data);
      const auto began = std::chrono::steady_clock::now();
      EXPECT_TRUE(RunsToItsEnd(Write(name + "-part.json", part), data)) << name << " cut at frame " << cut;
      s.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
      State state;
      EXPECT_TRUE(Recover(s, data, state)) << name << " cut at frame " << cut;
      if (s.moments.empty() || s.moments.back() != state) s.moments.push_back(state);
    }
    return s;
  }

  testing_support::TempDir _dir;
};

// Differences between a state and a moment: in holdings (signed sum) and in everything else.
struct Difference {
  int64_t holdings = 0;
  int others = 0;
};

Difference Compare(const State& state, const State& moment) {
  Difference d;
  std::set<std::string> keys;
  for (const auto& [key, value] : state) keys.insert(key);
  for (const auto& [key, value] : moment) keys.insert(key);
  for (const std::string& key : keys) {
    const auto a = state.find(key), b = moment.find(key);
    const std::string va = a != state.end() ? a->second : "", vb = b != moment.end() ? b->second : "";
    if (va == vb) continue;
    if (IsHolding(key))
      d.holdings += std::atoll(va.c_str()) - std::atoll(vb.c_str());
    else
      ++d.others;
  }
  return d;
}

std::string Describe(const State& state) {
  std::string text;
  for (const auto& [key, value] : state) text += key + "=" + value + " ";
  return text;
}

TEST_F(PurchaseKillTest, NoKillLosesOrDoublesAPurchaseOrAPrize) {
  const char* asked = std::getenv("SHELFTRIO_KILLS");
  const int kills = asked != nullptr ? std::max(1, std::atoi(asked)) : 30;
  std::vector<Scenario> scenarios;
  for (const char* name : {"styles", "home", "level"}) scenarios.push_back(Load(name));
  for (const Scenario& s : scenarios) ASSERT_GE(s.moments.size(), 3u) << s.name << ": its replay changes nothing";
  ASSERT_EQ(scenarios.back().moments.back()["Level"], "2")
      << "level.json no longer wins campaign level 1 with its drag: the shipped level changed, the fixture must follow";

  std::mt19937 random(31);
  int landed = 0, losses = 0, doubles = 0;
  const auto began = std::chrono::steady_clock::now();
  // Runs that end before their kill are checked too; the sweep goes on until `kills` have landed.
  int round = 0;
  for (; landed < kills && round < 3 * kills; ++round) {
    const Scenario& s = scenarios[static_cast<size_t>(round) % scenarios.size()];
    const fs::path data = _dir.Path() / "killed";
    fs::remove_all(data);
    const pid_t child = StartGame(s.replay, data);
    ASSERT_GT(child, 0);
    ::usleep(std::uniform_int_distribution<useconds_t>(0, static_cast<useconds_t>(s.seconds * 1e6))(random));
    int status = 0;
    if (::waitpid(child, &status, WNOHANG) == 0) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      ++landed;
    }
    State state;
    ASSERT_TRUE(Recover(s, data, state)) << s.name << " round " << round << ": the store does not open sound";
    if (std::find(s.moments.begin(), s.moments.end(), state) != s.moments.end()) continue;
    // Matched with the moment of the same progress, the holdings tell a loss from a double.
    Difference closest{0, INT32_MAX};
    for (const State& moment : s.moments)
      if (const Difference d = Compare(state, moment); d.others < closest.others) closest = d;
    (closest.holdings > 0 ? doubles : losses) += 1;
    ADD_FAILURE() << s.name << " round " << round << (closest.holdings > 0 ? ": a double" : ": a loss") << "\n  "
                  << Describe(state);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf("[ kill sweep ] %d runs, %d killed mid-run, %d losses, %d doubles, %.1f s\n", round, landed, losses,
              doubles, seconds);
  EXPECT_EQ(landed, kills) << "most runs ended before their kill";
}

}  // namespace
}  // namespace board_test
