// libFuzzer target: the readers of the settings records of the shops, boosters, functions,
// rewards, ads and services. The game reads each with the JSON library's exceptions caught and
// logged, so anything else escaping (or a crash) is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "economy/RewardSettings.h"
#include "engine/Engine.h"
#include "engine/JsonRead.h"
#include "features/AdvancedShopSettings.h"
#include "features/IAPShopSettings.h"
#include "features/PiggyBankSettings.h"
#include "powerups/BoosterConfig.h"
#include "powerups/FunctionSettings.h"
#include "services/LocalAdNetworkSettings.h"
#include "services/QuorilSettings.h"

namespace {

template <class Record>
void Read(const nlohmann::ordered_json& json) {
  try {
    (void)json.get<Record>();
  } catch (const nlohmann::ordered_json::exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::Engine* engine = [] {
    engine::EngineOptions options;
    options.echoLog = false;
    return new engine::Engine(options);  // for the readers' log lines; lives for the whole run
  }();
  (void)engine;
  // Parsed as the game parses its settings (Resources::LoadJson).
  const auto json = engine::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size));
  if (json.is_discarded()) return 0;
  Read<game::AdvancedShopSettings>(json);
  Read<game::IAPShopSettings>(json);
  Read<game::PiggyBankSettings>(json);
  Read<game::LocalAdNetworkSettings>(json);
  Read<game::QuorilSettings>(json);
  (void)game::BoosterSettings::FromJson(json);
  (void)game::FunctionSettings::FromJson(json);
  (void)game::RewardSettings::FromJson(json);
  return 0;
}
