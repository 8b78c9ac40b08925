#pragma once
// A text bound into a statement is stored as it stands, and a null QString
// is bound as Null. The shipped tables hold '' in a text column that has no
// value, and the readers compare with '': a writer whose text may be null
// (never typed, a part cut from nothing, a value read from Null) binds it
// through StoredText.

#include <QLatin1String>
#include <QString>

namespace platform {

// The text itself, or the empty (not null) text for a null one.
inline QString StoredText(const QString& text) {
    return text.isNull() ? QString(QLatin1String("")) : text;
}

}  // namespace platform
