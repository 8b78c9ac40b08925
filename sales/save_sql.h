#pragma once
// The few statement runners the bill save and its posting share: every
// statement is prepared once per connection and reused, its values bound,
// and its failure handed back with the call, never shown.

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
// Max(Key) from Table".
qint64 NextKey(const QString& cn, const QString& sql, platform::db::Result* result);

// The group of an account (ActMst.ActGrpId); 0 when unknown.
qint32 GroupOfAccount(qint32 actId, platform::db::Result* result);

}  // namespace sales::save_sql
