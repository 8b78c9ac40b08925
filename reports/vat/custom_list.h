#pragma once
// The custom VAT list: its columns in the tax layout (tax type, rate, tax and
// bill amount) or the excise layout (the excise amounts and bill amount), a
// row per listed bill and the totals row, written once for the window and
// its prints.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include "reports/vat/custom_computation.h"
#include "reports/vat/vat_list_window.h"

namespace reports::vat {

// "VAT" for the type "1", "CST" for "2", else empty.
QString TaxTypeName(const QString& code);

QVector<ListColumn> CustomColumns(int optType, bool exciseLayout);

// The heading, with the dialog's tax type and percentage as typed.
QString CustomHeading(int optType, const QDate& from, const QDate& to, const QString& taxTypeText,
                      const QString& taxPerText);

// A bill's row, its serial number first.
QStringList CustomRowTexts(const CustomBill& bill, qint64 rowNo, bool exciseLayout);

// The totals row; its bold cells in *boldColumns.
QStringList CustomTotalsTexts(const CustomAmounts& totals, bool exciseLayout,
                              QVector<int>* boldColumns);

}  // namespace reports::vat
