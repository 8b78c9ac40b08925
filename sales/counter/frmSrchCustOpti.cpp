/*
 * Shows prescriptions in a modal list and writes the choice straight into lngOptiId of the parent
 * screen. ShowModal refills the list and then runs the dialog, or calls the installed responder in
 * its place. Because frmParent supplies the customer to list and receives the result, it has to be
 * set before ShowModal.
 */
#include "sales/counter/frmSrchCustOpti.h"

#include <QTreeWidget>

#include "sales/counter/FrmCNTOpti.h"
#include "sales/optical_records.h"

namespace sales::counter {

namespace db = platform::db;

namespace {

frmSrchCustOpti::Responder& responder() {
    static frmSrchCustOpti::Responder answer;
    return answer;
}

}  // namespace

frmSrchCustOpti::frmSrchCustOpti(QWidget* parent)
    : SearchListDialog(
          parent, QStringLiteral("frmSrchCustOpti"), QStringLiteral("Search Customer Data"),
          {QStringLiteral("Customer Name"), QStringLiteral("Date"), QStringLiteral("CNTOptiId")}) {}

void frmSrchCustOpti::setResponder(Responder answer) {
    responder() = std::move(answer);
}

void frmSrchCustOpti::ShowModal() {
    Form_Load();
    if (responder())
        responder()(*this);
    else
        exec();
}

void frmSrchCustOpti::Form_Load() {
    lvS->clear();
    db::Result result;
    const QList<PrescriptionListRow> rows =
        ListPrescriptions(frmParent ? frmParent->lngCNTId : 0, &result);
    if (!result) {
        showLoadError(result);
        return;
    }
    for (const PrescriptionListRow& row : rows) addRow(row.name, row.date, row.optiId);
}

void frmSrchCustOpti::cmdSelect_Click() {
    // With no current row the dialog is still accepted and the screen keeps the lngOptiId it had,
    // whereas Close sets it to 0.
    if (lvS->currentItem() && frmParent) frmParent->lngOptiId = currentId();
    accept();
}

void frmSrchCustOpti::cmdClose_Click() {
    if (frmParent) frmParent->lngOptiId = 0;
    reject();
}

}  // namespace sales::counter
