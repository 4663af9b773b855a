/*
 * Animates coins flying into a piggy bank, or bouncing off it when it is full. ShowFilling resets
 * the bar, draws the amount from before the gain and starts one of two routines, Fill or FullShow.
 * Each releases coins at a fixed interval, and tween callbacks punch the piggy and remove the
 * coins. _coins holds the handles of released coins so that HideBar can cancel them at any moment.
 * The bank itself is only read here, never written.
 */
#include "dialogs/PiggyBankBar.h"

#include <fmt/format.h>
#include <algorithm>

#include "common/AudioManager.h"
#include "common/GameAudioClips.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "features/PiggyBankEvents.h"
#include "features/PiggyBankHelper.h"
#include "features/PiggyBankManager.h"
#include "ui/ThemeWidgets.h"

namespace game {
namespace {

// Local points of the bar: the coins start above it, where the level's reward is shown.
constexpr engine::Vec2 kStart{-60, 200};
// Ends 10 above the centre of the piggy, which stands at (200, 0).
constexpr engine::Vec2 kAddPath[] = {{40, 190}, {140, 120}, {200, 10}};
// The bounce off a full piggy: the first four points lead in (after the start), the rest out.
constexpr engine::Vec2 kFullIn[] = {{0, 190}, {80, 160}, {150, 90}, {200, 10}};
// Continues from the last point of kFullIn, up and to the right, away from the piggy.
constexpr engine::Vec2 kFullOut[] = {{250, 80}, {300, 160}, {340, 260}};
constexpr engine::Vec2 kPiggyAt{200, 0};

}  // namespace

void PiggyBankBar::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(PREFAB, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* bar = e.world.CreateNode("PiggyBankBar", parent);
    ThemeWidgets::MakeBox(bar, "Back", {-30, 0}, {460, 100}, Theme::WELL_FILL, 30);
    ThemeWidgets::MakeText(bar, "Label", "Function/PiggyBank/Title", {-60, 24}, {340, 40}, Theme::SMALL_SIZE,
                           Theme::TEXT_DARK, true);
    ThemeWidgets::MakeBox(bar, "Track", {-60, -18}, {340, 38}, Theme::OUTLINE, 19);
    auto* fill = ThemeWidgets::MakeIcon(bar, "Fill", "", {-60, -18}, {330, 28});
    fill->color = Theme::Colors(ButtonStyle::Gold).face;
    ThemeWidgets::MakeOutlinedText(bar, "Amount", "", {-60, -18}, {330, 36}, 26);
    ThemeWidgets::MakeIcon(bar, "Piggy", "Textures/UI/Piggy", kPiggyAt, {130, 130});
    bar->AddComponent<PiggyBankBar>();
    bar->SetActive(false);
    return bar;
  });
}

// Draws the saved amount; ShowFilling later steps back to the amount before the gain.
void PiggyBankBar::Awake() { Refresh(PiggyBankHelper::GetPiggyBankCoin()); }

bool PiggyBankBar::IsShowing() const { return GetNode().ActiveSelf(); }

size_t PiggyBankBar::FlyingCoins() const {
  // Counts live nodes rather than the list size, since a coin destroyed in some other way leaves
  // its handle in the list.
  return static_cast<size_t>(
      std::count_if(_coins.begin(), _coins.end(), [&](engine::NodeHandle h) { return GetEngine().world.IsAlive(h); }));
}

void PiggyBankBar::ShowFilling(int taken) {
  // Clears a run still in progress, so its coins and routine cannot mix with the new one. It also
  // deactivates the bar, hence the activation right after.
  HideBar();
  GetNode().SetActive(true);
  // The bank already includes the gain: 125 saved with 25 taken starts the display at 100. Never
  // below 0, even if taken exceeds the balance.
  const int from = std::max(0, PiggyBankHelper::GetPiggyBankCoin() - taken);
  Refresh(from);
  // The bounce needs both a full bank and nothing taken. A gain that has just filled the bank
  // still plays the normal filling.
  StartRoutine(taken == 0 && PiggyBankHelper::IsPiggyBankFull() ? FullShow() : Fill(from, taken));
}

void PiggyBankBar::HideBar() {
  // Stopped first, so no further coin is released while the list is being emptied.
  StopAllRoutines();
  // Coins still in the air never land.
  engine::Engine& engine = GetEngine();
  for (engine::NodeHandle coin : _coins) {
    if (engine::Node* node = engine.world.Get(coin)) {
      // Killing the tweens keeps their landing callbacks from running for a coin that is about to
      // go.
      engine.tweens.KillTweensOf(node);
      engine.world.Destroy(node);
    }
  }
  _coins.clear();
  if (engine::Node* piggy = GetNode().Find("Piggy")) {
    engine.tweens.KillTweensOf(piggy);
    // A punch cut short would otherwise leave the piggy enlarged for the next showing.
    piggy->SetLocalScale(1.f);
  }
  GetNode().SetActive(false);
}

std::vector<engine::Vec3> PiggyBankBar::WorldPath(const engine::Vec2* points, size_t count) const {
  std::vector<engine::Vec3> path;
  for (size_t i = 0; i < count; ++i) {
    // Points are converted at the moment of release, so a coin in flight does not follow a bar
    // that moves afterwards.
    const engine::Vec2 p = GetNode().TransformPoint(points[i]);
    path.push_back({p.x, p.y, 0});
  }
  return path;
}

