/*
 * Reads the whole file again on each call, caching nothing, and applies a change by rewriting the
 * whole object. A missing or damaged file reads as none, so Set then starts from an empty object.
 * Writes go through WriteAll, which replaces the file only once the new bytes are flushed.
 */
#include "engine/KeyedSaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/JsonRead.h"
#include "engine/Log.h"

namespace engine {
namespace {

bool WriteAndSync(const std::filesystem::path& file, const std::string& bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  // write may accept fewer bytes than asked, so the rest is sent in further rounds.
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) {
      ::close(fd);
      return false;
    }
    done += static_cast<size_t>(n);
  }
  const bool synced = ::fsync(fd) == 0;
  // close stands first so the descriptor is released even when fsync failed.
  return ::close(fd) == 0 && synced;
}

}  // namespace

std::optional<nlohmann::ordered_json> KeyedSaveFile::ReadAll() const {
  std::ifstream in(_file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  auto json = ParseJson(text.str());
  if (json.is_discarded() || !json.is_object()) {
    LogWarn("KeyedSaveFile: {} is damaged; reading it as empty", _file.string());
    return std::nullopt;
  }
  return json;
}

std::optional<nlohmann::ordered_json> KeyedSaveFile::Get(std::string_view key) const {
  auto all = ReadAll();
  if (!all) return std::nullopt;
  auto it = all->find(key);
  if (it == all->end()) return std::nullopt;
  return *it;
}

bool KeyedSaveFile::WriteAll(const nlohmann::ordered_json& all) const {
  std::error_code ec;
  std::filesystem::create_directories(_file.parent_path(), ec);
  // The temporary file sits beside the target because rename cannot cross file systems.
  std::filesystem::path temp = _file;
  temp += ".tmp";
  if (!WriteAndSync(temp, all.dump())) {
    LogError("KeyedSaveFile: cannot write {}", temp.string());
    std::filesystem::remove(temp, ec);
    return false;
  }
  std::filesystem::rename(temp, _file, ec);
  if (ec) {
    LogError("KeyedSaveFile: cannot replace {}: {}", _file.string(), ec.message());
    std::filesystem::remove(temp, ec);
    return false;
  }
  // Flushing the folder makes the rename itself durable; a failure here is ignored, as the new
  // file is already in place.
  const int dir = ::open(_file.parent_path().empty() ? "." : _file.parent_path().c_str(), O_RDONLY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

bool KeyedSaveFile::Set(std::string_view key, const nlohmann::ordered_json& value) {
  auto all = ReadAll().value_or(nlohmann::ordered_json::object());
  all[std::string(key)] = value;
  return WriteAll(all);
}

bool KeyedSaveFile::Delete(std::string_view key) {
  auto all = ReadAll();
  // Nothing to delete counts as success and leaves the file untouched.
  if (!all || !all->contains(key)) return true;
  all->erase(std::string(key));
  return WriteAll(*all);
}

}  // namespace engine
