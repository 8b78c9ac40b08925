// Programs saving receipts, killed at random points or run two at once on
// one prefix: every receipt is whole or absent with its bill-wise records,
// every posting balances, the tied bill's amount received follows its
// receipt, no number is taken twice, and every receipt reported saved is
// there under its own number.

#include <gtest/gtest.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>
#include <memory>

#include "voucher_fixture.h"

namespace {

using namespace voucher_testing;

struct Reported {
    qint32 file1Id = 0;
    qint64 docNo = 0;
};

class SavingProgram : public VoucherTest {
  protected:
    void SetUp() override {
        VoucherTest::SetUp();
        openBill(customerA, 1, 5000);
        const auto first = save(receipt(kCash, 2, {{customerA, 150}}, "T"));
        ASSERT_TRUE(first.saved());
        tied = first.file1Id;
        tieToBill(tied, 150);
    }

    std::unique_ptr<QProcess> start(int receipts, const QString& prefix) {
        auto p = std::make_unique<QProcess>();
        p->setProgram(QStringLiteral(RECEIPT_SAVE_LOOP));
        p->setArguments({folder.path(), QString::number(newId), QString::number(oldId),
                         QString::number(receipts), prefix, QString::number(bank),
                         QString::number(customerA), QString::number(customerB),
                         QString::number(tied)});
        p->start();
        EXPECT_TRUE(p->waitForStarted(5000));
        return p;
    }

    static QList<Reported> reported(QProcess& p) {
        QList<Reported> saved;
        for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            if (f.size() == 3 && f[0] == "saved") saved.append({f[1].toInt(), f[2].toLongLong()});
        }
        return saved;
    }

    // Rows that break a receipt's wholeness, by what they break.
    void expectEveryReceiptWhole() {
        const QList<QPair<const char*, const char*>> broken = {
            {"receipts without their lines",
             "Select count(*) from File1 f where (Select count(*) from File2 l where l.File1Id = "
             "f.File1Id) <> case when f.DocPref = 'T' then 1 else 3 end"},
            {"lines without a header",
             "Select count(*) from File2 where File1Id not in (Select File1Id from File1)"},
            {"persons without a line",
             "Select count(*) from File3 where File2Id not in (Select File2Id from File2)"},
            {"unbalanced postings",
             "Select count(*) from File1 f where abs(f.DocAmt - (Select coalesce(sum(Amt), 0) "
             "from File2 l where l.File1Id = f.File1Id and l.ActEffect <> f.ActEffect)) > 0.001"},
            {"customer lines without their bill-wise record",
             "Select count(*) from File2 l where l.GrpId = 4 and not exists (Select 1 from AgA1 "
             "a where a.File1Id = l.File1Id and a.ActId = l.ActId and a.DocId = 67) and not "
             "exists (Select 1 from AgA2 a where a.File1Id = l.File1Id and a.ActId = l.ActId and "
             "a.DocId = 67)"},
            {"bill-wise items without a receipt",
             "Select count(*) from AgA1 where DocId = 67 and File1Id not in (Select File1Id from "
             "File1)"},
            {"adjustments without a receipt",
             "Select count(*) from AgA2 where DocId = 67 and File1Id not in (Select File1Id from "
             "File1)"},
            {"a tied bill whose amount received is not its receipt's",
             "Select count(*) from SP s, MdlsDefM m, File1 f where m.EngnId = 1 and m.MdlFrTrnId "
             "= s.SPId and f.File1Id = m.EngnFrTrnId and abs(s.AmtRct - f.DocAmt) > 0.001"},
            {"numbers taken twice",
             "Select count(*) from (Select 1 from File1 group by DocId, upper(trim(DocPref)), "
             "DocNo having count(*) > 1)"},
        };
        for (const auto& [what, sql] : broken) EXPECT_EQ(scalar(QLatin1String(sql)), 0) << what;
    }
    void expectThere(const QList<Reported>& saved) {
        for (const Reported& r : saved)
            EXPECT_EQ(count("File1", "File1Id = ? and DocNo = ?", {r.file1Id, r.docNo}), 1)
                << "receipt " << r.file1Id;
    }

    qint32 tied = 0;
};

TEST_F(SavingProgram, KilledAtRandomPointsEveryReceiptIsWholeOrAbsent) {
    QList<Reported> saved;
    for (int run = 0; run < 5; ++run) {
        auto p = start(10000, QStringLiteral("K"));
        ASSERT_TRUE(p->waitForReadyRead(10000));
        QThread::msleep(QRandomGenerator::global()->bounded(10, 150));
        p->kill();
        p->waitForFinished(5000);
        saved += reported(*p);
    }
    ASSERT_GE(saved.size(), 5);
    expectEveryReceiptWhole();
    expectThere(saved);
}

TEST_F(SavingProgram, TwoProgramsOnOnePrefixEndWithDifferentNumbers) {
    auto first = start(12, QStringLiteral("D"));
    auto second = start(12, QStringLiteral("d "));
    ASSERT_TRUE(first->waitForFinished(60000));
    ASSERT_TRUE(second->waitForFinished(60000));
    EXPECT_EQ(first->exitCode(), 0) << first->readAllStandardError().toStdString();
    EXPECT_EQ(second->exitCode(), 0) << second->readAllStandardError().toStdString();
    const QList<Reported> saved = reported(*first) + reported(*second);
    QSet<qint64> numbers;
    for (const Reported& r : saved)
        if (r.file1Id != tied) numbers.insert(r.docNo);
    EXPECT_EQ(numbers.size(), 16);  // 8 new receipts each
    expectEveryReceiptWhole();
    expectThere(saved);
}

}  // namespace
