// A program saving trade documents, killed at random points: every document
// is whole or absent, every posting balances, no number is taken twice, and
// every document reported saved is there under its own number.

#include <gtest/gtest.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <memory>

#include "trade_save_fixture.h"

namespace {

using namespace trade_testing;

struct Reported {
    qint32 spId = 0;
    int docId = 0;
    qint64 docNo = 0;
};

class SavingProgram : public TradeSaveTest {
  protected:
    std::unique_ptr<QProcess> start(int documents, const QString& prefix) {
        auto p = std::make_unique<QProcess>();
        p->setProgram(QStringLiteral(TRADE_SAVE_LOOP));
        p->setArguments({folder.path(), QString::number(newId), QString::number(oldId),
                         QString::number(documents), prefix, QString::number(party),
                         QString::number(shirt), QString::number(soap)});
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

    // Rows that break a document's wholeness, by what they break.
    void expectEveryDocumentWhole() {
        const QList<QPair<const char*, const char*>> broken = {
            {"documents without their two lines",
             "Select count(*) from SP where (Select count(*) from SPDet d where d.SPId = SP.SPId) "
             "<> 2"},
            {"lines without a document",
             "Select count(*) from SPDet where SPId not in (Select SPId from SP)"},
            {"stock documents without their two stock lines",
             "Select count(*) from SP where DocId in (7, 10, 11) and (Select count(*) from "
             "MdlsDefM m join SF2 on SF2.SF1Id = m.EngnFrTrnId where m.MdlId = 2 and m.EngnId = 2 "
             "and m.MdlFrTrnId = SP.SPId) <> 2"},
            {"stock without a document",
             "Select count(*) from SF1 where SF1Id not in (Select EngnFrTrnId from MdlsDefM where "
             "EngnId = 2 and MdlFrTrnId in (Select SPId from SP))"},
            {"stock lines without a header",
             "Select count(*) from SF2 where SF1Id not in (Select SF1Id from SF1)"},
            {"invoices and returns without their own posting",
             "Select count(*) from SP where DocId in (7, 11) and not exists (Select 1 from "
             "MdlsDefM m, File1 f where m.EngnId = 1 and m.MdlFrTrnId = SP.SPId and f.File1Id = "
             "m.EngnFrTrnId and f.DocId = cast(SP.DocId as text))"},
            {"returns without their four vouchers",
             "Select count(*) from SP where DocId = 11 and (Select count(*) from MdlsDefM m, File1 "
             "f where m.EngnId = 1 and m.MdlFrTrnId = SP.SPId and f.File1Id = m.EngnFrTrnId and "
             "f.DocId = '69') <> 4"},
            {"postings without a document",
             "Select count(*) from File1 where File1Id not in (Select EngnFrTrnId from MdlsDefM "
             "where EngnId = 1 and MdlFrTrnId in (Select SPId from SP))"},
            {"posting lines without a header",
             "Select count(*) from File2 where File1Id not in (Select File1Id from File1)"},
            {"unbalanced postings",
             "Select count(*) from File1 f where abs((case ActEffect when '1' then DocAmt else "
             "-DocAmt end) + (Select coalesce(sum(case ActEffect when '1' then Amt else -Amt end), "
             "0) from File2 l where l.File1Id = f.File1Id)) > 0.001"},
            {"quotations without their two terms",
             "Select count(*) from SP where DocId = 77 and (Select count(*) from SPTerm t where "
             "t.SPId = SP.SPId) <> 2"},
            {"terms without a quotation",
             "Select count(*) from SPTerm where SPId not in (Select SPId from SP)"},
            {"credit invoices without their bill-wise item",
             "Select count(*) from SP where DocId = 7 and Act1Id <> 1 and not exists (Select 1 "
             "from AgA1 a, MdlsDefM m where m.EngnId = 1 and m.MdlFrTrnId = SP.SPId and "
             "a.File1Id = m.EngnFrTrnId)"},
            {"bill-wise items without a posting",
             "Select count(*) from AgA1 where File1Id not in (Select File1Id from File1)"},
            {"numbers taken twice",
             "Select count(*) from (Select 1 from SP group by DocId, upper(trim(DocPref)), DocNo "
             "having count(*) > 1)"},
        };
        for (const auto& [what, sql] : broken) EXPECT_EQ(yearCount(QLatin1String(sql)), 0) << what;
    }
};

TEST_F(SavingProgram, KilledAtRandomPointsEveryDocumentIsWholeOrAbsent) {
    defineAccounts(7);
    defineAccounts(11);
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
    expectEveryDocumentWhole();
    for (const Reported& r : saved)
        EXPECT_EQ(yearCount("Select count(*) from SP where SPId = ? and DocId = ? and DocNo = ?",
                            {r.spId, r.docId, r.docNo}),
                  1)
            << "document " << r.spId;
}

}  // namespace
