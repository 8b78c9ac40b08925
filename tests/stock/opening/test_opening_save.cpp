// The save of the opening stock: the codes of its batches, the rows it
// writes whole with their serials, the writes owed to the codes and masters
// files after the commit, duplicates and failures that leave nothing.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "core/context.h"
#include "opening_fixture.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/statement_cache.h"
#include "stock/opening/opening_save.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"

namespace {

using namespace stock::opening;
using opening_testing::OpeningFixture;
using testing_support::BoxRecorder;
namespace db = platform::db;

// Kinds 3 and 6 join the year digit and the serial: 1 and 12 become 0112 when filled to four
// places. With the company number switched on, newId leads instead, giving 2112. Kind 4 puts the
// year digit before six places of the serial, filled with zeros or cut to the first six, so
// 12345678 gives 1123456. For kinds 2, 7 and 5 no code is generated here.
TEST(OpeningCodes, EachStyleBuildsItsCode) {
    purchase::CodeStyle style;
    style.newId = 2;
    style.yearDigit = 1;
    struct Case {
        const char* kind;
        int companyNo;
        qint64 line, serial;
        const char* code;
    } cases[] = {{"3", 0, 1, 12, "0112"},
                 {"3", 1, 1, 12, "2112"},
                 {"6", 0, 1, 12, "0112"},
                 {"4", 0, 1, 12, "1000012"},
                 {"4", 0, 1, 12345678, "1123456"},
                 {"2", 0, 1, 12, ""},
                 {"7", 0, 1, 12, ""},
                 {"5", 0, 1, 12, ""}};
    for (const Case& c : cases) {
        style.strCodeStyle = c.kind;
        style.intCompNoInCode = static_cast<qint16>(c.companyNo);
        style.intBarPrefixOn = 1;  // never applied to opening stock
        style.strBarPrefix = "P";
        EXPECT_EQ(GenRetlCode(style, 0, c.line, c.serial), c.code) << c.kind << " " << c.serial;
    }
}

// The text has fixed places: a digit for the sale method, five characters for its percentage, then
// the same for wholesale. MU is 1 and DOMRP is 2, so 110.002 5.00 reads as 1, 10.00, 2 and a
// right-aligned 5.00. Method names match without regard to case or outer spaces, and a line
// without methods gives an empty text.
TEST(OpeningCodes, MethodsAndSerialsKeepTheirLayout) {
    OpStkLine line;
    EXPECT_EQ(RateMethodsText(line), "");
    line.set(kSaleMethod, "mu ");
    line.set(kSalePct, "10.00");
    line.set(kWSMethod, "DOMRP");
    line.set(kWSPct, "5.00");
    EXPECT_EQ(RateMethodsText(line), "110.002 5.00");
    // 100.00 has six characters. It is cut to five so that the wholesale digit keeps its place.
    line.set(kSalePct, "100.00");
    EXPECT_EQ(RateMethodsText(line).mid(1, 5), "100.0");
    // Serials are filled to four digits but never cut.
    EXPECT_EQ(SerialText(1), "0001");
    EXPECT_EQ(SerialText(58), "0058");
    EXPECT_EQ(SerialText(123456), "123456");
}

// Gives each test its own company with two products, and helpers that save lines through SaveOpStk
// and look at the result with SQL. The code style goes into the options when the fixture is
// constructed, before SetUp opens the year, so a test of another style needs a derived class and
// cannot switch it later.
class OpeningSave : public ::testing::Test {
  protected:
    explicit OpeningSave(QChar style = '3') : f(opening_testing::CodeStyleOptions(style)) {}

    void SetUp() override {
        // When this assertion fails gtest skips the test body, so no test runs without an open
        // working year.
        ASSERT_TRUE(testing_support::CompanyFixture::openWorkingYear(f.year.newId, f.year.oldId));
        core::ctx().dtYrStart = f.year.yearStart;
        soap = f.addProduct("Soap", "SP");
        // The product code is longer than the seven characters that style 1 takes from it, so the
        // cut can be seen.
        tea = f.addProduct("Tea", "AB12345678");
    }

