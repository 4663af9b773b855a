/*
 * Builds the target path, makes its folder and then writes the bytes in binary mode. SaveFile and
 * SaveFileByAppend share these steps and differ in the open mode and in the check for an existing
 * file. Failures end in a log line, so callers get no result to test.
 */
#include "content/FileUtils.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/Log.h"

namespace game {
namespace {

bool WriteBytes(const std::filesystem::path& file, std::span<const char> bytes, std::ios::openmode mode) {
  std::ofstream out(file, std::ios::binary | mode);
  if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // One test covers both cases: a file that did not open skips the write and arrives here with the
  // stream already failed.
  if (!out) {
    engine::LogError("FileUtils: cannot write {}: {}", file.string(), std::strerror(errno));
    return false;
  }
  return true;
}

}  // namespace

void FileUtils::CheckAndCreateDirectory(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.parent_path();
  // A bare file name such as "a.png" has no folder part, so there is nothing to create.
  if (folder.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) engine::LogError("FileUtils: cannot create {}: {}", folder.string(), ec.message());
}

bool FileUtils::IsFileExists(const std::filesystem::path& path) {
  // The error_code overload keeps a failed lookup from throwing; it then counts as no file.
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

void FileUtils::SaveFile(const std::filesystem::path& path, std::string_view fileName, std::span<const char> bytes) {
  const std::filesystem::path file = path / fileName;
  // Tested before the folder is made, so a repeated save touches nothing on disk.
  if (IsFileExists(file)) return;
  CheckAndCreateDirectory(file);
  if (!bytes.empty()) WriteBytes(file, bytes, std::ios::trunc);
}

void FileUtils::SaveFileByAppend(const std::filesystem::path& path, std::string_view fileName,
                                 std::span<const char> bytes) {
  const std::filesystem::path file = path / fileName;
  CheckAndCreateDirectory(file);
  // With no bytes the folder is still created, but the file is not.
  if (!bytes.empty()) WriteBytes(file, bytes, std::ios::app);
}

}  // namespace game
