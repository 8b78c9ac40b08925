// The id counters of the year database: made where missing, set to each
// counted table's largest id, one counter per name whatever its case, and a
// locked database tried again three times at most.

#include <gtest/gtest.h>

#include <QSqlQuery>

#include "scheme_fixture.h"
#include "schemes/tbl_ids.h"
#include "support/box_recorder.h"
#include "support/own_words.h"

namespace {

using scheme_tests::SchemeTest;
using testing_support::BoxRecorder;
using testing_support::Succeeded;
namespace db = platform::db;

// Adds to the scheme fixture ways to read the year database by plain SQL, so the tests check what
// SyncTblIds has stored and not only the result it returns.
class TblIdsTest : public SchemeTest {
  protected:
    // Every counter row as "id|name|counter|pref|no|docid".
    QStringList rows() {
        // Sorting by TblIdsId ties a position in the returned list to the order of the ids, which
        // the comparison by index in the first test relies on.
        QSqlQuery q;
        EXPECT_TRUE(Succeeded(db::select(
            db::cnYear,
            "Select TblIdsId, TblName, TblId, DocPref, DocNo, DocId from TblIds Order by TblIdsId",
            {}, &q)));
        QStringList out;
        while (q.next()) {
            QStringList cells;
            // A null is written as a word so that it stays apart from an empty text. A counter
            // with an empty prefix and no document id reads like "8|SP|12||0|NULL".
            for (int i = 0; i < 6; ++i)
                cells << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // sqlite_master lists tables and indexes together, so the type is part of the search.
    bool hasObject(const char* type, const char* name) {
        return number(db::cnYear, "Select count(*) from sqlite_master where type = ? and name = ?",
                      {QLatin1String(type), QLatin1String(name)}) == 1;
    }
    // Max over an empty table is null, which coalesce turns into 0. Table and column are put in as
    // text because SQL can bind values but not names.
    double largest(const char* table, const char* column) {
        return number(db::cnYear, QStringLiteral("Select coalesce(Max(%1), 0) from %2")
                                      .arg(QLatin1String(column), QLatin1String(table)));
    }
};

TEST_F(TblIdsTest, FirstRunMakesTheTableItsIndexesAndEightCounters) {
    // The year database starts without the table, so whatever is found afterwards was made by the
    // single call below.
    ASSERT_FALSE(hasObject("table", "TblIds"));
    BoxRecorder boxes;
    ASSERT_TRUE(Succeeded(schemes::SyncTblIds(db::cnYear)));
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_TRUE(hasObject("table", "TblIds"));
    EXPECT_TRUE(hasObject("index", "TblId"));
    EXPECT_TRUE(hasObject("index", "DocId"));
    const QStringList r = rows();
    ASSERT_EQ(r.size(), 8);
    int i = 0;
    // The rows must stand in the order of CountedTables, with ids counted from 1, an empty prefix,
    // number 0 and no document id. The maximum is cast to an integer because a double could be
    // written as 1e+06 and would then not match the stored digits.
    for (const schemes::CountedTable& t : schemes::CountedTables()) {
        const QString expected = QStringLiteral("%1|%2|%3||0|NULL")
                                     .arg(i + 1)
                                     .arg(QLatin1String(t.table))
                                     .arg(qint64(largest(t.table, t.idColumn)));
        EXPECT_EQ(r[i].toStdString(), expected.toStdString());
        ++i;
    }
    // Makes sure that at least one counter was compared with a real id and not only with zeros.
    EXPECT_GT(largest("SP", "SPId"), 0);
}

TEST_F(TblIdsTest, EmptyTableGetsZero) {
    // The rows go before the first run, so the counter is created for a table that has no largest
    // id to offer.
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear, "DELETE FROM PhysStk")));
    ASSERT_TRUE(Succeeded(schemes::SyncTblIds(db::cnYear)));
    EXPECT_EQ(number(db::cnYear, "Select TblId from TblIds where TblName = 'PhysStk'"), 0);
}

TEST_F(TblIdsTest, NamesInAnyCaseAndBlanksAreOneCounter) {
    // Makes the table ahead of the run, so that it can already hold a row when SyncTblIds starts.
    for (const QString& sql : schemes::TblIdsDdl())
        ASSERT_TRUE(Succeeded(db::exec(db::cnYear, sql)));
    // Trimmed and compared without case, ' SPDET ' is the listed SpDet; taken as another name it
    // would leave nine counters instead of eight. As 7 is the largest id present, the counter for
    // SP, added by the run, has to get 8.
    ASSERT_TRUE(Succeeded(
        db::exec(db::cnYear, "INSERT INTO TblIds VALUES (7, ' SPDET ', 3, 'X', 9, 135)")));
    ASSERT_TRUE(Succeeded(schemes::SyncTblIds(db::cnYear)));
    EXPECT_EQ(number(db::cnYear, "Select count(*) from TblIds"), 8);
    EXPECT_EQ(
        number(db::cnYear, "Select count(*) from TblIds where Upper(Trim(TblName)) = 'SPDET'"), 1);
    // The row kept its id and its document kind and took the name as spelled
    // in the list, the largest line id, an empty prefix and number 0.
    const QStringList r = rows();
    // When no row has the name in exactly this spelling, value(0) gives an empty text, so the
    // comparison fails without reading past the end of the list.
    const QString spDet = r.filter(QStringLiteral("|SpDet|")).value(0);
    EXPECT_EQ(
        spDet.toStdString(),
        QStringLiteral("7|SpDet|%1||0|135").arg(qint64(largest("SPDet", "SPDetId"))).toStdString());
    // New rows are numbered from the largest id.
    EXPECT_EQ(number(db::cnYear, "Select TblIdsId from TblIds where TblName = 'SP'"), 8);
}

