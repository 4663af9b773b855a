#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Physics.h"
#include "engine/ScrollList.h"
#include "engine/Slider.h"
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Records what the board sees of touch 0 through the world hit test, every frame.
class BoardProbe : public Behaviour {
 public:
  void Update(float) override {
    if (auto hit = Physics::RaycastPointer(GetEngine(), "Item")) hits.push_back(hit->collider->GetNode().Name());
  }
  std::vector<std::string> hits;
};

// The headless screen is 720 x 1280, so canvas units are pixels and the canvas centre is (360, 640).
constexpr Vec2 kCentre{360, 640};

class UITest : public ::testing::Test {
 protected:
  UITest() {
    Node* cam = _t->world.CreateNode("Main Camera");
    cam->SetLocalPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    Node* item = _t->world.CreateNode("Item");
    item->AddComponent<BoxCollider>("Item", Vec2{20, 20});  // covers the whole screen
    _probe = _t->world.CreateNode("Board")->AddComponent<BoardProbe>();
    _canvasNode = _t->world.CreateNode("Canvas");
    _canvasNode->AddComponent<Canvas>();
  }
  Button* MakeButton(const char* name, Vec2 at, Node* parent = nullptr) {
    Node* n = _t->world.CreateNode(name, parent != nullptr ? parent : _canvasNode);
    n->SetLocalPosition({at.x, at.y, 0});
    n->AddComponent<Image>()->size = {200, 100};
    auto* b = n->AddComponent<Button>();
    b->size = {200, 100};
    b->onClick = [this, name] { _clicks.push_back(name); };
    return b;
  }
  void Tap(Vec2 at) {
    _t->input.PointerDown(at);
    _t->input.PointerUp(at);
    _t.Frames(2);
  }
  void Drag(Vec2 from, Vec2 to, int steps = 4) {
    _t->input.PointerDown(from);
    _t.Frames(1);
    for (int i = 1; i <= steps; ++i) {
      _t->input.PointerMove(from + (to - from) * (static_cast<float>(i) / steps));
      _t.Frames(1);
    }
    _t->input.PointerUp(to);
    _t.Frames(1);
  }
  testing_support::TestEngine _t;
  BoardProbe* _probe = nullptr;
  Node* _canvasNode = nullptr;
  std::vector<std::string> _clicks;
};

TEST_F(UITest, APressOverAButtonDoesNotReachTheBoard) {
  MakeButton("Play", {0, 0});
  // Pressed on the button, dragged off it and released: no click, and the board never saw it.
  _t->input.PointerDown(kCentre);
  _t.Frames(1);
  EXPECT_TRUE(_t->ui.IsPointerOverUI());
  EXPECT_NE(_t->ui.PressedElement(), nullptr);
  // Held over the button it draws pressed; dragged off, it draws as usual.
  ASSERT_EQ(_t->drawList.Commands().size(), 1u);
  EXPECT_EQ(_t->drawList.Commands()[0].color, (Color{0.78f, 0.78f, 0.78f, 1}));
  _t->input.PointerMove(kCentre + Vec2{0, 300});
  _t.Frames(1);
  EXPECT_EQ(_t->drawList.Commands()[0].color, Color::White());
  EXPECT_TRUE(_t->ui.IsPointerOverUI());
  _t->input.PointerUp(kCentre + Vec2{0, 300});
  _t.Frames(2);
  EXPECT_TRUE(_clicks.empty());
  EXPECT_TRUE(_probe->hits.empty());

  Tap(kCentre);
  EXPECT_EQ(_clicks, (std::vector<std::string>{"Play"}));
  EXPECT_TRUE(_probe->hits.empty());
  EXPECT_EQ(_t->ui.SelectedElement(), _t->world.FindByName("Play")->GetComponent<Button>());

  // Away from the button the board gets the touch for all its frames.
  Tap(kCentre + Vec2{0, 300});
  EXPECT_EQ(_probe->hits, (std::vector<std::string>{"Item", "Item"}));
  EXPECT_FALSE(_t->ui.IsPointerOverUI());
  EXPECT_EQ(_t->ui.SelectedElement(), nullptr);
}

