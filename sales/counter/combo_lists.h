#pragma once
// Fills a combo box from a list of items in one step (item value = the id),
// so that a list of twenty thousand products loads at once.

#include "sales/counter_lists.h"

class QComboBox;

namespace sales::counter {

// Replaces the combo box's items; nothing is selected afterwards.
void FillCombo(QComboBox* combo, const ItemList& items);

// Selects the first item whose text equals the text (blanks around and
// letter case aside) in one selection change, so that a list of thousands of
// customers does not pass through every item before it; without such an
// item, the library's selection by text (the text itself in an editable box).
void SelectItemByText(QComboBox* combo, const QString& text);

}  // namespace sales::counter
