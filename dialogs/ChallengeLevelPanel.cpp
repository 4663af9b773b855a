/*
 * Shows challenge levels as tabs of scrolling cells and lets the player buy, unlock by video or
 * start one. The first Show builds the tabs, pages and cells; later calls reuse them, and
 * RefreshAll rewrites texts, colours and button visibility from the challenge manager. Nodes are
 * kept as handles in _tabs and _cells, and child names link BuildPage, which makes the parts, to
 * the refresh methods, which find them again. A purchase or a watched video changes the manager's
 * state and then redraws everything, while a start goes out through the play callback.
 */
#include "dialogs/ChallengeLevelPanel.h"

#include <fmt/format.h>
#include <algorithm>

#include "content/ChallengeLevelManager.h"
#include "economy/CoinEvents.h"
#include "economy/CoinManager.h"
#include "economy/RewardHelper.h"
#include "economy/RewardManager.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Image.h"
#include "engine/Phrase.h"
#include "engine/ScrollList.h"
#include "engine/Text.h"
#include "ui/ClickSound.h"
#include "ui/RevealAnimations.h"
#include "ui/SlicedImage.h"
#include "ui/ThemeWidgets.h"
#include "ui/VideoStatusIcon.h"

namespace game {
namespace {

// Refresh chooses among these: kNotOpenBg until the opening rule is met, kCompletedBg after
// completion, and kOpenBg for the rest, including an opened level that still has to be paid for.
constexpr engine::Color kOpenBg = engine::Color::FromBytes(0xF3, 0xE0, 0xC0);
constexpr engine::Color kCompletedBg = engine::Color::FromBytes(0xC8, 0xEE, 0xC0);
constexpr engine::Color kNotOpenBg = engine::Color::FromBytes(0xC9, 0xC2, 0xB8);
constexpr float kCellTextSize = 30;
constexpr float kNumberTextSize = 44;
constexpr float kStateTextSize = 24;
constexpr float kPrizeTextSize = 24;
constexpr float kPlayTextSize = 25;
constexpr float kProgressWidth = 420;

const ChallengeLevelManager& Challenges() { return *ChallengeLevelManager::Instance(); }

// Names the cell's node and prefixes its buttons: level 12 of the Hard track gives Hard12 and
// Hard12PlayBtn. Refresh finds the buttons through the same function, so the format can change
// only here.
std::string CellName(ChallengeLevelType type, int level) {
  return ChallengeLevelPanel::TrackName(type) + std::to_string(level);
}

// What opens a level that is not opened yet.
engine::Phrase OpenRule(const BaseChallengeLevelInfo& info) {
  switch (info.openType) {
    case OpenType::Level: return engine::Phrase::Term("Common/Level/Locked", {info.openCondition});
    case OpenType::HardLevel: return engine::Phrase::Term("Function/Challenge/Open/HardLevel", {info.openCondition});
    case OpenType::Default: break;
  }
  // A level with no opening rule gets an empty phrase, which leaves its State text blank.
  return {};
}

// What makes a track available, said to the player while it is not.
engine::Phrase Availability(ChallengeLevelType type) {
  using engine::Phrase;
  const ChallengeLevelManager& challenges = Challenges();
  // The feature as a whole is asked first, since a track's own rule can't help while the feature
  // is closed.
  if (!challenges.IsChallengeLevelFunctionOpen())
    return Phrase::Term("Function/Challenge/Closed/Feature", {challenges.GetChallengeLevelFunctionOpenCondition()});
  const int condition = challenges.GetChallengeLevelUnlockConditionByType(type);
  const bool reach = challenges.GetChallengeLevelUnlockActionTypeByType(type) == ChallengeLevelUnlockActionType::Reach;
  switch (challenges.GetChallengeLevelUnlockTypeByType(type)) {
    case ChallengeLevelUnlockType::Normal:
      return Phrase::Term(reach ? "Function/Challenge/Closed/ReachLevel" : "Function/Challenge/Closed/PassLevel",
                          {condition});
    case ChallengeLevelUnlockType::Hard:
      // The text counts levels to complete. Reaching hard level 6 takes 5 completions, so a Reach
      // condition of 6 is shown as 5; ShowProgress subtracts the same way, and the two must agree.
      return Phrase::Term("Function/Challenge/Closed/Hard", {reach ? condition - 1 : condition});
    case ChallengeLevelUnlockType::SuperHard:
      return Phrase::Term("Function/Challenge/Closed/SuperHard", {reach ? condition - 1 : condition});
    case ChallengeLevelUnlockType::None: break;
  }
  return {};
}

// A first completion's prizes, one row each: the kind's picture and "+N", or "+N Name" for a
// kind without a picture.
void MakePrizes(engine::Node* cell, const std::vector<RewardInfo>& rewards) {
  engine::Node* prizes = ThemeWidgets::MakeNode(cell, "Prizes", {0, 8});
  // Centres the rows on the Prizes node: three rewards give top = 30 and rows at 30, 0 and -30.
  const float rowStep = 30, top = (static_cast<float>(rewards.size()) - 1) * rowStep / 2;
  for (size_t k = 0; k < rewards.size(); ++k) {
    const RewardInfo& reward = rewards[k];
    const RewardConfig* config = RewardManager::FindRewardConfig(reward.Type());
    if (config == nullptr) {
      engine::LogWarn("ChallengeLevelPanel: prize kind {} has no reward configuration",
                      RewardHelper::TypeName(reward.Type()));
      // Row positions come from k, so the other prizes keep their places when one is skipped.
      continue;
    }
    engine::Node* row =
        ThemeWidgets::MakeNode(prizes, "Prize" + std::to_string(k), {0, top - static_cast<float>(k) * rowStep});
    if (!config->RewardImage().empty()) {
      ThemeWidgets::MakeIcon(row, "Icon", config->RewardImage(), {-34, 0}, {30, 30});
      ThemeWidgets::MakeText(row, "Count", fmt::format("+{}", reward.RewardCount()), {18, 0}, {90, 30}, kPrizeTextSize,
                             Theme::TEXT_DARK, true);
    } else {
      ThemeWidgets::MakeText(row, "Count", "", {}, {ChallengeLevelPanel::CELL_WIDTH - 6, 30}, kPrizeTextSize,
                             Theme::TEXT_DARK, true)
          ->SetPhrase(engine::Phrase::Term("Function/Challenge/Prize",
                                           {reward.RewardCount(), engine::Phrase::Term(config->Name())}));
    }
  }
}

// How many of the challenge levels that open a closed track are done: "3 of 5 hard levels", with
// a bar; hidden for a track that opens otherwise (or is open).
void ShowProgress(engine::Node& progress, ChallengeLevelType type) {
  const ChallengeLevelManager& challenges = Challenges();
  // RefreshTab passes None for a track that is already available, which hides the bar without
  // asking for a rule.
  const ChallengeLevelUnlockType rule = type == ChallengeLevelType::None ? ChallengeLevelUnlockType::None
                                                                          : challenges.GetChallengeLevelUnlockTypeByType(type);
  const bool counted = challenges.IsChallengeLevelFunctionOpen() &&
                       (rule == ChallengeLevelUnlockType::Hard || rule == ChallengeLevelUnlockType::SuperHard);
  progress.SetActive(counted);
  if (!counted) return;
  const bool reach = challenges.GetChallengeLevelUnlockActionTypeByType(type) == ChallengeLevelUnlockActionType::Reach;
  // A Reach condition of 6 needs 5 completions, and 3 done fill the bar to 0.6. The lower limit of
  // 1 covers a Reach condition of 1, which would otherwise divide by zero below.
  const int needed = std::max(1, challenges.GetChallengeLevelUnlockConditionByType(type) - (reach ? 1 : 0));
  // Capped so that extra completions don't read as "7 of 5".
  const int done = std::min(challenges.GetCompletedLevelByUnlockType(rule), needed);
  progress.Find("Fill")->GetComponent<engine::Image>()->fillAmount =
      static_cast<float>(done) / static_cast<float>(needed);
  ThemeWidgets::FindText(progress, "Text")
      ->SetTerm(rule == ChallengeLevelUnlockType::Hard ? "Function/Challenge/Progress/Hard"
                                                       : "Function/Challenge/Progress/SuperHard",
                {done, needed});
}

// Shared by RefreshTab and ClickPlay, so a track whose list is hidden can't be started from
// either.
bool IsAvailable(ChallengeLevelType type) {
  return Challenges().IsChallengeLevelFunctionOpen() && Challenges().IsChallengeLevelTypeUnlocked(type);
}

// A child that isn't found is skipped without a message, so a misspelt name shows up only as a
// part that never changes.
void SetActive(engine::Node& cell, const std::string& child, bool active) {
  if (engine::Node* node = cell.Find(child)) node->SetActive(active);
}

}  // namespace

// The result becomes part of node names such as HardTabBtn and HardPage as well as cell and button
// names, so it is an identifier and not text for the player.
std::string ChallengeLevelPanel::TrackName(ChallengeLevelType type) {
  return type == ChallengeLevelType::SuperHard ? "SuperHard" : type == ChallengeLevelType::Hard ? "Hard" : "None";
}

void ChallengeLevelPanel::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(PREFAB, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* panel = e.world.CreateNode("ChallengeLevelPanel", parent);
    ThemeWidgets::Backdrop(panel);
    engine::Node* window = ThemeWidgets::Window(panel, {0, 0}, {680, 1120}, "Function/Challenge/Title");
    ThemeWidgets::MakeCloseButton(window, {312, 540});
    // Tabs and Pages start empty because the tracks come from the settings, which Build reads on
    // the first Show.
    ThemeWidgets::MakeNode(window, "Tabs", {0, 440});
    ThemeWidgets::MakeNode(window, "Pages");
    panel->AddComponent<ChallengeLevelPanel>();
    panel->SetActive(false);
    return panel;
  });
}

