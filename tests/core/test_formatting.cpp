/*
 * Pins down the text helpers of core/formatting.h by their exact output: amounts as fixed
 * decimals, blanks and repeats, text fitted to a width, digits spelt out, keys filtered and one
 * character replaced. Amounts and width fitting run from case tables, one test per row, with
 * PrintTo giving a failing row a readable form; the other helpers are checked inline. The
 * FixLenStr tests keep a BoxRecorder alive while they run, because a bad width is reported in a
 * message box.
 */
#include <gtest/gtest.h>

#include "core/formatting.h"
#include "support/box_recorder.h"

using namespace core;
using testing_support::BoxRecorder;

namespace {

struct AmountCase {
    double value;
    int decimals;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AmountCase; otherwise a failing row is printed as raw bytes.
void PrintTo(const AmountCase& c, std::ostream* os) {
    *os << c.value << " with " << c.decimals << " decimals";
}

class FmtAmtCases : public ::testing::TestWithParam<AmountCase> {};

TEST_P(FmtAmtCases, GivesPlainFixedDecimals) {
    const AmountCase& c = GetParam();
    EXPECT_EQ(FmtAmt(c.value, c.decimals), c.expected) << c.value << " with " << c.decimals;
}

// Halves round away from zero as the decimal number reads, not as the double is stored: 1.005 is
// held slightly below that value and still has to give "1.01". 0.125 is an exact tie and gives
// "0.13", where rounding to even would give "0.12". 9.995 checks the carry into a new digit.
INSTANTIATE_TEST_SUITE_P(
    Amounts, FmtAmtCases,
    ::testing::Values(AmountCase{1234.5, 0, "1234.50"}, AmountCase{1234.5, 3, "1234.500"},
                      AmountCase{1234.5, 1, "1234.5"}, AmountCase{1234.56, 1, "1234.6"},
                      AmountCase{0, 0, "0.00"}, AmountCase{0.5, 0, "0.50"},
                      AmountCase{-1234.5, 0, "-1234.50"}, AmountCase{-2.5, -1, "-2.50"},
                      AmountCase{1234567890.1, 0, "1234567890.10"}, AmountCase{2.345, 2, "2.35"},
                      AmountCase{1.005, 2, "1.01"}, AmountCase{-2.345, 2, "-2.35"},
                      AmountCase{0.125, 0, "0.13"}, AmountCase{9.995, 2, "10.00"},
                      AmountCase{1.23456, 5, "1.23456"}, AmountCase{7, 4, "7.0000"}));

// Stored text that reads as a number is trimmed and formatted, null and empty values stay empty
// instead of becoming "0.00", and other text comes back unchanged.
TEST(FmtAmt, ReadsStoredValuesAsVbFormatDoes) {
    EXPECT_EQ(FmtAmt(QVariant(QStringLiteral(" 1234.5 "))), "1234.50");
    EXPECT_EQ(FmtAmt(QVariant(12), 1), "12.0");
    EXPECT_EQ(FmtAmt(QVariant(QStringLiteral("-0.125")), 2), "-0.13");
    EXPECT_EQ(FmtAmt(QVariant()), "");
    EXPECT_EQ(FmtAmt(QVariant(QString())), "");
    EXPECT_EQ(FmtAmt(QVariant(QStringLiteral("n/a"))), "n/a");
}

TEST(SpcStr, GivesBlanksOrNothing) {
    EXPECT_EQ(SpcStr(3), "   ");
    EXPECT_EQ(SpcStr(0), "");
    EXPECT_EQ(SpcStr(-4), "");
}

TEST(RepStr, RepeatsWholeText) {
    EXPECT_EQ(RepStr("-", 5), "-----");
    EXPECT_EQ(RepStr("ab", 3), "ababab");
    EXPECT_EQ(RepStr("=", 0), "");
    EXPECT_EQ(RepStr("=", -2), "");
}

// The side matters only when padding is needed, and its letter case does not count.
struct FixCase {
    const char* text;
    int width;
    const char* side;
    const char* expected;
};

void PrintTo(const FixCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" width " << c.width << " side \"" << c.side << '"';
}

class FixLenStrCases : public ::testing::TestWithParam<FixCase> {};

TEST_P(FixLenStrCases, FitsTextToWidth) {
    BoxRecorder noBoxes;
    const FixCase& c = GetParam();
    EXPECT_EQ(FixLenStr(c.text, c.width, c.side), c.expected)
        << c.text << " " << c.width << " " << c.side;
}

// Text that is too long keeps its beginning whichever side is asked for, so "abcdef" at 4 with "R"
// gives "abcd", not "cdef". An unknown side is therefore harmless when cutting, but gives empty
// text when "ab" would need padding to 5.
INSTANTIATE_TEST_SUITE_P(
    Widths, FixLenStrCases,
    ::testing::Values(FixCase{"abc", 5, "L", "abc  "}, FixCase{"abc", 5, "l", "abc  "},
                      FixCase{"abc", 5, "R", "  abc"}, FixCase{"abc", 5, "r", "  abc"},
                      FixCase{"abcdef", 4, "L", "abcd"}, FixCase{"abcdef", 4, "R", "abcd"},
                      FixCase{"abcdef", 4, "X", "abcd"}, FixCase{"abcd", 4, "R", "abcd"},
                      FixCase{"ab", 5, "X", ""}, FixCase{"ab", 5, "", ""},
                      FixCase{"", 3, "R", "   "}, FixCase{"ab", 0, "L", ""}));

TEST(FixLenStr, NegativeWidthShowsInformativeBoxAndGivesEmptyText) {
    BoxRecorder boxes;
    // Set before the call, because the box comes up while FixLenStr is still running.
    boxes.answer(platform::vbOK);
    EXPECT_EQ(FixLenStr("abc", -1, "L"), "");
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_TRUE(boxes.last().prompt.startsWith(
        "(Function 01/07) A text cannot be fitted to a width below 0."))
        << boxes.last().prompt.toStdString();
    EXPECT_EQ(boxes.last().style, platform::vbInformation + platform::vbOKOnly);
}

// The sign is dropped, so -27 reads as "Two Seven", and the decimal point is spelt as a word of
// its own.
TEST(NumToDigitWords, SpellsEachDigitBetweenAsterisks) {
    EXPECT_EQ(NumToDigitWords(105.5), "** One Zero Five Point Five **");
    EXPECT_EQ(NumToDigitWords(0), "** Zero **");
    EXPECT_EQ(NumToDigitWords(-27), "** Two Seven **");
    EXPECT_EQ(NumToDigitWords(9876543), "** Nine Eight Seven Six Five Four Three **");
}

// The result is the key itself when it is let through and 0 when it is swallowed. A point is
// refused once the text holds one, and a minus sign is refused too. Of the control codes, 26 still
// passes and 27 does not.
TEST(FilterNumKey, LetsThroughDigitsOnePointAndControlKeys) {
    struct {
        const char* text;
        int key;
        int expected;
    } cases[] = {
        {"12", '.', '.'}, {"12.5", '.', 0}, {" 12 ", '.', '.'}, {"", '0', '0'}, {"12.5", '9', '9'},
        {"12", 'a', 0},   {"12", 'A', 0},   {"12", '-', 0},     {"12", ' ', 0}, {"12", 8, 8},
        {"12", 13, 13},   {"12", 26, 26},   {"12", 27, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilterNumKey(c.text, c.key), c.expected) << c.text << " key " << c.key;
}

// An empty replacement deletes the match, while find text that is empty or absent leaves the text
// as it was.
TEST(ReplaceChr, ReplacesOnlyTheFirstOccurrence) {
    EXPECT_EQ(ReplaceChr("01-04-2010", "-", "/"), "01/04-2010");
    EXPECT_EQ(ReplaceChr("01-04-2010", "-", ""), "0104-2010");
    EXPECT_EQ(ReplaceChr("01-04-2010", "x", "/"), "01-04-2010");
    EXPECT_EQ(ReplaceChr("01-04-2010", "", "/"), "01-04-2010");
    EXPECT_EQ(ReplaceChr("", "-", "/"), "");
    // A longer find text still replaces one character, where it begins.
    EXPECT_EQ(ReplaceChr("a--b", "--", "+"), "a+-b");
}

}  // namespace
