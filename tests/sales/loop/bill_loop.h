#pragma once
// What the bill-saving loop programs share: the cashier keeping each
// balance on account in the bill-wise dialog, and the line printed for each
// save ("saved <SPId> <DocId> <DocNo>" once committed, "failed <stage>
// <why>" else).

#include <QCheckBox>
#include <QPushButton>

#include "masters/accounts/FrmBilAdjDoc.h"
#include "sales/bill_save.h"
#include "support/save_loop.h"

namespace bill_loop {

inline void KeepBalancesOnAccount() {
    account_masters::FrmBilAdjDoc::setResponder([](account_masters::FrmBilAdjDoc& dialog) {
        dialog.ChZero->setChecked(true);
        dialog.CmdSaveClose->click();
    });
}

// 100.60 of goods less a discount of 10 on the account, rounded to 91.00.
inline void DiscountTo91(sales::BillToSave& b, qint32 discAct) {
    b.discVal = 10;
    b.discActId = discAct;
    b.net = 90.60;
    b.roundNet = 91.00;
}

inline void Report(const sales::SaveOutcome& out, qint16 docId) {
    if (out.saved)
        testing_support::ReportSaved({out.keys.spId, docId, out.keys.docNo});
    else
        testing_support::ReportFailed(
            QStringLiteral("%1 %2").arg(out.failure.stage).arg(out.failure.error.description));
}

}  // namespace bill_loop
