/*
 * Checks how a purchase line gets its batch serial and its retail code. GetRetailCode builds a
 * code from the company's CodeStyle; MakeLineCode adds the rest: it picks or keeps the serial,
 * takes typed codes where the style allows them, and puts Z in front of a code that another
 * document holds. A BatchSerials object belongs to one save: it starts from the largest serial of
 * the year and counts on from there, so the lines of a save have to share it. Style 7 also draws
 * on the Series table, whose changes are undone if the save is.
 */
#include <gtest/gtest.h>

#include "core/retail_codes.h"
#include "purchase/save/batch_serial.h"
#include "purchase/save/retail_code.h"
#include "purchase/save/save_fixture.h"
#include "support/box_recorder.h"

using namespace purchase;
using purchase_testing::SaveTest;
using testing_support::BoxRecorder;
using testing_support::Succeeded;
namespace db = platform::db;

namespace {

const qint16 kPurchase = 134;

class RetailCode : public SaveTest {
  protected:
    void SetUp() override { openCompany(); }

    // The style is held as text and as a number, and both are set from one character so that they
    // agree. The code lengths and the company number and prefix switches are left for the test to
    // set.
    CodeStyle styleOf(const QString& character, int yearDigit = 3) const {
        CodeStyle style;
        style.newId = newId;
        style.oldId = oldId;
        style.strCodeStyle = character;
        style.intCodeStyle = static_cast<qint16>(character.toInt());
        style.yearDigit = yearDigit;
        return style;
    }
    // A line of purchase A/9 of the party; serial and code cell as given.
    LineCodeInput lineOf(qint32 prdId, qint32 lineKey, const QString& serial = QString(),
                         const QString& codeCell = QString()) const {
        // A/9 is the line's own document. Codes held under A/9 are its own, while those held under
        // another prefix or number count as taken.
        LineCodeInput line;
        line.source.partyId = 40;
        line.source.prdId = prdId;
        line.source.rate = 10;
        line.source.mrp = 20;
        line.source.lineKey = lineKey;
        line.source.serial = serial;
        line.codeCell = codeCell;
        line.docPref = QStringLiteral("A");
        line.docNo = 9;
        line.docId = kPurchase;
        return line;
    }
    // The code held by a saved document of the code database.
    static void holdCode(const QString& code, const QString& pref, qint32 no) {
        // The prefix and number decide whether a later MakeLineCode sees the code as its own or as
        // another document's.
        ASSERT_TRUE(core::SaveBarCode(kPurchase, QDate(2024, 5, 1), pref, no, 1, "Soap", code, 1,
                                      "Pcs", 10, 20, 18, 0, 0, "VAT", 5, 0, 0));
    }
};

TEST_F(RetailCode, PaddingFillsOrCuts) {
    // The width is exact: short text is filled on the named side, while long text loses its end in
    // both functions. "ABCDEFGHIJ" at width 7 becomes "ABCDEFG".
    EXPECT_EQ(PadCodeLeft(7, "AB12", "0"), "000AB12");
    EXPECT_EQ(PadCodeLeft(7, "ABCDEFGHIJ", "0"), "ABCDEFG");
    EXPECT_EQ(PadCodeLeft(3, "ABC", "0"), "ABC");
    EXPECT_EQ(PadCodeLeft(0, "ABC", "0"), "");
    EXPECT_EQ(PadCodeRight(5, "AB", "*"), "AB***");
    EXPECT_EQ(PadCodeRight(2, "ABCD", "*"), "AB");
}

TEST_F(RetailCode, Style1IsProductCodeYearDigitAndLineKey) {
    const qint32 shortCode = addProduct("Soap", "AB12");
    const qint32 longCode = addProduct("Oil", "ABCDEFGHIJ");
    const CodeStyle style = styleOf("1", 3);
    // The parts are seven characters of product code, one year digit and six of line key:
    // "000AB12", "3" and "000057".
    EXPECT_EQ(GetRetailCode(style, {0, shortCode, 10, 20, 57, ""}), "000AB123000057");
    EXPECT_EQ(GetRetailCode(style, {0, longCode, 10, 20, 57, ""}), "ABCDEFG3000057");
    // A line key of seven digits is cut like any other part and keeps its first six, 123456.
    EXPECT_EQ(GetRetailCode(style, {0, shortCode, 10, 20, 1234567, ""}), "000AB123123456");
}

TEST_F(RetailCode, Styles3To7FromTheSerial) {
    struct Case {
        const char* what;
        QString style;
        int yearDigit;
        qint16 compNo, prefixOn;
        QString serial;
        QString expected;
    };
    // Style 3 puts the year digit before the serial, the company number before that and the prefix
    // in front, then fills with zeros to four characters: 2 and 5 give "25" and so "0025". A
    // longer result is not cut, as "2123456" shows. Style 7 takes only the last three characters
    // of its serial, "004", behind the year digit.
    const Case cases[] = {
        {"style 3, short", "3", 2, 0, 0, "5", "0025"},
        {"style 3, company number", "3", 2, 1, 0, "5", "0125"},
        {"style 3, company number and prefix", "3", 2, 1, 1, "5", "P125"},
        {"style 3, long serial", "3", 2, 0, 0, "123456", "2123456"},
        {"style 6 as style 3, filled after the prefix", "6", 2, 0, 1, "5", "0P25"},
        {"style 4", "4", 1, 1, 1, "123", "1000123"},
        {"style 7", "7", 3, 0, 0, "000012004", "3004"},
        {"style 7, company number", "7", 3, 1, 0, "000012004", "13004"},
        {"style 5 generates none", "5", 3, 0, 0, "5", ""},
    };
    for (const Case& c : cases) {
        CodeStyle style = styleOf(c.style, c.yearDigit);
        // The company number is fixed at 1, so the expected codes do not depend on the id the
        // fixture's company received.
        style.newId = 1;
        style.intCompNoInCode = c.compNo;
        style.intBarPrefixOn = c.prefixOn;
        style.strBarPrefix = "P";
        EXPECT_EQ(GetRetailCode(style, {0, 1, 10, 20, 57, c.serial}), c.expected) << c.what;
    }
}

TEST_F(RetailCode, Style2ReusesACodeOrTakesTheNextRateNumber) {
    const qint32 party = addParty("Mehta Agencies", "7");
    const qint32 product = addProduct("Soap", "12");
    CodeStyle style = styleOf("2");
    // The lengths split the code into product, party and rate number: "0012", "007" and "01".
    style.prdCdLen = 4;
    style.prtyCdLen = 3;
    style.rateCdLen = 2;
    const CodeSource first{party, product, 10, 20, 1, ""};
    EXPECT_EQ(GetRetailCode(style, first), "001200701");

    addLine(addDocument(kPurchase, "A", 1, party), product, 10, 20, "001200701");
    EXPECT_EQ(GetRetailCode(style, first), "001200701") << "same party, product, rate and MRP";
    // The product and party are known but the rate is not, so the next rate number, 02, is used.
    EXPECT_EQ(GetRetailCode(style, {party, product, 11, 20, 2, ""}), "001200702");
    EXPECT_EQ(GetRetailCode(style, {party, product, 10, 25, 2, ""}), "001200702")
        << "another MRP is another rate";

    // Earlier rate numbers 1, 2 (bought twice) and 4: the gap is taken.
    const qint32 second = addDocument(kPurchase, "A", 2, party);
    addLine(second, product, 11, 20, "001200702");
    addLine(second, product, 11, 20, "001200702");
    addLine(addDocument(kPurchase, "A", 3, party), product, 14, 20, "001200704");
    // Numbers 1, 2 and 4 are in use, so rate 13 gets 03, the lowest free one. The second line with
    // 02 makes no difference.
    EXPECT_EQ(GetRetailCode(style, {party, product, 13, 20, 5, ""}), "001200703");
    // Another party's lines and other kinds of document do not count.
    addLine(addDocument(kPurchase, "A", 4, addParty("Other", "8")), product, 13, 20, "001200803");
    addLine(addDocument(197, "T", 1, party), product, 13, 20, "001200703");
    EXPECT_EQ(GetRetailCode(style, {party, product, 13, 20, 5, ""}), "001200703");
}

TEST_F(RetailCode, AFailedReadIsShownAndTold) {
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // With the masters database closed, the product's code cannot be read.
    db::close(db::cnMst);
    db::Result result;
    // The code is still built, with seven zeros where the product code would stand: "0000000",
    // "3", "000057". The caller learns of the failure through result.
    EXPECT_EQ(GetRetailCode(styleOf("1", 3), {0, 1, 10, 20, 57, ""}, &result), "00000003000057");
    EXPECT_FALSE(result.ok());
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Get Retail Code) "));
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbExclamation);
}

