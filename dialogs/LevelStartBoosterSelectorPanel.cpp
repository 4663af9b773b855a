/*
 * Builds and drives the dialog before a level, where boosters are picked. Show stores the level
 * and the booster list, fills the booster row, sets the title and the boss look, and then stacks
 * whatever rows are visible. Play passes on the boosters selected in the row, while play-all
 * passes on the full list by way of a video. The show callback hears of each Show that goes
 * through and of each Hide that closes an open panel.
 */
#include "dialogs/LevelStartBoosterSelectorPanel.h"

#include "dialogs/BoosterItemBar.h"
#include "dialogs/LevelTitle.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "powerups/BoosterManager.h"
#include "ui/ClickSound.h"
#include "ui/RevealAnimations.h"
#include "ui/SlicedImage.h"
#include "ui/ThemeWidgets.h"
#include "ui/VideoStatusIcon.h"

namespace game {
namespace {
constexpr engine::Color kBossRibbon = engine::Color::FromBytes(0xD9, 0x3B, 0x3B);
constexpr engine::Color kBossRibbonEdge = engine::Color::FromBytes(0x8E, 0x1C, 0x1C);
constexpr engine::Color kBossFill = engine::Color::FromBytes(0xFF, 0xE4, 0xDC);
constexpr float kPlayWithItemSpacing = 40;
constexpr float kWellHeight = 250;
// Measured upwards from the middle of the well.
constexpr float kItemsAboveWellCentre = 22;  // the names fill the well's lower part
constexpr float kButtonHeight = 112;
// Lies between neighbouring rows only; the space above the first and below the last has its own
// constants.
constexpr float kRowGap = 26;
constexpr float kBelowRibbon = 92;  // from the window's top edge to its first row
constexpr float kBottomMargin = 44;
}  // namespace

void LevelStartBoosterSelectorPanel::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(PREFAB, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* panel = e.world.CreateNode("LevelStartBoosterSelectorPanel", parent);
    ThemeWidgets::Backdrop(panel);
    // The height is provisional and the rows below get no positions, because Arrange sets both on
    // each Show. The title is empty for the same reason: it depends on the track and the level.
    engine::Node* window = ThemeWidgets::Window(panel, {0, 0}, {640, 800}, "");
    ThemeWidgets::MakeCloseButton(window, {292, 370});
    engine::Node* boss = ThemeWidgets::MakeNode(window, "BossBar");
    ThemeWidgets::MakeBox(boss, "Bg", {}, {260, 54}, kBossRibbon, 26);
    ThemeWidgets::MakeOutlinedText(boss, "Text", "Game/BossLevel/Title", {}, {250, 46}, Theme::SMALL_SIZE);
    ThemeWidgets::MakeText(window, "Hint", "Game/BoosterSelector/Hint", {}, {560, 46}, Theme::SMALL_SIZE);
    // The well holds the items and their names under them.
    engine::Node* well = ThemeWidgets::MakeNode(window, "Well");
    ThemeWidgets::MakeBox(well, "Bg", {}, {580, kWellHeight}, Theme::WELL_FILL, 34);
    ThemeWidgets::MakeNode(well, "BoosterItemBar", {0, kItemsAboveWellCentre})->AddComponent<BoosterItemBar>();
    ThemeWidgets::MakeButton(window, "PlayBtn", ButtonStyle::Green, {}, {440, kButtonHeight}, "Common/Button/Play");
    engine::Button* all = ThemeWidgets::MakeButton(window, "PlayWithAllBoosterBtn", ButtonStyle::Blue, {},
                                                   {440, kButtonHeight}, "Game/BoosterSelector/PlayAll");
    VideoStatusIcon::Create(ThemeWidgets::MakeNode(&all->GetNode(), "VideoIcon", {-165, 4}), 64);
    // The label between the video icon and the booster pictures, which keep clear of the edge.
    engine::Text* label = ThemeWidgets::Label(all);
    // The label is 184 wide around -35 and so covers x from -127 to 57. Three pictures, 44 wide
    // and 40 apart around 130, begin at 68, just clear of it.
    label->GetNode().SetLocalPosition({-35, 4, 0});
    label->size = {184, kButtonHeight};
    ThemeWidgets::MakeNode(&all->GetNode(), "BoosterPictures", {130, 4});
    panel->AddComponent<LevelStartBoosterSelectorPanel>();
    panel->SetActive(false);
    return panel;
  });
  engine.resources.RegisterPrefab(PLAY_WITH_BOOSTER_ITEM_PREFAB, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* node = e.world.CreateNode("PlayWithBoosterItem", parent);
    auto* image = node->AddComponent<engine::Image>();
    image->size = {44, 44};
    // The pictures lie on top of the play-all button and must not catch the presses meant for it.
    image->raycastTarget = false;
    return node;
  });
}

