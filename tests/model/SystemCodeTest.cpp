/*
 * Two tables drive the tests. The first gives texts to readSystemCode and expects either the exact
 * settings and seed or the complete refusal message. The second gives settings and a seed to
 * formatSystemCode and expects the code or an empty optional; a code that comes out is read back
 * and must give the same values, which ties the two functions together. An empty Code means
 * refusal in both tables.
 */
#include "model/SystemCode.h"

#include <gtest/gtest.h>

#include <ostream>

namespace zelvorn {
namespace {

// The arguments follow the field order of TSettings, so swapped integers would compile unnoticed.
// In the tables code 0 is B, 1 is G, 2 is O and 3 is R. The two flags are the opposite of the
// letters in a code: 'c' gives lockCode false and 'r' gives lockRating false.
TSettings make(int w, int h, int steps, int code, int rating, bool lockCode, bool lockRating) {
    return TSettings{w, h, steps, code, rating, lockCode, lockRating};
}

// One row of the reading table. Error is compared only when Code is empty, so accepted rows leave
// it as an empty text.
struct ReadCase {
    const char* Name;
    const char* Text;
    std::optional<TSystemCode> Code; // nothing: the text is refused
    const char* Error;               // the whole message when refused
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of ReadCase. Without
// it a failing row would be shown as raw bytes instead of its name.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.Name;
}

class Reading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Reading, GivesTheSettingsOrNamesTheFieldAndItsRange) {
    const ReadCase& c = GetParam();
    const auto reading = readSystemCode(c.Text);
    // The ASSERT in each branch ends the test before the next line takes a value from a refused
    // reading or a message from an accepted one.
    if (c.Code) {
        ASSERT_TRUE(reading.ok()) << reading.why();
        EXPECT_EQ(*reading, *c.Code);
    } else {
        ASSERT_FALSE(reading.ok());
        EXPECT_EQ(reading.why(), c.Error);
    }
}

// The first six rows are accepted, the others refused. A text needs four parts between dashes:
// "30x30-15-B4" has three and "30x30-15-B4--1" five, so the whole shape is refused, while
// "30x30-15-B4-" has an empty fourth part and the seed is named. The highest steps agree with
// (width + height) / 4 rounded down: 60 / 4 = 15 and 198 / 4 = 49. Seed 4294967296 is one above 32
// bits and would wrap to 0 if it were not refused; the 21-digit seed exceeds 64 bits too.
INSTANTIATE_TEST_SUITE_P(
    Table, Reading,
    ::testing::Values(
        ReadCase{"Largest", "99x99-49-R9cr-1234567",
                 TSystemCode{make(99, 99, 49, 3, 9, false, false), 1234567}, ""},
        ReadCase{"Defaults", "30x30-15-B4-0", TSystemCode{TSettings{}, 0}, ""},
        ReadCase{"SmallestAndHighestSeed", "10x10-4-G12c-4294967295",
                 TSystemCode{make(10, 10, 4, 1, 12, false, true), 4294967295u}, ""},
        ReadCase{"RatingsDriftOnly", "10x99-27-O1r-7",
                 TSystemCode{make(10, 99, 27, 2, 1, true, false), 7}, ""},
        ReadCase{"AnyCaseAndBlanksAround", " \t30X30-15-b4CR-42\r\n",
                 TSystemCode{make(30, 30, 15, 0, 4, false, false), 42}, ""},
        ReadCase{"LeadingZeros", "030x030-015-g04-007",
                 TSystemCode{make(30, 30, 15, 1, 4, true, true), 7}, ""},

        ReadCase{"Empty", "", std::nullopt,
                 "'' is no system code: a system code reads <W>x<H>-<M>-<C><R>[c][r]-<SEED>, "
                 "for example 99x99-49-R9cr-1234567"},
        ReadCase{"SeedMissing", "30x30-15-B4", std::nullopt,
                 "'30x30-15-B4' is no system code: a system code reads "
                 "<W>x<H>-<M>-<C><R>[c][r]-<SEED>, for example 99x99-49-R9cr-1234567"},
        ReadCase{"NegativeSeed", "30x30-15-B4--1", std::nullopt,
                 "'30x30-15-B4--1' is no system code: a system code reads "
                 "<W>x<H>-<M>-<C><R>[c][r]-<SEED>, for example 99x99-49-R9cr-1234567"},
        ReadCase{"NoX", "3030-15-B4-1", std::nullopt,
                 "Grid size must read <W>x<H>, for example 30x30 (got '3030')"},
        ReadCase{"WidthLow", "9x30-15-B4-1", std::nullopt,
                 "Grid width must be a whole number from 10 to 99 (got '9')"},
        ReadCase{"WidthHigh", "100x30-15-B4-1", std::nullopt,
                 "Grid width must be a whole number from 10 to 99 (got '100')"},
        ReadCase{"BlankInside", "30 x30-15-B4-1", std::nullopt,
                 "Grid width must be a whole number from 10 to 99 (got '30 ')"},
        ReadCase{"HeightLow", "30x9-15-B4-1", std::nullopt,
                 "Grid height must be a whole number from 10 to 99 (got '9')"},
        ReadCase{"HeightNotANumber", "30xthirty-15-B4-1", std::nullopt,
                 "Grid height must be a whole number from 10 to 99 (got 'thirty')"},
        ReadCase{"StepsLow", "30x30-3-B4-1", std::nullopt,
                 "Minimal steps to CPU must be a whole number from 4 to 15 for a 30x30 grid "
                 "(got '3')"},
        ReadCase{"StepsAboveTheGrid", "30x30-16-B4-1", std::nullopt,
                 "Minimal steps to CPU must be a whole number from 4 to 15 for a 30x30 grid "
                 "(got '16')"},
        ReadCase{"StepsOfTheLargestGrid", "99x99-50-B4-1", std::nullopt,
                 "Minimal steps to CPU must be a whole number from 4 to 49 for a 99x99 grid "
                 "(got '50')"},
        ReadCase{"UnknownCodeLetter", "30x30-15-X4-1", std::nullopt,
                 "Security code must be B, G, O or R (Blue, Green, Orange or Red) (got 'X4')"},
        ReadCase{"CodeAsNumber", "30x30-15-34-1", std::nullopt,
                 "Security code must be B, G, O or R (Blue, Green, Orange or Red) (got '34')"},
        ReadCase{"RatingZero", "30x30-15-B0-1", std::nullopt,
                 "Security rating must be a whole number from 1 to 12 (got '0')"},
        ReadCase{"RatingHigh", "30x30-15-R13-1", std::nullopt,
                 "Security rating must be a whole number from 1 to 12 (got '13')"},
        ReadCase{"RatingMissing", "30x30-15-Bcr-1", std::nullopt,
                 "Security rating must be a whole number from 1 to 12 (got '')"},
        ReadCase{"FlagsSwapped", "30x30-15-B4rc-1", std::nullopt,
                 "After the security rating come only 'c' (node codes drift) and then 'r' "
                 "(node ratings drift) (got 'B4rc')"},
        ReadCase{"FlagTwice", "30x30-15-B4cc-1", std::nullopt,
                 "After the security rating come only 'c' (node codes drift) and then 'r' "
                 "(node ratings drift) (got 'B4cc')"},
        ReadCase{"SeedTooHigh", "30x30-15-B4-4294967296", std::nullopt,
                 "Seed must be a whole number from 0 to 4294967295 (got '4294967296')"},
        ReadCase{"SeedFarTooLong", "30x30-15-B4-123456789012345678901", std::nullopt,
                 "Seed must be a whole number from 0 to 4294967295 "
                 "(got '123456789012345678901')"},
        ReadCase{"SeedSigned", "30x30-15-B4-+5", std::nullopt,
                 "Seed must be a whole number from 0 to 4294967295 (got '+5')"},
        ReadCase{"SeedEmpty", "30x30-15-B4-", std::nullopt,
                 "Seed must be a whole number from 0 to 4294967295 (got '')"}));

// One row of the writing table. An empty Code means that the settings cannot be written as a
// system code.
struct FormatCase {
    const char* Name;
    TSettings Settings;
    uint32_t Seed;
    std::optional<std::string> Code;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.Name;
}

class Formatting : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Formatting, WritesTheFieldsOrNothingOutsideTheLimits) {
    const FormatCase& c = GetParam();
    // An empty optional equals only another empty one, so this single comparison covers the
    // refusals as well as the written texts.
    EXPECT_EQ(formatSystemCode(c.Settings, c.Seed), c.Code);
    if (c.Code) {
        const auto back = readSystemCode(*c.Code);
        ASSERT_TRUE(back.ok()) << back.why();
        // The extra parentheses are needed: the preprocessor would otherwise split the macro
        // argument at the comma inside the braces.
        EXPECT_EQ(*back, (TSystemCode{c.Settings, c.Seed}));
    }
}

