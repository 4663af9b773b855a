#pragma once
// Where analytics events go: held in order until the services have started and the player's
// consent is known, then written to the local sink as they come. A declined consent writes
// nothing (the counters stay on the device); --no-analytics turns the sink off.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Service.h"
#include "services/AnalyticsSink.h"

namespace game {

class AnalyticsService : public engine::Service<AnalyticsService> {
 public:
  enum class Consent { Unknown, Granted, Declined };

  void Record(const std::string& name, nlohmann::ordered_json params = nlohmann::ordered_json::object());
  // The services have started: queued events go out in the order they came.
  void Start();
  void SetConsent(Consent consent);
  void SetSinkEnabled(bool enabled) { _sinkEnabled = enabled; }

  bool IsStarted() const { return _started; }
  Consent GetConsent() const { return _consent; }
  size_t QueuedCount() const { return _queue.size(); }
  int64_t WrittenCount() const { return _sink ? _sink->LinesWritten() : 0; }
  AnalyticsSink* Sink();

 private:
  struct Event {
    int64_t timeMillis;
    std::string name;
    nlohmann::ordered_json params;
  };
  bool CanDeliver() const { return _started && _consent != Consent::Unknown; }
  void Flush();
  void Deliver(const Event& event);

  std::vector<Event> _queue;
  std::unique_ptr<AnalyticsSink> _sink;
  bool _started = false;
  bool _sinkEnabled = true;
  Consent _consent = Consent::Unknown;
};

}  // namespace game