    // The line has no key, so it is saved as a new one. The default figures keep the order of the
    // rates: 10, then 12, then the MRP of 15.
    OpStkLine lineOf(qint32 prdId, const QString& code, double qty = 2, double rate = 10) {
        OpStkLine l;
        l.set(kCode, code);
        l.set(kName, prdId == soap ? "Soap" : "Tea");
        l.set(kPrdId, QString::number(prdId));
        l.set(kUnit, "NOS");
        l.set(kUnitId, f.unitIdOf("NOS").toString());
        l.set(kQty, QString::number(qty));
        l.set(kRate, QString::number(rate));
        l.set(kMRP, "15");
        l.set(kSaleRate, "12");
        return l;
    }
    // A document learns of a removed key only when DelOpStkRow takes the line out. Removed lines
    // are therefore appended with their keys and then deleted from the bottom, which leaves the
    // rows of the wanted lines alone.
    OpStkSaveResult save(const QList<OpStkLine>& lines, const QStringList& removed = {}) {
        OpStkDocument doc;
        QList<OpStkLine> all = lines;
        for (const QString& key : removed) {
            OpStkLine gone;
            gone.set(kKey, key);
            gone.set(kPrdId, "1");
            all << gone;
        }
        doc.SetLines(all);
        for (int n = 0; n < removed.size(); ++n) DelOpStkRow(doc, doc.LastLineRow());
        return SaveOpStk(f.settings(), doc);
    }
    // A failed query marks the test as failed but does not stop it. If the row stays empty the
    // result is an invalid QVariant, which count() turns into 0.
    QVariant value(const QString& cn, const QString& sql, const QVariantList& values = {}) {
        QVariantList row;
        EXPECT_TRUE(db::selectFirstRow(cn, sql, values, &row));
        return row.value(0);
    }
    int count(const QString& cn, const QString& sql, const QVariantList& values = {}) {
        return value(cn, sql, values).toInt();
    }
    // The stored lines as Show gives them back, keyed.
    QList<OpStkLine> stored() {
        // Only the key, the product and the code come from the table; quantity, rate and the rest
        // are the defaults of lineOf, so saving these lines again resets other figures. The order
        // by key lets tests pick a line by its index.
        QList<OpStkLine> lines;
        QSqlQuery q;
        EXPECT_TRUE(db::select(db::cnYear,
                               "Select OpStkId, PrdId, trim(substr(PrdExt1, 1, 20)) from OpStk "
                               "order by OpStkId",
                               {}, &q));
        while (q.next()) {
            OpStkLine l = lineOf(q.value(1).toInt(), q.value(2).toString());
            l.set(kKey, q.value(0).toString());
            lines << l;
        }
        return lines;
    }

    OpeningFixture f;
    qint32 soap = 0, tea = 0;
};

TEST_F(OpeningSave, NewLinesGetKeysSerialsCodesAndTheirOtherRows) {
    // A row under another RefId that already holds serial 0057. The new lines must go on from it
    // with 0058 and 0059, although the query below reads RefId 1 alone.
    f.year.addOpeningStock(soap, 1, 1, 85, {{"PrdExt4", "0057"}, {"RefId", 2}});
    OpStkLine withMethods = lineOf(soap, "SP");
    withMethods.set(kSaleMethod, "MU");
    withMethods.set(kSalePct, "10.00");
    withMethods.set(kWSMethod, "DOMRP");
    withMethods.set(kWSPct, "5.00");
    const OpStkSaveResult saved = save({withMethods, lineOf(tea, "AB12345678")});
    ASSERT_TRUE(saved.saved) << saved.failure.error().description.toStdString();
    // saved speaks of the year file; laterFailure speaks of the writes to codes and masters that
    // follow its commit, so both need a check.
    EXPECT_TRUE(saved.laterFailure.ok());
    QSqlQuery q;
    ASSERT_TRUE(db::select(db::cnYear,
                           "Select OpStkId, DocId, RefId, SrNo, PrdExt4, PrdExt1, PrdExt2, "
                           "PackDate, ExpDate, NewId, OldId from OpStk where RefId = 1 order by "
                           "SrNo",
                           {}, &q));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
    EXPECT_EQ(q.value(1).toInt(), 85);
    EXPECT_EQ(q.value(3).toInt(), 1);
    EXPECT_EQ(q.value(4).toString(), "0058");
    // Under style 3 the typed SP is not used. The code is generated from the serial and stored
    // filled with spaces to 20 characters.
    EXPECT_EQ(q.value(5).toString(), QString("0058").leftJustified(20));
    EXPECT_EQ(q.value(6).toString(), "110.002 5.00");
    // An empty month is stored as 1901-01-01, not as null.
    EXPECT_TRUE(q.value(7).toString().startsWith("1901-01-01"));
    EXPECT_TRUE(q.value(8).toString().startsWith("1901-01-01"));
    EXPECT_EQ(q.value(9).toInt(), f.year.newId);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(4).toString(), "0059");
    EXPECT_EQ(q.value(6).toString(), "");
    // Codes under the opening kind at the year's first date, the general rates.
    EXPECT_EQ(count("cnCD",
                    "Select count(*) from CDMst where DocId = 85 and RetlCode in ('0058', '0059') "
                    "and DocDate like '2024-04-01%'"),
              2);
    EXPECT_EQ(count("cnMst",
                    "Select count(*) from PrtyWRate where PrdId = ? and ActId = 0 and RateDate "
                    "like '2024-04-01%' and SalRate = 12",
                    {soap}),
              1);
    // Writes owed to the other files wait in PendWrite; an empty table shows that they were
    // carried out.
    EXPECT_EQ(count("cnYear", "Select count(*) from PendWrite"), 0);
}