void ChallengeLevelPanel::Awake() {
  engine::Button* close = ThemeWidgets::FindButton(GetNode(), "Window/CloseBtn");
  if (close == nullptr) {
    engine::LogError("ChallengeLevelPanel: the layout lacks its close button");
    return;
  }
  ClickSound::Bind(close, [this] { Hide(); });
  _coinChanged = CoinEvents::Instance().CoinChanged.Subscribe([this](int) {
    // A closed panel skips the work, since Show refreshes everything when it opens.
    if (IsOpen()) RefreshAll();  // a price may come into reach or out of it
  });
}

// Opens the panel on the track asked for, or on the first tab when that track has none. The cells
// must be built before they are refreshed, and the tabs must exist before one can be matched.
void ChallengeLevelPanel::Show(ChallengeLevelType type) {
  Open();
  if (!_isBuilt) Build();
  RefreshAll();
  size_t tab = 0;
  for (size_t i = 0; i < _tabs.size(); ++i) {
    if (_tabs[i].type == type) tab = i;
    // Scrolling happens only on opening, so a refresh after a purchase leaves each list where the
    // player had it.
    ScrollToNextLevel(_tabs[i]);
  }
  SelectTab(tab);
  engine::Node* window = GetNode().Find("Window");
  RevealAnimations::Prepare(window);
  RevealAnimations::Pop(window, 1.05f, 0.2, 0.1);
}

