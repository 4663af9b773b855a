#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/ScrollList.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/sdl/ChangedAreas.h"
#include "engine/sdl/SdlPresenter.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

constexpr int kWidth = 180, kHeight = 320;

// SDL's software renderer drawing into a surface of its own, as it draws into a window; with
// `seen` false the presenter is not told of the surface (SDL blends every tint itself).
struct SoftwareView {
  explicit SoftwareView(const Resources& resources, bool seen = true)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_XRGB8888)),
        renderer(SDL_CreateSoftwareRenderer(surface)),
        presenter(std::make_unique<SdlPresenter>(renderer, resources, seen ? surface : nullptr)) {}
  ~SoftwareView() {
    presenter.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  // Pixels that differ from another view's.
  int Differing(const SoftwareView& other) const {
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
      const auto* a = static_cast<const Uint32*>(surface->pixels) + y * surface->pitch / 4;
      const auto* b = static_cast<const Uint32*>(other.surface->pixels) + y * other.surface->pitch / 4;
      for (int x = 0; x < kWidth; ++x) differing += (a[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF);
    }
    return differing;
  }

  SDL_Surface* surface;
  SDL_Renderer* renderer;
  std::unique_ptr<SdlPresenter> presenter;
};

Node* SpriteNode(Engine& e, const char* name, const char* texture, Vec3 at, Vec2 size, int order) {
  Node* n = e.world.CreateNode(name);
  n->SetLocalPosition(at);
  auto* s = n->AddComponent<SpriteRenderer>(texture, size);
  s->sortingOrder = order;
  return n;
}

// The camera both boards are seen through, and the backdrop behind them.
void CameraAndBackdrop(Engine& e) {
  Node* cam = e.world.CreateNode("Main Camera");
  cam->SetLocalPosition({0, 0, -10});
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographicSize = 4;
  camera->backgroundColor = Color::FromHex("202030");
  SpriteNode(e, "Backdrop", "Textures/Environment/3/Bg", {0, 0, 0}, {4.5f, 8}, -10);
}

class PartialRedrawTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    _t->screen.width = kWidth;
    _t->screen.height = kHeight;
  }
  void TearDown() override { TTF_Quit(); }

  testing_support::TestEngine _t;
};

