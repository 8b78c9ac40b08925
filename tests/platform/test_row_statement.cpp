// Rows written through a statement bound straight into the engine: every
// kind of value arrives as QSqlQuery would store it, and a failed row is a
// result that names the condition. Rows read through one come back as
// QSqlQuery would read them.

#include <gtest/gtest.h>

#include <QSqlQuery>

#include "platform/db.h"
#include "support/program_folder.h"

namespace {

namespace db = platform::db;

TEST(RowStatement, StoresEachKindOfValueAndReportsAFailedRow) {
    testing_support::ProgramFolder folder;
    ASSERT_TRUE(db::open(db::cnWork, folder.file("DataWork.mdb")));
    ASSERT_TRUE(db::exec(db::cnWork,
                         "Create table T (Id INTEGER PRIMARY KEY, Amt DOUBLE PRECISION, Txt "
                         "VARCHAR(20), Day VARCHAR(10))"));
    db::RowStatement insert(db::cnWork, "Insert into T (Id, Amt, Txt, Day) values (?, ?, ?, ?)");
    ASSERT_TRUE(insert.prepared());
    // An invalid QVariant is stored as NULL.
    ASSERT_TRUE(insert.run({1, 12.5, QString("D'Souza \"x\""), QVariant()}));
    // An empty but not null QString is stored as empty text, unlike the null QString in the next
    // row, which becomes NULL.
    ASSERT_TRUE(insert.run({qint64(2), -0.25, QString(""), QString("2024-04-01")}));
    ASSERT_TRUE(insert.run({3, 0.0, QString(), QString("")}));

    QSqlQuery q;
    // typeof is asked for because NULL and empty text both read back as an empty string, so the
    // values alone could not tell them apart.
    ASSERT_TRUE(db::select(db::cnWork,
                           "Select Id, Amt, Txt, Day, typeof(Txt), typeof(Day) from T order by Id",
                           {}, &q));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toDouble(), 12.5);
    EXPECT_EQ(q.value(2).toString(), "D'Souza \"x\"");
    EXPECT_EQ(q.value(5).toString(), "null");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toDouble(), -0.25);
    EXPECT_EQ(q.value(4).toString(), "text");
    EXPECT_EQ(q.value(3).toString(), "2024-04-01");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(4).toString(), "null");
    EXPECT_EQ(q.value(5).toString(), "text");

    // Id 1 is taken, so the primary key refuses the row. The error marks this as a constraint
    // failure, which lets a caller tell it from other errors.
    const db::Result duplicate = insert.run({1, 0.0, QString(), QVariant()});
    EXPECT_FALSE(duplicate);
    EXPECT_TRUE(duplicate.error().constraint);

    db::RowStatement broken(db::cnWork, "Insert into NoSuchTable values (?)");
    EXPECT_FALSE(broken.prepared());
    // Running a statement that was never prepared gives a failed result.
    EXPECT_FALSE(broken.run({1}));
}

TEST(RowStatement, ReadsRowsColumnByColumnAsQSqlQueryWould) {
    testing_support::ProgramFolder folder;
    ASSERT_TRUE(db::open(db::cnWork, folder.file("DataWork.mdb")));
    ASSERT_TRUE(
        db::exec(db::cnWork, "Create table T (Id INTEGER, Amt DOUBLE PRECISION, Txt TEXT)"));
    ASSERT_TRUE(db::exec(db::cnWork, "Insert into T values (1, 12.5, 'Rāma ''x''')"));
    ASSERT_TRUE(db::exec(db::cnWork, "Insert into T values (2, NULL, NULL)"));
    // SQLite keeps '7.25kg' as text even in a numeric column, as it is no complete number.
    ASSERT_TRUE(db::exec(db::cnWork, "Insert into T values (3, '7.25kg', '')"));

    db::RowStatement read(db::cnWork, "Select Id, Amt, Txt from T where Id >= ? order by Id");
    ASSERT_TRUE(read.prepared());
    // run() already stands on the first row, so the row is read before any call of next().
    ASSERT_TRUE(read.run({1}));
    ASSERT_TRUE(read.hasRow());
    EXPECT_EQ(read.text(0), "1");
    EXPECT_EQ(read.number(1), 12.5);
    EXPECT_EQ(read.text(2), QString::fromUtf8("Rāma 'x'"));
    ASSERT_TRUE(read.next());
    // A NULL reads as zero when asked for as a number and as a null string when asked for as text.
    EXPECT_EQ(read.number(1), 0.0);
    EXPECT_TRUE(read.text(2).isNull());
    ASSERT_TRUE(read.next());
    EXPECT_EQ(read.number(1), 7.25);  // a text by its leading number
    EXPECT_TRUE(read.text(2).isEmpty());
    EXPECT_FALSE(read.next());
    EXPECT_FALSE(read.hasRow());
    // Running out of rows is not a failure: stepped() stays true although hasRow() is false.
    EXPECT_TRUE(read.stepped());

    ASSERT_TRUE(read.run({3}));  // run again: from the first row of the new values
    ASSERT_TRUE(read.hasRow());
    EXPECT_EQ(read.number(0), 3.0);
    EXPECT_FALSE(read.next());
}

TEST(RowStatement, AppendsTextsAsTheirBytesAndNumbersAsSqlWritesThem) {
    testing_support::ProgramFolder folder;
    ASSERT_TRUE(db::open(db::cnWork, folder.file("DataWork.mdb")));
    ASSERT_TRUE(db::exec(db::cnWork, "Create table T (Id INTEGER, Pref TEXT, No INTEGER)"));
    ASSERT_TRUE(db::exec(db::cnWork, "Insert into T values (1, 'Rāma/', 42)"));
    // 7.5 stays a fraction in the INTEGER column, since SQLite converts only where nothing is
    // lost.
    ASSERT_TRUE(db::exec(db::cnWork, "Insert into T values (2, NULL, 7.5)"));
    ASSERT_TRUE(db::exec(db::cnWork, "Insert into T values (3, '', NULL)"));

    // The third column lets SQL join the same two values, with NULL as nothing, and serves as the
    // expected result.
    db::RowStatement read(db::cnWork,
                          "Select Pref, No, ifnull(Pref, '') || ifnull(No, '') from T order by Id");
    ASSERT_TRUE(read.run({}));
    // The loop tests hasRow() before it advances, because run() has already fetched the first row.
    for (; read.hasRow(); read.next()) {
        QByteArray bytes;
        // Both calls add to the same buffer: the first row gives Rāma/42, the second 7.5 and the
        // third nothing.
        read.appendBytes(0, &bytes);
        read.appendBytes(1, &bytes);
        EXPECT_EQ(bytes, read.text(2).toUtf8());
    }
    // Tells a loop that ended after the last row from one cut short by an error.
    EXPECT_TRUE(read.stepped());
    QByteArray none("x");
    read.appendBytes(0, &none);  // off a row: nothing
    EXPECT_EQ(none, "x");
}

}  // namespace