void ChallengeLevelPanel::Hide() {
  // Read before the base class closes the panel, so the callback runs once per closing and a Hide
  // on a closed panel doesn't report again.
  const bool wasOpen = IsOpen();
  RevealAnimations::Stop(GetNode().Find("Window"));
  BasePanel::Hide();
  if (wasOpen && _hideCallback) _hideCallback();
}

// None is the answer while no tab exists, for example before the first Show.
ChallengeLevelType ChallengeLevelPanel::ActiveTrack() const {
  return _activeTab < _tabs.size() ? _tabs[_activeTab].type : ChallengeLevelType::None;
}

// The tabs and pages, once: one per configured track, in the settings' order.
void ChallengeLevelPanel::Build() {
  _isBuilt = true;
  const ChallengeLevelSettings* settings = Challenges().GetSettings();
  if (settings == nullptr) return;
  engine::Node* window = GetNode().Find("Window");
  engine::Node* tabs = window->Find("Tabs");
  const auto& configs = settings->challengeLevelConfigs;
  const float tabWidth = 300, gap = 20;
  // Centres the row of tabs: two tracks span 2 * 320 - 20 = 620, so left = -310 + 150 = -160 and
  // the buttons stand at -160 and 160.
  const float left = -(static_cast<float>(configs.size()) * (tabWidth + gap) - gap) / 2 + tabWidth / 2;
  for (size_t i = 0; i < configs.size(); ++i) {
    const ChallengeLevelType type = configs[i].Type();
    engine::Button* button = ThemeWidgets::MakeButton(tabs, TrackName(type) + "TabBtn", ButtonStyle::Orange,
                                                      {left + static_cast<float>(i) * (tabWidth + gap), 0},
                                                      {tabWidth, 80}, configs[i].Name());
    ThemeWidgets::Label(button)->fontSize = Theme::BODY_SIZE;  // room for the longer track names
    ThemeWidgets::MakeMark(&button->GetNode(), {tabWidth / 2 - 14, 30});
    // The index is captured and not a reference to the tab, because _tabs is still growing in this
    // loop and may move its elements.
    button->onClick = [this, i] {
      ClickSound::Play();
      // The campaign may have moved on since the last draw, so the page is brought up to date
      // before it is shown.
      RefreshAll();
      SelectTab(i);
    };
    engine::Node* page = ThemeWidgets::MakeNode(window->Find("Pages"), TrackName(type) + "Page");
    // Handles are kept instead of pointers, and later uses look the node up in the world and check
    // the result.
    _tabs.push_back({type, button->GetNode().Handle(), page->Handle()});
    BuildPage(_tabs.back());
  }
}

