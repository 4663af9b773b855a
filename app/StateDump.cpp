/*
 * Collects a snapshot of the running game into one ordered JSON object and turns JSON into text.
 * BuildStateDump looks up the current board once, which may be null, and hands it with the flow to
 * small builders whose results become the values of the top-level keys; other builders look up the
 * managers they need themselves. Where a screen, manager or board may not exist yet, the builder
 * checks for null and reports null, false, zero or an empty list, so the top-level keys are the
 * same in any scene. Keys appear in the order they are assigned, because ordered_json keeps
 * insertion order.
 */
#include "app/StateDump.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "app/TrackLevel.h"
#include "board/BaseContainer.h"
#include "board/ContainerLayer.h"
#include "board/ContainerLock.h"
#include "board/GameLevelManager.h"
#include "board/GoodsSortLevel.h"
#include "board/Item.h"
#include "content/ChallengeLevelManager.h"
#include "content/ConfigManager.h"
#include "content/ManagementModuleHelper.h"
#include "dialogs/BoosterItemBar.h"
#include "dialogs/LevelStartBoosterSelectorPanel.h"
#include "engine/Engine.h"
#include "features/DailySignInDataManager.h"
#include "features/DailySignInHelper.h"
#include "features/LuckyWheelDataManager.h"
#include "features/LuckyWheelHelper.h"
#include "features/LuckyWheelManager.h"
#include "features/PiggyBankHelper.h"
#include "features/StageChestHelper.h"
#include "features/StageChestManager.h"
#include "guides/FunctionGuideManager.h"
#include "guides/GameElementGuideManager.h"
#include "play/FunctionBar.h"
#include "play/GameManager.h"
#include "play/GuideManager.h"
#include "play/HintManager.h"
#include "play/SquareFunctionBtn.h"
#include "play/UIManager.h"
#include "powerups/BoosterConstants.h"
#include "powerups/BoosterManager.h"
#include "powerups/FunctionHelper.h"
#include "powerups/FunctionManager.h"
#include "services/AnalyticsService.h"
#include "services/CmpManager.h"
#include "services/LocalAdNetwork.h"
#include "services/QuorilAds.h"
#include "services/QuorilBehaviour.h"
#include "services/QuorilDataManager.h"
#include "ui/OpenPanels.h"

