#pragma once
// "Stock Transfer - In &Transition": the list of documents in transit, and
// the one chosen opened in a new purchase window in the Stock Transfer - In
// mode, to be received.

namespace purchase {

void ShowTransit();

}  // namespace purchase
