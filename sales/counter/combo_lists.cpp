/*
 * Selection compares texts itself and turns to the core library's selection only after a miss;
 * filling goes straight to that library.
 */
#include "sales/counter/combo_lists.h"

#include <QComboBox>

#include "core/ui/form_helpers.h"
#include "core/ui/item_combos.h"

namespace sales::counter {

void FillCombo(QComboBox* combo, const ItemList& items) {
    core::FillComboFrom(combo, items);
}

void SelectItemByText(QComboBox* combo, const QString& text) {
    // The wanted text is prepared once, before the loop: " acme " finds "ACME".
    const QString wanted = text.trimmed().toUpper();
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).trimmed().toUpper() != wanted) continue;
        combo->setCurrentIndex(i);
        return;
    }
    core::SelCboItem(combo, 0, text);
}

}  // namespace sales::counter
