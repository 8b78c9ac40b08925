#pragma once
// The cells the stock list lines share: the single blank of a cell with
// nothing to show, a figure shown only when above 0, and the comparison of
// group names that decides a group's end.

#include <QString>

namespace reports::stock {

inline const QString kBlankCell = QStringLiteral(" ");

// FmtAmt of the value when above 0, else a single blank.
QString PositiveAmount(double value);

// Group names compared trimmed, without regard to case.
bool SameGroupName(const QString& a, const QString& b);

}  // namespace reports::stock
