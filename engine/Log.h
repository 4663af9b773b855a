#pragma once
// Plain log lines to stdout and the log file; the last lines are kept so tests can read them.
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace spdlog {
class logger;
}

namespace engine {

enum class LogLevel { Info, Warn, Error };

class Log {
 public:
  // file: empty for no log file; it keeps every line. echo: also print to stdout (to stderr with
  // echoToStderr, for runs whose stdout carries data): warnings and errors, and with echoInfo
  // every line. So the levels decide what the terminal shows: a warning or an error is a fault
  // someone must act on (broken assets or input, saving that fails, no window); what merely
  // describes the run or this machine (a service or a sound device it lacks) is info.
  explicit Log(const std::filesystem::path& file = {}, bool echo = true, bool echoToStderr = false,
               bool echoInfo = false);
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  void Write(LogLevel level, std::string_view line);

  std::vector<std::string> Lines() const;
  bool Contains(std::string_view fragment) const;
  size_t Count(std::string_view fragment) const;
  void ClearLines();

  static constexpr size_t kKeptLines = 4096;
  // Log files kept: this run's and those of the runs before it (NAME.1.log is the last one).
  static constexpr size_t kKeptRuns = 4;

 private:
  std::shared_ptr<spdlog::logger> _logger;
  mutable std::mutex _mutex;
  std::deque<std::string> _lines;
};

// The current engine's log (stdout only when no engine exists).
Log& CurrentLog();

template <class... Args>
void LogInfo(fmt::format_string<Args...> f, Args&&... args) {
  CurrentLog().Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarn(fmt::format_string<Args...> f, Args&&... args) {
  CurrentLog().Write(LogLevel::Warn, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> f, Args&&... args) {
  CurrentLog().Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace engine
