/*
 * Appends analytics events to one file per day and keeps the folder near a size cap. Write builds
 * the JSON line, has OpenFor switch to the file for the event's date, then writes and flushes
 * before it returns. The open descriptor and its file name are kept between calls, so the folder
 * is touched again only when the name changes. Pruning happens on such a switch, not on each
 * write.
 */
#include "services/AnalyticsSink.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

#include <fmt/format.h>

#include "common/Date.h"
#include "engine/Log.h"

namespace game {

AnalyticsSink::AnalyticsSink(std::filesystem::path folder, std::string session, int64_t sizeCap)
    : _folder(std::move(folder)), _session(std::move(session)), _sizeCap(sizeCap) {}

AnalyticsSink::~AnalyticsSink() {
  if (_fd >= 0) close(_fd);
}

std::string AnalyticsSink::FileName(int64_t timeMillis) {
  const DateTime d = Date::ConvertLongToDateTime(timeMillis / 1000);
  return fmt::format("events-{:04}-{:02}-{:02}.jsonl", d.year, d.month, d.day);
}

std::string AnalyticsSink::Line(int64_t timeMillis, const std::string& name, const nlohmann::ordered_json& params,
                                const std::string& session) {
  // "time" is in UTC with a fixed width: 1500 ms gives second 1 and remainder 500, written as
  // 1970-01-01T00:00:01.500Z.
  const std::time_t seconds = static_cast<std::time_t>(timeMillis / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  nlohmann::ordered_json line;
  line["time"] = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1,
                             utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, timeMillis % 1000);
  line["name"] = name;
  // Null, arrays and plain values become {}, so a reader finds an object under "params" in each
  // line.
  line["params"] = params.is_object() ? params : nlohmann::ordered_json::object();
  line["session"] = session;
  // Text that is not UTF-8 is written with replacement characters rather than dropped.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

bool AnalyticsSink::OpenFor(const std::string& fileName) {
  if (_fd >= 0 && fileName == _fileName) return true;
  if (_fd >= 0) close(_fd);
  _fd = -1;
  // A failure to create the folder is not checked here, because the open below then fails and
  // reports it.
  std::error_code ec;
  std::filesystem::create_directories(_folder, ec);
  const std::filesystem::path path = _folder / fileName;
  _fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (_fd < 0) return false;
  // Set before Prune, which uses this name to spare the file just opened.
  _fileName = fileName;
  // A line cut short by a kill ends here, so the next line starts whole.
  const off_t size = lseek(_fd, 0, SEEK_END);
  if (size > 0) {
    char last = '\n';
    // _fd is write-only, so the last byte is read through a second descriptor. If it can't be
    // read, it counts as a newline and nothing is added.
    const int reader = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (reader >= 0) {
      if (pread(reader, &last, 1, size - 1) != 1) last = '\n';
      close(reader);
    }
    if (last != '\n' && write(_fd, "\n", 1) != 1) return false;
  }
  Prune();
  return true;
}

void AnalyticsSink::Prune() {
  std::error_code ec;
  std::vector<std::pair<std::string, int64_t>> files;  // name, size
  int64_t total = 0;
  for (const auto& entry : std::filesystem::directory_iterator(_folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("events-") || !name.ends_with(".jsonl")) continue;
    const int64_t size = static_cast<int64_t>(entry.file_size(ec));
    // A file whose size can't be read counts as 0 bytes but stays in the list.
    files.emplace_back(name, ec ? 0 : size);
    total += ec ? 0 : size;
  }
  std::sort(files.begin(), files.end());  // the date in the name sorts oldest first
  for (const auto& [name, size] : files) {
    // With a cap of 8 MB and older files of 5 and 4 MB, the total of 9 MB removes the oldest, and
    // the remaining 4 MB ends the loop. Reaching the open file also ends it, whatever the total.
    if (total <= _sizeCap || name == _fileName) break;
    if (std::filesystem::remove(_folder / name, ec)) {
      total -= size;
      engine::LogInfo("Analytics: removed {} to stay under {} bytes", name, _sizeCap);
    }
  }
}

bool AnalyticsSink::Write(int64_t timeMillis, const std::string& name, const nlohmann::ordered_json& params) {
  if (_folder.empty()) return false;
  const std::string line = Line(timeMillis, name, params, _session);
  bool ok = OpenFor(FileName(timeMillis));
  if (ok) {
    // One write per line: O_APPEND keeps concurrent and interrupted writes from interleaving.
    const ssize_t written = write(_fd, line.data(), line.size());
    // A short write counts as a failure, and so does a failed flush; _lines grows only when both
    // succeed.
    ok = written == static_cast<ssize_t>(line.size()) && fdatasync(_fd) == 0;
  }
  if (!ok && !_warned) {
    _warned = true;
    engine::LogWarn("Analytics: cannot write to {} ({}); events are not recorded", _folder.string(),
                    std::strerror(errno));
  }
  if (ok) ++_lines;
  return ok;
}

}  // namespace game
