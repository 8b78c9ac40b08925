// The counter window's customer master and prescription: a customer added
// with the New button or for a name typed that is not found, the customer
// found by whole name, and the bill customer's eye prescription. A
// prescription added here belongs to this window's bill only.

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"
#include "platform/msgbox.h"
#include "sales/counter/FrmCNTMst.h"
#include "sales/counter/FrmCNTOpti.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/optical_records.h"
#include "sales/party_lookup.h"

namespace sales::counter {

namespace db = platform::db;
using core::ctx;
using platform::MsgBox;

namespace {

// The customer of the entry the combo shows; 0 for a typed text of no entry.
qint32 chosenCustomer(const QComboBox* combo) {
    const int index = combo->currentIndex();
    if (index < 0 || combo->itemText(index) != combo->currentText()) return 0;
    return combo->itemData(index).toInt();
}

}  // namespace

void FrmSalCounterTP::connectCustomer() {
    connect(cmdNewCust, &QPushButton::clicked, this, &FrmSalCounterTP::cmdNewCust_Click);
    connect(cmdOptiInfo, &QPushButton::clicked, this, &FrmSalCounterTP::cmdOptiInfo_Click);
    connect(cmdExport, &QPushButton::clicked, this, &FrmSalCounterTP::cmdExport_Click);
}

void FrmSalCounterTP::cmdNewCust_Click() {
    FrmCNTMst master(this);
    master.frmParent = this;
    master.ShowModal();
    if (intNewCust == 1) takeNewCustomer();
}

bool FrmSalCounterTP::AddCnt(const QString& name) {
    FrmCNTMst master(this);
    master.frmParent = this;
    master.PresetName(name);
    master.ShowModal();
    if (master.result() != QDialog::Accepted || intNewCust != 1) return false;
    takeNewCustomer();
    return true;
}

// The customer the master saved last becomes the bill's customer: the
// refilled list shows it chosen, with its code in the code box.
void FrmSalCounterTP::takeNewCustomer() {
    PopCustCombo();
    const qint32 cntId = ctx().lngNewCntId;
    const int item = CmbParty->findData(cntId);
    if (item >= 0) CmbParty->setCurrentIndex(item);
    chooseCustomer(cntId);
}

void FrmSalCounterTP::customerSaved(qint32 cntId, const QString& name) {
    lngCNTId = cntId;
    intNewCust = 1;
    strNewCust = name;
}

bool FrmSalCounterTP::FoundInCust(const QString& name) {
    lngCNTId = 0;
    db::Result result;
    lngCNTId = FindCustomerByName(name, &result);
    if (!result) {
        const db::DbError& e = result.error();
        platform::ErrorBox(
            "Found In Cust " + e.description + " " + QString::number(e.number) + " " + e.source,
            platform::vbExclamation, QStringLiteral("Infrmative message"));
    }
    if (lngCNTId > 0) return true;
    AddCnt(name);
    return lngCNTId > 0;
}

void FrmSalCounterTP::cmdOptiInfo_Click() {
    FrmCNTOpti prescription(this);
    prescription.OptiDate = DTPDate->date();
    prescription.lngCNTId = chosenCustomer(CmbParty);
    if (prescription.lngCNTId <= 0) {
        MsgBox(QStringLiteral("Please select the Customer"), platform::vbInformation,
               QStringLiteral("Information"));
        return;
    }
    db::Result result;
    prescription.lngBillOptiId = PrescriptionOfBill(lngTrnId, &result);
    if (!result) {
        const db::DbError& e = result.error();
        platform::ErrorBox(
            "(Optical Info) " + e.description + " " + QString::number(e.number) + " " + e.source,
            platform::vbInformation, QStringLiteral("Information message"));
    }
    prescription.ShowModal();
    if (prescription.lngPubOptiId > 0) lngPubOptiId = prescription.lngPubOptiId;
}

}  // namespace sales::counter
