// A program saving book issues killed at random points: every issue is
// whole (its three lines) or absent, and every issue it reported saved is
// there.

#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QThread>
#include <memory>

#include "lending_fixture.h"
#include "platform/db.h"

namespace lending_testing {
namespace {

namespace db = platform::db;

// The helper program and this test work on the same company folder, so what the killed program
// leaves in the year's database is what the queries here read. No test touches the database while
// the program runs.
class BookSavingProgram : public LendingTest {
  protected:
    // The arguments are positional, and an empty mode is still passed as the eighth. A failed
    // start is only recorded here; the caller's wait for output is what then stops the test.
    std::unique_ptr<QProcess> start(int issues, const QString& mode = QString()) {
        auto p = std::make_unique<QProcess>();
        p->setProgram(QStringLiteral(BOOK_ISSUE_SAVE_LOOP));
        p->setArguments({folder.path(), QString::number(newId), QString::number(oldId),
                         QString::number(issues), QStringLiteral("K"), QString::number(member),
                         QString::number(book1), mode});
        p->start();
        EXPECT_TRUE(p->waitForStarted(5000));
        return p;
    }
    // Gives -1 when no row comes back, so a query that fails cannot pass for an expected count of
    // 0.
    static qint64 yearCount(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q;
        db::select(QLatin1String(db::cnYear), sql, values, &q);
        return q.next() ? q.value(0).toLongLong() : -1;
    }
};

TEST_F(BookSavingProgram, KilledAtRandomPointsEveryIssueIsWholeOrAbsent) {
    QList<QPair<qint32, qint64>> saved;
    for (int run = 0; run < 3; ++run) {
        auto p = start(100000);
        // The first output shows that the program is past its start-up. Only then does the random
        // wait of 20 to 199 ms begin, so the kill falls among the saves.
        ASSERT_TRUE(p->waitForReadyRead(10000));
        QThread::msleep(QRandomGenerator::global()->bounded(20, 200));
        p->kill();
        // The process must have ended before its output is read, and before the next run opens the
        // same folder.
        p->waitForFinished(5000);
        for (const QByteArray& line : p->readAllStandardOutput().split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            // "saved 12 5" gives id 12 and number 5. The empty piece after the last line break has
            // one part and is skipped.
            if (f.size() == 3 && f[0] == "saved") saved.append({f[1].toInt(), f[2].toLongLong()});
        }
    }
    ASSERT_GE(saved.size(), 3);
    // Counts headers with too few or too many lines, a header with none included; the next query
    // looks the other way, for lines without a header.
    EXPECT_EQ(yearCount("Select count(*) from Book1 where (Select count(*) from Book2 where "
                        "Book2.Book1Id = Book1.Book1Id) <> 3"),
              0);
    EXPECT_EQ(yearCount("Select count(*) from Book2 where Book1Id not in (Select Book1Id from "
                        "Book1)"),
              0);
    // The three runs add to one database, so a number given again after a kill would show up here.
    EXPECT_EQ(yearCount("Select count(*) from (Select DocNo from Book1 group by DocNo having "
                        "count(*) > 1)"),
              0);
    for (const auto& [id, number] : saved)
        EXPECT_EQ(
            yearCount("Select count(*) from Book1 where Book1Id = ? and DocNo = ?", {id, number}),
            1)
            << "issue " << id;
}

TEST_F(BookSavingProgram, KilledDuringReceiptsEveryReceiptIsWholeOrAbsent) {
    QList<qint32> received;
    for (int run = 0; run < 3; ++run) {
        auto p = start(100000, QStringLiteral("receive"));
        ASSERT_TRUE(p->waitForReadyRead(10000));
        QThread::msleep(QRandomGenerator::global()->bounded(20, 200));
        p->kill();
        p->waitForFinished(5000);
        for (const QByteArray& line : p->readAllStandardOutput().split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            if (f.size() == 2 && f[0] == "received") received.append(f[1].toInt());
        }
    }
    ASSERT_GE(received.size(), 3);
    // No issue has some of its books received and others not.
    EXPECT_EQ(yearCount("Select count(*) from (Select Book1Id from Book2 group by Book1Id "
                        "having count(distinct Rct) > 1)"),
              0);
    // The flag, the date and the remark of a reported receipt must be on all three lines together.
    for (const qint32 id : received)
        EXPECT_EQ(yearCount("Select count(*) from Book2 where Book1Id = ? and Rct = '1' and "
                            "RctDate = '2024-06-10' and Book2Rmk = 'back'",
                            {id}),
                  3)
            << "issue " << id;
}

}  // namespace
}  // namespace lending_testing
