/*
 * Builds and runs a shop window for units of one item, leaving the item itself to derived classes.
 * BuildLayout makes the nodes that Awake later finds by name, and ShowStock fills them and stores
 * the price. A press then goes through PayCoins or WatchVideo, which are given the virtual hook
 * that grants the units. The show callback hears true on each opening and false when an open
 * window is hidden.
 */
#include "dialogs/ExtraStockPanel.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "ui/ClickSound.h"
#include "ui/RevealAnimations.h"
#include "ui/ThemeWidgets.h"
#include "ui/VideoStatusIcon.h"

namespace game {

// The panel comes back inactive and without a component; the derived prefab code adds its own
// class to it.
engine::Node* ExtraStockPanel::BuildLayout(engine::Engine& e, engine::Node* parent, const char* name,
                                           const char* title) {
  engine::Node* panel = e.world.CreateNode(name, parent);
  ThemeWidgets::Backdrop(panel);
  engine::Node* window = ThemeWidgets::Window(panel, {0, 0}, {620, 820}, title);
  ThemeWidgets::MakeCloseButton(window, {282, 380});
  ThemeWidgets::MakeBox(window, "Well", {0, 165}, {520, 250}, Theme::WELL_FILL, 34);
  ThemeWidgets::MakeIcon(window, "Picture", "", {0, 175}, {180, 180});
  ThemeWidgets::MakeOutlinedText(window, "CountText", "", {170, 80}, {140, 60}, 44);
  ThemeWidgets::MakeText(window, "NameText", "", {0, 0}, {540, 50}, Theme::BODY_SIZE, Theme::TEXT_DARK, true);
  // Lines step down by 38 from y -42, so the second is at -80; ShowStock fills the same DESC_LINES
  // nodes.
  for (int line = 0; line < DESC_LINES; ++line)
    ThemeWidgets::MakeText(window, "DescText" + std::to_string(line), "", {0, -42 - 38.0f * line}, {540, 38},
                           Theme::SMALL_SIZE);
  ThemeWidgets::MakeButton(window, "BuyByCoinBtn", ButtonStyle::Gold, {0, -170}, {440, 112}, "", "Textures/UI/Coin");
  engine::Button* video =
      ThemeWidgets::MakeButton(window, "BuyByVideoBtn", ButtonStyle::Blue, {0, -305}, {440, 112}, "Common/Button/Free");
  VideoStatusIcon::AddToButton(video, 70);
  panel->SetActive(false);
  return panel;
}

void ExtraStockPanel::Awake() {
  _coinButton = ThemeWidgets::FindButton(GetNode(), "Window/BuyByCoinBtn");
  engine::Button* video = ThemeWidgets::FindButton(GetNode(), "Window/BuyByVideoBtn");
  engine::Button* close = ThemeWidgets::FindButton(GetNode(), "Window/CloseBtn");
  if (_coinButton == nullptr || video == nullptr || close == nullptr) {
    engine::LogError("{}: the layout lacks its buttons", GetNode().Name());
    // A null _coinButton marks the layout as unusable, even if only another button was missing;
    // ShowStock then does nothing.
    _coinButton = nullptr;
    return;
  }
  ClickSound::Bind(_coinButton, [this] { ClickBuyByCoin(); });
  ClickSound::Bind(video, [this] { ClickBuyByVideo(); });
  ClickSound::Bind(close, [this] { Hide(); });
}

void ExtraStockPanel::ShowStock(const Description* description, int getNeedCurrencyCount, int getCount) {
  if (_coinButton == nullptr) return;
  _getNeedCurrencyCount = getNeedCurrencyCount;
  _getCount = getCount;
  Open();
  // Null keeps whatever name, text and picture the window already has; the price and count are
  // still set below.
  if (description != nullptr) {
    if (engine::Text* name = ThemeWidgets::FindText(GetNode(), "Window/NameText"))
      name->SetTermOrText(description->name);
    for (int line = 0; line < DESC_LINES; ++line)
      if (engine::Text* desc = ThemeWidgets::FindText(GetNode(), "Window/DescText" + std::to_string(line)))
        desc->SetTermLineOrText(description->desc, line);
    if (engine::Node* picture = GetNode().Find("Window/Picture"))
      picture->GetComponent<engine::Image>()->texture = description->picture;
  }
  ThemeWidgets::Label(_coinButton)->text = std::to_string(getNeedCurrencyCount);
  if (engine::Text* count = ThemeWidgets::FindText(GetNode(), "Window/CountText"))
    count->text = "x" + std::to_string(getCount);
  engine::Node* window = GetNode().Find("Window");
  RevealAnimations::Prepare(window);
  RevealAnimations::Pop(window, 1.05f, 0.2, 0.1);
  if (_showCallback) _showCallback(true);
}

void ExtraStockPanel::ClickBuyByCoin() {
  // The charge comes from the stored number, not from the button's text.
  PayCoins(_getNeedCurrencyCount, _coinButton, [this] { OnGetByCurrency(); });
}

void ExtraStockPanel::ClickBuyByVideo() {
  WatchVideo(VideoPlacement(), [this] { OnGetByVideo(); });
}

void ExtraStockPanel::Hide() {
  // Read before the base class hides the panel, so that hiding a closed window does not report
  // false a second time.
  const bool wasOpen = IsOpen();
  RevealAnimations::Stop(GetNode().Find("Window"));
  BasePanel::Hide();
  if (wasOpen && _showCallback) _showCallback(false);
}

}  // namespace game
