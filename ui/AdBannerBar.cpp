#include "ui/AdBannerBar.h"

#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/UIElement.h"
#include "ui/SlicedImage.h"
#include "ui/ThemeWidgets.h"

namespace game {

void AdBannerBar::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(AdBannerSurface::PREFAB, [](engine::Engine& e, engine::Node* parent) {
    constexpr float bottom = -engine::Canvas::kHeight / 2 + HEIGHT / 2;
    engine::Node* bar = e.world.CreateNode("AdBannerBar", parent);
    bar->SetLocalPosition({0, bottom, 0});
    engine::Color fill = Theme::BAR_FILL;
    fill.a = 1;
    ThemeWidgets::MakeBox(bar, "Fill", {0, 0}, {engine::Canvas::kWidth, HEIGHT}, fill, 0);  // widened when shown
    // Wide enough for the tag's word in every language ("Werbung").
    engine::Node* tag = &ThemeWidgets::MakeBox(bar, "AdTag", {-314, 30}, {84, 34}, Theme::RIBBON, 10)->GetNode();
    ThemeWidgets::MakeOutlinedText(tag, "Label", "Ads/Tag", {0, 1}, {80, 30}, 14);
    ThemeWidgets::MakeIcon(bar, "Icon", "", {-240, 0}, {80, 80});
    ThemeWidgets::MakeOutlinedText(bar, "Title", "", {50, 28}, {520, 36}, 26);
    // A card's text has up to two lines; each gets a row of its own, so none is cut off.
    for (int line = 0; line < TEXT_LINES; ++line)
      ThemeWidgets::MakeText(bar, "Line" + std::to_string(line), "", {50, -4 - 28.0f * line}, {520, 28}, 21,
                             Theme::TEXT_LIGHT);
    bar->AddComponent<AdBannerBar>();
    // A banner shows; it never takes a touch meant for the screen under it.
    std::vector<engine::UIElement*> elements;
    bar->GetComponentsInChildren(elements, true);
    for (engine::UIElement* element : elements) element->raycastTarget = false;
    bar->SetActive(false);
    return bar;
  });
}

void AdBannerBar::FitSafeWidth() {
  const engine::Canvas* canvas = engine::Canvas::Of(GetNode());
  engine::Node* fill = GetNode().Find("Fill");
  auto* box = fill != nullptr ? fill->GetComponent<SlicedImage>() : nullptr;
  if (canvas == nullptr || box == nullptr) return;
  // The canvas is centred in the safe rectangle, and so is the bar: its width is the rectangle's.
  box->size.x = GetEngine().screen.SafeRect().w / canvas->ScaleFactor();
}

void AdBannerBar::ShowCard(const AdCard& card) {
  engine::Node& node = GetNode();
  FitSafeWidth();
  if (engine::Text* title = ThemeWidgets::FindText(node, "Title")) title->SetTermOrText(card.title);
  for (int line = 0; line < TEXT_LINES; ++line)
    if (engine::Text* text = ThemeWidgets::FindText(node, "Line" + std::to_string(line)))
      text->SetTermLineOrText(card.text, line);
  if (engine::Node* icon = node.Find("Icon")) {
    icon->SetActive(!card.icon.empty());
    if (auto* image = icon->GetComponent<engine::Image>()) image->texture = card.icon;
  }
  node.SetActive(true);
}

}  // namespace game
