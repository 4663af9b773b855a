#pragma once
// One template for every notification hub: add, remove, send. Send calls the listeners present
// when it starts; a listener removed meanwhile is skipped.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

using ListenerId = uint64_t;

template <class... Args>
class EventHub {
 public:
  using Listener = std::function<void(Args...)>;

  ListenerId Add(Listener listener) {
    const ListenerId id = nextId_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
  }
  void Remove(ListenerId id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; }),
                     listeners_.end());
  }
  void Send(Args... args) const {
    if (listeners_.empty()) return;
    const std::vector<Entry> snapshot = listeners_;
    for (const Entry& e : snapshot)
      if (Contains(e.id)) e.listener(args...);
  }
  bool HasListeners() const { return !listeners_.empty(); }
  size_t ListenerCount() const { return listeners_.size(); }
  void Clear() { listeners_.clear(); }

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
  };
  bool Contains(ListenerId id) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; });
  }
  std::vector<Entry> listeners_;
  ListenerId nextId_ = 1;
};

}  // namespace engine
