/*
 * Supplies just a name, a caption and a place; 6690 by 3435 twips is 446 by 229 pixels at 96 dpi.
 */
#include "purchase/variants/voucher/frmPurRegGen.h"

namespace purchase::variants {

frmPurRegGen::frmPurRegGen(QWidget* parent)
    : PurRegisterDialog(QStringLiteral("frmPurRegGen"),
                        QStringLiteral("Purchase Register - General"), 300, 200, 6690, 3435,
                        parent) {}

}  // namespace purchase::variants
