/*
 * Turns one fixed column list into the parts of the standard VAT list. StandardColumns filters the
 * list by switch and report kind; the vector it returns must then go to both StandardRowCells and
 * StandardTotalsCells, so that the cells stay under their headings. A column with a sub-heading
 * holds an amount, fetched by field name; the others are read through TextCell. The remaining
 * functions build the heading text from the report kind and the period.
 */
#include "reports/vat/standard_list.h"

#include <array>

#include "core/formatting.h"
#include "reports/vat/report_kinds.h"

namespace reports::vat {
namespace {

struct ColumnSpec {
    // Serves as the switch name and as the key for AmountByName or TextCell, so its spelling must
    // agree with all of them.
    const char* field;
    const char* header;
    int width;
    const char* subHeading;  // nullptr for a text column
};

// The row order is the column order of the list. The array size must match the rows, as a short
// list would leave blank entries at the end.
const std::array<ColumnSpec, 29>& ColumnSpecs() {
    static const std::array<ColumnSpec, 29> specs{{
        {"DocDate", "Date", 1500, nullptr},
        {"BillNo", "Doc No", 1000, nullptr},
        {"BillNoNew", "Bill No", 1000, nullptr},
        {"party", "Party", 3000, nullptr},
        {"LSTNo", "LST No", 2000, nullptr},
        {"CSTNo", "CST No", 2000, nullptr},
        {"ExciseDBas", "Excise Duty", 2000, "Basic"},
        {"ExciseDPer", "Excise Duty", 2000, "Percentage"},
        {"ExciseDVal", "Excise Duty", 2000, "Value"},
        {"ServiceBas", "Service Tax", 2000, "Basic"},
        {"ServicePer", "Service Tax", 2000, "Percentage"},
        {"ServiceVal", "Service Tax", 2000, "Value"},
        {"EcessVal", "Ecess", 2000, "Value"},
        {"HseVal", "HSE Cess", 2000, "Value"},
        {"Vat0Bas", "VAT 0%", 2000, "Basic"},
        {"Vat4Bas", "VAT 4%", 2000, "Basic"},
        {"Vat4Val", "VAT 4%", 2000, "Value"},
        {"Vat5Bas", "VAT 5%", 2000, "Basic"},
        {"Vat5Val", "VAT 5%", 2000, "Value"},
        {"Vat12Bas", "VAT 12.5%", 2000, "Basic"},
        {"Vat12Val", "VAT 12.5%", 2000, "Value"},
        {"VatOthBas", "VAT Oth", 2000, "Basic"},
        {"VatOthVal", "VAT Oth", 2000, "Value"},
        {"CSTBas", "CST", 2000, "Basic"},
        {"CSTVal", "CST", 2000, "Value"},
        {"AddAmt", "Add", 2000, "Value"},
        {"LessAmt", "Less", 2000, "Value"},
        {"RoundAmt", "Round", 2000, "Value"},
        {"NetAmt", "Net Amount", 2000, "Value"},
    }};
    return specs;
}

// Gives the empty string for a field it does not name, so a new text column needs a line here too.
QString TextCell(const BillTaxValues& bill, const QString& field) {
    if (field == QLatin1String("DocDate"))
        return bill.DocDate.toString(QStringLiteral("dd-MMM-yyyy"));
    if (field == QLatin1String("BillNo")) return bill.BillNo;
    if (field == QLatin1String("BillNoNew")) return bill.BillNoNew;
    if (field == QLatin1String("party")) return bill.party;
    if (field == QLatin1String("LSTNo")) return bill.LSTNo;
    if (field == QLatin1String("CSTNo")) return bill.CSTNo;
    return QString();
}

}  // namespace

QVector<StandardColumn> StandardColumns(const TaxSwitches& switches, int optType) {
    QVector<StandardColumn> columns;
    for (const ColumnSpec& column : ColumnSpecs()) {
        const QString field = QString::fromLatin1(column.field);
        if (!switches.on(field)) continue;
        if (field == QLatin1String("BillNoNew") && !IsPurchaseKind(optType)) continue;
        const bool amount = column.subHeading != nullptr;
        // The field pointer refers to a string literal, so the copy in the returned column stays
        // valid as long as the program runs.
        columns.push_back({column.field, QString::fromLatin1(column.header), column.width, amount,
                           amount ? QString::fromLatin1(column.subHeading) : QStringLiteral(" ")});
    }
    return columns;
}

QString ReportKindWord(int optType) {
    static const char* const words[] = {"Sales",
                                        "Purchase",
                                        "Sales Return",
                                        "Purchase Return",
                                        "Cash Memo",
                                        "Purchase Manufacturing",
                                        "Sales Manufacturing"};
    // Guards the array index: 1 reads words[0] and 7 reads words[6], while 0 or 8 gives the empty
    // string.
    if (optType < 1 || optType > 7) return QString();
    return QString::fromLatin1(words[optType - 1]);
}

QString StandardHeading(int optType, const QDate& from, const QDate& to) {
    const QString format = QStringLiteral("dd-MMM-yyyy");
    return QStringLiteral("Tax Summery Report of ") + ReportKindWord(optType) +
           QStringLiteral(" From :- ") + from.toString(format) + QStringLiteral("  TO :- ") +
           to.toString(format);
}

QStringList StandardRowCells(const BillTaxValues& bill, const QVector<StandardColumn>& columns) {
    QStringList cells;
    for (const StandardColumn& column : columns) {
        const QString field = QString::fromLatin1(column.field);
        cells << (column.amount ? core::FmtAmt(AmountByName(bill, field), 0)
                                : TextCell(bill, field));
    }
    return cells;
}

QStringList StandardTotalsCells(const RunTaxTotals& totals, int billCount,
                                const QVector<StandardColumn>& columns) {
    QStringList cells;
    for (const StandardColumn& column : columns) {
        const QString field = QString::fromLatin1(column.field);
        if (!column.amount) {
            // The blank keeps the totals row as long as the column list, so that the sums after it
            // do not move left.
            cells << QStringLiteral(" ");
            continue;
        }
        double value = AmountByName(totals, field);
        // The totals hold the sum of the bills' percentages: 10, 10 and 4 over three bills give 24
        // / 3 = 8. With no bills the divisor is 1, which avoids a division by zero.
        if (field == QLatin1String("ExciseDPer")) value /= qMax(billCount, 1);
        cells << core::FmtAmt(value, 0);
    }
    return cells;
}

}  // namespace reports::vat
