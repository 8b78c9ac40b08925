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

bool isRateBox(int box) {
    return box % 2 == 0;
}

// The caption a box is checked under by the company's field definitions;
// empty for the boxes without a definition.
QString validationCaption(int box) {
    if (box == core::fbDiscRate || box == core::fbDiscVal) return QStringLiteral("Discount");
    if (box == core::fbAORate) return QStringLiteral("Add Other");
    return {};
}

}  // namespace

QLineEdit* FrmSalCounterTP::footerBox(int box) const {
    QLineEdit* const boxes[core::kFooterBoxes] = {TxtDiscRate, TxtDiscVal, TxtSTaxRate, TxtSTaxVal,
                                                  TxtAORate,   TxtAOVal,   TxtLORate,   TxtLOVal};
    return boxes[box];
}

int FrmSalCounterTP::footerCodeOf(QObject* watched) const {
    for (int box = 0; box < core::kFooterBoxes; ++box)
        if (footerBox(box) == watched) return box;
    return -1;
}

void FrmSalCounterTP::connectFooter() {
    for (int box = 0; box < core::kFooterBoxes; ++box) {
        connect(footerBox(box), &QLineEdit::textChanged, this, [this, box] { footerChanged(box); });
        connect(footerBox(box), &QLineEdit::editingFinished, this, [this, box] {
            if (!validationSkipped()) footerLeft(box);
        });
    }
    connect(txtAmtRec, &QLineEdit::textChanged, this, &FrmSalCounterTP::txtAmtRec_Change);
}

// Only digits, "." and "/", Backspace and Enter reach a box; the value boxes
// take none of them while there is no gross to work on. Enter still moves on.
bool FrmSalCounterTP::footerKeyPress(int box, QKeyEvent* key) {
    if (key->key() == Qt::Key_Delete) {
        footer_.editBox = box;
        return false;
    }
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter) return false;
    const bool backspace = key->key() == Qt::Key_Backspace;
    if (key->text().isEmpty() && !backspace) return false;
    if (!isRateBox(box) && core::NumVal(LblGross->text()) == 0) return true;
    if (!backspace && !core::FooterTakesKey(key->text().at(0))) return true;
    footer_.editBox = box;
    return false;
}

void FrmSalCounterTP::footerChanged(int box) {
    footer_.text[box] = footerBox(box)->text();
    if (core::NumVal(LblGross->text()) == 0) return;
    if (footer_.num(box) == footer_.last[box] || footer_.editBox != box) return;
    footer_.last[box] = footer_.num(box);
    CalTotal();
}

void FrmSalCounterTP::footerLeft(int box) {
    QLineEdit* edit = footerBox(box);
    const QString caption = validationCaption(box);
    if (!caption.isEmpty() &&
        !settings::VXGetValid(edit->objectName(), intCurDocId_, edit->text(), caption))
        return;
    footer_.text[box] = edit->text();
    if (footer_.num(box) != footer_.last[box] && footer_.editBox == box) {
        footer_.last[box] = footer_.num(box);
        CalTotal();
    }
    edit->setText(core::FmtAmt(footer_.num(box), 2));
}

void FrmSalCounterTP::txtAmtRec_Change() {
    const ChangeDue change =
        ChangeFor(core::NumVal(lblRoundNet->text()), core::NumVal(txtAmtRec->text()));
    lblAmtRet->setText(change.amtRet);
    lblBalance->setText(change.balance);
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
    for (int box = 0; box < core::kFooterBoxes; ++box) footer_.text[box] = footerBox(box)->text();
    in.boxes = footer_;
    in.amtRec = core::NumVal(txtAmtRec->text());
    in.returned = core::NumVal(labReturn->text());
    in.docId = intCurDocId_;
    in.newId = core::ctx().intNewId;

    const BillTotalsText t = sales::CalTotal(in);
    footer_ = t.boxes;
    lblQty->setText(t.qty);
    LblGross->setText(t.gross);
    lblCustSave->setText(t.custSave);
    writeFooterBoxes();
    LblNet->setText(t.net);
    lblRoundNet->setText(t.roundNet);
    if (!t.balanceBox.isEmpty()) txtBalance->setText(t.balanceBox);
    labDiff->setText(t.diff);
    labDiffName->setText(t.diffName);
    lblAmtRet->setText(t.amtRet);
    lblBalance->setText(t.balance);
}

// Only the box being typed in reacts to its own change, so writing the
// others here starts no new computation.
void FrmSalCounterTP::writeFooterBoxes() {
    for (int box = 0; box < core::kFooterBoxes; ++box)
        if (footerBox(box)->text() != footer_.text[box]) footerBox(box)->setText(footer_.text[box]);
}

}  // namespace sales::counter