TEST_F(RetailCode, FailuresOfSerialsAndUniquenessAreTold) {
    BoxRecorder boxes;
    // Three answers are queued because the test expects three boxes in all.
    boxes.answer(platform::vbOK).answer(platform::vbOK).answer(platform::vbOK);
    db::close(db::cnCD);
    db::Result unique;
    BatchSerials serials(newId, oldId);
    addProduct("Soap", "AB12");
    // With the code database closed, nobody can tell whether the code is taken, so it is returned
    // without a Z and the error is left in unique. The line's filled code cell lets it keep serial
    // 5.
    EXPECT_EQ(MakeLineCode(styleOf("1", 3), serials, lineOf(1, 57, "5", "x"), &unique).code,
              "000AB123000057");
    EXPECT_FALSE(unique.ok());

    db::close(db::cnYear);
    db::Result serial;
    // When the year cannot be read, the serial passed in comes back unchanged.
    EXPECT_EQ(GetBatchSerial(styleOf("3"), serials, "12", &serial), "12");
    EXPECT_FALSE(serial.ok());
    ASSERT_EQ(boxes.boxes().size(), 3);
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Generating product code) "));
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbInformation);
}

TEST_F(RetailCode, CodesHeldByAnotherDocumentGetZ) {
    const qint32 product = addProduct("Soap", "AB12");
    // Key 57 has its plain code taken. Key 58 has both the plain code and the one with Z taken, by
    // two documents, one of them holding it twice.
    holdCode("000AB123000057", "B", 3);
    holdCode("Z000AB123000058", "B", 3);
    holdCode("Z000AB123000058", "B", 3);
    holdCode("000AB123000058", "C", 4);
    beginSave();
    BatchSerials serials(newId, oldId);
    const CodeStyle style = styleOf("1", 3);
    EXPECT_EQ(MakeLineCode(style, serials, lineOf(product, 57)).code, "Z000AB123000057");
    // A Z is added until the code is free: the plain code belongs to C/4 and the one with a single
    // Z to B/3, so two are needed.
    EXPECT_EQ(MakeLineCode(style, serials, lineOf(product, 58)).code, "ZZ000AB123000058");
    EXPECT_EQ(MakeLineCode(style, serials, lineOf(product, 59)).code, "000AB123000059");
}

