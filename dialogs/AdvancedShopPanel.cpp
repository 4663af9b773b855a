/*
 * Builds the style shop and keeps its cells in step with the styles' saved state. The first Show
 * makes a tab and a page for each entry of the shop settings and a cell for each item; every Show
 * then redraws all cells and returns to the first tab. Cells hold the item's fixed data and a node
 * handle, while open, unlocked and selected are asked of ManagementModuleHelper on each Refresh.
 * Clicks change the state through that helper and then redraw all cells, since one choice or
 * purchase can alter the look of others.
 */
#include "dialogs/AdvancedShopPanel.h"

#include <fmt/format.h>

#include "content/ManagementModuleHelper.h"
#include "economy/CoinEvents.h"
#include "economy/CoinManager.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "features/AdvancedShopManager.h"
#include "services/AdsManager.h"
#include "ui/ClickSound.h"
#include "ui/GlobalToastManager.h"
#include "ui/RevealAnimations.h"
#include "ui/SlicedImage.h"
#include "ui/ThemeWidgets.h"
#include "ui/VideoStatusIcon.h"

namespace game {
namespace {

constexpr engine::Color kOpenBg = engine::Color::FromBytes(0xF3, 0xE0, 0xC0);
constexpr engine::Color kSelectedBg = engine::Color::FromBytes(0xC8, 0xEE, 0xC0);
constexpr engine::Color kNotOpenBg = engine::Color::FromBytes(0xC9, 0xC2, 0xB8);
constexpr engine::Color kNotOpenPicture{0.55f, 0.55f, 0.55f, 0.8f};  // a preview, dimmed

ManagementModuleType ModuleOf(AdvancedShopType type) { return AdvancedShopHelper::GetManagementModuleType(type); }

// The cell and its four buttons are named from this in BuildPage, and Refresh finds the buttons by
// the same name, so the two must build it alike.
std::string CellName(AdvancedShopType type, int id) { return AdvancedShopHelper::Name(type) + std::to_string(id); }

void SetBg(engine::Node& cell, engine::Color color) {
  if (auto* bg = cell.Find("Bg")) bg->GetComponent<SlicedImage>()->color = color;
}

}  // namespace

void AdvancedShopPanel::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(PREFAB, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* panel = e.world.CreateNode("AdvancedShopPanel", parent);
    ThemeWidgets::Backdrop(panel);
    engine::Node* window = ThemeWidgets::Window(panel, {0, 0}, {680, 1120}, "Shop/Looks/Title");
    ThemeWidgets::MakeCloseButton(window, {312, 540});
    ThemeWidgets::MakeNode(window, "Tabs", {0, 440});
    // The player's coins at the left of the free-coins row, so prices read against them.
    engine::Node* balance = ThemeWidgets::MakeNode(window, "Balance", {-218, 355});
    ThemeWidgets::MakeBox(balance, "Bg", {}, {200, 64}, Theme::BAR_FILL, 32);
    ThemeWidgets::MakeIcon(balance, "Coin", "Textures/UI/Coin", {-70, 0}, {56, 56});
    ThemeWidgets::MakeOutlinedText(balance, "Amount", "", {26, 0}, {130, 50}, Theme::BODY_SIZE);
    // The label stays empty here because the number of coins comes from the shop settings, which
    // Build reads.
    engine::Button* free =
        ThemeWidgets::MakeButton(window, "FreeCoinBtn", ButtonStyle::Blue, {100, 355}, {420, 72}, "", "Textures/UI/Coin");
    VideoStatusIcon::Create(ThemeWidgets::MakeNode(&free->GetNode(), "VideoIcon", {172, 4}), 48);
    engine::Text* freeLabel = ThemeWidgets::Label(free);  // between the coin and the video icon
    freeLabel->GetNode().SetLocalPosition({6, 4, 0});
    freeLabel->size = {270, 72};
    freeLabel->fontSize = Theme::BODY_SIZE;
    ThemeWidgets::MakeNode(window, "Pages");
    panel->AddComponent<AdvancedShopPanel>();
    panel->SetActive(false);
    return panel;
  });
}

