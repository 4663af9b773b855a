// Settings records refuse a number that their field cannot hold (the record is then read as
// absent, logged), where a conversion would have been undefined.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/AudioClipReference.h"
#include "features/AdvancedShopSettings.h"
#include "features/IAPShopSettings.h"
#include "features/LuckyWheelSettings.h"
#include "features/StageChestSettings.h"
#include "play/IndependentGuideManager.h"
#include "services/LocalAdNetworkSettings.h"
#include "support/TestEngine.h"

namespace {

using Json = nlohmann::ordered_json;

// Feeds JSON numbers that do not fit into several settings records and expects each read to throw.
// Reads wraps the conversion to one record type in a std::function, so unrelated records can share
// one table and one loop; the converted value is thrown away.
template <class Record>
std::function<void(const Json&)> Reads() {
  return [](const Json& json) { (void)json.get<Record>(); };
}

TEST(SettingsRecordTest, ANumberItsFieldCannotHoldIsRefused) {
  // 2147483648 is one more than a 32-bit int holds, 4294967296 would wrap to 0 in 32 bits, and 2.5
  // is in range but not whole. 1e39 fits a double but not a float.
  const struct {
    const char* json;
    std::function<void(const Json&)> read;
  } cases[] = {
      {R"({"freeCurrency": 1.1e72})", Reads<game::AdvancedShopSettings>()},
      {R"({"freeCurrency": 2147483648})", Reads<game::AdvancedShopSettings>()},
      {R"({"freeCurrency": 2.5})", Reads<game::AdvancedShopSettings>()},
      {R"({"advancedShopInfos": [{"advancedShopType": -1e20}]})", Reads<game::AdvancedShopSettings>()},
      {R"({"freeCoin": 18446744073709551615})", Reads<game::IAPShopSettings>()},
      {R"({"rewards": [{"type": 4294967296, "rewardCount": 1}]})", Reads<game::LuckyWheelSettings>()},
      {R"({"rewards": [{"type": 1, "rewardCount": 1e10}]})", Reads<game::StageChestSettings>()},
      {R"({"width": 1e39})", Reads<game::IndependentGuideConfigSetting>()},
      {R"({"loadSeconds": 1e308, "rewardAmount": 1e12})", Reads<game::LocalAdNetworkSettings>()},
      {R"({"audioClip": "a", "volume": 1e39})", Reads<game::AudioClipReference>()},
  };
  // Parsing runs inside the check and its errors share this base class, so a new row needs valid
  // JSON to test the record itself.
  for (const auto& c : cases) EXPECT_THROW(c.read(Json::parse(c.json)), Json::exception) << c.json;

  EXPECT_EQ(Json::parse(R"({"freeCurrency": 250})").get<game::AdvancedShopSettings>().freeCurrency, 250);
  EXPECT_EQ(Json::parse("{}").get<game::AdvancedShopSettings>().freeCurrency, 100) << "a missing field is the default";
}

}  // namespace
