#pragma once
// The "Product" choice of the retail-code windows: "All" or "Selected" with
// a list of the company's product names, enabled only for "Selected"; the
// chosen product's id is kept in the list's tag, checked when the list is
// left.

#include <QtGlobal>

class QComboBox;
class QGroupBox;
class QRadioButton;
class QWidget;

namespace reports::stock {

struct ProductPick {
    QGroupBox* frame = nullptr;
    QRadioButton* all = nullptr;
    QRadioButton* selected = nullptr;
    QComboBox* list = nullptr;
};

// The frame (named frameName) with "OptAll" and "OptSelected", and the list
// "CmbSelected" filled and disabled, "All" chosen; "All" clears the list.
ProductPick AddProductPick(QWidget* owner, const char* frameName);

// The product of the list's tag, 0 for none.
qint32 PickedProduct(const ProductPick& pick);

// Leaving the list: its text names a product, or "Product Name does not
// found" and false; an empty text clears the tag.
bool ValidatePickedName(const ProductPick& pick);

}  // namespace reports::stock
