#pragma once
// Product combo boxes of the screens: a product added during entry is offered
// at once by every subscribed combo box.

#include <QString>

class QComboBox;
class QWidget;

namespace core {

// Subscribes every product combo box of the screen (named CboPrd or CmbPrd,
// any case) to the products offered by AddPrdToCbo, with the id as item
// data; the subscription ends with the combo box.
void OfferNewProductsIn(QWidget* screen);

// AskAddPrd of a screen: the product of that name, else asks and adds it;
// a product added also goes into the screen's combo box (may be null).
qint32 AskAddPrd(const QString& cn, qint16 newId, const QString& prdCode, const QString& name,
                 QComboBox* combo);

}  // namespace core
