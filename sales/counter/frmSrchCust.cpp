/*
 * Lets the user pick a contact and leaves its id in the customer master's lngCId. ShowModal fills
 * the list before the dialog runs or the responder takes over; Select then stores the current
 * row's id, and Close stores 0.
 */
#include "sales/counter/frmSrchCust.h"

#include <QPushButton>
#include <QTreeWidget>

#include "sales/counter/FrmCNTMst.h"
#include "sales/customer_records.h"

namespace sales::counter {

namespace db = platform::db;

namespace {

frmSrchCust::Responder& responder() {
    // A local static is created on first use, so it is ready however early a responder is
    // installed.
    static frmSrchCust::Responder answer;
    return answer;
}

}  // namespace

frmSrchCust::frmSrchCust(QWidget* parent)
    : SearchListDialog(
          parent, QStringLiteral("frmSrchCust"), QStringLiteral("Search Accounts"),
          {QStringLiteral("Customer Name"), QStringLiteral("Code"), QStringLiteral("CNTId")}) {}

void frmSrchCust::setResponder(Responder answer) {
    responder() = std::move(answer);
}

void frmSrchCust::ShowModal() {
    Form_Load();
    if (responder())
        responder()(*this);
    else
        exec();
}

void frmSrchCust::Form_Load() {
    lvS->clear();
    db::Result result;
    const QList<CustomerSearchRow> rows = ListCustomersForSearch(&result);
    // A failed read is reported and leaves the list empty.
    if (!result) {
        showLoadError(result);
        return;
    }
    if (!AnyContact()) {
        cmdSelect->setEnabled(false);
        lvS->setEnabled(false);
        return;
    }
    // The values follow the column order given in the constructor.
    for (const CustomerSearchRow& row : rows) addRow(row.firstName, row.code, row.cntId);
}

void frmSrchCust::cmdSelect_Click() {
    // With no current row the master keeps the id it had, though the dialog still closes as
    // accepted.
    if (lvS->currentItem() && frmParent) frmParent->lngCId = currentId();
    accept();
}

void frmSrchCust::cmdClose_Click() {
    if (frmParent) frmParent->lngCId = 0;
    reject();
}

}  // namespace sales::counter