// Gives the page two faces, a closed notice with its progress bar and the grid of levels;
// RefreshTab decides which one shows.
void ChallengeLevelPanel::BuildPage(const Tab& tab) {
  engine::Node* page = GetEngine().world.Get(tab.page);
  // A closed track says what opens it and, for a count of challenge levels, how far along it is.
  ThemeWidgets::MakeText(page, "Closed", "", {0, 30}, {560, 200}, Theme::BODY_SIZE, Theme::TEXT_DARK, true);
  engine::Node* progress = ThemeWidgets::MakeNode(page, "Progress", {0, -120});
  ThemeWidgets::MakeBar(progress, {}, {kProgressWidth, 30}, {kProgressWidth, 30}, {0, 0, 0, 0.25f},
                       Theme::Colors(ButtonStyle::Green).face);
  ThemeWidgets::MakeText(progress, "Text", "", {0, -50}, {600, 44}, Theme::SMALL_SIZE);
  auto* view = ThemeWidgets::MakeNode(page, "Levels", {0, VIEW_TOP - VIEW_HEIGHT / 2})
                   ->AddComponent<engine::ScrollList>();
  view->size = {COLUMNS * COLUMN_STEP + 20, VIEW_HEIGHT};
  engine::Node* grid = ThemeWidgets::MakeNode(&view->GetNode(), "Grid");
  view->content = grid->Handle();
  const std::vector<BaseChallengeLevelInfo>* infos = Challenges().GetAllItemList(tab.type);
  // Everything RefreshTab looks up by name exists by this point, so a track without a level list
  // can still be refreshed.
  if (infos == nullptr) return;
  // Rounds up so that a part-filled last row counts: with 4 columns, 9 levels would give (9 + 3) /
  // 4 = 3 rows.
  const size_t rows = (infos->size() + COLUMNS - 1) / COLUMNS;
  view->contentHeight = static_cast<float>(rows) * ROW_STEP;
  view->SetScrollOffset(0);
  for (size_t i = 0; i < infos->size(); ++i) {
    const int level = (*infos)[i].id;
    // Centres the columns on zero: 4 of them would lie at -1.5, -0.5, 0.5 and 1.5 steps.
    const float x = (static_cast<float>(i % COLUMNS) - (COLUMNS - 1) / 2.0f) * COLUMN_STEP;
    // Rows run downwards, the first one centred half a step below the grid's origin so that its
    // cells start at the top edge.
    const float y = -(static_cast<float>(i / COLUMNS) + 0.5f) * ROW_STEP;
    const std::string name = CellName(tab.type, level);
    engine::Node* cell = ThemeWidgets::MakeNode(grid, name, {x, y});
    ThemeWidgets::MakeBox(cell, "Bg", {}, {CELL_WIDTH, CELL_HEIGHT}, kOpenBg, 22);
    ThemeWidgets::MakeText(cell, "Number", std::to_string(level), {0, 58}, {130, 48}, kNumberTextSize, Theme::TEXT_DARK,
                           true);
    // Two lines of room between the number and the buttons, for a rule or best score that runs long.
    ThemeWidgets::MakeText(cell, "State", "", {0, 8}, {CELL_WIDTH - 8, 58}, kStateTextSize, Theme::TEXT_DARK, true);
    // Prizes share the middle of the cell with the State text. Refresh shows them only for an
    // unlocked level not yet completed, when State is blank, so the two don't overlap.
    MakePrizes(cell, (*infos)[i].rewards);
    // All four buttons take the same spot, which works because Refresh shows at most one of them
    // at a time.
    const engine::Vec2 at{0, -54}, size{CELL_WIDTH - 14, 56};
    engine::Button* play =
        ThemeWidgets::MakeButton(cell, name + "PlayBtn", ButtonStyle::Green, at, size, "Common/Button/Play");
    engine::Button* buy =
        ThemeWidgets::MakeButton(cell, name + "BuyBtn", ButtonStyle::Gold, at, size, "", "Textures/UI/Coin");
    engine::Button* poor =
        ThemeWidgets::MakeButton(cell, name + "NotEnoughBtn", ButtonStyle::Red, at, size, "", "Textures/UI/Coin");
    engine::Button* video = ThemeWidgets::MakeButton(cell, name + "VideoBtn", ButtonStyle::Blue, at, size, "");
    VideoStatusIcon::AddToButton(video, 36);
    for (engine::Button* button : {buy, poor, video}) ThemeWidgets::Label(button)->fontSize = kCellTextSize;
    ThemeWidgets::Label(play)->fontSize = kPlayTextSize;  // a word, where the others are numbers
    _cells.push_back({tab.type, level, cell->Handle()});
    // The handlers capture an index because later push_back calls may move the cells, and a
    // captured reference would then dangle.
    const size_t index = _cells.size() - 1;
    ClickSound::Bind(play, [this, index] { ClickPlay(_cells[index]); });
    ClickSound::Bind(buy, [this, index, buy] { ClickBuy(_cells[index], buy); });
    // The red button shares the gold one's handler, which leaves the answer to a short balance to
    // PayCoins.
    ClickSound::Bind(poor, [this, index, poor] { ClickBuy(_cells[index], poor); });
    ClickSound::Bind(video, [this, index] { ClickVideo(_cells[index]); });
  }
}

