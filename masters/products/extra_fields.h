#pragma once
// The company's extra product fields (PrdFld) and the pick lists of values
// used for them (PrdFldValMst): the list, one field, the name check, the
// save, the delete, and the pick list's reading and growth.

#include <QList>
#include <QString>

#include "platform/db.h"

namespace products {

struct ExtraField {
    qint32 id = 0;
    QString name;
    QString entryRule;  // PrdFldValId: "0" free text ... "4" signed number
};

// Every field by id.
platform::db::Result ListExtraFields(QList<ExtraField>* fields);

// One field; false in *found when there is no such row.
platform::db::Result ReadExtraField(qint32 id, ExtraField* field, bool* found);

// True in *taken when a field other than exceptId (0 for a new one) has the
// name, compared trimmed and upper-cased. An empty name is never taken.
platform::db::Result IsExtraFieldNameTaken(const QString& typed, qint32 exceptId, bool* taken);

// Adds (field.id 0: the maximum plus one, with entry rule "0") or renames the
// field, keeping an edited field's entry rule, in one transaction of the
// masters connection; field.id is the field's id on success. A name holding
// a control character is refused and nothing written.
platform::db::Result SaveExtraField(ExtraField& field, qint16 newId);

// Deletes the field with the products' values of it (PrdDetFld) and its pick
// list (PrdFldValMst), in one transaction: a later field given the same id
// starts with no values.
platform::db::Result DeleteExtraField(qint32 id);

// The field's pick list in stored order.
platform::db::Result ListFieldValues(qint32 prdFldId, QStringList* values);

// Whether the pick list holds the value, compared trimmed and upper-cased.
platform::db::Result IsFieldValueListed(qint32 prdFldId, const QString& typed, bool* listed);

// Adds the value as typed to the field's pick list (id: the maximum of the
// whole table plus one), in a transaction of its own.
platform::db::Result AddFieldValue(qint32 prdFldId, const QString& value);

}  // namespace products
