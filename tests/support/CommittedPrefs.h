#pragma once
// What another process reading the store's file would see now: a key's committed value. A write
// inside an open PreferenceStore::Transaction is not there until the transaction ends, so a test
// can tell one commit from several.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace testing_support {

std::optional<std::string> CommittedValue(const std::filesystem::path& file, std::string_view key);

}  // namespace testing_support
