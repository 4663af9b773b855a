/*
 * Builds the game screen's node tree in code and returns the pointers and handles to its parts.
 * Build makes three canvases under the owner, for the screen, the dialogs and the top bar, and the
 * helpers fill the header, the bottom buttons and the play area's markers. Each helper hangs its
 * nodes on ones made earlier and stores its results in the same InGameLayout, so the order of
 * calls in Build matters. Positions are offsets from the parent's centre with y upwards, so the
 * canvas edges lie at plus and minus half its width and height.
 */
#include "play/InGameLayout.h"

#include "board/GamePlayComboBar.h"
#include "board/GamePlayStarBar.h"
#include "board/GamePlayTimeBar.h"
#include "board/GameTextures.h"
#include "content/ManagementModuleHelper.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "play/AlertReminder.h"
#include "play/FunctionBar.h"
#include "play/WorldManager.h"
#include "powerups/FunctionManager.h"
#include "ui/AdBannerBar.h"
#include "ui/CoinBar.h"
#include "ui/HealthBar.h"
#include "ui/ScreenButtons.h"
#include "ui/ThemeWidgets.h"
#include "ui/VideoStatusIcon.h"

namespace game {

using engine::Canvas;
using engine::Color;
using engine::Image;
using engine::Node;
using engine::Text;
using engine::Vec2;

namespace {

// The wells of the plate's bars: a shade that darkens whatever colour the plate has.
constexpr Color kSunken{0.12f, 0.06f, 0.02f, 0.55f};

// Pictures made here ignore touches, so one lying over a button does not take its press. The
// default white leaves the texture's own colours as they are.
Image* MakeImage(Node* parent, const char* name, const char* texture, Vec2 size, Vec2 at,
                 Color color = Color::White()) {
  auto* image = ThemeWidgets::MakeNode(parent, name, at)->AddComponent<Image>(texture);
  image->size = size;
  image->color = color;
  image->raycastTarget = false;
  return image;
}

Text* MakeHudText(Node* parent, const char* name, float fontSize, Vec2 box, Vec2 at, Color color) {
  Text* text = ThemeWidgets::MakeOutlinedText(parent, name, "", at, box, fontSize);
  text->color = color;
  return text;
}

// A slider drawn as a rounded track with a fill picture.
engine::Slider* MakeBar(Node* parent, const char* name, Vec2 size, Vec2 at, Color fillColor) {
  // The fill is 8 smaller than the track both ways, leaving a rim of 4 on each side: a bar of 280
  // by 18 gets a fill of 272 by 10. The slider holds the fill by handle, so the fill has to be
  // made first.
  Node* node = ThemeWidgets::MakeNode(parent, name, at);
  MakeImage(node, "Track", GameTextures::Bar, size, {}, kSunken);
  Image* fill = MakeImage(node, "Fill", GameTextures::Bar, {size.x - 8, size.y - 8}, {}, fillColor);
  auto* slider = node->AddComponent<engine::Slider>();
  slider->size = size;
  slider->raycastTarget = false;
  slider->fill = fill->GetNode().Handle();
  return slider;
}

// Each canvas is a child of the owner, so canvases are siblings and do not nest.
Canvas* MakeCanvas(Node& owner, const char* name, int order) {
  return owner.GetEngine().world.CreateNode(name, &owner)->AddComponent<Canvas>(order);
}

// The plate of the selected environment, in its colours (the plain wooden one for an environment
// without a picture of its own).
void MakePlate(Node* top) {
  const int environment = ManagementModuleHelper::GetSelectedItemId(ManagementModuleType::Environment);
  const std::string plate = WorldManager::PlatePathOf(environment);
  // The path carries no extension, which is why the lookup gets it separately. Without a picture
  // the shared panel is tinted brown; a plate of its own is drawn untinted.
  if (top->GetEngine().resources.Find(plate, ".png"))
    MakeImage(top, "Panel", plate.c_str(), {700, 190}, {});
  else
    MakeImage(top, "Panel", GameTextures::Panel, {700, 190}, {}, Color::FromHex("8B5A34"));
}

// Needs l.header. The bar's centre lies 110 below the canvas top, so the plate, 190 high, covers
// 15 to 205 below it; the level label's box starts at 215. Children are placed from the plate's
// centre, with time and star in the upper row and the combo below.
void BuildTopPanel(InGameLayout& l) {
  Node* top = ThemeWidgets::MakeNode(l.header, "TopBar", {0, Canvas::kHeight / 2 - 110});
  MakePlate(top);

  Node* timeNode = ThemeWidgets::MakeNode(top, "TimeBar", {-170, 35});
  // The normal and the frozen background share one place and size. Both are left active here and
  // handed to Bind, as is the freeze mask.
  Node* normal =
      &MakeImage(timeNode, "NormalBg", GameTextures::Bar, {310, 70}, {}, kSunken)->GetNode();
  Node* freeze =
      &MakeImage(timeNode, "FreezeBg", GameTextures::Bar, {310, 70}, {}, Color::FromHex("3C7DB8"))->GetNode();
  engine::Slider* timeSlider = MakeBar(timeNode, "TimeSlider", {280, 18}, {0, -22}, Color::FromHex(GamePlayTimeBar::FILL_COLOR));
  Text* timeText = MakeHudText(timeNode, "TimeText", 38, {300, 50}, {0, 8}, Color::White());
  // Frozen: a glaze of ice over the bar and a snowflake before the standing time.
  Node* freezeMask = ThemeWidgets::MakeNode(timeNode, "FreezeMask");
  MakeImage(freezeMask, "Ice", GameTextures::Bar, {310, 70}, {}, Color{0.85f, 0.96f, 1, 0.3f});
  MakeImage(freezeMask, "Snowflake", FunctionManager::GetImageBtnPath(FunctionType::TimeFreeze).c_str(), {54, 54}, {-118, 8});
  l.timeBar = timeNode->AddComponent<GamePlayTimeBar>();
  // Bind takes finished parts, so it comes after all of them are made; the star and combo bars
  // follow the same order.
  l.timeBar->Bind(timeText, timeSlider, normal, freeze, freezeMask);

  Node* starNode = ThemeWidgets::MakeNode(top, "StarBar", {190, 35});
  MakeImage(starNode, "Bg", GameTextures::Bar, {260, 70}, {}, kSunken);
  Node* starPicture = &MakeImage(starNode, "Star", GameTextures::Star, {64, 64}, {-95, 2})->GetNode();
  Text* starText = MakeHudText(starNode, "StarText", 40, {160, 50}, {25, 0}, Color::FromHex("FFE27A"));
  Text* doubleMark = MakeHudText(starNode, "DoubleStar", 26, {60, 30}, {-60, -26}, Color::White());
  // Set as plain text, since this mark reads the same in each language.
  doubleMark->text = "x2";
  l.starBar = starNode->AddComponent<GamePlayStarBar>();
  l.starBar->Bind(starText, starPicture, &doubleMark->GetNode());

  Node* comboNode = ThemeWidgets::MakeNode(top, "ComboBar", {0, -50});
  // The slider is shifted right by 40 and spans -190 to 270; the combo text, 120 wide around -250,
  // ends exactly at -190, so widening either makes them overlap.
  engine::Slider* comboSlider = MakeBar(comboNode, "ComboSlider", {460, 22}, {40, 0}, Color::FromHex("FF9F1C"));
  Text* comboText = MakeHudText(comboNode, "ComboText", 34, {120, 44}, {-250, 0}, Color::FromHex("FFB347"));
  // Slightly larger than the slider and on the same centre, so it covers the track with 3 to spare
  // at each end and 2 above and below.
  Node* comboFreeze = &MakeImage(comboNode, "FreezeMask", GameTextures::Bar, {466, 26}, {40, 0},
                                 Color{0.75f, 0.92f, 1, 0.55f})
                           ->GetNode();
  l.comboBar = comboNode->AddComponent<GamePlayComboBar>();
  l.comboBar->Bind(comboText, comboSlider, comboFreeze);
}

// The level label under the top panel, the boss marker beside it.
void BuildLevelLabel(InGameLayout& l) {
  Node* label = ThemeWidgets::MakeNode(l.header, "LevelLabel", {0, Canvas::kHeight / 2 - 245});
  ThemeWidgets::MakeBox(label, "Bg", {}, {300, 60}, Theme::BAR_FILL, 30);
  l.levelText = ThemeWidgets::MakeOutlinedText(label, "LevelText", "", {}, {290, 50}, Theme::BODY_SIZE);
  // Fits between the label and the pause button: it spans 155 to 275, while the label's box ends
  // at 150 and the pause button starts at 278. A wider marker would run into one of them.
  l.bossLevelBar = ThemeWidgets::MakeNode(label, "BossLevelBar", {215, 0});
  const ButtonColors red = Theme::Colors(ButtonStyle::Red);
  // Same size as the face but 4 lower, so a thin edge shows beneath it like the lip of a button.
  ThemeWidgets::MakeBox(l.bossLevelBar, "Lip", {0, -4}, {120, 52}, red.lip, 22);
  ThemeWidgets::MakeBox(l.bossLevelBar, "Face", {}, {120, 52}, red.face, 22);
  ThemeWidgets::MakeOutlinedText(l.bossLevelBar, "Text", "Game/Hud/Boss", {}, {110, 44}, Theme::SMALL_SIZE);
  // Starts hidden; whoever starts a boss level has to switch it on.
  l.bossLevelBar->SetActive(false);
  // Settings at the far left of the label's row, pause at the far right.
  l.settingsButton =
      ThemeWidgets::MakeButton(label, "SettingsBtn", ButtonStyle::Blue, {-316, 0}, {76, 76}, "\xE2\x9A\x99");
  l.pauseButton = ThemeWidgets::MakeButton(label, "PauseBtn", ButtonStyle::Blue, {316, 0}, {76, 76}, "Game/Hud/Pause");
}

// Back (give up and go home) at the bottom left, restart at the bottom right, and between them the
// wider skip of a boss level for a video (shown on boss levels only), the video icon above its
// label so the longer words of a language keep clear of it; all above the banner.
void BuildScreenButtons(InGameLayout& l) {
  // The row's centre lies 80 above the banner. The buttons are 96 high, so 32 stays free between
  // them and the banner. Across, back ends at -140 and skip starts at -130, and the same gap of 10
  // is on the restart side.
  const float y = -Canvas::kHeight / 2 + AdBannerBar::HEIGHT + 80;
  const engine::Vec2 side{210, 96};
  l.backButton = ThemeWidgets::MakeButton(l.playingUI, "BackBtn", ButtonStyle::Orange, {-245, y}, side, "Game/Hud/Back");
  l.restartButton =
      ThemeWidgets::MakeButton(l.playingUI, "RestartBtn", ButtonStyle::Blue, {245, y}, side, "Game/Hud/Restart");
  for (engine::Button* button : {l.backButton, l.restartButton}) ThemeWidgets::Label(button)->fontSize = Theme::BODY_SIZE;
  l.functionBar =
      FunctionBar::Create(l.playingUI, {0, -Canvas::kHeight / 2 + AdBannerBar::HEIGHT + InGameLayout::FUNCTION_BAR_Y});
  l.skipLevelButton =
      ThemeWidgets::MakeButton(l.playingUI, "SkipLevelBtn", ButtonStyle::Green, {0, y}, {260, 96}, "Game/Hud/Skip");
  VideoStatusIcon::Create(ThemeWidgets::MakeNode(&l.skipLevelButton->GetNode(), "VideoIcon", {0, 24}), 34);
  engine::Text* skip = ThemeWidgets::Label(l.skipLevelButton);
  // Moves the label below the icon: its box of 40 around -16 spans -36 to 4, under the icon
  // centred at 24. The narrower box and smaller font keep it inside the button.
  skip->GetNode().SetLocalPosition({0, -16, 0});
  skip->size = {236, 40};
  skip->fontSize = Theme::SMALL_SIZE;
  l.skipLevelButton->GetNode().SetActive(false);
}

// The markers are bare nodes that only hold positions, returned as handles. They hang on the
// screen and not on the playing UI, so hiding the playing UI does not touch them.
void BuildPlayArea(Node* parent, GamePlayArea& area) {
  Node* markers = ThemeWidgets::MakeNode(parent, "GamePlayArea");
  const float halfW = Canvas::kWidth / 2, halfH = Canvas::kHeight / 2;
  area.topAreaLine =
      ThemeWidgets::MakeNode(markers, "TopAreaLine", {0, halfH - GamePlayArea::kTopLineBelowTop})->Handle();
  // The play area ends above the banner, the function bar and the screen buttons, so boards that
  // sit on it stay touchable.
  static_assert(GamePlayArea::kBottomLineAboveBottom == AdBannerBar::HEIGHT + InGameLayout::PLAY_AREA_BOTTOM);
  area.bottomAreaLine =
      ThemeWidgets::MakeNode(markers, "BottomAreaLine", {0, -halfH + GamePlayArea::kBottomLineAboveBottom})->Handle();
  // For the side lines only x carries meaning, as for the top and bottom lines only y does; the
  // play area takes the full canvas width.
  area.leftAreaLine = ThemeWidgets::MakeNode(markers, "LeftAreaLine", {-halfW, 0})->Handle();
  area.rightAreaLine = ThemeWidgets::MakeNode(markers, "RightAreaLine", {halfW, 0})->Handle();
}

}  // namespace

// The result holds raw pointers into the tree under owner, so it may be used only while those
// nodes live.
InGameLayout InGameLayout::Build(Node& owner) {
  InGameLayout l;
  l.canvas = MakeCanvas(owner, "Canvas", SCREEN_ORDER);
  Node* screen = &l.canvas->GetNode();

  l.mainUI = ThemeWidgets::MakeNode(screen, "MainUI");
  // Centred half a band above the play area's bottom line, so the hint fills exactly the band that
  // starts at that line.
  Text* hint = ThemeWidgets::MakeOutlinedText(l.mainUI, "StartHint", "Game/Hud/StartHint",
                                              {0, -Canvas::kHeight / 2 + GamePlayArea::kBottomLineAboveBottom +
                                                      GamePlayArea::kStartHintBand / 2},
                                              {640, GamePlayArea::kStartHintBand}, Theme::BODY_SIZE);
  hint->color = Color::FromHex("FFF1D6");

  // A sibling of MainUI, so either can be shown without the other; both are left active here.
  l.playingUI = ThemeWidgets::MakeNode(screen, "PlayingUI");
  l.playingUI->AddComponent<ScreenButtons>(SCREEN_NAME);
  l.header = ThemeWidgets::MakeNode(l.playingUI, "Header");
  BuildTopPanel(l);
  BuildLevelLabel(l);
  BuildScreenButtons(l);
  BuildPlayArea(screen, l.area);
  // Both lines are measured from the canvas centre, so the height is their difference and the
  // middle their average: a top of 500 and a bottom of -300 would give 800 and 100.
  const float areaTop = Canvas::kHeight / 2 - GamePlayArea::kTopLineBelowTop;
  const float areaBottom = -Canvas::kHeight / 2 + GamePlayArea::kBottomLineAboveBottom;
  // Ice creeping in from the edges of the play area; UIManager stretches it to the window's width.
  l.timeFreezeStatus = &MakeImage(screen, "TimeFreezeStatus", GameTextures::Frost, {Canvas::kWidth, areaTop - areaBottom},
                                  {0, (areaTop + areaBottom) / 2})
                            ->GetNode();
  l.timeFreezeStatus->SetActive(false);
  l.alert = AlertReminder::Create(screen);
  l.effects = ThemeWidgets::MakeNode(screen, "UIEffects");

  l.dialogCanvas = MakeCanvas(owner, "DialogCanvas", DIALOG_ORDER);
  // Same order as the screen but a canvas of its own, so switching the screen's nodes on or off
  // does not reach the health and coin bars.
  l.topBarCanvas = MakeCanvas(owner, "TopBarCanvas", SCREEN_ORDER);
  Node* topBar = &l.topBarCanvas->GetNode();
  // This row, 60 below the top, falls within the header plate's 15 to 205, so showing the bars
  // together with the header would overlap them.
  const float y = Canvas::kHeight / 2 - 60;
  l.healthBar = HealthBar::Create(topBar, {-185, y});
  l.coinBar = CoinBar::Create(topBar, {185, y});
  // These bars lie outside PlayingUI, so its ScreenButtons does not stand above them and each gets
  // one under its own name.
  l.healthBar->GetNode().AddComponent<ScreenButtons>("HealthBar");
  l.coinBar->GetNode().AddComponent<ScreenButtons>("CoinBar");
  return l;
}

}  // namespace game
