/*
 * Reads one run from the work table and adds the names from the masters. The work table and the
 * masters are given as separate connections, so the names are loaded into hashes and matched by id
 * in memory instead of in a join. Each read runs only if the one before it succeeded, and a
 * failure ends in an empty list.
 */
#include "accounts/final/trial_balance_rows.h"

#include <QHash>
#include <QSqlQuery>

#include "core/query_helpers.h"

namespace accounts::final_accounts {

namespace db = platform::db;

namespace {

// Every name of a masters table in one read, for a run of any size.
db::Result ReadNames(const QString& cnMst, const QString& sql, QHash<qint32, QString>* names) {
    QSqlQuery q;
    const db::Result read = db::select(cnMst, sql, {}, &q);
    if (!read) return read;
    while (q.next()) names->insert(q.value(0).toInt(), core::TextVal(q.value(1)));
    return {};
}

// Column names cannot be bound as values, so the order is appended to the SQL as text.
QString OrderBy(LineOrder order) {
    switch (order) {
        case LineOrder::AsBuilt:
            return QStringLiteral("SrNo");
        case LineOrder::ByGroupAsBuilt:
            // Group id 0 sorts before the positive ids here, while SrNo alone keeps those accounts
            // last.
            return QStringLiteral("ActGrpId, SrNo");
        default:
            return QStringLiteral("ActGrpId, ActId");
    }
}

}  // namespace

QVector<TrialBalanceLine> ReadTrialBalanceLines(const QString& cnWork, const QString& cnMst,
                                                qint32 runId, LineOrder order, db::Result* result) {
    QVector<TrialBalanceLine> lines;
    QHash<qint32, QString> accounts, groups;
    db::Result read =
        ReadNames(cnMst, QStringLiteral("Select ActId, ActName from ActMst"), &accounts);
    if (read)
        read =
            ReadNames(cnMst, QStringLiteral("Select ActGrpId, ActGrpName from ActGrpMst"), &groups);
    QSqlQuery q;
    if (read)
        read = db::select(cnWork,
                          QStringLiteral("Select ActId, ActGrpId, Amt from TBStd where TBStdId = "
                                         "? order by ") +
                              OrderBy(order),
                          {runId}, &q);
    // Reported before the early return, so that a caller can tell a failure from an empty run.
    db::passOn(result, read);
    if (!read) return lines;
    while (q.next()) {
        TrialBalanceLine line;
        line.actId = q.value(0).toInt();
        line.actGrpId = q.value(1).toInt();
        line.amt = core::NumVal(q.value(2));
        // An id missing from the masters gives an empty name; the line and its amount are kept.
        line.actName = accounts.value(line.actId);
        line.grpName = line.actGrpId == 0 ? QString() : groups.value(line.actGrpId);
        lines.append(line);
    }
    return lines;
}

}  // namespace accounts::final_accounts
