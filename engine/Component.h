#pragma once
// Components hang on nodes. Behaviours are components with a lifecycle:
// construct (no lookups) -> Awake (when added) -> Start (once, before the first update, after the
// whole scene exists) -> Update(dt) every frame -> OnDestroy (at the end-of-frame flush).
#include <cstdint>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {

class Node;
class Engine;
class World;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Node& GetNode() const { return *_node; }
  NodeHandle GetHandle() const;
  Engine& GetEngine() const;
  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);

 private:
  friend class Node;
  friend class World;
  Node* _node = nullptr;
  bool _enabled = true;
};

using RoutineId = uint64_t;
class Behaviour;

// Owns one routine of a behaviour. Move-only: reassigning it, Stop() and its destruction stop the
// routine (its frame dies and runs the destructors of its locals). The behaviour's death ends the
// routine too; the handle then reports it as not running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  RoutineHandle(RoutineHandle&& other) noexcept { Take(other); }
  RoutineHandle& operator=(RoutineHandle&& other) noexcept {
    if (this != &other) {
      Stop();
      Take(other);
    }
    return *this;
  }
  RoutineHandle(const RoutineHandle&) = delete;
  RoutineHandle& operator=(const RoutineHandle&) = delete;
  ~RoutineHandle() { Stop(); }

  void Stop();
  bool IsRunning() const;

 private:
  friend class Behaviour;
  RoutineHandle(Behaviour& owner, RoutineId id);
  void Take(RoutineHandle& other) noexcept;
  Behaviour* Owner() const;  // nullptr once the owner's node is gone

  World* _world = nullptr;
  NodeHandle _ownerNode{};
  Behaviour* _owner = nullptr;
  RoutineId _id = 0;
};

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  virtual void Awake() {}
  virtual void Start() {}
  // The default does nothing, and says so: a behaviour that keeps it leaves the update pass
  // after its first update.
  virtual void Update(float /*dt*/) { _updatesNothing = true; }
  virtual void OnDestroy() {}
  // The app gained or lost the focus, was paused or resumed (see engine/Application.h).
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  // Runs the routine at once up to its first wait; it then resumes in the routine pass of later
  // frames. The behaviour owns it: it ends when it finishes, at StopAllRoutines, or when the
  // behaviour is destroyed.
  void StartRoutine(Routine routine);
  // The same, and the returned handle owns the routine as well: it stops it when reassigned,
  // stopped or destroyed.
  [[nodiscard]] RoutineHandle StartOwnedRoutine(Routine routine);
  void StopAllRoutines();
  size_t RunningRoutineCount() const;

  bool HasStarted() const { return _started; }
  // Rank among the world's behaviours by when they were added: the order of every pass.
  uint64_t CreationOrder() const { return _order; }

 protected:
  // For managers that hand out names of their calls (DelayedCallManager); 0 when the routine
  // finished at once or could not start.
  RoutineId StartRoutineWithId(Routine routine);
  void StopRoutine(RoutineId id);
  bool IsRoutineRunning(RoutineId id) const;

 private:
  friend class World;
  friend class RoutineHandle;
  struct RoutineSlot {
    RoutineId id;
    Routine routine;
    bool stopped = false;
  };
  static bool Running(const RoutineSlot& slot);
  void ResumeRoutines();
  void SweepRoutines();

  std::vector<RoutineSlot> _routines;
  RoutineId _nextRoutineId = 1;
  uint64_t _order = 0;  // given by the world
  bool _started = false;
  bool _destroyed = false;
  bool _updatesNothing = false;
  bool _joined = false;         // in the world's passes (no longer waiting for the next frame)
  bool _routineListed = false;  // in the world's routine pass
};

}  // namespace engine
