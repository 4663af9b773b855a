// The board camera fits the board into the play area the screen's bars leave, at every window
// shape and safe area, and again when the window changes.
#include <algorithm>

#include "board/BaseContainer.h"
#include "board/GameConfigs.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/UIElement.h"
#include "tests/board/BoardFixture.h"

namespace {

using board_test::Layout;
using board_test::Shelf;
using game::GameConfigs;

// One window shape to test: its size in pixels, the safe insets, and the name that the trace
// prints when a case fails.
struct Window {
  const char* name;
  int width, height;
  engine::SafeInsets insets;
};

// Portrait, landscape and square shapes, with and without insets, so that both the width and the
// height come to be the tighter axis.
const Window kWindows[] = {
    {"phone 450x800", 450, 800, {}},
    {"phone with a notch", 450, 800, {0, 60, 0, 40}},
    {"tall phone 720x1600", 720, 1600, {0, 90, 0, 60}},
    {"desktop 1280x800", 1280, 800, {}},
    {"desktop with insets", 1280, 800, {0, 60, 0, 40}},
    {"square 900x900", 900, 900, {30, 0, 30, 0}},
};

class BoardCameraTest : public board_test::BoardFixture {
 protected:
  // Writes into the engine that is running, so it has to be called after Boot has made one: from
  // _beforeScene, or once a board is in play. A size set before Play would be lost with the old
  // engine.
  void SetWindow(const Window& w) {
    E().screen.width = w.width;
    E().screen.height = w.height;
    E().screen.safeArea = w.insets;
  }

  // Every shelf as drawn lies inside the play area, and the board reaches two opposite edges of it.
  void ExpectBoardFillsPlayArea() {
    const engine::Camera* camera = engine::Camera::Main(E());
    const std::optional<engine::Rect> area = Flow()->PlayAreaScreenRect();
    ASSERT_TRUE(camera != nullptr && area.has_value());
    const engine::Rect safe = E().screen.SafeRect();
    EXPECT_GE(area->x, safe.x);
    EXPECT_LE(area->x + area->w, safe.x + safe.w);
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const game::BaseContainer* container : Board()->IdleContainerList()) {
      const engine::Vec3 p = container->GetNode().Position();
      // The drawn shelf reaches past its nominal width by the overhang at each end, and past its
      // touch height by the panel margin, so checking bare positions would let a clipped edge
      // pass.
      const float halfW = GameConfigs::GetContainerWidth(static_cast<int>(container->Type())) / 2 +
                          GameConfigs::CONTAINER_END_OVERHANG;
      const float middle = p.y + GameConfigs::CONTAINER_TOUCH_RAISE;
      const float halfH = GameConfigs::CONTAINER_TOUCH_HEIGHT / 2 + GameConfigs::CONTAINER_PANEL_MARGIN;
      const engine::Vec3 low = camera->WorldToScreenPoint({p.x - halfW, middle - halfH, 0});
      const engine::Vec3 high = camera->WorldToScreenPoint({p.x + halfW, middle + halfH, 0});
      left = std::min(left, low.x), bottom = std::min(bottom, low.y);
      right = std::max(right, high.x), top = std::max(top, high.y);
    }
    EXPECT_GE(left, area->x - 0.5f);
    EXPECT_LE(right, area->x + area->w + 0.5f);
    EXPECT_GE(bottom, area->y - 0.5f);
    EXPECT_LE(top, area->y + area->h + 0.5f);
    // Only the small margin round the board is left on the tighter axis.
    const float widthShare = (right - left) / area->w, heightShare = (top - bottom) / area->h;
    // The board keeps its proportions, so one axis fills while the other may stay mostly empty: a
    // single row of five shelves in a 450x800 window fills the width and leaves height over.
    // Asking for 0.9 on both axes would fail there.
    EXPECT_GT(std::max(widthShare, heightShare), 0.9f) << widthShare << " " << heightShare;
  }
};

TEST_F(BoardCameraTest, ATallBoardAndAWideBoardFillThePlayAreaOfEveryWindow) {
  std::vector<game::ContainerInfo> tall, wide;
  // Six rows of three shelves span 12 by 20 layout units, and the single row of five below spans
  // 24 by 0.
  for (int row = 0; row < 6; ++row)
    for (int column = 0; column < 3; ++column) tall.push_back(Shelf(0, 6 * column, 4 * row, {{1, 2, 0}}));
  for (int column = 0; column < 5; ++column) wide.push_back(Shelf(0, 6 * column, 0, {{1, 2, 0}}));
  for (const auto& [board, layout] : {std::pair{"tall", Layout(60, tall)}, std::pair{"wide", Layout(60, wide)}})
    for (const Window& w : kWindows) {
      SCOPED_TRACE(std::string(board) + " board, " + w.name);
      // Play makes a new engine for each case. This hook runs after that and before the scene
      // loads, so the first fit already sees this window.
      _beforeScene = [&](engine::Engine&) { SetWindow(w); };
      Play(layout);
      ExpectBoardFillsPlayArea();
    }
}

TEST_F(BoardCameraTest, TheCameraFitsAgainWhenTheWindowChangesAndTheBoardKeepsItsWorldPlaces) {
  std::vector<game::ContainerInfo> shelves;
  for (int row = 0; row < 5; ++row) shelves.push_back(Shelf(0, 0, 4 * row, {{1, 2, 3}}));
  _beforeScene = [&](engine::Engine&) { SetWindow(kWindows[0]); };
  Play(Layout(60, shelves));
  const engine::Vec3 shelfBefore = C(0)->GetNode().Position();
  // The same board stays in play through all the windows, so each pass after the first tests a
  // refit from the shape before it, and one frame must be enough for it.
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    SetWindow(w);
    Steps(1);
    ExpectBoardFillsPlayArea();
    EXPECT_EQ(C(0)->GetNode().Position().y, shelfBefore.y) << "touches in world units keep their targets";
  }
}

// The low-time glow lines the window's own edges, not the canvas's column of a wide window.
TEST_F(BoardCameraTest, TheLowTimeGlowLinesEveryWindowsEdges) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    _beforeScene = [&](engine::Engine&) { SetWindow(w); };
    Play(Layout(15, {Shelf(0, -3, 0, {{1, 2, 0}}), Shelf(0, 3, 0, {{3, 0, 0}})}));
    Drag(0, 0, 1);  // starts the clock, already under the alert's 20 s
    // A little over a second, so the clock has counted a whole second when the alert is looked up.
    Seconds(1.2);
    engine::Node* alert = E().world.FindByName("LowTimeAlert");
    ASSERT_TRUE(alert != nullptr && alert->ActiveSelf());
    const engine::Canvas* canvas = engine::Canvas::Of(*alert);
    ASSERT_NE(canvas, nullptr);
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const char* edge : {"Top", "Bottom", "Left", "Right"}) {
      const auto* element = alert->Find(edge)->GetComponent<engine::UIElement>();
      engine::Vec2 corners[4];
      element->ScreenCorners(*canvas, element->LocalRect(), corners);
      for (const engine::Vec2& c : corners)
        left = std::min(left, c.x), right = std::max(right, c.x), bottom = std::min(bottom, c.y),
        top = std::max(top, c.y);
    }
    // The edges are compared with the window and not with the safe area: in the square window with
    // insets of 30, the glow must still begin at 0 and end at 900.
    EXPECT_NEAR(left, 0, 1);
    EXPECT_NEAR(right, static_cast<float>(w.width), 1);
    EXPECT_NEAR(bottom, 0, 1);
    EXPECT_NEAR(top, static_cast<float>(w.height), 1);
  }
}

}  // namespace
