#pragma once
// The document types whose lines carry a product's purchase rate.

#include <array>

namespace stock_info {

// The purchase kinds of the document catalogue (the purchase entry screen
// writes 134).
inline constexpr std::array<int, 18> kPurchaseDocIds = {
    1, 6, 8, 13, 86, 92, 107, 109, 111, 113, 115, 117, 119, 121, 123, 134, 150, 151};

// Where the quick stock finds the latest rates: the purchase kinds, 170, the
// stock transfer in (197) and the receiving types of the group stock engine.
inline constexpr std::array<int, 22> kLatestRateDocIds = {1,   6,   8,   13,  86,  92,  107, 109,
                                                          111, 113, 115, 117, 119, 121, 123, 134,
                                                          150, 151, 170, 197, 225, 229};

}  // namespace stock_info
