#pragma once
// Listens to a notification hub for the life of a test and keeps every call's arguments.
#include <tuple>
#include <vector>

#include "engine/EventHub.h"

namespace testing_support {

template <class... Args>
class EventRecorder {
 public:
  explicit EventRecorder(engine::EventHub<Args...>& hub)
      : hub_(hub), id_(hub.Add([this](Args... args) { calls.emplace_back(args...); })) {}
  ~EventRecorder() { hub_.Remove(id_); }
  EventRecorder(const EventRecorder&) = delete;
  EventRecorder& operator=(const EventRecorder&) = delete;

  std::vector<std::tuple<Args...>> calls;

 private:
  engine::EventHub<Args...>& hub_;
  engine::ListenerId id_;
};

}  // namespace testing_support