void LevelStartBoosterSelectorPanel::Awake() {
  engine::Node& node = GetNode();
  engine::Button* play = ThemeWidgets::FindButton(node, "Window/PlayBtn");
  _playAllButton = ThemeWidgets::FindButton(node, "Window/PlayWithAllBoosterBtn");
  engine::Button* close = ThemeWidgets::FindButton(node, "Window/CloseBtn");
  if (engine::Node* bar = node.Find("Window/Well/BoosterItemBar")) _itemBar = bar->GetComponent<BoosterItemBar>();
  if (play == nullptr || _playAllButton == nullptr || close == nullptr || _itemBar == nullptr) {
    engine::LogError("LevelStartBoosterSelectorPanel: the layout lacks its buttons or its booster row");
    return;
  }
  ClickSound::Bind(play, [this] { OnBtnPlay(); });
  ClickSound::Bind(_playAllButton, [this] { OnBtnPlayWithAllBooster(); });
  ClickSound::Bind(close, [this] { OnBtnClose(); });
}

void LevelStartBoosterSelectorPanel::Show(LevelType track, int level, bool isBossLevel,
                                          const std::vector<BoosterType>& boosterTypes) {
  // Returns before Open, so a panel whose booster row was not found stays closed.
  if (_itemBar == nullptr) return;
  _level = level;
  _isBossLevel = isBossLevel;
  _boosterTypes = boosterTypes;
  Open();
  // The row and the pictures are made once, from the list of the first Show. Later calls pass on
  // only the level, so the caller has to give the same boosters each time.
  if (!_isInited) {
    _isInited = true;
    // The add callback is looked up at the moment of the press, so it may be set or replaced after
    // this.
    _itemBar->Init(
        _boosterTypes, _level,
        [this](BoosterType type) {
          if (_clickAddCallback) _clickAddCallback(type);
        },
        [](BoosterType) {});
    MakePlayWithBoosterItems();
  } else {
    _itemBar->UpdateInfo(_level);
  }
  ThemeWidgets::FindText(GetNode(), "Window/Title")
      ->SetTerm(track == LevelType::Normal ? "Game/BoosterSelector/Title" : LevelTitleTerm(track), {_level});
  // This and the next line decide which rows are visible. Both must run before Arrange, which
  // counts only active rows.
  ApplyBossLook();
  _playAllButton->GetNode().SetActive(IsAllUnlocked());
  Arrange();
  engine::Node* window = GetNode().Find("Window");
  RevealAnimations::Prepare(window);
  RevealAnimations::Pop(window, 1.05f, 0.2, 0.1);
  if (_showCallback) _showCallback(true);
}

// Sets both looks in full, not only the boss one: the panel is reused, and a normal level after a
// boss level has to get the theme colours back.
void LevelStartBoosterSelectorPanel::ApplyBossLook() {
  engine::Node& window = *GetNode().Find("Window");
  window.Find("BossBar")->SetActive(_isBossLevel);
  window.Find("Ribbon")->GetComponent<SlicedImage>()->color = _isBossLevel ? kBossRibbon : Theme::RIBBON;
  window.Find("RibbonEdge")->GetComponent<SlicedImage>()->color = _isBossLevel ? kBossRibbonEdge : Theme::RIBBON_EDGE;
  window.Find("Fill")->GetComponent<SlicedImage>()->color = _isBossLevel ? kBossFill : Theme::WINDOW_FILL;
}

