// Analytics on the device: the JSON-lines sink (order, day files, pruning, a killed writer), the
// queue before start-up, consent, the launch bookkeeping across clock jumps, the rating prompt's
// levels and the escaping of the addresses it opens.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "services/AnalyticsService.h"
#include "services/AnalyticsSink.h"
#include "services/QuorilAnalytics.h"
#include "services/QuorilDataHelper.h"
#include "services/QuorilDataManager.h"
#include "services/QuorilSauce.h"
#include "services/UrlEscape.h"
#include "support/TestEngine.h"

using namespace game;
using nlohmann::json;

namespace {

// A missing file gives an empty list. A last line without its newline is still returned, so a line
// cut short shows up as the last element.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A time zone for the duration of a test.
class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    if (const char* old = std::getenv("TZ")) _old = old;
    setenv("TZ", zone, 1);
    // The C library is told to reread TZ; changing the variable alone need not affect later
    // local-time conversions.
    tzset();
  }
  ~ZoneScope() {
    if (_old.empty())
      unsetenv("TZ");
    else
      setenv("TZ", _old.c_str(), 1);
    tzset();
  }

 private:
  std::string _old;
};

class AnalyticsTest : public ::testing::Test {
 protected:
  static constexpr int64_t kNow = 1'750'000'000;  // 2025-06-15 15:06:40 UTC
  AnalyticsTest() {
    auto clock = std::make_unique<engine::ManualWallClock>(kNow * 1000);
    // The pointer is taken before the move empties the unique_ptr. The engine owns the clock, and
    // the fixture keeps the pointer just to move the time.
    _clock = clock.get();
    _t->SetWallClock(std::move(clock));
  }
  std::filesystem::path Folder() { return _t->DataDir() / "analytics"; }
  std::vector<std::string> Names(const std::filesystem::path& file) {
    std::vector<std::string> names;
    // A malformed line makes the parse throw, so a test using this also checks that the lines are
    // valid JSON.
    for (const std::string& line : ReadLines(file)) names.push_back(json::parse(line)["name"]);
    return names;
  }
  void SetClock(int64_t seconds) { _clock->Set(seconds * 1000); }

  testing_support::TestEngine _t;
  engine::ManualWallClock* _clock = nullptr;
};

TEST_F(AnalyticsTest, EventsBeforeStartUpGoOutInOrderAfterIt) {
  AnalyticsService& analytics = AnalyticsService::Instance();
  for (const char* name : {"first", "second", "third"}) analytics.Record(name, {{"n", name}});
  EXPECT_EQ(analytics.QueuedCount(), 3u);
  EXPECT_FALSE(std::filesystem::exists(Folder()));
  analytics.Start();
  // Two gates have to open, start-up and consent. Until both have, events stay in memory and no
  // folder is made; granting consent writes the queue out first, so "fourth" lands behind it.
  EXPECT_EQ(analytics.QueuedCount(), 3u) << "the consent state is not known yet";
  analytics.SetConsent(AnalyticsService::Consent::Granted);
  analytics.Record("fourth");
  const auto file = Folder() / AnalyticsSink::FileName(kNow * 1000);
  EXPECT_EQ(Names(file), (std::vector<std::string>{"first", "second", "third", "fourth"}));
  // An ordered_json is needed because plain json sorts its keys, which would hide the order
  // written in the file.
  const nlohmann::ordered_json line = nlohmann::ordered_json::parse(ReadLines(file).front());
  EXPECT_EQ(line["time"], "2025-06-15T15:06:40.000Z");
  EXPECT_EQ(line["params"]["n"], "first");
  EXPECT_FALSE(line["session"].get<std::string>().empty());
  EXPECT_EQ(std::vector<std::string>({"time", "name", "params", "session"}),
            (std::vector<std::string>{line.begin().key(), std::next(line.begin()).key(),
                                      std::next(line.begin(), 2).key(), std::next(line.begin(), 3).key()}))
      << "the fields in their fixed order";
}

TEST_F(AnalyticsTest, ADeclinedConsentOrNoAnalyticsWritesNothing) {
  for (bool declined : {true, false}) {
    // Each pass closes one gate and opens the other: first a working sink with consent declined,
    // then consent granted with the sink off. A service of its own keeps this state out of the
    // shared instance.
    AnalyticsService analytics;
    analytics.SetSinkEnabled(declined);
    analytics.Start();
    analytics.SetConsent(declined ? AnalyticsService::Consent::Declined : AnalyticsService::Consent::Granted);
    analytics.Record("level_complete_5");
    EXPECT_EQ(analytics.WrittenCount(), 0) << (declined ? "declined" : "--no-analytics");
  }
  EXPECT_FALSE(std::filesystem::exists(Folder()));
}

