/*
 * Runs the built game as a child process and judges it from outside: by its exit code, its
 * terminal output and the files it leaves behind. RunGame builds a shell command around a fresh
 * TempDir, waits for it to end and returns a GameRun, which the tests then compare with the
 * options they passed. Each run ends by itself, either after the count given with --frames or
 * because the options are refused, so nothing here has to stop the game.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/sdl/PngImage.h"
#include "support/TestEngine.h"

namespace {

struct GameRun {
  // The game's exit status, or -1 when the process did not exit normally; -1 also satisfies a
  // check for "not 0", so the failure tests look at the output too.
  int exitCode;
  std::string output;
};

// Runs the game with the dummy video and audio drivers; output is stdout and stderr together.
GameRun RunGame(const testing_support::TempDir& dir, const std::string& args) {
  const auto log = dir.Path() / "output.txt";
  // The driver variables are set for this one command only. Paths stand in single quotes so that
  // spaces survive the shell, while args goes in as it is: a caller must quote any path inside it.
  const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" SHELFTRIO_BINARY
                              "' --assets '" SHELFTRIO_SOURCE_DIR "/assets' --data-dir '" +
                              (dir.Path() / "data").string() + "' " + args + " > '" + log.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  // std::system returns a wait status, not the exit code, so it has to be unpacked with the wait
  // macros.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

TEST(GameBinaryTest, SavesAScreenshotOfTheLastFrame) {
  testing_support::TempDir dir;
  const auto png = dir.Path() / "out.png";
  const GameRun run = RunGame(dir, "--verbose --level 1 --frames 120 --screenshot '" + png.string() + "'");
  // Stops the test here on failure, because the picture read below exists only after a good run;
  // the output is printed as the explanation.
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Screenshot saved"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Window: 120 frames"), std::string::npos) << run.output;

  auto image = engine::PngImage::Load(png);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 450);  // the default window
  EXPECT_EQ(image->height, 800);
  std::set<uint32_t> colours;
  // Every fourth pixel in both directions is enough: 113 columns by 200 rows give 22600 samples.
  for (int y = 0; y < image->height; y += 4)
    for (int x = 0; x < image->width; x += 4) colours.insert(image->Pixel(x, y));
  EXPECT_GT(colours.size(), 20u) << "the picture is nearly flat";
}

TEST(GameBinaryTest, WindowSizeSetsTheScreenshotSize) {
  testing_support::TempDir dir;
  const auto png = dir.Path() / "wide.png";
  const GameRun run = RunGame(dir, "--window 640x360 --frames 2 --screenshot '" + png.string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto image = engine::PngImage::Load(png);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 640);
  EXPECT_EQ(image->height, 360);
}

// Without --verbose the terminal shows warnings and errors only; the log file keeps every line.
TEST(GameBinaryTest, TheTerminalIsQuietAndTheLogFileKeepsEverything) {
  testing_support::TempDir dir;
  const GameRun run = RunGame(dir, "--level 1 --frames 5");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("Shelf Trio starting"), std::string::npos) << run.output;
  std::ifstream log(dir.Path() / "data" / "shelftrio.log");
  std::stringstream text;
  text << log.rdbuf();
  EXPECT_NE(text.str().find("Shelf Trio starting"), std::string::npos);
  EXPECT_NE(text.str().find("Shelf Trio stopped after 5 frames"), std::string::npos);
}

// A folder that holds no assets stops the start with one line that names it.
TEST(GameBinaryTest, AMissingAssetsFolderExitsWithOneLineNamingIt) {
  testing_support::TempDir dir;
  // Written out here because RunGame passes the real assets folder in every command.
  const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" SHELFTRIO_BINARY "' --assets '" +
                              (dir.Path() / "nowhere").string() + "' --frames 1 > '" +
                              (dir.Path() / "out.txt").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream in(dir.Path() / "out.txt");
  std::stringstream text;
  text << in.rdbuf();
  const std::string output = text.str();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 0);
  EXPECT_NE(output.find((dir.Path() / "nowhere").string()), std::string::npos) << output;
  // Both streams go to the same file, so this counts the lines of stdout and stderr together.
  EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
}

TEST(GameBinaryTest, BadOptionsAreRefusedWithAReason) {
  struct Case {
    const char* args;
    // A piece of text the output must contain, which shows that the run failed for the expected
    // reason.
    const char* reason;
  };
  const Case cases[] = {
      {"--window 450", "WxH"},
      {"--window 10x10", "WxH"},
      {"--window 450x800x2", "WxH"},
      {"--window 450x", "WxH"},
      {"--headless --screenshot x.png", "excludes"},
      {"--frames -3", "--frames"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    testing_support::TempDir dir;
    const GameRun run = RunGame(dir, c.args);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
  }
}

TEST(GameBinaryTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
  testing_support::TempDir dir;
  // The folder "missing" is not created, so the target path has no parent to write into.
  const GameRun run = RunGame(dir, "--frames 1 --screenshot '" + (dir.Path() / "missing" / "x.png").string() + "'");
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.output.find("cannot save"), std::string::npos) << run.output;
}

}  // namespace
