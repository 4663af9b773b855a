#include "powerups/FunctionUseInfo.h"

#include "economy/RecordFields.h"
#include "engine/Log.h"

namespace game {

std::vector<FunctionUseInfo> FunctionUseInfo::ListFromJsonText(const std::string& text) {
  if (text.empty()) return {};
  const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
  std::vector<FunctionUseInfo> list;
  bool ok = json.is_array();
  for (size_t i = 0; ok && i < json.size(); ++i) {
    const auto type = RecordFields::Int32(json[i], "functionType");
    const auto count = RecordFields::Int32(json[i], "useCount");
    ok = type && count;
    if (ok) list.push_back({static_cast<FunctionType>(*type), *count});
  }
  if (ok) return list;
  engine::LogWarn("FunctionUseInfo: damaged list read as empty: {}", text);
  return {};
}

std::string FunctionUseInfo::ListToJsonText(const std::vector<FunctionUseInfo>& list) {
  nlohmann::ordered_json json = nlohmann::ordered_json::array();
  for (const FunctionUseInfo& info : list)
    json.push_back({{"functionType", static_cast<int32_t>(info.functionType)}, {"useCount", info.useCount}});
  return json.dump();
}

}  // namespace game