TEST_F(AnalyticsTest, EachLocalDayHasItsFileAcrossMidnight) {
  ZoneScope zone("Asia/Tokyo");  // UTC+9, no daylight saving
  AnalyticsSink sink(Folder(), "s");
  // Shifted by nine hours, the start time is 400 s past a local midnight. Taking off 400 and
  // adding 86400 gives the next one, 1750086000, which is 15:00 UTC on June 16. Both writes thus
  // share a UTC date, and files named by UTC would not split them.
  const int64_t midnight = 1'750'000'000 - (1'750'000'000 + 9 * 3600) % 86400 + 86400;  // a local midnight
  ASSERT_TRUE(sink.Write((midnight - 1) * 1000, "before", {}));
  ASSERT_TRUE(sink.Write(midnight * 1000, "after", {}));
  EXPECT_EQ(AnalyticsSink::FileName((midnight - 1) * 1000), "events-2025-06-16.jsonl");
  EXPECT_EQ(AnalyticsSink::FileName(midnight * 1000), "events-2025-06-17.jsonl");
  EXPECT_EQ(Names(Folder() / "events-2025-06-16.jsonl"), std::vector<std::string>{"before"});
  EXPECT_EQ(Names(Folder() / "events-2025-06-17.jsonl"), std::vector<std::string>{"after"});
}

TEST_F(AnalyticsTest, OldDaysArePrunedPastTheSizeCap) {
  ZoneScope zone("UTC");
  const int64_t day = 86400'000;
  {
    // The large cap lets three days pile up unpruned, and the block closes this sink before the
    // small one opens the folder.
    AnalyticsSink sink(Folder(), "s", 1 << 20);
    for (int d = 0; d < 3; ++d) sink.Write(kNow * 1000 + d * day, std::string(400, 'x'), {});
  }
  // Each old file holds over 400 bytes, around 470 with the other fields, so three exceed 1000 and
  // two fit. Only the oldest goes, and the new day's file is kept besides.
  AnalyticsSink small(Folder(), "s", 1000);
  small.Write(kNow * 1000 + 3 * day, "today", {});
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(Folder())) files.push_back(entry.path().filename());
  // Directory iteration has no set order, so the names are sorted before comparing.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files,
            (std::vector<std::string>{"events-2025-06-16.jsonl", "events-2025-06-17.jsonl", "events-2025-06-18.jsonl"}))
      << "opening a new day's file, the oldest go until the older days fit under the cap";
}

