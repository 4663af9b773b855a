#include "engine/Component.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Node.h"

namespace engine {

NodeHandle Component::GetHandle() const { return node_->Handle(); }
Engine& Component::GetEngine() const { return node_->GetEngine(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (node_ != nullptr) node_->GetWorld().ShapeChanged();
}

Behaviour::~Behaviour() = default;

RoutineId Behaviour::StartRoutine(Routine routine) {
  if (!routine.IsValid() || destroyed_) return 0;
  const RoutineId id = nextRoutineId_++;
  routine.Begin(GetEngine());
  if (routine.IsDone()) return id;
  routines_.push_back({id, std::move(routine)});
  return id;
}

void Behaviour::StopRoutine(RoutineId id) {
  for (auto& slot : routines_)
    if (slot.id == id) {
      slot.stopped = true;
      slot.routine.Reset();
    }
}

void Behaviour::StopAllRoutines() {
  for (auto& slot : routines_) {
    slot.stopped = true;
    slot.routine.Reset();
  }
}

// A slot whose routine is out for its tick (empty but not stopped) counts as running.
static bool Running(const Behaviour::RoutineSlot& s) {
  return !s.stopped && (!s.routine.IsValid() || !s.routine.IsDone());
}

bool Behaviour::IsRoutineRunning(RoutineId id) const {
  return std::any_of(routines_.begin(), routines_.end(),
                     [id](const RoutineSlot& s) { return s.id == id && Running(s); });
}

size_t Behaviour::RunningRoutineCount() const {
  return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(), Running));
}

void Behaviour::ResumeRoutines() {
  // Routines started during this pass sit past `count` and first run in the next frame.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count && !destroyed_; ++i) {
    if (routines_[i].stopped || routines_[i].routine.IsDone()) continue;
    // Tick may start new routines (growing the vector), so the routine runs outside its slot.
    Routine running = std::move(routines_[i].routine);
    running.Tick();
    if (!routines_[i].stopped) routines_[i].routine = std::move(running);
  }
  SweepRoutines();
}

void Behaviour::SweepRoutines() {
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const RoutineSlot& s) { return s.stopped || s.routine.IsDone(); }),
                  routines_.end());
}

}  // namespace engine
