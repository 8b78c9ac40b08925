/*
 * Reads each destination account's group and group type into a hash, and saves an unadjusted
 * bill-wise item for a document. load must run before group or keepsItems, which answer from the
 * hash without touching the database.
 */
#include "utilities/merge_accounts.h"

#include <QSqlQuery>
#include <QStringList>

namespace utilities {

namespace db = platform::db;

db::Result AccountGroups::load(const QString& cnMst) {
    QSqlQuery rows;
    if (const db::Result r = db::select(
            cnMst,
            QStringLiteral("Select ActMst.ActId, ActMst.ActGrpId, coalesce(ActGrpMst.ActGrpType, "
                           "'') from ActMst left join ActGrpMst on ActGrpMst.ActGrpId = "
                           "ActMst.ActGrpId"),
            {}, &rows);
        !r)
        return r;
    while (rows.next())
        groups_.insert(rows.value(0).toLongLong(),
                       {rows.value(1).toLongLong(), rows.value(2).toString().trimmed()});
    return {};
}

bool AccountGroups::keepsItems(qint64 actId) const {
    static const QStringList kNoItem{QStringLiteral("CASH"), QStringLiteral("BANK"),
                                     QStringLiteral("INCO"), QStringLiteral("EXPN"),
                                     QStringLiteral("SALE"), QStringLiteral("PURC")};
    // The type is compared exactly, so it relies on the trimming in load. An account that is
    // unknown or has no group yields an empty type and therefore counts as keeping items.
    return !kNoItem.contains(groups_.value(actId).second);
}

db::Result SaveOpenItem(const account_masters::BillAdjDocument& doc) {
    account_masters::AdjRefusal refusal;
    return account_masters::SaveDocAdj(
        doc, false, {}, account_masters::CalcAdjTotals(doc.VXAmt, 0, {}), 0, &refusal);
}

}  // namespace utilities