TEST_F(AnalyticsTest, AKilledWriterLeavesEveryEarlierLineWhole) {
  const std::filesystem::path folder = Folder();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    AnalyticsSink sink(folder, "child");
    // The loop has no exit, so the child never returns into the test runner. SIGKILL ends it with
    // no destructor or final flush, leaving just what had already reached the file.
    for (int i = 0;; ++i) sink.Write(kNow * 1000, "event", {{"i", i}, {"pad", std::string(3000, 'p')}});
  }
  const auto file = folder / AnalyticsSink::FileName(kNow * 1000);
  // Polls for up to 5 s until the file holds 200,000 bytes. At a little over 3000 bytes a line
  // that is some 60 lines, well above the 10 required below.
  for (int i = 0; i < 500 && (!std::filesystem::exists(file) || std::filesystem::file_size(file) < 200'000); ++i)
    usleep(10'000);
  kill(child, SIGKILL);
  // Waiting makes sure the child is gone before the file is read, and leaves no zombie process.
  waitpid(child, nullptr, 0);
  std::vector<std::string> lines = ReadLines(file);
  ASSERT_GT(lines.size(), 10u);
  // The last line is skipped, as the kill may have cut it. The ones before must parse and count up
  // from 0 without a gap.
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    const json line = json::parse(lines[i], nullptr, false);
    ASSERT_FALSE(line.is_discarded()) << "line " << i;
    EXPECT_EQ(line["params"]["i"], i);
  }
  // A new sink on the same file must begin on a line of its own. Appended straight to a cut line,
  // its event would merge with it and the last line would not parse.
  AnalyticsSink after(folder, "after");
  ASSERT_TRUE(after.Write(kNow * 1000, "after the kill", {}));
  lines = ReadLines(file);
  EXPECT_EQ(json::parse(lines.back())["name"], "after the kill") << "a cut line never swallows the next";
}

TEST_F(AnalyticsTest, LaunchCountersFollowCalendarDaysWhateverTheClockDoes) {
  ZoneScope zone("UTC");
  struct Step {
    const char* what;
    int64_t advance;  // seconds, before this launch
    int today, total, days, consecutive;
  };
  // The steps build on one another, since the preferences carry over. Going from June 17 back to
  // the 15th and forward again leaves the day count at 3, while each jump restarts the run of
  // consecutive days at 1. June 18 is new, giving 4 days and a run of 2.
  const Step steps[] = {
      {"first launch ever", 0, 1, 1, 1, 1},
      {"again the same day", 3600, 2, 2, 1, 1},
      {"the next day", 86400, 1, 3, 2, 2},
      {"the day after", 86400, 1, 4, 3, 3},
      // Days already counted count no more, whichever way the clock went.
      {"a clock set back two days", -2 * 86400, 1, 5, 3, 1},
      {"corrected to the day it left", 2 * 86400, 1, 6, 3, 1},
      {"the next day once more", 86400, 1, 7, 4, 2},
  };
  int64_t now = kNow;
  for (const Step& s : steps) {
    now += s.advance;
    SetClock(now);
    QuorilDataHelper::LaunchGame();
    EXPECT_EQ(QuorilDataManager::GetTodayLaunchGameCount(), s.today) << s.what;
    EXPECT_EQ(QuorilDataManager::GetTotalLaunchGameCount(), s.total) << s.what;
    EXPECT_EQ(QuorilDataManager::GetTotalLaunchDayCount(), s.days) << s.what;
    EXPECT_EQ(QuorilDataManager::GetContinuousLoginDays(), s.consecutive) << s.what;
    EXPECT_EQ(QuorilDataManager::GetFirstLaunchGameTime(), kNow) << s.what;
    // The last launch follows the clock even when it goes backwards, while the first launch keeps
    // its original time.
    EXPECT_EQ(QuorilDataManager::GetLastLaunchGameTime(), now) << s.what;
  }
}

TEST_F(AnalyticsTest, LevelEventsCarryTheirTagsAndMilestones) {
  AnalyticsService& analytics = AnalyticsService::Instance();
  analytics.Start();
  analytics.SetConsent(AnalyticsService::Consent::Granted);
  _t->prefs.SetInt(QuorilConstants::GAME_COUNT, 2);
  QuorilAnalytics::OnGameStarted(7);
  QuorilAnalytics::OnGameFinished(30, true);
  QuorilAnalytics::OnGameFinished(30, false);
  const auto lines = ReadLines(Folder() / AnalyticsSink::FileName(kNow * 1000));
  std::vector<std::string> seen;
  for (const std::string& text : lines) {
    const json line = json::parse(text);
    // Each event is flattened to its name plus the p2 tag where there is one, so a single list
    // checks order and tags together.
    seen.push_back(line["name"].get<std::string>() +
                   (line["params"].contains("p2") ? " " + line["params"]["p2"].get<std::string>() : ""));
  }
  // The win adds two level-complete events that the loss lacks. Both finishes report 2 games, so
  // finishing a level reads the game count without raising it.
  EXPECT_EQ(seen, (std::vector<std::string>{"progression level_007", "progression level_030", "GameCount",
                                            "GamesPlayed:2", "Game Played 2", "level_complete_30", "Level Complete 30",
                                            "progression level_030", "GameCount", "GamesPlayed:2", "Game Played 2"}));
  EXPECT_EQ(QuorilDataManager::GetWinningStreakGameCount(), 0) << "a failed level ends the streak";
  // Levels are padded to three digits but not cut, so 7 becomes 007 and 1234 stays whole.
  EXPECT_EQ(QuorilAnalytics::LevelTag(1234), "level_1234");
  EXPECT_EQ(QuorilAnalytics::ChallengeLevelTag(2, 7), "super_hard_level_007");
}

TEST_F(AnalyticsTest, TheRatingPromptComesAtItsLevelsUntilRated) {
  // The neighbours of 6, 16 and 31 are included to show that the prompt matches exact levels, not
  // a range.
  for (int level : {5, 6, 7, 15, 16, 30, 31, 32})
    EXPECT_EQ(QuorilSauce::IsNeedRateUsApp(level), level == 6 || level == 16 || level == 31) << level;
  QuorilDataManager::SetIsRated(true);
  for (int level : {6, 16, 31}) EXPECT_FALSE(QuorilSauce::IsNeedRateUsApp(level)) << level;
}

TEST(UrlEscapeTest, AddressesAndPlayerTextCannotChangeTheUrl) {
  EXPECT_EQ(UrlEscape("a-b_c.d~e"), "a-b_c.d~e");
  // A space becomes %20, not a plus sign, and a real plus is escaped as %2B, so the two cannot be
  // confused.
  EXPECT_EQ(UrlEscape("Too many ads & slow? Yes"), "Too%20many%20ads%20%26%20slow%3F%20Yes");
  // Escaping works on UTF-8 bytes, so one letter may give two codes: Ä is C3 84.
  EXPECT_EQ(UrlEscape("Ärger ü"), "%C3%84rger%20%C3%BC");
  EXPECT_EQ(UrlEscape("a=b#c/d+e%"), "a%3Db%23c%2Fd%2Be%25");
  EXPECT_EQ(MailtoUrl("help+shelf@example.org", "Idea & more?", "Zu schwer: Stufe 3 ü"),
            "mailto:help%2Bshelf@example.org?subject=Idea%20%26%20more%3F&body=Zu%20schwer%3A%20Stufe%203%20%C3%BC");
  // The @ stays, but &, ? and = inside the address are escaped, so they cannot start a query of
  // their own. Empty texts still leave their fields in place.
  EXPECT_EQ(MailtoUrl("a@b&c?d=e", "", ""), "mailto:a@b%26c%3Fd%3De?subject=&body=");
  // An address needs exactly one @ with text on both sides; otherwise the result is an empty
  // string, which callers have to expect.
  for (const char* bad : {"", "nobody", "@example.org", "someone@", "a@b@c"})
    EXPECT_EQ(MailtoUrl(bad, "s", "b"), "") << bad;
  EXPECT_EQ(QuorilSauce::StorePageUrl("com.shelftrio.game&x=1"), "market://details?id=com.shelftrio.game%26x%3D1");
}

}  // namespace
