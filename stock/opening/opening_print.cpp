/*
 * Builds the label query as text from numbers alone. The base query covers the whole company and
 * year, and the group last shown narrows it to a list of product ids read beforehand from the
 * masters, which sit on another connection than the stock lines.
 */
#include "stock/opening/opening_print.h"

#include <QSqlQuery>
#include <QStringList>

namespace stock::opening {

namespace db = platform::db;

namespace {

const QString kNoRows = QStringLiteral(" and 0 = 1");

// The products of the group, as a list of ids; the empty text for none.
db::Result GroupProductIds(const GroupFilter& filter, QString* ids) {
    QSqlQuery q;
    // A sub-group outranks a main group when both are set.
    const bool sub = filter.subGroupId > 0;
    const db::Result r = db::select(
        db::cnMst,
        sub ? QStringLiteral("Select PrdId from PrdMst where PrdGrpId = ?")
            : QStringLiteral("Select PrdId from PrdMst where PrdGrpId in (Select PrdGrpId from "
                             "PrdGrpMst where PrdGrpMnId = ?)"),
        {sub ? filter.subGroupId : filter.mainGroupId}, &q);
    QStringList list;
    while (r && q.next()) list << QString::number(q.value(0).toLongLong());
    *ids = list.join(QLatin1Char(','));
    return r;
}

}  // namespace

QString OpStkLabelSql(const OpStkSettings& s, const std::optional<GroupFilter>& shown,
                      db::Result* result) {
    const QString all = QStringLiteral(
                            "Select * from OpStk where DocId = 85 And NewId = %1 and OldId = %2 "
                            "and RefId = 1")
                            .arg(s.newId)
                            .arg(s.oldId);
    // An always-false condition is added instead of returning an empty text, so the label window
    // still gets a query it can run.
    if (!shown) return all + kNoRows;
    if (shown->subGroupId <= 0 && shown->mainGroupId <= 0) return all;
    QString ids;
    const db::Result read = GroupProductIds(*shown, &ids);
    db::passOn(result, read);
    // A group without products ends here as well, since an empty list in the IN clause must not be
    // built.
    if (!read || ids.isEmpty()) return all + kNoRows;
    return all + QStringLiteral(" and PrdId in (") + ids + QLatin1Char(')');
}

}  // namespace stock::opening
