// The reader of typed and pasted figures: a text is a number whole or it is
// refused, and no figure beyond what whole paise hold exactly is taken.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/footer_boxes.h"
#include "core/typed_numbers.h"
#include "support/box_recorder.h"
#include "support/figure_texts.h"

namespace {

using core::ReadTypedNumber;
using Kind = core::TypedNumber::Kind;

TEST(TypedNumbers, ATextIsReadWholeOrRefused) {
    struct Case {
        const char* text;
        Kind kind;
        double value;
    } cases[] = {
        {"1000", Kind::Number, 1000},
        {"12.50", Kind::Number, 12.5},
        {"12.", Kind::Number, 12},
        {".5", Kind::Number, 0.5},
        {" 7 ", Kind::Number, 7},
        {"250\n", Kind::Number, 250},  // a cell copied with its line end
        {"-3", Kind::Number, -3},
        {"+3", Kind::Number, 3},
        {"1,000", Kind::Number, 1000},
        {"1,00,000", Kind::Number, 100000},
        {"12,34,567.25", Kind::Number, 1234567.25},
        {"1,000,000", Kind::Number, 1000000},
        {"1e3", Kind::Number, 1000},
        {"5e-400", Kind::Number, 0},
        {"", Kind::Empty, 0},
        {"  ", Kind::Empty, 0},
        {"12abc", Kind::NotANumber, 0},
        {"3-", Kind::NotANumber, 0},
        {"2\n5", Kind::NotANumber, 0},
        {"2 5", Kind::NotANumber, 0},
        {".", Kind::NotANumber, 0},
        {"1.2.3", Kind::NotANumber, 0},
        {"12/5", Kind::NotANumber, 0},
        {"10,00", Kind::NotANumber, 0},
        {"1,0000", Kind::NotANumber, 0},
        {",100", Kind::NotANumber, 0},
        {"1,000,00,000", Kind::NotANumber, 0},
        {"inf", Kind::NotANumber, 0},
        {"nan", Kind::NotANumber, 0},
        {"0x10", Kind::NotANumber, 0},
        {"\u0967\u0966", Kind::NotANumber, 0},  // digits of another script
        {"99999999999.99", Kind::Number, 99999999999.99},
        {"-99999999999.99", Kind::Number, -99999999999.99},
        {"100000000000", Kind::TooLarge, 0},
        {"99999999999999999999", Kind::TooLarge, 0},
        {"1e308", Kind::TooLarge, 0},
        {"1e309", Kind::TooLarge, 0},
        {"-1e309", Kind::TooLarge, 0},
    };
    for (const Case& c : cases) {
        const core::TypedNumber read = ReadTypedNumber(QString::fromUtf8(c.text));
        EXPECT_EQ(read.kind, c.kind) << c.text;
        EXPECT_EQ(read.value, c.value) << c.text;
    }
}

TEST(TypedNumbers, AWorkedOutFigureFitsOnlyWithinTheLargestFigure) {
    EXPECT_TRUE(core::FigureFits(core::kLargestFigure));
    EXPECT_TRUE(core::FigureFits(-core::kLargestFigure));
    EXPECT_FALSE(core::FigureFits(1e11));
    EXPECT_FALSE(core::FigureFits(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(core::FigureFits(std::nan("")));
    // Whole paise of the largest figure, and of a thousand of them added,
    // are held exactly.
    EXPECT_LT(core::kLargestFigure * 100 * 900, std::ldexp(1.0, 53));
}

TEST(TypedNumbers, ARefusedTextShowsItsBoxAndAnEmptyOneIsTaken) {
    testing_support::BoxRecorder boxes;
    double value = -1;
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(core::TakeTypedNumber("12abc", &value));
    EXPECT_EQ(boxes.last().prompt,
              "\"12abc\" is not a number. Type the figure in digits, with a point before the "
              "paise.");
    EXPECT_EQ(boxes.last().title, "Validation message");
    EXPECT_EQ(boxes.last().style, platform::vbInformation);
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(core::TakeTypedNumber("1e309", &value));
    EXPECT_EQ(boxes.last().prompt, "1e309 is too large. A figure can be at most 99999999999.99.");
    EXPECT_TRUE(core::TakeTypedNumber(" ", &value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(core::TakeTypedNumber("1,00,000", &value));
    EXPECT_EQ(value, 100000);
    EXPECT_EQ(boxes.boxes().size(), 2);
}

// A figure held to its rule: below zero and a fraction of a count are
// refused with their box, as a text that is no number is.
TEST(TypedNumbers, AFigureIsHeldToItsRule) {
    using core::FigureRule;
    const struct {
        const char* text;
        FigureRule rule;
        const char* refusal;  // null: taken
        double value;
    } cases[] = {
        {"-5", FigureRule::AnySign, nullptr, -5},
        {"-5", FigureRule::NotNegative, "\"-5\" is below zero. The figure here is 0 or more.", 0},
        {"-5", FigureRule::WholeCount, "\"-5\" is below zero. The figure here is 0 or more.", 0},
        {"0.005", FigureRule::NotNegative, nullptr, 0.005},
        {"0.005", FigureRule::WholeCount,
         "\"0.005\" is not a whole number. Type a count without a fraction.", 0},
        {"1,000", FigureRule::WholeCount, nullptr, 1000},
        {"2.0", FigureRule::WholeCount, nullptr, 2},
        {"-5", FigureRule::SignedWholeCount, nullptr, -5},
        {"-0.5", FigureRule::SignedWholeCount,
         "\"-0.5\" is not a whole number. Type a count without a fraction.", 0},
        {"", FigureRule::WholeCount, nullptr, 0},
        {"12abc", FigureRule::NotNegative,
         "\"12abc\" is not a number. Type the figure in digits, with a point before the paise.", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        testing_support::BoxRecorder boxes;
        if (c.refusal) boxes.answer(platform::vbOK);
        double value = -1;
        EXPECT_EQ(core::TakeTypedFigure(c.text, c.rule, &value), c.refusal == nullptr);
        if (c.refusal) {
            EXPECT_EQ(boxes.last().prompt, c.refusal);
            EXPECT_EQ(boxes.last().title, "Validation message");
        } else {
            EXPECT_EQ(value, c.value);
        }
    }
}

// Where the keys take no sign, a minus pasted is refused with its box; a
// figure of 0 and an empty text are taken.
TEST(TypedNumbers, ANegativeFigureIsRefusedWhereNoSignIsTyped) {
    testing_support::BoxRecorder boxes;
    double value = -1;
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(core::TakeTypedNumber("-5", &value, core::Sign::NotBelowZero));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(boxes.last().prompt, testing_support::BelowZeroBox("-5"));
    EXPECT_TRUE(core::TakeTypedNumber("-0", &value, core::Sign::NotBelowZero));
    EXPECT_TRUE(core::TakeTypedNumber("", &value, core::Sign::NotBelowZero));
    EXPECT_TRUE(core::TakeTypedNumber("-5", &value, core::Sign::Any));
    EXPECT_EQ(value, -5);
    EXPECT_EQ(boxes.boxes().size(), 1);
}

// The footer boxes read each text whole before a save: a refused text, a
// minus, or a net beyond the largest figure stops it with its box, and the
// box refused is named; a figure taken is the one the box shows.
TEST(FooterFigures, EachBoxIsReadWholeBeforeASave) {
    using testing_support::FigureText;
    std::vector<FigureText> texts = testing_support::RefusedFigureTexts();
    texts.push_back(testing_support::NegativeFigureText());
    for (const FigureText& t : testing_support::TakenFigureTexts()) texts.push_back(t);
    for (const FigureText& t : texts) {
        SCOPED_TRACE(t.text.toStdString());
        testing_support::BoxRecorder boxes;
        core::FooterBoxes footer;
        footer.text[core::fbAOVal] = t.text;
        if (!t.taken) boxes.answer(platform::vbOK);
        int refused = -2;
        EXPECT_EQ(footer.typedFiguresTaken(100, &refused), t.taken);
        if (t.taken) {
            // The box shows two decimals once left, and works from them.
            EXPECT_DOUBLE_EQ(footer.num(core::fbAOVal), t.text == "0.005" ? 0.01 : t.figure);
            EXPECT_TRUE(boxes.boxes().isEmpty());
            continue;
        }
        EXPECT_EQ(refused, core::fbAOVal);
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, t.box);
    }
}

TEST(FooterFigures, ANetBeyondTheLargestFigureIsRefused) {
    testing_support::BoxRecorder boxes;
    core::FooterBoxes footer;
    footer.text[core::fbSTaxVal] = "99999999999";
    footer.text[core::fbAOVal] = "99999999999";
    boxes.answer(platform::vbOK);
    int refused = -2;
    EXPECT_FALSE(footer.typedFiguresTaken(0, &refused));
    EXPECT_EQ(refused, -1);
    EXPECT_EQ(boxes.last().prompt, testing_support::kWorkedOutTooLarge);
}

// A box left shows its figure with two decimals; a refused text stays as
// typed, so that the box shows what the save refuses.
TEST(FooterFigures, ALeftBoxShowsItsFigureOrTheRefusedText) {
    core::FooterBoxes footer;
    footer.text[core::fbDiscVal] = "1,000";
    footer.text[core::fbAOVal] = "12abc";
    core::FormatLeftBox(footer, core::fbDiscVal);
    core::FormatLeftBox(footer, core::fbAOVal);
    EXPECT_EQ(footer.text[core::fbDiscVal], "1000.00");
    EXPECT_EQ(footer.text[core::fbAOVal], "12abc");
}

}  // namespace
