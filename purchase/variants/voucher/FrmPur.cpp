/*
 * Hands VoucherDesign() to the base constructor and adds no behaviour here.
 */
#include "purchase/variants/voucher/FrmPur.h"

#include "purchase/variants/voucher/voucher_design.h"

namespace purchase::variants {

FrmPur::FrmPur(QWidget* parent) : BasicPurScreen(VoucherDesign(), parent) {}

}  // namespace purchase::variants