TEST_F(RetailCode, TypedCodesStayUnderStyles5To7) {
    beginSave();
    BatchSerials serials(newId, oldId);
    const QString typed25 = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    // A typed code is cut to 20 characters, so the 25 letters end at T.
    for (const QString style : {"5", "6", "7"})
        EXPECT_EQ(MakeLineCode(styleOf(style), serials, lineOf(1, 1, "", typed25)).code,
                  "ABCDEFGHIJKLMNOPQRST")
            << style.toStdString();
    // Style 5 has no code of its own to offer, so an empty cell stays empty.
    EXPECT_EQ(MakeLineCode(styleOf("5"), serials, lineOf(1, 1)).code, "");
    // Style 1 makes its own code whatever the line shows.
    addProduct("Soap", "AB12");
    EXPECT_EQ(MakeLineCode(styleOf("1"), serials, lineOf(1, 57, "4", typed25)).code,
              "000AB123000057");
}

// What the scanner sends is trimmed, so codes are stored trimmed; a cut
// never leaves half of a character of two UTF-16 units.
TEST_F(RetailCode, TypedCodesAreTrimmedAndCutWithoutSplittingACharacter) {
    beginSave();
    BatchSerials serials(newId, oldId);
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 units
    const QString nineteen = "ABCDEFGHIJKLMNOPQRS";
    // The limit of 20 counts UTF-16 units. Nineteen letters and the emoji make 21, so a plain cut
    // would leave half of it, and the whole character goes instead; eighteen letters and the emoji
    // make exactly 20 and stay. Blanks are trimmed before the cut, or the three leading ones would
    // use up part of the limit.
    const struct {
        QString typed, stored;
    } cases[] = {
        {"  AB12\t ", "AB12"},
        {nineteen + smile + "Z", nineteen},  // the emoji at units 20 and 21
        {nineteen.left(18) + smile + "Z", nineteen.left(18) + smile},  // it fits whole
        {"   " + nineteen + "T" + smile, nineteen + "T"},
        {"    ", ""},  // blanks alone are no code
    };
    for (const auto& c : cases) {
        const QString made = MakeLineCode(styleOf("5"), serials, lineOf(1, 1, "", c.typed)).code;
        EXPECT_EQ(made, c.stored) << c.typed.toStdString();
        // Half a character cannot be encoded in UTF-8, so the encoded forms are compared too.
        EXPECT_EQ(made.toUtf8(), c.stored.toUtf8());
    }
    // Called directly in this way, TypedCode trims but does not cut: the result is 21 units long.
    EXPECT_EQ(TypedCode("  " + nineteen + smile + "  ", true), nineteen + smile);
}

