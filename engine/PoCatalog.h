#pragma once
// Reads a translators' PO file through libgettextpo. Every entry names its term in msgctxt
// ("Game/Level/Title"), its English text in msgid and its translation in msgstr.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct PoEntry {
  std::string term;
  std::string source;       // msgid: the English text
  std::string translation;  // msgstr: empty while untranslated
  bool fuzzy = false;
};

struct PoCatalog {
  std::string language;  // the header's "Language" field, or the file's stem
  std::vector<PoEntry> entries;
};

struct PoRead {
  std::optional<PoCatalog> catalog;
  std::vector<std::string> problems;  // "file:line: text", one per problem the library reported
};

PoRead ReadPoFile(const std::filesystem::path& file);

}  // namespace engine
