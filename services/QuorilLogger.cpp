/*
 * Formats log lines and hands them to a custom writer or, without one, to the engine log.
 */
#include "services/QuorilLogger.h"

#include <fmt/format.h>

#include "common/Date.h"
#include "engine/Log.h"

namespace game {

void QuorilLogger::Write(Level level, std::string_view line) const {
  // A writer takes the place of the engine log and receives Log lines in release builds too.
  if (_writer) {
    _writer(level, line);
    return;
  }
  switch (level) {
    // With NDEBUG defined, these lines are dropped.
    case Level::Log:
#ifndef NDEBUG
      engine::LogInfo("{}", line);
#endif
      break;
    case Level::Info: engine::LogInfo("{}", line); break;
    case Level::Warn: engine::LogWarn("{}", line); break;
    case Level::Error: engine::LogError("{}", line); break;
  }
}

std::string QuorilLogger::TaggedLine(std::string_view tag, std::string_view message) {
  const DateTime now = Date::ConvertLongToDateTime(Date::GetEpochTimeSeconds());
  // Zero-padded to fixed widths, so that lines sort by time as plain text.
  const std::string time = fmt::format("{:04d}-{:02d}-{:02d} {:02d}:{:02d}:{:02d}", now.year, now.month, now.day,
                                       now.hour, now.minute, now.second);
  return fmt::format("{0} - {1}/{2}: {3}", time, NAME, tag, message);
}

}  // namespace game
