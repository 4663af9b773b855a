// JSON from outside: nesting beyond the bound is refused as a whole, and numbers convert only into
// fields that hold them.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/JsonRead.h"

namespace {

// Wraps a 0 in `depth` pairs, so Nested(2) is [[0]]; other openers and closers build nested
// objects the same way.
std::string Nested(int depth, const char* open = "[", const char* close = "]") {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += "0";
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

// Tests both sides of the bound, then depths far beyond it for arrays and objects. Text that
// breaks off, and 1e999, which no double can hold, come back discarded as well, without an
// exception.
TEST(JsonReadTest, NestingPastTheBoundIsRefusedWhole) {
  EXPECT_FALSE(engine::ParseJson(Nested(engine::kMaxJsonDepth)).is_discarded()) << "at the bound";
  EXPECT_TRUE(engine::ParseJson(Nested(engine::kMaxJsonDepth + 1)).is_discarded());
  EXPECT_TRUE(engine::ParseJson(Nested(200'000)).is_discarded());
  EXPECT_TRUE(engine::ParseJson(Nested(200'000, "{\"a\":", "}")).is_discarded());
  EXPECT_TRUE(engine::ParseJson(R"({"ok": 1, "deep": )" + Nested(200'000) + "}").is_discarded())
      << "a deep member spoils the whole value";
  EXPECT_TRUE(engine::ParseJson("{\"a\": ").is_discarded());
  EXPECT_TRUE(engine::ParseJson("[1e999]").is_discarded());
  EXPECT_EQ(engine::ParseJson(R"({"a": [1, {"b": 2}]})")["a"][1]["b"], 2);
}

// Values are checked before they are narrowed: a plain cast would turn 18446744073709551615 into
// -1 as an int, and -1 into 4294967295 as a uint32_t. Fractions, booleans and quoted digits are
// refused rather than converted.
TEST(JsonReadTest, NumbersConvertOnlyIntoFieldsThatHoldThem) {
  using engine::JsonNumber;
  const auto j = [](const char* text) { return engine::ParseJson(text); };
  EXPECT_EQ(JsonNumber<int>(j("2147483647")), 2147483647);
  EXPECT_EQ(JsonNumber<int>(j("-2147483648")), INT32_MIN);
  EXPECT_FALSE(JsonNumber<int>(j("2147483648")));
  EXPECT_FALSE(JsonNumber<int>(j("18446744073709551615")));
  EXPECT_FALSE(JsonNumber<int>(j("1.1e72")));
  EXPECT_FALSE(JsonNumber<int>(j("2.5")));
  EXPECT_FALSE(JsonNumber<int>(j("true")));
  EXPECT_FALSE(JsonNumber<int>(j("\"3\"")));
  EXPECT_FALSE(JsonNumber<uint32_t>(j("-1")));
  EXPECT_EQ(JsonNumber<uint64_t>(j("18446744073709551615")), UINT64_MAX);
  EXPECT_EQ(JsonNumber<float>(j("2")), 2.0f);
  EXPECT_EQ(JsonNumber<float>(j("-0.5")), -0.5f);
  // The largest float is about 3.4e38, so 1e39 is refused here although a double holds it.
  EXPECT_FALSE(JsonNumber<float>(j("1e39")));
  EXPECT_FALSE(JsonNumber<float>(j("-1e39")));
  EXPECT_EQ(JsonNumber<double>(j("1e300")), 1e300);
}

// The int8_t underneath sets the range: 300 does not fit and would become 44 if it were cut to
// eight bits.
enum class Colour : int8_t { Red = 1 };

TEST(JsonReadTest, RecordFieldsThrowTheLibrarysErrorsForNumbersTheyCannotHold) {
  using Json = nlohmann::ordered_json;
  EXPECT_EQ(engine::JsonTo<std::vector<int>>(Json::parse("[1, 2]")), (std::vector<int>{1, 2}));
  EXPECT_EQ((engine::JsonTo<std::map<std::string, float>>(Json::parse(R"({"a": 0.5})"))),
            (std::map<std::string, float>{{"a", 0.5f}}));
  EXPECT_EQ(engine::JsonTo<Colour>(Json::parse("1")), Colour::Red);
  EXPECT_THROW(engine::JsonTo<std::vector<int>>(Json::parse("[1, 1.1e72]")), Json::out_of_range);
  // 4294967296 is 2 to the power 32, which would become 0 if it were cut to a 32-bit int.
  EXPECT_THROW((engine::JsonTo<std::map<std::string, int>>(Json::parse(R"({"a": 4294967296})"))), Json::out_of_range);
  EXPECT_THROW(engine::JsonTo<Colour>(Json::parse("300")), Json::out_of_range);
  EXPECT_THROW(engine::JsonTo<std::vector<int>>(Json::parse("3")), Json::type_error);
  // The default is for a missing member only; one that is present but does not fit throws.
  EXPECT_EQ(engine::JsonMemberOr(Json::parse(R"({"b": 1})"), "a", 7), 7);
  EXPECT_THROW(engine::JsonMemberOr(Json::parse(R"({"a": 1e72})"), "a", 7), Json::out_of_range);
}

}  // namespace
