/*
 * Runs the level-passed screen from the first numbers to the report of where to go next. Show
 * stores the reward, Prepare writes it into the widgets and StartReveal brings the buttons in. The
 * three buttons all end in Collect, the multiplier one only after a successful video; Collect pays
 * the extra, sends off the coin burst and starts the routine that hides the panel and calls the
 * next-level or home callback. Collect sets _isCollecting and only the next Show clears it, so one
 * showing is collected at most once.
 */
#include "dialogs/LevelPassedMultiplePanel.h"

#include <fmt/format.h>

#include "common/CollectCurrencyShower.h"
#include "dialogs/LevelPassedPiggyBankBar.h"
#include "dialogs/MultipleBar.h"
#include "dialogs/NewElementBar.h"
#include "economy/CoinManager.h"
#include "economy/DiamondManager.h"
#include "economy/SaturatingAdd.h"
#include "economy/StarManager.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "services/AdsManager.h"
#include "ui/ClickSound.h"
#include "ui/CoinBar.h"
#include "ui/GlobalToastManager.h"
#include "ui/RevealAnimations.h"
#include "ui/SlicedImage.h"
#include "ui/StarBar.h"
#include "ui/ThemeWidgets.h"

namespace game {

void LevelPassedMultiplePanel::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(PREFAB, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* panel = e.world.CreateNode("LevelPassedMultiplePanel", parent);
    ThemeWidgets::Backdrop(panel);
    CoinBar::Create(panel, {180, 580}, false);
    StarBar::Create(panel, {-190, 580});
    engine::Node* window = ThemeWidgets::Window(panel, {0, WINDOW_Y}, {640, WINDOW_HEIGHT}, "Game/LevelPassed/Title");
    ThemeWidgets::MakeText(window, "LevelText", "", {0, 302}, {560, 56}, Theme::BODY_SIZE, Theme::TEXT_DARK, true);
    ThemeWidgets::MakeBox(window, "RewardWell", {0, 185}, {520, 170}, Theme::WELL_FILL, 34);
    engine::Node* coinLine = ThemeWidgets::MakeNode(window, "RewardLine", {0, 225});
    ThemeWidgets::MakeIcon(coinLine, "Icon", "Textures/UI/Coin", {-70, 0}, {76, 76});
    ThemeWidgets::MakeOutlinedText(coinLine, "Value", "", {40, 0}, {160, 70}, 52);
    engine::Node* starLine = ThemeWidgets::MakeNode(window, "StarLine", {0, 140});
    ThemeWidgets::MakeIcon(starLine, "Icon", "Textures/UI/Star", {-70, 0}, {70, 70});
    ThemeWidgets::MakeOutlinedText(starLine, "Value", "", {40, 0}, {160, 64}, 46);
    engine::Node* itemLine = ThemeWidgets::MakeNode(window, "CollectItemCount", {180, 185});
    ThemeWidgets::MakeOutlinedText(itemLine, "Value", "", {0, 0}, {120, 60}, Theme::BODY_SIZE);
    engine::Node* piggySlot = ThemeWidgets::MakeNode(window, "PiggyBankSlot", {0, 15});
    // With no template registered the slot stays empty, and Awake then leaves the bar's handle
    // unset.
    if (e.resources.HasPrefab(LevelPassedPiggyBankBar::PREFAB))
      e.resources.Instantiate(e, LevelPassedPiggyBankBar::PREFAB, piggySlot);
    MultipleBar::Create(window, {0, MULTIPLE_BAR_Y});
    // In place of the multiplier on the first levels.
    engine::Node* praise = ThemeWidgets::MakeNode(window, "Praise", {0, PRAISE_Y});
    // The stars stand at x -120, 0 and 120; the middle one is 30 higher and 130 wide against 100
    // for the others.
    for (int i = -1; i <= 1; ++i)
      ThemeWidgets::MakeIcon(praise, "Star", "Textures/UI/Star", {i * 120.f, i == 0 ? 30.f : 0.f},
                             i == 0 ? engine::Vec2{130, 130} : engine::Vec2{100, 100});
    ThemeWidgets::MakeText(praise, "Text", "Game/LevelPassed/Praise", {0, -100}, {520, 64}, 50, Theme::TEXT_DARK, true);
    // The label is left blank here, as are the badge and the single button's label: they depend on
    // the reward and are written on each Show.
    engine::Button* multiple = ThemeWidgets::MakeButton(window, "MultipleCollectBtn", ButtonStyle::Blue, {0, MULTIPLE_BUTTON_Y},
                                                        {460, 116}, "", "Textures/UI/Video");
    ThemeWidgets::MakeIcon(&multiple->GetNode(), "Coin", "Textures/UI/Coin", {60, 4}, {56, 56});
    ThemeWidgets::Label(multiple)->GetNode().SetLocalPosition({-10, 4, 0});
    engine::Node* badge = ThemeWidgets::MakeNode(&multiple->GetNode(), "MultipleBadge", {190, 50});
    ThemeWidgets::MakeBox(badge, "Face", {0, 0}, {96, 56}, Theme::Colors(ButtonStyle::Red).face, 28);
    ThemeWidgets::MakeOutlinedText(badge, "MultipleLabel", "", {0, 0}, {90, 50}, 34);
    ThemeWidgets::MakeButton(window, "SingleCollectBtn", ButtonStyle::Green, {0, SINGLE_BUTTON_Y}, {340, 100}, "",
                             "Textures/UI/Coin");
    NewElementBar::Create(panel, {0, 506});  // between the counters and the window
    ThemeWidgets::MakeButton(panel, "HomeBtn", ButtonStyle::Orange, {0, HOME_BUTTON_Y}, {260, 92}, "Game/LevelPassed/Home");
    panel->AddComponent<LevelPassedMultiplePanel>();
    panel->SetActive(false);
    return panel;
  });
}

