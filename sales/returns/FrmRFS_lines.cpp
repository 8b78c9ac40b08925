// The value typed into a cell of a return line: refused with its reason,
// or taken with the cells, labels and totals that follow from it.

#include <QLabel>
#include <QLineEdit>

#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "sales/party_lookup.h"
#include "sales/returns/FrmRFS.h"
#include "sales/returns/return_boxes.h"
#include "sales/returns/return_commits.h"
#include "sales/returns/return_lines.h"

namespace sales::returns {

using platform::MsgBox;

// Takes the value typed into the current cell by its column: the retail code and the salesman have
// their own routines, and a column without a commit step is accepted unchanged. The rest are
// checked, written to the document's line and only then shown in grid, labels and totals. False
// means the value was refused; a row with no line behind it is accepted untouched.
bool FrmRFS::CommitGridCell(int col) {
    const int row = Fg->Row();
    if (row < 1 || row - 1 >= doc_.lines.size()) return true;
    if (col == rcRetlCode) return CommitRetailCode(row);
    if (col == rcSManCode) return commitSalesman(row);
    if (!HasCommitStep(col)) return true;
    return commitLineValue(row, col);
}

bool FrmRFS::commitLineValue(int row, int col) {
    BillLine& line = doc_.lines[row - 1];
    const double typed = core::NumVal(txtGrid->text());
    const Refusal refusal = CheckTypedCell(col, line, typed, txtGrid->text().trimmed().isEmpty());
    if (refusal.refused) {
        // A refusal without a prompt still refuses, only silently.
        if (!refusal.prompt.isEmpty())
            MsgBox(refusal.prompt, platform::vbInformation, refusal.title);
        return false;
    }
    // Asked before the line is touched, so any answer but Yes leaves the old rate in place; No is
    // the default button.
    if (col == rcRate) {
        const QString question = RateBelowLandingQuestion(line, typed);
        if (!question.isEmpty() &&
            MsgBox(question, platform::vbQuestion + platform::vbYesNo + platform::vbDefaultButton2,
                   QStringLiteral("Control message")) != platform::vbYes)
            return false;
    }
    // A column width of 0 counts as a hidden MRP.
    const bool mrpShown = Fg->ColWidth(rcMRP) >= 1;
    const Taken taken = TakeTypedCell(col, line, typed, settings_.intTaxSys, mrpShown);
    showLineCells(row);
    // Both messages only inform: the value is already in the line and stays accepted.
    if (taken.byZero)
        MsgBox(QStringLiteral("Validating11 Division by zero"), platform::vbInformation,
               QStringLiteral("Information Message"));
    if (!taken.warning.isEmpty())
        MsgBox(taken.warning, platform::vbInformation, QStringLiteral("Informative message"));
    showLineLabels(row);
    CalcTotalRFs();
    return true;
}

// Stores the id found for the code in the line, not the code itself; an empty code is refused
// without a message.
bool FrmRFS::commitSalesman(int row) {
    const QString code = txtGrid->text();
    platform::db::Result read;
    const qint32 actId = FindSalesmanByCode(code, core::ctx().intNewId, &read);
    if (!read) InfoBox(QStringLiteral("Validating"), read.error());
    if (actId > 0) {
        doc_.lines[row - 1].set(colSManId, QString::number(actId));
        return true;
    }
    if (!code.trimmed().isEmpty())
        MsgBox(QStringLiteral("There is no Salse man with this code."), platform::vbInformation,
               QStringLiteral("Information message"));
    return false;
}

// The grid's cells of a line from the line itself.
void FrmRFS::showLineCells(int row) {
    const BillLine& line = doc_.lines[row - 1];
    // Starts after the serial number, which stays as the grid has it.
    for (int col = rcRetlCode; col < kRfsCols; ++col)
        Fg->setTextMatrix(row, col, line.text(LineColumnOf(col)));
}

// Reads the grid, not the line, so showLineCells must run first.
void FrmRFS::showLineLabels(int row) {
    lblPrdQty->setText(Fg->TextMatrix(row, rcQty));
    lblMRP->setText(Fg->TextMatrix(row, rcMRP));
    lblRate->setText(Fg->TextMatrix(row, rcRate));
}

}  // namespace sales::returns
