/*
 * Checks tweens, sequences, paths and animator clips by stepping a headless engine and reading the
 * values they leave behind. Tweens are made through the engine's tween manager, advance as frames
 * are stepped and report through setters and callbacks. Durations are mostly multiples of the 1/64
 * s frame, so a tween can be observed one frame before its end and exactly on it. Sequences place
 * tweens, gaps and callbacks on one timeline, and an animator clip plays such a sequence under a
 * name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

class EaseTest : public ::testing::TestWithParam<int> {};

TEST_P(EaseTest, ReachesTheEndValueExactlyAtItsDuration) {
  testing_support::TestEngine t;
  Node* n = t->world.CreateNode("n");
  n->SetLocalPosition({1, 1, 0});
  const Ease ease = static_cast<Ease>(GetParam());
  bool done = false;
  // The targets have no exact binary form, so computing the last value as start plus difference
  // could miss them by a rounding step. The exact comparison below demands the end value itself.
  t->tweens.Move(n, {3.3f, -7.1f, 0.25f}, 0.5)->SetEase(ease)->OnComplete([&] { done = true; });
  t.Frames(31);  // 31/64 s: not yet
  EXPECT_FALSE(done);
  t.Frames(1);  // exactly 0.5 s
  EXPECT_TRUE(done);
  EXPECT_EQ(n->Position(), (Vec3{3.3f, -7.1f, 0.25f}));
  EXPECT_EQ(Evaluate(ease, 0), 0);
  EXPECT_EQ(Evaluate(ease, 1), 1);
}

// Range leaves out its upper bound, so the parameters are 0 to kEaseCount - 1. This relies on the
// Ease values being numbered from 0 without gaps.
INSTANTIATE_TEST_SUITE_P(AllEasings, EaseTest, ::testing::Range(0, kEaseCount));

TEST(TweenTest, FirstFrameIsNotLostAndDelayCounts) {
  testing_support::TestEngine t;
  float value = -1;
  t->tweens.Value(0, 1, 1.0, [&](float v) { value = v; })->SetEase(Ease::Linear);
  t.Frames(1);
  // The first step after creation already counts in full: one frame of 1/64 s in a one-second
  // tween.
  EXPECT_FLOAT_EQ(value, 1.0f / 64);
  float delayed = -1;
  t->tweens.Value(0, 1, 1.0, [&](float v) { delayed = v; })->SetEase(Ease::Linear)->SetDelay(0.25);
  // The delay lasts 16 frames, so after 15 the setter has not been called. After 17 more, 32
  // frames or 0.5 s have passed, and 0.5 - 0.25 leaves 0.25.
  t.Frames(15);
  EXPECT_EQ(delayed, -1);
  t.Frames(17);
  EXPECT_FLOAT_EQ(delayed, 0.25f);
}

TEST(TweenTest, SequenceOrderOfAppendJoinIntervalAndCallbacks) {
  testing_support::TestEngine t;
  std::vector<std::string> log;
  // The returned callback keeps its own copy of the label but refers to the shared log, so the log
  // shows the order across all of them.
  auto mark = [&](std::string s) { return [&log, s] { log.push_back(s); }; };
  auto seq = t->tweens.MakeSequence();
  // The timeline is: a from 0 to 0.25 with joined beside it until 0.125, a gap until 0.5 where the
  // callback sits, then b until 0.75. The inserted callback is added last but fires first, because
  // its place is the absolute time 0.0625.
  seq->Append(t->tweens.Value(0, 1, 0.25, nullptr)->OnComplete(mark("a")))
      ->Join(t->tweens.Value(0, 1, 0.125, nullptr)->OnComplete(mark("joined")))
      ->AppendInterval(0.25)
      ->AppendCallback(mark("callback"))
      ->Append(t->tweens.Value(0, 1, 0.25, nullptr)->OnComplete(mark("b")))
      ->InsertCallback(0.0625, mark("inserted"));
  seq->OnComplete(mark("sequence"));
  EXPECT_DOUBLE_EQ(seq->Duration(), 0.75);
  t.Seconds(0.125);
  EXPECT_EQ(log, (std::vector<std::string>{"inserted", "joined"}));
  t.Seconds(0.125);
  EXPECT_EQ(log, (std::vector<std::string>{"inserted", "joined", "a"}));
  t.Seconds(0.25);
  EXPECT_EQ(log, (std::vector<std::string>{"inserted", "joined", "a", "callback"}));
  t.Seconds(0.25);
  // b and the sequence end at the same instant; the inner completion comes first.
  EXPECT_EQ(log, (std::vector<std::string>{"inserted", "joined", "a", "callback", "b", "sequence"}));
}

TEST(TweenTest, LeftoverTimeCarriesIntoTheNextStep) {
  testing_support::TestEngine t;
  Node* n = t->world.CreateNode("n");
  auto seq = t->tweens.MakeSequence();
  seq->Append(t->tweens.MoveLocal(n, {1, 0, 0}, 0.05)->SetEase(Ease::Linear))
      ->Append(t->tweens.MoveLocal(n, {1, 1, 0}, 0.05)->SetEase(Ease::Linear));
  // Of the 0.075 s, 0.05 finish the first move and the remaining 0.025 are half of the second.
  // Were the remainder dropped, y would still be 0.
  t->Step(0.075);  // one long frame: the first move ends exactly, the second is half-way
  EXPECT_FLOAT_EQ(n->LocalPosition().x, 1);
  EXPECT_NEAR(n->LocalPosition().y, 0.5f, 1e-5f);
  // Only 0.025 s are left to play, so this step overshoots; the node must stop on the target.
  t->Step(0.05);
  EXPECT_EQ(n->LocalPosition(), (Vec3{1, 1, 0}));
  EXPECT_TRUE(seq->IsComplete());
}

TEST(TweenTest, LoopsRestartYoyoAndZeroLengthLoopsDoNotSpin) {
  testing_support::TestEngine t;
  float restart = 0, yoyo = 0;
  int restartDone = 0;
  t->tweens.Value(0, 1, 0.25, [&](float v) { restart = v; })->SetEase(Ease::Linear)->SetLoops(3)->OnComplete([&] {
    ++restartDone;
  });
  t->tweens.Value(0, 1, 0.25, [&](float v) { yoyo = v; })->SetEase(Ease::Linear)->SetLoops(2, LoopType::Yoyo);
  int zeroCalls = 0;
  // An endless loop of zero length would never use up any frame time, so it has to finish after a
  // single call instead of repeating.
  auto zero = t->tweens.Value(0, 1, 0, [&](float) { ++zeroCalls; })->SetLoops(-1);
  t.Seconds(0.375);
  // At 0.375 s both are half-way through their second loop. The restarting one is rising and the
  // yoyo is falling, and both read 0.5.
  EXPECT_FLOAT_EQ(restart, 0.5f);
  EXPECT_FLOAT_EQ(yoyo, 0.5f);
  EXPECT_EQ(zeroCalls, 1);
  EXPECT_TRUE(zero->IsComplete());
  t.Seconds(0.125);
  // A yoyo with two loops ends back at its start value, not at its target.
  EXPECT_FLOAT_EQ(yoyo, 0.0f);
  t.Seconds(0.25);
  EXPECT_FLOAT_EQ(restart, 1.0f);
  EXPECT_EQ(restartDone, 1);
  EXPECT_EQ(t->tweens.ActiveCount(), 0u);
}

// An overshooting curve passes the end value mid-way; only the end of the tween is the end.
TEST(TweenTest, OvershootingEaseIsNotFlattenedBeforeTheEnd) {
  testing_support::TestEngine t;
  for (Ease ease : {Ease::OutBack, Ease::OutElastic}) {
    float value = 0;
    int completed = 0;
    auto tween =
        t->tweens.Value(0, 10, 1, [&](float v) { value = v; })->SetEase(ease)->OnComplete([&] { ++completed; });
    float peak = 0;
    for (int i = 0; i < 63; ++i) {
      t.Frames(1);
      peak = std::max(peak, value);
    }
    // The peak proves that the curve went past 10 before its end. Taking the first arrival at the
    // target for the end would have completed the tween early.
    EXPECT_GT(peak, 10.f) << static_cast<int>(ease);
    EXPECT_TRUE(tween->IsActive());
    EXPECT_EQ(completed, 0);
    t.Frames(1);
    EXPECT_EQ(value, 10.f);
    EXPECT_EQ(completed, 1);
  }
}

// Every loop of a sequence fires its callbacks again; the completion fires once at the very end.
TEST(TweenTest, LoopingSequenceFiresItsCallbacksOnEveryLoop) {
  testing_support::TestEngine t;
  Node* n = t->world.CreateNode("n");
  std::vector<std::string> log;
  auto seq = t->tweens.MakeSequence();
  // The end callback of one loop and the start callback of the next fall on the same instant, 0.5
  // s into the sequence, and must still fire in that order.
  seq->AppendCallback([&] { log.push_back("start"); })
      ->Append(t->tweens.MoveLocal(n, {1, 0, 0}, 0.25))
      ->AppendCallback([&] { log.push_back("middle"); })
      ->AppendInterval(0.25)
      ->AppendCallback([&] { log.push_back("end"); });
  seq->SetLoops(3)->OnComplete([&] { log.push_back("done"); });
  // Three loops of 0.5 s each.
  t.Seconds(1.5);
  const std::vector<std::string> loop = {"start", "middle", "end"};
  std::vector<std::string> expected;
  for (int i = 0; i < 3; ++i) expected.insert(expected.end(), loop.begin(), loop.end());
  expected.push_back("done");
  EXPECT_EQ(log, expected);
  EXPECT_FLOAT_EQ(n->LocalPosition().x, 1.f);
}

TEST(TweenTest, KillStopsWithOrWithoutCompletion) {
  testing_support::TestEngine t;
  Node* a = t->world.CreateNode("a");
  Node* b = t->world.CreateNode("b");
  int aDone = 0, bDone = 0;
  auto ta = t->tweens.Move(a, {10, 0, 0}, 1)->OnComplete([&] { ++aDone; });
  t->tweens.Move(b, {10, 0, 0}, 1)->OnComplete([&] { ++bDone; });
  t.Frames(8);
  ta->Kill();
  // With true, killing also completes: b jumps to its target and its completion fires once. The
  // plain Kill above leaves a where it was and fires nothing.
  t->tweens.KillTweensOf(b, true);
  const Vec3 aAt = a->Position();
  t.Frames(100);
  EXPECT_EQ(aDone, 0);
  EXPECT_EQ(a->Position(), aAt);
  EXPECT_EQ(bDone, 1);
  EXPECT_EQ(b->Position(), (Vec3{10, 0, 0}));
}

TEST(TweenTest, TweenOfADestroyedNodeNeverFiresAgain) {
  testing_support::TestEngine t;
  Node* n = t->world.CreateNode("n");
  int updates = 0, done = 0;
  t->tweens.Scale(n, 2, 1)->OnUpdate([&] { ++updates; })->OnComplete([&] { ++done; });
  float value = 0;
  // A value tween has no node of its own, so the link is what ties it to n and ends it with the
  // node.
  t->tweens.Value(0, 1, 1, [&](float v) { value = v; })->SetLink(n);
  t.Frames(4);
  t->world.Destroy(n);
  t.Frames(1);
  // Sampled after the frame in which the node is removed, so a last update within that frame is
  // allowed; only later ones would fail.
  const int seen = updates;
  const float valueSeen = value;
  t.Frames(100);
  EXPECT_EQ(updates, seen);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(value, valueSeen);
  EXPECT_EQ(t->tweens.ActiveCount(), 0u);
}

TEST(TweenTest, UnscaledTweensRunWhileTimeIsFrozen) {
  testing_support::TestEngine t;
  float scaled = 0, unscaled = 0;
  t->tweens.Value(0, 1, 0.5, [&](float v) { scaled = v; });
  t->tweens.Value(0, 1, 0.5, [&](float v) { unscaled = v; })->SetUnscaled();
  t->time.timeScale = 0;
  // 32 frames are the full 0.5 s in real time, while scaled time stands still.
  t.Frames(32);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 1);
}

TEST(TweenTest, PathPassesThroughItsPointsAndEndsOnTheLast) {
  const std::vector<Vec3> pts{{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}};
  EXPECT_EQ(PathTween::CatmullRom(pts, 0), pts[0]);
  EXPECT_EQ(PathTween::CatmullRom(pts, 1), pts[3]);
  // Four points make three segments, so one third of the way is exactly the second point. The
  // curve goes through its inner points rather than only near them.
  const Vec3 mid = PathTween::CatmullRom(pts, 1.0 / 3);
  EXPECT_NEAR(mid.x, 1, 1e-5);
  EXPECT_NEAR(mid.y, 2, 1e-5);

  testing_support::TestEngine t;
  Node* n = t->world.CreateNode("star");
  // The node's starting place is not in the list: unlike pts above, it holds only the points to
  // travel to.
  t->tweens.Path(n, {{1, 2, 0}, {3, 2, 0}, {4, 0, 0}}, 0.5);
  t.Seconds(0.5);
  EXPECT_EQ(n->Position(), (Vec3{4, 0, 0}));
}

TEST(AnimatorTest, NamedClipReportsNameAndNormalisedTime) {
  testing_support::TestEngine t;
  Node* n = t->world.CreateNode("panel");
  auto* animator = n->AddComponent<Animator>();
  // The clip is given as a function that builds its sequence for a node. The two scalings add up
  // to the declared 0.5 s, so half of the normalised time falls on the change between them.
  animator->AddClip("CompletePlaced", 0.5, [&](Node& node) {
    auto s = t->tweens.MakeSequence();
    s->Append(t->tweens.Scale(&node, 1.2f, 0.25))->Append(t->tweens.Scale(&node, 1.0f, 0.25));
    return s;
  });
  animator->Play("CompletePlaced");
  EXPECT_EQ(animator->CurrentClip(), "CompletePlaced");
  t.Seconds(0.25);
  EXPECT_NEAR(animator->NormalizedTime(), 0.5, 1e-9);
  EXPECT_TRUE(animator->IsPlaying("CompletePlaced"));
  t.Seconds(0.25);
  // A finished clip reports exactly 1 and no longer counts as playing.
  EXPECT_EQ(animator->NormalizedTime(), 1);
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_EQ(n->LocalScale(), Vec3::One());
  // An unknown clip name is reported in the log, with the name in the message.
  animator->Play("Missing");
  EXPECT_TRUE(t->log.Contains("no clip 'Missing'"));
}

}  // namespace