engine::Node* PiggyBankBar::ReleaseCoin() {
  // The coin is a child of the bar, so kStart is in the bar's local space, like the points of the
  // paths.
  engine::Node* coin = &ThemeWidgets::MakeIcon(&GetNode(), "Coin", "Textures/UI/Coin", kStart, {46, 46})->GetNode();
  _coins.push_back(coin->Handle());
  return coin;
}

void PiggyBankBar::LandCoin(engine::NodeHandle coin) {
  // Takes the handle off the list before destroying the node, so HideBar does not meet a coin that
  // has landed.
  std::erase(_coins, coin);
  GetEngine().world.Destroy(coin);
}

void PiggyBankBar::PunchPiggy() {
  engine::Node* piggy = GetNode().Find("Piggy");
  if (piggy == nullptr) return;
  engine::TweenManager& tweens = GetEngine().tweens;
  // Ends a running punch and restores scale 1, so each punch starts from the same size: up to 1.05
  // and back, 0.025 s each way.
  tweens.KillTweensOf(piggy);
  piggy->SetLocalScale(1.f);
  auto punch = tweens.MakeSequence();
  punch->Append(tweens.Scale(piggy, 1 + PUNCH, PUNCH_SECONDS / 2));
  punch->Append(tweens.Scale(piggy, 1.f, PUNCH_SECONDS / 2));
  punch->SetLink(piggy);
}

void PiggyBankBar::Refresh(int coins) {
  const int capacity = PiggyBankManager::Instance()->GetMaxCoin();
  if (engine::Node* fill = GetNode().Find("Fill"))
    fill->GetComponent<engine::Image>()->fillAmount =
        capacity > 0 ? std::min(1.f, static_cast<float>(coins) / static_cast<float>(capacity)) : 1.f;
  if (engine::Text* amount = ThemeWidgets::FindText(GetNode(), "Amount"))
    amount->text = fmt::format("{}/{}", coins, capacity);
}

engine::Routine PiggyBankBar::Fill(int from, int taken) {
  engine::TweenManager& tweens = GetEngine().tweens;
  for (int i = 0; i < COIN_COUNT; ++i) {
    // Each landing shows a running share, rounded down: from 100 with 25 taken the first coin
    // shows 102, the fifth 112 and the tenth exactly 125. The product is 64-bit, so a large gain
    // cannot overflow it.
    const int shown = from + static_cast<int>(int64_t{taken} * (i + 1) / COIN_COUNT);
    engine::Node* coin = ReleaseCoin();
    // Captured in place of the pointer, so LandCoin names the coin without relying on the node's
    // address.
    const engine::NodeHandle handle = coin->Handle();
    tweens.Path(coin, WorldPath(kAddPath, std::size(kAddPath)), ADD_FLIGHT)
        ->SetEase(engine::Ease::InSine)
        ->SetLink(coin)
        ->OnComplete([this, handle, shown] {
          AudioManager::Instance()->PlayOneShot(GameAudioClips::COLLECT_ITEM());
          PunchPiggy();
          Refresh(shown);
          LandCoin(handle);
        });
    co_await engine::Wait(RELEASE_INTERVAL);
  }
  // The last coin has had its 0.2 s interval by now and needs 0.3 s more of its 0.5 s flight, so
  // it lands well within this wait.
  co_await engine::Wait(ADD_HIDE_AFTER);
  // Sent after the last landing, so listeners update once the coins have arrived. FullShow sends
  // nothing, as the amount did not change.
  PiggyBankEvents::Instance().PiggyBankCoinChanged.Send(PiggyBankHelper::GetPiggyBankCoin());
  // HideBar also stops this routine, so it must remain the last step.
  HideBar();
}

engine::Routine PiggyBankBar::FullShow() {
  engine::TweenManager& tweens = GetEngine().tweens;
  for (int i = 0; i < COIN_COUNT; ++i) {
    engine::Node* coin = ReleaseCoin();
    const engine::NodeHandle handle = coin->Handle();
    auto bounce = tweens.MakeSequence();
    bounce->Append(
        tweens.Path(coin, WorldPath(kFullIn, std::size(kFullIn)), FULL_FLIGHT)->SetEase(engine::Ease::Linear));
    // Runs between the two halves of the path, at the moment the coin touches the piggy.
    bounce->AppendCallback([this] {
      AudioManager::Instance()->PlayOneShot(GameAudioClips::BACK_ITEM());
      PunchPiggy();
    });
    bounce->Append(
        tweens.Path(coin, WorldPath(kFullOut, std::size(kFullOut)), FULL_FLIGHT)->SetEase(engine::Ease::Linear));
    // Join plays the fade alongside the outward path, so the coin vanishes as it flies off.
    bounce->Join(tweens.Fade(coin, 0, FULL_FLIGHT)->SetEase(engine::Ease::InQuad));
    // Attached to the whole sequence, so the coin is removed after both halves, 0.8 s after its
    // release.
    bounce->SetLink(coin)->OnComplete([this, handle] { LandCoin(handle); });
    co_await engine::Wait(RELEASE_INTERVAL);
  }
  // Longer than the 0.6 s that the last coin still has to fly after its interval.
  co_await engine::Wait(FULL_HIDE_AFTER);
  HideBar();
}

}  // namespace game
