#pragma once
// One trade document as its screen holds it: the lines as the grid shows
// them (texts, figures with two decimals), the footer boxes and the totals.
// The grid shows the lines and edits them through the rules of
// trade_lines.h; the totals are computed from them (trade_totals.h).

#include <QList>
#include <QString>
#include <QStringList>

#include "core/footer_boxes.h"
#include "sales/trade/trade_kinds.h"

namespace sales::trade {

struct TradeLine {
    QStringList cells;  // one text per grid column, the serial in column 0
};

struct TradeTotals {
    QString gross;          // LblGross
    QString net;            // LblNet
    QString round;          // TxtRound
    double grossValue = 0;  // dblTotal
    double netValue = 0;    // dblNet: the net before rounding
};

class TradeDocument {
  public:
    explicit TradeDocument(TradeKind kind = TradeKind::Invoice);
    // A document of another family's screen that keeps its lines the same
    // way, by that family's own profile (kept alive by the caller).
    explicit TradeDocument(const TradeProfile& profile);

    const TradeProfile& profile() const { return *profile_; }
    TradeKind kind() const { return profile_->kind; }

    // Grid rows 1 to rowCount(): lines are rows 1 .. rowCount(), the last
    // one the empty entry row.
    int rowCount() const { return static_cast<int>(lines.size()); }
    QString cell(int row, Fig fig) const;
    void setCell(int row, Fig fig, const QString& text);
    QString cellAt(int row, int col) const;
    void setCellAt(int row, int col, const QString& text);
    // The leading number of a cell's text, 0 when it has none.
    double num(int row, Fig fig) const;
    bool hasProduct(int row) const { return !cell(row, fPrdId).isEmpty(); }
    bool isLastRow(int row) const { return row == rowCount(); }

    // No lines: the one empty entry row, serial 1.
    void clearLines();
    // A new empty row at the bottom, its serial its row number.
    void appendRow();
    // Appends the entry row when the last row holds a product; true when it did.
    bool appendRowIfLastHasProduct();
    // The rows below move up one in every column but the serial, and the
    // last row goes; the serials keep reading 1, 2, 3.
    void removeRow(int row);

    QList<TradeLine> lines;
    core::FooterBoxes footer;  // the charge boxes, and the box being typed in
    TradeTotals totals;

  private:
    const TradeProfile* profile_;
};

}  // namespace sales::trade
