/*
 * Holds the return grid's rules that need no window: when a keystroke may open a cell, how tax and
 * amount follow from a line's figures, and how lines are renumbered. The functions share no state
 * and work from what they are handed; only the read of a picked product goes to the database.
 */
#include "sales/return_lines.h"

#include <QSqlQuery>
#include <QVariant>

#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/msgbox.h"

namespace sales::returns {

namespace {

constexpr int kReverseTax = 3;

QString amt(double value) {
    return core::FmtAmt(value, 2);
}

}  // namespace

CellVerdict TypedOnReturnCell(const CellContext& cell) {
    const auto refuse = [](const char* prompt, const char* title, int style) {
        return CellVerdict{CellAction::Refuse, QLatin1String(prompt), QLatin1String(title), style};
    };
    if (RfsColumnKind(cell.col) == ColKind::NotTyped) return {};
    if (cell.taxSys == kReverseTax && cell.col == rcTaxVal)
        return refuse(
            "You had set tax system to calculate reverse, therefore tax value can not be "
            "entered directly.",
            "Informative message", platform::vbInformation);
    // The checks from here on compare column numbers, so each covers its own column and all higher
    // ones, and reordering the columns changes what is guarded. The first failing check gives the
    // message: a missing product is reported before a zero quantity.
    if (cell.col >= rcBalStk && !cell.hasProduct)
        return refuse("Please select the product first.", "Validation message",
                      platform::vbInformation);
    if (cell.col >= rcUnit && cell.qty == 0)
        return refuse("Quantity can not be zero.", "Validation Message", platform::vbExclamation);
    if (cell.col >= rcRemark && cell.amount == 0)
        return refuse("Amount can not be zero.", "Validation Message", platform::vbExclamation);
    return {CellAction::OpenEditor, {}, {}, 0};
}

bool IsRatePasswordColumn(int rfsCol) {
    return rfsCol == rcMRP || rfsCol == rcRate || rfsCol == rcDiscRate || rfsCol == rcDiscVal ||
           rfsCol == rcTaxRate || rfsCol == rcTaxVal || rfsCol == rcAmount;
}

LineTax LineTaxAndAmount(double rate, double qty, double discVal, double taxRate, int taxSys) {
    const double base = rate * qty - discVal;
    if (taxSys == 1 || taxSys == 2) {
        // Rate 50, quantity 2, discount 10 and 5% tax: base 90, tax 4.50, amount 94.50.
        const double tax = core::NumVal(amt(base * taxRate / 100));
        return {amt(tax), amt(base + tax)};
    }
    if (taxSys == 3) {
        // A base of 105 at 5% gives net 100.00 and tax 5.00, while the amount stays 105.00.
        const double net = core::NumVal(amt(base / (1 + taxRate / 100)));
        return {amt(base - net), amt(base)};
    }
    return {QString(), amt(base)};
}

void RemoveLine(QList<BillLine>& lines, int index) {
    // An index outside the list changes nothing.
    if (index < 0 || index >= lines.size()) return;
    lines.removeAt(index);
    for (qsizetype i = 0; i < lines.size(); ++i) lines[i].set(colSrNo, QString::number(i + 1));
}

PickedProduct ReadPickedProduct(qint32 prdId) {
    PickedProduct p;
    QSqlQuery q;
    // A failed read and an unknown id look alike to the caller: found stays false. A unit absent
    // from UnitMst only leaves the unit name empty.
    if (!platform::db::select(
            platform::db::cnMst,
            QStringLiteral("Select PrdName, PrdCode, PrdUnit1Id, (Select UnitSName from "
                           "UnitMst where UnitId = PrdMst.PrdUnit1Id) from PrdMst where "
                           "PrdId = ?"),
            {prdId}, &q) ||
        !q.next())
        return p;
    p.found = true;
    p.name = q.value(0).toString();
    p.code = q.value(1).toString();
    p.unitId = q.value(2).toInt();
    p.unitName = q.value(3).toString();
    return p;
}

}  // namespace sales::returns
