// A program saving payments and cash deposits, killed at random points:
// every voucher is whole or absent with its lines, the persons behind its
// lines, its notes counted and its bill-wise records; every posting
// balances; the commission entry's amount follows its payment; and every
// voucher reported saved is there under its own number.

#include <gtest/gtest.h>

#include <memory>

#include "support/killed_runs.h"
#include "voucher_fixture.h"

namespace payment_deposit_kills {

using namespace voucher_testing;
using namespace std::chrono_literals;
using testing_support::SaveReport;

// "saved <File1Id> <DocNo>"
constexpr int kFile1Id = 0, kDocNo = 1, kKeys = 2;

// The parent process prepares one payment tied to a commission entry, and the killed program gets
// its id along with the accounts to use. The checks then run on the shared data folder after the
// kills.
class PaymentDepositProgram : public VoucherTest {
  protected:
    void SetUp() override {
        VoucherTest::SetUp();
        accounts::VoucherSaveRequest request;
        request.profile = &accounts::PaymentProfile();
        request.doc = receipt(kCash, 2, {{customerA, 150}}, "T");
        const auto first = accounts::SaveVoucher(request);
        ASSERT_TRUE(first.saved());
        commission = first.file1Id;
        // The commission is entered with the payment's own amount, 150, so the two agree before
        // the first kill. The tie needs the payment's id and therefore comes after the save.
        tieToCommission(commission, "2024-06-12", 150);
    }

    std::unique_ptr<QProcess> start() {
        return testing_support::StartSavingProgram(
            QStringLiteral(PAYMENT_DEPOSIT_SAVE_LOOP),
            {folder.path(), QString::number(newId), QString::number(oldId), "10000", "K",
             QString::number(bank), QString::number(customerA), QString::number(customerB),
             QString::number(person), QString::number(commission)});
    }

    // Rows that break a voucher's wholeness, by what they break.
    void expectEveryVoucherWhole() {
        // Each query counts offenders, and zero passes. The T payment and the deposits, DocId 62,
        // have one line and the program's payments have three. A deposit must have exactly two
        // File4 rows and a program's payment exactly one File3 row, so a duplicate fails just as a
        // missing row does. Amounts may differ by up to 0.001, which absorbs rounding in stored
        // fractions.
        const QList<QPair<const char*, QString>> broken = {
            {"vouchers without their lines",
             "Select count(*) from File1 f where (Select count(*) from File2 l where l.File1Id = "
             "f.File1Id) <> case when f.DocPref = 'T' or f.DocId = '62' then 1 else 3 end"},
            {"lines without a voucher",
             "Select count(*) from File2 where File1Id not in (Select File1Id from File1)"},
            {"payments without the person behind their line",
             "Select count(*) from File1 f where f.DocId = '68' and f.DocPref <> 'T' and (Select "
             "count(*) from File3 p where p.File1Id = f.File1Id) <> 1"},
            {"deposits without their notes",
             "Select count(*) from File1 f where f.DocId = '62' and (Select count(*) from File4 n "
             "where n.File1Id = f.File1Id) <> 2"},
            {"notes without a deposit",
             "Select count(*) from File4 where File1Id not in (Select File1Id from File1)"},
            {"customer lines without their bill-wise record",
             QString("Select count(*) from File2 l, File1 f where f.File1Id = l.File1Id and "
                     "f.DocId = '68' and l.ActId = %1 and not exists (Select 1 from AgA1 a where "
                     "a.File1Id = l.File1Id and a.ActId = l.ActId and a.DocId = 68) and not "
                     "exists (Select 1 from AgA2 a where a.File1Id = l.File1Id and a.ActId = "
                     "l.ActId and a.DocId = 68)")
                 .arg(customerA)},
            {"bill-wise items without a payment",
             "Select count(*) from AgA1 where DocId = 68 and File1Id not in (Select File1Id from "
             "File1)"},
            {"adjustments without a payment",
             "Select count(*) from AgA2 where DocId = 68 and File1Id not in (Select File1Id from "
             "File1)"},
            {"a commission that is not its payment's amount",
             "Select count(*) from CommEnt c, MdlsDefM m, File1 f where m.MdlId = 17 and "
             "m.MdlFrTrnId = c.CommEntId and f.File1Id = m.EngnFrTrnId and abs(c.Commission - "
             "f.DocAmt) > 0.001"},
            {"numbers taken twice",
             "Select count(*) from (Select 1 from File1 group by DocId, upper(trim(DocPref)), "
             "DocNo having count(*) > 1)"},
        };
        // The label is printed with a failure, since the count by itself would not say which rule
        // was broken.
        for (const auto& [what, sql] : broken) EXPECT_EQ(scalar(sql), 0) << what;
        expectPostingsWhole();
    }

    qint32 commission = 0;
};

TEST_F(PaymentDepositProgram, KilledAtRandomPointsEveryVoucherIsWholeOrAbsent) {
    const testing_support::KilledRuns killed =
        testing_support::SavesOfKilledRuns([this](int) { return start(); }, 5, kKeys, 10ms, 150ms);
    // These two checks make sure that saving really took place. If the program had written
    // nothing, the queries would still pass on the prepared payment.
    ASSERT_EQ(killed.silent, 0);
    ASSERT_GE(killed.saved.size(), 5);
    expectEveryVoucherWhole();
    // File4 rows come with deposits and File3 rows with payments to a person, so the two counts
    // show that both kinds were reached. Without them, a run that never got to a deposit would
    // pass its checks on no rows at all.
    EXPECT_GT(count("File4"), 0);
    EXPECT_GT(count("File3"), 0);
    // A save that was reported must survive the kill under the same id and number. The count must
    // be one, which also rules out the number having passed to another voucher.
    for (const SaveReport& r : killed.saved)
        EXPECT_EQ(count("File1", "File1Id = ? and DocNo = ?", {r[kFile1Id], r[kDocNo]}), 1)
            << "voucher " << r[kFile1Id];
}

}  // namespace payment_deposit_kills
