// The MRP screen's product and unit lists over a grid cell: Enter takes the
// named product (priced by the customer's default rate and the scheme) or
// unit into the line; leaving a list without Enter does the same or refuses
// a name the masters do not hold.

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "sales/variants/mrp/FrmSalMRPPay.h"

namespace sales::mrp {

using core::ctx;
using platform::MsgBox;

namespace {

const QString kListFailureTitle = QStringLiteral("Informative message'");

}  // namespace

// Enter reaches the two handlers by signal, while the event filter lets the screen see the lists'
// other events. Each validator belongs to its list's line edit and goes with it.
void FrmSalMRPPay::connectLists() {
    for (platform::GridComboEditor* list : {cmbPrd, cmbUnit}) {
        // The apostrophe never reaches a list.
        list->lineEdit()->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[^']*")), list->lineEdit()));
        list->installEventFilter(this);
    }
    connect(cmbPrd, &platform::GridComboEditor::enterPressed, this, &FrmSalMRPPay::cmbPrd_Enter);
    connect(cmbUnit, &platform::GridComboEditor::enterPressed, this, &FrmSalMRPPay::cmbUnit_Enter);
}

void FrmSalMRPPay::listGotFocus(QComboBox* list) {
    // Starts each visit to a list as not yet taken. Left set from an earlier Enter, the flag would
    // make cmbPrd_Validate skip the fill.
    blnCellDone = false;
    if (list->count() > 0) list->showPopup();
}

void FrmSalMRPPay::productNotFound(const QString& text) {
    MsgBox(QStringLiteral("The following product not found in master.\n") + text,
           platform::vbInformation, QStringLiteral("Informative message"));
}

void FrmSalMRPPay::unitNotFound(const QString& text) {
    MsgBox(QStringLiteral("The following Unit not found in master.\n") + text,
           platform::vbInformation, QStringLiteral("Informative message"));
}

// Shared by Enter and by leaving the list; left tells FillFromList which of the two it is. It
// writes to the current cell, so callers must not move the cursor before it.
void FrmSalMRPPay::takeListProduct(const QString& text, const MrpListProduct& product, bool left) {
    const int row = Fg->Row();
    MrpLine line = lineAt(row);
    FillFromList(line, product, lngPartyActId, pricing(), left);
    putLine(row, line);
    // After putLine, which rewrites the whole row, so the name cell ends with the text of the
    // list.
    Fg->setTextMatrix(row, Fg->Col(), text);
    CalcTotals();
}

void FrmSalMRPPay::cmbPrd_Enter() {
    // Set before anything else, because closing the list takes the focus from it and the leave
    // check would otherwise fill the line a second time.
    blnCellDone = true;
    const int row = Fg->Row();
    const QString text = cmbPrd->currentText();
    if (text.isEmpty()) {
        // A blank name on Enter clears the id, the name and the code but keeps the row; it is
        // leaving the list blank that removes a row.
        for (int col : {int(mcPrdId), Fg->Col(), int(mcCode)})
            Fg->setTextMatrix(row, col, QString());
        cmbPrd->Close();
        return;
    }
    platform::db::Result r;
    const MrpListProduct product = FindListProduct(text, ctx().intNewId, &r);
    // The lookup's own failure is told before the id is tested, so a database error is not seen
    // merely as a missing product.
    TellStepFailure(QStringLiteral("(Product list) "), r, kListFailureTitle);
    if (product.prdId == 0) {
        productNotFound(text);
        return;
    }
    takeListProduct(text, product, false);
    // Only after the fill, which writes the name at the current column. An unknown name returned
    // earlier, with the list open and its text kept.
    if (Fg->Col() + 1 < Fg->Cols()) Fg->setCol(Fg->Col() + 1);
    addEmptyLastLine();
    cmbPrd->Close();
}

// Leaving the open list without Enter; false keeps the focus in it.
bool FrmSalMRPPay::cmbPrd_Validate() {
    // A list already put away has nothing left to check, so the focus may go.
    if (cmbPrd->isHidden()) return true;
    const int row = Fg->Row();
    const QString text = cmbPrd->currentText();
    if (text.isEmpty()) {
        for (int col : {int(mcPrdId), Fg->Col()}) Fg->setTextMatrix(row, col, QString());
        // A blank name removes the line, except the last one, which stays as the empty line that
        // ends the grid.
        if (row < Fg->Rows() - 1) DelGridRow(row, Fg->Rows() - 2, Fg->Cols() - 1);
        cmbPrd->hide();
        return true;
    }
    platform::db::Result r;
    const MrpListProduct product = FindListProduct(text, ctx().intNewId, &r);
    TellStepFailure(QStringLiteral("(Product list2) "), r, kListFailureTitle);
    if (product.prdId == 0) {
        productNotFound(text);
        return false;
    }
    // After Enter the line is filled and the cursor has moved right, so a second fill would put
    // the name in the wrong cell. Here the cursor stays where it is.
    if (!blnCellDone) {
        takeListProduct(text, product, true);
        addEmptyLastLine();
    }
    cmbPrd->hide();
    return true;
}

// Sets the unit's name and id and nothing else: the line's price is not worked out again and the
// totals are not recalculated.
void FrmSalMRPPay::cmbUnit_Enter() {
    blnCellDone = true;
    const int row = Fg->Row();
    const QString text = cmbUnit->currentText();
    if (text.isEmpty()) {
        for (int col : {int(mcUnitId), Fg->Col()}) Fg->setTextMatrix(row, col, QString());
    } else {
        platform::db::Result r;
        const qint32 unitId = FindUnitByName(text, &r);
        TellStepFailure(QStringLiteral("(Unit list) "), r, kListFailureTitle);
        if (unitId == 0) {
            unitNotFound(text);
            return;
        }
        // The name goes in before the cursor moves, since Fg->Col() is the unit cell only until
        // then.
        Fg->setTextMatrix(row, Fg->Col(), text);
        Fg->setTextMatrix(row, mcUnitId, QString::number(unitId));
        if (Fg->Col() + 1 < Fg->Cols()) Fg->setCol(Fg->Col() + 1);
    }
    cmbUnit->Close();
}

bool FrmSalMRPPay::cmbUnit_Validate() {
    if (cmbUnit->isHidden()) return true;
    const int row = Fg->Row();
    const QString text = cmbUnit->currentText();
    if (text.isEmpty()) {
        for (int col : {int(mcUnitId), Fg->Col()}) Fg->setTextMatrix(row, col, QString());
        cmbUnit->hide();
        return true;
    }
    platform::db::Result r;
    const qint32 unitId = FindUnitByName(text, &r);
    TellStepFailure(QStringLiteral("(In unit) "), r, QStringLiteral("Information message"));
    if (unitId == 0) {
        unitNotFound(text);
        return false;
    }
    // The id has a fixed column and can be written again without harm. The name goes to the
    // current column, which Enter has already moved on, so it is written only when Enter has not
    // taken it.
    Fg->setTextMatrix(row, mcUnitId, QString::number(unitId));
    if (!blnCellDone) Fg->setTextMatrix(row, Fg->Col(), text);
    cmbUnit->hide();
    return true;
}

}  // namespace sales::mrp