TEST_F(OpeningSave, ASecondSaveKeepsKeysSerialsAndCodes) {
    ASSERT_TRUE(save({lineOf(soap, "SP"), lineOf(tea, "")}).saved);
    const QList<OpStkLine> first = stored();
    const QVariant serials = value("cnYear", "Select group_concat(PrdExt4) from OpStk");
    // The lines now carry their keys, so each one updates its row. Without the keys they would be
    // added again with new serials and codes.
    ASSERT_TRUE(save(first).saved);
    EXPECT_EQ(value("cnYear", "Select group_concat(PrdExt4) from OpStk"), serials);
    EXPECT_EQ(stored().size(), 2);
    EXPECT_EQ(stored()[1].cell(kCode), first[1].cell(kCode));
    EXPECT_EQ(count("cnCD", "Select count(*) from CDMst"), 2);
}

// In SQL a null never equals the empty text, so a count of 2 proves that both the insert and the
// update store '' and not null.
TEST_F(OpeningSave, LinesWithoutARemarkStoreTheEmptyTextWhenAddedAndWhenSavedAgain) {
    ASSERT_TRUE(save({lineOf(soap, "SP"), lineOf(tea, "TE")}).saved);
    EXPECT_EQ(count("cnYear", "Select count(*) from OpStk where Rmk = ''"), 2);
    ASSERT_TRUE(save(stored()).saved);
    EXPECT_EQ(count("cnYear", "Select count(*) from OpStk where Rmk = ''"), 2);
}

TEST_F(OpeningSave, RemovedStoredLinesGoWithTheirCodesAndAnEmptyScreenSavesNothing) {
    ASSERT_TRUE(save({lineOf(soap, "SP"), lineOf(tea, "TE")}).saved);
    const QList<OpStkLine> lines = stored();
    ASSERT_TRUE(save({lines[0]}, {lines[1].cell(kKey)}).saved);
    EXPECT_EQ(count("cnYear", "Select count(*) from OpStk"), 1);
    EXPECT_EQ(count("cnCD", "Select count(*) from CDMst"), 1);
    // Rows are deleted by the keys of removed lines, not because a line is absent from the
    // document. An empty one therefore succeeds and leaves the stored row.
    ASSERT_TRUE(save({}).saved);
    EXPECT_EQ(count("cnYear", "Select count(*) from OpStk"), 1);
}

// Codes are compared with regard to case: x1 in row 2 is no duplicate of X1, so the pair found is
// rows 1 and 3. The check comes before any row is written.
TEST_F(OpeningSave, DuplicateCodesRefuseTheSaveNamingTheLaterLine) {
    OpStkDocument doc;
    doc.SetLines({lineOf(soap, "X1"), lineOf(tea, "x1"), lineOf(tea, "X1")});
    const OpStkSaveResult saved = SaveOpStk(f.settings(), doc);
    EXPECT_FALSE(saved.saved);
    EXPECT_EQ(saved.duplicateOf, 1);
    EXPECT_EQ(saved.duplicateRow, 3);
    EXPECT_EQ(count("cnYear", "Select count(*) from OpStk"), 0);
}

TEST_F(OpeningSave, ALockedYearSavesNothingAnywhereAndTellsTheNetworkBox) {
    // Shortens SQLite's wait for the lock to 50 ms, so the save fails soon.
    ASSERT_TRUE(db::exec(db::cnYear, "PRAGMA busy_timeout = 50"));
    db::PrivateConnection other(db::filePath(db::cnYear));
    // BEGIN IMMEDIATE takes the write lock at once, without a write, and holds it until the
    // rollback.
    ASSERT_TRUE(db::exec(other.name(), "BEGIN IMMEDIATE"));
    const OpStkSaveResult saved = save({lineOf(soap, "SP")});
    EXPECT_FALSE(saved.saved);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    ReportOpStkSaveFailure(saved);
    EXPECT_TRUE(boxes.last().prompt.startsWith("1. Someone else on network"));
    EXPECT_EQ(boxes.last().title, "Help message - Save bill after some time");
    ASSERT_TRUE(db::exec(other.name(), "ROLLBACK"));
    EXPECT_EQ(count("cnYear", "Select count(*) from OpStk"), 0);
    // The lock is on the year file alone. Empty tables in the other two show that nothing is
    // written there unless the year commits.
    EXPECT_EQ(count("cnCD", "Select count(*) from CDMst"), 0);
    EXPECT_EQ(count("cnMst", "Select count(*) from PrtyWRate"), 0);
}

