// Purchase vouchers saved by another program on the same folder, killed at
// random points: every voucher is whole or absent, and every posting
// balances, its footer discount and tax on their own accounts.

#include <QSqlQuery>

#include "basic_fixture.h"
#include "killed_saves.h"
#include "platform/db.h"

namespace {

using namespace std::chrono_literals;
namespace db = platform::db;

// Starts a separate program that saves vouchers into the fixture's folder, has it killed while it
// runs, then checks the vouchers found there. SetUp() must first store the product, the party and
// the tax accounts, because their ids go to the program on its command line or are read by it from
// the shared folder. Each surviving voucher then passes through expectWhole(), which follows its
// links in MdlsDefM to its accounts and stock.
class VoucherSaveKill : public basic_testing::BasicLinesTest {
  protected:
    void SetUp() override {
        open(purchase::variants::kTaxInFooter);
        soap = product("Lux Soap", "LX1");
        party = supplier("Gupta Traders");
        const qint32 set = basic_testing::AddRow(
            db::cnSet, "TaxSet1", "TaxSet1Id",
            {{"NewId", newId}, {"OldId", oldId}, {"DocId", 8}, {"TaxDt", "2024-04-01 00:00:00"}});
        for (int valType : {1, 2})
            basic_testing::AddRow(
                db::cnSet, "TaxSet2", "TaxSet2Id",
                {{"TaxSet1Id", set},
                 {"ValType", valType},
                 {"StaxType", ""},
                 {"ValActId", supplier(QStringLiteral("Account %1").arg(valType), 9)}});
    }
    std::unique_ptr<QProcess> start(int saves) {
        return testing_support::StartSavingProgram(
            QStringLiteral(ORVANE_RETAIL_PURCHASE_SAVER),
            {QString::number(newId), QString::number(oldId), QString::number(party),
             QString::number(soap), QString::number(saves), QStringLiteral("voucher")},
            {{QStringLiteral("ORVANE_HOME"), folder.path()}}, QProcess::ForwardedErrorChannel);
    }
    // Gives -1 when no row is found, which no count can be. A voucher without its posting thus
    // fails the balance check: the sum over no lines reads as 0, the missing DocAmt as -1.
    static double number(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q;
        EXPECT_TRUE(
            testing_support::Succeeded(db::select(QLatin1String(db::cnYear), sql, values, &q)));
        return q.next() ? q.value(0).toDouble() : -1;
    }
    void expectWhole(int spId) {
        SCOPED_TRACE(spId);
        // EngnId 1 links a voucher to its File1 posting and EngnId 2 to its SF1 stock; the
        // placeholder takes the SPId in each query that uses this text.
        const QString posting = QStringLiteral(
            "(Select EngnFrTrnId from MdlsDefM where EngnId = 1 and MdlFrTrnId = ?)");
        EXPECT_EQ(number("Select count(*) from SPDet where SPId = ?", {spId}), 2);
        EXPECT_EQ(number("Select count(*) from SF2 where SF1Id = (Select EngnFrTrnId from MdlsDefM "
                         "where EngnId = 2 and MdlFrTrnId = ?)",
                         {spId}),
                  2);
        EXPECT_EQ(number("Select group_concat(ChqNo, '') from (Select ChqNo from File2 where "
                         "File1Id = " +
                             posting + " order by ChqNo)",
                         {spId}),
                  67);
        // The party's credit equals the debits less the other credits.
        EXPECT_NEAR(number("Select Sum(Case ActEffect When '1' Then Amt Else -Amt End) from File2 "
                           "where File1Id = " +
                               posting,
                           {spId}),
                    number("Select DocAmt from File1 where File1Id = " + posting, {spId}), 0.001);
    }
    qint32 soap = 0, party = 0;
};

TEST_F(VoucherSaveKill, KilledAtRandomPointsEveryVoucherIsWholeOrAbsentAndBalanced) {
    // The runs share one folder, so each program saves on top of what the killed one before it
    // left.
    const testing_support::KilledRuns runs =
        testing_support::SavesOfKilledRuns([this](int) { return start(1000); }, 5, 2, 20ms, 160ms);
    for (int spId : basic_testing::DocumentsAfterKills(runs, 8)) expectWhole(spId);
}

}  // namespace