void AdvancedShopPanel::Awake() {
  engine::Button* close = ThemeWidgets::FindButton(GetNode(), "Window/CloseBtn");
  engine::Button* free = ThemeWidgets::FindButton(GetNode(), "Window/FreeCoinBtn");
  if (close == nullptr || free == nullptr) {
    engine::LogError("AdvancedShopPanel: the layout lacks its buttons");
    return;
  }
  ClickSound::Bind(close, [this] { Hide(); });
  ClickSound::Bind(free, [this] { ClickFreeCoin(); });
  // Changes that arrive while the shop is closed are ignored, as Show reads the balance afresh.
  _coinChanged = CoinEvents::Instance().CoinChanged.Subscribe([this](int) {
    if (IsOpen()) RefreshBalance();
  });
}

void AdvancedShopPanel::RefreshBalance() {
  ThemeWidgets::FindText(GetNode(), "Window/Balance/Amount")->text = std::to_string(CoinManager::Instance()->GetCoin());
}

void AdvancedShopPanel::Show() {
  Open();
  // Build comes before RefreshAll and SelectTab, which work on the cells, pages and tabs it makes.
  if (!_isBuilt) Build();
  RefreshAll();
  RefreshBalance();
  SelectTab(0);
  engine::Node* window = GetNode().Find("Window");
  RevealAnimations::Prepare(window);
  RevealAnimations::Pop(window, 1.05f, 0.2, 0.1);
}

void AdvancedShopPanel::Hide() {
  // Read before BasePanel::Hide closes the panel, so that the callback runs for a real close and
  // not for a Hide on a shop already closed.
  const bool wasOpen = IsOpen();
  RevealAnimations::Stop(GetNode().Find("Window"));
  BasePanel::Hide();
  if (wasOpen && _hideCallback) _hideCallback();
}

// The tabs and pages, once: one per tab of the settings, in order.
void AdvancedShopPanel::Build() {
  // A second Build would append the same tabs, pages and cells again; Show tests this flag to
  // prevent it.
  _isBuilt = true;
  const AdvancedShopManager* shop = AdvancedShopManager::Instance();
  engine::Node* window = GetNode().Find("Window");
  engine::Node* tabs = window->Find("Tabs");
  const auto& infos = shop->ShopInfos();
  const float tabWidth = 300, gap = 20;
  // Centre of the first tab, chosen so that the whole row is centred on 0. Two tabs take 2 * 320 -
  // 20 = 620, so the first is at -310 + 150 = -160 and the second at 160.
  const float left = -(static_cast<float>(infos.size()) * (tabWidth + gap) - gap) / 2 + tabWidth / 2;
  for (size_t i = 0; i < infos.size(); ++i) {
    const auto type = static_cast<AdvancedShopType>(infos[i].advancedShopType);
    engine::Button* tab = ThemeWidgets::MakeButton(tabs, AdvancedShopHelper::Name(type) + "TabBtn", ButtonStyle::Orange,
                                                   {left + static_cast<float>(i) * (tabWidth + gap), 0}, {tabWidth, 80},
                                                   infos[i].tabTitle);
    const int index = static_cast<int>(i);
    tab->onClick = [this, index] {
      ClickSound::Play();
      SelectTab(index);
    };
    // The tab is added here and its page at the start of BuildPage, so _tabs and _pages share one
    // index, which SelectTab relies on.
    _tabs.push_back(tab->GetNode().Handle());
    BuildPage(index, type);
  }
  const int freeCoins = shop->FreeVideoCurrency();
  engine::Node* free = window->Find("FreeCoinBtn");
  // With no free coins in the settings the button is not offered.
  free->SetActive(freeCoins > 0);
  ThemeWidgets::Label(free->GetComponent<engine::Button>())->SetTerm("Shop/Looks/FreeCoins", {freeCoins});
}