void LevelPassedMultiplePanel::Awake() {
  engine::Node& node = GetNode();
  _singleButton = ThemeWidgets::FindButton(node, "Window/SingleCollectBtn");
  _multipleButton = ThemeWidgets::FindButton(node, "Window/MultipleCollectBtn");
  _homeButton = ThemeWidgets::FindButton(node, "HomeBtn");
  if (engine::Node* bar = node.Find("Window/MultipleBar")) _bar = bar->GetComponent<MultipleBar>();
  if (engine::Node* coins = node.Find("CoinBar")) _coinBar = coins->GetComponent<CoinBar>();
  // The bar is kept as a handle, not a pointer, and is looked up again at each use.
  if (engine::Node* slot = node.Find("Window/PiggyBankSlot"); slot != nullptr && !slot->Children().empty())
    _piggyBankBar = slot->Children().front()->Handle();
  if (_singleButton == nullptr || _multipleButton == nullptr || _homeButton == nullptr || _bar == nullptr) {
    engine::LogError("LevelPassedMultiplePanel: the layout lacks its buttons or its multiplier bar");
    return;
  }
  ClickSound::Bind(_singleButton, [this] { ClickSingleCollect(); });
  ClickSound::Bind(_multipleButton, [this] { ClickMultipleCollect(); });
  ClickSound::Bind(_homeButton, [this] { ClickHome(); });
  // Keeps the amount and the badge on the button in step with the moving pointer.
  _bar->SetUpdateCallback([this](int multiple) { UpdateMultipleButton(multiple); });
}

// Gives null both when no bar was ever made and when its node can no longer be found, so every
// caller tests the result.
LevelPassedPiggyBankBar* LevelPassedMultiplePanel::PiggyBankBar() const {
  engine::Node* node = GetEngine().world.Get(_piggyBankBar);
  return node != nullptr ? node->GetComponent<LevelPassedPiggyBankBar>() : nullptr;
}

void LevelPassedMultiplePanel::Show(int passLevel, CurrencyType currencyType, int rewardCount,
                                    int rewardCollectItemCount, std::optional<int> piggyBankCoin,
                                    int rewardStarCount,
                                    bool isShowMultiple) {
  // Nothing is stored or opened when Awake found no multiplier bar, as all the later steps use it.
  if (_bar == nullptr) return;
  _passLevel = passLevel;
  _currencyType = currencyType;
  _rewardCount = rewardCount;
  _rewardCollectItemCount = rewardCollectItemCount;
  _piggyBankCoin = piggyBankCoin;
  _rewardStarCount = rewardStarCount;
  _isShowMultiple = isShowMultiple;
  // The panel is reused, so the mark left by the last collect has to go, or every click of this
  // showing would be ignored.
  _isCollecting = false;
  Open();
  // Prepare and StartReveal take no arguments and read the fields stored above. Prepare comes
  // first because it makes all three buttons pressable, and StartReveal then locks the two collect
  // buttons again.
  Prepare();
  StartReveal();
}

