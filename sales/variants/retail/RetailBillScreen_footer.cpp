// The footer of the retail bill screens: the charge boxes typed as a rate or
// a value, the totals, the amount received with the amount returned or the
// balance, and the rounded net in words.

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "core/context.h"
#include "core/formatting.h"
#include "core/typed_numbers.h"
#include "core/ui/form_helpers.h"
#include "platform/vb_format.h"
#include "sales/bill_totals.h"
#include "sales/variants/retail/RetailBillScreen.h"

namespace sales::retail {

QLineEdit* RetailBillScreen::footerBox(int box) const {
    const std::array<QLineEdit*, core::kFooterBoxes> boxes{
        TxtDiscRate, TxtDiscVal, TxtSTaxRate, TxtSTaxVal, TxtAORate, TxtAOVal, TxtLORate, TxtLOVal};
    return box >= 0 && box < core::kFooterBoxes ? boxes[box] : nullptr;
}

void RetailBillScreen::connectFooter() {
    for (int b = 0; b < core::kFooterBoxes; ++b) {
        footerBox(b)->installEventFilter(this);
        // A paste makes the box the one typed in, as a key does.
        connect(footerBox(b), &QLineEdit::textEdited, this, [this, b] { doc_.footer.editBox = b; });
        connect(footerBox(b), &QLineEdit::textChanged, this, [this, b] { footerChanged(b); });
    }
    if (txtAmtRec) {
        txtAmtRec->installEventFilter(this);
        connect(txtAmtRec, &QLineEdit::textChanged, this, &RetailBillScreen::amountReceivedChanged);
    }
}

// A key typed in a box makes it the box typed in; only the figures' keys
// reach it, and none reaches a value box of the counter bills while the
// gross is 0.
bool RetailBillScreen::footerEvent(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched == txtAmtRec) core::SelAllText(txtAmtRec);
    if (event->type() == QEvent::KeyPress && watched == txtAmtRec) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return core::FigureKeyDropped(key->key(), key->text());
    }
    for (int b = 0; b < core::kFooterBoxes; ++b) {
        if (watched != footerBox(b)) continue;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool dropped = core::FooterKeyDropped(doc_.footer, b, key->key(), key->text());
            const bool valueBox = b % 2 == 1;
            const bool noGross = profile_->valueBoxesNeedGross && valueBox &&
                                 platform::vb::Val(LblGross->text()) == 0 && !key->text().isEmpty();
            return dropped || noGross;
        }
        if (event->type() == QEvent::FocusIn) core::SelAllText(footerBox(b));
        if (event->type() == QEvent::FocusOut) footerLeft(b);
        return false;
    }
    return false;
}

void RetailBillScreen::footerChanged(int box) {
    if (showingFooter_) return;
    if (core::FooterBoxApplies(doc_.footer, box, footerBox(box)->text(), true,
                               platform::vb::Val(LblGross->text())))
        CalcTotals();
}

// Leaving a box applies it whatever the gross, and shows it with two
// decimals (a text the reader refuses as typed).
void RetailBillScreen::footerLeft(int box) {
    if (showingFooter_ || !footerBox(box)->isEnabled()) return;
    core::FooterBoxes& boxes = doc_.footer;
    if (core::FooterBoxApplies(boxes, box, footerBox(box)->text(), false, 0)) CalcTotals();
    core::FormatLeftBox(boxes, box);
    ShowTotals();
}

void RetailBillScreen::CalcTotals() {
    totals_ = CalcRetailTotals(doc_, *profile_, amountReceived(), core::ctx().intNewId);
    ShowTotals();
}

void RetailBillScreen::ShowTotals() {
    showingFooter_ = true;
    for (int b = 0; b < core::kFooterBoxes; ++b)
        if (footerBox(b)->text() != doc_.footer.text[b]) footerBox(b)->setText(doc_.footer.text[b]);
    showingFooter_ = false;
    LblGross->setText(totals_.gross);
    LblNet->setText(totals_.net);
    lblRoundNet->setText(totals_.roundNet);
    lblAmtTxt->setText(totals_.words);
    if (lblQty) lblQty->setText(totals_.qty);
    if (lblAmtRet) {
        lblAmtRet->setText(totals_.amtRet);
        lblBalance->setText(totals_.balance);
    }
}

// The amount received gives the amount returned or the balance at once.
void RetailBillScreen::amountReceivedChanged() {
    const ChangeDue change = ChangeFor(platform::vb::Val(lblRoundNet->text()), amountReceived());
    lblAmtRet->setText(change.amtRet);
    lblBalance->setText(change.balance);
}

// The amount received read whole, as the save takes it: a text the reader
// refuses counts as nothing received.
double RetailBillScreen::amountReceived() const {
    return txtAmtRec ? core::ReadTypedNumber(txtAmtRec->text()).value : 0;
}

// Before a save: an amount pasted that the reader refuses (or one below
// zero), received or the freight, shows its box and keeps the bill on the
// screen.
bool RetailBillScreen::typedAmountsTaken() {
    for (QLineEdit* box : {txtAmtRec, TxtFrieghtValue}) {
        if (!box || core::TakeTypedNumber(box->text(), nullptr, core::Sign::NotBelowZero)) continue;
        box->setFocus();
        return false;
    }
    return true;
}

}  // namespace sales::retail
