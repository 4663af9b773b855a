/*
 * Draws small scenes with the SDL backend's software renderer, saves a screenshot and checks its
 * pixels. Each picture has its own engine, backend and temporary directory: the scene is built
 * first, the backend opens on it, Run draws the set number of frames, and the PNG is loaded while
 * the directory still exists. One test checks that a rotated sprite shows at all, the other
 * compares labels drawn together with the same labels drawn alone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/sdl/PngImage.h"
#include "engine/sdl/SdlBackend.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// A turned picture is not baked: in software its texture is made from the decoded picture only
// then, and it must still show.
TEST(SoftwareDrawTest, ATurnedPictureShows) {
  testing_support::TestEngine t;
  testing_support::TempDir out;
  Node* cam = t->world.CreateNode("Main Camera");
  cam->SetLocalPosition({0, 0, -10});
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographicSize = 4;
  camera->backgroundColor = Color::FromHex("000000");
  Node* tile = t->world.CreateNode("Tile");
  tile->SetLocalRotation(30);
  tile->AddComponent<SpriteRenderer>("Textures/Demo/Tile", Vec2{3, 3})->tint = Color::FromHex("FF0000");

  SdlBackend backend;
  WindowOptions window;
  window.width = 80;
  window.height = 80;
  window.frames = 2;
  window.softwareRenderer = true;
  window.screenshot = out.Path() / "turned.png";
  ASSERT_TRUE(backend.Open(*t, window));
  ASSERT_EQ(backend.Run(), 0);
  auto shot = PngImage::Load(window.screenshot);
  ASSERT_TRUE(shot);
  // Red is the top byte of a pixel, so the shifts by 24 and 16 read the first two colour channels.
  // The mask for the corner leaves out the lowest byte, so only colour is compared with black.
  const uint32_t centre = shot->Pixel(40, 40), corner = shot->Pixel(1, 1);
  EXPECT_GT((centre >> 24) & 0xFF, 0x80u) << std::hex << centre;  // red
  EXPECT_LT((centre >> 16) & 0xFF, 0x40u) << std::hex << centre;
  EXPECT_EQ(corner & 0xFFFFFF00u, 0u) << std::hex << corner;  // the black background
}

// The table pairs sizes 40 and 96 of one font with and without an outline, and has size 40 in a
// second font, so a mix-up between texts would change pixels.
struct Label {
  const char* text;
  float size, outline;
  const char* font;
};

// Texts of several sizes, outlines and fonts, one band of the canvas each.
const Label kLabels[] = {{"Play", 40, 0, "Fonts/DejaVuSans-Bold"},       {"Shelf Trio", 96, 0, "Fonts/DejaVuSans-Bold"},
                         {"Play", 40, 6, "Fonts/DejaVuSans-Bold"},       {"Levels", 24, 0, "Fonts/DejaVuSans-Bold"},
                         {"Shelf Trio", 96, 6, "Fonts/DejaVuSans-Bold"}, {"Stars", 40, 0, "Fonts/DejaVuSans"}};
constexpr int kBand = 100;  // window pixels per label

// Draws the labels with the given indexes into kLabels. A label's place depends on its index
// alone, not on what else is shown, so its band can be compared between two pictures. Empty if the
// backend fails to open or run.
std::optional<PngImage> DrawLabels(const std::vector<size_t>& shown) {
  testing_support::TestEngine t;
  testing_support::TempDir out;
  Node* cam = t->world.CreateNode("Main Camera");
  cam->AddComponent<Camera>()->backgroundColor = Color::FromHex("000000");
  Node* canvas = t->world.CreateNode("Canvas");
  canvas->AddComponent<Canvas>();
  for (size_t i : shown) {
    Node* node = t->world.CreateNode("Label", canvas);
    // The canvas is 1280 units high with its top at 640, so label 0 at 540 is centred on pixel row
    // 50 and label 5 at -460 on row 550.
    node->SetLocalPosition({0, 540 - static_cast<float>(i) * kBand * 2, 0});  // canvas units: two a pixel
    auto* text = node->AddComponent<Text>(kLabels[i].text, kLabels[i].size);
    text->size = {700, kBand * 2};
    text->outlineWidth = kLabels[i].outline;
    text->font = kLabels[i].font;
  }
  SdlBackend backend;
  WindowOptions window;
  window.width = 360;
  window.height = 640;
  window.frames = 1;
  window.softwareRenderer = true;
  window.screenshot = out.Path() / "labels.png";
  if (!backend.Open(*t, window) || backend.Run() != 0) return std::nullopt;
  return PngImage::Load(window.screenshot);
}

// One face serves every size of a font file: each text still looks as when drawn alone.
TEST(SoftwareDrawTest, TextsOfManySizesLookAsEachDrawnAlone) {
  std::vector<size_t> all(std::size(kLabels));
  for (size_t i = 0; i < all.size(); ++i) all[i] = i;
  const auto together = DrawLabels(all);
  ASSERT_TRUE(together);
  for (size_t i : all) {
    const auto alone = DrawLabels({i});
    ASSERT_TRUE(alone);
    // Two blank bands would also agree, so lit pixels are counted as well as differing ones. Label
    // 2 is checked over rows 200 to 299.
    int lit = 0, differing = 0;
    for (int y = static_cast<int>(i) * kBand; y < static_cast<int>(i + 1) * kBand; ++y)
      for (int x = 0; x < alone->width; ++x) {
        lit += (alone->Pixel(x, y) & 0xFFFFFF00u) != 0;
        differing += alone->Pixel(x, y) != together->Pixel(x, y);
      }
    EXPECT_GT(lit, 50) << kLabels[i].text << " shows";
    EXPECT_EQ(differing, 0) << kLabels[i].text << " at " << kLabels[i].size;
  }
}

}  // namespace
