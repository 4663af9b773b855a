/*
 * Sends each line to an optional terminal sink and an optional file sink, and keeps the newest
 * lines in memory. The constructor moves earlier files aside before it opens the new one. Write
 * hands a line to spdlog first and then, under the mutex, to the deque that Lines, Contains and
 * Count read. CurrentLog picks the current engine's log or one shared fallback.
 */
#include "engine/Log.h"

#include <algorithm>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/Engine.h"

namespace engine {

namespace {

// "shelftrio.log" -> "shelftrio.2.log".
std::filesystem::path Earlier(const std::filesystem::path& file, size_t run) {
  return file.parent_path() / (file.stem().string() + "." + std::to_string(run) + file.extension().string());
}

// Each run starts a new file: the last one becomes NAME.1.log, that one NAME.2.log, and so on;
// the oldest beyond Log::kKeptRuns is removed.
void KeepEarlierRuns(const std::filesystem::path& file) {
  std::error_code ec;
  // A missing or empty file is not rotated, so a run that wrote nothing pushes no older log out.
  if (!std::filesystem::exists(file, ec) || std::filesystem::file_size(file, ec) == 0) return;
  std::filesystem::remove(Earlier(file, Log::kKeptRuns - 1), ec);
  // Goes from the oldest down so each target name is already free: with kKeptRuns at 4, .3 is
  // removed above, then .2 becomes .3 and .1 becomes .2.
  for (size_t run = Log::kKeptRuns - 1; run-- > 1;)
    if (std::filesystem::exists(Earlier(file, run), ec))
      std::filesystem::rename(Earlier(file, run), Earlier(file, run + 1), ec);
  std::filesystem::rename(file, Earlier(file, 1), ec);
}

}  // namespace

Log::Log(const std::filesystem::path& file, bool echo, bool echoToStderr, bool echoInfo) {
  std::vector<spdlog::sink_ptr> sinks;
  if (echo && echoToStderr)
    sinks.push_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());
  else if (echo)
    sinks.push_back(std::make_shared<spdlog::sinks::stdout_sink_mt>());
  // The file sink is not added yet, so back() is the terminal sink and the file still gets info
  // lines.
  if (echo && !echoInfo) sinks.back()->set_level(spdlog::level::warn);
  if (!file.empty()) {
    try {
      std::filesystem::create_directories(file.parent_path());
      KeepEarlierRuns(file);
      sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string(), false));
    } catch (const std::exception& e) {
      fmt::print(stderr, "log: cannot open {}: {}\n", file.string(), e.what());
    }
  }
  _logger = std::make_shared<spdlog::logger>("shelftrio", sinks.begin(), sinks.end());
  _logger->set_pattern("%v");
  _logger->flush_on(spdlog::level::info);
}

Log::~Log() = default;

void Log::Write(LogLevel level, std::string_view line) {
  switch (level) {
    // The line is passed as an argument, so braces inside it are not read as a format.
    case LogLevel::Info: _logger->info("{}", line); break;
    case LogLevel::Warn: _logger->warn("{}", line); break;
    case LogLevel::Error: _logger->error("{}", line); break;
  }
  std::lock_guard lock(_mutex);
  _lines.emplace_back(line);
  if (_lines.size() > kKeptLines) _lines.pop_front();
}

std::vector<std::string> Log::Lines() const {
  std::lock_guard lock(_mutex);
  return {_lines.begin(), _lines.end()};
}

bool Log::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

size_t Log::Count(std::string_view fragment) const {
  std::lock_guard lock(_mutex);
  // Counts lines, not occurrences: a line holding the fragment twice adds one.
  return static_cast<size_t>(std::count_if(
      _lines.begin(), _lines.end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
}

void Log::ClearLines() {
  std::lock_guard lock(_mutex);
  _lines.clear();
}

Log& CurrentLog() {
  if (Engine* e = Engine::TryCurrent()) return e->log;
  static Log fallback(std::filesystem::path{}, true, false, true);  // no engine: tools print everything
  return fallback;
}

}  // namespace engine
