/*
 * Shows one of two pictures on a button, depending on whether a rewarded video is available.
 * Availability is polled: Update counts time and asks AdsManager again after each interval, and
 * the answer switches the two child nodes.
 */
#include "ui/VideoStatusIcon.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "services/AdsManager.h"
#include "ui/ThemeWidgets.h"

namespace game {

VideoStatusIcon* VideoStatusIcon::Create(engine::Node* parent, float size) {
  ThemeWidgets::MakeIcon(parent, "VideoReady", READY_TEXTURE, {0, 0}, {size, size});
  ThemeWidgets::MakeIcon(parent, "VideoLoading", LOADING_TEXTURE, {0, 0}, {size * 0.8f, size * 0.8f});
  return parent->AddComponent<VideoStatusIcon>();
}

// On a button 300 wide with size 60 the icon is centred at -104 and the label's box runs from -66
// to 138, so its centre moves to 36. The button needs the "Label" that MakeButton gives it.
VideoStatusIcon* VideoStatusIcon::AddToButton(engine::Button* button, float size) {
  const float left = -button->size.x / 2 + 16, right = button->size.x / 2 - 12;
  engine::Text* label = ThemeWidgets::Label(button);
  const float y = label->GetNode().LocalPosition().y;
  VideoStatusIcon* icon = Create(ThemeWidgets::MakeNode(&button->GetNode(), "VideoIcon", {left + size / 2, y}), size);
  const float from = left + size + 8;
  label->GetNode().SetLocalPosition({(from + right) / 2, y, 0});
  label->size = {right - from, button->size.y};
  return icon;
}

// The timer restarts from 0, so a long frame causes one refresh and not several.
void VideoStatusIcon::Update(float dt) {
  _timer += dt;
  if (_timer > REFRESH_SECONDS) {
    Refresh();
    _timer = 0;
  }
}

void VideoStatusIcon::Refresh() { ShowReady(AdsManager::Instance()->IsRewardedVideoAvailable()); }

// The two pictures get opposite states, so they are never both shown after this call. A state set
// from outside lasts until the next refresh.
void VideoStatusIcon::ShowReady(bool ready) {
  _ready = ready;
  if (engine::Node* n = GetNode().Find("VideoReady")) n->SetActive(ready);
  if (engine::Node* n = GetNode().Find("VideoLoading")) n->SetActive(!ready);
}

}  // namespace game
