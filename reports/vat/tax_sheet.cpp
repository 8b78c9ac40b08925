/*
 * Fills a caller's grid with the VAT figures, either in a standard layout whose columns depend on
 * the stored switches or in a fixed tax or excise layout. Both entry points write the heading
 * first, then the column headers, then hand a callback to the computation, which writes one row
 * for each bill as it arrives. The totals row takes the row number left after the last bill. Cells
 * are placed by the order of the calls, so the header, bill and totals writers of a layout must go
 * through the same columns in the same order. The figures come from the computation and are only
 * formatted here.
 */
#include "reports/vat/tax_sheet.h"

#include <array>

#include "core/context.h"
#include "core/formatting.h"
#include "reports/vat/custom_computation.h"
#include "reports/vat/custom_list.h"
#include "reports/vat/report_kinds.h"
#include "reports/vat/tax_computation.h"
#include "reports/vat/tax_switches.h"

namespace db = platform::db;

namespace reports::vat {
namespace {

// The standard sheet's sub-headers go to kHeaderRow + 1, so bills must start at least two rows
// below the header. The custom sheet leaves that row unwritten.
constexpr int kHeaderRow = 8;
constexpr int kFirstBillRow = 10;

const QString kDateFormat = QStringLiteral("dd-MMM-yyyy");

// The amount flag decides how field is resolved: through AmountByName() when true, through
// StandardText() when false. A name that its resolver does not know gives 0 or an empty text, not
// an error.
struct SheetColumn {
    const char* field;  // the switch
    const char* header;
    const char* subHeader;
    bool amount;
};

// The order here is the order of the columns on the sheet. Each field must also be in
// TaxSwitchList(), since ChosenColumns() drops a column whose switch is not found.
const std::array<SheetColumn, kTaxSwitchCount>& SheetColumns() {
    static const std::array<SheetColumn, kTaxSwitchCount> columns{{
        {"DocDate", "Date", "  ", false},
        {"BillNo", "Doc No", " ", false},
        {"BillNoNew", "Bill No", " ", false},
        {"BillDate", "Bill Date", " ", false},
        {"party", "Party", " ", false},
        {"LSTNo", "LST No", " ", false},
        {"CSTNo", "CST No", " ", false},
        {"ExciseDBas", "Excise Duty", "Basic", true},
        {"ExciseDPer", "Excise Duty", "Percentage", true},
        {"ExciseDVal", "Excise Duty", "Value", true},
        {"ServiceBas", "Service Tax", "Basic", true},
        {"ServicePer", "Service Tax", "Percentage", true},
        {"ServiceVal", "Service Tax", "Value", true},
        {"EcessVal", "ECess", " ", true},
        {"HseVal", "HSE Cess", " ", true},
        {"Vat0Bas", "VAT 0%", "VAT 0%", true},
        {"Vat4Bas", "VAT 4%", "Basic", true},
        {"Vat4Val", "VAT 4%", "Value", true},
        {"Vat5Bas", "VAT 5%", "Basic", true},
        {"Vat5Val", "VAT 5%", "Value", true},
        {"Vat12Bas", "VAT 12.5%", "Basic", true},
        {"Vat12Val", "VAT 12.5%", "Value", true},
        {"VatOthBas", "VAT Other", "Baseic", true},
        {"VatOthVal", "VAT Other", "Value", true},
        {"CSTBas", "CST", "Basic", true},
        {"CSTVal", "CST", "Value", true},
        {"AddAmt", "Add Other", " ", true},
        {"LessAmt", "Less Other", " ", true},
        {"RoundAmt", "Round Amt", " ", true},
        {"NetAmt", "Net Amt", " ", true},
    }};
    return columns;
}

// The switched-on columns of the kind: the party's bill number and date
// only for the purchase kinds.
QVector<SheetColumn> ChosenColumns(const TaxSwitches& switches, int optType) {
    QVector<SheetColumn> chosen;
    for (const SheetColumn& column : SheetColumns()) {
        const QString field = QString::fromLatin1(column.field);
        if (!switches.on(field)) continue;
        const bool partyBill =
            field == QLatin1String("BillNoNew") || field == QLatin1String("BillDate");
        // Outside the purchase kinds these two columns are left out even when their switches are
        // 1, and the columns after them move left.
        if (partyBill && !IsPurchaseKind(optType)) continue;
        chosen.push_back(column);
    }
    return chosen;
}

// The text of a non-amount column. The party name and tax numbers are trimmed here, while the two
// bill numbers already come trimmed in the record. An invalid date gives an empty text.
QString StandardText(const BillTaxValues& bill, const QString& field) {
    if (field == QLatin1String("DocDate")) return bill.DocDate.toString(kDateFormat);
    if (field == QLatin1String("BillNo")) return bill.BillNo;
    if (field == QLatin1String("BillNoNew")) return bill.BillNoNew;
    if (field == QLatin1String("BillDate")) return bill.BillDate.toString(kDateFormat);
    if (field == QLatin1String("party")) return bill.party.trimmed();
    if (field == QLatin1String("LSTNo")) return bill.LSTNo.trimmed();
    if (field == QLatin1String("CSTNo")) return bill.CSTNo.trimmed();
    return QString();
}

void WriteStandardHeaders(SheetGrid& grid, const QVector<SheetColumn>& columns) {
    // The two writers advance in step: a column without a real sub-header still writes a blank
    // one, which keeps Basic, Percentage and Value under their own headers.
    SheetRowWriter headers(grid, kHeaderRow);
    SheetRowWriter subHeaders(grid, kHeaderRow + 1);
    for (const SheetColumn& column : columns) {
        headers.text(QString::fromLatin1(column.header));
        subHeaders.text(QString::fromLatin1(column.subHeader));
    }
}

// A bill's row, or the totals row (totals given).
void WriteStandardRow(SheetGrid& grid, int row, const QVector<SheetColumn>& columns,
                      const TaxAmounts& amounts, const BillTaxValues* bill) {
    SheetRowWriter cells(grid, row);
    for (const SheetColumn& column : columns) {
        const QString field = QString::fromLatin1(column.field);
        // Amounts are looked up the same way for a bill and for the totals, as both derive from
        // TaxAmounts. Only the text columns need the bill pointer, which is null for the totals
        // row.
        if (column.amount)
            cells.amount(core::FmtAmt(AmountByName(amounts, field), 0));
        else if (bill)
            cells.text(StandardText(*bill, field));
        else
            cells.text(field == QLatin1String("party") ? QStringLiteral("Total") : QString());
    }
}

// The custom layouts' identity headers; the excise or tax headers follow.
QStringList CustomHeaders(int optType, bool excise) {
    // These must match the cells of WriteCustomRow() one for one. The tax layout has 9 columns and
    // the excise layout 10, with two more in each for the purchase kinds.
    QStringList headers{QStringLiteral("Date"), QStringLiteral("Doc No")};
    if (IsPurchaseKind(optType))
        headers << QStringLiteral("Bill No") << QStringLiteral("Bill Date");
    headers << QStringLiteral("Party") << QStringLiteral("LST No") << QStringLiteral("CST No");
    if (excise)
        headers << QStringLiteral("Excise Basic") << QStringLiteral("Excise Value")
                << QStringLiteral("Ecess") << QStringLiteral("HECess");
    else
        headers << QStringLiteral("Tax Type") << QStringLiteral("Tax %")
                << QStringLiteral("Tax Value");
    return headers << QStringLiteral("Bill Amount");
}

// The closing amounts of a bill or totals row: four excise figures or the one tax value, then the
// bill amount. Sharing this between both kinds of row keeps the totals under the figures they sum.
void WriteCustomAmounts(SheetRowWriter& cells, const CustomAmounts& amounts, bool excise) {
    if (excise)
        for (double value : {amounts.ExBas, amounts.ExVal, amounts.EcessVal, amounts.HECessVal})
            cells.amount(core::FmtAmt(value, 0));
    else
        cells.amount(core::FmtAmt(amounts.TaxVal, 0));
    cells.amount(core::FmtAmt(amounts.BillAmt, 0));
}

void WriteCustomRow(SheetGrid& grid, int row, const CustomBill& bill, int optType, bool excise) {
    SheetRowWriter cells(grid, row);
    cells.text(bill.DocDate.toString(kDateFormat));
    cells.text(bill.DocNo);
    if (IsPurchaseKind(optType)) {
        cells.text(bill.BillNo);
        cells.text(bill.BillDate.toString(kDateFormat));
    }
    cells.text(bill.party);
    cells.text(bill.LSTNo);
    cells.text(bill.CSTNo);
    // The excise layout has no tax type or rate column, so these two cells exist only in the tax
    // layout, just before the tax value.
    if (!excise) {
        cells.text(TaxTypeName(bill.taxType));
        cells.text(bill.taxPer);
    }
    WriteCustomAmounts(cells, bill.amounts, excise);
}

// "Total" under Party in C, or under Party in E for the purchase kinds
// (with one blank in C of the tax layout).
void WriteCustomTotals(SheetGrid& grid, int row, const CustomAmounts& totals, int optType,
                       bool excise) {
    // Each call fills the next cell, blanks included, so the blanks set where the totals land. In
    // the tax layout of a non-purchase kind, "Total" in C is followed by four blanks in D to G,
    // which puts the tax value in H and the bill amount in I. A purchase kind shifts them to J and
    // K.
    SheetRowWriter cells(grid, row);
    const bool purchase = IsPurchaseKind(optType);
    cells.text(QString());
    cells.text(QString());
    if (purchase) {
        cells.text(excise ? QString() : QStringLiteral(" "));
        cells.text(QString());
    }
    cells.text(QStringLiteral("Total"));
    cells.text(QString());
    cells.text(QString());
    if (!excise) {
        cells.text(QString());
        cells.text(QString());
    }
    WriteCustomAmounts(cells, totals, excise);
}

}  // namespace

// The first number passed to setText is the column and the second the row, so 3, 1 is C1.
void WriteSheetHeading(SheetGrid& grid, const SheetRequest& request) {
    const core::WorkingContext& c = core::ctx();
    const QString dates = QStringLiteral("dd-MM-yyyy");
    grid.setText(3, 1, c.strCompName);
    grid.setText(3, 2, c.strCompAdd1 + QLatin1Char(' ') + c.strCompAdd2);
    grid.setText(3, 3,
                 c.strCompCity + QLatin1Char('-') + c.strCompZip + QStringLiteral(", ") +
                     c.strCompState + QStringLiteral(", ") + c.strCompBlank1);
    grid.setText(
        3, 4, QStringLiteral("Phone: ") + c.strCompPhone + QStringLiteral(", ") + c.strCompBlank2);
    grid.setText(3, 5, QStringLiteral("Tax Summery Report."));
    // The tax type and rate are the dialog's texts, not the filter in the selection. A period in
    // April with the texts All and 4 reads "From:01-04-2010  To:30-04-2010 Tax Type = All && Tax %
    // = 4", both ampersands included.
    grid.setText(3, 6,
                 QStringLiteral("From:") + request.selection.from.toString(dates) +
                     QStringLiteral("  To:") + request.selection.to.toString(dates) +
                     QStringLiteral(" Tax Type = ") + request.taxTypeText.trimmed() +
                     QStringLiteral(" && Tax % = ") + request.taxPerText.trimmed());
}

db::Result ExlPrint(const SheetRequest& request, SheetGrid* grid,
                    const std::function<void()>& onLine) {
    WriteSheetHeading(*grid, request);
    TaxSwitches switches;
    const db::Result read = ReadTaxSwitches(&switches);
    // Two cases end here: a failed read returns its failure, and a table without a row returns
    // success. In both the grid has its heading but no column headers.
    if (!read || !switches.hasRow) return read;
    const QVector<SheetColumn> columns = ChosenColumns(switches, request.selection.optType);
    WriteStandardHeaders(*grid, columns);
    // The callback holds this by reference and advances it after each bill, so it ends on the
    // first free row. Three bills fill rows 10 to 12 and put the totals in 13; with no bills the
    // totals go in row 10.
    int row = kFirstBillRow;
    RunTaxTotals totals;
    // The bills as the computation window lists them, so that the sheet
    // shows the window's figures.
    const db::Result run = ComputeStandard(
        request.selection,
        [&](const BillTaxValues& bill) { WriteStandardRow(*grid, row++, columns, bill, &bill); },
        &totals, onLine);
    // Written before the result is looked at, so a run that fails midway still closes its rows
    // with totals.
    WriteStandardRow(*grid, row, columns, totals, nullptr);
    return run;
}

// This layout does not read the column switches, so it is written even when no switch row is
// stored.
db::Result ExlPrintCustom(const SheetRequest& request, SheetGrid* grid,
                          const std::function<void()>& onLine) {
    WriteSheetHeading(*grid, request);
    const int optType = request.selection.optType;
    // The comparison is exact, letter case included; any other text gives the tax layout. The one
    // flag goes to the headers, the computation, the rows and the totals, which keeps them in the
    // same layout.
    const bool excise = request.strTaxType == QLatin1String("Excise");
    SheetRowWriter headers(*grid, kHeaderRow);
    for (const QString& header : CustomHeaders(optType, excise)) headers.text(header);
    int row = kFirstBillRow;
    CustomAmounts totals;
    // The bills and figures of the custom window, so that the sheet shows
    // what the window shows.
    const db::Result run = ComputeCustom(
        CustomSelection(request.selection), {request.strTaxType, excise},
        [&](const CustomBill& bill) { WriteCustomRow(*grid, row++, bill, optType, excise); },
        &totals, onLine);
    // As in the standard sheet, row is now the one after the last bill, and the totals are written
    // whether or not the run succeeded.
    WriteCustomTotals(*grid, row, totals, optType, excise);
    return run;
}

}  // namespace reports::vat
