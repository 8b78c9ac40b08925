/*
 * Selects the small layout of FrmProductAddMaster, which does all the work.
 */
#include "masters/products/FrmPrdAddSmall.h"

namespace products {

FrmPrdAddSmall::FrmPrdAddSmall(bool add, qint32 intId, qint32 subGroupId, QWidget* parent)
    : FrmProductAddMaster(Layout::Small, add, intId, subGroupId, parent) {}

}  // namespace products
