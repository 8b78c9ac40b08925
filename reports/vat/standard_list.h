#pragma once
// The standard VAT list: its columns (chosen by the column switches), the
// sub-heading row beneath them, one row per bill and the totals row. The one
// column list below is read by every part, so a row always holds one cell
// per column, under its heading.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include "reports/vat/tax_computation.h"
#include "reports/vat/tax_switches.h"

namespace reports::vat {

struct StandardColumn {
    const char* field;  // the switch, and the value it shows
    QString header;
    int width = 0;  // twips
    bool amount = false;
    QString subHeading;  // " " for a text column
};

// The columns after the always-present, 0-wide "Sr.No." column, in order:
// those switched on ("Bill No" only for the purchase kinds 2 and 6).
QVector<StandardColumn> StandardColumns(const TaxSwitches& switches, int optType);

// The heading of the standard window.
QString StandardHeading(int optType, const QDate& from, const QDate& to);

// The word naming a report kind in headings; empty outside 1 to 7.
QString ReportKindWord(int optType);

// A bill's cells under the columns (its serial number is the row's own text).
QStringList StandardRowCells(const BillTaxValues& bill, const QVector<StandardColumn>& columns);

// The totals cells: the sums, but the excise percentage averaged over the
// bills (billCount at least 1) and the service percentage the last bill's.
QStringList StandardTotalsCells(const RunTaxTotals& totals, int billCount,
                                const QVector<StandardColumn>& columns);

}  // namespace reports::vat