// The list opens with the row of the first level not completed yet near its top.
void ChallengeLevelPanel::ScrollToNextLevel(const Tab& tab) {
  engine::Node* page = GetEngine().world.Get(tab.page);
  const std::vector<BaseChallengeLevelInfo>* infos = Challenges().GetAllItemList(tab.type);
  if (page == nullptr || infos == nullptr) return;
  size_t next = 0;
  while (next < infos->size() && Challenges().IsCompleted(tab.type, (*infos)[next].id)) ++next;
  const size_t row = next / COLUMNS;
  // One earlier row stays in view above: a next level in row 5 scrolls to row 4. Row 0 is treated
  // apart because the index is unsigned and 0 - 1 would wrap round to a huge number.
  page->Find("Levels")->GetComponent<engine::ScrollList>()->SetScrollOffset(
      static_cast<float>(row > 0 ? row - 1 : 0) * ROW_STEP);
}

void ChallengeLevelPanel::SelectTab(size_t tab) {
  if (_tabs.empty()) return;
  // An index out of range falls back to the first tab, so _activeTab always names an existing one
  // after this line.
  _activeTab = tab < _tabs.size() ? tab : 0;
  for (size_t i = 0; i < _tabs.size(); ++i) {
    if (engine::Node* page = GetEngine().world.Get(_tabs[i].page)) page->SetActive(i == _activeTab);
    if (engine::Node* button = GetEngine().world.Get(_tabs[i].button))
      ThemeWidgets::ShowTab(button->GetComponent<engine::Button>(), i == _activeTab);
  }
}

