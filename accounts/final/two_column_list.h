#pragma once
// The lines of the profit and loss and balance sheet list windows: one line
// per row of the run with its amounts on their sides, group lines in bold
// with a red credit or a blue debit, and the lines the windows add: the
// gross and net results and the column totals in magenta.
#include <QString>
#include <QVector>

#include "accounts/final/two_column_run.h"

namespace accounts::final_accounts {

enum class CellColour { Plain, Red, Blue, Magenta };

struct ListCell {
    QString text = QStringLiteral(" ");
    bool bold = false;
    CellColour colour = CellColour::Plain;
};

enum TwoColumnCell { CellPart1, CellAmt1, CellPart2, CellAmt2, TwoColumnCellCount };

struct TwoColumnListLine {
    ListCell cells[TwoColumnCellCount];
    bool fromRow = false;  // the added lines carry no ids
    TwoColumnHalf left;
    TwoColumnHalf right;
};

QVector<TwoColumnListLine> ProfitLossListLines(const QVector<TwoColumnRow>& rows);
QVector<TwoColumnListLine> BalanceSheetListLines(const QVector<TwoColumnRow>& rows);

}  // namespace accounts::final_accounts
