/*
 * Stamps analytics events and either queues or writes them. Start and SetConsent can come in
 * either order; whichever completes the pair flushes the queue.
 */
#include "services/AnalyticsService.h"

#include <unistd.h>

#include <fmt/format.h>

#include "common/Date.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace game {

AnalyticsSink* AnalyticsService::Sink() {
  if (!_sink) {
    const engine::Engine& engine = engine::Engine::Current();
    const std::filesystem::path data = engine.DataDir();
    // A session names this run of the app on this device, nothing more.
    const std::string session = fmt::format("{:x}-{:x}", Date::GetEpochTimeMills(), static_cast<unsigned>(getpid()));
    // An empty data path is passed on as it is; appending to it would give a relative "analytics"
    // folder.
    _sink = std::make_unique<AnalyticsSink>(data.empty() ? data : data / "analytics", session);
  }
  return _sink.get();
}

void AnalyticsService::Record(const std::string& name, nlohmann::ordered_json params) {
  // Stamped here, so a queued event keeps the time it was recorded.
  Event event{Date::GetEpochTimeMills(), name, std::move(params)};
  if (!CanDeliver()) {
    _queue.push_back(std::move(event));
    return;
  }
  Deliver(event);
}

void AnalyticsService::Start() {
  _started = true;
  Flush();
}

void AnalyticsService::SetConsent(Consent consent) {
  _consent = consent;
  Flush();
}

void AnalyticsService::Flush() {
  if (!CanDeliver()) return;
  std::vector<Event> queued = std::move(_queue);
  _queue.clear();
  for (const Event& event : queued) Deliver(event);
}

void AnalyticsService::Deliver(const Event& event) {
  // Checked at delivery, so events queued before a refusal are dropped by the flush.
  if (!_sinkEnabled || _consent == Consent::Declined) return;
  Sink()->Write(event.timeMillis, event.name, event.params);
}

}  // namespace game
