// The return's customer added through the bill's customer master, the
// amount received with the change it leaves, and the date held inside the
// financial year.

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/form_helpers.h"
#include "platform/ui/tags.h"
#include "sales/bill_totals.h"
#include "sales/return_opener.h"
#include "sales/returns/FrmRFS.h"

namespace sales::returns {

void FrmRFS::connectCustomer() {
    // The amount characters only: the digits, "." and "/".
    txtAmtRec->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9./]*")), txtAmtRec));
    connect(DTPDate, &QDateEdit::editingFinished, this, [this] {
        if (DTPDate->isEnabled()) DTPDate_Validate();
    });
    // A party of the own save that is no customer yet is offered to the
    // customer master; the contact saved there is the return's customer.
    AddCNTStep = [this](const QString& name) {
        platform::SetTag(TxtParty, QString());
        AddCNT(name);
        return static_cast<qint32>(core::NumVal(platform::Tag(TxtParty)));
    };
}

void FrmRFS::AddCNT(const QString& name) {
    if (!frmParant) return;
    frmParant->showCustomerMaster(name.trimmed());
    if (frmParant->newCustomerAdded() != 1) return;
    const qint32 cntId = core::ctx().lngNewCntId;
    CmbParty->addItem(name + QStringLiteral("(CUST)"), cntId);
    platform::SetTag(TxtParty, QString::number(cntId));
}

void FrmRFS::DTPDate_Validate() {
    core::FitDateBox(DTPDate);
}

}  // namespace sales::returns
