/*
 * Adds a cheque print button to the payment voucher screen; a click passes the document id through
 * the shared context and opens the profile's print dialog in cheque mode.
 */
#include "accounts/frmPayVchrWP.h"

#include <QPushButton>

#include "accounts/RptVoucherWP.h"
#include "core/context.h"
#include "core/ui/modal_screen.h"

namespace accounts {

frmPayVchrWP::frmPayVchrWP(QWidget* parent) : UnderAccountScreen(PaymentProfile(), parent) {
    setObjectName(QStringLiteral("frmPayVchrWP"));
    cmdChqPrint = new QPushButton(QStringLiteral("Che&que Print"));
    cmdChqPrint->setObjectName(QStringLiteral("cmdChqPrint"));
    cmdChqPrint->setAutoDefault(false);
    addToCommandBar(cmdChqPrint);
    connect(cmdChqPrint, &QPushButton::clicked, this, &frmPayVchrWP::cmdChqPrint_Click);
    if (LngFile1Id > 0) ShowVoucher();  // opened on a voucher before the columns were there
}

void frmPayVchrWP::cmdChqPrint_Click() {
    showPrintedNumber();
    // Set before the dialog opens, so that it is in place while the dialog runs.
    core::ctx().intDocId = profile().docId;
    core::ShowScreenModal(profile().printScreen, this, [](QWidget* dialog) {
        // The cast gives null for another kind of dialog, which then opens without the cheque
        // flag.
        if (auto* print = qobject_cast<RptVoucherWP*>(dialog)) print->blnChqPrn = true;
    });
}

}  // namespace accounts
