/*
 * Turns a retail code into a filled return line. LookUpReturnCode finds the code's batch and
 * either refuses it or gathers the fill, and the Write functions put that fill into the line's
 * cells. A code already on an earlier line is found by EarlierLineWithCode and can be counted up
 * by AddOneReturned. The line's own cells carry the figures from one step to the next, so the
 * order of the writes matters.
 */
#include "sales/return_scan.h"

#include "core/formatting.h"
#include "sales/line_amount.h"
#include "sales/line_cells.h"

namespace sales::returns {

namespace {

QString amountText(double value) {
    return core::FmtAmt(value, 2);
}

Refusal codeRefusal(const char* prompt, const char* title) {
    return {true, QString::fromLatin1(prompt), QString::fromLatin1(title)};
}

// The rate for the quantity: wholesale from the wholesale quantity on, else
// the sale rate, falling back on the sale rate and then the MRP.
void repickRate(BillLine& line) {
    const double qty = CellNumber(line, colQty);
    // With a wholesale quantity of 10, 9 pieces take colFirstRate and 10 take colWSRate. A
    // wholesale quantity of 0 counts as reached, and a wholesale rate of 0 then falls back below.
    const bool wholesale = CellNumber(line, colWSQty) <= qty;
    line.set(colRate, amountText(CellNumber(line, wholesale ? colWSRate : colFirstRate)));
    if (CellNumber(line, colRate) <= 0)
        line.set(colRate, amountText(CellNumber(line, colFirstRate)));
    if (CellNumber(line, colRate) <= 0) line.set(colRate, amountText(CellNumber(line, colMRP)));
}

// Tax added on top of a fresh line is on its value before the discount.
void taxBeforeDiscount(BillLine& line, int taxSys) {
    if (taxSys != 1 && taxSys != 2) return;
    const double gross = CellNumber(line, colRate) * CellNumber(line, colQty);
    // Rate 100, quantity 1, discount 10 and 5% tax: tax 5.00 and amount 95.00, where tax on the
    // discounted 90 would be 4.50.
    const double tax = Round2(gross * CellNumber(line, colTaxRate) / 100.0);
    line.set(colTaxVal, amountText(tax));
    line.set(colAmount, amountText(gross - CellNumber(line, colDiscVal) + tax));
}

}  // namespace

Refusal CodeLengthRefusal(const QString& typed, const QString& codeStyle) {
    if (codeStyle == QLatin1String("1") && typed.size() != 14)
        return codeRefusal("Enter 14 digit code.", "Validation Message");
    if (codeStyle == QLatin1String("4") && typed.size() != 7)
        return codeRefusal("Enter 7 digit code.", "Validation Message");
    return {};
}

int EarlierLineWithCode(const QList<BillLine>& lines, int before, const QString& code) {
    const QString wanted = code.trimmed();
    // The search ends at the list's end too, so `before` may lie past the last line.
    for (int i = 0; i < before && i < lines.size(); ++i)
        if (lines[i].text(colRetlCode).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void AddOneReturned(BillLine& line, int taxSys) {
    const double qty = CellNumber(line, colQty) + 1;
    line.set(colQty, PlainNumber(qty));
    // Worked out before repickRate, so it uses the old rate even when this piece brings the line
    // to the wholesale one: 10 pieces at 100 with 5% give 50, whatever rate follows.
    line.set(colDiscVal, PlainNumber(Round2(qty * CellNumber(line, colRate) *
                                            CellNumber(line, colDiscRate) / 100.0)));
    repickRate(line);
    WriteLineAmount(line, taxSys);
}

CodeLookUp LookUpReturnCode(const QString& code, const LineRequest& request,
                            platform::db::Result* result, bool anyFirm) {
    CodeLookUp out;
    const CodeBatches batches = FindCodeBatches(code, request.newId, result);
    // The result is read here, so unlike in FindRetailCode it must not be null.
    if (!*result) return out;
    if (!batches.latest) {
        out.refusal = codeRefusal("There is no product with bar code!", "Validation message");
        return out;
    }
    // Under anyFirm the master is not read at all, and the name check below is skipped.
    const std::optional<QString> master =
        anyFirm ? std::nullopt : ProductMasterName(batches.latest->prdId, result);
    if (!*result) return out;
    if (!anyFirm &&
        (!master || master->trimmed().toUpper() != batches.latest->prdName.trimmed().toUpper())) {
        out.refusal = codeRefusal("This product is not of this firm.", "Product not found");
        return out;
    }
    // A failure here shows only in the result, so the caller checks that as well as the refusal
    // before using the fill.
    out.fill = LookUpBatchFill(*batches.latest, request, result);
    return out;
}

void WriteReturnFill(BillLine& line, const BatchFill& fill, const QString& code, int taxSys,
                     bool taxOnDiscounted) {
    WriteBatchIdentity(line, fill.batch, code, fill.stock);
    WriteBatchRates(line, fill, taxSys);
    // Comes last because it reads the rate, quantity, discount and tax rate from the line and
    // overwrites the tax value and amount.
    if (fill.tax && !taxOnDiscounted) taxBeforeDiscount(line, taxSys);
}

void WriteReturnMasterFill(BillLine& line, const MasterFill& fill, int taxSys,
                           bool taxOnDiscounted) {
    WriteMasterFill(line, fill, taxSys);
    if (fill.tax && !taxOnDiscounted) taxBeforeDiscount(line, taxSys);
}

}  // namespace sales::returns
