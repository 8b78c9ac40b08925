#pragma once
// The stationery margins of one document kind as the margin setting screen
// edits them: its Frmt1 row of the company's print-format file, read and
// rewritten whole. Plain values in and out.

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/db.h"

namespace printing {

struct MarginSetting {
    bool exists = false;
    QString name;
    QString top;      // as stored; empty when the column is Null
    QString bottom;   // as stored; empty when the column is Null
    double left = 0;  // a Null left margin reads as 0
};

// The longest name and the largest margin a row holds.
inline constexpr int kMarginNameLength = 10;
inline constexpr int kLargestMargin = 32767;

// Why the typed name and margins (digits, or empty for 0) cannot be stored
// as typed; empty when they can. Nothing is cut to fit.
QString MarginRefusal(const QString& name, const QStringList& margins);

platform::db::Result ReadMarginSetting(qint16 docId, MarginSetting* setting);

// Rewrites the kind's one row, or adds it with the next FrmtId when the kind
// has none; both in one transaction. Without a left margin the row keeps the
// one it has (a new row gets none).
platform::db::Result WriteMarginSetting(qint16 docId, const QString& name, int top, int bottom,
                                        std::optional<double> left);

}  // namespace printing