// A busy board over a few frames: a picture sliding over still ones by whole and part pixels, a
// turned one spinning, one shown every other frame, two swapping places in the order, a countdown
// text with outline and shadow, a bar creeping by less than a pixel, a list scrolling under its
// clip. Each frame, the software presenter's redraw of the changed areas must leave the very
// pixels a full redraw of the same frame leaves.
TEST_F(PartialRedrawTest, RedrawingTheChangedAreasGivesTheFullPicture) {
  CameraAndBackdrop(*_t);
  SpriteNode(*_t, "Shelf", "Textures/Container/1/Shelf", {0, -1, 0}, {3, 0.8f}, 0);
  Node* mover = SpriteNode(*_t, "Mover", "Textures/Demo/Tile", {-2, -1, 0}, {1, 1}, 1);
  Node* spinner = SpriteNode(*_t, "Spinner", "Textures/Demo/Dot", {0.5f, 1.5f, 0}, {1.2f, 1.2f}, 2);
  Node* blinker = SpriteNode(*_t, "Blinker", "", {-1, 2, 0}, {0.8f, 0.5f}, 3);
  Node* low = SpriteNode(*_t, "Low", "Textures/Demo/Tile", {1, -2.5f, 0}, {1, 1}, 4);
  SpriteNode(*_t, "High", "Textures/Demo/Dot", {1.4f, -2.2f, 0}, {1, 1}, 5);

  Node* canvasNode = _t->world.CreateNode("Canvas");
  canvasNode->AddComponent<Canvas>();
  Node* label = _t->world.CreateNode("Countdown", canvasNode);
  label->SetLocalPosition({0, 560, 0});
  auto* countdown = label->AddComponent<Text>("0:10", 90);
  countdown->size = {500, 120};
  countdown->outlineWidth = 4;
  countdown->shadowColor = Color{0, 0, 0, 0.5f};
  Node* barNode = _t->world.CreateNode("Bar", canvasNode);
  barNode->SetLocalPosition({0, 450, 0});
  auto* bar = barNode->AddComponent<Image>();
  bar->size = {600, 30};
  bar->color = Color::FromHex("FF9800");
  Node* listNode = _t->world.CreateNode("List", canvasNode);
  listNode->SetLocalPosition({0, -400, 0});
  auto* list = listNode->AddComponent<ScrollList>();
  list->size = {500, 300};
  list->contentHeight = 900;
  Node* content = _t->world.CreateNode("Content", listNode);
  list->content = content->Handle();
  for (int row = 0; row < 6; ++row) {
    Node* r = _t->world.CreateNode("Row", content);
    r->SetLocalPosition({0, -75.f - 150.f * static_cast<float>(row), 0});
    auto* image = r->AddComponent<Image>("Textures/Demo/Tile");
    image->size = {460, 130};
  }

  SoftwareView partial(_t->resources), full(_t->resources);
  for (int frame = 0; frame < 12; ++frame) {
    mover->SetLocalPosition({-2 + 0.37f * static_cast<float>(frame), -1 + 0.05f * static_cast<float>(frame), 0});
    spinner->SetLocalRotation(11.f * static_cast<float>(frame));
    blinker->SetActive(frame % 2 == 0);
    low->GetComponent<SpriteRenderer>()->sortingOrder = frame < 6 ? 4 : 6;
    countdown->text = "0:" + std::to_string(10 - frame / 3);
    bar->fillAmount = 1 - 0.0007f * static_cast<float>(frame);
    list->SetScrollOffset(23.f * static_cast<float>(frame));
    _t.Frames(1);

    partial.presenter->Draw(*_t);
    full.presenter->Invalidate();
    full.presenter->Draw(*_t);
    ASSERT_TRUE(full.presenter->DrewLastFrame());
    EXPECT_EQ(partial.Differing(full), 0) << "frame " << frame;
  }
  // The redraws were partial: far fewer pixels than twelve whole windows.
  EXPECT_LT(partial.presenter->PixelsDrawn() * 2, full.presenter->PixelsDrawn());
}

// A board that settles: a backdrop and shelves standing still, a picture travelling over them
// and a text changing now and then. Once they have stood long enough the still parts are copied
// from a picture of their own; then a still shelf starts to move under a still one, and a dim
// veil comes over everything. Every frame must leave the pixels a full redraw leaves.
TEST_F(PartialRedrawTest, DrawingOverTheStillPictureGivesTheFullPicture) {
  CameraAndBackdrop(*_t);
  Node* lower = SpriteNode(*_t, "LowerShelf", "Textures/Container/1/Shelf", {0, -1, 0}, {3, 0.8f}, 0);
  SpriteNode(*_t, "UpperShelf", "Textures/Container/1/Shelf", {0.5f, -0.8f, 0}, {3, 0.8f}, 1);
  Node* mover = SpriteNode(*_t, "Mover", "Textures/Demo/Tile", {-2, 1, 0}, {1, 1}, 2);
  Node* veil = SpriteNode(*_t, "Veil", "", {0, 0, 0}, {5, 9}, 3);
  veil->GetComponent<SpriteRenderer>()->tint = Color{0, 0, 0, 0.4f};
  veil->SetActive(false);
  Node* canvasNode = _t->world.CreateNode("Canvas");
  canvasNode->AddComponent<Canvas>();
  Node* label = _t->world.CreateNode("Note", canvasNode);
  label->SetLocalPosition({0, 560, 0});
  auto* note = label->AddComponent<Text>("0", 60);
  note->size = {300, 100};

  SoftwareView partial(_t->resources), full(_t->resources);
  const int settled = static_cast<int>(SdlPresenter::kSteadyFrames) + 2;
  for (int frame = 0; frame < settled + 40; ++frame) {
    mover->SetLocalPosition({-2 + 0.045f * static_cast<float>(frame % 100), 1, 0});
    note->text = std::to_string(frame / 50);
    if (frame > settled + 10) lower->SetLocalPosition({0.1f * static_cast<float>(frame - settled - 10), -1, 0});
    veil->SetActive(frame > settled + 25);
    _t.Frames(1);

    partial.presenter->Draw(*_t);
    full.presenter->Invalidate();
    full.presenter->Draw(*_t);
    ASSERT_EQ(partial.Differing(full), 0) << "frame " << frame;
    if (frame == settled) {
      EXPECT_GT(partial.presenter->FramesOverStill(), 0u);
    }
  }
  EXPECT_EQ(full.presenter->FramesOverStill(), 0u);  // a full redraw draws everything
}

