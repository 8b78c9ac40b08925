#pragma once
// The custom VAT computation: for one chosen tax type ("All Tax", "1" VAT,
// "2" CST, "Excise" or any other code) the value and tax of each bill's lines
// of that type, with the bill's header additions, deductions and rounding,
// and the bill amount. A bill takes its tax type and rate from its last
// line; it is listed when the layout is the excise one or its type is the
// chosen one, and the run's totals add exactly the listed bills.

#include <QDate>
#include <QString>
#include <functional>

#include "platform/db.h"
#include "reports/vat/bill_selection.h"

namespace reports::vat {

struct CustomAmounts {
    double ExBas = 0, ExVal = 0, EcessVal = 0, HECessVal = 0;
    double TypeVal = 0, TaxVal = 0;
    double AddVal = 0, LessVal = 0, RoundVal = 0;
    double BillAmt = 0;
};

struct CustomBill {
    CustomAmounts amounts;
    QString taxType;  // the first character of the last line's type
    QString taxPer;   // the last line's rate, shortest form ("4", "12.5")
    qint32 SpId = 0;
    QDate DocDate;
    QString DocNo;   // prefix and number, trimmed
    QString BillNo;  // the party's own bill number, trimmed
    QDate BillDate;
    QString party;
    QString LSTNo;
    QString CSTNo;
};

// The first character of a line's tax type; empty for an empty or Null one.
QString LineTaxTypeCode(const QString& taxType);

// The bill's header additions, deductions and rounding, and its bill amount
// after them.
void SetCustomBillAmounts(const BillHeader& header, CustomAmounts& bill);

// Whether a bill of this type gets a row (and counts in the totals).
bool CustomBillListed(const QString& billTaxType, const QString& strTaxType, bool exciseLayout);

// The selection as the custom computation reads it: the percentage is the
// line's own rate for every kind.
BillSelection CustomSelection(BillSelection selection);

struct CustomRun {
    QString strTaxType;
    bool exciseLayout = false;
};

// The custom computation of a selection: every listed bill handed to onBill,
// the listed bills' sums in *totals; onLine after each line. A failed
// statement is the result.
platform::db::Result ComputeCustom(const BillSelection& selection, const CustomRun& run,
                                   const std::function<void(const CustomBill&)>& onBill,
                                   CustomAmounts* totals, const std::function<void()>& onLine = {});

}  // namespace reports::vat
