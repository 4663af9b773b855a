/*
 * Checks coroutine routines run by behaviours: when they start, when each kind of wait lets them
 * go on, in what order a frame resumes them, and what ends them. A routine runs at once inside
 * StartRoutine up to its first wait, and stepped frames then resume it. Frames are 1/64 s long, so
 * waits of 0.25 or 0.5 s end on exact frame boundaries and stamps can be compared exactly.
 * Routines report through pointers to the test's locals.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/TestEngine.h"

using namespace engine;

namespace {

class Host : public Behaviour {};

// Lives as a local inside a routine, so its destructor runs when the coroutine frame is destroyed,
// even if the routine is suspended in an endless loop. The counter therefore shows that a stopped
// routine was really torn down, not just skipped.
struct Guard {
  explicit Guard(int* counter) : counter_(counter) {}
  ~Guard() { ++*counter_; }
  int* counter_;
};

// Stamps the clock that matches the chosen wait after each of three waits. With a wait of 0.25 the
// stamps are 0.25, 0.5 and 0.75, so one second is enough to finish.
Routine Ticker(std::vector<double>* stamps, Engine* e, double wait, bool realtime) {
  for (int i = 0; i < 3; ++i) {
    if (realtime)
      co_await WaitRealtime(wait);
    else
      co_await Wait(wait);
    stamps->push_back(realtime ? e->time.realTime : e->time.gameTime);
  }
}

TEST(RoutineTest, GameTimeWaitsStopWithTimeScaleZeroRealtimeWaitsDoNot) {
  testing_support::TestEngine t;
  Host* host = t->world.CreateNode("host")->AddComponent<Host>();
  std::vector<double> game, real;
  host->StartRoutine(Ticker(&game, &*t, 0.25, false));
  host->StartRoutine(Ticker(&real, &*t, 0.25, true));
  t->time.timeScale = 0;
  t.Frames(64);  // one real second, no game time
  EXPECT_TRUE(game.empty());
  EXPECT_EQ(real.size(), 3u);
  t->time.timeScale = 1;
  t.Frames(64);
  ASSERT_EQ(game.size(), 3u);
  // The first stamp is 0.25 although a whole real second passed before, because the frozen frames
  // added nothing to game time.
  EXPECT_DOUBLE_EQ(game[0], 0.25);
  EXPECT_DOUBLE_EQ(game[2], 0.75);
  EXPECT_EQ(host->RunningRoutineCount(), 0u);
}

TEST(RoutineTest, RunsAtOnceUpToTheFirstWaitThenResumesInLaterFrames) {
  testing_support::TestEngine t;
  Host* host = t->world.CreateNode("host")->AddComponent<Host>();
  std::vector<uint64_t> frames;
  // The routine captures nothing and takes its state as parameters. Parameters are copied into the
  // coroutine frame, whereas captures stay in the lambda object, which may be gone when the
  // routine resumes.
  auto body = [](std::vector<uint64_t>* out, Engine* e) -> Routine {
    out->push_back(e->time.frameCount);
    co_await NextFrame{};
    out->push_back(e->time.frameCount);
    co_await NextFrame{};
    out->push_back(e->time.frameCount);
  };
  host->StartRoutine(body(&frames, &*t));
  // No frame has run yet, so this entry comes from inside StartRoutine itself.
  EXPECT_EQ(frames, (std::vector<uint64_t>{0}));
  t.Frames(3);
  EXPECT_EQ(frames, (std::vector<uint64_t>{0, 1, 2}));
}

TEST(RoutineTest, WaitUntilAndChildRoutines) {
  testing_support::TestEngine t;
  Host* host = t->world.CreateNode("host")->AddComponent<Host>();
  bool flag = false;
  std::vector<std::string> steps;
  auto child = [](std::vector<std::string>* s) -> Routine {
    s->push_back("child start");
    co_await Wait(0.5);
    s->push_back("child end");
  };
  // This one does capture by reference. That holds only because the lambda is a named local that
  // outlives the routine; calling a temporary lambda here would leave the captures dangling after
  // the first wait.
  auto parent = [&](std::vector<std::string>* s) -> Routine {
    co_await WaitUntil([&] { return flag; });
    s->push_back("flag");
    co_await child(s);
    s->push_back("parent end");
  };
  host->StartRoutine(parent(&steps));
  t.Frames(10);
  EXPECT_TRUE(steps.empty());
  flag = true;
  t.Frames(1);
  // One frame carries the parent past its condition and straight into the child, up to the child's
  // own wait.
  EXPECT_EQ(steps, (std::vector<std::string>{"flag", "child start"}));
  t.Seconds(0.5);
  // The parent goes on in the same frame in which its child ends; no extra frame is needed between
  // them.
  EXPECT_EQ(steps, (std::vector<std::string>{"flag", "child start", "child end", "parent end"}));
}

TEST(RoutineTest, StoppingOrDestroyingTheOwnerEndsTheRoutineAndRunsItsDestructors) {
  testing_support::TestEngine t;
  Node* node = t->world.CreateNode("host");
  Host* host = node->AddComponent<Host>();
  int destroyed = 0, resumed = 0;
  auto forever = [](int* d, int* r) -> Routine {
    Guard g(d);
    for (;;) {
      co_await NextFrame{};
      ++*r;
    }
  };
  RoutineHandle a = host->StartOwnedRoutine(forever(&destroyed, &resumed));
  host->StartRoutine(forever(&destroyed, &resumed));
  t.Frames(2);
  // Two routines, each resumed once in each of two frames.
  EXPECT_EQ(resumed, 4);
  EXPECT_TRUE(a.IsRunning());
  a.Stop();
  // Stop destroys the coroutine at once, without a frame in between.
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(a.IsRunning());
  t.Frames(1);
  EXPECT_EQ(resumed, 5);
  t->world.Destroy(node);
  t.Frames(1);  // still resumes in the frame of the request, then dies with the node
  EXPECT_EQ(destroyed, 2);
  // Read only after the frame that removes the node, since the routine may still count once in
  // that frame.
  const int before = resumed;
  t.Frames(3);
  EXPECT_EQ(resumed, before);
}

// The handle owns its routine: reassigning, moving and destroying it act on the one routine.
TEST(RoutineTest, HandleStopsItsRoutineWhenReassignedOrDestroyedAndOutlivesItsOwnerQuietly) {
  testing_support::TestEngine t;
  Node* node = t->world.CreateNode("host");
  Host* host = node->AddComponent<Host>();
  int destroyed = 0, ticks = 0;
  auto forever = [](int* d, int* n) -> Routine {
    Guard g(d);
    for (;;) {
      co_await NextFrame{};
      ++*n;
    }
  };
  RoutineHandle first = host->StartOwnedRoutine(forever(&destroyed, &ticks));
  // The right side is started before the assignment stops the old routine, so two run for a
  // moment. The first one is destroyed without ever having ticked.
  first = host->StartOwnedRoutine(forever(&destroyed, &ticks));  // the old routine stops
  EXPECT_EQ(destroyed, 1);
  RoutineHandle moved = std::move(first);
  EXPECT_FALSE(first.IsRunning());
  EXPECT_TRUE(moved.IsRunning());
  {
    RoutineHandle scoped = host->StartOwnedRoutine(forever(&destroyed, &ticks));
    t.Frames(1);
    // One tick each from the moved routine and the scoped one; leaving the block then stops only
    // the scoped one.
    EXPECT_EQ(ticks, 2);
  }
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(host->RunningRoutineCount(), 1u);
  // A routine that ends at once gives a handle that is not running.
  EXPECT_FALSE(host->StartOwnedRoutine([]() -> Routine { co_return; }()).IsRunning());

  t->world.Destroy(node);
  t.Frames(1);
  EXPECT_EQ(destroyed, 3);
  EXPECT_FALSE(moved.IsRunning());
  Node* reuse = t->world.CreateNode("reuse");  // may take the dead node's slot
  reuse->AddComponent<Host>()->StartRoutine(forever(&destroyed, &ticks));
  moved.Stop();  // names the dead owner only: the new node's routine keeps going
  // Owner slots can be reused, so a handle must tell the dead owner from a new one in the same
  // place. If it did not, the Stop above would end the new routine and this count would be 0.
  EXPECT_EQ(reuse->GetComponent<Host>()->RunningRoutineCount(), 1u);
}

// A routine started in an update and waiting a frame resumes in the next frame, not in this one.
TEST(RoutineTest, NextFrameFromAnUpdateResumesInTheNextFrame) {
  struct Starter : Behaviour {
    std::vector<uint64_t>* stamps = nullptr;
    bool started = false;
    Routine Body() {
      stamps->push_back(GetEngine().time.frameCount);
      co_await NextFrame{};
      stamps->push_back(GetEngine().time.frameCount);
    }
    void Update(float) override {
      // exchange sets the flag and returns its old value, so only the first update starts the
      // routine.
      if (!std::exchange(started, true)) StartRoutine(Body());
    }
  };
  testing_support::TestEngine t;
  std::vector<uint64_t> stamps;
  // The pointer is set after AddComponent but before any frame, so it is in place when the first
  // Update starts the routine that writes through it.
  t->world.CreateNode("starter")->AddComponent<Starter>()->stamps = &stamps;
  t.Frames(3);
  EXPECT_EQ(stamps, (std::vector<uint64_t>{1, 2}));
}

// The name is taken by value because the callers pass temporaries that die as soon as StartRoutine
// returns; a reference would dangle after the first wait.
Routine Logger(std::vector<std::string>* log, std::string name, int times) {
  for (int i = 0; i < times; ++i) {
    co_await Wait(0);  // over at once: resumes in every routine pass
    log->push_back(name);
  }
}

// Each frame resumes routines in the order their behaviours were made, wherever and whenever the
// routines were started; one started during the pass on a behaviour already passed waits for the
// next frame, and the pass still resumes every other routine once.
TEST(RoutineTest, RoutinesResumeInCreationOrderOncePerFrame) {
  testing_support::TestEngine t;
  Host* x = t->world.CreateNode("x")->AddComponent<Host>();
  Host* y = t->world.CreateNode("y")->AddComponent<Host>();
  Host* z = t->world.CreateNode("z")->AddComponent<Host>();
  std::vector<std::string> log;
  auto startsX = [](std::vector<std::string>* out, Host* other) -> Routine {
    co_await Wait(0);
    out->push_back("z");
    // Started from within the pass while z is being resumed. x comes before z and has already had
    // its turn, so its first entry lands in the next frame, ahead of z's second.
    other->StartRoutine(Logger(out, "x", 3));
    co_await Wait(0);
    out->push_back("z");
  };
  z->StartRoutine(startsX(&log, x));
  t.Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"z"}));
  t.Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"z", "x", "z"}));
  log.clear();

  // x has two of its three entries left here, so both routines log in each of the next two frames.
  y->StartRoutine(Logger(&log, "y", 2));
  t.Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"x", "y", "x", "y"}));
  log.clear();

  // Every routine has ended; a behaviour's next one runs like its first.
  t.Frames(1);
  // Started in the reverse of creation order, to show that the order of starting does not decide
  // the order of resuming.
  z->StartRoutine(Logger(&log, "z", 1));
  x->StartRoutine(Logger(&log, "x", 1));
  t.Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"x", "z"}));
}

TEST(RoutineTest, RoutinesOfInactiveNodesWait) {
  testing_support::TestEngine t;
  Node* node = t->world.CreateNode("host");
  Host* host = node->AddComponent<Host>();
  int ticks = 0;
  auto body = [](int* n) -> Routine {
    for (;;) {
      co_await NextFrame{};
      ++*n;
    }
  };
  host->StartRoutine(body(&ticks));
  t.Frames(2);
  node->SetActive(false);
  t.Frames(5);
  EXPECT_EQ(ticks, 2);
  node->SetActive(true);
  t.Frames(1);
  // One tick for one active frame: the five frames missed while inactive are not made up.
  EXPECT_EQ(ticks, 3);
}

}  // namespace

namespace {

class Sleeper : public engine::Behaviour {
 public:
  void Start() override { StartRoutine(Nap()); }
  engine::Routine Nap() { co_await engine::Wait(0.5); }
};

TEST(TimedWorkTest, RoutinesAndTweensKeepTheClockBusyUntilTheyEnd) {
  testing_support::TestEngine t;
  EXPECT_FALSE(t->HasTimedWork());
  t->world.CreateNode("sleeper")->AddComponent<Sleeper>();
  t.Frames(1);
  EXPECT_TRUE(t->HasTimedWork());
  // The wait began in the first frame and ends exactly 32 frames later, within this step.
  t.Seconds(0.5);
  EXPECT_FALSE(t->HasTimedWork());
  t->tweens.Scale(t->world.CreateNode("n"), 2.f, 0.25);
  EXPECT_TRUE(t->HasTimedWork());
  t.Seconds(0.3);
  EXPECT_FALSE(t->HasTimedWork());
  // A queued callback counts as timed work too, even one that does nothing.
  t->CallNextFrame([] {});
  EXPECT_TRUE(t->HasTimedWork());
}

}  // namespace
