#pragma once
// "Stock Transfer - In &Transition": the list of documents in transit, and
// the one chosen opened in a new purchase window in the Stock Transfer - In
// mode, to be received.

namespace purchase {

void ShowTransit();

// Opens the purchase window on the document chosen in the list, when one
// was, and clears the choice.
void OpenChosenTransit();

}  // namespace purchase
