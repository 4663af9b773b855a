/*
 * Runs the routines of behaviours and the handles that own them. A behaviour keeps its routines in
 * slots; starting one runs it to its first wait, and ResumeRoutines ticks the stored ones later.
 * Stopping only marks and empties a slot, and the sweep after the pass removes it, so indexes stay
 * valid while routines start and stop one another. A RoutineHandle reaches its slot by id, after
 * checking that the owner's node is alive.
 */
#include "engine/Component.h"

#include <algorithm>

#include "engine/Check.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/World.h"

namespace engine {

NodeHandle Component::GetHandle() const { return _node->Handle(); }
Engine& Component::GetEngine() const { return _node->GetEngine(); }

// ---- RoutineHandle ----

RoutineHandle::RoutineHandle(Behaviour& owner, RoutineId id)
    : _world(&owner.GetNode().GetWorld()), _ownerNode(owner.GetHandle()), _owner(&owner), _id(id) {}

// Emptying the source matters: its destructor calls Stop, which would otherwise end the routine
// just handed over.
void RoutineHandle::Take(RoutineHandle& other) noexcept {
  _world = std::exchange(other._world, nullptr);
  _ownerNode = std::exchange(other._ownerNode, {});
  _owner = std::exchange(other._owner, nullptr);
  _id = std::exchange(other._id, 0);
}

// The node handle is checked before the raw owner pointer is given out, since that pointer may
// outlive the behaviour.
Behaviour* RoutineHandle::Owner() const { return _world != nullptr && _world->IsAlive(_ownerNode) ? _owner : nullptr; }

void RoutineHandle::Stop() {
  if (Behaviour* owner = Owner()) owner->StopRoutine(_id);
  _world = nullptr;
  _owner = nullptr;
  _id = 0;
}

bool RoutineHandle::IsRunning() const {
  const Behaviour* owner = Owner();
  return owner != nullptr && owner->IsRoutineRunning(_id);
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // A component not yet on a node has no world to notify.
  if (_node != nullptr) _node->GetWorld().ShapeChanged();
}

// ---- Behaviour ----

Behaviour::~Behaviour() = default;

RoutineId Behaviour::StartRoutineWithId(Routine routine) {
  if (!routine.IsValid() || _destroyed) return 0;
  const RoutineId id = _nextRoutineId++;
  routine.Begin(GetEngine());
  // A routine that finishes without waiting never gets a slot, and the caller receives 0, which no
  // stored routine uses because ids start at 1.
  if (routine.IsDone()) return 0;
  _routines.push_back({id, std::move(routine)});
  if (_joined && !_routineListed) GetNode().GetWorld().ListRoutineOwner(this);
  return id;
}

void Behaviour::StartRoutine(Routine routine) { StartRoutineWithId(std::move(routine)); }

RoutineHandle Behaviour::StartOwnedRoutine(Routine routine) {
  const RoutineId id = StartRoutineWithId(std::move(routine));
  return id == 0 ? RoutineHandle() : RoutineHandle(*this, id);
}

void Behaviour::StopRoutine(RoutineId id) {
  for (auto& slot : _routines)
    if (slot.id == id) {
      // The slot is not erased here: ResumeRoutines may be in the middle of its loop, and erasing
      // would shift the slots it has yet to visit.
      slot.stopped = true;
      slot.routine.Reset();
    }
}

void Behaviour::StopAllRoutines() {
  for (auto& slot : _routines) {
    slot.stopped = true;
    slot.routine.Reset();
  }
}

// A slot whose routine is out for its tick (empty but not stopped) counts as running.
bool Behaviour::Running(const RoutineSlot& s) { return !s.stopped && (!s.routine.IsValid() || !s.routine.IsDone()); }

bool Behaviour::IsRoutineRunning(RoutineId id) const {
  return id != 0 && std::any_of(_routines.begin(), _routines.end(),
                                [id](const RoutineSlot& s) { return s.id == id && Running(s); });
}

size_t Behaviour::RunningRoutineCount() const {
  return static_cast<size_t>(std::count_if(_routines.begin(), _routines.end(), Running));
}

void Behaviour::ResumeRoutines() {
  ENGINE_CHECK(!_destroyed, "routine resumed after its owner died");
  // Routines started during this pass sit past `count` and first run in the next frame.
  const size_t count = _routines.size();
  // A tick may destroy the owner, so the flag is tested again before each slot.
  for (size_t i = 0; i < count && !_destroyed; ++i) {
    if (_routines[i].stopped || _routines[i].routine.IsDone()) continue;
    // Tick may start new routines (growing the vector), so the routine runs outside its slot.
    Routine running = std::move(_routines[i].routine);
    running.Tick();
    // The slot is indexed anew because the tick may have reallocated the vector. If the routine
    // was stopped during its own tick it is not put back, and its frame dies with the local at the
    // end of this iteration.
    if (!_routines[i].stopped) _routines[i].routine = std::move(running);
  }
  SweepRoutines();
}

void Behaviour::SweepRoutines() {
  _routines.erase(std::remove_if(_routines.begin(), _routines.end(),
                                 [](const RoutineSlot& s) { return s.stopped || s.routine.IsDone(); }),
                  _routines.end());
}

}  // namespace engine
