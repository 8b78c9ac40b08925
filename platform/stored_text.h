#pragma once
// A text bound into a statement is stored as it stands, and a null QString
// is bound as Null. The shipped tables hold '' in a text column that has no
// value, and the readers compare with '': a writer whose text may be null
// (never typed, a part cut from nothing, a value read from Null) binds it
// through StoredText.

#include <QLatin1String>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include "platform/db.h"

namespace platform {

// The text itself, or the empty (not null) text for a null one.
inline QString StoredText(const QString& text) {
    return text.isNull() ? QString(QLatin1String("")) : text;
}

// The values of a statement with every null text made the empty text; other
// values (numbers, an invalid QVariant meant as Null) are left as they are.
inline QVariantList StoredTexts(QVariantList values) {
    for (QVariant& value : values)
        if (value.typeId() == QMetaType::QString && value.toString().isNull())
            value = QString(QLatin1String(""));
    return values;
}

namespace db {

// Runs a writing statement with its null texts bound as empty texts.
inline Result execTexts(const QString& name, const QString& sql, const QVariantList& values) {
    return exec(name, sql, StoredTexts(values));
}

}  // namespace db

}  // namespace platform
