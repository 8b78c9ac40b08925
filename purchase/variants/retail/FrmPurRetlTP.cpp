/*
 * Hands RetailDesign() to the base constructor and adds no behaviour here.
 */
#include "purchase/variants/retail/FrmPurRetlTP.h"

namespace purchase::variants {

FrmPurRetlTP::FrmPurRetlTP(QWidget* parent) : BasicPurScreen(RetailDesign(), parent) {}

}  // namespace purchase::variants