// Each refused row takes 30x30, 15 steps, code 0 and rating 4 and moves one value out of range, so
// no other field can cause the refusal: code 7, rating 0, 16 steps where 15 is the limit, or width
// 100.
INSTANTIATE_TEST_SUITE_P(
    Table, Formatting,
    ::testing::Values(
        FormatCase{"Defaults", TSettings{}, 0, "30x30-15-B4-0"},
        FormatCase{"EveryFlag", make(99, 99, 49, 3, 9, false, false), 1234567,
                   "99x99-49-R9cr-1234567"},
        FormatCase{"CodesDrift", make(10, 10, 4, 1, 12, false, true), 4294967295u,
                   "10x10-4-G12c-4294967295"},
        FormatCase{"RatingsDrift", make(12, 40, 13, 2, 1, true, false), 5, "12x40-13-O1r-5"},
        // Settings only a matrix file brings have no code.
        FormatCase{"CodeOutside", make(30, 30, 15, 7, 4, true, true), 1, std::nullopt},
        FormatCase{"RatingOutside", make(30, 30, 15, 0, 0, true, true), 1, std::nullopt},
        FormatCase{"StepsAboveTheGrid", make(30, 30, 16, 0, 4, true, true), 1, std::nullopt},
        FormatCase{"GridOutside", make(100, 30, 15, 0, 4, true, true), 1, std::nullopt}));

} // namespace
} // namespace zelvorn
