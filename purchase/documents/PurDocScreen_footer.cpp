// The return's figures under the grid: discount, tax, add other and less
// other, each typed as a rate or a value; the box typed in last decides
// which of the pair follows the other (core/footer_boxes.h).

#include <QKeyEvent>
#include <QLineEdit>

#include "core/formatting.h"
#include "purchase/documents/PurDocScreen.h"

namespace purchase::documents {

QLineEdit* PurDocScreen::footerBox(int box) const {
    const std::array<QLineEdit*, core::kFooterBoxes> boxes = {
        TxtDiscRate, TxtDiscVal, TxtSTaxRate, TxtSTaxVal, TxtAORate, TxtAOVal, TxtLORate, TxtLOVal};
    return box >= 0 && box < core::kFooterBoxes ? boxes[static_cast<size_t>(box)] : nullptr;
}

void PurDocScreen::connectFooter() {
    if (!profile_.chargeBoxes) return;
    for (int b = 0; b < core::kFooterBoxes; ++b) {
        if (!footerBox(b)) continue;
        footerBox(b)->installEventFilter(this);
        // A paste makes the box the one typed in, as a key does.
        connect(footerBox(b), &QLineEdit::textEdited, this, [this, b] { doc_.footer.editBox = b; });
        connect(footerBox(b), &QLineEdit::textChanged, this, [this, b] { footerChanged(b); });
    }
}

// A key typed in a box (or Delete) makes it the box typed in; only the
// figures' keys reach it, and Tab leaves it.
bool PurDocScreen::footerEvent(QObject* watched, QEvent* event) {
    if (!profile_.chargeBoxes) return false;
    for (int b = 0; b < core::kFooterBoxes; ++b) {
        if (!footerBox(b) || watched != footerBox(b)) continue;
        if (event->type() == QEvent::FocusOut) footerLeft(b);
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Tab and Backtab move on; they are no figure's keys.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
        return core::FooterKeyDropped(doc_.footer, b, key->key(), key->text());
    }
    return false;
}

// A change counts while the gross is not 0, in the box typed in, when its
// value differs from the one last applied.
void PurDocScreen::footerChanged(int box) {
    if (showingFooter_) return;
    if (core::FooterBoxApplies(doc_.footer, box, footerBox(box)->text(), true,
                               doc_.totals.grossValue))
        CalcTotals();
}

// Leaving a box applies it whatever the gross and shows it with two
// decimals (a text the reader refuses as typed).
void PurDocScreen::footerLeft(int box) {
    if (showingFooter_ || !footerBox(box)->isEnabled()) return;
    core::FooterBoxes& boxes = doc_.footer;
    if (core::FooterBoxApplies(boxes, box, footerBox(box)->text(), false, 0)) CalcTotals();
    core::FormatLeftBox(boxes, box);
    ShowTotals();
}

}  // namespace purchase::documents
