// The data side of the opening balances: the special accounts, the totals
// and difference, the lookups by code and name, and the save.

#include <gtest/gtest.h>

#include "opening_balances_fixture.h"

namespace {

using namespace opening_balances_testing;
using namespace account_masters;

using OpeningBalances = OpeningBalancesTest;

// The second call finds both accounts present and must succeed without adding to them, so the
// count stays at 2.
TEST_F(OpeningBalances, SpecialAccountsAreCreatedOnceWhenMissing) {
    ASSERT_TRUE(Succeeded(AddOpBalActs(scope)));
    ASSERT_TRUE(Succeeded(AddOpBalActs(scope)));
    EXPECT_EQ(scalar(db::cnMst, "Select count(*) from ActMst where ActId in (13, 14)").toInt(), 2);
    // Joining the columns checks them in one comparison. In SQL a Null in any of them would make
    // the whole text Null, so this also shows that each one is filled.
    EXPECT_EQ(scalar(db::cnMst,
                     "Select ActName || '|' || ActType || '|' || ActGrpId || '|' || ActUsrCode1 "
                     "from ActMst where ActId = 13")
                  .toString(),
              "Opening Balance Difference|ASST|19|OPBDIF");
    EXPECT_EQ(scalar(db::cnMst, "Select ActName || '|' || ActUsrCode1 from ActMst where ActId = 14")
                  .toString(),
              "Closing Stock Value|CLSTK");
}

TEST_F(OpeningBalances, ANewYearHasNoLinesNoStockAndNoDifference) {
    QList<OpBalLine> lines;
    // Starts with a value that cannot be right, so the empty text below proves that the call wrote
    // it.
    QString stock = "x";
    ASSERT_TRUE(Succeeded(LoadOpBalLines(scope, &lines)));
    ASSERT_TRUE(Succeeded(LoadSavedStockValue(scope, &stock)));
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(stock, "");
    const OpBalTotals t = CalcOpBalTotals(lines, 0);
    EXPECT_EQ(t.debit, 0);
    EXPECT_EQ(t.credit, 0);
    EXPECT_EQ(t.difference, 0);
}

// Debits, credits and stock; the difference and the rows 13 and 14 written.
struct SaveCase {
    double debit, credit, stock;
    // Credit less debit less stock, the amount that brings the year to zero: 100 - 50 - 80 = -30
    // in the first case. A positive figure is a debit row for account 13, a negative one a credit
    // row.
    double difference;
    // Written as account:amount:remark, in the form opBalRows gives. A difference of zero has no
    // row here, nor does a stock of zero or less.
    QStringList specialRows;
};

// The six cases cover a difference of either sign, with and without stock, a difference of zero,
// and a negative stock. They run in one scope, so each save also has to replace the rows of the
// case before.
TEST_F(OpeningBalances, SaveWritesTheDifferenceAndStockRowsSoTheYearSumsToZero) {
    const QList<SaveCase> cases = {
        {50, 100, 80, -30, {"13:-30:", "14:80:"}},
        {100, 50, 0, -50, {"13:-50:"}},
        {50, 100, 0, 50, {"13:50:"}},
        {100, 20, 80, -160, {"13:-160:", "14:80:"}},
        {50, 130, 80, 0, {"14:80:"}},
        {50, 30, -20, 0, {}},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(QString("%1/%2/%3").arg(c.debit).arg(c.credit).arg(c.stock).toStdString());
        const QList<OpBalLine> lines = {line(kiran, c.debit, false, "old dues"),
                                        line(mehta, c.credit, true)};
        EXPECT_DOUBLE_EQ(CalcOpBalTotals(lines, c.stock).difference, c.difference);
        ASSERT_TRUE(Succeeded(SaveOpBal(scope, lines, c.stock)));
        // Credits are stored as negative amounts, so Mehta's 100 is expected as -100. The special
        // rows follow the entered lines.
        QStringList expected = {QString("%1:%2:old dues").arg(kiran).arg(c.debit),
                                QString("%1:%2:").arg(mehta).arg(-c.credit)};
        expected << c.specialRows;
        EXPECT_EQ(opBalRows(), expected);
        // The stored rows sum to zero unless the stock is negative. Such a stock counts in the
        // difference but gets no row: with 50, 30 and -20 the difference is 30 - 50 + 20 = 0, and
        // the rows add up to 50 - 30 = 20, the stock with its sign turned.
        EXPECT_NEAR(scalar(db::cnYear, "Select Sum(OpAmt) from OpBal").toDouble(),
                    c.stock < 0 ? -c.stock : 0, 1e-9);
    }
}

TEST_F(OpeningBalances, SavedRowsCarryTheYearStampsAndLoadBackWithoutTheSpecialRows) {
    ASSERT_TRUE(Succeeded(AddOpBalActs(scope)));
    ASSERT_TRUE(Succeeded(
        SaveOpBal(scope, {line(mehta, 100, true, "advance"), line(kiran, 50, false)}, 80)));
    // The four rows are the two entered lines, the difference (100 - 50 - 80 = -30) and the stock.
    // Putting the stamps in the condition means a wrong stamp on any row lowers the count.
    EXPECT_EQ(scalar(db::cnYear,
                     "Select count(*) from OpBal where SttsId = '1' and DocPref = '' and DocNo = 0 "
                     "and DocDate = '2024-04-01' and LocId = 1")
                  .toInt(),
              4);
    QList<OpBalLine> lines;
    QString stock;
    ASSERT_TRUE(Succeeded(LoadOpBalLines(scope, &lines)));
    ASSERT_TRUE(Succeeded(LoadSavedStockValue(scope, &stock)));
    // Rows 13 and 14 are left out on loading. If they came back as lines, the next save would take
    // them for entered balances.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].actId, mehta);
    EXPECT_EQ(lines[0].code, "meh");
    EXPECT_EQ(lines[0].name, "Mehta Agencies");
    // Stored as -100, the amount loads as a positive figure with the credit flag set, which is the
    // form SaveOpBal takes.
    EXPECT_EQ(lines[0].amount, 100);
    EXPECT_TRUE(lines[0].credit);
    EXPECT_EQ(lines[0].remark, "advance");
    EXPECT_FALSE(lines[1].credit);
    EXPECT_EQ(stock, "80.00");
}

TEST_F(OpeningBalances, SaveReplacesOnlyThisYearsRowsAndSkipsLinesWithoutAccount) {
    const qint16 otherYear = companies.addYear(newId, QDate(2025, 4, 1), QDate(2026, 3, 31));
    // The two scopes share the company and differ in oldId alone, so a save that deleted by
    // company would lose the other year's rows.
    OpBalScope other = scope;
    other.oldId = otherYear;
    ASSERT_TRUE(Succeeded(SaveOpBal(other, {line(kiran, 10, false)}, 0)));
    ASSERT_TRUE(Succeeded(SaveOpBal(scope, {line(kiran, 10, false)}, 0)));
    // Account 0 stands for a line with no account chosen. Its 40 is neither written nor counted:
    // the difference is 10 - 0 = 10, where counting it would give 10 - 40 = -30.
    ASSERT_TRUE(Succeeded(SaveOpBal(scope, {line(0, 40, false), line(mehta, 10, true)}, 0)));
    EXPECT_EQ(opBalRows(), (QStringList{QString("%1:-10:").arg(mehta), "13:10:"}));
    // The other year keeps Kiran's row and its own difference row.
    EXPECT_EQ(scalar(db::cnYear, "Select count(*) from OpBal where OldId = ?", {otherYear}).toInt(),
              2);
}

TEST_F(OpeningBalances, SaveRecordsTheOpeningStockAtEntryRatesInOneStkSetRow) {
    // The value is the sum of quantity times rate: 2 x 10.5 + 3 x 4 = 33. The entry of 7 added
    // later brings it to 40.
    addOpStk(2, 10.5);
    addOpStk(3, 4);
    QString value;
    ASSERT_TRUE(Succeeded(OpeningStockValue(scope, &value)));
    EXPECT_EQ(value, "33.00");
    // The stock argument is 0, yet StkSet must receive 33 and later 40. That figure comes from the
    // stock entries, apart from the value typed for the balances.
    ASSERT_TRUE(Succeeded(SaveOpBal(scope, {}, 0)));
    addOpStk(1, 7);
    // The second save must update the StkSet row of this company and year, not add another beside
    // it.
    ASSERT_TRUE(Succeeded(SaveOpBal(scope, {}, 0)));
    EXPECT_EQ(scalar(db::cnSet, "Select count(*) from StkSet where NewId = ? and OldId = ?",
                     {newId, oldId})
                  .toInt(),
              1);
    EXPECT_EQ(scalar(db::cnSet, "Select OpStkValBS from StkSet").toDouble(), 40);
}

TEST_F(OpeningBalances, NoOpeningStockMeansAnEmptyValueAndZeroInStkSet) {
    QString value = "x";
    ASSERT_TRUE(Succeeded(OpeningStockValue(scope, &value)));
    EXPECT_EQ(value, "");
    ASSERT_TRUE(Succeeded(SaveOpBal(scope, {}, 0)));
    EXPECT_EQ(scalar(db::cnSet, "Select OpStkValBS from StkSet").toDouble(), 0);
}

// The texts with quotes would match accounts if they were spliced into the SQL. They are expected
// to be looked up as plain text and to find nothing.
TEST_F(OpeningBalances, AccountsAreFoundByTrimmedCodeOrNameWithoutRegardToCase) {
    struct Case {
        bool byCode;
        QString text;
        qint32 expected;  // 0: not found
    };
    const QList<Case> cases = {
        {true, " kir ", kiran},
        {true, "MEH", mehta},
        {true, "XYZ", 0},
        {true, "' or 1=1 --", 0},
        {false, "kiran stores", kiran},
        {false, "Nobody", 0},
        {false, "x' or ActName like '%", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        OpBalAccount account;
        // Starts as true, so a lookup that finds nothing has to clear it.
        bool found = true;
        ASSERT_TRUE(Succeeded(c.byCode ? FindAccountByCode(newId, c.text, &account, &found)
                                       : FindAccountByName(newId, c.text, &account, &found)));
        EXPECT_EQ(found, c.expected != 0);
        EXPECT_EQ(account.actId, c.expected);
    }
}

TEST_F(OpeningBalances, AFailedSaveLeavesTheSavedRowsAsTheyWere) {
    ASSERT_TRUE(Succeeded(SaveOpBal(scope, {line(kiran, 10, false)}, 0)));
    const QStringList before = opBalRows();
    // The trigger refuses just the row for account 14. The save below has a stock of 80 and so
    // needs that row, which makes it fail part way.
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear,
                                   "Create Trigger NoStock Before Insert on OpBal When "
                                   "NEW.ActId = 14 Begin Select Raise(Abort, 'refused'); End")));
    const db::Result r = SaveOpBal(scope, {line(mehta, 10, true)}, 80);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(ClassifySaveFailure(r.error()), OpBalSaveFailure::Other);
    // Kiran's row is back although the save replaces the year's rows, so the delete and the
    // inserts must stand or fall together.
    EXPECT_EQ(opBalRows(), before);
}

TEST_F(OpeningBalances, SaveFailuresAreToldApartForTheirMessages) {
    db::DbError busy;
    busy.number = 5;
    busy.busy = true;
    // This error and the next have the same number and description. The detail text is all that
    // separates them, so the classification has to read it.
    db::DbError none;
    none.number = 1;
    none.description = "The data could not be read or saved.";
    none.detail = "cannot commit - no transaction is active";
    db::DbError other;
    other.number = 1;
    other.description = "The data could not be read or saved.";
    other.detail = "disk I/O error";
    // A default error, as a successful call leaves it, counts as no failure.
    EXPECT_EQ(ClassifySaveFailure({}), OpBalSaveFailure::None);
    EXPECT_EQ(ClassifySaveFailure(busy), OpBalSaveFailure::Busy);
    EXPECT_EQ(ClassifySaveFailure(none), OpBalSaveFailure::NoTransaction);
    EXPECT_EQ(ClassifySaveFailure(other), OpBalSaveFailure::Other);
}

}  // namespace
