#pragma once
// The Required flags of an entry screen's customisation rows (FormDef2 on
// cnSet), as the customisation window lists and saves them.

#include <QList>
#include <QString>
#include <QVariant>

#include "platform/db.h"

namespace settings {

struct FieldFlag {
    qint32 formDef2Id = 0;
    QString caption;
    QVariant required;
};

// The definition of the document type in *formDef1Id (0 when there is none
// or it cannot be read, after the box). False when the table is missing: the
// "Important message" box has been shown and the caller stops.
bool ReadFormDef1Id(int docId, qint32* formDef1Id);

// The rows of the definition with a caption, header fields or grid columns,
// in the window's order; *empty tells whether the definition has no such row
// at all (captions aside). False when the table is missing, as above.
bool ReadFieldFlags(qint32 formDef1Id, bool gridColumns, QList<FieldFlag>* rows, bool* empty);

// Writes the flags (row key, 1 or 0) in one transaction: all or none.
platform::db::Result SaveFieldFlags(const QList<QPair<qint32, int>>& flags);

}  // namespace settings