void LevelPassedMultiplePanel::Prepare() {
  engine::Node& node = GetNode();
  // The bar is started before its value is read, so the button opens with the current multiple;
  // later values arrive through the callback set in Awake.
  _bar->Run();
  UpdateMultipleButton(_bar->CurrentMultipleValue());
  if (engine::Text* level = ThemeWidgets::FindText(node, "Window/LevelText"))
    level->SetTerm("Game/Level/Title", {_passLevel});
  if (engine::Node* items = node.Find("Window/CollectItemCount")) {
    items->SetActive(_rewardCollectItemCount != 0);
    ThemeWidgets::FindText(*items, "Value")->text = fmt::format("x{}", _rewardCollectItemCount);
  }
  ThemeWidgets::Label(_singleButton)->text = std::to_string(_rewardCount);
  if (engine::Text* reward = ThemeWidgets::FindText(node, "Window/RewardLine/Value"))
    reward->text = fmt::format("+{}", _rewardCount);
  // With a balance of 50 stars, 3 of them from this pass, the counter is set to 47 here; Collect
  // sends the update later. A pass without stars hides the counter.
  if (engine::Node* starBar = node.Find("StarBar")) {
    starBar->SetActive(_rewardStarCount > 0);
    // Like the coins, the stars show their count from before the pass until the collect.
    starBar->GetComponent<StarBar>()->UpdateStar(
        SaturatingAdd(StarManager::Instance()->GetStar(), -_rewardStarCount), false);
  }
  if (engine::Node* stars = node.Find("Window/StarLine")) {
    stars->SetActive(_rewardStarCount > 0);
    ThemeWidgets::FindText(*stars, "Value")->text = fmt::format("+{}", _rewardStarCount);
  }
  // Without a star line the coin line moves from 225 to 185, the centre of the reward well, so it
  // does not sit above an empty half.
  if (engine::Node* line = node.Find("Window/RewardLine"))
    line->SetLocalPosition({0, _rewardStarCount > 0 ? 225.f : 185.f, 0});
  // A reused panel may still hold the bar of the last showing; it stays hidden until the reveal
  // calls ShowFilling.
  if (LevelPassedPiggyBankBar* piggy = PiggyBankBar()) piggy->HideBar();
  FitRows(_piggyBankCoin > 0 && PiggyBankBar() != nullptr);
  if (engine::Node* elements = node.Find(NewElementBar::NODE_NAME))
    elements->GetComponent<NewElementBar>()->Show(_passLevel);
  // The counter shows the balance from before the pass until the collected coins land in it.
  if (_coinBar != nullptr)
    _coinBar->UpdateCoin(
        SaturatingAdd(CoinManager::Instance()->GetCoin(), _currencyType == CurrencyType::Coin ? -_rewardCount : 0),
        false);
  for (engine::Button* b : {_singleButton, _multipleButton, _homeButton}) b->interactable = true;
}

// Without the piggy-bank row the rows under it move up and the window ends that much higher, so
// no empty band is left in it.
void LevelPassedMultiplePanel::FitRows(bool withPiggyBank) {
  engine::Node& node = GetNode();
  const float lift = withPiggyBank ? 0 : PIGGY_BANK_ROW;
  // Heights are worked out from the layout constants, not from the present position, so repeated
  // calls do not push the rows ever higher. Only x is kept. With a lift of 110 the multiplier
  // button goes from -230 to -120.
  const auto place = [&](const char* path, float y) {
    if (engine::Node* row = node.Find(path)) row->SetLocalPosition({row->LocalPosition().x, y + lift, 0});
  };
  place("Window/MultipleBar", MULTIPLE_BAR_Y);
  place("Window/Praise", PRAISE_Y);
  place("Window/MultipleCollectBtn", MULTIPLE_BUTTON_Y);
  place("Window/SingleCollectBtn", SINGLE_BUTTON_Y);
  place("HomeBtn", HOME_BUTTON_Y);
  for (const auto& [part, height] : {std::pair{"Window/Edge", WINDOW_HEIGHT},
                                     std::pair{"Window/Fill", WINDOW_HEIGHT - 2 * Theme::WINDOW_BORDER}}) {
    engine::Node* box = node.Find(part);
    auto* image = box != nullptr ? box->GetComponent<SlicedImage>() : nullptr;
    if (image == nullptr) continue;
    // The box loses the lift in height and its centre rises by half of it, which keeps the top
    // edge in place. The edge box of 800 spans -400 to 400; with a lift of 110 it is 690 high
    // around 55 and spans -290 to 400.
    image->size.y = height - lift;
    box->SetLocalPosition({0, lift / 2, 0});
  }
}

