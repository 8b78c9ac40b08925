#pragma once
// The pages of a ledger on continuous stationery: pages of a fixed length in
// lines, with top and bottom margins. The build gives every row the page on
// which the text print will show it by counting the lines that print will
// use; the print reads the pages back and fills the last one. A page holds
// the top margin, its heading (10 lines on the first page, 8 on later ones),
// the rows with their narration and cheque lines, a foot of 4 lines and the
// bottom margin.
#include "accounts/ledgers/ledger_rows.h"

namespace accounts::ledgers {

struct PageLayout {
    int pageLength = 70;      // 70 "A4 Page", 72 "8.5 X 12 Inch"
    double topMargin = 0;     // lines
    double bottomMargin = 0;  // lines

    // The margins in whole lines, halves to the even number.
    int topLines() const;
    int bottomLines() const;
};

inline constexpr int kA4PageLines = 70;
inline constexpr int kTwelveInchPageLines = 72;

// A number rounded to a whole one, halves to the even number.
int RoundHalfEven(double value);

// Counts the lines of the rows of one account as they are written.
class LedgerPageCounter {
  public:
    explicit LedgerPageCounter(const PageLayout& layout);

    // The page the next row is written on.
    int page() const { return page_; }
    // The lines used so far on the current page, heading and foot included.
    int lines() const { return lines_; }
    // Counts a written row: its own line, a line for each started 42
    // characters of its narration and one for its cheque.
    void countRow(const LedgerRow& row);

  private:
    void advance();

    PageLayout layout_;
    int page_ = 1;
    int lines_ = 0;
};

}  // namespace accounts::ledgers
