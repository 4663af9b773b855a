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

  Node& GetNode() const { return *node_; }
  NodeHandle GetHandle() const;
  Engine& GetEngine() const;
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);

 private:
  friend class Node;
  friend class World;
  Node* node_ = nullptr;
  bool enabled_ = true;
};

using RoutineId = uint64_t;

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update(float /*dt*/) {}
  virtual void OnDestroy() {}

  // Runs the routine at once up to its first wait; it then resumes in the routine pass of later
  // frames. The behaviour owns it: it ends when stopped or when the behaviour is destroyed.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineId id) const;
  size_t RunningRoutineCount() const;

  bool HasStarted() const { return started_; }

 private:
  friend class World;

 public:
  struct RoutineSlot {
    RoutineId id;
    Routine routine;
    bool stopped = false;
  };

 private:
  void ResumeRoutines();
  void SweepRoutines();

  std::vector<RoutineSlot> routines_;
  RoutineId nextRoutineId_ = 1;
  bool started_ = false;
  bool destroyed_ = false;
};

}  // namespace engine
