/*
 * Connects senders to listeners whose lifetimes differ. The hub owns its listener list through a
 * shared state, and each subscription holds a weak reference to that state plus the id to remove.
 * Neither side therefore has to outlive the other.
 */
#pragma once
// One template for every notification hub: subscribe, send. Send calls the listeners present
// when it starts; a listener removed meanwhile is skipped. A Subscription removes its listener
// when it is destroyed, reset or reassigned, and is harmless after the hub is gone.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = uint64_t;

// The hub's type is erased to a void pointer and a remove function, so one class serves every
// argument list. It moves but does not copy, as a second owner would remove the listener early.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<void> hub, void (*remove)(void*, ListenerId), ListenerId id)
      : _hub(std::move(hub)), _remove(remove), _id(id) {}
  Subscription(Subscription&& other) noexcept { Take(other); }
  Subscription& operator=(Subscription&& other) noexcept {
    // Without this check, a self-move would unsubscribe the listener.
    if (this != &other) {
      Reset();
      Take(other);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  // The lock keeps the state alive during the removal. Clearing _hub makes a second call do
  // nothing.
  void Reset() {
    if (auto hub = _hub.lock()) _remove(hub.get(), _id);
    _hub.reset();
    _id = 0;
  }
  bool IsActive() const { return !_hub.expired(); }

 private:
  // Leaves the source empty, so its destructor removes nothing.
  void Take(Subscription& other) noexcept {
    _hub = std::move(other._hub);
    other._hub.reset();
    _remove = other._remove;
    _id = std::exchange(other._id, 0);
  }
  std::weak_ptr<void> _hub;
  void (*_remove)(void*, ListenerId) = nullptr;
  ListenerId _id = 0;
};

template <class... Args>
class EventHub {
 public:
  using Listener = std::function<void(Args...)>;

  EventHub() = default;
  EventHub(const EventHub&) = delete;
  EventHub& operator=(const EventHub&) = delete;

  // The listener stays until the returned subscription dies.
  [[nodiscard]] Subscription Subscribe(Listener listener) {
    // Ids start at 1 and are not reused, so a removed listener's id cannot match a later one.
    const ListenerId id = _state->nextId++;
    _state->listeners.push_back({id, std::move(listener)});
    return Subscription(_state, &RemoveFrom, id);
  }
  void Send(Args... args) const {
    if (_state->listeners.empty()) return;
    // Iterates a copy because a listener may subscribe or unsubscribe during the call, which
    // changes the live list. Each call searches that list again by id, so the cost grows with the
    // square of the listener count.
    const std::vector<Entry> snapshot = _state->listeners;
    for (const Entry& e : snapshot)
      if (_state->Contains(e.id)) e.listener(args...);
  }
  bool HasListeners() const { return !_state->listeners.empty(); }
  size_t ListenerCount() const { return _state->listeners.size(); }

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
  };
  struct State {
    std::vector<Entry> listeners;
    ListenerId nextId = 1;
    bool Contains(ListenerId id) const {
      return std::any_of(listeners.begin(), listeners.end(), [id](const Entry& e) { return e.id == id; });
    }
  };
  // The cast is valid because Subscribe passes this hub's own State together with this function.
  static void RemoveFrom(void* state, ListenerId id) {
    auto& listeners = static_cast<State*>(state)->listeners;
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(), [id](const Entry& e) { return e.id == id; }),
                    listeners.end());
  }
  // The lasting owner of the state; once it goes, subscriptions fail to lock.
  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace engine