// Tinted and faded pictures (a shadow, goods in a back layer, a half-seen tile, one cut by a
// list's clip) sliding by parts of a pixel over a still board: blended from their tinted pixels
// straight into the screen's over the still picture, they must leave the very pixels SDL's own
// modulated blending leaves.
TEST_F(PartialRedrawTest, TintedPicturesBlendAsSdlBlendsThem) {
  CameraAndBackdrop(*_t);
  SpriteNode(*_t, "Shelf", "Textures/Container/1/Shelf", {0, -1, 0}, {3, 0.8f}, 0);
  struct Tinted {
    const char* texture;
    Color tint;
  };
  const Tinted tinted[] = {{"Textures/Demo/Dot", {0, 0, 0, 0.22f}},
                           {"Textures/Demo/Dot", {0.255f, 0.255f, 0.255f, 1}},
                           {"Textures/Demo/Tile", {1, 0.5f, 0.2f, 0.6f}},
                           {"Textures/Demo/Tile", {1, 1, 1, 0.5f}},
                           {"Textures/Demo/Tile", {0.3f, 0.6f, 0.9f, 1}}};
  std::vector<Node*> movers;
  for (const Tinted& t : tinted) {
    Node* n = SpriteNode(*_t, "Tinted", t.texture, {-1.5f + 0.6f * static_cast<float>(movers.size()), -0.8f, 0}, {1, 1},
                         static_cast<int>(movers.size()) + 1);
    n->GetComponent<SpriteRenderer>()->tint = t.tint;
    movers.push_back(n);
  }
  Node* canvasNode = _t->world.CreateNode("Canvas");
  canvasNode->AddComponent<Canvas>();
  Node* listNode = _t->world.CreateNode("List", canvasNode);
  listNode->SetLocalPosition({0, 300, 0});
  auto* list = listNode->AddComponent<ScrollList>();
  list->size = {500, 200};
  list->contentHeight = 600;
  Node* content = _t->world.CreateNode("Content", listNode);
  list->content = content->Handle();
  Node* row = _t->world.CreateNode("Row", content);
  row->SetLocalPosition({0, -150, 0});
  auto* image = row->AddComponent<Image>("Textures/Demo/Dot");
  image->size = {300, 300};
  image->color = Color{0.2f, 0.8f, 0.4f, 0.7f};

  SoftwareView direct(_t->resources), sdl(_t->resources, false);
  for (int frame = 0; frame < static_cast<int>(SdlPresenter::kSteadyFrames) + 10; ++frame) {
    for (size_t i = 0; i < movers.size(); ++i)
      movers[i]->SetLocalPosition({-1.5f + 0.6f * static_cast<float>(i) + 0.13f * static_cast<float>(frame % 10),
                                   -0.8f + 0.07f * static_cast<float>(frame % 10), 0});
    list->SetScrollOffset(17.f * static_cast<float>(frame % 10));
    _t.Frames(1);

    direct.presenter->Draw(*_t);
    sdl.presenter->Invalidate();
    sdl.presenter->Draw(*_t);
    ASSERT_EQ(direct.Differing(sdl), 0) << "frame " << frame;
  }
  EXPECT_GT(direct.presenter->FramesOverStill(), 0u);
}

// Each command with the pixels it covers; the commands differ by their texture name only.
struct Frame {
  std::vector<DrawCommand> commands;
  std::vector<Footprinted> footprints;
  Frame(std::initializer_list<std::pair<const char*, SDL_Rect>> items) {
    commands.reserve(items.size());
    for (const auto& [name, pixels] : items) {
      DrawCommand cmd;
      cmd.texture = name;
      commands.push_back(cmd);
    }
    size_t i = 0;
    for (const auto& item : items) footprints.push_back({&commands[i++], item.second});
  }
  Frame(const Frame&) = delete;  // the footprints point into this frame's commands
};

