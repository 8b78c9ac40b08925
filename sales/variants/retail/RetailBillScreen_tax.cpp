// The sales return's tax list laid over a line's Tax cell: it opens on the
// line's tax type (VAT when it has none), Enter takes the chosen type and
// moves to the tax rate, and leaving the list takes it where it stands.

#include <QFocusEvent>

#include "core/ui/item_combos.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "sales/trade/trade_store.h"
#include "sales/variants/retail/RetailBillScreen.h"
#include "sales/variants/retail/retail_tax.h"

namespace sales::retail {

using namespace sales::trade;

void RetailBillScreen::connectTax() {
    if (!cmbPrdTax) return;
    core::FillComboFrom(cmbPrdTax, LineTaxTypes().mid(0, 4));
    cmbPrdTax->setEditable(false);  // a type is chosen, never typed
    cmbPrdTax->setCurrentIndex(0);
    cmbPrdTax->installEventFilter(this);
    connect(cmbPrdTax, &platform::GridComboEditor::enterPressed, this,
            [this] { cmbPrdTax_Enter(); });
}

void RetailBillScreen::cmbPrdTax_Open() {
    blnCellDone = false;
    const qint32 type = static_cast<qint32>(doc_.num(editRow_, fTaxTypeId));
    const int item = cmbPrdTax->findData(type > 0 ? type : 1);
    if (item >= 0) cmbPrdTax->setCurrentIndex(item);
    platform::PlaceOverCurrentCell(cmbPrdTax, Fg, false);
    cmbPrdTax->show();
    cmbPrdTax->setFocus(Qt::OtherFocusReason);
}

// The chosen type goes into the line.
void RetailBillScreen::takeLineTax() {
    const int item = cmbPrdTax->currentIndex();
    if (item >= 0)
        SetLineTaxType(doc_, editRow_, cmbPrdTax->itemText(item),
                       cmbPrdTax->itemData(item).toInt());
    cmbPrdTax->hide();
    ShowLines();
    Fg->setFocus(Qt::OtherFocusReason);
}

void RetailBillScreen::cmbPrdTax_Enter() {
    blnCellDone = true;
    takeLineTax();
    moveTo(editRow_, editCol_ + 1);
}

bool RetailBillScreen::taxListEvent(QObject* watched, QEvent* event) {
    if (watched != cmbPrdTax || event->type() != QEvent::FocusOut) return false;
    if (cmbPrdTax->isVisible() && !blnCellDone) {
        blnCellDone = true;
        takeLineTax();
    }
    return false;
}

}  // namespace sales::retail
