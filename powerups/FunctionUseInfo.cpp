/*
 * Converts use counters to and from JSON text through one shared UseCountList, so reading and
 * writing agree on the "functionType" key.
 */
#include "powerups/FunctionUseInfo.h"

#include "powerups/UseCountList.h"

namespace game {
namespace {
const UseCountList<FunctionUseInfo, FunctionType> kList("functionType", &FunctionUseInfo::functionType);
}  // namespace

std::vector<FunctionUseInfo> FunctionUseInfo::ListFromJsonText(const std::string& text) {
  return kList.FromJsonText(text);
}

std::string FunctionUseInfo::ListToJsonText(const std::vector<FunctionUseInfo>& list) { return kList.ToJsonText(list); }

}  // namespace game
