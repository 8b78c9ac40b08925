/*
 * Turns ticked document kinds into the quoted, comma-separated code lists that the working context
 * keeps as strRecTypes and strIssTypes, and fills both with defaults when neither holds anything.
 */
#include "reports/stock/transaction_types.h"

#include <QStringList>
#include <utility>

#include "core/context.h"
#include "reports/stock/stock_movement.h"

namespace reports::stock {

namespace {

// Keeps the order of the argument and skips codes whose flag is off: with GRN and excess ticked
// the receipts become 'MRNS','EXST'. Nothing ticked gives an empty string.
QString Joined(std::initializer_list<std::pair<bool, const char*>> codes) {
    QStringList ticked;
    for (const auto& [on, code] : codes)
        if (on) ticked << QStringLiteral("'%1'").arg(QLatin1String(code));
    return ticked.join(QLatin1Char(','));
}

}  // namespace

void TransactionTypeLists(const TransactionBoxes& b, QString* recTypes, QString* issTypes) {
    *issTypes = Joined({{b.deliveryChallan, "DLCH"},
                        {b.sale, "SALE"},
                        {b.purchaseReturn, "PRRT"},
                        {b.shortage, "SHST"}});
    *recTypes = Joined(
        {{b.grn, "MRNS"}, {b.purchase, "PURC"}, {b.salesReturn, "SLRT"}, {b.excess, "EXST"}});
}

void DefaultTransactionTypes() {
    core::WorkingContext& c = core::ctx();
    // One filled list is enough to keep both as they are.
    if (!c.strRecTypes.isEmpty() || !c.strIssTypes.isEmpty()) return;
    c.strRecTypes = QLatin1String(kDefaultRecTypes);
    c.strIssTypes = QLatin1String(kDefaultIssTypes);
}

}  // namespace reports::stock
