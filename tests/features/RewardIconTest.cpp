// Prize icons take their picture from the reward module, which exists only when the module
// loader lists it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/FunctionManagementModuleManager.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "features/FeatureModules.h"
#include "support/TestEngine.h"
#include "ui/RewardIcon.h"

using namespace game;

namespace {

// Builds the same coin prize twice over a temporary asset folder, before and after the reward
// module is loaded, and compares what its Icon node carries. The settings files are written first,
// then the engine is started on that folder and the modules are registered. Only the explicit Load
// call separates the two icons.
TEST(RewardIconTest, APrizeShowsItsPictureOnlyWhileTheRewardModuleIsListed) {
  testing_support::TempDir assets;
  // An ofstream does not create missing folders, so the parent directories are made first.
  const auto write = [&](const std::filesystem::path& file, const char* text) {
    std::filesystem::create_directories((assets.Path() / file).parent_path());
    std::ofstream(assets.Path() / file) << text;
  };
  write("ModuleSettings/ManagementModules.json", R"({"useModules":[2,7]})");
  write("FunctionManagementSettings/RewardSettings.json",
        R"({"rewardConfigs":[{"type":1,"name":"Coin","desc":"Coins","rewardImage":"Textures/UI/Coin"}]})");
  testing_support::TestEngine t(7, assets.Path());
  FeatureModules::Register();
  engine::Node* parent = t->world.CreateNode("Prizes");
  FunctionManagementModuleManager* loader = FunctionManagementModuleManager::Instance();

  const engine::Node* unlisted = RewardIcon::Make(parent, "Unlisted", RewardType::Coin, "50", {0, 0}, 80)->Find("Icon");
  // ASSERT stops the test here, since the next lines would dereference a null node.
  ASSERT_NE(unlisted, nullptr);
  EXPECT_EQ(unlisted->GetComponent<engine::Image>(), nullptr) << "no reward module, no picture";
  ASSERT_NE(unlisted->GetComponent<engine::Text>(), nullptr);
  // Without a picture, the icon falls back to a question mark as text.
  EXPECT_EQ(unlisted->GetComponent<engine::Text>()->text, "?");

  loader->Load({ManagementModuleType::Reward});
  const engine::Node* listed = RewardIcon::Make(parent, "Listed", RewardType::Coin, "50", {0, 0}, 80)->Find("Icon");
  ASSERT_NE(listed, nullptr);
  EXPECT_NE(listed->GetComponent<engine::Image>(), nullptr) << "the coin's picture of the record";
}

}  // namespace
