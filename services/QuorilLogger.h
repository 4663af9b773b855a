#pragma once
// The service layer's log, with four levels and a writer that can be replaced (a test, or a
// build that sends the lines elsewhere). The default writer puts Log lines into the engine log
// only in debug builds, Info lines as normal lines, Warn as warnings and Error as errors.
// Tagged lines read "{local date-time} - Quoril/{tag}: {message}", the time from the engine's
// wall clock.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Service.h"

namespace game {

class QuorilLogger : public engine::Service<QuorilLogger> {
 public:
  enum class Level { Log, Info, Warn, Error };
  using Writer = std::function<void(Level, std::string_view line)>;

  static constexpr const char* NAME = "Quoril";

  // Replaces the writer; an empty one brings the default back.
  void SetWriter(Writer writer) { _writer = std::move(writer); }
  void Write(Level level, std::string_view line) const;

  static std::string TaggedLine(std::string_view tag, std::string_view message);
  static void Log(std::string_view tag, std::string_view message) { Tagged(Level::Log, tag, message); }
  static void Info(std::string_view tag, std::string_view message) { Tagged(Level::Info, tag, message); }
  static void Warn(std::string_view tag, std::string_view message) { Tagged(Level::Warn, tag, message); }
  static void Error(std::string_view tag, std::string_view message) { Tagged(Level::Error, tag, message); }

 private:
  static void Tagged(Level level, std::string_view tag, std::string_view message) {
    Instance().Write(level, TaggedLine(tag, message));
  }
  Writer _writer;
};

}  // namespace game