TEST_F(UITest, ClicksGoToTheTopmostButtonOnlyWhenInteractable) {
  MakeButton("Under", {0, 0});
  Button* over = MakeButton("Over", {50, 0});
  Tap(kCentre + Vec2{80, 0});   // both cover it: the later one is on top
  Tap(kCentre + Vec2{-80, 0});  // only Under
  EXPECT_EQ(_clicks, (std::vector<std::string>{"Over", "Under"}));

  over->interactable = false;
  Tap(kCentre + Vec2{80, 0});  // a disabled button still covers what is under it
  EXPECT_EQ(_clicks.size(), 2u);
  EXPECT_TRUE(_probe->hits.empty());

  over->GetNode().SetActive(false);
  Tap(kCentre + Vec2{80, 0});
  EXPECT_EQ(_clicks.back(), "Under");
}

// The interface finds its buttons again after any change between frames: shown, hidden, moved,
// reparented, switched off or put under a group that does not take presses.
TEST_F(UITest, TapsFollowButtonsAsTheyChangeBetweenFrames) {
  MakeButton("Under", {0, 0});
  Button* over = MakeButton("Over", {0, 0});
  Node* panel = _t->world.CreateNode("Panel", _canvasNode);
  auto* group = panel->AddComponent<CanvasGroup>();
  struct Step {
    std::function<void()> change;
    Vec2 tap;
    const char* click;  // nullptr: no click
  };
  const Step steps[] = {
      {[] {}, kCentre, "Over"},
      {[&] { over->GetNode().SetActive(false); }, kCentre, "Under"},
      {[&] { over->GetNode().SetActive(true); }, kCentre, "Over"},
      {[&] {
         over->GetNode().SetLocalPosition({0, 300, 0});
       },
       kCentre, "Under"},
      {[] {}, kCentre + Vec2{0, 300}, "Over"},
      {[&] { over->GetNode().SetLocalPosition({}); }, kCentre, "Over"},
      {[&] { over->SetEnabled(false); }, kCentre, nullptr},  // its picture still covers Under
      {[&] { over->SetEnabled(true); }, kCentre, "Over"},
      {[&] { over->GetNode().SetParent(panel); }, kCentre, "Over"},
      {[&] { group->interactable = false; }, kCentre, nullptr},  // still covers Under
      {[&] { group->blocksRaycasts = false; }, kCentre, "Under"},
      {[&] { over->GetNode().SetParent(_canvasNode); }, kCentre, "Over"},
      {[&] { over->GetNode().SetSiblingIndex(0); }, kCentre, "Under"},  // drawn first, so beneath
      {[&] { _t->world.Destroy(_t->world.FindByName("Under")); }, kCentre, "Over"},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    _clicks.clear();
    steps[i].change();
    _t.Frames(1);
    Tap(steps[i].tap);
    const std::vector<std::string> expected =
        steps[i].click != nullptr ? std::vector<std::string>{steps[i].click} : std::vector<std::string>{};
    EXPECT_EQ(_clicks, expected) << "step " << i;
  }
  EXPECT_TRUE(_probe->hits.empty());
}

