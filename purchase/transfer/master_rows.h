#pragma once
// The small steps the transfer routines build masters with: a look-up of
// one id by bound values, the next key inside the caller's transaction, and
// a row added from its column names and values.

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include "platform/db.h"

namespace purchase {

using MasterColumns = QList<QPair<QString, QVariant>>;

// The first column of the first row as a whole number; 0 when there is no
// row, the value is empty, or the query failed (*result tells).
qint64 FindId(const QString& cn, const QString& sql, const QVariantList& values,
              platform::db::Result* result);

// The first column of the first row as text; empty when there is none.
QString FindText(const QString& cn, const QString& sql, const QVariantList& values,
                 platform::db::Result* result);

// The maximum of the query plus one (1 for an empty table).
qint64 NextKey(const QString& cn, const QString& maxSql, platform::db::Result* result);

platform::db::Result InsertRow(const QString& cn, const QString& table,
                               const MasterColumns& columns);

// A name as the masters compare it: capitals, leading blanks removed.
QString NameKey(const QString& name);

}  // namespace purchase