void LevelPassedMultiplePanel::StartReveal() {
  engine::Node* barNode = &_bar->GetNode();
  engine::Node* multipleNode = &_multipleButton->GetNode();
  engine::Node* singleNode = &_singleButton->GetNode();
  for (engine::Node* n : {barNode, multipleNode, singleNode}) RevealAnimations::Prepare(n, true);
  // Locked until the last callback of the sequence. Home is left pressable, so a collect can start
  // while the reveal is still running.
  _singleButton->interactable = false;
  _multipleButton->interactable = false;
  barNode->SetActive(_isShowMultiple);
  multipleNode->SetActive(_isShowMultiple);
  if (engine::Node* praise = GetNode().Find("Window/Praise")) praise->SetActive(!_isShowMultiple);

  // An earlier sequence left running would unlock the buttons in the middle of the new reveal.
  if (_reveal) _reveal->Kill();
  engine::TweenManager& tweens = GetEngine().tweens;
  auto reveal = tweens.MakeSequence();
  reveal->AppendInterval(REVEAL_DELAY);
  reveal->AppendCallback([this] {
    if (!_piggyBankCoin) return;
    if (LevelPassedPiggyBankBar* piggy = PiggyBankBar()) piggy->ShowFilling(*_piggyBankCoin);
  });
  // Each pop takes 0.5 + 0.1 s and they run one after another. Without the multiplier its two pops
  // are left out rather than played on hidden nodes, so the single button does not wait 1.2 s for
  // nothing.
  if (_isShowMultiple) {
    reveal->Append(RevealAnimations::FadePop(barNode, REVEAL_PEAK, REVEAL_GROW, REVEAL_SETTLE));
    reveal->Append(RevealAnimations::FadePop(multipleNode, REVEAL_PEAK, REVEAL_GROW, REVEAL_SETTLE));
  }
  reveal->Append(RevealAnimations::FadePop(singleNode, REVEAL_PEAK, REVEAL_GROW, REVEAL_SETTLE));
  reveal->AppendCallback([this] {
    // Home may have been pressed during the reveal; Collect has then locked the buttons, and they
    // must stay locked.
    if (_isCollecting) return;
    _singleButton->interactable = true;
    _multipleButton->interactable = _isShowMultiple;
  });
  // The callbacks above hold a bare this, so the sequence must not outlive the panel; the link
  // ties it to the panel's node.
  reveal->SetLink(&GetNode());
  _reveal = reveal;
}

// Shows the whole reward, not the extra: 40 coins at a multiple of 3 read 120 and x3, while
// Collect adds only the 80 that were not saved yet.
void LevelPassedMultiplePanel::UpdateMultipleButton(int multiple) {
  if (_multipleButton == nullptr) return;
  ThemeWidgets::Label(_multipleButton)->text = std::to_string(_rewardCount * multiple);
  if (engine::Text* badge = ThemeWidgets::FindText(_multipleButton->GetNode(), "MultipleBadge/MultipleLabel"))
    badge->text = fmt::format("x{}", multiple);
}

// A multiple of 1 leaves no extra to pay, so this only plays the arrival of the saved reward and
// moves on.
void LevelPassedMultiplePanel::ClickSingleCollect() {
  if (_isCollecting) return;
  _bar->Stop();
  Collect(1, false);
}

void LevelPassedMultiplePanel::ClickMultipleCollect() {
  // The stopped pointer also marks that a video has been asked for: a second press finds it at
  // rest and does nothing.
  if (_isCollecting || !_bar->IsPointerRunning()) return;
  // Asked before the bar is stopped, so when no video is ready the pointer keeps moving and the
  // button can be tried again.
  if (!GlobalToastManager::IsRewardedVideoReadyElseSaySo()) return;
  _bar->Stop();
  // Writes the value the pointer came to rest on, the same one that is read again for the payment
  // after the video.
  UpdateMultipleButton(_bar->CurrentMultipleValue());
  // The handle is kept so that Collect can call off the video during its wait.
  _videoDelay = StartOwnedRoutine(PlayVideoAfterDelay());
}