class OpeningSaveTyped : public OpeningSave {
  protected:
    OpeningSaveTyped() : OpeningSave('5') {}
};

TEST_F(OpeningSaveTyped, TypedCodesAreTrimmedCutAndKeptInTheUserCodes) {
    // After the trim 26 letters are left, and the first 20, up to T, are stored.
    const QString longCode = "  ABCDEFGHIJKLMNOPQRSTUVWXYZ ";
    ASSERT_TRUE(save({lineOf(soap, longCode), lineOf(tea, "it's")}).saved);
    EXPECT_EQ(value("cnYear", "Select PrdExt1 from OpStk where PrdId = ?", {soap}).toString(),
              "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(count("cnMst", "Select count(*) from RtlCd where RtlCode = 'ABCDEFGHIJKLMNOPQRST'"),
              1);
    EXPECT_EQ(count("cnCD", "Select count(*) from CDMst where RetlCode = 'it''s'"), 1);
    // The same code on another product rewrites its row; removal keeps it.
    const QList<OpStkLine> lines = stored();
    ASSERT_TRUE(
        save({lineOf(tea, "it's", 4, 20)}, {lines[0].cell(kKey), lines[1].cell(kKey)}).saved);
    // Two rows remain: the long code, although its stock line is gone, and it's, whose quantity is
    // now 4 in place of 2.
    EXPECT_EQ(count("cnMst", "Select count(*) from RtlCd"), 2);
    EXPECT_EQ(value("cnMst", "Select Qty from RtlCd where RtlCode = 'it''s'").toDouble(), 4);
    // The new line holds the removed line's code, which stays in CDMst.
    EXPECT_EQ(count("cnCD", "Select count(*) from CDMst where RetlCode = 'it''s'"), 1);
}

}  // namespace

namespace {

class OpeningSaveStyle1 : public OpeningSave {
  protected:
    OpeningSaveStyle1() : OpeningSave('1') {}
};

TEST_F(OpeningSaveStyle1, CodesAreMadeOfTheProductCodeYearDigitAndLineKey) {
    // The year digit comes from this text, 01 giving 1, so it has to be set before the style is
    // read.
    ASSERT_TRUE(
        db::exec(db::cnSys, "Update OldMst set OldRes1 = '01' where OldId = ?", {f.year.oldId}));
    purchase::CodeStyle style;
    ASSERT_TRUE(purchase::ReadCodeStyle(f.year.newId, f.year.oldId, &style));
    EXPECT_EQ(style.yearDigit, 1);
    const qint32 ab = f.addProduct("Cups", "AB12");
    // Seven characters of the product code, filled with zeros on the left, then the year digit and
    // six places of the line key: 000AB12, 1 and 000123. The last argument, the serial, has no
    // part in it.
    EXPECT_EQ(GenRetlCode(style, ab, 123, 5), "000AB121000123");
    // Both parts are cut from the right: the product code to AB12345, the key 1234567 to 123456.
    EXPECT_EQ(GenRetlCode(style, tea, 1234567, 5), "AB123451123456");
    ASSERT_TRUE(save({lineOf(tea, "")}).saved);
    EXPECT_EQ(value("cnYear", "Select trim(PrdExt1) from OpStk").toString(), "AB123451000001");
}

class OpeningSaveStyle6 : public OpeningSave {
  protected:
    OpeningSaveStyle6() : OpeningSave('6') {}
};

// The typed code is trimmed and kept. Its line uses up a serial all the same, so the second line
// gets 0002. Unlike under style 5, the typed code does not go into RtlCd.
TEST_F(OpeningSaveStyle6, AMakersCodeIsKeptAndAnEmptyCellGetsAGeneratedOne) {
    ASSERT_TRUE(save({lineOf(soap, " 8901234 "), lineOf(tea, "")}).saved);
    EXPECT_EQ(
        value("cnYear", "Select group_concat(trim(PrdExt1)) from OpStk order by SrNo").toString(),
        "8901234,0002");
    EXPECT_EQ(count("cnMst", "Select count(*) from RtlCd"), 0);
}

}  // namespace
