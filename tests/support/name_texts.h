#pragma once
// Names as they reach a master's save: pasted with a control character in
// them, which the save refuses, or written in a script whose marks are no
// control characters, which the save keeps exactly as typed.

#include <QList>
#include <QString>

namespace testing_support {

// A tab, a NUL and the line separator, each inside a name.
inline QList<QString> NamesWithControlCharacters() {
    return {QStringLiteral("Ra\tvi"), QStringLiteral("Ra") + QChar(0) + QStringLiteral("vi"),
            QStringLiteral("Ra") + QChar(0x2028) + QStringLiteral("vi")};
}

// Devanagari with a zero-width joiner, a combining mark, a non-breaking
// space and an emoji (two UTF-16 units).
inline QList<QString> NamesInScript() {
    return {QString::fromUtf16(u"\u0915\u094D\u200D\u0937\u0947\u0924\u094D\u0930"),
            QString::fromUtf16(u"Cafe\u0301"), QString::fromUtf16(u"Ram\u00A0Traders"),
            QString::fromUtf16(u"Chai \U0001F375")};
}

}  // namespace testing_support
