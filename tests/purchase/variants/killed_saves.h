#pragma once
// What killed runs of a purchase saver program must leave in the year: each
// document the runs reported as saved is there, no line, stock row, posting
// line or link row outlives its document, and no number of the kind stands
// twice.

#include <gtest/gtest.h>
#include <QSqlQuery>

#include "platform/db.h"
#include "support/db_assert.h"
#include "support/killed_runs.h"

namespace basic_testing {

inline int YearCount(const QString& sql, const QVariantList& values = {}) {
    QSqlQuery q;
    EXPECT_TRUE(testing_support::Succeeded(
        platform::db::select(QLatin1String(platform::db::cnYear), sql, values, &q)));
    return q.next() ? q.value(0).toInt() : -1;
}

// The documents of the kind now in the year, after the checks above.
inline QList<int> DocumentsAfterKills(const testing_support::KilledRuns& runs, qint16 docId) {
    QSqlQuery q;
    EXPECT_TRUE(testing_support::Succeeded(platform::db::select(
        QLatin1String(platform::db::cnYear), "Select SPId from SP where DocId = ?", {docId}, &q)));
    QList<int> documents;
    while (q.next()) documents << q.value(0).toInt();
    EXPECT_GT(documents.size(), 0);
    for (const testing_support::SaveReport& saved : runs.saved)
        EXPECT_TRUE(documents.contains(static_cast<int>(saved[0]))) << "reported " << saved[0];
    for (const char* sql :
         {"Select count(*) from SPDet where SPId not in (Select SPId from SP)",
          "Select count(*) from SF2 where SF1Id not in (Select SF1Id from SF1)",
          "Select count(*) from File2 where File1Id not in (Select File1Id from File1)",
          "Select count(*) from MdlsDefM where MdlFrTrnId not in (Select SPId from SP)"})
        EXPECT_EQ(YearCount(sql), 0) << sql;
    EXPECT_EQ(YearCount("Select count(*) - count(distinct DocNo) from SP where DocId = ?", {docId}),
              0);
    return documents;
}

}  // namespace basic_testing