// A drag that begins on the board stays the board's, but the frames in which the finger is over
// the interface (a button it crosses, a dialog that opens under it) are not the board's to see;
// nothing in the interface is pressed by it.
TEST_F(UITest, ABoardDragCrossingTheInterfaceIsHiddenFromTheBoardWhileOverIt) {
  MakeButton("Bar", {0, 300});
  const Vec2 board = kCentre + Vec2{0, -100}, overBar = kCentre + Vec2{0, 300};
  _t->input.PointerDown(board);
  _t.Frames(1);
  std::vector<bool> over;
  auto moveTo = [&](Vec2 at) {
    _t->input.PointerMove(at);
    _t.Frames(1);
    over.push_back(_t->ui.IsPointerOverUI());
  };
  moveTo(overBar);
  moveTo(board);
  // A dialog opens on a canvas of its own above the first, covering the whole screen.
  Node* dialogCanvas = _t->world.CreateNode("DialogCanvas");
  dialogCanvas->AddComponent<Canvas>(10);
  Node* shade = _t->world.CreateNode("Shade", dialogCanvas);
  shade->AddComponent<Image>()->size = {Canvas::kWidth, Canvas::kHeight};
  moveTo(board);
  dialogCanvas->SetActive(false);
  moveTo(board);
  EXPECT_EQ(over, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(_probe->hits, (std::vector<std::string>{"Item", "Item", "Item"})) << "down, back, after the dialog";
  EXPECT_EQ(_t->ui.PressedElement(), nullptr);
  _t->input.PointerUp(board);
  _t.Frames(1);
  EXPECT_TRUE(_clicks.empty());

  // With the dialog open again, a tap on the bar's place goes to the dialog, not to the bar.
  dialogCanvas->SetActive(true);
  MakeButton("Close", {0, 300}, shade);
  Tap(overBar);
  EXPECT_EQ(_clicks, (std::vector<std::string>{"Close"}));
}

TEST_F(UITest, CanvasGroupsStopClicksOrLetPressesThrough) {
  Node* panel = _t->world.CreateNode("Panel", _canvasNode);
  auto* group = panel->AddComponent<CanvasGroup>();
  MakeButton("Ok", {0, 0}, panel);
  group->interactable = false;
  Tap(kCentre);
  EXPECT_TRUE(_clicks.empty());
  EXPECT_TRUE(_probe->hits.empty());

  group->interactable = true;
  group->blocksRaycasts = false;
  Tap(kCentre);
  EXPECT_TRUE(_clicks.empty());
  EXPECT_EQ(_probe->hits.size(), 2u);
}

TEST_F(UITest, AButtonDestroyedWhileHeldIsForgotten) {
  Button* b = MakeButton("Gone", {0, 0});
  _t->input.PointerDown(kCentre);
  _t.Frames(1);
  _t->world.Destroy(&b->GetNode());
  _t.Frames(1);
  EXPECT_EQ(_t->ui.PressedElement(), nullptr);
  _t->input.PointerUp(kCentre);
  _t.Frames(2);
  EXPECT_TRUE(_clicks.empty());
}

TEST_F(UITest, SliderFollowsThePointerWithinItsRange) {
  Node* n = _t->world.CreateNode("Volume", _canvasNode);
  auto* slider = n->AddComponent<Slider>();
  slider->size = {400, 40};
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  Node* fill = _t->world.CreateNode("Fill", n);
  auto* fillImage = fill->AddComponent<Image>();
  Node* handle = _t->world.CreateNode("Handle", n);
  slider->fill = fill->Handle();
  slider->handle = handle->Handle();
  std::vector<float> changes;
  slider->onValueChanged = [&](float v) { changes.push_back(v); };

  // Pressed at a quarter (2.5 rounds to 3), dragged through 7.5 to the end and past it.
  Drag(kCentre + Vec2{-100, 0}, kCentre + Vec2{500, 0}, 3);
  EXPECT_EQ(changes, (std::vector<float>{3, 8, 10}));
  EXPECT_FLOAT_EQ(slider->Value(), 10);
  EXPECT_FLOAT_EQ(fillImage->fillAmount, 1);
  EXPECT_FLOAT_EQ(handle->LocalPosition().x, 200);
  slider->SetValue(-4);
  EXPECT_FLOAT_EQ(slider->Value(), 0);
  EXPECT_FLOAT_EQ(handle->LocalPosition().x, -200);
  EXPECT_TRUE(_probe->hits.empty());
}

TEST_F(UITest, ToggleGroupKeepsOneOn) {
  auto* group = _canvasNode->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    Node* n = _t->world.CreateNode("Tab" + std::to_string(i), _canvasNode);
    n->SetLocalPosition({-250.f + 250.f * static_cast<float>(i), 0, 0});
    Node* check = _t->world.CreateNode("Check", n);
    auto* toggle = n->AddComponent<Toggle>();
    toggle->size = {200, 100};
    toggle->checkmark = check->Handle();
    toggle->SetGroup(group);
    toggles.push_back(toggle);
  }
  auto states = [&] {
    std::string s;
    for (Toggle* tg : toggles) s += tg->IsOn() ? '1' : '0';
    return s;
  };
  toggles[0]->SetIsOn(true);
  EXPECT_EQ(states(), "100");
  Tap(kCentre + Vec2{250, 0});
  EXPECT_EQ(states(), "001");
  EXPECT_FALSE(toggles[0]->GetNode().Find("Check")->ActiveSelf());
  EXPECT_TRUE(toggles[2]->GetNode().Find("Check")->ActiveSelf());
  Tap(kCentre + Vec2{250, 0});  // the one that is on stays on
  EXPECT_EQ(states(), "001");
  group->allowSwitchOff = true;
  Tap(kCentre + Vec2{250, 0});
  EXPECT_EQ(states(), "000");
}

