/*
 * Draws a small fixed scene through the real SDL backend and compares the saved screenshot, pixel
 * by pixel, with a picture kept in the source tree. BuildScene fills the engine's world, the
 * backend renders a few frames and writes the screenshot, and the test loads both pictures to
 * count the differences. With SHELFTRIO_UPDATE_GOLDEN set, the same run replaces the stored
 * picture instead of comparing. Any change to the scene, the window size or the textures it uses
 * therefore calls for a new golden picture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/SortingGroup.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/sdl/PngImage.h"
#include "engine/sdl/SdlBackend.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Points into the source tree, so an update changes the stored file itself.
const std::filesystem::path kGolden = SHELFTRIO_SOURCE_DIR "/tests/engine_sdl/golden/DrawOrder.png";

// Adds a node with a 2 by 2 sprite and returns its renderer, so that a caller can still adjust it,
// as BuildScene does with the size of "Dark".
SpriteRenderer* Sprite(Engine& e, const char* name, const char* texture, Color tint, Vec3 at, int order,
                       Node* parent = nullptr) {
  Node* n = e.world.CreateNode(name, parent);
  n->SetLocalPosition(at);
  auto* s = n->AddComponent<SpriteRenderer>(texture, Vec2{2, 2});
  s->tint = tint;
  s->sortingOrder = order;
  return s;
}

// Overlapping sprites whose order shows in the picture: red over green by sorting order although
// green comes later in the tree; blue and yellow share an order, so tree order puts yellow on top;
// the grey group (order 5, inside it -50 and 50) covers them all as one unit; the canvas draws
// over the board with a half-filled bar, a faded panel and a line of text.
void BuildScene(Engine& e) {
  Node* cam = e.world.CreateNode("Main Camera");
  cam->SetLocalPosition({0, 0, -10});
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographicSize = 4;
  camera->backgroundColor = Color::FromHex("202030");

  Sprite(e, "Red", "Textures/Demo/Tile", Color::FromHex("E53935"), {-0.8f, 2, 0}, 2);
  Sprite(e, "Green", "Textures/Demo/Tile", Color::FromHex("43A047"), {0.4f, 2.6f, 0}, 1);
  Sprite(e, "Blue", "", Color::FromHex("1E88E5"), {-0.8f, -0.2f, 0}, 3);
  Sprite(e, "Yellow", "Textures/Demo/Dot", Color::FromHex("FDD835"), {0.4f, 0.4f, 0}, 3);
  // Has the highest order on the board, so anything drawn in place of the absent texture would
  // show up over the other sprites.
  Sprite(e, "Missing", "Textures/Demo/NoSuchPicture", Color::White(), {0, 0, 0}, 100);
  Node* group = e.world.CreateNode("Group");
  // The orders of the children count only inside the group. Compared directly with the board,
  // "Light" at -50 would sink below "Green" at 1; as part of the group it is drawn at 5, above
  // "Yellow" at 3.
  group->AddComponent<SortingGroup>(5);
  group->SetLocalPosition({0.2f, -2.2f, 0});
  Sprite(e, "Dark", "", Color::FromHex("616161"), {0, 0, 0}, 50, group)->size = {1.2f, 1.2f};
  Sprite(e, "Light", "", Color::FromHex("BDBDBD"), {0, 0.6f, 0}, -50, group);

  Node* canvasNode = e.world.CreateNode("Canvas");
  canvasNode->AddComponent<Canvas>();
  Node* bar = e.world.CreateNode("Bar", canvasNode);
  bar->SetLocalPosition({0, -560, 0});
  auto* fill = bar->AddComponent<Image>();
  fill->size = {600, 60};
  fill->color = Color::FromHex("FF9800");
  fill->fillAmount = 0.5f;
  Node* panel = e.world.CreateNode("Panel", canvasNode);
  panel->SetLocalPosition({200, 0, 0});
  panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
  panel->AddComponent<Image>()->size = {300, 900};
  Node* label = e.world.CreateNode("Label", canvasNode);
  label->SetLocalPosition({0, 560, 0});
  auto* text = label->AddComponent<Text>("Order 123", 80);
  text->size = {700, 120};
  text->outlineWidth = 4;
}

TEST(GoldenImageTest, DrawOrderMatchesTheGoldenPicture) {
  testing_support::TestEngine t;
  testing_support::TempDir out;
  BuildScene(*t);
  SdlBackend backend;
  WindowOptions window;
  window.width = 180;
  window.height = 320;
  window.frames = 3;
  // Software rendering keeps the pixels independent of the graphics card, which an exact
  // comparison needs.
  window.softwareRenderer = true;
  window.screenshot = out.Path() / "draw-order.png";
  ASSERT_TRUE(backend.Open(*t, window));
  ASSERT_EQ(backend.Run(), 0);
  // Three frames are drawn, yet the absent texture may be logged only once.
  EXPECT_EQ(t->log.Count("no picture 'Textures/Demo/NoSuchPicture'"), 1u);

  auto actual = PngImage::Load(window.screenshot);
  ASSERT_TRUE(actual);
  // Reached only after the run and the log check have passed. The test then counts as skipped, not
  // passed, since nothing was compared.
  if (std::getenv("SHELFTRIO_UPDATE_GOLDEN") != nullptr) {
    std::filesystem::copy_file(window.screenshot, kGolden, std::filesystem::copy_options::overwrite_existing);
    GTEST_SKIP() << "golden picture rewritten: " << kGolden;
  }
  auto golden = PngImage::Load(kGolden);
  ASSERT_TRUE(golden) << "no golden picture; run with SHELFTRIO_UPDATE_GOLDEN=1 and look at it";
  // Sizes must agree first: the loop below uses the golden picture's bounds to read pixels from
  // both.
  ASSERT_EQ(actual->width, golden->width);
  ASSERT_EQ(actual->height, golden->height);
  int differing = 0;
  // Each comparison adds 0 or 1, with no tolerance: a single pixel that is off by one shade fails
  // the test.
  for (int y = 0; y < golden->height; ++y)
    for (int x = 0; x < golden->width; ++x) differing += actual->Pixel(x, y) != golden->Pixel(x, y);
  if (differing != 0) {
    const auto kept = std::filesystem::temp_directory_path() / "shelftrio-draw-order-actual.png";
    // The fixed name holds the latest failure only; without overwrite_existing a second failing
    // run would make the copy itself fail.
    std::filesystem::copy_file(window.screenshot, kept, std::filesystem::copy_options::overwrite_existing);
    ADD_FAILURE() << differing << " pixels differ from the golden picture; see " << kept;
  }
}

}  // namespace
