#include "ui/DialogQueue.h"

#include "engine/Log.h"
#include "ui/OpenPanels.h"

namespace game {

void DialogQueue::Request(std::string name, Opener open) {
  if (!open) return;
  _waiting.push_back({std::move(name), std::move(open)});
  if (_waiting.size() > 1 || !OpenPanels::List(GetEngine()).empty())
    engine::LogInfo("DialogQueue: {} waits for the open dialog", _waiting.back().name);
  OpenNext();
}

std::vector<std::string> DialogQueue::WaitingNames() const {
  std::vector<std::string> names;
  for (const Waiting& waiting : _waiting) names.push_back(waiting.name);
  return names;
}

bool DialogQueue::IsBusy() { return IsWaiting() || !OpenPanels::List(GetEngine()).empty(); }

void DialogQueue::Update(float) {
  if (!_waiting.empty()) OpenNext();
}

// One request per free moment; a request that opens nothing lets the next one go at once.
void DialogQueue::OpenNext() {
  while (!_waiting.empty() && OpenPanels::List(GetEngine()).empty()) {
    Waiting next = std::move(_waiting.front());
    _waiting.pop_front();
    next.open();
  }
}

}  // namespace game
