#pragma once
// The label window of a saved purchase, as the purchase screens open it
// after "S&ave && Print Label": shown, printed at once, or not at all, as
// the shop's option says.

#include <QDate>
#include <QString>

class QWidget;

namespace purchase {

// Opens the label window for the document: "0" shows it, "1" prints at
// once, any other choice prints no labels. Without a label window there are
// no labels to print.
void ShowLabelWindow(QWidget* parent, qint32 spId, const QString& billNo, const QDate& date);

}  // namespace purchase
