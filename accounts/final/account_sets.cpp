/*
 * Reads sets of ledger accounts from ActMst joined to ActGrpMst and works out movements and the
 * net profit from them. ConditionOf supplies the end of the query, ReadAccountSet runs it and
 * returns one flat, ordered list, and CutIntoGroups splits such a list where the group id changes.
 * NetProfitOf walks the five trading and profit sets through ReadAccountSet and adds up MovementOf
 * for their accounts. The period figures come from the caller, so the database is asked here only
 * which accounts belong to a set.
 */
#include "accounts/final/account_sets.h"

#include <QSqlQuery>

#include "core/query_helpers.h"

namespace accounts::final_accounts {

namespace db = platform::db;

namespace {

// The program's own conditions and orders, never text from outside.
QString ConditionOf(AccountSet set) {
    // Each text holds the condition and the order together, so it must stay the last part of the
    // statement. Each order puts ActGrpId before ActName, which keeps a group's accounts side by
    // side for CutIntoGroups.
    switch (set) {
        case AccountSet::Purchases:
            return QStringLiteral(
                "ActGrpMst.ActGrpType = 'PURC' order by ActMst.ActGrpId, "
                "ActMst.ActName");
        case AccountSet::DirectExpenses:
            // Groups are laid out by name; the id after it keeps two groups of the same name
            // apart.
            return QStringLiteral(
                "ActGrpMst.ActGrpType = 'EXPN' and "
                "substr(ActGrpMst.ActGrpExt, 1, 1) = '1' order by "
                "ActGrpMst.ActGrpName, ActMst.ActGrpId, ActMst.ActName");
        case AccountSet::Sales:
            return QStringLiteral(
                "ActGrpMst.ActGrpType = 'SALE' order by ActGrpMst.ActGrpId, "
                "ActMst.ActName");
        case AccountSet::IndirectExpenses:
            // Without coalesce a null ActGrpExt would make the comparison null, and the group
            // would fall out of both expense sets.
            return QStringLiteral(
                "ActGrpMst.ActGrpType = 'EXPN' and "
                "coalesce(substr(ActGrpMst.ActGrpExt, 1, 1), '') <> '1' order "
                "by ActGrpMst.ActGrpName, ActMst.ActGrpId, ActMst.ActName");
        case AccountSet::Incomes:
            return QStringLiteral(
                "ActGrpMst.ActGrpType = 'INCO' order by ActGrpMst.ActGrpId, "
                "ActMst.ActName");
        case AccountSet::Capital:
            return QStringLiteral(
                "ActGrpMst.ActGrpType = 'LIAB' and ActGrpMst.ActGrpId = 1 "
                "order by ActMst.ActGrpId, ActMst.ActName");
        case AccountSet::OtherLiabilities:
            return QStringLiteral(
                "ActGrpMst.ActGrpType = 'LIAB' and ActGrpMst.ActGrpId <> 1 "
                "order by ActMst.ActGrpId, ActMst.ActName");
        case AccountSet::Assets:
            return QStringLiteral(
                "ActGrpMst.ActGrpType in ('ASST', 'CASH', 'BANK', 'EMPY') and "
                "ActMst.ActId not in (13, 14) order by ActGrpMst.ActGrpId, "
                "ActMst.ActName");
    }
    return {};
}

}  // namespace

QVector<SetAccount> ReadAccountSet(const QString& cnMst, AccountSet set, db::Result* result) {
    QVector<SetAccount> accounts;
    QSqlQuery q;
    const db::Result read = db::select(
        cnMst,
        QStringLiteral("Select ActMst.ActId, ActMst.ActName, ActMst.ActGrpId, "
                       "ActGrpMst.ActGrpName from ActMst join ActGrpMst on ActMst.ActGrpId = "
                       "ActGrpMst.ActGrpId where ") +
            ConditionOf(set),
        {}, &q);
    db::passOn(result, read);
    // A failed read and a set without accounts both give an empty list; only result tells them
    // apart.
    if (!read) return accounts;
    while (q.next())
        accounts.append(SetAccount{q.value(0).toInt(), core::TextVal(q.value(1)),
                                   q.value(2).toInt(), core::TextVal(q.value(3))});
    return accounts;
}

QVector<QVector<SetAccount>> CutIntoGroups(const QVector<SetAccount>& accounts) {
    QVector<QVector<SetAccount>> groups;
    for (const SetAccount& account : accounts) {
        // Only the latest group is compared, so the list must come sorted by group: ids 5, 5, 7
        // give two groups, but 5, 7, 5 would give three. No group stays empty, which is what lets
        // first() be called here.
        if (groups.isEmpty() || groups.last().first().grpId != account.grpId)
            groups.append(QVector<SetAccount>{});
        groups.last().append(account);
    }
    return groups;
}

double MovementOf(const QHash<qint32, core::PeriodFigures>& figures, qint32 actId) {
    const core::PeriodFigures f = figures.value(actId);
    return f.debit - f.credit;
}

double NetProfitOf(const QString& cnMst, const QHash<qint32, core::PeriodFigures>& figures,
                   double openingStock, double closingStock, db::Result* result) {
    double debitsLessCredits = 0;
    for (AccountSet set : {AccountSet::Purchases, AccountSet::DirectExpenses, AccountSet::Sales,
                           AccountSet::IndirectExpenses, AccountSet::Incomes}) {
        db::Result read;
        for (const SetAccount& account : ReadAccountSet(cnMst, set, &read))
            debitsLessCredits += MovementOf(figures, account.actId);
        db::passOn(result, read);
        // This 0 means that a read failed, not that the period broke even; a caller that needs the
        // difference must pass result.
        if (!read) return 0;
    }
    // Sales of 1000 in credit, purchases of 600 and expenses of 100 in debit give -300; with an
    // opening stock of 200 and a closing stock of 250 the profit is 250 - 200 + 300 = 350.
    return closingStock - openingStock - debitsLessCredits;
}

}  // namespace accounts::final_accounts
