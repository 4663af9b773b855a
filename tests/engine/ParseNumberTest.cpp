/*
 * Checks number parsing from text: a well-formed string gives a value, while stray characters, a
 * malformed number or one too large for the type give nullopt. One test walks a table of doubles,
 * the other probes the limits of integers and floats.
 */
#include "engine/ParseNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

// The reader must take exactly what std::from_chars takes, on libraries with and without its
// floating-point form, so that both builds read files alike.
struct DoubleCase {
  std::string text;
  std::optional<double> value;  // nullopt: refused
};

TEST(ParseNumberTest, ReadsDoublesAsFromCharsDoes) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const DoubleCase cases[] = {
      {"1.5", 1.5},   {"-0.25", -0.25}, {"3e2", 300},      {"7", 7},         {"inf", inf},    {"-Infinity", -inf},
      {"", {}},       {" 1", {}},       {"+1", {}},        {"1 ", {}},       {"1.5x", {}},    {"0x10", {}},
      {"1e400", {}},  {"-", {}},        {".", {}},         {"1,5", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("'" + c.text + "'");
    EXPECT_EQ(engine::ParseNumber<double>(c.text), c.value);
  }
  // NaN compares unequal to itself, so it cannot be a row in the table and is tested through
  // isnan.
  const auto nan = engine::ParseNumber<double>("nan");
  ASSERT_TRUE(nan.has_value());
  EXPECT_TRUE(std::isnan(*nan));
}

TEST(ParseNumberTest, NumbersMustFitTheirType) {
  EXPECT_EQ(engine::ParseNumber<int>("2147483647"), 2147483647);
  // One past the largest 32-bit int: refused, not wrapped to a negative number.
  EXPECT_EQ(engine::ParseNumber<int>("2147483648"), std::nullopt);
  EXPECT_EQ(engine::ParseNumber<int>("-12"), -12);
  EXPECT_EQ(engine::ParseNumber<int>("1.0"), std::nullopt);
  EXPECT_EQ(engine::ParseNumber<int64_t>("253402300799"), int64_t{253402300799});
  // A float ends near 3.4e38, so 1e39 is refused here although a double could hold it.
  EXPECT_EQ(engine::ParseNumber<float>("1e39"), std::nullopt);
  EXPECT_EQ(engine::ParseNumber<float>("0.5"), 0.5f);
}

}  // namespace
