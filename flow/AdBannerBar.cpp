/*
 * Builds the banner once as an inactive prefab of plain widgets and fills it with a card on each
 * ShowCard. The two halves meet through child names: "Fill", "Title", "Line" and "Icon" must stay
 * the same in the prefab and in the lookups, which skip a child they can't find. ShowCard sets
 * width and contents first and activates the node last.
 */
#include "flow/AdBannerBar.h"

#include <vector>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/UIElement.h"
#include "flow/SlicedImage.h"
#include "flow/ThemeWidgets.h"

namespace game {

void AdBannerBar::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(AdBannerSurface::PREFAB, [](engine::Engine& e, engine::Node* parent) {
    // Heights count upwards from the centre, so on a canvas 1280 high this gives -640 + 50 = -590,
    // and the bar's lower side meets the bottom edge.
    constexpr float bottom = -engine::Canvas::kHeight / 2 + HEIGHT / 2;
    engine::Node* bar = e.world.CreateNode("AdBannerBar", parent);
    bar->SetLocalPosition({0, bottom, 0});
    engine::Color fill = Theme::BAR_FILL;
    fill.a = 1;
    ThemeWidgets::MakeBox(bar, "Fill", {0, 0}, {engine::Canvas::kWidth, HEIGHT}, fill, 0);  // widened when shown
    engine::Node* tag = &ThemeWidgets::MakeBox(bar, "AdTag", {-322, 30}, {60, 34}, Theme::RIBBON, 10)->GetNode();
    ThemeWidgets::MakeOutlinedText(tag, "Label", "Ads/Tag", {0, 1}, {56, 30}, 20);
    ThemeWidgets::MakeIcon(bar, "Icon", "", {-240, 0}, {80, 80});
    ThemeWidgets::MakeOutlinedText(bar, "Title", "", {50, 22}, {520, 40}, Theme::SMALL_SIZE);
    ThemeWidgets::MakeText(bar, "Line", "", {50, -20}, {520, 36}, 24, Theme::TEXT_LIGHT);
    bar->AddComponent<AdBannerBar>();
    // A banner shows; it never takes a touch meant for the screen under it.
    std::vector<engine::UIElement*> elements;
    // Must follow the last widget, since the loop reaches only elements that exist by now.
    bar->GetComponentsInChildren(elements, true);
    for (engine::UIElement* element : elements) element->raycastTarget = false;
    bar->SetActive(false);
    return bar;
  });
}

// Dividing by the scale factor turns screen pixels into canvas units: 1080 pixels at a scale of
// 1.5 give 720. Without a canvas or a fill box the width stays as it was.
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
  if (engine::Text* line = ThemeWidgets::FindText(node, "Line")) line->SetTermLineOrText(card.text, 0);
  if (engine::Node* icon = node.Find("Icon")) {
    // Set on every card, so a card without a picture hides the icon and the next one with a
    // picture brings it back.
    icon->SetActive(!card.icon.empty());
    if (auto* image = icon->GetComponent<engine::Image>()) image->texture = card.icon;
  }
  node.SetActive(true);
}

}  // namespace game
