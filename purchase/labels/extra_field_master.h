#pragma once
// The extra fields that document lines may carry, named per company and
// document type (SPDetFldMst on the masters connection): 134 purchase
// invoice, 135 sales invoice, 0 for a field saved with no type chosen.

#include <QList>
#include <QString>

#include "platform/db.h"

namespace purchase {

inline constexpr int kPurchaseFieldDoc = 134;
inline constexpr int kSalesFieldDoc = 135;
inline constexpr int kFieldNameLength = 20;

struct ExtraField {
    qint32 id = 0;
    QString name;
};

// The fields of a company and document type, in the order the table keeps.
platform::db::Result ListExtraFields(qint16 newId, int docId, QList<ExtraField>* fields);

// Adds a field under the maximum id plus one, its name as typed; *id is
// the new key on success. A name over 20 characters is refused.
platform::db::Result AddExtraField(qint16 newId, int docId, const QString& name, qint32* id);

// Renames a field, its name trimmed; the values saved with it keep theirs.
platform::db::Result RenameExtraField(qint32 id, const QString& name);

platform::db::Result DeleteExtraField(qint32 id);

}  // namespace purchase