TEST_F(RetailCode, AnEmptyCodeNeverBecomesZ) {
    // Another document holds an empty code, which would call for a Z if empty codes were checked
    // like others.
    holdCode("", "B", 3);
    beginSave();
    BatchSerials serials(newId, oldId);
    EXPECT_EQ(MakeLineCode(styleOf("5"), serials, lineOf(1, 1)).code, "");
}

TEST_F(RetailCode, SerialsContinueTheLargestOfOpeningStockAndLines) {
    // Opening stock keeps its serial in PrdExt4. Its 41 is above the 17 read from the line added
    // below, so the first new serial is 42.
    testing_support::RateFixture::insertRow(
        "cnYear", "OpStk", "OpStkId",
        {{"NewId", newId}, {"OldId", oldId}, {"PrdId", 1}, {"PrdExt4", "41"}});
    const qint32 spId = addDocument(kPurchase, "A", 1, 40);
    addLine(spId, 1, 10, 20, "X1", "000017004");  // a style-7 serial reads as 17
    addLine(spId, 1, 10, 20, "X2", "9abc");
    beginSave();
    BatchSerials serials(newId, oldId);
    const CodeStyle style = styleOf("3", 2);
    EXPECT_EQ(MakeLineCode(style, serials, lineOf(1, 1)).serial, "42");
    // The second line gets 43 although no line with 42 has been written, because the counter lives
    // in serials. The code is year digit 2 and serial 43, filled to "0243".
    const LineCode next = MakeLineCode(style, serials, lineOf(1, 2));
    EXPECT_EQ(next.serial, "43");
    EXPECT_EQ(next.code, "0243");
    // An edited line keeps its serial and so its code.
    const LineCode edited = MakeLineCode(style, serials, lineOf(1, 3, "17", "217"));
    EXPECT_EQ(edited.serial, "17");
    EXPECT_EQ(edited.code, "0217");
    // A line shown without its code gets a new serial.
    EXPECT_EQ(MakeLineCode(style, serials, lineOf(1, 3, "17", "")).serial, "44");

    // Lines written by a save count as the next save reads the year.
    addLine(spId, 1, 10, 20, "X3", "60");
    // A new object reads the year again. It finds the 60 written above, while 42 to 44 were handed
    // out but not written to a line.
    BatchSerials nextSave(newId, oldId);
    EXPECT_EQ(nextSave.Next(), 61);
}

TEST_F(RetailCode, AnUnchangedStyle1LineKeepsItsCode) {
    addProduct("Soap", "AB12");
    holdCode("000AB123000057", "A", 9);  // the line's own code, saved before
    beginSave();
    BatchSerials serials(newId, oldId);
    // The code is held, but by A/9, the line's own document, so it gets no Z and a repeated save
    // leaves it alone.
    const LineCode kept =
        MakeLineCode(styleOf("1", 3), serials, lineOf(1, 57, "5", "000AB123000057"));
    EXPECT_EQ(kept.code, "000AB123000057");
    EXPECT_EQ(kept.serial, "5");
}

