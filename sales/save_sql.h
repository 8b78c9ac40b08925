#pragma once
// The few statement runners the bill save and its posting share: every
// statement is prepared once per connection and reused, its values bound,
// and its failure handed back with the call, never shown.

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include "platform/db.h"

namespace sales::save_sql {

// Runs a writing statement.
platform::db::Result Run(const QString& cn, const QString& sql, const QVariantList& values = {});

// The first column of the first row; an invalid value when there is none.
QVariant Scalar(const QString& cn, const QString& sql, const QVariantList& values,
                platform::db::Result* result);

// The maximum of a key column plus 1 (1 for an empty table): "Select
// Max(Key) from Table"; past the table's count while a KeyCount is open.
qint64 NextKey(const QString& cn, const QString& sql, platform::db::Result* result);

// The group of an account (ActMst.ActGrpId); 0 when unknown.
qint32 GroupOfAccount(qint32 actId, platform::db::Result* result);

// A link row (MdlsDefM) from a document to its accounts posting (EngnId 1)
// or its stock movement (EngnId 2).
struct Link {
    qint64 id = 0;      // MdlDefMId, 0 when there is none
    qint32 target = 0;  // EngnFrTrnId
};
// The document's link of that kind.
Link FindLink(qint32 spId, int engnId, platform::db::Result* result);

struct LinkRow {
    int engnId = 0;
    qint32 frTrnId = 0;  // the document
    qint32 toTrnId = 0;
    QDate date;
    qint32 target = 0;
};
// Rewrites the link row *id, or adds it with the next key when it is gone.
platform::db::Result WriteLink(const LinkRow& row, qint64* id);

// Whether the row with that key is in the table (key column first).
bool RowExists(const QString& cn, const QString& table, const QString& key, qint64 id,
               platform::db::Result* result);

}  // namespace sales::save_sql
