/*
 * Turns terms into text from PO catalogues that are parsed on demand. Load lists the files in
 * _unread; Read takes a language out of there, adds its msgids to _source and its usable
 * translations to _translations. SetLanguage, TextsOf and Untranslated may therefore parse a file
 * first, while Get and Format only look up what is already in memory. A lookup falls from the
 * current language to _source, and then to the term itself.
 */
#include "engine/Localization.h"

#include <algorithm>

#include <fmt/args.h>

#include "engine/Log.h"
#include "engine/PoCatalog.h"

namespace engine {

std::vector<std::string> Localization::Load(const std::filesystem::path& folder) {
  _unread.clear();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".po") _unread[entry.path().stem().string()] = entry.path();
  std::vector<std::string> problems;
  // The source catalogue holds every term's English text. Without one, the English texts are the
  // other catalogues' msgids, so all of them are read now.
  if (_unread.count(kSourceLanguage) > 0)
    Read(kSourceLanguage, problems);
  else
    while (!_unread.empty()) Read(std::string(_unread.begin()->first), problems);
  return problems;
}

// The language must not be a view of the key inside _unread, because that entry is erased while
// the view is still needed; Load passes a copy for this reason.
bool Localization::Read(std::string_view language, std::vector<std::string>& problems) {
  auto file = _unread.find(language);
  if (file == _unread.end()) return _translations.count(language) > 0;
  PoRead read = ReadPoFile(file->second);
  // Erased before the result is checked, so a catalogue that fails to parse is not tried again at
  // every call.
  _unread.erase(file);
  problems.insert(problems.end(), read.problems.begin(), read.problems.end());
  if (!read.catalog) return false;
  // This creates the entry even if no text follows, which is what marks the language as having a
  // catalogue.
  auto& texts = _translations[std::string(language)];
  for (const PoEntry& e : read.catalog->entries) {
    // The source catalogue's English wins; another catalogue only adds terms it lacks.
    if (language == kSourceLanguage)
      _source[e.term] = e.source;
    else
      _source.try_emplace(e.term, e.source);
    // Empty and fuzzy translations are left out, so Lookup falls through to the English and
    // Untranslated lists the term.
    if (!e.translation.empty() && !e.fuzzy) texts[e.term] = e.translation;
  }
  return true;
}

bool Localization::EnsureRead(std::string_view language) {
  std::vector<std::string> problems;
  const bool hasTexts = Read(language, problems);
  for (const std::string& problem : problems) LogWarn("Localization: {}", problem);
  return hasTexts;
}

std::vector<std::string> Localization::Languages() const {
  std::vector<std::string> languages{kSourceLanguage};
  for (const auto& [language, texts] : _translations)
    if (language != kSourceLanguage) languages.push_back(language);
  // Unread languages are listed without opening their files, so one whose file later proves
  // unreadable drops out of the list.
  for (const auto& [language, file] : _unread)
    if (language != kSourceLanguage) languages.push_back(language);
  std::sort(languages.begin(), languages.end());
  return languages;
}

bool Localization::SetLanguage(std::string_view language) {
  // The source language is accepted even without a catalogue of its own.
  if (language != kSourceLanguage && !EnsureRead(language)) return false;
  if (language == _language) return true;
  // Stored before the event is sent, so that handlers calling Get already receive the new texts.
  _language = std::string(language);
  LanguageChanged.Send();
  return true;
}

const std::string* Localization::Lookup(std::string_view term) const {
  if (auto lang = _translations.find(_language); lang != _translations.end() && _language != kSourceLanguage)
    if (auto it = lang->second.find(term); it != lang->second.end()) return &it->second;
  if (auto it = _source.find(term); it != _source.end()) return &it->second;
  return nullptr;
}

std::string Localization::Get(std::string_view term) const {
  if (const std::string* text = Lookup(term)) return *text;
  // insert reports true only for a term not seen before, which limits the warning to one per term.
  if (_reportedMissing.insert(std::string(term)).second) LogWarn("Localization: no text for the term '{}'", term);
  return std::string(term);
}

std::string Localization::Format(std::string_view term, const std::vector<TextArg>& args) const {
  const std::string pattern = Get(term);
  // Without arguments the text is not parsed at all, so "{{0}}" stays as written instead of
  // becoming "{0}".
  if (args.empty()) return pattern;
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  for (const TextArg& arg : args) std::visit([&](const auto& value) { store.push_back(value); }, arg);
  try {
    return fmt::vformat(pattern, store);
  } catch (const fmt::format_error& e) {
    LogWarn("Localization: the text of '{}' in '{}' does not take its arguments: {}", term, _language, e.what());
    return pattern;
  }
}

std::map<std::string, std::string> Localization::TextsOf(std::string_view language) {
  EnsureRead(language);
  // Read puts each term it meets into _source, so starting from the English and overwriting leaves
  // no term out.
  std::map<std::string, std::string> texts(_source.begin(), _source.end());
  if (auto lang = _translations.find(language); lang != _translations.end() && language != kSourceLanguage)
    for (const auto& [term, text] : lang->second) texts[term] = text;
  return texts;
}

std::vector<std::string> Localization::Untranslated(std::string_view language) {
  std::vector<std::string> missing;
  if (language == kSourceLanguage) return missing;
  EnsureRead(language);
  // A language without a catalogue gets the whole source list as missing.
  auto lang = _translations.find(language);
  for (const auto& [term, text] : _source)
    if (lang == _translations.end() || lang->second.find(term) == lang->second.end()) missing.push_back(term);
  return missing;
}

std::string Localization::LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* value : {lcAll, lcMessages, lang}) {
    // An empty value is skipped but "C" ends the search: with "", "C" and "de_DE" the result is
    // "en".
    if (value == nullptr || *value == '\0') continue;
    std::string locale(value);
    // Cuts off territory, encoding and modifier, so "C.UTF-8" also matches "C" below.
    locale = locale.substr(0, locale.find_first_of("_.@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return kSourceLanguage;
    std::transform(locale.begin(), locale.end(), locale.begin(), [](unsigned char c) { return std::tolower(c); });
    return locale;
  }
  return kSourceLanguage;
}

}  // namespace engine