TEST_F(UITest, ADragInsideAScrollListScrollsInsteadOfClicking) {
  Node* listNode = _t->world.CreateNode("Levels", _canvasNode);
  auto* list = listNode->AddComponent<ScrollList>();
  list->size = {400, 400};
  list->contentHeight = 1000;
  Node* content = _t->world.CreateNode("Content", listNode);
  list->content = content->Handle();
  MakeButton("Row", {0, -250}, content);  // its centre starts at the view centre
  list->SetScrollOffset(0);

  Tap(kCentre);
  EXPECT_EQ(_clicks, (std::vector<std::string>{"Row"}));
  Drag(kCentre, kCentre + Vec2{0, 150});
  EXPECT_EQ(_clicks.size(), 1u);
  EXPECT_FALSE(_t->world.FindByName("Row")->GetComponent<Button>()->IsHeld());
  EXPECT_GT(list->ScrollOffset(), 100);
  _t.Seconds(2);  // it coasts on, then stops inside the content
  EXPECT_LE(list->ScrollOffset(), list->MaxScrollOffset());
  const float settled = list->ScrollOffset();
  _t.Seconds(1);
  EXPECT_EQ(list->ScrollOffset(), settled);
  Drag(kCentre, kCentre + Vec2{0, -2000}, 8);
  EXPECT_EQ(list->ScrollOffset(), 0);
  EXPECT_TRUE(_probe->hits.empty());
}

// The canvas fits into the safe area: a button on the canvas's bottom edge stays above the
// bottom inset and one on its top edge below the top inset; without insets it fills the screen.
TEST(SafeAreaTest, TheCanvasKeepsItsEdgesInsideTheInsets) {
  testing_support::TestEngine t;
  t->screen = {1080, 2340, {40, 130, 40, 100}};
  Node* canvasNode = t->world.CreateNode("Canvas");
  auto* canvas = canvasNode->AddComponent<Canvas>();
  const Rect safe = t->screen.SafeRect();
  EXPECT_EQ(safe, (Rect{40, 100, 1000, 2110}));
  for (float y : {-Canvas::kHeight / 2, Canvas::kHeight / 2})
    for (float x : {-Canvas::kWidth / 2, Canvas::kWidth / 2}) {
      const Vec2 p = canvas->CanvasToScreen({x, y});
      EXPECT_TRUE(safe.Contains(p)) << x << "," << y << " -> " << p.x << "," << p.y;
      const Vec2 back = canvas->ScreenToCanvas(p);
      EXPECT_NEAR(back.x, x, 1e-3);
      EXPECT_NEAR(back.y, y, 1e-3);
    }
  const Rect r = canvas->ScreenRect();
  EXPECT_TRUE(r.w <= safe.w + 0.01f && r.h <= safe.h + 0.01f);
  t->screen.safeArea = {};
  EXPECT_FLOAT_EQ(canvas->ScreenRect().w, 1080.f) << "without insets the canvas spans the screen's width";
}

}  // namespace
