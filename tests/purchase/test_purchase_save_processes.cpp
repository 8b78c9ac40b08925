// Purchases saved by other programs on the same folder: killed at random
// points, each purchase is whole or absent; two programs at once never save
// two purchases under one number.

#include <gtest/gtest.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlQuery>
#include <QThread>

#include "platform/db.h"
#include "purchase_save_fixture.h"

namespace {

using namespace purchase_testing;
using testing_support::Succeeded;
namespace db = platform::db;

class PurchaseSaveProcesses : public PurSaveTest {
  protected:
    void SetUp() override { openStyled(); }

    std::unique_ptr<QProcess> start(int saves) {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ORVANE_HOME"), folder.path());
        process->setProcessEnvironment(env);
        process->start(QStringLiteral(ORVANE_PURCHASE_SAVER),
                       {QString::number(newId), QString::number(oldId), QString::number(supplier),
                        QString::number(shirt), QString::number(saves)});
        EXPECT_TRUE(process->waitForStarted(5000));
        return process;
    }
    // The "saved <SPId> <DocNo>" lines a program printed.
    static QList<std::pair<int, int>> reported(QProcess& process) {
        QList<std::pair<int, int>> saved;
        for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> words = line.trimmed().split(' ');
            if (words.size() == 3 && words[0] == "saved")
                saved.append({words[1].toInt(), words[2].toInt()});
        }
        return saved;
    }
    QList<int> column(const QString& cn, const QString& sql) {
        QSqlQuery q;
        EXPECT_TRUE(Succeeded(db::select(cn, sql, {}, &q)));
        QList<int> values;
        while (q.next()) values << q.value(0).toInt();
        return values;
    }
    // A purchase of the program as a whole: two coded lines, its stock
    // movement, a balanced posting, both links and the supplier's item.
    void expectWhole(int spId) {
        SCOPED_TRACE(spId);
        EXPECT_EQ(yearCount("Select count(*) from SPDet where SPId = ? and RetlCode <> ''", {spId}),
                  2);
        const int sf1 = yearValue(
                            "Select EngnFrTrnId from MdlsDefM where EngnId = 2 and "
                            "MdlFrTrnId = ?",
                            {spId})
                            .toInt();
        const int file1 = yearValue(
                              "Select EngnFrTrnId from MdlsDefM where EngnId = 1 and "
                              "MdlFrTrnId = ?",
                              {spId})
                              .toInt();
        EXPECT_EQ(yearCount("Select count(*) from SF2 where SF1Id = ?", {sf1}), 2);
        EXPECT_EQ(yearValue("Select File1Id from SP where SPId = ?", {spId}).toInt(), file1);
        EXPECT_NEAR(yearValue("Select (Select DocAmt from File1 where File1Id = ?) - "
                              "(Select Sum(Amt * (case ActEffect when '1' then 1 else -1 end)) "
                              "from File2 where File1Id = ?)",
                              {file1, file1})
                        .toDouble(),
                    0, 0.001);
        EXPECT_EQ(yearCount("Select count(*) from AgA1 A join SP S on A.DocNo = S.DocNo and "
                            "A.DocId = S.DocId where S.SPId = ?",
                            {spId}),
                  1);
    }
    // Nothing is left of a purchase that is not there.
    void expectNoRemains() {
        for (const char* sql :
             {"Select count(*) from SPDet where SPId not in (Select SPId from SP)",
              "Select count(*) from SF2 where SF1Id not in (Select SF1Id from SF1)",
              "Select count(*) from SF1 where SF1Id not in (Select EngnFrTrnId from MdlsDefM)",
              "Select count(*) from File2 where File1Id not in (Select File1Id from File1)",
              "Select count(*) from File1 where File1Id not in (Select File1Id from SP)",
              "Select count(*) from MdlsDefM where MdlFrTrnId not in (Select SPId from SP)",
              "Select count(*) from AgA1 where DocNo not in (Select DocNo from SP)",
              "Select count(*) - count(distinct DocNo) from SP where DocId = 134"})
            EXPECT_EQ(yearCount(sql), 0) << sql;
        const QList<int> numbers = column("cnYear", "Select DocNo from SP where DocId = 134");
        const QSet<int> present(numbers.begin(), numbers.end());
        for (int codeDocNo : column("cnCD", "Select DocNo from CDMst"))
            EXPECT_TRUE(present.contains(codeDocNo)) << "code of absent purchase " << codeDocNo;
        if (present.isEmpty())
            EXPECT_EQ(count("cnMst", "Select count(*) from PrtyWRate where RateType = '2'"), 0);
    }
};

TEST_F(PurchaseSaveProcesses, KilledAtRandomPointsEveryPurchaseIsWholeOrAbsent) {
    for (int round = 0; round < 5; ++round) {
        std::unique_ptr<QProcess> saver = start(1000);
        saver->waitForReadyRead(5000);
        QThread::msleep(QRandomGenerator::global()->bounded(20, 160));
        saver->kill();
        saver->waitForFinished(5000);
    }
    const QList<int> purchases = column("cnYear", "Select SPId from SP where DocId = 134");
    EXPECT_GT(purchases.size(), 0);
    for (int spId : purchases) expectWhole(spId);
    expectNoRemains();
}

TEST_F(PurchaseSaveProcesses, TwoProgramsSavingEachKeepTheirOwnNumbers) {
    std::unique_ptr<QProcess> first = start(8);
    std::unique_ptr<QProcess> second = start(8);
    ASSERT_TRUE(first->waitForFinished(30000));
    ASSERT_TRUE(second->waitForFinished(30000));
    const QList<std::pair<int, int>> saved = reported(*first) + reported(*second);
    EXPECT_EQ(saved.size(), 16);
    QSet<int> numbers;
    for (const auto& [spId, docNo] : saved) {
        EXPECT_EQ(yearValue("Select DocNo from SP where SPId = ?", {spId}).toInt(), docNo);
        numbers.insert(docNo);
        expectWhole(spId);
    }
    EXPECT_EQ(numbers.size(), saved.size());
    expectNoRemains();
}

}  // namespace
