/*
 * Checks the helpers that shape printed text: padding and cutting to widths, folding memo lines,
 * spelling amounts in words and placing a text on a printer page. Expected strings are compared
 * character by character, so blanks at either end count. Some helpers also change the variable
 * they are given, and the tests then look at it after the call. Where a bad alignment raises a
 * message box, a BoxRecorder holds a queued answer for it.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QString>

#include "platform/msgbox.h"
#include "printing/text_layout.h"
#include "support/box_recorder.h"

using printing::AmountInWords;
using printing::PadText;
using testing_support::BoxRecorder;

namespace {

struct PadCase {
    int width;
    const char* text;
    int alignment;
    const char* result;
    const char* textAfter;  // the caller's variable afterwards
};

// Centring halves the spare columns and drops the remainder: 10 - 3 leaves 7, so 3 blanks go on
// each side and the result has 3 + 3 + 3 = 9 columns. Cutting keeps the leading characters
// whatever the alignment.
TEST(PadText, FieldsAreCutAndAlignedToTheStationeryWidths) {
    const PadCase cases[] = {
        {10, "abc", 2, "   abc   ", "abc"},  // odd centring: 9 columns, not 10
        {10, "abcd", 2, "   abcd   ", "abcd"},
        {5, "abcdefgh", 0, "abcde", "abcde"},  // cut, and the caller's text with it
        {5, "abcdefgh", 1, "abcde", "abcde"},
        {6, "ab", 0, "ab    ", "ab"},
        {6, "ab", 1, "    ab", "ab"},
        {3, "abc", 2, "abc", "abc"},
        {0, "abc", 0, "", ""},
    };
    for (const PadCase& c : cases) {
        QString text = c.text;
        EXPECT_EQ(PadText(c.width, text, c.alignment), c.result)
            << c.width << " " << c.text << " " << c.alignment;
        EXPECT_EQ(text, c.textAfter) << c.width << " " << c.text;
    }
    EXPECT_EQ(PadText(4, QStringLiteral("xy"), 1), "  xy");  // a temporary text
}

// Width 8 shortens abcdefghij to abcdefgh before alignment 3 is rejected, so the caller's variable
// changes although the result is empty. One answer is queued for each of the two boxes.
TEST(PadText, BadAlignmentIsReportedAfterTheCut) {
    BoxRecorder boxes;
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    QString text = "abcdefghij";
    EXPECT_EQ(PadText(8, text, 3), "");
    EXPECT_EQ(text, "abcdefgh");
    QString wide = "abc";
    EXPECT_EQ(printing::PadTextWide(4, wide, -1), "");
    // The loop below would pass without checking anything if no box had come up, so the count has
    // to stop the test first.
    ASSERT_EQ(boxes.boxes().size(), 2);
    for (const platform::BoxRequest& box : boxes.boxes()) {
        EXPECT_EQ(box.prompt, "Alignment value is wrong 0=Left , 1=Right , 2=Center");
        EXPECT_EQ(box.title, "Error");
        EXPECT_EQ(platform::iconOf(box.style), platform::vbCritical);
    }
}

// The width counts pairs of columns: 4 gives 8 characters. For right alignment abc first gets one
// blank to make its length even, then 8 - 4 = 4 more go in front. At width 2 the eight letters
// exceed 4 columns and still come back whole, whereas PadText would cut them.
TEST(PadTextWide, OddTextsGetABlankOnTheSideAwayFromTheAlignment) {
    QString right = "abc";
    EXPECT_EQ(printing::PadTextWide(4, right, 1), "     abc");
    EXPECT_EQ(right, " abc");
    QString left = "abc";
    EXPECT_EQ(printing::PadTextWide(3, left, 0), "abc   ");
    EXPECT_EQ(left, "abc ");
    QString centred = "ab";
    EXPECT_EQ(printing::PadTextWide(4, centred, 2), "   ab   ");
    QString tooLong = "abcdefgh";
    EXPECT_EQ(printing::PadTextWide(2, tooLong, 0), "abcdefgh");
}

// An overlong text keeps its leading characters, so 123 at width 2 gives 12 and not 23. The fill
// is repeated once per missing character: 4 - 1 = 3 times ab makes a result of 7 characters.
TEST(Fill, LeadingAndTrailingFills) {
    EXPECT_EQ(printing::PadLeftFill(2, "7", "0"), "07");
    EXPECT_EQ(printing::PadLeftFill(2, "123", "0"), "12");
    EXPECT_EQ(printing::PadLeftFill(4, "7", "ab"), "ababab7");  // a long fill repeats whole
    EXPECT_EQ(printing::PadRightFill(15, "LPT1", " "), "LPT1           ");
    EXPECT_EQ(printing::PadRightFill(3, "abcdef", "x"), "abc");
    EXPECT_EQ(printing::PadRightFill(3, "abc", "x"), "abc");
}

// The carriage return turns into the blank and a line feed right behind it disappears. A line feed
// on its own is left in place.
TEST(CrLfToSpace, MemoLinesBecomeOneLine) {
    QString memo = QStringLiteral("abc\r\ndef\r\nghi");
    EXPECT_EQ(printing::CrLfToSpace(memo), "abc def ghi");
    EXPECT_EQ(memo, "abc def ghi");
    QString endsInCr = QStringLiteral("abc\r");
    EXPECT_EQ(printing::CrLfToSpace(endsInCr), "abc ");
    QString plain = QStringLiteral("a\nb");
    EXPECT_EQ(printing::CrLfToSpace(plain), "a\nb");
}

struct WordsCase {
    double amount;
    int mode;
    const char* words;
};

// Zero is answered before the mode is looked at, so mode 5 gives the zero text for 0 and the error
// text for 10. An amount like 0.001 is not zero but rounds to nothing, which leaves just the
// currency word and its blank.
TEST(AmountInWords, IndianAndInternationalForms) {
    const WordsCase cases[] = {
        {25, 0, "Rupees Twenty-Five"},
        {40, 0, "Rupees Forty"},
        {44.44, 0, "Rupees Forty-Four And Paise Forty-Four"},
        {79, 0, "Rupees Seventy-Nine"},
        {100, 0, "Rupees One Hundred"},
        {1500, 0, "Rupees One Thousand Five Hundred"},
        {20000, 0, "Rupees Twenty Thousand"},
        {100000, 0, "Rupees One Lakh"},
        {1000000, 0, "Rupees Ten Lakh"},
        {2005000, 0, "Rupees Twenty Lakh Five Thousand"},
        {14000040, 0, "Rupees One Crore Forty Lakh Forty"},
        {999999999.99, 0,
         "Rupees Ninety-Nine Crore Ninety-Nine Lakh Ninety-Nine Thousand Nine Hundred "
         "Ninety-Nine And Paise Ninety-Nine"},
        {105025.50, 0, "Rupees One Lakh Five Thousand Twenty-Five And Paise Fifty"},
        {12345678.05, 0,
         "Rupees One Crore Twenty-Three Lakh Forty-Five Thousand Six Hundred Seventy-Eight And "
         "Paise Five"},
        {10.05, 0, "Rupees Ten And Paise Five"},
        {10.5, 0, "Rupees Ten And Paise Fifty"},
        {0.5, 0, "Paise Fifty"},
        {-12.75, 0, "Negative Rupees Twelve And Paise Seventy-Five"},
        {0.001, 0, "Rupees "},
        {0, 0, "Zero Ruppes"},
        {0, 5, "Zero Ruppes"},
        {10, 5, "Conversion Value is incorrect"},
        {1234567, 1, " One Million Two Hundred Thirty-Four Thousand Five Hundred Sixty-Seven"},
        {100000, 1, " One Hundred Thousand"},
        {12.5, 1, " Twelve and Fifty"},
        {0.25, 1, " Twenty-Five"},
        {44.44, 1, " Forty-Four and Forty-Four"},
        // Paise to two decimals, halves to the even neighbour.
        {10.005, 0, "Rupees Ten"},
        {10.015, 0, "Rupees Ten And Paise Two"},
        // Paise that round to a whole rupee carry into the rupees.
        {10.995, 0, "Rupees Eleven"},
        {0.999, 0, "Rupees One"},
        {99999.999, 0, "Rupees One Lakh"},
        // Large amounts keep every digit and their paise.
        {123456789012.34, 0,
         "Rupees One Kharab Twenty-Three Arab Forty-Five Crore Sixty-Seven Lakh Eighty-Nine "
         "Thousand Twelve And Paise Thirty-Four"},
        // Above the Kharab the leading digits count Kharabs.
        {10000000000000.0, 0, "Rupees One Hundred Kharab"},
        {12345678901234.0, 0,
         "Rupees One Hundred Twenty-Three Kharab Forty-Five Arab Sixty-Seven Crore Eighty-Nine "
         "Lakh One Thousand Two Hundred Thirty-Four"},
        {1e16, 0, "Conversion Value is incorrect"},  // beyond the currency type
    };
    for (const WordsCase& c : cases)
        EXPECT_EQ(AmountInWords(c.amount, c.mode), c.words) << c.amount << " mode " << c.mode;
}

// Whatever the amount, no misspelt forty, no blank after a hyphen and never
// two blanks in a row, in either form.
TEST(AmountInWords, RandomAmountsReadCleanly) {
    // The fixed seed repeats the same amounts on each run. They go from 0 to 9999999999.99, which
    // reaches the Arab group but not the Kharab.
    QRandomGenerator random(57);
    for (int n = 0; n < 10000; ++n) {
        const double amount = static_cast<double>(random.bounded(Q_INT64_C(1000000000000))) / 100.0;
        for (int mode : {0, 1}) {
            const QString words = AmountInWords(amount, mode);
            ASSERT_FALSE(words.contains(QLatin1String("Fourty"))) << amount << words.toStdString();
            ASSERT_FALSE(words.contains(QLatin1String("- "))) << amount << words.toStdString();
            ASSERT_FALSE(words.contains(QLatin1String("  "))) << amount << words.toStdString();
            ASSERT_FALSE(words.endsWith(QLatin1Char('-'))) << amount << words.toStdString();
        }
    }
}

// The group builders start their words with a blank, and all zeros yield an empty string.
// DigitWord depends on the place in its second argument: 4 is Forty in place 5 but Four in place
// 3. A lone 1 in place 2 gives nothing, while 12 there gives Twelve.
TEST(AmountInWords, WordBuilders) {
    EXPECT_EQ(printing::NumWordsIndian("20000"), " Twenty Thousand");
    EXPECT_EQ(printing::NumWordsIndian("1915"), " One Thousand Nine Hundred Fifteen");
    EXPECT_EQ(printing::NumWordsIndian("1200000000000"), " Twelve Kharab");
    EXPECT_EQ(printing::NumWordsIndian("000"), "");
    EXPECT_EQ(printing::NumWordsIntl("1000001"), " One Million One");
    EXPECT_EQ(printing::DigitWord(4, 5), "Forty");
    EXPECT_EQ(printing::DigitWord(12, 2), "Twelve");
    EXPECT_EQ(printing::DigitWord(4, 3), "Four");
    EXPECT_EQ(printing::DigitWord(1, 2), "");
    EXPECT_EQ(printing::DigitWord(12, 1), "");
}

// At 10 units a character abc is 30 wide. In a field from 100 to 200 it starts at 200 - 30 = 170
// when right-aligned and at 100 + 70 / 2 = 135 when centred. Twelve characters are cut to 9, since
// ten would fill the width exactly and the text must stay below it. Cut text starts at the left
// edge, even with right alignment.
TEST(FitPrinterText, NarrowTextsArePlacedWideOnesCut) {
    printing::PrinterPoint printer;
    printer.textWidth = [](const QString& text) { return 10.0 * text.size(); };
    EXPECT_EQ(printing::FitPrinterText(printer, 100, 100, "abc", 1, 40), "abc");
    EXPECT_DOUBLE_EQ(printer.currentX, 170);  // flush with the right edge
    EXPECT_DOUBLE_EQ(printer.currentY, 40);
    EXPECT_EQ(printing::FitPrinterText(printer, 100, 100, "abc", 2, 50), "abc");
    EXPECT_DOUBLE_EQ(printer.currentX, 135);
    EXPECT_EQ(printing::FitPrinterText(printer, 100, 100, "abcdefghijkl", 1, 60), "abcdefghi");
    EXPECT_DOUBLE_EQ(printer.currentX, 100);
    EXPECT_DOUBLE_EQ(printer.currentY, 60);

    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    EXPECT_EQ(printing::FitPrinterText(printer, 0, 100, "abc", 7, 0), "");
    EXPECT_EQ(boxes.last().prompt, printing::AlignmentMessage());
}

}  // namespace
