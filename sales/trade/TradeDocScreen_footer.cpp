// The footer of the trade document screens: the charge boxes typed as a
// rate or a value, the gross, the net and the rounding.

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "core/formatting.h"
#include "sales/trade/TradeDocScreen.h"

namespace sales::trade {

QLineEdit* TradeDocScreen::footerBox(int box) const {
    switch (box) {
        case core::fbDiscRate:
            return TxtDiscRate;
        case core::fbDiscVal:
            return TxtDiscVal;
        case core::fbSTaxRate:
            return TxtSTaxRate;
        case core::fbSTaxVal:
            return TxtSTaxVal;
        case core::fbAORate:
            return TxtAORate;
        case core::fbAOVal:
            return TxtAOVal;
        case core::fbLORate:
            return TxtLORate;
        case core::fbLOVal:
            return TxtLOVal;
        default:
            return nullptr;
    }
}

void TradeDocScreen::connectFooter() {
    for (int b = 0; b < core::kFooterBoxes; ++b) {
        QLineEdit* field = footerBox(b);
        if (!field) continue;
        field->installEventFilter(this);
        // A paste makes the box the one typed in, as a key does.
        connect(field, &QLineEdit::textEdited, this, [this, b] { doc_.footer.editBox = b; });
        connect(field, &QLineEdit::textChanged, this, [this, b] { footerChanged(b); });
    }
}

// A key typed in a box makes it the box typed in; only the figures' keys
// reach it.
bool TradeDocScreen::footerEvent(QObject* watched, QEvent* event) {
    for (int b = 0; b < core::kFooterBoxes; ++b) {
        if (!footerBox(b) || watched != footerBox(b)) continue;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            return core::FooterKeyDropped(doc_.footer, b, key->key(), key->text());
        }
        if (event->type() == QEvent::FocusOut) footerLeft(b);
        return false;
    }
    return false;
}

// A changed box recomputes the footer while the gross is above 0, when it
// is the box typed in and its value differs from the one last applied.
void TradeDocScreen::footerChanged(int box) {
    if (showingFooter_) return;
    if (core::FooterBoxApplies(doc_.footer, box, footerBox(box)->text(), true,
                               doc_.totals.grossValue))
        CalcTotals();
}

// Leaving a box applies it whatever the gross, and shows it with two
// decimals (a text the reader refuses as typed).
void TradeDocScreen::footerLeft(int box) {
    if (showingFooter_ || !footerBox(box)->isEnabled()) return;
    core::FooterBoxes& boxes = doc_.footer;
    if (core::FooterBoxApplies(boxes, box, footerBox(box)->text(), false, 0)) CalcTotals();
    core::FormatLeftBox(boxes, box);
    ShowTotals();
}

void TradeDocScreen::ShowTotals() {
    showingFooter_ = true;
    for (int b = 0; b < core::kFooterBoxes; ++b)
        if (QLineEdit* field = footerBox(b); field && field->text() != doc_.footer.text[b])
            field->setText(doc_.footer.text[b]);
    const TradeTotals& t = doc_.totals;
    if (LblGross) LblGross->setText(t.gross);
    if (TxtRound) TxtRound->setText(t.round);
    LblNet->setText(t.net);
    showingFooter_ = false;
}

}  // namespace sales::trade