// Lays out one page as a grid, in the order the helper lists the items. The list is read once, so
// a cell's price and conditions stay as they were at that moment; only its state is asked again
// later.
void AdvancedShopPanel::BuildPage(int tab, AdvancedShopType type) {
  engine::Node* pages = GetNode().Find("Window/Pages");
  engine::Node* page = ThemeWidgets::MakeNode(pages, "Page" + std::to_string(tab), {0, 190});
  _pages.push_back(page->Handle());
  const std::vector<BaseUnlockInfo> items = ManagementModuleHelper::GetAllItemList(ModuleOf(type));
  for (size_t i = 0; i < items.size(); ++i) {
    const BaseUnlockInfo& info = items[i];
    // Column 1 lands on x 0, with column 0 one cell and a gap of 10 to its left. The integer
    // division below gives the row, and rows go downwards.
    const float x = (static_cast<float>(i % COLUMNS) - 1) * (CELL_WIDTH + 10);
    const float y = -static_cast<float>(i / COLUMNS) * ROW_STEP;
    const std::string name = CellName(type, info.id);
    engine::Node* cell = ThemeWidgets::MakeNode(page, name, {x, y});
    ThemeWidgets::MakeBox(cell, "Bg", {}, {CELL_WIDTH - 4, CELL_HEIGHT - 4}, kOpenBg, 26);
    ThemeWidgets::MakeText(cell, "Name", info.name, {0, 100}, {190, 36}, 24, Theme::TEXT_DARK, true);
    ThemeWidgets::MakeIcon(cell, "Picture",
                           fmt::format(fmt::runtime(PICTURE_FORMAT), AdvancedShopHelper::Name(type), info.id), {0, 18},
                           {120, 120});
    ThemeWidgets::MakeIcon(cell, "Lock", "Textures/Board/Lock", {0, 18}, {60, 60});
    ThemeWidgets::MakeText(cell, "State", "", {0, -80}, {180, 50}, Theme::SMALL_SIZE, Theme::TEXT_DARK, true);
    // All four buttons share this place and size; Refresh shows at most one of them, so they never
    // overlap on screen.
    const engine::Vec2 at{0, -82}, size{176, 66};
    engine::Button* select =
        ThemeWidgets::MakeButton(cell, name + "SelectBtn", ButtonStyle::Green, at, size, "Common/Button/Use");
    engine::Button* buy =
        ThemeWidgets::MakeButton(cell, name + "BuyBtn", ButtonStyle::Gold, at, size, "", "Textures/UI/Coin");
    engine::Button* poor =
        ThemeWidgets::MakeButton(cell, name + "NotEnoughBtn", ButtonStyle::Red, at, size, "", "Textures/UI/Coin");
    engine::Button* video = ThemeWidgets::MakeButton(cell, name + "VideoBtn", ButtonStyle::Blue, at, size, "");
    VideoStatusIcon::AddToButton(video, 44);
    _cells.push_back({type, info, cell->Handle()});
    // The handlers keep the index, not a reference, because _cells grows while pages are built and
    // a reallocation would leave references dangling. Cells are only appended, so an index keeps
    // naming the same cell.
    const size_t index = _cells.size() - 1;
    ClickSound::Bind(select, [this, index] { ClickSelect(_cells[index]); });
    ClickSound::Bind(buy, [this, index, buy] { ClickBuy(_cells[index], buy); });
    ClickSound::Bind(poor, [this, index, poor] { ClickBuy(_cells[index], poor); });
    ClickSound::Bind(video, [this, index] { ClickVideo(_cells[index]); });
  }
}

size_t AdvancedShopPanel::CellCount(int tab) const {
  if (tab < 0 || static_cast<size_t>(tab) >= _pages.size()) return 0;
  const engine::Node* page = GetEngine().world.Get(_pages[static_cast<size_t>(tab)]);
  const size_t items = page != nullptr ? page->Children().size() : 0;
  // Rounds the item count up to whole rows: with 3 columns, 7 items give (7 + 2) / 3 * 3 = 9. An
  // empty page gives 0.
  return (items + COLUMNS - 1) / COLUMNS * COLUMNS;
}

