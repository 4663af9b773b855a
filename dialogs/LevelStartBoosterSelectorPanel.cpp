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
constexpr float kPlayWithItemSpacing = 44;
}  // namespace

void LevelStartBoosterSelectorPanel::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(PREFAB, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* panel = e.world.CreateNode("LevelStartBoosterSelectorPanel", parent);
    ThemeWidgets::Backdrop(panel);
    engine::Node* window = ThemeWidgets::Window(panel, {0, 0}, {640, 800}, "");
    ThemeWidgets::MakeCloseButton(window, {292, 370});
    engine::Node* boss = ThemeWidgets::MakeNode(window, "BossBar", {0, 250});
    ThemeWidgets::MakeBox(boss, "Bg", {}, {260, 54}, kBossRibbon, 26);
    ThemeWidgets::MakeOutlinedText(boss, "Text", "Game/BossLevel/Title", {}, {250, 46}, Theme::SMALL_SIZE);
    ThemeWidgets::MakeText(window, "Hint", "Game/BoosterSelector/Hint", {0, 180}, {560, 46}, Theme::SMALL_SIZE);
    ThemeWidgets::MakeBox(window, "Well", {0, 45}, {580, 220}, Theme::WELL_FILL, 34);
    ThemeWidgets::MakeNode(window, "BoosterItemBar", {0, 45})->AddComponent<BoosterItemBar>();
    ThemeWidgets::MakeButton(window, "PlayBtn", ButtonStyle::Green, {0, -150}, {440, 112}, "Common/Button/Play");
    engine::Button* all = ThemeWidgets::MakeButton(window, "PlayWithAllBoosterBtn", ButtonStyle::Blue, {0, -290},
                                                   {440, 112}, "Game/BoosterSelector/PlayAll");
    VideoStatusIcon::Create(ThemeWidgets::MakeNode(&all->GetNode(), "VideoIcon", {-160, 4}), 70);
    ThemeWidgets::Label(all)->GetNode().SetLocalPosition({-30, 4, 0});
    ThemeWidgets::MakeNode(&all->GetNode(), "BoosterPictures", {150, 4});  // clear of the label
    panel->AddComponent<LevelStartBoosterSelectorPanel>();
    panel->SetActive(false);
    return panel;
  });
  engine.resources.RegisterPrefab(PLAY_WITH_BOOSTER_ITEM_PREFAB, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* node = e.world.CreateNode("PlayWithBoosterItem", parent);
    auto* image = node->AddComponent<engine::Image>();
    image->size = {52, 52};
    image->raycastTarget = false;
    return node;
  });
}

void LevelStartBoosterSelectorPanel::Awake() {
  engine::Node& node = GetNode();
  engine::Button* play = ThemeWidgets::FindButton(node, "Window/PlayBtn");
  _playAllButton = ThemeWidgets::FindButton(node, "Window/PlayWithAllBoosterBtn");
  engine::Button* close = ThemeWidgets::FindButton(node, "Window/CloseBtn");
  if (engine::Node* bar = node.Find("Window/BoosterItemBar")) _itemBar = bar->GetComponent<BoosterItemBar>();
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
  if (_itemBar == nullptr) return;
  _level = level;
  _isBossLevel = isBossLevel;
  _boosterTypes = boosterTypes;
  Open();
  if (!_isInited) {
    _isInited = true;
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
  ApplyBossLook();
  _playAllButton->GetNode().SetActive(IsAllUnlocked());
  engine::Node* window = GetNode().Find("Window");
  RevealAnimations::Prepare(window);
  RevealAnimations::Pop(window, 1.05f, 0.2, 0.1);
  if (_showCallback) _showCallback(true);
}

void LevelStartBoosterSelectorPanel::ApplyBossLook() {
  engine::Node& window = *GetNode().Find("Window");
  window.Find("BossBar")->SetActive(_isBossLevel);
  window.Find("Ribbon")->GetComponent<SlicedImage>()->color = _isBossLevel ? kBossRibbon : Theme::RIBBON;
  window.Find("RibbonEdge")->GetComponent<SlicedImage>()->color = _isBossLevel ? kBossRibbonEdge : Theme::RIBBON_EDGE;
  window.Find("Fill")->GetComponent<SlicedImage>()->color = _isBossLevel ? kBossFill : Theme::WINDOW_FILL;
}

void LevelStartBoosterSelectorPanel::MakePlayWithBoosterItems() {
  engine::Engine& engine = GetEngine();
  engine::Node* pictures = _playAllButton->GetNode().Find("BoosterPictures");
  const float left = -kPlayWithItemSpacing * static_cast<float>(_boosterTypes.size() - 1) / 2;
  for (size_t i = 0; i < _boosterTypes.size(); ++i) {
    const BoosterConfig* config = BoosterManager::Instance()->GetBoosterConfigByType(_boosterTypes[i]);
    if (config == nullptr) continue;  // no picture for a booster without config
    engine::Node* item = engine.resources.Instantiate(engine, PLAY_WITH_BOOSTER_ITEM_PREFAB, pictures);
    if (item == nullptr) continue;
    item->SetLocalPosition({left + kPlayWithItemSpacing * static_cast<float>(i), 0, 0});
    item->GetComponent<engine::Image>()->texture = config->Image();
  }
}

bool LevelStartBoosterSelectorPanel::IsAllUnlocked() const {
  const BoosterManager* boosters = BoosterManager::Instance();
  for (BoosterType type : _boosterTypes)
    if (boosters->GetBoosterUnlockLevelByType(type) > _level) return false;
  return true;
}

void LevelStartBoosterSelectorPanel::OnBtnPlay() {
  std::vector<BoosterType> chosen = _itemBar->GetSelectedBoosterTypes();
  Hide();
  if (_playCallback) _playCallback(std::move(chosen));
}

void LevelStartBoosterSelectorPanel::OnBtnPlayWithAllBooster() {
  WatchVideoThenHide(PLACEMENT, [this] {
    if (_playWithAllBoosterCallback) _playWithAllBoosterCallback(_boosterTypes);
  });
}

void LevelStartBoosterSelectorPanel::OnBtnClose() {
  Hide();
  if (_clickCloseCallback) _clickCloseCallback();
}

void LevelStartBoosterSelectorPanel::Hide() {
  const bool wasOpen = IsOpen();
  RevealAnimations::Stop(GetNode().Find("Window"));
  BasePanel::Hide();
  if (wasOpen && _showCallback) _showCallback(false);
}

}  // namespace game
