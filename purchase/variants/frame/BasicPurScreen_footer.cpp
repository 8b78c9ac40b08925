// The footer of the basic purchase screen: the four pairs of percentage and
// value boxes typed in (the box typed in gives its pair's other member), the
// sales-tax boxes shown only while tax is entered in the footer, and the
// totals written back. The arithmetic is purchase/doc_totals'.

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "core/context.h"
#include "core/footer_boxes.h"
#include "core/ui/entry_grid_helpers.h"
#include "purchase/doc_totals.h"
#include "purchase/variants/frame/BasicPurScreen.h"

namespace purchase::variants {

QLineEdit* BasicPurScreen::footerBox(int field) const {
    const std::array<QLineEdit*, kFooterFields> boxes{
        TxtDiscRate, TxtDiscVal, TxtSTaxRate, TxtSTaxVal, TxtAORate, TxtAOVal, TxtLORate, TxtLOVal};
    return boxes[field];
}

void BasicPurScreen::connectFooter() {
    for (int field = 0; field < kFooterFields; ++field) {
        QLineEdit* box = footerBox(field);
        box->installEventFilter(this);
        // A paste makes the field the one typed in, as a key does.
        connect(box, &QLineEdit::textEdited, this, [this, field] { FooterKeyTyped(doc_, field); });
        connect(box, &QLineEdit::textChanged, this, [this, field](const QString& text) {
            if (showing_) return;
            FooterTextChanged(doc_, lineSettings().options, field, text, 0);
            showTotals(BasicTotals{PlainNum(CellNum(doc_.totals.qty)), doc_.totals.gross,
                                   Amt(doc_.totals.dblNetBefore)});
        });
        connect(box, &QLineEdit::editingFinished, this, [this, field] {
            if (!footerBox(field)->isEnabled()) return;
            FooterFieldLeft(doc_, lineSettings().options, field, 0);
            CalcTotals();
        });
    }
}

// A key in a footer box: only the characters of a number get in, and any
// key but Enter makes the box the one being typed.
bool BasicPurScreen::footerKey(int field, QKeyEvent* key) {
    if (core::IsEnterKey(key)) return false;
    if (key->key() == Qt::Key_Delete) {
        FooterKeyTyped(doc_, field);
        return false;
    }
    const QString text = key->text();
    if (text.isEmpty() || key->key() == Qt::Key_Backspace) {
        if (key->key() == Qt::Key_Backspace) FooterKeyTyped(doc_, field);
        return false;
    }
    // Tab leaves the box and types nothing in it.
    if (core::LeavesBox(key->key())) return false;
    if (core::FigureKeyDropped(key->key(), text)) return true;
    FooterKeyTyped(doc_, field);
    return false;
}

int BasicPurScreen::footerFieldOf(const QObject* watched) const {
    for (int field = 0; field < kFooterFields; ++field)
        if (footerBox(field) == watched) return field;
    return -1;
}

void BasicPurScreen::CalcTotals() {
    showTotals(variants::CalcTotals(doc_, lineSettings().options));
}

void BasicPurScreen::showTotals(const BasicTotals& totals) {
    showing_ = true;
    lblQty->setText(totals.qty);
    LblGross->setText(totals.gross);
    LblNet->setText(totals.net);
    for (int field = 0; field < kFooterFields; ++field)
        if (footerBox(field)->text() != doc_.footer.text[field])
            footerBox(field)->setText(doc_.footer.text[field]);
    showing_ = false;
}

// The footer's sales tax is typed only while tax is not entered in the
// lines.
void BasicPurScreen::showFooterTaxFromPosition() {
    for (QWidget* w : std::initializer_list<QWidget*>{CboTax, TxtSTaxRate, TxtSTaxVal})
        w->setVisible(intTaxPos != kTaxInLines);
}

}  // namespace purchase::variants