// Redraws every cell and not just the one acted on, because spending coins can turn other cells'
// gold buttons red.
void ChallengeLevelPanel::RefreshAll() {
  for (const Tab& tab : _tabs) RefreshTab(tab);
  for (const Cell& cell : _cells) Refresh(cell);
}

// Availability is asked on every refresh: it follows the campaign and the completed counts.
void ChallengeLevelPanel::RefreshTab(const Tab& tab) {
  engine::Node* page = GetEngine().world.Get(tab.page);
  if (page == nullptr) return;
  const bool available = IsAvailable(tab.type);
  // The list and the closed notice replace each other: an available track gets an empty phrase and
  // no progress bar, a closed one the rule that opens it.
  page->Find("Levels")->SetActive(available);
  ThemeWidgets::FindText(*page, "Closed")->SetPhrase(available ? engine::Phrase() : Availability(tab.type));
  ShowProgress(*page->Find("Progress"), available ? ChallengeLevelType::None : tab.type);
  if (engine::Node* button = GetEngine().world.Get(tab.button))
    SetActive(*button, "Mark", Challenges().IsShowTabNotify(tab.type));
}

// Draws a cell from three answers taken in order: opened, unlocked, completed. An unopened level
// shows only its rule on grey, an opened one its price or video count, an unlocked one Play with
// its prizes, and a completed one Play with the best score. Nothing is cached, so it can be called
// again at any time.
void ChallengeLevelPanel::Refresh(const Cell& cell) {
  engine::Node* node = GetEngine().world.Get(cell.node);
  const ChallengeLevelManager& challenges = Challenges();
  const BaseChallengeLevelInfo* info = challenges.GetChallengeLevelInfoByLevel(cell.type, cell.level);
  // This check has to stay ahead of the lines below, which read info without asking again.
  if (node == nullptr || info == nullptr) return;
  const std::string name = CellName(cell.type, cell.level);
  const bool opened = challenges.IsOpened(cell.type, cell.level);
  const bool unlocked = challenges.IsUnlocked(cell.type, cell.level);
  const bool completed = challenges.IsCompleted(cell.type, cell.level);
  // A level not yet opened doesn't count as locked here, so no price or video button is offered
  // before its rule is met.
  const bool locked = opened && !unlocked;
  const bool byCoins = locked && info->unlockType == UnlockType::Currency;
  // unlockCondition is a price only for a Currency level and a number of videos for a Video level,
  // so canPay has a meaning only together with byCoins.
  const bool canPay = CoinManager::Instance()->CanAfford(info->unlockCondition);
  const BaseChallengeLevelManager* track = challenges.Track(cell.type);
  engine::Phrase state;
  if (!opened)
    state = OpenRule(*info);
  else if (completed)
    state = engine::Phrase::Term("Function/Challenge/Best", {track->GetLevelBestScore(cell.level)});
  node->Find("Bg")->GetComponent<SlicedImage>()->color = !opened ? kNotOpenBg : completed ? kCompletedBg : kOpenBg;
  ThemeWidgets::FindText(*node, "State")->SetPhrase(state);
  SetActive(*node, "Prizes", opened && unlocked && !completed);
  SetActive(*node, name + "PlayBtn", opened && unlocked);
  SetActive(*node, name + "BuyBtn", byCoins && canPay);
  SetActive(*node, name + "NotEnoughBtn", byCoins && !canPay);
  SetActive(*node, name + "VideoBtn", locked && info->unlockType == UnlockType::Video);
  // Both price buttons get the text although at most one is visible, so the right price is there
  // whichever is shown.
  const std::string price = std::to_string(info->unlockCondition);
  for (const char* kind : {"BuyBtn", "NotEnoughBtn"})
    ThemeWidgets::Label(node->Find(name + kind)->GetComponent<engine::Button>())->text = price;
  const ChallengeLevelRecordDataInfo* record = track->GetLevelRecordInfo(cell.level);
  // Reads as videos watched out of videos needed, such as "1/3"; a level with no record yet starts
  // at "0/3".
  ThemeWidgets::Label(node->Find(name + "VideoBtn")->GetComponent<engine::Button>())->text =
      fmt::format("{}/{}", record != nullptr ? record->unlockProgress : 0, info->unlockCondition);
}

