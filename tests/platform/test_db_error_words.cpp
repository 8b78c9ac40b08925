// What a failed statement tells: this program's own words as the description
// a box shows, the provider's text as the detail, and that text in the
// failure log for support.

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QFile>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QStringList>

#include "platform/db.h"
#include "platform/failure_log.h"
#include "support/db_assert.h"
#include "support/own_words.h"
#include "support/program_folder.h"

namespace db_error_words_test {

namespace db = platform::db;
using testing_support::ProgramFolder;
using testing_support::Succeeded;
using testing_support::ToldInOwnWords;

// Provokes SQLite errors and compares what the returned Result says with what reaches the failure
// log. One test makes statements fail as exec runs them; the other lets a query fail after its
// first row, where the error comes out through readEnd. Both count the log lines just before the
// call they check, so they hold whatever the log already contains.
QStringList failureLogLines() {
    QFile log(platform::failure_log::logPath());
    // A missing log counts as no lines, and the empty piece after the last newline is skipped, so
    // the size is the number of lines written.
    if (!log.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class DbErrorWords : public ::testing::Test {
  protected:
    // Item offers a UNIQUE code, a NOT NULL name and a trigger that stops changes of Rate. The
    // trigger fires on update only, so the insert of P1 with rate 10 gets through. A failed ASSERT
    // here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(Succeeded(db::open(db::cnWork, folder.file("DataWork.mdb"))));
        for (const char* sql :
             {"Create table Item (Code TEXT UNIQUE, Name TEXT NOT NULL, Rate REAL)",
              "Create trigger FrozenRates before update of Rate on Item begin "
              "select raise(abort, 'rates are frozen'); end",
              "Insert into Item (Code, Name, Rate) values ('P1', 'Pen', 10)"})
            ASSERT_TRUE(Succeeded(db::exec(db::cnWork, sql)));
    }

    ProgramFolder folder;
};

TEST_F(DbErrorWords, AFailedStatementShowsOwnWordsAndLogsTheProvidersText) {
    const struct {
        const char* what;
        const char* sql;
        QString words;
        QString provider;
        // True where a key, a NOT NULL column or the trigger refused the data; false where a table
        // or column does not exist.
        bool constraint;
    } cases[] = {
        {"unique key twice", "Insert into Item (Code, Name) values ('P1', 'Pencil')",
         "An entry with the same number or code is already saved.",
         "UNIQUE constraint failed: Item.Code", true},
        {"a NOT NULL column left empty", "Insert into Item (Code) values ('P2')",
         "A value the entry needs is missing.", "NOT NULL constraint failed: Item.Name", true},
        {"a trigger's abort", "Update Item set Rate = 12 where Code = 'P1'",
         "The data refused a value that does not fit.", "rates are frozen", true},
        {"a missing table", "Select Code from NoSuchItem",
         "The data file lacks a table or field this work needs; update the database structure.",
         "no such table: NoSuchItem", false},
        {"a missing column", "Select NoSuchRate from Item",
         "The data file lacks a table or field this work needs; update the database structure.",
         "no such column: NoSuchRate", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype logged = failureLogLines().size();

        const db::Result run = db::exec(db::cnWork, QString::fromLatin1(c.sql));

        ASSERT_FALSE(run);
        EXPECT_NE(run.error().number, 0);
        EXPECT_EQ(run.error().description, c.words);
        EXPECT_TRUE(ToldInOwnWords(run.error().description, c.words, c.provider));
        EXPECT_TRUE(run.error().detail.contains(c.provider)) << run.error().detail.toStdString();
        EXPECT_EQ(run.error().constraint, c.constraint);

        const QStringList lines = failureLogLines();
        ASSERT_EQ(lines.size(), logged + 1);
        const QStringList fields = lines.last().split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 8) << lines.last().toStdString();
        EXPECT_EQ(fields[3], "SQL");
        EXPECT_EQ(fields[5], QString::number(run.error().number));
        EXPECT_TRUE(fields[6].contains(c.provider)) << fields[6].toStdString();
        EXPECT_FALSE(fields[6].contains(c.words));
        // An exact match works because none of these statements holds a tab, line break or
        // backslash, which the log writes in escaped form.
        EXPECT_EQ(fields[7], c.sql);
    }
    // Nothing the failures met was written.
    QSqlQuery rows;
    ASSERT_TRUE(Succeeded(db::select(db::cnWork, "Select Code || Rate from Item", {}, &rows)));
    ASSERT_TRUE(rows.next());
    // P1 joined to its rate, which a REAL column gives back as 10.0. Had the refused update gone
    // through, this would read P112.0.
    EXPECT_EQ(rows.value(0).toString(), "P110.0");
    EXPECT_FALSE(rows.next());
}

TEST_F(DbErrorWords, AFailureMetWhileReadingRowsIsLoggedWithItsQuery) {
    // The second row cannot be read: it asks for a value beyond the longest
    // the connection allows.
    const QVariant handle = db::database(db::cnWork).driver()->handle();
    // The cast below is right only for this pointer type, so any other handle has to stop the test
    // here.
    ASSERT_STREQ(handle.typeName(), "sqlite3*");
    // The limit is in bytes and holds for this connection alone: a blob of 1 fits, one of 5000
    // does not.
    sqlite3_limit(*static_cast<sqlite3* const*>(handle.data()), SQLITE_LIMIT_LENGTH, 1000);
    for (const char* sql : {"Create table Size (N INTEGER)", "Insert into Size values (1)",
                            "Insert into Size values (5000)"})
        ASSERT_TRUE(Succeeded(db::exec(db::cnWork, sql)));
    // The order puts the readable row first, so that select succeeds and the error waits for a
    // later next.
    const QString sql = "Select length(zeroblob(N)) from Size order by rowid";
    QSqlQuery rows;
    ASSERT_TRUE(Succeeded(db::select(db::cnWork, sql, {}, &rows)));
    int read = 0;
    while (rows.next()) ++read;
    EXPECT_EQ(read, 1);
    // Counted after the loop, in which next returned false for the error just as it does at the
    // end of the rows; the new line has to come from readEnd.
    const qsizetype logged = failureLogLines().size();

    const db::Result ended = db::readEnd(rows);

    ASSERT_FALSE(ended);
    EXPECT_TRUE(ToldInOwnWords(ended.error().description, "The data could not be read or saved.",
                               "too big"));
    const QStringList lines = failureLogLines();
    ASSERT_EQ(lines.size(), logged + 1);
    EXPECT_TRUE(lines.last().contains("too big")) << lines.last().toStdString();
    // readEnd is given only the query object, so the statement it logs has to come from there.
    EXPECT_TRUE(lines.last().endsWith(sql)) << lines.last().toStdString();
}

}  // namespace db_error_words_test
