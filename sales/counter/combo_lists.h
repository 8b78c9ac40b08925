#pragma once
// Fills a combo box from a list of items in one step (item value = the id),
// so that a list of twenty thousand products loads at once.

#include "sales/counter_lists.h"

class QComboBox;

namespace sales::counter {

// Replaces the combo box's items; nothing is selected afterwards.
void FillCombo(QComboBox* combo, const ItemList& items);

}  // namespace sales::counter
