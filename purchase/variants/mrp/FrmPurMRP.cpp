/*
 * Hands the MRP design to the basic screen, which does the work.
 */
#include "purchase/variants/mrp/FrmPurMRP.h"

#include "purchase/variants/mrp/mrp_design.h"

namespace purchase::variants {

FrmPurMRP::FrmPurMRP(QWidget* parent) : BasicPurScreen(MrpDesign(), parent) {}

}  // namespace purchase::variants
