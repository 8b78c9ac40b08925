// Saving programs that are killed at random points, and two programs saving
// on one program folder at once: every bill is whole or absent, every
// posting balances, no number is taken twice, and every bill reported saved
// is there under its own number.

#include <gtest/gtest.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QThread>
#include <memory>

#include "bill_save_fixture.h"

namespace {

using namespace counter_testing;

struct Reported {
    qint32 spId = 0;
    int docId = 0;
    qint64 docNo = 0;
};

class SavingPrograms : public BillSaveTest {
  protected:
    std::unique_ptr<QProcess> start(int bills, const QString& prefix) {
        auto p = std::make_unique<QProcess>();
        p->setProgram(QStringLiteral(BILL_SAVE_LOOP));
        p->setArguments({folder.path(), QString::number(newId), QString::number(oldId),
                         QString::number(bills), prefix, QString::number(soap),
                         QString::number(party), QString::number(salesman),
                         QString::number(discAct)});
        p->setProcessChannelMode(QProcess::SeparateChannels);
        p->start();
        EXPECT_TRUE(p->waitForStarted(5000));
        return p;
    }

    static QList<Reported> reported(QProcess& p) {
        QList<Reported> saved;
        for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            if (f.size() == 4 && f[0] == "saved")
                saved.append({f[1].toInt(), f[2].toInt(), f[3].toLongLong()});
        }
        return saved;
    }

    // Rows that break a bill's wholeness, by what they break.
    void expectEveryBillWhole() {
        const QList<QPair<const char*, const char*>> broken = {
            {"lines without a bill",
             "SELECT count(*) FROM SPDet WHERE SPId NOT IN (SELECT SPId FROM SP)"},
            {"bills without their two lines",
             "SELECT count(*) FROM SP WHERE (SELECT count(*) FROM SPDet d WHERE d.SPId = SP.SPId) "
             "<> 2"},
            {"bills without their two stock lines",
             "SELECT count(*) FROM SP WHERE (SELECT count(*) FROM MdlsDefM m JOIN SF2 ON SF2.SF1Id "
             "= m.EngnFrTrnId WHERE m.MdlId = 2 AND m.EngnId = 2 AND m.MdlFrTrnId = SP.SPId) <> 2"},
            {"stock without a bill",
             "SELECT count(*) FROM SF1 WHERE SF1Id NOT IN (SELECT EngnFrTrnId FROM MdlsDefM WHERE "
             "EngnId = 2 AND MdlFrTrnId IN (SELECT SPId FROM SP))"},
            {"stock lines without a header",
             "SELECT count(*) FROM SF2 WHERE SF1Id NOT IN (SELECT SF1Id FROM SF1)"},
            {"bills without their posting link",
             "SELECT count(*) FROM SP WHERE NOT EXISTS (SELECT 1 FROM MdlsDefM m, File1 f WHERE "
             "m.EngnId = 1 AND m.MdlFrTrnId = SP.SPId AND m.EngnFrTrnId = SP.File1Id AND "
             "f.File1Id = SP.File1Id)"},
            {"postings without a bill",
             "SELECT count(*) FROM File1 WHERE File1Id NOT IN (SELECT File1Id FROM SP)"},
            {"posting lines without a header",
             "SELECT count(*) FROM File2 WHERE File1Id NOT IN (SELECT File1Id FROM File1)"},
            {"unbalanced postings",
             "SELECT count(*) FROM File1 f WHERE abs((CASE ActEffect WHEN '1' THEN DocAmt ELSE "
             "-DocAmt END) + (SELECT coalesce(sum(CASE ActEffect WHEN '1' THEN Amt ELSE -Amt END), "
             "0) FROM File2 l WHERE l.File1Id = f.File1Id)) > 0.001"},
            {"bills without their incentive",
             "SELECT count(*) FROM SP WHERE (SELECT count(*) FROM Incen i WHERE i.DocId = SP.DocId "
             "AND i.DocNo = SP.DocNo AND i.DocPref = upper(trim(SP.DocPref))) <> 1"},
            {"incentives without a bill",
             "SELECT count(*) FROM Incen WHERE NOT EXISTS (SELECT 1 FROM SP WHERE "
             "SP.DocId = Incen.DocId AND SP.DocNo = Incen.DocNo)"},
            {"credit invoices without their bill-wise item",
             "SELECT count(*) FROM SP WHERE DocId = 141 AND NOT EXISTS (SELECT 1 FROM AgA1 a "
             "WHERE a.File1Id = SP.File1Id AND a.DocNo = SP.DocNo)"},
            {"bill-wise items without a bill",
             "SELECT count(*) FROM AgA1 WHERE File1Id NOT IN (SELECT File1Id FROM SP)"},
            {"numbers taken twice",
             "SELECT count(*) FROM (SELECT 1 FROM SP GROUP BY DocId, upper(trim(DocPref)), DocNo "
             "HAVING count(*) > 1)"},
        };
        for (const auto& [what, sql] : broken)
            EXPECT_EQ(count(db::cnYear, QLatin1String(sql)), 0) << what;
    }

    void expectReportedBillsStand(const QList<Reported>& saved) {
        for (const Reported& r : saved)
            EXPECT_EQ(count(db::cnYear,
                            "SELECT count(*) FROM SP WHERE SPId = ? AND DocId = ? AND DocNo = ?",
                            {r.spId, r.docId, r.docNo}),
                      1)
                << "bill " << r.spId;
    }
};

TEST_F(SavingPrograms, KilledAtRandomPointsEveryBillIsWholeOrAbsent) {
    QList<Reported> saved;
    for (int run = 0; run < 4; ++run) {
        auto p = start(10000, QStringLiteral("K"));
        ASSERT_TRUE(p->waitForReadyRead(10000));
        QThread::msleep(QRandomGenerator::global()->bounded(20, 200));
        p->kill();
        p->waitForFinished(5000);
        saved += reported(*p);
    }
    ASSERT_GE(saved.size(), 4);
    expectEveryBillWhole();
    expectReportedBillsStand(saved);
}

// Both programs take numbers of the same series; each bill keeps its own.
TEST_F(SavingPrograms, TwoProgramsSavingAtOnceLoseNothing) {
    auto first = start(25, QStringLiteral("T'1"));
    auto second = start(25, QStringLiteral("T'1"));
    ASSERT_TRUE(first->waitForFinished(30000));
    ASSERT_TRUE(second->waitForFinished(30000));
    const QList<Reported> saved = reported(*first) + reported(*second);
    EXPECT_EQ(saved.size(), 50);
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM SP"), 50);
    expectEveryBillWhole();
    expectReportedBillsStand(saved);
    EXPECT_EQ(count(db::cnYear,
                    "SELECT count(*) FROM SP WHERE DocPref = 'T''1' AND DocRmk LIKE "
                    "'Mr. D''Souza''s bill %'"),
              50);
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM SP WHERE CardName = 'D''Souza'"), 26);
}

}  // namespace
