// Purchases with MRP saved by another program on the same folder, killed at
// random points: every purchase is whole or absent, its lines coded by the
// product and the purchase, and once the program has started again the
// supplier's rate kept for the product once.

#include <QProcess>
#include <QSqlQuery>
#include <chrono>
#include <memory>

#include "core/company_options.h"
#include "platform/db.h"
#include "purchase/variants/basic_fixture.h"
#include "support/db_assert.h"
#include "support/killed_runs.h"

namespace {

using namespace std::chrono_literals;
namespace db = platform::db;
using testing_support::CompanyFixture;

// Runs a separate saving program on the test's own data folder, has it killed in the middle of its
// work, and then checks the tables it leaves. SetUp prepares the option, the year character, the
// product and the supplier before any program starts, and run passes their ids on. After the kills
// one more start with no saves lets the program finish what it still owed, and only then are the
// rows read. Whole means the header, two lines, two stock rows and a balanced posting.
class MrpSaveKill : public basic_testing::BasicLinesTest {
  protected:
    void SetUp() override {
        open(purchase::variants::kTaxInFooter, 3);
        // With this option on, a save owes the masters a supplier's rate, which the last check of
        // the test looks for.
        ASSERT_TRUE(core::WriteOptionChars(core::OptionString::NewRes1, {{3, u'1'}}));
        CompanyFixture::exec(CompanyFixture::systemFile(),
                             "Update OldMst set OldRes1 = '05' where OldId = ?", {oldId});
        shirt = product("Cotton Shirt", "SH1");
        party = supplier("Gupta Traders");
    }
    // The arguments go by position: year ids, party, product, number of saves and the kind of
    // purchase. ORVANE_HOME points the program at this test's folder, so both work on the same
    // databases. The caller owns the process.
    std::unique_ptr<QProcess> run(int saves) {
        const QStringList args{QString::number(newId), QString::number(oldId),
                               QString::number(party), QString::number(shirt),
                               QString::number(saves), QStringLiteral("mrp")};
        return testing_support::StartSavingProgram(QStringLiteral(ORVANE_RETAIL_PURCHASE_SAVER),
                                                   args, {{"ORVANE_HOME", folder.path()}},
                                                   QProcess::ForwardedErrorChannel);
    }
    // Gives -1 when no row comes back, which cannot be mistaken for a count of 0.
    static int number(const char* cn, const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q;
        EXPECT_TRUE(testing_support::Succeeded(db::select(QLatin1String(cn), sql, values, &q)));
        return q.next() ? q.value(0).toInt() : -1;
    }
    qint32 shirt = 0, party = 0;
};

TEST_F(MrpSaveKill, KilledAtRandomPointsEveryPurchaseIsWholeOrAbsent) {
    // 1000 saves are asked for in a run so that there is still work going on when the kill comes.
    const testing_support::KilledRuns runs =
        testing_support::SavesOfKilledRuns([this](int) { return run(1000); }, 5, 2, 20ms, 160ms);
    // With 0 saves the program only starts and ends. It must have finished before the tables are
    // read, as the rate is written by this start.
    std::unique_ptr<QProcess> restarted = run(0);
    ASSERT_TRUE(restarted->waitForFinished(10000));
    ASSERT_EQ(restarted->exitCode(), 0);
    QSqlQuery q;
    // The join finds only purchases that have a posting. One without it would be missing from this
    // list, and the count of all headers after the loop brings that to light.
    ASSERT_TRUE(testing_support::Succeeded(
        db::select(QLatin1String(db::cnYear),
                   "Select SPId, DocAmt from SP, File1 where SP.DocId = 134 and "
                   "File1.File1Id = (Select EngnFrTrnId from MdlsDefM where "
                   "EngnId = 1 and MdlFrTrnId = SP.SPId)",
                   {}, &q)));
    QList<int> purchases;
    while (q.next()) {
        const int spId = q.value(0).toInt();
        purchases << spId;
        SCOPED_TRACE(spId);
        // Both lines hold the same product and so share one code. For purchase 12 it is 0000SH1,
        // the year character 5 and 000012.
        const QString code = QStringLiteral("0000SH15%1").arg(spId, 6, 10, QLatin1Char('0'));
        EXPECT_EQ(number(db::cnYear,
                         "Select count(*) from SPDet where SPId = ? and RetlCode = ? and "
                         "QtyLbl = Qty",
                         {spId, code}),
                  2);
        EXPECT_EQ(number(db::cnYear,
                         "Select count(*) from SF2 where SF1Id = (Select EngnFrTrnId from "
                         "MdlsDefM where EngnId = 2 and MdlFrTrnId = ?)",
                         {spId}),
                  2);
        // Account 3 must carry the full amount of the document, in exactly one row.
        EXPECT_EQ(number(db::cnYear,
                         "Select count(*) from File2 F, File1 H where F.File1Id = H.File1Id and "
                         "F.ActId = 3 and F.Amt = H.DocAmt and H.File1Id = (Select EngnFrTrnId "
                         "from MdlsDefM where EngnId = 1 and MdlFrTrnId = ?)",
                         {spId}),
                  1);
    }
    // With no purchase at all the loop would pass without having checked anything.
    EXPECT_GT(purchases.size(), 0);
    EXPECT_EQ(number(db::cnYear, "Select count(*) from SP where DocId = 134"), purchases.size());
    // A save that the program reported before it was killed must still be there; being absent is
    // allowed only to those it did not report.
    for (const testing_support::SaveReport& saved : runs.saved)
        EXPECT_TRUE(purchases.contains(static_cast<int>(saved[0]))) << "reported " << saved[0];
    // The first three look for lines, stock rows and postings whose owner is gone. The last takes
    // the distinct numbers from all numbers, so 5 purchases with one number used twice would give
    // 1 and not 0.
    for (const char* sql :
         {"Select count(*) from SPDet where SPId not in (Select SPId from SP)",
          "Select count(*) from SF2 where SF1Id not in (Select SF1Id from SF1)",
          "Select count(*) from File1 where File1Id not in (Select EngnFrTrnId from MdlsDefM "
          "where EngnId = 1)",
          "Select count(*) - count(distinct DocNo) from SP where DocId = 134"})
        EXPECT_EQ(number(db::cnYear, sql), 0) << sql;
    // The rate the saves owed the masters, written once the program ran again.
    EXPECT_EQ(number(db::cnMst,
                     "Select count(*) from PrtyWRate where RateType = '2' and ActId = ? and "
                     "PrdId = ?",
                     {party, shirt}),
              1);
}

}  // namespace