void AdvancedShopPanel::SelectTab(int tab) {
  if (_pages.empty()) return;
  // A tab number out of range falls back to the first tab.
  if (tab < 0 || static_cast<size_t>(tab) >= _pages.size()) tab = 0;
  _activeTab = tab;
  for (size_t i = 0; i < _pages.size(); ++i) {
    if (engine::Node* page = GetEngine().world.Get(_pages[i])) page->SetActive(static_cast<int>(i) == tab);
    if (engine::Node* t = GetEngine().world.Get(_tabs[i]))
      ThemeWidgets::ShowTab(t->GetComponent<engine::Button>(), static_cast<int>(i) == tab);
  }
}

void AdvancedShopPanel::RefreshAll() {
  for (const Cell& cell : _cells) Refresh(cell);
}

// The cell's look follows the item's state; the open rule is asked on every refresh.
void AdvancedShopPanel::Refresh(const Cell& cell) {
  engine::Node* node = GetEngine().world.Get(cell.node);
  if (node == nullptr) return;
  const ManagementModuleType module = ModuleOf(cell.type);
  const BaseUnlockInfo& info = cell.info;
  const std::string name = CellName(cell.type, info.id);
  const bool open = ManagementModuleHelper::IsOpen(module, info.id);
  const bool unlocked = ManagementModuleHelper::IsUnlocked(module, info.id);
  const bool selected = ManagementModuleHelper::IsSelected(module, info.id);
  // Has a meaning only for items priced in coins, since for video items unlockCondition is a
  // number of videos. Both uses below therefore test for Currency as well.
  const bool canPay = CoinManager::Instance()->CanAfford(info.unlockCondition);
  engine::Text* state = ThemeWidgets::FindText(*node, "State");
  // The open rule comes first here and in the background colour: a selected item that is not open
  // is shown as locked, not as in use.
  if (!open)
    state->SetTerm("Common/Level/Locked", {info.openCondition});
  else if (selected)
    state->SetTerm("Shop/Looks/InUse");
  else
    state->SetTermOrText("");
  SetBg(*node, !open ? kNotOpenBg : selected ? kSelectedBg : kOpenBg);
  node->Find("Picture")->GetComponent<engine::Image>()->color = open ? engine::Color::White() : kNotOpenPicture;
  node->Find("Lock")->SetActive(!open);
  // Offered but not yet unlocked, which is when a price or a video button appears. The Lock
  // picture means something else: the item is not offered yet.
  const bool locked = open && !unlocked;
  // The item in use gets no button; the State text takes its place.
  node->Find(name + "SelectBtn")->SetActive(open && unlocked && !selected);
  node->Find(name + "BuyBtn")->SetActive(locked && info.unlockType == UnlockType::Currency && canPay);
  node->Find(name + "NotEnoughBtn")->SetActive(locked && info.unlockType == UnlockType::Currency && !canPay);
  node->Find(name + "VideoBtn")->SetActive(locked && info.unlockType == UnlockType::Video);
  const std::string price = std::to_string(info.unlockCondition);
  for (const char* kind : {"BuyBtn", "NotEnoughBtn"})
    ThemeWidgets::Label(node->Find(name + kind)->GetComponent<engine::Button>())->text = price;
  // Videos watched out of videos needed, such as 1/3.
  ThemeWidgets::Label(node->Find(name + "VideoBtn")->GetComponent<engine::Button>())->text =
      fmt::format("{}/{}", ManagementModuleHelper::GetUnlockProgress(module, info.id), info.unlockCondition);
}

void AdvancedShopPanel::ClickSelect(const Cell& cell) {
  const ManagementModuleType module = ModuleOf(cell.type);
  // Asked again at the press, so a locked item is not put to use whatever the button last showed.
  if (!ManagementModuleHelper::IsUnlocked(module, cell.info.id)) return;
  ManagementModuleHelper::ChangeShopItem(module, cell.info.id);
  // The whole shop is redrawn because the item used before must lose its mark and get its button
  // back.
  RefreshAll();
}

