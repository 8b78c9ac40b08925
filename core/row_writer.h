#pragma once
// Settings and masters that keep at most one row per company (or per company
// and document type): the row is found by the columns that identify it,
// added when missing with the next key, and its other columns set. Values
// are always bound.

#include <QString>
#include <QStringList>
#include <QVariantList>

#include "platform/db.h"

namespace core {

// The row of a table that the identifying columns pick, and the column of its
// key (the maximum plus one over the table for a new row).
struct RowKey {
    QString table;
    QString keyColumn;
    QStringList columns;
    QVariantList values;
};

// Sets the columns of the row to the values, adding the row first (with its
// identifying values) when there is none; of several rows the one with the
// lowest key is written. Call it inside a transaction so that an added row
// does not stay behind a failed update.
platform::db::Result WriteRowByKey(const QString& cn, const RowKey& key, const QStringList& columns,
                                   const QVariantList& values);

}  // namespace core
