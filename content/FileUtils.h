#pragma once
// Small file-writing helpers (screenshots, exports); the saved state does not use them.
// Errors are logged, never raised.
#include <filesystem>
#include <span>
#include <string_view>

namespace game {

class FileUtils {
 public:
  // Creates the folder part of `path` (every missing level).
  static void CheckAndCreateDirectory(const std::filesystem::path& path);
  static bool IsFileExists(const std::filesystem::path& path);
  // Writes a new file; an existing file is never overwritten, and no bytes create no file.
  static void SaveFile(const std::filesystem::path& path, std::string_view fileName, std::span<const char> bytes);
  // Appends to the file, creating it (and its folder) when absent.
  static void SaveFileByAppend(const std::filesystem::path& path, std::string_view fileName,
                               std::span<const char> bytes);
};

}  // namespace game
