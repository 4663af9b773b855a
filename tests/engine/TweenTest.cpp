/*
 * Drives tweens, sequences and animator clips on a test engine whose clock advances only when a
 * test steps it, then checks values, callback order and completion. A frame lasts 1/64 s, which
 * binary floating point holds exactly, so durations such as 0.25 or 0.5 end on a whole frame and
 * many results can be compared without tolerance. Callbacks write into local variables or logs,
 * which the test reads between steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// The parameter is the number of an Ease; it is cast to the enum and also used as the row index
// into kInterior.
class EaseTest : public ::testing::TestWithParam<int> {};

// Each curve at a quarter, half and three quarters of its time, from the standard formulas.
const struct {
  Ease ease;
  double at[3];
} kInterior[] = {
      {Ease::Linear, {0.2500000, 0.5000000, 0.7500000}},
      {Ease::InSine, {0.0761205, 0.2928932, 0.6173166}},
      {Ease::OutSine, {0.3826834, 0.7071068, 0.9238795}},
      {Ease::InOutSine, {0.1464466, 0.5000000, 0.8535534}},
      {Ease::InQuad, {0.0625000, 0.2500000, 0.5625000}},
      {Ease::OutQuad, {0.4375000, 0.7500000, 0.9375000}},
      {Ease::InOutQuad, {0.1250000, 0.5000000, 0.8750000}},
      {Ease::InCubic, {0.0156250, 0.1250000, 0.4218750}},
      {Ease::OutCubic, {0.5781250, 0.8750000, 0.9843750}},
      {Ease::InOutCubic, {0.0625000, 0.5000000, 0.9375000}},
      {Ease::InQuart, {0.0039062, 0.0625000, 0.3164062}},
      {Ease::OutQuart, {0.6835938, 0.9375000, 0.9960938}},
      {Ease::InOutQuart, {0.0312500, 0.5000000, 0.9687500}},
      {Ease::InQuint, {0.0009766, 0.0312500, 0.2373047}},
      {Ease::OutQuint, {0.7626953, 0.9687500, 0.9990234}},
      {Ease::InOutQuint, {0.0156250, 0.5000000, 0.9843750}},
      {Ease::InExpo, {0.0055243, 0.0312500, 0.1767767}},
      {Ease::OutExpo, {0.8232233, 0.9687500, 0.9944757}},
      {Ease::InOutExpo, {0.0156250, 0.5000000, 0.9843750}},
      {Ease::InCirc, {0.0317542, 0.1339746, 0.3385622}},
      {Ease::OutCirc, {0.6614378, 0.8660254, 0.9682458}},
      {Ease::InOutCirc, {0.0669873, 0.5000000, 0.9330127}},
      {Ease::InBack, {-0.0641366, -0.0876975, 0.1825903}},
      {Ease::OutBack, {0.8174097, 1.0876975, 1.0641366}},
      {Ease::InOutBack, {-0.0996818, 0.5000000, 1.0996818}},
      {Ease::InElastic, {-0.0055243, -0.0156250, 0.0883883}},
      {Ease::OutElastic, {0.9116117, 1.0156250, 1.0055243}},
      {Ease::InOutElastic, {0.0119694, 0.5000000, 0.9880306}},
      {Ease::InBounce, {0.0273438, 0.2343750, 0.5273438}},
      {Ease::OutBounce, {0.4726562, 0.7656250, 0.9726562}},
      {Ease::InOutBounce, {0.1171875, 0.5000000, 0.8828125}},
};
// The parameters run from 0 to kEaseCount - 1 and index this table, so a missing row would be read
// out of bounds. The size says nothing about row order; the test compares each row's ease for
// that.
static_assert(std::size(kInterior) == kEaseCount, "a row for every curve");

TEST_P(EaseTest, ReachesTheEndValueExactlyAtItsDuration) {
  testing_support::TestEngine t;
  Node* n = t->world.CreateNode("n");
  n->SetLocalPosition({1, 1, 0});
  const Ease ease = static_cast<Ease>(GetParam());
  bool done = false;
  // The target is compared exactly below, so the tween must land on the given floats and not on a
  // rounded interpolation near them.
  t->tweens.Move(n, {3.3f, -7.1f, 0.25f}, 0.5)->SetEase(ease)->OnComplete([&] { done = true; });
  t.Frames(31);  // 31/64 s: not yet
  EXPECT_FALSE(done);
  t.Frames(1);  // exactly 0.5 s
  EXPECT_TRUE(done);
  EXPECT_EQ(n->Position(), (Vec3{3.3f, -7.1f, 0.25f}));
  // The ends must be exact, whereas the interior points get a tolerance of 1e-6 because the table
  // is rounded to seven decimals.
  EXPECT_EQ(Evaluate(ease, 0), 0);
  EXPECT_EQ(Evaluate(ease, 1), 1);
  const auto& row = kInterior[GetParam()];
  ASSERT_EQ(row.ease, ease);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(Evaluate(ease, 0.25 * (k + 1)), row.at[k], 1e-6) << "at " << 0.25 * (k + 1);
}

INSTANTIATE_TEST_SUITE_P(AllEasings, EaseTest, ::testing::Range(0, kEaseCount));

TEST(TweenTest, FirstFrameIsNotLostAndDelayCounts) {
  testing_support::TestEngine t;
  // -1 lies outside the tween's range of 0 to 1, so it shows whether the callback has run.
  float value = -1;
  t->tweens.Value(0, 1, 1.0, [&](float v) { value = v; })->SetEase(Ease::Linear);
  t.Frames(1);
  // The tween already counts the time of the first frame after its creation, so it stands at 1/64,
  // not at 0.
  EXPECT_FLOAT_EQ(value, 1.0f / 64);
  float delayed = -1;
  t->tweens.Value(0, 1, 1.0, [&](float v) { delayed = v; })->SetEase(Ease::Linear)->SetDelay(0.25);
  // The delay of 0.25 s is 16 frames, so after 15 the callback has not been called.
  t.Frames(15);
  EXPECT_EQ(delayed, -1);
  // 32 frames make 0.5 s; less the delay, 0.25 s of the one-second tween has run.
  t.Frames(17);
  EXPECT_FLOAT_EQ(delayed, 0.25f);
}

TEST(TweenTest, SequenceOrderOfAppendJoinIntervalAndCallbacks) {
  testing_support::TestEngine t;
  std::vector<std::string> log;
  // Makes a callback that holds its own copy of the text but refers to the shared log, so the log
  // must outlive the tweens' use of it.
  auto mark = [&](std::string s) { return [&log, s] { log.push_back(s); }; };
  auto seq = t->tweens.MakeSequence();
  // The timeline: "a" runs from 0 to 0.25 and "joined" starts with it, ending at 0.125. The
  // interval lasts until 0.5, where "callback" fires and "b" starts, ending at 0.75. "inserted"
  // sits at the absolute time 0.0625, although it is added last.
  seq->Append(t->tweens.Value(0, 1, 0.25, nullptr)->OnComplete(mark("a")))
      ->Join(t->tweens.Value(0, 1, 0.125, nullptr)->OnComplete(mark("joined")))
      ->AppendInterval(0.25)
      ->AppendCallback(mark("callback"))
      ->Append(t->tweens.Value(0, 1, 0.25, nullptr)->OnComplete(mark("b")))
      ->InsertCallback(0.0625, mark("inserted"));
  seq->OnComplete(mark("sequence"));
  // 0.25 + 0.25 + 0.25: the joined tween runs beside "a", and the callbacks take no time.
  EXPECT_DOUBLE_EQ(seq->Duration(), 0.75);
  t.Seconds(0.125);
  EXPECT_EQ(log, (std::vector<std::string>{"inserted", "joined"}));
  t.Seconds(0.125);
  EXPECT_EQ(log, (std::vector<std::string>{"inserted", "joined", "a"}));
  t.Seconds(0.25);
  EXPECT_EQ(log, (std::vector<std::string>{"inserted", "joined", "a", "callback"}));
  // Both end at 0.75 s, and the last step's completion comes before that of its sequence.
  t.Seconds(0.25);
  EXPECT_EQ(log, (std::vector<std::string>{"inserted", "joined", "a", "callback", "b", "sequence"}));
}

TEST(TweenTest, LeftoverTimeCarriesIntoTheNextStep) {
  testing_support::TestEngine t;
  Node* n = t->world.CreateNode("n");
  auto seq = t->tweens.MakeSequence();
  seq->Append(t->tweens.MoveLocal(n, {1, 0, 0}, 0.05)->SetEase(Ease::Linear))
      ->Append(t->tweens.MoveLocal(n, {1, 1, 0}, 0.05)->SetEase(Ease::Linear));
  t->Step(0.075);  // one long frame: the first move ends exactly, the second is half-way
  EXPECT_FLOAT_EQ(n->LocalPosition().x, 1);
  EXPECT_NEAR(n->LocalPosition().y, 0.5f, 1e-5f);
  // Only 0.025 s of the second move remains, so this step overshoots the end and the node must
  // stop on the target.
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
  // A loop of zero length uses up no time, so repeating it within a frame would never end. It must
  // complete after a single call, even with a loop count of -1.
  auto zero = t->tweens.Value(0, 1, 0, [&](float) { ++zeroCalls; })->SetLoops(-1);
  // 0.375 s is one and a half loops: restart is half-way up its second pass, and yoyo half-way
  // back down, so both read 0.5.
  t.Seconds(0.375);
  EXPECT_FLOAT_EQ(restart, 0.5f);
  EXPECT_FLOAT_EQ(yoyo, 0.5f);
  EXPECT_EQ(zeroCalls, 1);
  EXPECT_TRUE(zero->IsComplete());
  // At 0.5 s the second yoyo pass has ended, back at the start value.
  t.Seconds(0.125);
  EXPECT_FLOAT_EQ(yoyo, 0.0f);
  // At 0.75 s the third pass ends. The value rests on 1 and does not wrap to 0, and completion has
  // fired once, not once per loop.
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
    // The tween lasts 64 frames. The first 63 record the highest value, which must exceed 10:
    // OutBack, for one, is at about 10.88 half-way. Clamping to the end value, or completing on
    // first passing it, would fail here.
    for (int i = 0; i < 63; ++i) {
      t.Frames(1);
      peak = std::max(peak, value);
    }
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
  seq->AppendCallback([&] { log.push_back("start"); })
      ->Append(t->tweens.MoveLocal(n, {1, 0, 0}, 0.25))
      ->AppendCallback([&] { log.push_back("middle"); })
      ->AppendInterval(0.25)
      ->AppendCallback([&] { log.push_back("end"); });
  seq->SetLoops(3)->OnComplete([&] { log.push_back("done"); });
  // Each loop lasts 0.25 + 0.25 = 0.5 s, so three end exactly here.
  t.Seconds(1.5);
  const std::vector<std::string> loop = {"start", "middle", "end"};
  std::vector<std::string> expected;
  // The "end" of one loop and the "start" of the next fall at the same moment, so the log also
  // fixes their order.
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
  // A plain Kill leaves the node where it is and fires no completion. Passing true for b moves it
  // to its target and fires the completion.
  ta->Kill();
  t->tweens.KillTweensOf(b, true);
  const Vec3 aAt = a->Position();
  // Both tweens had 56 frames left, so one that was still running would have finished within these
  // 100.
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
  // This tween drives a plain callback and has no node of its own; SetLink ties its life to n.
  t->tweens.Value(0, 1, 1, [&](float v) { value = v; })->SetLink(n);
  t.Frames(4);
  t->world.Destroy(n);
  // The counts are taken one frame after the destruction; from then on nothing may change them.
  t.Frames(1);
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
  // Set after both tweens exist: the scaled one must stand still while the other finishes its 0.5
  // s in 32 frames.
  t->time.timeScale = 0;
  t.Frames(32);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 1);
}

TEST(TweenTest, PathPassesThroughItsPointsAndEndsOnTheLast) {
  const std::vector<Vec3> pts{{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}};
  EXPECT_EQ(PathTween::CatmullRom(pts, 0), pts[0]);
  EXPECT_EQ(PathTween::CatmullRom(pts, 1), pts[3]);
  // Four points make three equal spans of the parameter, so 1/3 falls on the second point, (1, 2).
  const Vec3 mid = PathTween::CatmullRom(pts, 1.0 / 3);
  EXPECT_NEAR(mid.x, 1, 1e-5);
  EXPECT_NEAR(mid.y, 2, 1e-5);

  testing_support::TestEngine t;
  Node* n = t->world.CreateNode("star");
  t->tweens.Path(n, {{1, 2, 0}, {3, 2, 0}, {4, 0, 0}}, 0.5);
  t.Seconds(0.5);
  EXPECT_EQ(n->Position(), (Vec3{4, 0, 0}));
}

TEST(AnimatorTest, NamedClipReportsNameAndNormalisedTime) {
  testing_support::TestEngine t;
  Node* n = t->world.CreateNode("panel");
  auto* animator = n->AddComponent<Animator>();
  // The builder returns the sequence to play on the node it is given. Its two steps add up to the
  // 0.5 s declared for the clip, against which the normalised time is checked.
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
  // A finished clip stays at 1 while no longer counting as playing.
  EXPECT_EQ(animator->NormalizedTime(), 1);
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_EQ(n->LocalScale(), Vec3::One());
  // An unknown clip name is reported in the log, which the next line searches.
  animator->Play("Missing");
  EXPECT_TRUE(t->log.Contains("no clip 'Missing'"));
}

}  // namespace
