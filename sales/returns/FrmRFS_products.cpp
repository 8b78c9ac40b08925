// A product named in the product list over the description cell: found by
// its name, or added to the masters when the cashier agrees, then the line
// filled from its latest retail code or, without one, from the masters.

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

#include "core/context.h"
#include "core/product_creation.h"
#include "core/query_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "sales/returns/FrmRFS.h"
#include "sales/returns/return_boxes.h"
#include "sales/returns/return_lines.h"
#include "sales/returns/return_scan.h"

namespace sales::returns {

namespace db = platform::db;
using platform::MsgBox;

LineRequest FrmRFS::lineRequest() const {
    LineRequest request;
    request.date = DTPDate->date();
    request.docId = kReturnDocId;
    request.actId = lngActId_;
    request.taxSys = settings_.intTaxSys;
    request.newId = core::ctx().intNewId;
    request.oldId = core::ctx().intOldId;
    return request;
}

void FrmRFS::cmbPrd_Enter() {
    const int row = Fg->Row();
    blnEnterDone_ = true;
    const QString name = cmbPrd->currentText();
    if (name.isEmpty()) {
        for (int col : {rcPrdId, rcPrdName, rcRetlCode}) writeCell(row, col, QString());
        closeProductEditor();
        return;
    }
    db::Result read;
    qint32 prdId = FindProductNamed(name, core::ctx().intNewId, &read);
    if (!read) {
        WarnBox(QStringLiteral("(Prod 1) "), read.error());
        return;
    }
    if (prdId == 0) prdId = addNamedProduct(name, true);
    if (prdId < 1) return;
    DispPrdInfo(prdId);
    closeProductEditor();
}

// Leaving the list: an empty name removes the line, a name not confirmed
// with Enter fills it. False keeps the focus in the list.
bool FrmRFS::cmbPrd_Validate() {
    const int row = Fg->Row();
    const QString name = cmbPrd->currentText();
    if (name.isEmpty()) {
        writeCell(row, rcPrdId, QString());
        writeCell(row, rcPrdName, QString());
        if (row < Fg->Rows() - 1) DelGridRow(row, Fg->Rows() - 2, kRfsCols - 1);
        cmbPrd->hide();
        return true;
    }
    db::Result read;
    const qint32 prdId = FindProductNamed(name, core::ctx().intNewId, &read);
    if (!read) WarnBox(QStringLiteral("(Prod Val-1) "), read.error());
    if (prdId == 0) {
        const qint32 added = addNamedProduct(name, false);
        if (added < 1) return false;
        DispPrdInfo(added);
    } else if (!blnEnterDone_) {
        DispPrdInfo(prdId);
    }
    cmbPrd->hide();
    return true;
}

// Asks first; on Enter the cashier picks the product's group, on leaving
// the list it goes into the company's first group.
qint32 FrmRFS::addNamedProduct(const QString& name, bool askGroup) {
    if (MsgBox(QStringLiteral("The following product not found in master.\n") + name +
                   QStringLiteral("\n\nDo you want to add in master?"),
               platform::vbYesNo + platform::vbQuestion,
               QStringLiteral("Confirmation question")) != platform::vbYes)
        return 0;
    const core::WorkingContext& c = core::ctx();
    const QString cn = QLatin1String(db::cnMst);
    const qint32 prdId = askGroup ? core::AddNewPrd(name, c.intNewId, c.intOldId, cn)
                                  : core::AddPrdQuick(name, c.intNewId, c.intOldId, cn);
    if (prdId > 0) core::AddPrdToCbo(prdId, name);
    return prdId;
}

void FrmRFS::DispPrdInfo(qint32 prdId) {
    const int row = Fg->Row();
    db::Result read;
    const std::optional<CodeBatch> batch = LatestBatchOfProduct(prdId, core::ctx().intNewId, &read);
    if (!read) WarnBox(QStringLiteral("(Display product info) "), read.error());
    if (batch) {
        fillFromCode(row, LookUpBatchFill(*batch, lineRequest(), &read), batch->retlCode);
        return;
    }
    fillFromMasters(row, prdId);
}

// A product without a retail code; a rate that came out 0 keeps the cursor
// on its row to be typed.
void FrmRFS::fillFromMasters(int row, qint32 prdId) {
    db::Result read;
    const MasterFill fill = LookUpMasterFill(prdId, lineRequest(), &read);
    if (!read) WarnBox(QStringLiteral("(Display product info) "), read.error());
    BillLine& line = doc_.lines[row - 1];
    line.set(colPrdName, cmbPrd->currentText());
    line.set(colPrdId, QString::number(prdId));
    WriteReturnMasterFill(line, fill, settings_.intTaxSys);
    showLineCells(row);
    txtBarCode->clear();
    lblPrdName->setText(cmbPrd->currentText());
    showLineLabels(row);
    CalcTotalRFs();
    appendEntryRowAfterProduct();
    if (line.number(colRate) != 0 && row + 1 < Fg->Rows()) {
        Fg->setRow(row + 1);
        Fg->setCol(rcRetlCode);
    }
}

void FrmRFS::closeProductEditor() {
    closingPrd_ = true;
    const int row = Fg->Row();
    cmbPrd->Close();
    closingPrd_ = false;
    Fg->setFocus();
    if (Fg->Row() == row && Fg->Col() == rcPrdName) moveRight();
}

}  // namespace sales::returns
