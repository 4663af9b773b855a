#pragma once
// The local analytics sink: every event is one JSON line {"time", "name", "params", "session"}
// appended to {dataDir}/analytics/events-YYYY-MM-DD.jsonl (the local date of the event) with one
// write and flushed at once, so a killed process leaves every earlier line whole. A new day opens
// a new file; the oldest files go once all of them pass the size cap.
#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

class AnalyticsSink {
 public:
  static constexpr int64_t DEFAULT_SIZE_CAP = int64_t{8} * 1024 * 1024;

  // An empty folder writes nothing.
  AnalyticsSink(std::filesystem::path folder, std::string session, int64_t sizeCap = DEFAULT_SIZE_CAP);
  ~AnalyticsSink();
  AnalyticsSink(const AnalyticsSink&) = delete;
  AnalyticsSink& operator=(const AnalyticsSink&) = delete;

  // timeMillis: Unix milliseconds of the event. False (logged once) when the line was not written.
  bool Write(int64_t timeMillis, const std::string& name, const nlohmann::ordered_json& params);

  static std::string FileName(int64_t timeMillis);
  static std::string Line(int64_t timeMillis, const std::string& name, const nlohmann::ordered_json& params,
                          const std::string& session);
  const std::filesystem::path& Folder() const { return _folder; }
  int64_t LinesWritten() const { return _lines; }

 private:
  bool OpenFor(const std::string& fileName);
  void Prune();

  std::filesystem::path _folder;
  std::string _session;
  int64_t _sizeCap;
  std::string _fileName;
  int _fd = -1;
  int64_t _lines = 0;
  bool _warned = false;
};

}  // namespace game
