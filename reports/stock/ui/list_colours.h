#pragma once
// The colours of the stock list windows: main group and product lines blue,
// sub group lines magenta, grand totals black.

#include <QColor>

namespace reports::stock {

inline const QColor kListBlue(0, 0, 255);
inline const QColor kListMagenta(255, 0, 255);
inline const QColor kListBlack(0, 0, 0);

}  // namespace reports::stock
