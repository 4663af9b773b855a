#pragma once
// A temporary assets folder that a test fills with just the files it needs.
#include <filesystem>
#include <fstream>
#include <string_view>

#include "support/TestEngine.h"

namespace content_testing {

class AssetFolder {
 public:
  void Write(const std::filesystem::path& relative, std::string_view text) const {
    const auto file = _dir.Path() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  const std::filesystem::path& Path() const { return _dir.Path(); }

 private:
  testing_support::TempDir _dir;
};

}  // namespace content_testing
