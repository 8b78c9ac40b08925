/*
 * Checks how ledger rows become the lines of the printed list: headings for main group, sub group
 * and product, the movements, then totals from the inside out. The rows are made by hand, so no
 * database is needed. The tests compare the text of cells, in which a single space stands for a
 * quantity not shown.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "reports/stock/stock_ledger_list.h"

using namespace reports::stock;

namespace {

StkLdgRow Row(qint32 prdId, const QString& main, const QString& sub, double rct, double isu) {
    StkLdgRow r;
    r.prdId = prdId;
    r.prdName = "P" + QString::number(prdId);
    r.prdMnGrp = main;
    r.prdSubGrp = sub;
    r.docType = "PURC";
    r.partyName = "X";
    r.rctQty = rct;
    r.isuQty = isu;
    // The balance covers this row alone and does not run on from an earlier one.
    r.clStk = rct - isu;
    return r;
}

// Each line as its Particulars, Rec Qty and Isu Qty.
QStringList Shown(const std::vector<LedgerLine>& lines) {
    QStringList shown;
    for (const LedgerLine& l : lines)
        shown << l.cells[LdgParticulars] + "|" + l.cells[LdgRecQty] + "|" + l.cells[LdgIsuQty];
    return shown;
}

TEST(StockLedgerLines, SubGroupOfTheSameNameInTheNextMainGroupClosesAndReopens) {
    // The sub group names differ only in case, so a check on the sub group alone would see no
    // change. The new main group must still close all three totals and start again from zero,
    // after one blank line.
    const std::vector<StkLdgRow> rows{Row(1, "A", "SHIRTS", 5, 0), Row(2, "B", "shirts", 0, 2)};
    const QStringList expected{"A| | ",
                               "SHIRTS| | ",
                               "P1| | ",
                               "X|5.00| ",
                               "Product Total|5.00|0.00",
                               "Sub Group Total|5.00|0.00",
                               "Main Group Total|5.00|0.00",
                               " | | ",
                               "B| | ",
                               "shirts| | ",
                               "P2| | ",
                               "X| |2.00",
                               "Product Total|0.00|2.00",
                               "Sub Group Total|0.00|2.00",
                               "Main Group Total|0.00|2.00"};
    EXPECT_EQ(Shown(StkLdgLines(rows)), expected);
}

TEST(StockLedgerLines, BlankGroupNamesCloseAtTheEnd) {
    const QStringList shown = Shown(StkLdgLines({Row(1, "", "", 3, 1)}));
    // Blank names could be taken for "no group open yet"; the three totals must be written all the
    // same.
    EXPECT_EQ(shown.mid(shown.size() - 3),
              (QStringList{"Product Total|3.00|1.00", "Sub Group Total|3.00|1.00",
                           "Main Group Total|3.00|1.00"}));
}

TEST(StockLedgerLines, LineOfNoDirectionShowsBlanksAndAddsNothing) {
    StkLdgRow none = Row(1, "A", "S", 0, 0);
    none.rctQty = none.isuQty = none.clStk = QVariant();
    none.rate = 12;
    const std::vector<LedgerLine> lines = StkLdgLines({Row(1, "A", "S", 4, 0), none});
    const LedgerLine& row = lines[4];
    EXPECT_EQ(row.cells[LdgRecQty], " ");
    EXPECT_EQ(row.cells[LdgIsuQty], " ");
    EXPECT_EQ(row.cells[LdgBalQty], " ");
    // The rate is shown even though the quantities are blank, and the total stays at the 4.00 of
    // the first row.
    EXPECT_EQ(row.cells[LdgRecRate], "12.00");
    EXPECT_EQ(Shown(lines)[5], "Product Total|4.00|0.00");
}

TEST(StockLedgerLines, NegativeOpeningShowsOnlyItsBalance) {
    StkLdgRow op = Row(1, "A", "S", 0, 0);
    op.docType = "OPST";
    op.opQty = -3;
    op.clStk = -3.0;
    // An opening of -3 must not appear as a receipt of -3.00; only the balance column carries it.
    const LedgerLine row = StkLdgLines({op})[3];
    EXPECT_EQ(row.cells[LdgRecQty], " ");
    EXPECT_EQ(row.cells[LdgBalQty], "-3.00");
}

}  // namespace