TEST_F(RetailCode, Style7LinesOfOneSaveGetDifferentFourCharacterCodes) {
    beginSave();
    BatchSerials serials(newId, oldId);
    const CodeStyle style = styleOf("7", 3);
    const LineCode first = MakeLineCode(style, serials, lineOf(1, 1));
    const LineCode second = MakeLineCode(style, serials, lineOf(1, 2));
    // A style 7 serial has six digits of running number and three characters of series. The code
    // uses only the series, so the series has to move on for each new line or both codes would be
    // the same.
    EXPECT_EQ(first.serial, "000001001");
    EXPECT_EQ(second.serial, "000002002");
    EXPECT_EQ(first.code, "3001");
    EXPECT_EQ(second.code, "3002");
    // The table keeps one row with the last series used, updated by the second line and not added
    // to.
    EXPECT_EQ(value("cnYear", "Select LastNo from Series").toString(), "002");
    EXPECT_EQ(count("cnYear", "Select count(*) from Series"), 1);
    // A line that has its series keeps it.
    EXPECT_EQ(MakeLineCode(style, serials, lineOf(1, 1, "000001001", "")).serial, "000001001");
    // The series commits into the save: undone with it.
    year->rollback();
    EXPECT_EQ(count("cnYear", "Select count(*) from Series"), 0);
}

TEST_F(RetailCode, AYearWithoutTheSeriesTableGetsOne) {
    // The table is dropped before the save begins, so MakeLineCode has to create it and starts
    // from the first series, 001.
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear, "Drop table Series")));
    beginSave();
    BatchSerials serials(newId, oldId);
    EXPECT_EQ(MakeLineCode(styleOf("7", 3), serials, lineOf(1, 1)).code, "3001");
}

TEST_F(RetailCode, TheSeriesStepsThroughDigitsThenCapitals) {
    // Each position runs from 0 to 9 and then A to Z before it carries to the left: "009" goes to
    // "00A" and "00Z" to "010". After "ZZZ" the series starts over at "001", as it does for an
    // empty or unreadable last value.
    const std::pair<QString, QString> steps[] = {
        {"", "001"},    {"001", "002"}, {"009", "00A"}, {"00Z", "010"},
        {"0ZZ", "100"}, {"ZZY", "ZZZ"}, {"ZZZ", "001"}, {"bad!", "001"},
    };
    for (const auto& [last, next] : steps)
        EXPECT_EQ(NextCodeSeries(last), next) << last.toStdString();
}

TEST_F(RetailCode, TheCodeStyleIsReadFromTheCompanyAndYear) {
    // Settings are single characters at fixed positions. Index 5 of NewRes1 is the style, and the
    // Q at index 16 of NewRes2 is the prefix. The two characters set to 1, at index 45 of NewRes1
    // and index 15 of NewRes2, are the switches expected as 1 below.
    QString newRes1(50, QLatin1Char('0'));
    newRes1[5] = QLatin1Char('2');
    newRes1[45] = QLatin1Char('1');
    testing_support::CompanyFixture::exec(
        testing_support::CompanyFixture::systemFile(),
        "Update NewMst set NewRes1 = ?, NewRes2 = ? where NewId = ?",
        {newRes1, QString(15, QLatin1Char('0')) + "1Q", newId});
    // The year digit comes from the year's own row: "04" is read as 4.
    testing_support::CompanyFixture::exec(testing_support::CompanyFixture::systemFile(),
                                          "Update OldMst set OldRes1 = '04' where OldId = ?",
                                          {oldId});
    // The three lengths used by style 2 come from the settings database, not from the company row;
    // the different values 4, 3 and 2 would show a mix-up between them.
    testing_support::RateFixture::insertRow(
        "cnSet", "CodeSet", "CodeSetId",
        {{"NewId", newId}, {"PrdCdLen", 4}, {"PrtyCdLen", 3}, {"RateCdLen", 2}});
    CodeStyle style;
    ASSERT_TRUE(Succeeded(ReadCodeStyle(newId, oldId, &style)));
    EXPECT_EQ(style.strCodeStyle, "2");
    EXPECT_EQ(style.intCodeStyle, 2);
    EXPECT_EQ(style.intCompNoInCode, 1);
    EXPECT_EQ(style.intBarPrefixOn, 1);
    EXPECT_EQ(style.strBarPrefix, "Q");
    EXPECT_EQ(style.yearDigit, 4);
    EXPECT_EQ(style.prdCdLen, 4);
    EXPECT_EQ(style.prtyCdLen, 3);
    EXPECT_EQ(style.rateCdLen, 2);
}

}  // namespace
