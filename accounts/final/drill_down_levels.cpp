#include "accounts/final/drill_down_levels.h"

#include <QSqlQuery>

#include "core/grouped_balances.h"
#include "core/query_helpers.h"

namespace accounts::final_accounts {

namespace db = platform::db;

namespace {

// The owners named by the masters query, in its order, with their figures.
LevelRows Level(const LevelRequest& request, core::BalanceOwner owner, const QString& cnYear,
                const QString& cnMst, const QString& namesSql, const QVariantList& values) {
    LevelRows level;
    const QHash<qint32, core::PeriodFigures> figures =
        core::PeriodFiguresOf(owner, request.yearStart, request.yearEnd, cnYear, request.newId,
                              request.oldId, &level.result);
    if (!level.result) return level;
    QSqlQuery q;
    level.result = db::select(cnMst, namesSql, values, &q);
    if (!level.result) return level;
    while (q.next()) {
        ++level.read;
        const qint32 id = q.value(0).toInt();
        const core::PeriodFigures f = figures.value(id);
        if (f.isZero()) continue;
        level.rows.append({id, core::TextVal(q.value(1)), f.debit, f.credit, f.balance});
    }
    return level;
}

}  // namespace

LevelRows GroupLevel(const LevelRequest& request, const QString& cnYear, const QString& cnMst) {
    return Level(request, core::BalanceOwner::Group, cnYear, cnMst,
                 QStringLiteral("Select ActGrpId, ActGrpName from ActGrpMst where NewId = ? "
                                "order by ActGrpName"),
                 {request.newId});
}

LevelRows AccountLevel(const LevelRequest& request, qint32 actGrpId, const QString& cnYear,
                       const QString& cnMst) {
    return Level(request, core::BalanceOwner::Account, cnYear, cnMst,
                 QStringLiteral("Select ActId, ActName from ActMst where ActGrpId = ? and NewId "
                                "= ? order by ActName"),
                 {actGrpId, request.newId});
}

}  // namespace accounts::final_accounts