// Rectangles as x, y, w, h, to compare and print.
std::vector<std::array<int, 4>> Boxes(const std::vector<SDL_Rect>& rects) {
  std::vector<std::array<int, 4>> boxes;
  for (const SDL_Rect& r : rects) boxes.push_back({r.x, r.y, r.w, r.h});
  return boxes;
}

TEST(ChangedAreasTest, MarksOnlyWhatIsGoneNewOrOutOfOrder) {
  const SDL_Rect a{0, 0, 10, 10}, b{20, 0, 10, 10}, c{40, 0, 10, 10}, d{60, 0, 10, 10};
  const Frame drawn{{"A", a}, {"B", b}, {"C", c}};
  struct Case {
    const char* what;
    Frame next;
    std::vector<SDL_Rect> changed;
  };
  const Case cases[] = {
      {"the same commands", {{"A", a}, {"B", b}, {"C", c}}, {}},
      {"one shown in between", {{"A", a}, {"D", d}, {"B", b}, {"C", c}}, {d}},
      {"one hidden", {{"A", a}, {"C", c}}, {b}},
      {"two swapped", {{"A", a}, {"C", c}, {"B", b}}, {b, b}},
      {"one replaced", {{"A", a}, {"D", d}, {"C", c}}, {d, b}},
      {"all gone", {}, {a, b, c}},
  };
  std::vector<SDL_Rect> areas;
  std::vector<int> repeats;
  for (const Case& k : cases) {
    ChangedAreas(drawn.footprints, k.next.footprints, areas, repeats);
    EXPECT_EQ(Boxes(areas), Boxes(k.changed)) << k.what;
  }
  // Which drawn command each next one repeats.
  ChangedAreas(drawn.footprints, cases[1].next.footprints, areas, repeats);
  EXPECT_EQ(repeats, (std::vector<int>{0, -1, 1, 2}));
  ChangedAreas(drawn.footprints, cases[4].next.footprints, areas, repeats);
  EXPECT_EQ(repeats, (std::vector<int>{0, -1, 2}));
}

// The still picture takes the settled commands that nothing unsettled lies under.
TEST(ChangedAreasTest, StillCommandsAreTheSettledOnesThatComeFirst) {
  const SDL_Rect backdrop{0, 0, 100, 100}, shelf{10, 10, 30, 10}, mover{50, 10, 30, 10}, onMover{55, 5, 10, 10},
      nearMover{60, 15, 10, 10}, far{10, 60, 10, 10};
  const Frame frame{{"Backdrop", backdrop}, {"Shelf", shelf},    {"Mover", mover},
                    {"OnMover", onMover},   {"Near", nearMover}, {"Far", far}};
  const std::vector<uint32_t> steady{90, 90, 3, 90, 90, 89};
  std::vector<char> still;
  EXPECT_EQ(MarkStill(frame.footprints, steady, 90, still), 2u);
  // Settled but over the mover: drawn over the still picture, as is what lies over it in turn.
  EXPECT_EQ(still, (std::vector<char>{1, 1, 0, 0, 0, 0}));
  EXPECT_TRUE(StillComeFirst(frame.footprints, still));
  // A mover that came to lie under a still command breaks the picture.
  const Frame moved{{"Backdrop", backdrop}, {"Mover", {20, 10, 30, 10}}, {"Shelf", shelf}};
  EXPECT_FALSE(StillComeFirst(moved.footprints, std::vector<char>{1, 0, 1}));
  EXPECT_TRUE(StillComeFirst(moved.footprints, std::vector<char>{1, 0, 0}));
}

TEST(ChangedAreasTest, MergesNeighboursAndCapsTheCount) {
  const SDL_Rect left{0, 0, 100, 20}, right{100, 0, 100, 20}, far{0, 300, 100, 20};
  std::vector<SDL_Rect> areas{left, right, far};
  MergeAreas(areas, 8);
  EXPECT_EQ(Boxes(areas), Boxes({{0, 0, 200, 20}, far}));
  areas = {left, far};
  MergeAreas(areas, 1);
  EXPECT_EQ(Boxes(areas), Boxes({{0, 0, 100, 320}}));
  areas.clear();
  MergeAreas(areas, 8);
  EXPECT_TRUE(areas.empty());
}

}  // namespace
