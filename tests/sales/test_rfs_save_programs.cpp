// A program saving returns on its own, killed at random points: every
// return is whole or absent, every posting balances, no number is taken
// twice, every account a posting or a customer names exists, and every
// return reported saved is there.

#include <gtest/gtest.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QThread>
#include <memory>

#include "bill_save_fixture.h"

namespace {

using namespace counter_testing;

class SavingReturns : public BillSaveTest {
  protected:
    std::unique_ptr<QProcess> start(int returns, const QString& prefix) {
        auto p = std::make_unique<QProcess>();
        p->setProgram(QStringLiteral(RFS_SAVE_LOOP));
        p->setArguments({folder.path(), QString::number(newId), QString::number(oldId),
                         QString::number(returns), prefix, QString::number(soap)});
        p->start();
        EXPECT_TRUE(p->waitForStarted(5000));
        return p;
    }

    static QList<std::pair<qint32, qint64>> reported(QProcess& p) {
        QList<std::pair<qint32, qint64>> saved;
        for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            if (f.size() == 3 && f[0] == "saved") saved.append({f[1].toInt(), f[2].toLongLong()});
        }
        return saved;
    }

    QList<qint32> ids(const QString& cn, const char* sql) {
        QList<qint32> found;
        QSqlQuery q(db::database(cn));
        q.exec(QLatin1String(sql));
        while (q.next()) found << q.value(0).toInt();
        return found;
    }

    void expectEveryReturnWhole() {
        const QList<QPair<const char*, const char*>> broken = {
            {"returns without their two lines",
             "SELECT count(*) FROM SP WHERE (SELECT count(*) FROM SPDet d WHERE d.SPId = SP.SPId) "
             "<> 2"},
            {"returns without their two stock lines",
             "SELECT count(*) FROM SP WHERE (SELECT count(*) FROM MdlsDefM m JOIN SF2 ON SF2.SF1Id "
             "= m.EngnFrTrnId WHERE m.MdlId = 2 AND m.EngnId = 2 AND m.MdlFrTrnId = SP.SPId) <> 2"},
            {"returns without their posting",
             "SELECT count(*) FROM SP WHERE NOT EXISTS (SELECT 1 FROM MdlsDefM m, File1 f WHERE "
             "m.EngnId = 1 AND m.MdlFrTrnId = SP.SPId AND m.EngnFrTrnId = SP.File1Id AND "
             "f.File1Id = SP.File1Id)"},
            {"postings without a return",
             "SELECT count(*) FROM File1 WHERE File1Id NOT IN (SELECT File1Id FROM SP)"},
            {"unbalanced postings",
             "SELECT count(*) FROM File1 f WHERE abs((CASE ActEffect WHEN '1' THEN DocAmt ELSE "
             "-DocAmt END) + (SELECT coalesce(sum(CASE ActEffect WHEN '1' THEN Amt ELSE -Amt END), "
             "0) FROM File2 l WHERE l.File1Id = f.File1Id)) > 0.001"},
            {"numbers taken twice",
             "SELECT count(*) FROM (SELECT 1 FROM SP GROUP BY DocId, upper(trim(DocPref)), DocNo "
             "HAVING count(*) > 1)"},
        };
        for (const auto& [what, sql] : broken)
            EXPECT_EQ(count(db::cnYear, QLatin1String(sql)), 0) << what;
        const QList<qint32> accounts = ids(db::cnMst, "SELECT ActId FROM ActMst");
        for (qint32 actId : ids(db::cnYear, "SELECT ActId FROM File2 UNION SELECT Act1Id FROM SP"))
            EXPECT_TRUE(accounts.contains(actId)) << "posted to a missing account " << actId;
        for (qint32 actId : ids(db::cnCnt, "SELECT ActId FROM CNTMst WHERE ActId > 0"))
            EXPECT_TRUE(accounts.contains(actId)) << "a customer of a missing account " << actId;
    }
};

TEST_F(SavingReturns, KilledAtRandomPointsEveryReturnIsWholeOrAbsent) {
    QList<std::pair<qint32, qint64>> saved;
    for (int run = 0; run < 4; ++run) {
        auto p = start(10000, QStringLiteral("K%1").arg(run));
        ASSERT_TRUE(p->waitForReadyRead(10000));
        QThread::msleep(QRandomGenerator::global()->bounded(20, 200));
        p->kill();
        p->waitForFinished(5000);
        saved += reported(*p);
    }
    ASSERT_GE(saved.size(), 4);
    expectEveryReturnWhole();
    for (const auto& [spId, docNo] : saved)
        EXPECT_EQ(count(db::cnYear,
                        "SELECT count(*) FROM SP WHERE SPId = ? AND DocId = 142 AND "
                        "DocNo = ?",
                        {spId, docNo}),
                  1)
            << "return " << spId;
}

}  // namespace
