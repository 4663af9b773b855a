/*
 * Checks that the bundled fonts have a glyph for each character of the shipped texts, and that
 * MissingGlyphs itself reports gaps correctly.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/Localization.h"
#include "engine/sdl/FontCoverage.h"
#include "support/TestEngine.h"

namespace {

// Every shipped text, in every language, draws with every bundled interface font.
TEST(GlyphCoverageTest, TheBundledFontsDrawEveryShippedText) {
  testing_support::TestEngine t;
  engine::Localization texts;
  ASSERT_TRUE(texts.Load(testing_support::ShippedAssets() / "Localization").empty());
  ASSERT_GE(texts.Languages().size(), 2u);
  for (const char* font : {"Fonts/DejaVuSans.ttf", "Fonts/DejaVuSans-Bold.ttf"})
    for (const std::string& language : texts.Languages())
      for (const auto& [term, text] : texts.TextsOf(language)) {
        const auto missing = engine::MissingGlyphs(testing_support::ShippedAssets() / font, text);
        // No value means the font could not be examined, which differs from an empty list, where
        // nothing is missing.
        ASSERT_TRUE(missing) << font;
        for (char32_t cp : *missing)
          ADD_FAILURE() << fmt::format("{} lacks U+{:04X} of {} in '{}'", font, static_cast<uint32_t>(cp), term,
                                       language);
      }
}

TEST(GlyphCoverageTest, ReportsWhatAFontLacks) {
  const auto font = testing_support::ShippedAssets() / "Fonts/DejaVuSans.ttf";
  EXPECT_EQ(engine::MissingGlyphs(font, "Größe ÄÖÜ ß"), std::vector<char32_t>{});
  // The three escaped bytes are the UTF-8 form of U+4E2D. The character occurs twice in the text
  // but is reported once.
  EXPECT_EQ(engine::MissingGlyphs(font, "a\xE4\xB8\xAD b \xE4\xB8\xAD"), std::vector<char32_t>{0x4E2D});
  EXPECT_FALSE(engine::MissingGlyphs(font.parent_path() / "none.ttf", "a"));
}

}  // namespace