// Stacks the rows shown under the title ribbon and fits the window around them, so an absent boss
// tag or play-all button leaves no empty band.
void LevelStartBoosterSelectorPanel::Arrange() {
  engine::Node& window = *GetNode().Find("Window");
  // Top to bottom order. The heights repeat those given in RegisterPrefab, and a row resized there
  // must be changed here as well.
  const std::pair<const char*, float> rows[] = {{"BossBar", 54},
                                                {"Hint", 46},
                                                {"Well", kWellHeight},
                                                {"PlayBtn", kButtonHeight},
                                                {"PlayWithAllBoosterBtn", kButtonHeight}};
  std::vector<std::pair<engine::Node*, float>> shown;
  // The loop adds a gap for each row, one more than there are spaces between them, so one is taken
  // off first. With the hint, the well and the play button: 110 + 72 + 276 + 138 = 596.
  float height = kBelowRibbon + kBottomMargin - kRowGap;
  for (const auto& [part, rowHeight] : rows) {
    engine::Node* row = window.Find(part);
    if (row == nullptr || !row->ActiveSelf()) continue;
    shown.emplace_back(row, rowHeight);
    height += rowHeight + kRowGap;
  }
  ThemeWidgets::SetWindowHeight(&window, height);
  // Positions count from the window's centre. At a height of 596 the first row starts at 298 - 92
  // = 206, which puts the centres at 183, 9 and -198 and leaves the 44 margin at the bottom.
  float top = height / 2 - kBelowRibbon;
  for (const auto& [row, rowHeight] : shown) {
    row->SetLocalPosition({0, top - rowHeight / 2, 0});
    top -= rowHeight + kRowGap;
  }
}

void LevelStartBoosterSelectorPanel::MakePlayWithBoosterItems() {
  engine::Engine& engine = GetEngine();
  engine::Node* pictures = _playAllButton->GetNode().Find("BoosterPictures");
  // Centres the row of pictures: three boosters stand at -40, 0 and 40.
  const float left = -kPlayWithItemSpacing * static_cast<float>(_boosterTypes.size() - 1) / 2;
  for (size_t i = 0; i < _boosterTypes.size(); ++i) {
    const BoosterConfig* config = BoosterManager::Instance()->GetBoosterConfigByType(_boosterTypes[i]);
    // The position comes from the index, so a skipped booster leaves its place empty and the
    // others do not close up.
    if (config == nullptr) continue;  // no picture for a booster without config
    engine::Node* item = engine.resources.Instantiate(engine, PLAY_WITH_BOOSTER_ITEM_PREFAB, pictures);
    if (item == nullptr) continue;
    item->SetLocalPosition({left + kPlayWithItemSpacing * static_cast<float>(i), 0, 0});
    item->GetComponent<engine::Image>()->texture = config->Image();
  }
}

// A booster that unlocks at level 10 already counts as unlocked on level 10. A single locked one
// hides the play-all button, which would otherwise hand it out too early.
bool LevelStartBoosterSelectorPanel::IsAllUnlocked() const {
  const BoosterManager* boosters = BoosterManager::Instance();
  for (BoosterType type : _boosterTypes)
    if (boosters->GetBoosterUnlockLevelByType(type) > _level) return false;
  return true;
}

void LevelStartBoosterSelectorPanel::OnBtnPlay() {
  // The selection is read while the panel is still open, and the callback comes last, so whatever
  // it opens appears after this panel has closed.
  std::vector<BoosterType> chosen = _itemBar->GetSelectedBoosterTypes();
  Hide();
  if (_playCallback) _playCallback(std::move(chosen));
}

void LevelStartBoosterSelectorPanel::OnBtnPlayWithAllBooster() {
  // The full list is passed on, whatever is selected in the row.
  WatchVideoThenHide(PLACEMENT, [this] {
    if (_playWithAllBoosterCallback) _playWithAllBoosterCallback(_boosterTypes);
  });
}

void LevelStartBoosterSelectorPanel::OnBtnClose() {
  Hide();
  if (_clickCloseCallback) _clickCloseCallback();
}

void LevelStartBoosterSelectorPanel::Hide() {
  // Read before the base changes it, so that hiding a panel that is already closed does not report
  // a second closing.
  const bool wasOpen = IsOpen();
  RevealAnimations::Stop(GetNode().Find("Window"));
  BasePanel::Hide();
  if (wasOpen && _showCallback) _showCallback(false);
}

}  // namespace game
