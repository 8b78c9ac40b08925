// A program saving adjustment documents killed at random points: every
// document is whole (its header with its three lines) or absent, and no
// number of a series is used twice.

#include <gtest/gtest.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <memory>

#include "platform/files.h"
#include "stock_adj_fixture.h"

namespace {

using namespace stkadj_testing;

// Runs a separate saving program four times, kills each run after a short random delay and then
// checks the tables it left behind. The program prints a line for each document saved; reported()
// turns those lines into these records, and the last loop looks each one up in SF1. The queries in
// between cover the documents that were stored but not reported as well.
struct Reported {
    qint32 sf1Id = 0;
    int docId = 0;
    qint64 docNo = 0;
};

class KilledSaver : public StkAdjTest {
  protected:
    std::unique_ptr<QProcess> start() {
        // The program opens the year itself; the test's connections let go.
        auto p = std::make_unique<QProcess>();
        p->setProgram(QStringLiteral(STOCK_ADJ_SAVE_LOOP));
        p->setArguments({platform::files::programFolder(), QString::number(f.newId),
                         QString::number(f.oldId), QStringLiteral("100000"), QStringLiteral("K"),
                         QString::number(pen)});
        p->start();
        EXPECT_TRUE(p->waitForStarted(5000));
        return p;
    }
    static QList<Reported> reported(QProcess& p) {
        QList<Reported> saved;
        for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> w = line.split(' ');
            // A line such as "saved 5 83 3" gives id 5, kind 83 and number 3. The empty piece
            // after the last line break has one word and is dropped.
            if (w.size() == 4 && w[0] == "saved")
                saved.append({w[1].toInt(), w[2].toInt(), w[3].toLongLong()});
        }
        return saved;
    }
};

TEST_F(KilledSaver, EveryDocumentIsWholeOrAbsentAndNoNumberIsUsedTwice) {
    QList<Reported> saved;
    for (int run = 0; run < 4; ++run) {
        auto p = start();
        // Waiting for the first output keeps the kill from landing while the program is still
        // starting.
        ASSERT_TRUE(p->waitForReadyRead(10000));
        QThread::msleep(QRandomGenerator::global()->bounded(20, 150));
        p->kill();
        // The process must be gone before its output is collected and the next run starts.
        p->waitForFinished(5000);
        saved += reported(*p);
    }
    // Without this the checks below would pass on empty tables.
    ASSERT_GE(saved.size(), 4);
    EXPECT_EQ(
        yearCount("select count(*) from SF1 where (select count(*) from SF2 where SF2.SF1Id = "
                  "SF1.SF1Id) <> 3"),
        0);
    EXPECT_EQ(yearCount("select count(*) from SF2 where SF1Id not in (select SF1Id from SF1)"), 0);
    EXPECT_EQ(yearCount("select count(*) from SF1 s where (select max(SrNo) from SF2 where "
                        "SF2.SF1Id = s.SF1Id) <> 3"),
              0);
    // Prefixes that differ only in case or outer blanks belong to one series, so they are grouped
    // together.
    EXPECT_EQ(yearCount("select count(*) from (select DocId, DocNo from SF1 group by DocId, "
                        "upper(trim(DocPrefix)), DocNo having count(*) > 1)"),
              0);
    for (const Reported& r : saved)
        EXPECT_EQ(yearCount("select count(*) from SF1 where SF1Id = ? and DocId = ? and DocNo = ?",
                            {r.sf1Id, r.docId, r.docNo}),
                  1)
            << "document " << r.sf1Id;
}

}  // namespace
