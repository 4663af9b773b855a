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
      : _subscription(hub.Subscribe([this](Args... args) { calls.emplace_back(args...); })) {}
  EventRecorder(const EventRecorder&) = delete;
  EventRecorder& operator=(const EventRecorder&) = delete;

  std::vector<std::tuple<Args...>> calls;

 private:
  engine::Subscription _subscription;
};

}  // namespace testing_support
