/*
 * Loads the reward lists and picks the one for the running week. Load brings each list up to at
 * least seven entries, so a day index of 0..6 is valid in whatever list ChooseRewardList returns.
 * That list is a reference into the settings object and lives no longer than it does.
 */
#include "features/DailySignInRewardSettings.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "features/DailySignInConstants.h"

namespace game {
namespace {

void PadToCycle(std::vector<DailySignInRewardInfo>& list, const char* what) {
  if (list.size() >= static_cast<size_t>(DailySignInConstants::DAYS_IN_CYCLE)) return;
  engine::LogWarn("DailySignInRewardSettings: {} holds {} days of {}; the rest grant nothing", what, list.size(),
                  DailySignInConstants::DAYS_IN_CYCLE);
  // Only short lists get here: one of 5 gains two default entries, while a longer one keeps its
  // extra days.
  list.resize(DailySignInConstants::DAYS_IN_CYCLE);
}

}  // namespace

std::optional<DailySignInRewardSettings> DailySignInRewardSettings::Load(const engine::Resources& resources) {
  const auto json = resources.LoadJson(DailySignInConstants::SETTINGS_PATH);
  if (!json) return std::nullopt;
  DailySignInRewardSettings settings;
  try {
    settings = json->get<DailySignInRewardSettings>();
  } catch (const nlohmann::ordered_json::exception& e) {
    engine::LogWarn("DailySignInRewardSettings: '{}' is not a settings record ({})",
                    DailySignInConstants::SETTINGS_PATH, e.what());
    return std::nullopt;
  }
  for (CustomWeekRewards& week : settings.customWeekRewards) PadToCycle(week.rewards, "a custom week");
  PadToCycle(settings.normalRewards, "the normal list");
  return settings;
}

const std::vector<DailySignInRewardInfo>& DailySignInRewardSettings::ChooseRewardList(int totalDayCount) const {
  const int weeks = static_cast<int>(customWeekRewards.size());
  if (weeks == 0 || totalDayCount < 0 || totalDayCount >= DailySignInConstants::DAYS_IN_CYCLE * weeks)
    return normalRewards;
  // With two custom weeks, totals 0..6 take the first and 7..13 the second; from 14 on the check
  // above has already returned the normal list.
  const int index = totalDayCount / DailySignInConstants::DAYS_IN_CYCLE;
  engine::LogInfo("customWeekIndex : {}", index);
  return customWeekRewards[static_cast<size_t>(index)].rewards;
}

}  // namespace game