// Both the gold and the red price button end here, and the balance at the moment of the press
// decides, not the colour of the button.
void AdvancedShopPanel::ClickBuy(const Cell& cell, engine::Button* button) {
  CoinManager* coins = CoinManager::Instance();
  if (!coins->CanAfford(cell.info.unlockCondition)) {
    // The cell comes to the front so the text rising over its price is not hidden by its neighbours.
    if (engine::Node* node = GetEngine().world.Get(cell.node)) node->SetAsLastSibling();
    CurrencyNotEnough(button);
    return;
  }
  const ManagementModuleType module = ModuleOf(cell.type);
  // Stands before the spending, since Unlock does nothing for an item already unlocked while
  // SpendCoin would still take the price.
  if (ManagementModuleHelper::IsUnlocked(module, cell.info.id)) return;  // a second press pays nothing
  {
    // The price, the unlock and the choice land together or not at all.
    engine::PreferenceStore::Transaction buy(GetEngine().prefs);
    coins->SpendCoin(cell.info.unlockCondition);
    ManagementModuleHelper::UnlockShopItem(module, cell.info.id);
    // A bought item is put to use at once, without a press on its select button.
    ManagementModuleHelper::ChangeShopItem(module, cell.info.id);
  }
  RefreshAll();  // prices elsewhere may now be out of reach
}

// Only a video watched to the end counts, once.
void AdvancedShopPanel::ClickVideo(const Cell& cell) {
  AdsManager* ads = AdsManager::Instance();
  // Asks before any video is started; when none is ready the player has been told and nothing else
  // happens.
  if (!GlobalToastManager::IsRewardedVideoReadyElseSaySo()) return;
  // Copied out because cell refers into _cells, which goes away with the panel, while the callback
  // may run later.
  const AdvancedShopType type = cell.type;
  const int id = cell.info.id;
  // The shop may be gone when the video ends: the watched video still counts, and only the
  // reference is asked for the redraw, never `this`.
  ads->ShowVideo(UNLOCK_PLACEMENT, [self = engine::Ref<AdvancedShopPanel>(this), type, id](bool watched) {
    if (!watched) return;
    const ManagementModuleType module = ModuleOf(type);
    {
      // The watched video's progress and the choice of an item it unlocks are one commit.
      engine::PreferenceStore::Transaction watched(engine::Engine::Current().prefs);
      // For environments and container styles this call does the unlocking itself when the count
      // reaches the condition, so IsUnlocked has to be asked after it. With 3 videos needed, the
      // second only saves 2, while the third unlocks the item and it is put to use.
      ManagementModuleHelper::IncreaseUnlockProgress(module, id);
      if (ManagementModuleHelper::IsUnlocked(module, id)) ManagementModuleHelper::ChangeShopItem(module, id);
    }
    // Null once the shop has been destroyed; the progress above is already saved by then.
    if (AdvancedShopPanel* shop = self.Get()) shop->RefreshAll();
  });
}

void AdvancedShopPanel::ClickFreeCoin() {
  AdsManager* ads = AdsManager::Instance();
  if (!GlobalToastManager::IsRewardedVideoReadyElseSaySo()) return;
  ads->ShowVideo(FREE_CURRENCY_PLACEMENT, [self = engine::Ref<AdvancedShopPanel>(this)](bool watched) {
    if (!watched) return;
    // The coins go through the managers, not the panel, so they are credited even when the shop is
    // gone by the end of the video.
    CoinManager::Instance()->AddCoin(AdvancedShopManager::Instance()->FreeVideoCurrency(), false, true);
    // More coins can bring prices within reach, which turns red price buttons into gold ones.
    if (AdvancedShopPanel* shop = self.Get()) shop->RefreshAll();
  });
}

}  // namespace game
