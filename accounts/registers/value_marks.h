#pragma once
// The marks of a bound list of values, for "in (...)" clauses.
#include <QString>
#include <QStringList>

namespace accounts::registers {

// "?, ?" for two values; empty for none.
inline QString Placeholders(qsizetype n) {
    QStringList marks;
    for (qsizetype i = 0; i < n; ++i) marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

}  // namespace accounts::registers
