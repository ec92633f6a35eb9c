/*
 * Checks how typed text becomes a number under a locale, and how numbers are rounded half to even,
 * with or without a range. Refused input comes back as an empty optional, so no number has to
 * stand for failure.
 */
#include "model/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace zelvorn {
namespace {

struct ReadCase {
    const char* Locale;
    const char* Text;
    std::optional<double> Expected;
};

class ReadDecimalTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadDecimalTable, ReadsTheLocaleFormThenTheCForm) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(readDecimal(QString::fromUtf8(c.Text), QLocale(QString::fromLatin1(c.Locale))),
              c.Expected)
        << c.Locale << " '" << c.Text << "'";
}

// Under de_DE, "2.5" is read only by the second try, the C form. Were group separators accepted,
// "2,5" under en_US could turn silently into 25.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadDecimalTable,
    ::testing::Values(
        ReadCase{"en_US", "2.5", 2.5}, ReadCase{"de_DE", "2,5", 2.5}, ReadCase{"de_DE", "2.5", 2.5},
        ReadCase{"es_ES", "-1200000", -1200000.0}, ReadCase{"en_US", "1e3", 1000.0},
        ReadCase{"en_US", " 12 ", 12.0},
        // A comma is no decimal point here, and group separators are refused.
        ReadCase{"en_US", "2,5", std::nullopt}, ReadCase{"de_DE", "1.000,5", std::nullopt},
        ReadCase{"en_US", "", std::nullopt}, ReadCase{"en_US", "abc", std::nullopt},
        ReadCase{"en_US", "12abc", std::nullopt}, ReadCase{"en_US", "inf", std::nullopt},
        ReadCase{"en_US", "nan", std::nullopt}, ReadCase{"en_US", "1e400", std::nullopt}));

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    // The expected -0 is the integer 0, and a double -0.0 compares equal to it, so the sign of a
    // zero result is not checked.
    const struct {
        double value;
        double expected;
    } cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},   {3.5, 4},    {1.49, 1}, {1.51, 2},
                 {-0.5, -0}, {-1.5, -2}, {-2.5, -2}, {-3.49, -3}, {7, 7},    {-7, -7}};
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.expected) << c.value;
}

// The rounded value decides, not the input: 32767.5 goes to the even 32768 and is refused, while
// -32768.5 goes to the even -32768 and is accepted.
TEST(RoundHalfEven, WithinRefusesWhatRoundsOutsideTheRange) {
    EXPECT_EQ(roundHalfEvenWithin(32767.4, -32768, 32767), 32767);
    EXPECT_EQ(roundHalfEvenWithin(32767.5, -32768, 32767), std::nullopt);
    EXPECT_EQ(roundHalfEvenWithin(-32768.5, -32768, 32767), -32768);
    EXPECT_EQ(roundHalfEvenWithin(-32769, -32768, 32767), std::nullopt);
    EXPECT_EQ(roundHalfEvenWithin(1e300, -32768, 32767), std::nullopt);
    EXPECT_EQ(roundHalfEvenWithin(std::numeric_limits<double>::infinity(), -32768, 32767),
              std::nullopt);
    // NaN compares false with both bounds, so a check that only looks for values below or above
    // the range would let it through.
    EXPECT_EQ(roundHalfEvenWithin(std::nan(""), -32768, 32767), std::nullopt);
}

} // namespace
} // namespace zelvorn
