// The settings the counter window reads from its option strings.

#include <gtest/gtest.h>

#include "sales/bill_document.h"
#include "sales/counter_modes.h"
#include "sales/counter_settings.h"

namespace {

using namespace sales;

// Feeds made-up option strings to SettingsFromStrings and checks the fields it fills, then checks
// the table of counter modes and the headings and column kinds of the line grid. The helper gives
// a string of zeros with one character changed, so an expectation depends on a single position.
// Positions count from one and must lie within the length.
QString withCharAt(int position, QChar c, int length = 50) {
    QString s(length, '0');
    s[position - 1] = c;
    return s;
}

TEST(CounterSettings, AnEmptyExt1GivesTheElseValues) {
    const CounterSettings s = SettingsFromStrings("", "", "", 135);
    EXPECT_FALSE(s.blnNoPrdDrop);
    EXPECT_EQ(s.intPackEntry, 0);
    EXPECT_EQ(s.intSManTop, 1);
    EXPECT_EQ(s.strSManReq, "0");
    // Ten characters end before positions 18 and 28, so both settings take their else values
    // although every character present is '1'.
    const CounterSettings short10 = SettingsFromStrings("1111111111", "", "", 135);
    EXPECT_EQ(short10.intSManTop, 1);
    EXPECT_FALSE(short10.blnNoPrdDrop);
}

TEST(CounterSettings, Ext1Positions) {
    EXPECT_TRUE(SettingsFromStrings(withCharAt(18, '1'), "", "", 135).blnNoPrdDrop);
    EXPECT_EQ(SettingsFromStrings(withCharAt(26, '1'), "", "", 135).intPackEntry, 1);
    EXPECT_EQ(SettingsFromStrings(withCharAt(28, '0'), "", "", 135).intSManTop, 0);
    // Here a character that is no digit falls to the else value 1, whereas the print mode below
    // reads a letter as 0.
    EXPECT_EQ(SettingsFromStrings(withCharAt(28, 'x'), "", "", 135).intSManTop, 1);
    EXPECT_EQ(SettingsFromStrings(withCharAt(29, '1'), "", "", 135).strSManReq, "1");
}

TEST(CounterSettings, ALetterReadsZeroAndTheCreditInvoiceHasItsOwnPrintMode) {
    EXPECT_EQ(SettingsFromStrings("", withCharAt(35, 'A'), "", 135).intPrnMode, 0);
    EXPECT_EQ(SettingsFromStrings("", withCharAt(35, '2'), "", 135).intPrnMode, 2);
    // Document 141 takes its print mode from position 26 of the third string and ignores the '2'
    // at position 35; document 135 does the reverse and leaves intPrnModeCr at 0.
    const CounterSettings credit =
        SettingsFromStrings("", withCharAt(35, '2'), withCharAt(26, '3', 37), 141);
    EXPECT_EQ(credit.intPrnMode, 0);
    EXPECT_EQ(credit.intPrnModeCr, 3);
    EXPECT_EQ(SettingsFromStrings("", "", withCharAt(26, '3', 37), 135).intPrnModeCr, 0);
}

TEST(CounterSettings, NewResPositions) {
    // Eight characters and nine zeros put the 'A' at position 18, the '1' at 23 and the '2' at 25;
    // the first '2' is at position 6. The rate method is kept both as the letter and as a number,
    // where 'A' reads 0.
    const CounterSettings s =
        SettingsFromStrings("", "00000200" + QString(9, '0') + "A00001020000000000000000000000000",
                            withCharAt(24, '1', 37), 135);
    EXPECT_EQ(s.strCodeStyle, "2");
    EXPECT_EQ(s.strRateMethod, "A");
    EXPECT_EQ(s.intRateMethod, 0);
    EXPECT_EQ(s.intUpGenRate, 1);
    EXPECT_EQ(s.intTaxSys, 2);
    EXPECT_EQ(s.intSalVoucher, 1);
    EXPECT_EQ(SettingsFromStrings("", "", withCharAt(37, '1', 37), 135).intDateProtect, 1);
}

TEST(CounterModes, EachModeItsKindAndCaption) {
    const struct {
        int decide;
        int docId;
        const char* caption;
        bool account;
    } cases[] = {
        {1, 135, "Sales Counter - New bill", false},
        {2, 142, "Sales Return - New bill", true},
        {3, 196, "Stock Transfer Out - New bill", false},
        {8, 10, "Delivery Challan POS - New bill", true},
        {9, 82, "Shortage of Stock POS - New bill", false},
        {10, 141, "Sales invoice POS - New bill", true},
    };
    for (const auto& c : cases) {
        const CounterMode& mode = ModeOfDecide(c.decide);
        EXPECT_EQ(mode.docId, c.docId);
        EXPECT_STREQ(mode.newBillCaption, c.caption);
        EXPECT_EQ(ShowsAccount(c.docId), c.account);
        // Looks the mode up the other way, so the two directions must agree.
        EXPECT_EQ(DecideOfDocId(c.docId), c.decide);
    }
}

TEST(LineGrid, HeadingsAndColumnKinds) {
    const QStringList headings = GridFormatString().split('|');
    // An assertion, because the headings are indexed up to 18 below.
    ASSERT_EQ(headings.size(), 22);
    // The blanks that pad a heading are part of the format, since a grid format string sets column
    // widths by text length and '>' aligns to the right.
    EXPECT_EQ(headings[2].size(), 90);
    EXPECT_EQ(headings[9], ">Rate              ");
    EXPECT_EQ(headings[18].size(), 33);
    EXPECT_EQ(KindOfColumn(colRetlCode), ColKind::Text);
    EXPECT_EQ(KindOfColumn(colSManCode), ColKind::Number);
    EXPECT_EQ(KindOfColumn(colCommCode), ColKind::List);
    EXPECT_EQ(KindOfColumn(colAmount), ColKind::NotTyped);
    EXPECT_EQ(KindOfColumn(colFirstRate), ColKind::Number);
}

}  // namespace
