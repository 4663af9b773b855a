#pragma once
// Term -> text, in the chosen language. The catalogues are the PO files of a folder, one per
// language and named by it (de.po), read by ReadPoFile; English is the source language: its text
// is each entry's msgid. Only the English catalogue is read at start; another is read when its
// language is first chosen or asked for, so a start reads only what it shows.
// A text may hold {0}-style arguments, formatted with fmt like every other text of the game. A
// missing term shows the term itself and is logged once; an untranslated entry shows the English.
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/EventHub.h"

namespace engine {

using TextArg = std::variant<int64_t, double, std::string>;

class Localization {
 public:
  static constexpr const char* kSourceLanguage = "en";

  // Finds the *.po of the folder and reads the English one (every one when there is none);
  // returns the problems found ("file:line: ..."), empty when none. The problems of a catalogue
  // read later are logged then. A folder without catalogues leaves only the terms themselves.
  std::vector<std::string> Load(const std::filesystem::path& folder);

  // The languages with a catalogue, sorted; the source language is always there.
  std::vector<std::string> Languages() const;
  const std::string& Language() const { return _language; }
  // False (and nothing changes) for a language without a readable catalogue. A change is
  // announced on LanguageChanged, so open screens can redraw their texts.
  bool SetLanguage(std::string_view language);
  EventHub<> LanguageChanged;

  bool Has(std::string_view term) const { return _source.count(std::string(term)) > 0; }
  std::string Get(std::string_view term) const;
  std::string Format(std::string_view term, const std::vector<TextArg>& args) const;
  template <class... Args>
  std::string operator()(std::string_view term, Args&&... args) const {
    return Format(term, {ToArg(std::forward<Args>(args))...});
  }

  // Every term with its English text, in term order (tools and tests).
  const std::map<std::string, std::string, std::less<>>& SourceTexts() const { return _source; }
  // The texts of one language as the player sees them (English where untranslated).
  std::map<std::string, std::string> TextsOf(std::string_view language);
  // Terms of the source language a catalogue does not translate.
  std::vector<std::string> Untranslated(std::string_view language);

  // The language a locale names ("de_DE.UTF-8" -> "de"); LC_ALL, then LC_MESSAGES, then LANG,
  // the first that is set and not empty; "C" and "POSIX" are the source language.
  static std::string LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang);

 private:
  template <class T>
  static TextArg ToArg(T&& value) {
    using V = std::decay_t<T>;
    if constexpr (std::is_integral_v<V>)
      return static_cast<int64_t>(value);
    else if constexpr (std::is_floating_point_v<V>)
      return static_cast<double>(value);
    else
      return std::string(std::forward<T>(value));
  }
  const std::string* Lookup(std::string_view term) const;
  // Whether the language has a catalogue, read first if it is still unread.
  bool Read(std::string_view language, std::vector<std::string>& problems);
  bool EnsureRead(std::string_view language);  // the same, its problems logged

  std::map<std::string, std::string, std::less<>> _source;  // term -> English
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> _translations;
  std::map<std::string, std::filesystem::path, std::less<>> _unread;  // language -> its catalogue
  std::string _language = kSourceLanguage;
  mutable std::set<std::string, std::less<>> _reportedMissing;
};

}  // namespace engine
