// The counter window's totals: the eight bill-level boxes (discount, sales
// tax, add other, less other, each as rate and value), the amount received
// and the labels they drive. The arithmetic is sales::CalTotal's.

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "sales/bill_totals.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/pack_rows.h"
#include "settings/field_validation.h"

namespace sales::counter {

namespace db = platform::db;
using platform::MsgBox;

namespace {

// The caption a box is checked under by the company's field definitions;
// empty for the boxes without a definition.
QString validationCaption(int box) {
    if (box == core::fbDiscRate || box == core::fbDiscVal) return QStringLiteral("Discount");
    if (box == core::fbAORate) return QStringLiteral("Add Other");
    return {};
}

}  // namespace

// The discount and add-other boxes are checked by the company's field
// definitions as they are left.
bool FrmSalCounterTP::footerValueAccepted(int box) {
    QLineEdit* edit = footerBox(box);
    const QString caption = validationCaption(box);
    return caption.isEmpty() ||
           settings::VXGetValid(edit->objectName(), intCurDocId_, edit->text(), caption);
}

// The serial (column 0) of each row stays; the texts of the rows below move
// up one row, and so do their pack rows in the work database.
void FrmSalCounterTP::DelGridRow(int row, int lastRow, int lastCol) {
    const db::Result removed = RemovePackLine(intTempLanId_, lngTrnId, row, lastRow);
    if (!removed)
        MsgBox("Validating " + QString::number(removed.error().number) + " " +
                   removed.error().description,
               platform::vbInformation, QStringLiteral("Information Message"));
    for (int r = row; r <= lastRow; ++r)
        for (int col = 1; col <= lastCol; ++col)
            Fg->setTextMatrix(r, col, Fg->TextMatrix(r + 1, col));
    Fg->setRows(Fg->Rows() - 1);
    if (row - 1 < doc_.lines.size()) {
        doc_.lines.removeAt(row - 1);
        doc_.renumber();
    }
    CalTotal();
}

void FrmSalCounterTP::LineChanged() {
    footer_.editBox = core::kLineChanged;
    CalTotal();
}

void FrmSalCounterTP::CalTotal() {
    TotalsInput in;
    for (int row = 1; row < Fg->Rows(); ++row) {
        BillLine line;
        for (int col : {colQty, colMRP, colAmount}) line.set(col, Fg->TextMatrix(row, col));
        in.lines.append(line);
    }
    readFooterInto(in);
    in.returned = core::NumVal(labReturn->text());
    in.docId = intCurDocId_;
    in.newId = core::ctx().intNewId;

    const BillTotalsText t = sales::CalTotal(in);
    showTotals(t);
    if (!t.balanceBox.isEmpty()) txtBalance->setText(t.balanceBox);
    labDiff->setText(t.diff);
    labDiffName->setText(t.diffName);
}

}  // namespace sales::counter
