// A retail code typed or scanned into a return line: the line filled from
// its batch, or one more of the line above that has it.

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "sales/returns/FrmRFS.h"
#include "sales/returns/return_boxes.h"
#include "sales/returns/return_lines.h"
#include "sales/returns/return_scan.h"

namespace sales::returns {

using platform::MsgBox;

bool FrmRFS::CommitRetailCode(int row) {
    const QString typed = txtGrid->text();
    const bool entryRow = row == Fg->Rows() - 1;
    if (typed.isEmpty()) {
        writeCell(row, rcRetlCode, QString());
        writeCell(row, rcPrdName, QString());
        blnEnterDone_ = false;
        if (!entryRow) DelGridRow(row, Fg->Rows() - 2, kRfsCols - 1);
        return true;
    }
    const Refusal length = CodeLengthRefusal(typed, settings_.strCodeStyle);
    if (length.refused) {
        MsgBox(length.prompt, platform::vbInformation, length.title);
        return false;
    }
    const int earlier = EarlierLineWithCode(doc_.lines, row - 1, typed);
    if (earlier >= 0) return addOneToEarlierLine(row, earlier + 1);

    platform::db::Result read;
    const CodeLookUp found = LookUpReturnCode(typed, lineRequest(), &read);
    if (!read) {
        InfoBox(QStringLiteral("Validating"), read.error());
        return false;
    }
    if (found.refusal.refused) {
        MsgBox(found.refusal.prompt,
               found.refusal.title == QLatin1String("Product not found") ? platform::vbExclamation
                                                                         : platform::vbInformation,
               found.refusal.title);
        return false;
    }
    fillFromCode(row, found.fill, typed);
    return true;
}

// The code typed over another line (or the entry row) adds to the line
// above that has it; the row typed on goes, unless it is the entry row.
bool FrmRFS::addOneToEarlierLine(int row, int earlier) {
    AddOneReturned(doc_.lines[earlier - 1], settings_.intTaxSys);
    showLineCells(earlier);
    txtBarCode->setText(Fg->TextMatrix(earlier, rcRetlCode));
    lblPrdName->setText(Fg->TextMatrix(earlier, rcPrdName));
    showLineLabels(earlier);
    warnRateAboveMrp(earlier);
    CalcTotalRFs();
    txtGrid->clear();
    if (row != Fg->Rows() - 1) DelGridRow(row, Fg->Rows() - 2, kRfsCols - 1);
    return true;
}

void FrmRFS::fillFromCode(int row, const BatchFill& fill, const QString& code) {
    WriteReturnFill(doc_.lines[row - 1], fill, code, settings_.intTaxSys);
    showLineCells(row);
    txtBarCode->setText(code);
    lblPrdName->setText(fill.batch.prdName);
    showLineLabels(row);
    warnRateAboveMrp(row);
    CalcTotalRFs();
    appendEntryRowAfterProduct();
    blnEnterDone_ = false;
}

void FrmRFS::warnRateAboveMrp(int row) {
    if (Fg->ColWidth(rcMRP) < 1) return;
    if (doc_.lines[row - 1].number(colRate) <= doc_.lines[row - 1].number(colMRP)) return;
    MsgBox(QStringLiteral("Selling rate is more than MRP...!"), platform::vbInformation,
           QStringLiteral("Selling rate is more than MRP"));
}

}  // namespace sales::returns
