#include "accounts/ledgers/ledger_pages.h"

#include <cfenv>
#include <cmath>

#include "accounts/ledgers/ledger_print.h"

namespace accounts::ledgers {

namespace {

// Heading and foot lines of an account's first page and of a later page.
constexpr int kFirstPageFrame = 14;
constexpr int kLaterPageFrame = 12;
// Where the count stands after a row that ran past the page length.
constexpr int kAfterOverrun = 8;

}  // namespace

int RoundHalfEven(double value) {
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(mode);
    return static_cast<int>(rounded);
}

int PageLayout::topLines() const {
    return RoundHalfEven(topMargin);
}

int PageLayout::bottomLines() const {
    return RoundHalfEven(bottomMargin);
}

LedgerPageCounter::LedgerPageCounter(const PageLayout& layout)
    : layout_(layout),
      lines_(RoundHalfEven(kFirstPageFrame + layout.topMargin + layout.bottomMargin)) {}

void LedgerPageCounter::advance() {
    if (++lines_ < layout_.pageLength) return;
    ++page_;
    lines_ = RoundHalfEven(kLaterPageFrame + layout_.topMargin + layout_.bottomMargin);
}

void LedgerPageCounter::countRow(const LedgerRow& row) {
    advance();
    for (int piece = NarrationPieces(row.narration).size(); piece > 0; --piece) advance();
    if (!row.chNo.isEmpty()) advance();
    if (lines_ >= layout_.pageLength) lines_ = kAfterOverrun;
}

}  // namespace accounts::ledgers
