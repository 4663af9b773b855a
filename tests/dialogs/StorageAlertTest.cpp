// The player is told in one sentence when saved progress cannot be read or saved.
#include <gtest/gtest.h>

#include <fstream>

#include "play/FlowPrefabs.h"
#include "support/TestEngine.h"
#include "ui/BaseToastView.h"
#include "ui/GlobalToastManager.h"
#include "ui/StorageAlert.h"

namespace {

// Plays one start of the game on the folder and returns the toast on screen after three frames, or
// an empty string if none shows. The engine is local, so calling this twice on one folder acts as
// a restart.
std::string ToastAfterStart(const std::filesystem::path& dataDir) {
  engine::EngineOptions options;
  options.assetsDir = testing_support::ShippedAssets();
  options.dataDir = dataDir;
  options.echoLog = false;
  engine::Engine engine(options);
  game::FlowPrefabs::Register(engine);
  game::StorageAlert::Instance();
  for (int i = 0; i < 3; ++i) engine.Step(1.0 / 60);
  const game::BaseToastView* view = game::GlobalToastManager::Instance()->View();
  return view != nullptr && view->IsShow() ? view->Content() : std::string{};
}

TEST(StorageAlertTest, ADamagedOrUnusableStoreIsToldInTheGame) {
  testing_support::TempDir dir;
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // engine opens the store.
  std::ofstream(dir.Path() / "prefs.sqlite") << "not a database";
  EXPECT_EQ(ToastAfterStart(dir.Path()), "Damaged save set aside.");
  EXPECT_EQ(ToastAfterStart(dir.Path()), "") << "the fresh store is fine on the next start";

  std::ofstream(dir.Path() / "file") << "where a folder should be";
  // A regular file passed as the data folder cannot hold a store.
  EXPECT_EQ(ToastAfterStart(dir.Path() / "file"), "Progress can't be saved.");
}

}  // namespace
