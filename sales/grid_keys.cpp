/*
 * Sorts a typed key into one verdict by walking a fixed ladder of tests over a snapshot of the
 * cell's line and settings; the first test that matches decides. Several tests compare column
 * numbers with >=, so they rest on the order of the column constants, and moving a column can
 * change which refusals apply to it. Nothing here changes the line; the caller acts on the
 * verdict.
 */
#include "sales/grid_keys.h"

#include "platform/msgbox.h"
#include "sales/bill_document.h"

namespace sales {

namespace {

constexpr int kCashBill = 135;
constexpr int kReverseTax = 3;

CellVerdict refuse(const char* prompt, const char* title, int style) {
    return {CellAction::Refuse, QLatin1String(prompt), QLatin1String(title), style};
}

bool isRateColumn(int col) {
    return col == colRate || col == colDiscRate || col == colDiscVal || col == colTaxRate ||
           col == colTaxVal;
}

}  // namespace

bool OpensPacks(const CellContext& cell) {
    return cell.hasProduct && cell.packEntry && cell.docId == kCashBill;
}

CellVerdict TypedOnCell(const CellContext& cell) {
    if (KindOfColumn(cell.col) == ColKind::NotTyped) return {};
    if (cell.col == colTaxVal && cell.taxSys == kReverseTax)
        return refuse(
            "You had set tax system to calculate reverse, therefore tax value can not "
            "be entered directly.",
            "Informative message", platform::vbInformation);
    if (cell.col >= colBalStk && !cell.hasProduct)
        return refuse("Please select the product first.", "Validation message",
                      platform::vbInformation);
    if (cell.col == colPack && OpensPacks(cell)) return {CellAction::OpenPacks, {}, {}, 0};
    if (cell.col >= colFreeQty && cell.qty == 0)
        return refuse("Quantity can not be zero.", "Validation Message", platform::vbExclamation);
    if (cell.col >= colCommCode && cell.amount == 0)
        return refuse("Amount can not be zero.", "Validation Message", platform::vbExclamation);
    // Asked only after the refusals, so the user is not made to give the password for a cell that
    // would then be refused.
    if (cell.ratePass && isRateColumn(cell.col)) return {CellAction::AskPassword, {}, {}, 0};
    return {CellAction::OpenEditor, {}, {}, 0};
}

bool RowAmountOk(bool hasProduct, double amount) {
    return !hasProduct || amount > 0;
}

}  // namespace sales