engine::Routine LevelPassedMultiplePanel::PlayVideoAfterDelay() {
  // The other two buttons are not locked during this half second. If one is pressed, Collect stops
  // this routine; once the video has been requested, the _isCollecting test in the callback is
  // what prevents a second collect.
  co_await engine::Wait(VIDEO_DELAY);
  AdsManager::Instance()->ShowVideo(PLACEMENT, [self = engine::Ref<LevelPassedMultiplePanel>(this)](bool success) {
    // The screen may have gone meanwhile (only the reference is asked then); a failed or skipped
    // video pays nothing.
    LevelPassedMultiplePanel* panel = self.Get();
    if (!success || panel == nullptr || !panel->IsOpen() || panel->_isCollecting) return;
    panel->Collect(panel->_bar->CurrentMultipleValue(), false);
  });
}

// Leaving for home also goes through Collect, so the saved coins are shown arriving before the
// panel closes.
void LevelPassedMultiplePanel::ClickHome() {
  if (_isCollecting) return;
  _bar->Stop();
  Collect(1, true);
}

void LevelPassedMultiplePanel::Collect(int multiple, bool toHome) {
  // Set before anything is paid, since all the ways into Collect test it.
  _isCollecting = true;
  // A video still waiting for its moment is no longer wanted.
  _videoDelay.Stop();
  for (engine::Button* b : {_singleButton, _multipleButton, _homeButton}) b->interactable = false;
  // Only the multiplier's extra is new: the base reward was saved with the pass.
  const int extra = SaturatingMultiply(_rewardCount, multiple - 1);
  // A reward of 40 at a multiple of 3 gives 80; a multiple of 1 gives 0 and skips the payment.
  if (extra > 0) {
    if (_currencyType == CurrencyType::Coin) {
      CoinManager::Instance()->AddCoin(extra, false, false);
    } else {
      DiamondManager::Instance()->AddDiamond(extra, false, false);
    }
  }
  // The stars are already in the balance, so listeners are only told to read it again.
  if (_rewardStarCount > 0) StarManager::Instance()->NotifyUpdate();
  // Holds the currency by value and no pointer to the panel, so it can still be called after the
  // panel has closed.
  auto refresh = [currency = _currencyType] {
    if (currency == CurrencyType::Coin) {
      CoinManager::Instance()->NotifyUpdate();
    } else {
      DiamondManager::Instance()->NotifyUpdateDiamond();
    }
  };
  CollectCurrencyShower* shower = CollectCurrencyShower::Instance();
  if (shower->IsPlaying()) {
    refresh();  // a burst elsewhere is still flying: show the new balance without one
  } else {
    engine::Node* from = GetNode().Find("Window/RewardLine/Icon");
    // A missing icon moves the start to the panel's own position, and a missing counter makes the
    // burst end where it starts; refresh is handed over in either case.
    const engine::Vec3 start = from != nullptr ? from->Position() : GetNode().Position();
    const engine::Vec3 end = _coinBar != nullptr ? _coinBar->CoinIconPosition() : start;
    shower->CollectCurrency(start, end, COIN_BURST_COUNT, refresh);
  }
  StartRoutine(CloseAfterCollect(toHome));
}

engine::Routine LevelPassedMultiplePanel::CloseAfterCollect(bool toHome) {
  co_await engine::Wait(CLOSE_DELAY);
  // The callback is copied before Hide and called after it. If it shows this panel again, no later
  // Hide closes the new showing, and replacing the member meanwhile does not touch the copy in
  // use.
  const Callback report = toHome ? _homeCallback : _nextLevelCallback;
  Hide();
  if (report) report();
}

// Halts what Show set going before the base closes the panel: the routines, the reveal, the
// pointer and the piggy-bank bar. The null tests let it run on a panel that has no bar or was
// never shown.
void LevelPassedMultiplePanel::Hide() {
  StopAllRoutines();
  if (_reveal) _reveal->Kill();
  _reveal.reset();
  if (_bar != nullptr) _bar->Stop();
  if (LevelPassedPiggyBankBar* piggy = PiggyBankBar()) piggy->HideBar();
  BasePanel::Hide();
}

}  // namespace game