TEST_F(TblIdsTest, SecondRunChangesNothing) {
    ASSERT_TRUE(Succeeded(schemes::SyncTblIds(db::cnYear)));
    // Whole rows are compared, ids included, so counters deleted and written again under new ids
    // would fail here too.
    const QStringList first = rows();
    ASSERT_TRUE(Succeeded(schemes::SyncTblIds(db::cnYear)));
    EXPECT_EQ(rows(), first);
}

TEST_F(TblIdsTest, CountersFollowNewRows) {
    ASSERT_TRUE(Succeeded(schemes::SyncTblIds(db::cnYear)));
    const double before = largest("File2", "File2Id");
    // The new id skips nine numbers, so a counter merely raised by one would not reach it. With 40
    // as the largest id before, the new row gets 50 and the counter has to read 50.
    ASSERT_TRUE(Succeeded(
        db::exec(db::cnYear, "INSERT INTO File2 (File2Id, File1Id) VALUES (?, 1)", {before + 10})));
    ASSERT_TRUE(Succeeded(schemes::SyncTblIds(db::cnYear)));
    EXPECT_EQ(number(db::cnYear, "Select TblId from TblIds where TblName = 'File2'"), before + 10);
}

TEST_F(TblIdsTest, LockedDatabaseIsTriedThreeTimesThenNotSaved) {
    // SQLite waits this many milliseconds for a lock before it reports the database as busy; a
    // short wait keeps the repeated attempts from slowing the test.
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear, "PRAGMA busy_timeout = 20")));
    db::PrivateConnection other(db::filePath(db::cnYear));
    ASSERT_TRUE(other.isOpen());
    // IMMEDIATE takes the write lock at once, although nothing is written. A plain BEGIN would
    // hold no lock until its first statement, and SyncTblIds would get through.
    ASSERT_TRUE(Succeeded(db::exec(other.name(), "BEGIN IMMEDIATE")));

    BoxRecorder boxes;
    // Three answers are for the notices between the attempts and the fourth is for the closing
    // box.
    boxes.answer(platform::vbOK)
        .answer(platform::vbOK)
        .answer(platform::vbOK)
        .answer(platform::vbOK);
    EXPECT_FALSE(schemes::SyncTblIds(db::cnYear).ok());
    ASSERT_EQ(boxes.boxes().size(), 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(boxes.boxes()[i].prompt,
                  "Someone else on network is working on same data. Trying to save after some "
                  "time");
        EXPECT_EQ(boxes.boxes()[i].title, "Help message - Save bill after some time");
    }
    EXPECT_EQ(boxes.boxes()[3].prompt, "Data not saved, try saving later on\r\n");
    EXPECT_EQ(boxes.boxes()[3].title, "Help message ");
    ASSERT_TRUE(Succeeded(db::exec(other.name(), "ROLLBACK")));
    EXPECT_FALSE(hasObject("table", "TblIds"));
}

TEST_F(TblIdsTest, LockReleasedWhileTheBoxIsOpenIsSavedOnRetry) {
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear, "PRAGMA busy_timeout = 20")));
    db::PrivateConnection other(db::filePath(db::cnYear));
    ASSERT_TRUE(Succeeded(db::exec(other.name(), "BEGIN IMMEDIATE")));
    BoxRecorder boxes;
    // The lock is given up while the first box is open, that is after one attempt has failed and
    // before the next begins. The first retry therefore succeeds, which gives one box and all
    // eight counters.
    boxes.whileNextBoxIsOpen([&] { db::exec(other.name(), "ROLLBACK"); }).answer(platform::vbOK);
    ASSERT_TRUE(Succeeded(schemes::SyncTblIds(db::cnYear)));
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(rows().size(), 8);
}

TEST_F(TblIdsTest, OtherFailureRollsBackWithItsBox) {
    // PhysStk is one of the counted tables, so its largest id can no longer be read. This error is
    // not a lock and is not tried again, hence the single box.
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear, "DROP TABLE PhysStk")));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    const platform::db::Result r = schemes::SyncTblIds(db::cnYear);
    EXPECT_FALSE(r.ok());
    ASSERT_EQ(boxes.boxes().size(), 1);
    // Head and tail of the prompt are fixed; the part between is checked by ToldInOwnWords, which
    // is given the expected sentence and the name of the missing table.
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Updating DataBase): "));
    EXPECT_TRUE(boxes.last().prompt.endsWith("\r\r"));
    EXPECT_TRUE(testing_support::ToldInOwnWords(
        boxes.last().prompt,
        "The data file lacks a table or field this work needs; update the database structure.",
        "PhysStk"));
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_EQ(boxes.last().style, platform::vbExclamation);
    // The table made and the counters written before the failure are undone.
    EXPECT_FALSE(hasObject("table", "TblIds"));
}

}  // namespace
