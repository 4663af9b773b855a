// The app's focus and pause changes: who hears them, when, in what order, and what is not heard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestEngine.h"

using namespace engine;

namespace {

class Listener : public Behaviour {
 public:
  Listener(std::vector<std::string>& heard, std::string name) : _heard(heard), _name(std::move(name)) {}
  void Update(float) override { _heard.push_back(_name + ".Update"); }
  void OnApplicationFocus(bool hasFocus) override { _heard.push_back(_name + ".Focus " + (hasFocus ? "1" : "0")); }
  void OnApplicationPause(bool paused) override { _heard.push_back(_name + ".Pause " + (paused ? "1" : "0")); }

 private:
  std::vector<std::string>& _heard;
  std::string _name;
};

TEST(ApplicationTest, ChangesReachActiveBehavioursInOrderBeforeTheFramesUpdates) {
  testing_support::TestEngine t;
  std::vector<std::string> heard;
  t->world.CreateNode("a")->AddComponent<Listener>(heard, "a");
  t.Frames(1);
  t->world.CreateNode("b")->AddComponent<Listener>(heard, "b");  // woken, not started yet
  Node* hidden = t->world.CreateNode("hidden");
  hidden->AddComponent<Listener>(heard, "hidden");
  hidden->SetActive(false);
  t->world.CreateNode("off")->AddComponent<Listener>(heard, "off")->SetEnabled(false);
  Node* dying = t->world.CreateNode("dying");
  dying->AddComponent<Listener>(heard, "dying");
  t->world.Destroy(dying);
  heard.clear();

  // Leaving the app: the focus goes, then the pause comes; both wait for the next frame.
  t->app.SetFocused(false);
  t->app.SetPaused(true);
  EXPECT_TRUE(heard.empty());
  t.Frames(1);
  // Hidden, disabled and dying behaviours hear nothing; the changes come before the updates.
  ASSERT_GE(heard.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + 6),
            (std::vector<std::string>{"a.Focus 0", "b.Focus 0", "a.Pause 1", "b.Pause 1", "a.Update", "b.Update"}));
  for (size_t i = 6; i < heard.size(); ++i) EXPECT_NE(heard[i].find(".Update"), std::string::npos) << heard[i];
}

TEST(ApplicationTest, OnlyChangesAreHeardAndABriefLossIsHeardWhole) {
  testing_support::TestEngine t;
  std::vector<std::string> heard;
  t->world.CreateNode("a")->AddComponent<Listener>(heard, "a");
  t.Frames(1);
  heard.clear();
  // The app starts focused and running: saying so again is no change.
  t->app.SetFocused(true);
  t->app.SetPaused(false);
  t.Frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"a.Update"}));
  heard.clear();
  // Lost and regained between two frames: both are heard, in order; the duplicate is not.
  t->app.SetFocused(false);
  t->app.SetFocused(false);
  t->app.SetFocused(true);
  t.Frames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"a.Focus 0", "a.Focus 1", "a.Update", "a.Update"}));
  EXPECT_TRUE(t->app.IsFocused());
}

}  // namespace
