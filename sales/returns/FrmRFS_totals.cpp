// The return window's footer: quantity, gross, the customer's saving, the
// four charges as rate and value, net, rounded net and the money to give
// back or still due. The arithmetic is the counter bill's (sales::CalTotal),
// without goods returned against it.

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "sales/bill_totals.h"
#include "sales/returns/FrmRFS.h"

namespace sales::returns {

namespace {

bool isRateBox(int box) {
    return box % 2 == 0;
}

}  // namespace

QLineEdit* FrmRFS::footerBox(int box) const {
    QLineEdit* const boxes[core::kFooterBoxes] = {TxtDiscRate, TxtDiscVal, TxtSTaxRate, TxtSTaxVal,
                                                  TxtAORate,   TxtAOVal,   TxtLORate,   TxtLOVal};
    return boxes[box];
}

int FrmRFS::footerCodeOf(QObject* watched) const {
    for (int box = 0; box < core::kFooterBoxes; ++box)
        if (footerBox(box) == watched) return box;
    return -1;
}

void FrmRFS::connectFooter() {
    for (int box = 0; box < core::kFooterBoxes; ++box) {
        connect(footerBox(box), &QLineEdit::textChanged, this, [this, box] { footerChanged(box); });
        connect(footerBox(box), &QLineEdit::editingFinished, this,
                [this, box] { footerLeft(box); });
    }
}

// Only digits, "." and "/", Backspace and Enter reach a box; a value box
// takes none while the gross is 0. Any key but Enter makes the box the one
// typed in, even a key it refuses.
bool FrmRFS::footerKeyPress(int box, QKeyEvent* key) {
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter) return false;
    if (key->key() == Qt::Key_Delete) {
        footer_.editBox = box;
        return false;
    }
    const bool backspace = key->key() == Qt::Key_Backspace;
    if (key->text().isEmpty() && !backspace) return false;
    footer_.editBox = box;
    if (!isRateBox(box) && core::NumVal(LblGross->text()) == 0) return true;
    return !backspace && !core::FooterTakesKey(key->text().at(0));
}

void FrmRFS::footerChanged(int box) {
    footer_.text[box] = footerBox(box)->text();
    if (core::NumVal(LblGross->text()) == 0) return;
    if (footer_.num(box) == footer_.last[box] || footer_.editBox != box) return;
    footer_.last[box] = footer_.num(box);
    CalcTotalRFs();
}

void FrmRFS::footerLeft(int box) {
    QLineEdit* edit = footerBox(box);
    footer_.text[box] = edit->text();
    if (footer_.num(box) != footer_.last[box] && footer_.editBox == box) {
        footer_.last[box] = footer_.num(box);
        CalcTotalRFs();
    }
    edit->setText(core::FmtAmt(footer_.num(box), 2));
}

void FrmRFS::CalcTotalRFs() {
    TotalsInput in;
    in.lines = doc_.lines;
    for (int box = 0; box < core::kFooterBoxes; ++box) footer_.text[box] = footerBox(box)->text();
    in.boxes = footer_;
    in.amtRec = core::NumVal(txtAmtRec->text());
    in.docId = kReturnDocId;
    in.newId = core::ctx().intNewId;

    const BillTotalsText t = sales::CalTotal(in);
    footer_ = t.boxes;
    dblTotal_ = core::NumVal(t.gross);
    lblQty->setText(t.qty);
    LblGross->setText(t.gross);
    lblCustSave->setText(t.custSave);
    writeFooterBoxes();
    LblNet->setText(t.net);
    lblRoundNet->setText(t.roundNet);
    lblAmtRet->setText(t.amtRet);
    lblBalance->setText(t.balance);
}

// Only the box typed in reacts to its own change, so writing the others here
// starts no new computation.
void FrmRFS::writeFooterBoxes() {
    for (int box = 0; box < core::kFooterBoxes; ++box)
        if (footerBox(box)->text() != footer_.text[box]) footerBox(box)->setText(footer_.text[box]);
}

}  // namespace sales::returns
