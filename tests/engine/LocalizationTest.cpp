/*
 * Writes small PO catalogues into temporary folders, loads them and checks the texts that come
 * out. A term is found by its msgctxt; the English text is the msgid, which also stands in where a
 * translation is missing. The first tests use a Localization object directly, while the later ones
 * run whole engines to cover the saved language choice and Text components that follow a switch.
 * Files have to be written before Load or before the engine is built, since the catalogues are
 * found at that moment.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Localization.h"
#include "engine/PoCatalog.h"
#include "engine/Text.h"
#include "support/TestEngine.h"

namespace {

using engine::Localization;

// Creates the folders first, because opening a stream does not. The stream is a temporary and
// closes at the end of the statement, so the text is on disk before anything loads it. An existing
// file is overwritten.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// In a PO file the entry with an empty msgid holds the metadata. The blank line at the end
// separates it from the first real entry.
const char* kHeader =
    "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\"Language: {}\\n\"\n\n";

// The language is put in before the entries are appended, so their own placeholders such as {0}
// are not touched.
std::string Catalog(const std::string& language, const std::string& entries) {
  std::string header = kHeader;
  header.replace(header.find("{}"), 2, language);
  return header + entries;
}

// A folder with English and German catalogues of three terms, one of them untranslated.
struct Catalogues {
  // Must stay declared before folder, whose initialiser reads it.
  testing_support::TempDir dir;
  std::filesystem::path folder = dir.Path() / "Localization";
  Catalogues() {
    Write(folder / "en.po", Catalog("en",
                                    "msgctxt \"Game/Level/Title\"\nmsgid \"Level {0}\"\nmsgstr \"\"\n\n"
                                    "msgctxt \"Game/Timer/Left\"\nmsgid \"{0:02}:{1:02} left\"\nmsgstr \"\"\n\n"
                                    "msgctxt \"Game/Hint/Start\"\nmsgid \"Drag an item to start\"\nmsgstr \"\"\n"));
    Write(folder / "de.po", Catalog("de",
                                    "msgctxt \"Game/Level/Title\"\nmsgid \"Level {0}\"\nmsgstr \"Stufe {0}\"\n\n"
                                    "msgctxt \"Game/Timer/Left\"\nmsgid \"{0:02}:{1:02} left\"\n"
                                    "msgstr \"noch {0:02}:{1:02}\"\n"));
  }
};

TEST(LocalizationTest, LooksUpTermsWithArgumentsInTheChosenLanguage) {
  Catalogues c;
  testing_support::TestEngine t;
  Localization l;
  EXPECT_TRUE(l.Load(c.folder).empty());
  EXPECT_EQ(l.Languages(), (std::vector<std::string>{"de", "en"}));
  EXPECT_EQ(l("Game/Level/Title", 12), "Level 12");
  // The 02 in the pattern pads each number to two digits, so 4 and 5 become 04:05. The German
  // pattern puts its word in front of the same arguments.
  EXPECT_EQ(l("Game/Timer/Left", 4, 5), "04:05 left");
  EXPECT_TRUE(l.SetLanguage("de"));
  EXPECT_EQ(l("Game/Level/Title", 12), "Stufe 12");
  EXPECT_EQ(l("Game/Timer/Left", 4, 5), "noch 04:05");
  EXPECT_EQ(l.Get("Game/Hint/Start"), "Drag an item to start") << "untranslated: the English text";
  EXPECT_EQ(l.Untranslated("de"), (std::vector<std::string>{"Game/Hint/Start"}));
  // A language without a catalogue is refused and the current one stays in force.
  EXPECT_FALSE(l.SetLanguage("fr"));
  EXPECT_EQ(l.Language(), "de");
}

TEST(LocalizationTest, AMissingTermShowsItselfAndIsLoggedOnce) {
  Catalogues c;
  testing_support::TestEngine t;
  Localization l;
  l.Load(c.folder);
  EXPECT_EQ(l.Get("Game/Nowhere"), "Game/Nowhere");
  EXPECT_EQ(l("Game/Nowhere", 3), "Game/Nowhere");
  // The term was asked for twice, once plain and once with an argument, but logged once.
  EXPECT_EQ(t->log.Count("Game/Nowhere"), 1u);
  // A translation that does not take its arguments shows its pattern, and says so.
  Write(c.folder / "xx.po",
        Catalog("xx", "msgctxt \"Game/Level/Title\"\nmsgid \"Level {0}\"\nmsgstr \"Stufe {0:q}\"\n"));
  Localization broken;
  broken.Load(c.folder);
  broken.SetLanguage("xx");
  EXPECT_EQ(broken("Game/Level/Title", 1), "Stufe {0:q}");
  EXPECT_TRUE(t->log.Contains("does not take its arguments"));
}

// Only the English catalogue is read at start; another is read, and its damage reported, when its
// language is first chosen.
TEST(LocalizationTest, DamagedCataloguesReportWhereWhenReadAndKeepTheRest) {
  testing_support::TempDir dir;
  // The second entry has no msgctxt, which makes it the one problem Load reports; the first entry
  // stays usable.
  Write(dir.Path() / "en.po",
        Catalog("en", "msgctxt \"A/B/C\"\nmsgid \"Fine\"\nmsgstr \"\"\n\nmsgid \"No term\"\nmsgstr \"\"\n"));
  // Damaged twice over: a quote that is not closed and a msgstr without quotes.
  Write(dir.Path() / "de.po", "msgctxt \"A/B/C\"\nmsgid \"Fine\nmsgstr broken\n");
  testing_support::TestEngine t;
  Localization l;
  const std::vector<std::string> problems = l.Load(dir.Path());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("No term"), std::string::npos) << problems[0];
  EXPECT_EQ(l.Languages(), (std::vector<std::string>{"de", "en"})) << "listed before it is read";
  EXPECT_FALSE(t->log.Contains("de.po:"));

  l.SetLanguage("de");
  EXPECT_TRUE(t->log.Contains("de.po:")) << "its damage is logged as it is read";
  // The German entry could not be used, so the English text shows through.
  EXPECT_EQ(l.Get("A/B/C"), "Fine");
  EXPECT_TRUE(l.Load(dir.Path() / "absent").empty()) << "no folder: no catalogues, no problems";
}

// Without an English catalogue the English texts are the other catalogues' msgids.
TEST(LocalizationTest, WithoutAnEnglishCatalogueEveryCatalogueIsReadAtOnce) {
  Catalogues c;
  std::filesystem::remove(c.folder / "en.po");
  testing_support::TestEngine t;
  Localization l;
  EXPECT_TRUE(l.Load(c.folder).empty());
  EXPECT_EQ(l("Game/Level/Title", 3), "Level 3");
  // English is listed even though it has no file of its own.
  EXPECT_EQ(l.Languages(), (std::vector<std::string>{"de", "en"}));
  EXPECT_TRUE(l.SetLanguage("de"));
  EXPECT_EQ(l("Game/Level/Title", 3), "Stufe 3");
}

TEST(LocalizationTest, TheLocaleNamesTheLanguage) {
  struct Case {
    const char *all, *messages, *lang, *expected;
  };
  // The first setting that is neither null nor empty decides, in the order all, messages, lang: an
  // empty first value lets de_AT win, while C in first place gives English although both others
  // are German. The name is cut at the underscore, dot or at sign and lowercased, so sr_RS@latin
  // becomes sr.
  const Case cases[] = {
      {nullptr, nullptr, "de_DE.UTF-8", "de"}, {"", "de_AT", "en_GB.UTF-8", "de"}, {"C", "de_DE", "de_DE", "en"},
      {nullptr, nullptr, nullptr, "en"},       {nullptr, nullptr, "POSIX", "en"},  {"DE", nullptr, nullptr, "de"},
      {nullptr, nullptr, "sr_RS@latin", "sr"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Localization::LanguageFromLocale(c.all, c.messages, c.lang), c.expected)
        << (c.lang != nullptr ? c.lang : "null");
}

// The system language holds until the player chooses; the choice is saved and outlasts a restart;
// dropping it follows the system again. Texts shown by term follow every switch at once.
TEST(LocalizationTest, TheSavedChoiceOverridesTheSystemAndSwitchingRedrawsTexts) {
  Catalogues c;
  testing_support::TempDir data;
  // The engines below share one data folder, which is how a choice made in one reaches the next.
  // Only the system language differs between them.
  auto options = [&](const std::string& system) {
    engine::EngineOptions o;
    o.assetsDir = c.dir.Path();
    o.dataDir = data.Path();
    o.echoLog = false;
    o.systemLanguage = system;
    return o;
  };
  {
    // The braces end this engine's life before the next one is built, which plays the part of a
    // restart.
    engine::Engine e(options("en"));
    EXPECT_EQ(e.localization.Language(), "en");
    auto* text = e.world.CreateNode("t")->AddComponent<engine::Text>();
    text->SetTerm("Game/Level/Title", {int64_t{7}});
    EXPECT_EQ(text->text, "Level 7");
    EXPECT_FALSE(e.ChooseLanguage("fr"));
    EXPECT_TRUE(e.ChooseLanguage("de"));
    EXPECT_EQ(text->text, "Stufe 7");
  }
  {
    engine::Engine e(options("en"));
    EXPECT_EQ(e.localization.Language(), "de") << "the saved choice";
    EXPECT_TRUE(e.ChooseLanguage(""));
    EXPECT_EQ(e.localization.Language(), "en");
  }
  // The system language is now German on purpose: a leftover saved choice of English would
  // otherwise give the same answer as no choice.
  engine::Engine e(options("de"));
  EXPECT_EQ(e.localization.Language(), "de") << "the system language, no choice saved";
  // Tr is given no engine or catalogue, yet answers in the language of the running one.
  EXPECT_EQ(engine::Tr("Game/Level/Title", 3), "Stufe 3");
}

// A text built from several terms: a prize's amount and its name, each worded and ordered the
// language's way, redrawn whole on a switch of language.
TEST(LocalizationTest, APhraseOfSeveralTermsFollowsTheLanguage) {
  testing_support::TempDir dir;
  const std::filesystem::path folder = dir.Path() / "Localization";
  Write(folder / "en.po", Catalog("en",
                                  "msgctxt \"Reward/Amount\"\nmsgid \"+{0} {1}\"\nmsgstr \"\"\n\n"
                                  "msgctxt \"Reward/Freeze\"\nmsgid \"Time Freeze\"\nmsgstr \"\"\n\n"
                                  "msgctxt \"Game/Best\"\nmsgid \"Best {0:>4}\"\nmsgstr \"\"\n"));
  Write(folder / "de.po", Catalog("de",
                                  "msgctxt \"Reward/Amount\"\nmsgid \"+{0} {1}\"\nmsgstr \"{1} +{0}\"\n\n"
                                  "msgctxt \"Reward/Freeze\"\nmsgid \"Time Freeze\"\nmsgstr \"Zeitstopp\"\n"));
  engine::EngineOptions options;
  options.assetsDir = dir.Path();
  options.dataDir = dir.Path() / "data";
  options.echoLog = false;
  options.systemLanguage = "en";
  engine::Engine e(options);
  using engine::Phrase;
  auto* text = e.world.CreateNode("t")->AddComponent<engine::Text>();
  // The inner term is rendered in the current language and becomes argument 1 of the outer
  // pattern. English "+{0} {1}" gives "+2 Time Freeze", German "{1} +{0}" gives "Zeitstopp +2".
  text->SetPhrase(Phrase::Term("Reward/Amount", {2, Phrase::Term("Reward/Freeze")}));
  EXPECT_EQ(text->text, "+2 Time Freeze");
  EXPECT_TRUE(text->ShowsTerm());
  // The pattern pads 42 to four characters, two spaces and two digits, after the space that is
  // already in the text.
  EXPECT_EQ(Phrase::Term("Game/Best", {42}).Render(e.localization), "Best   42") << "numbers keep their format";
  EXPECT_TRUE(e.ChooseLanguage("de"));
  EXPECT_EQ(text->text, "Zeitstopp +2");
  EXPECT_EQ(Phrase::Term("Game/Best", {42}).Render(e.localization), "Best   42") << "untranslated: the English";
  // Assigning the text directly is enough to end the link to the phrase; no separate call is
  // needed.
  text->text = "+2 Time Freeze";
  EXPECT_FALSE(text->ShowsTerm()) << "written over: no longer the phrase's text";
  text->SetPhrase({});
  EXPECT_EQ(text->text, "") << "no phrase clears the text";
}

}  // namespace