namespace app {

using nlohmann::ordered_json;

namespace {

// The array has one entry per slot, so a position in it is the slot number. An empty slot is
// written as 0 instead of being left out: a layer of three slots with item 7 in slot 1 gives [0,
// 7, 0].
ordered_json LayerIds(const game::ContainerLayer& layer) {
  ordered_json ids = ordered_json::array();
  for (int slot = 0; slot < layer.Capacity(); ++slot) {
    const game::Item* item = layer.GetItemByIndex(slot);
    ids.push_back(item != nullptr ? item->ItemId() : 0);
  }
  return ids;
}

// Layers on the shelf go through LayerIds and show their empty slots as 0; layers still waiting
// are written from their item lists as they stand.
ordered_json Container(const game::BaseContainer& c) {
  ordered_json layers = ordered_json::array();
  for (const game::ContainerLayer* layer : c.ContainerLayerList()) layers.push_back(LayerIds(*layer));
  ordered_json queue = ordered_json::array();
  for (const game::ItemsInLayer& waiting : c.WaitItemsInLayerList()) queue.push_back(waiting.items);
  const engine::Vec3 p = c.GetNode().Position();
  const game::ContainerLock* lock = c.GetContainerLock();
  // A braced list becomes a JSON object when each element is a pair that starts with a string, and
  // an array otherwise; this is why {p.x, p.y} comes out as [x, y]. The lock's count is written
  // only while the container is still locked, so a lock with 2 left gives 2, and an opened
  // container gives null even if its lock object remains.
  return {{"index", c.Index()},
          {"row", c.CurrentPoint().row},
          {"column", c.CurrentPoint().column},
          {"type", static_cast<int>(c.Type())},
          {"moveType", static_cast<int>(c.MoveType())},
          {"unlocked", c.IsUnlocked()},
          {"position", {p.x, p.y}},
          {"layers", layers},
          {"queue", queue},
          {"lock", lock != nullptr && !c.IsUnlocked() ? ordered_json(lock->RemainUnlockCount()) : ordered_json()}};
}

// How the attempt ended: "passed", the fail reason, or null while it runs.
ordered_json Ended(const game::GameManager* flow) {
  // Empty braces make a JSON null, so a missing flow reads the same as an attempt still running;
  // gameStatus is then Idle.
  if (flow == nullptr) return {};
  if (flow->GetStatus() == game::GameStatus::LevelPassed) return "passed";
  // The reason is read only in the LevelFailed state, so whatever it holds at other times stays
  // out of the dump.
  if (flow->GetStatus() == game::GameStatus::LevelFailed) return game::ToString(flow->LastLevelFailReason());
  return {};
}

// Per function of the bar: its stock, unlock level and whether its button would act now.
ordered_json Functions() {
  ordered_json all = ordered_json::object();
  const game::UIManager* screen = game::UIManager::TryInstance();
  // Without a screen or its bar each function is reported as not usable, while its stock and
  // unlock level are still read from the function classes.
  const game::FunctionBar* bar = screen != nullptr ? screen->Layout().functionBar : nullptr;
  // Each kind the bar lists must have a name, since the name is dereferenced here as the key
  // without a check.
  for (game::FunctionType type : game::FunctionBar::Kinds())
    all[*game::FunctionTypeName(type)] = {{"stock", game::FunctionManager::Instance()->GetFunctionAmount(type)},
                                          {"unlockLevel", game::FunctionHelper::GetUnlockLevel(type)},
                                          {"usable", bar != nullptr && bar->IsUsableNow(type)}};
  return all;
}

// Null stands both for a missing manager and for one that has no last hint. A kind other than Win
// is written as "suggestion".
ordered_json Hint() {
  const game::HintManager* hints = game::HintManager::TryInstance();
  if (hints == nullptr || !hints->LastHint()) return {};
  const game::HintManager::Shown& shown = *hints->LastHint();
  return {{"from", {shown.move.fromIndex, shown.move.fromSlot}},
          {"to", shown.move.toIndex},
          {"kind", shown.kind == game::HintKind::Win ? "win" : "suggestion"},
          {"frame", shown.frame}};
}

// The running level guide: its level and step, and the move it allows (layout indexes, as drags
// name them); null while no guide runs.
ordered_json Guide(const game::GoodsSortLevel* board, const game::GameManager* flow) {
  const game::GuideManager* guide = game::GuideManager::TryInstance();
  // The step comes from the flow, so a step that is not null implies a flow that is not null; the
  // return below relies on this when it reads currentLevel.
  const game::GuideStep* step = flow != nullptr ? flow->CurrentGuideStep() : nullptr;
  if (guide == nullptr || step == nullptr || !guide->IsShowHandGuide()) return {};
  // A guide step names containers by their place in the board's list, while the dump gives the
  // container's own Index(). If list place 2 holds a container whose Index() is 5, the result is
  // 5. With no board or no such container, the list place is passed through unchanged.
  auto layoutIndex = [board](int listIndex) {
    const game::BaseContainer* c = board != nullptr ? board->GetContainerByIndex(listIndex) : nullptr;
    return c != nullptr ? c->Index() : listIndex;
  };
  return {{"level", flow->currentLevel},
          {"step", guide->CurrentGuideStepIndex()},
          {"from", {layoutIndex(step->guideStartContainerIndex), step->guideStartItemIndex}},
          {"to", layoutIndex(step->guideEndContainerIndex)}};
}

// The introductions shown so far: per family the levels and what each introduced.
ordered_json Introductions() {
  // Both families are handled alike: walk the records, keep those gone through, look up the
  // setting by the record's level, then sort.
  ordered_json functions = ordered_json::array(), elements = ordered_json::array();
  const game::FunctionGuideManager* fm = game::FunctionGuideManager::Instance();
  for (const auto& [key, record] : fm->FunctionGuideRecordDataInfoByLevel()) {
    // A record can exist for an introduction that was not gone through; only the flag counts.
    if (!record.isThroughGuide) continue;
    // A record may have no setting for its level; it is still listed, with an empty name.
    const game::FunctionGuideConfigSetting* setting = fm->GetFunctionGuideConfigSettingByLevel(record.level);
    functions.push_back(
        {{"level", record.level},
         {"function", setting != nullptr ? game::FunctionTypeName(setting->functionType).value_or("") : ""}});
  }
  const game::GameElementGuideManager* em = game::GameElementGuideManager::Instance();
  for (const auto& [key, record] : em->GameElementGuideRecordDataInfoByLevel()) {
    if (!record.isThroughGuide) continue;
    const game::GameElementGuideConfigSetting* setting = em->GetGameElementGuideConfigSettingByLevel(record.level);
    elements.push_back(
        {{"level", record.level}, {"element", setting != nullptr ? game::GameElementTypeName(setting->element) : ""}});
  }
  // Sorting by level keeps the output independent of the order in which the records are iterated.
  // std::sort is not stable, so entries sharing a level would have no fixed order between them.
  const auto byLevel = [](const ordered_json& a, const ordered_json& b) { return a["level"] < b["level"]; };
  std::sort(functions.begin(), functions.end(), byLevel);
  std::sort(elements.begin(), elements.end(), byLevel);
  return {{"functions", functions}, {"elements", elements}};
}

// The selected environment and shelf style, and per item whether it is open, unlocked and how
// many of its videos were watched.
ordered_json Looks() {
  ordered_json looks;
  for (const auto& [key, type] : {std::pair{"environments", game::ManagementModuleType::Environment},
                                  std::pair{"containers", game::ManagementModuleType::Container}}) {
    // A new array for each family, so the items of the first do not carry over into the second.
    ordered_json items = ordered_json::array();
    for (const game::BaseUnlockInfo& info : game::ManagementModuleHelper::GetAllItemList(type))
      items.push_back({{"id", info.id},
                       {"open", game::ManagementModuleHelper::IsOpen(type, info.id)},
                       {"unlocked", game::ManagementModuleHelper::IsUnlocked(type, info.id)},
                       {"videoProgress", game::ManagementModuleHelper::GetUnlockProgress(type, info.id)}});
    // The singular key holds the selected id and the plural one the item list. Wrapping the
    // literal in std::string makes this compare the text and not two pointers.
    looks[key == std::string("environments") ? "environment" : "container"] =
        game::ManagementModuleHelper::GetSelectedItemId(type);
    looks[key] = items;
  }
  return looks;
}

// Keeps "no value" apart from zero: an empty optional becomes null, while 0 stays 0.
ordered_json OrNull(std::optional<int> value) { return value ? ordered_json(*value) : ordered_json(); }

// The reward features: the sign-in day to claim next (1..7), claims in all and whether a claim
// is open now; the wheel's free spins, the video spins left today (null: no limit) and the slot
// of this run's last spin; each chest's progress and threshold; the piggy bank's coins and
// whether it can be broken.
ordered_json Chest(game::StageChestType type) {
  // The threshold comes from the manager, but the progress comes from the helper. Without a
  // manager the progress is still written, the condition is null and canOpen is false without
  // asking the helper.
  const game::StageChestManager* chests = game::StageChestManager::TryInstance();
  return {{"current", game::StageChestHelper::GetCurrentValue(type)},
          {"condition", chests != nullptr ? ordered_json(chests->GetChestCondition(type)) : ordered_json()},
          {"canOpen", chests != nullptr && game::StageChestHelper::CanOpenChest(type)}};
}

ordered_json Rewards() {
  ordered_json rewards;
  const game::LuckyWheelManager* wheel = game::LuckyWheelManager::TryInstance();
  // The counter is zero-based: 0 gives day 1 and 6 gives day 7, so the range 1..7 holds only while
  // the counter stays within 0..6.
  rewards["signIn"] = {{"day", game::DailySignInDataManager::GetWeekDayCount() + 1},
                       {"total", game::DailySignInDataManager::GetTotalDayCount()},
                       {"canClaim", game::DailySignInHelper::IsCanDailySignIn()}};
  // The free spins need no wheel manager. The other two do, so a null videoLeft can mean either no
  // limit or no manager.
  rewards["wheel"] = {
      {"free", game::LuckyWheelDataManager::GetLuckyWheelCount()},
      {"videoLeft", wheel != nullptr ? OrNull(game::LuckyWheelHelper::VideoSpinsLeft(wheel->GetSettings())) : nullptr},
      {"lastSlot", wheel != nullptr ? OrNull(wheel->LastSlot()) : nullptr}};
  rewards["chests"] = {{"level", Chest(game::StageChestType::Level)}, {"star", Chest(game::StageChestType::Star)}};
  rewards["piggyBank"] = {{"coins", game::PiggyBankHelper::GetPiggyBankCoin()},
                          {"canBreak", game::PiggyBankHelper::IsPiggyBankCanOpen()}};
  return rewards;
}

// The store's keys are unique and in order, so they are laid out as they come: adding each to the
// ordered object would search all the keys before it.
ordered_json Prefs(const engine::PreferenceStore& prefs) {
  // The pair type, const key included, matches the element type of ordered_json's object, which
  // lets the whole range be handed over at once.
  std::vector<std::pair<const std::string, ordered_json>> members;
  // Entries are moved from, so this relies on All() returning a list of its own and not exposing
  // the store's live entries. The visitor keeps each value's type: a saved number stays a number
  // and a saved string stays a string.
  for (auto& entry : prefs.All())
    std::visit([&](auto& v) { members.emplace_back(std::move(entry.key), std::move(v)); }, entry.value);
  // The values are moved into the object; the keys are const and are therefore copied.
  return ordered_json::object_t(std::make_move_iterator(members.begin()), std::make_move_iterator(members.end()));
}

// A track: whether the player can play it now, and its completed levels in ascending order.
ordered_json ChallengeTrack(const game::ChallengeLevelManager& challenges, game::ChallengeLevelType type) {
  const game::BaseChallengeLevelManager* track = challenges.Track(type);
  std::vector<int> completed = track != nullptr ? track->CompletedLevels() : std::vector<int>{};
  std::sort(completed.begin(), completed.end());
  // The null check comes first, then the feature as a whole must be open and this track unlocked.
  // A missing track also gives an empty completed list.
  const bool available =
      track != nullptr && challenges.IsChallengeLevelFunctionOpen() && challenges.IsChallengeLevelTypeUnlocked(type);
  return {{"available", available}, {"completed", completed}};
}

// The key "superHard" and the type text "superhard" are spelled differently; the text comes from
// TrackTypeName, which replays also use. In a normal level, or without a flow, current stays null.
ordered_json Challenge(const game::GameManager* flow) {
  const game::ChallengeLevelManager& challenges = *game::ChallengeLevelManager::Instance();
  ordered_json current;
  if (flow != nullptr && flow->currentLevelType != game::LevelType::Normal)
    current = {{"type", TrackTypeName(flow->currentLevelType)}, {"level", flow->currentLevel}};
  return {{"hard", ChallengeTrack(challenges, game::ChallengeLevelType::Hard)},
          {"superHard", ChallengeTrack(challenges, game::ChallengeLevelType::SuperHard)},
          {"current", current}};
}

// Each offered booster's paid and free stock, and whether the open selector has it chosen.
ordered_json Boosters(engine::Engine& engine) {
  // Stays empty when no selector is open, so each booster then reads as not chosen. The list is
  // assigned and not appended, so with several selectors the last one listed would count.
  std::vector<game::BoosterType> chosen;
  for (game::BasePanel* panel : game::OpenPanels::List(engine))
    if (auto* selector = dynamic_cast<game::LevelStartBoosterSelectorPanel*>(panel))
      chosen = selector->ItemBar()->GetSelectedBoosterTypes();
  const game::BoosterManager* boosters = game::BoosterManager::Instance();
  ordered_json all = ordered_json::object();
  for (game::BoosterType type : game::ConfigManager::Instance()->BoosterTypes()) {
    const auto name = game::BoosterConstants::TypeName(type);
    // Boosters without a name have no key to go under and are left out.
    if (!name) continue;
    all[std::string(*name)] = {{"stock", boosters->GetBoosterAmount(type)},
                               {"free", boosters->GetFreeBoosterAmount(type)},
                               {"chosen", std::find(chosen.begin(), chosen.end(), type) != chosen.end()}};
  }
  return all;
}

// The boosters whose showers still run on the board, by name.
ordered_json ActiveBoosters(const game::GoodsSortLevel* board) {
  // Created as an array so that no board, or no running shower, gives [] and not null.
  ordered_json names = ordered_json::array();
  if (board != nullptr)
    for (game::BoosterType type : board->InBoosterList())
      if (const auto name = game::BoosterConstants::TypeName(type)) names.push_back(std::string(*name));
  return names;
}

// Adds two keys to the object the ads service returns. DumpState must return an object or null,
// since indexing another JSON type by a string throws, and a "mode" or "overlay" key of its own
// would be overwritten.
ordered_json AdsState() {
  ordered_json ads = game::QuorilAds::Instance()->DumpState();
  ads["mode"] = game::LocalAdNetwork::Instance()->Mode().ToString();
  ads["overlay"] = game::LocalAdNetwork::Instance()->IsOverlayShowing();
  return ads;
}

ordered_json ServicesState(const engine::Engine& engine) {
  const game::AnalyticsService& analytics = game::AnalyticsService::Instance();
  const game::QuorilBehaviour* behaviour = game::QuorilBehaviour::TryInstance();
  const game::CmpManager* cmp = game::CmpManager::TryInstance();
  const game::AnalyticsService::Consent consent = analytics.GetConsent();
  ordered_json launch = ordered_json::object();
  // The launch times are dumped as the saved strings, with "0" where nothing is saved; the
  // counters below come from their getters.
  for (const char* key : {game::QuorilConstants::FIRST_LAUNCH_GAME_TIME, game::QuorilConstants::LAST_LAUNCH_GAME_TIME})
    launch[key] = engine.prefs.GetString(key, "0");
  // The counters as the game reads them, with their defaults where nothing is saved yet.
  using Data = game::QuorilDataManager;
  launch[game::QuorilConstants::TODAY_LAUNCH_GAME_COUNT] = Data::GetTodayLaunchGameCount();
  launch[game::QuorilConstants::TOTAL_LAUNCH_GAME_COUNT] = Data::GetTotalLaunchGameCount();
  launch[game::QuorilConstants::TOTAL_LAUNCH_DAY_COUNT] = Data::GetTotalLaunchDayCount();
  launch[game::QuorilConstants::CONTINUOUS_LOGIN_DAYS] = Data::GetContinuousLoginDays();
  // The two consent fields have separate sources: consent is what the analytics service holds,
  // consentStatus is the consent manager's state. They can differ, and their fallbacks are spelled
  // "unknown" and "Unknown".
  return {{"started", behaviour != nullptr && behaviour->IsInitialized()},
          {"analyticsStarted", analytics.IsStarted()},
          {"queuedEvents", analytics.QueuedCount()},
          {"writtenEvents", analytics.WrittenCount()},
          {"consent", consent == game::AnalyticsService::Consent::Granted    ? "granted"
                      : consent == game::AnalyticsService::Consent::Declined ? "declined"
                                                                             : "unknown"},
          {"consentStatus", cmp != nullptr ? game::ToString(cmp->Status()) : "Unknown"},
          {"launch", launch}};
}

}  // namespace

// Indents by one space and writes non-ASCII characters as they are, not as escapes. The replace
// handler matters because the default one throws on invalid UTF-8.
std::string JsonText(const ordered_json& json) {
  return json.dump(1, ' ', false, ordered_json::error_handler_t::replace);
}

// The flow may be null, as when no GameManager exists; the builders that take it check for that
// themselves.
ordered_json BuildStateDump(engine::Engine& engine, const game::GameManager* flow) {
  ordered_json j;
  j["frame"] = engine.time.frameCount;
  j["scene"] = engine.scenes.ActiveScene();
  const game::GameLevelManager* levels = game::GameLevelManager::TryInstance();
  const game::GoodsSortLevel* board = levels != nullptr ? levels->CurrentLevelModel() : nullptr;
  j["levelStatus"] = board != nullptr ? game::ToString(board->LevelStatus()) : "Initializing";
  j["countdown"] = board != nullptr ? board->Countdown() : 0;
  j["totalTime"] = board != nullptr ? board->TotalTime() : 0;
  j["starCount"] = board != nullptr ? board->StarCount() : 0;
  j["showStarCount"] = board != nullptr ? board->ShowStarCount() : 0;
  j["comboCount"] = board != nullptr ? board->ComboCount() : 0;
  j["comboCountdown"] = board != nullptr ? board->ComboCountdown() : 0.0f;
  j["isTimeFreeze"] = board != nullptr && board->IsTimeFreeze();
  j["activeBoosters"] = ActiveBoosters(board);
  j["isDoubleStar"] = board != nullptr && board->IsDoubleStarBooster();
  j["ended"] = Ended(flow);
  // Starts as an array so that a missing board gives an empty list, which readers can loop over
  // without a null check.
  ordered_json containers = ordered_json::array();
  if (board != nullptr)
    for (const game::BaseContainer* c : board->IdleContainerList()) containers.push_back(Container(*c));
  j["containers"] = containers;
  j["gameStatus"] = game::ToString(flow != nullptr ? flow->GetStatus() : game::GameStatus::Idle);
  j["prefs"] = Prefs(engine.prefs);
  j["boosters"] = Boosters(engine);
  j["panels"] = game::OpenPanels::Names(engine);
  j["buttons"] = game::OpenPanels::PressableButtons(engine);
  j["functions"] = Functions();
  j["hint"] = Hint();
  j["guide"] = Guide(board, flow);
  j["introductions"] = Introductions();
  j["looks"] = Looks();
  j["rewards"] = Rewards();
  j["ads"] = AdsState();
  j["services"] = ServicesState(engine);
  j["challenge"] = Challenge(flow);
  return j;
}

}  // namespace app