// A level is unlocked only once its price is paid.
void ChallengeLevelPanel::ClickBuy(const Cell& cell, engine::Button* button) {
  const ChallengeLevelManager& challenges = Challenges();
  const BaseChallengeLevelInfo* info = challenges.GetChallengeLevelInfoByLevel(cell.type, cell.level);
  // The state is asked again at the press, so a level that is already unlocked isn't charged for
  // twice.
  if (info == nullptr || !challenges.IsOpened(cell.type, cell.level) || challenges.IsUnlocked(cell.type, cell.level))
    return;
  const ChallengeLevelType type = cell.type;
  const int level = cell.level;
  // The unlock is handed to PayCoins and not made here, and a false result ends the click before
  // anything is finished or redrawn. The callback holds copies of type and level, so it doesn't
  // depend on the cell reference.
  if (!PayCoins(info->unlockCondition, button, [type, level] { ChallengeLevelManager::RecordUnlock(type, level); }))
    return;
  // Runs before the redraw so that the cells are drawn from the finished state.
  challenges.FinishRecordedChanges();
  RefreshAll();
}

// Only a video watched to the end counts, once.
void ChallengeLevelPanel::ClickVideo(const Cell& cell) {
  // Copied because the callback runs after this method may have returned, and it should not rely
  // on a reference into _cells.
  const ChallengeLevelType type = cell.type;
  const int level = cell.level;
  WatchVideo(UNLOCK_PLACEMENT, [this, type, level] {
    // One video adds one step, so a level that needs 3 goes from "0/3" to "1/3". The redraw then
    // shows the new count, or Play once the manager reports the level unlocked.
    Challenges().IncreaseUnlockProgress(type, level);
    RefreshAll();
  });
}

void ChallengeLevelPanel::ClickPlay(const Cell& cell) {
  // Asks all three conditions again at the press, since the button's visibility only reflects the
  // last refresh.
  if (!IsAvailable(cell.type) || !Challenges().IsOpened(cell.type, cell.level) ||
      !Challenges().IsUnlocked(cell.type, cell.level))
    return;
  engine::LogInfo("ChallengeLevelPanel: {} {} chosen", TrackName(cell.type), cell.level);
  // The panel doesn't close itself here; the receiver of the callback decides what follows.
  if (_playCallback) _playCallback(cell.type, cell.level);
}

}  // namespace game
