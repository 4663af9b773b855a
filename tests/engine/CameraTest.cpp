/*
 * Checks the conversions between screen, viewport, world and canvas points, and the choice of the
 * main camera. The conversion tests run once per screen size: SetUp sets the size, places an
 * orthographic camera away from the origin and adds a canvas, then points are sent there and back
 * or compared with worked-out edges. The main camera test changes the node tree step by step and
 * repeats the question as it goes.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

struct ScreenCase {
  const char* name;
  int width, height;
};

class ConversionTest : public ::testing::TestWithParam<ScreenCase> {
 protected:
  void SetUp() override {
    _t.engine.screen.width = GetParam().width;
    _t.engine.screen.height = GetParam().height;
    Node* node = _t->world.CreateNode("Main Camera");
    node->SetLocalPosition({1.5f, -2, -10});
    _camera = node->AddComponent<Camera>();
    _camera->orthographicSize = 6;
    _canvas = _t->world.CreateNode("Canvas")->AddComponent<Canvas>();
  }
  // The four corners and the centre of the screen. The z of 3 is the distance in front of the
  // camera, not a world z: with the camera at z -10 it lands at world z -7.
  std::vector<Vec3> ScreenPoints() const {
    const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
    return {{0, 0, 3}, {w, 0, 3}, {0, h, 3}, {w, h, 3}, {w / 2, h / 2, 3}};
  }
  testing_support::TestEngine _t;
  Camera* _camera = nullptr;
  Canvas* _canvas = nullptr;
};

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST_P(ConversionTest, RoundTripsAtTheCornersAndTheCentre) {
  for (Vec3 screen : ScreenPoints()) {
    SCOPED_TRACE(testing::Message() << screen.x << "," << screen.y);
    ExpectNear(_camera->WorldToScreenPoint(_camera->ScreenToWorldPoint(screen)), screen);
    ExpectNear(_camera->ViewportToScreenPoint(_camera->ScreenToViewportPoint(screen)), screen);
    ExpectNear(_camera->ViewportToWorldPoint(_camera->WorldToViewportPoint(_camera->ScreenToWorldPoint(screen))),
               _camera->ScreenToWorldPoint(screen));
    const Vec2 back = _canvas->CanvasToScreen(_canvas->ScreenToCanvas(screen.XY()));
    ExpectNear({back.x, back.y, 0}, {screen.x, screen.y, 0});
    const Vec3 world = _camera->ScreenToWorldPoint(screen);
    // A canvas point has no depth, so the distance of 3 used in ScreenPoints is passed again to
    // get back to the same world point.
    ExpectNear(_canvas->CanvasToWorld(*_camera, _canvas->WorldToCanvas(*_camera, world), 3), world);
  }
}

TEST_P(ConversionTest, ScreenEdgesAreTheCameraViewAndTheCanvasIsLetterboxed) {
  const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
  // The orthographic size of 6 is half the view's height, so the half width follows from the
  // aspect. For 720 x 1280 it is 6 * 720 / 1280 = 3.375, which puts the left edge at 1.5 - 3.375 =
  // -1.875. The bottom and top are -2 - 6 = -8 and -2 + 6 = 4.
  const float halfW = 6 * w / h;
  ExpectNear(_camera->ScreenToWorldPoint({w / 2, h / 2, 0}), {1.5f, -2, -10});
  ExpectNear(_camera->ScreenToWorldPoint({0, 0, 10}), {1.5f - halfW, -8, 0});
  ExpectNear(_camera->ScreenToWorldPoint({w, h, 10}), {1.5f + halfW, 4, 0});
  // The z that comes back is the distance from the camera: 2 - (-10) = 12.
  ExpectNear(_camera->WorldToViewportPoint({1.5f + halfW, 4, 2}), {1, 1, 12});

  // The whole canvas fits, centred, touching two opposite edges of the screen.
  const Rect r = _canvas->ScreenRect();
  EXPECT_NEAR(r.w / r.h, Canvas::kWidth / Canvas::kHeight, 1e-4f);
  EXPECT_TRUE(std::abs(r.w - w) < 1e-3f || std::abs(r.h - h) < 1e-3f);
  EXPECT_NEAR(r.x, (w - r.w) / 2, 1e-3f);
  EXPECT_NEAR(r.y, (h - r.h) / 2, 1e-3f);
  const Vec2 centre = _canvas->CanvasToScreen({0, 0});
  EXPECT_NEAR(centre.x, w / 2, 1e-3f);
  EXPECT_NEAR(centre.y, h / 2, 1e-3f);
  const Vec2 topRight = _canvas->CanvasToScreen({Canvas::kWidth / 2, Canvas::kHeight / 2});
  EXPECT_NEAR(topRight.x, r.x + r.w, 1e-3f);
  EXPECT_NEAR(topRight.y, r.y + r.h, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Screens, ConversionTest,
                         ::testing::Values(ScreenCase{"Headless", 720, 1280}, ScreenCase{"Window", 450, 800},
                                           ScreenCase{"Wide", 1280, 720}, ScreenCase{"Tall", 600, 1400}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraTest, MainIsTheFirstActiveEnabledCamera) {
  testing_support::TestEngine t;
  EXPECT_EQ(Camera::Main(*t), nullptr);
  Node* off = t->world.CreateNode("Off");
  off->AddComponent<Camera>();
  off->SetActive(false);
  Node* disabled = t->world.CreateNode("Disabled");
  disabled->AddComponent<Camera>()->SetEnabled(false);
  Node* live = t->world.CreateNode("Live");
  auto* camera = live->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(*t), camera);
  // The answer is kept between questions and follows every change of the tree.
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::Main(*t), nullptr);
  off->SetActive(true);
  EXPECT_EQ(Camera::Main(*t), off->GetComponent<Camera>());
  t->world.Destroy(off);
  EXPECT_EQ(Camera::Main(*t), nullptr);
  Node* late = t->world.CreateNode("Late", live);
  live->SetActive(true);
  // Live is active but its own camera is still disabled, so the answer is the child's camera.
  auto* lateCamera = late->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(*t), lateCamera);
}

}  // namespace
