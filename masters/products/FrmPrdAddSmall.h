#pragma once
// "Add/Edit Product Add Master" in its small form: the product entry form
// with a single part box that is also the product's name, one unit, the
// levels, the description, number control and the suppliers. A new
// product gets a part-1 entry of its name; renaming a product renames it.

#include "masters/products/FrmProductAddMaster.h"

namespace products {

class FrmPrdAddSmall : public FrmProductAddMaster {
    Q_OBJECT

  public:
    // As the full form: blnAdd adds a product to the sub group, else the
    // product intId is changed.
    FrmPrdAddSmall(bool blnAdd, qint32 intId, qint32 subGroupId, QWidget* parent = nullptr);
};

}  // namespace products
