/*
 * Fills the choice lists of products, groups and accounts from the master database and finds
 * single entries by typed code or name. Lists go through ReadItems; typed groups and accounts go
 * through FirstFolded, while typed products are looked up in core and then read by id. Every
 * select gives id, code and name in that order for ItemOf. Lists and typed searches are bound to
 * the company of the working context, so that must be set first.
 */
#include "reports/stock/ledger_choices.h"

#include <QSqlQuery>

#include "core/context.h"
#include "core/product_lookups.h"
#include "platform/jet_functions.h"

namespace reports::stock {

namespace db = platform::db;
using core::ctx;

namespace {

// Shared by ReadLedgerParties and IsLedgerParty, so that the list and the test accept the same
// group types.
const QString kPartyTypes = QStringLiteral("('ASST', 'LIAB', 'EMPY', 'PRTY', 'CASH')");

// Reads by position; a select without a code must supply '' in second place.
ChoiceItem ItemOf(const QSqlQuery& query) {
    return {query.value(0).toInt(), query.value(1).toString(), query.value(2).toString()};
}

// The first row of "Select id, code, name ..." (nothing found: id 0).
ChoiceItem FirstItem(const QString& cn, const QString& sql, const QVariantList& values,
                     db::Result* ok) {
    QSqlQuery query;
    const db::Result read = db::select(cn, sql, values, &query);
    // Passed on before the early return: an id of 0 stands for a failed read as well as for no
    // row, and only this result tells them apart.
    db::passOn(ok, read);
    if (!read || !query.next()) return {};
    return ItemOf(query);
}

db::Result ReadItems(const QString& cn, const QString& sql, std::vector<ChoiceItem>* items,
                     const QVariantList& more = {}) {
    items->clear();
    QSqlQuery query;
    // The company id is bound first and `more` after it, so NewId = ? must be the first mark in
    // the statement.
    if (db::Result read = db::select(cn, sql, QVariantList{ctx().intNewId} + more, &query); !read)
        return read;
    while (query.next()) items->push_back(ItemOf(query));
    return {};
}

// The company's first row of `select` (ending in "where ") whose column
// meets the typed text in the one fold.
ChoiceItem FirstFolded(const QString& select, const QString& column, const QString& typed,
                       const QString& key, db::Result* ok) {
    // Of several entries that match, the ordering by key picks the lowest id, so the same text
    // finds the same entry each time. The company id is bound ahead of the match's own values, as
    // its mark stands before the condition.
    const db::FoldedMatch match = db::MatchFolded(column, typed);
    return FirstItem(
        db::cnMst,
        select + QStringLiteral("NewId = ? and %1 order by %2 limit 1").arg(match.condition, key),
        QVariantList{ctx().intNewId} + match.values, ok);
}

// These beginnings end in "where " so that a list, a typed search or an id can each add its own
// condition.
const QString kProduct = QStringLiteral("Select PrdId, PrdCode, PrdName from PrdMst where ");
const QString kMainGroup =
    QStringLiteral("Select PrdGrpMnId, PrdGrpMnCode, PrdGrpMnName from PrdGrpMn where ");
const QString kGroup =
    QStringLiteral("Select PrdGrpId, PrdGrpCode, PrdGrpName from PrdGrpMst where ");
const QString kAccount = QStringLiteral("Select ActId, ActUsrCode1, ActName from ActMst where ");

// The choice of a product found by code or name (id 0 when none).
ChoiceItem FoundProduct(qint32 prdId, const db::Result& read, db::Result* ok) {
    // Finding nothing passes on a successful read with an empty choice. When a product is found,
    // the result passed on is that of the second read, which fetches its code and name.
    if (!read || prdId <= 0) {
        db::passOn(ok, read);
        return {};
    }
    return ProductChoiceOf(prdId, ok);
}

}  // namespace

db::Result ReadProductChoices(std::vector<ChoiceItem>* products) {
    return ReadItems(db::cnMst, kProduct + QStringLiteral("NewId = ? order by PrdName"), products);
}

ChoiceItem FindProductByCode(const QString& typed, db::Result* ok) {
    db::Result read;
    // The core:: is needed: the function of the same name here returns a ChoiceItem and would call
    // itself.
    const qint32 prdId = core::FindProductByCode(ctx().intNewId, typed, &read);
    return FoundProduct(prdId, read, ok);
}

ChoiceItem FindProductByName(const QString& typed, db::Result* ok) {
    db::Result read;
    const qint32 prdId = core::FindProductByName(ctx().intNewId, typed, &read);
    return FoundProduct(prdId, read, ok);
}

ChoiceItem ProductChoiceOf(qint32 prdId, db::Result* ok) {
    // Selected by id alone, without the company condition of the lists.
    return FirstItem(db::cnMst, kProduct + QStringLiteral("PrdId = ?"), {prdId}, ok);
}

db::Result ReadProductGroups(std::vector<ChoiceItem>* groups) {
    // The code is left empty here; ReadGroupChoices gives the same groups with their codes.
    return ReadItems(db::cnMst,
                     QStringLiteral("Select PrdGrpId, '', PrdGrpName from PrdGrpMst where NewId = "
                                    "? order by PrdGrpName"),
                     groups);
}

ChoiceItem FindProductGroup(const QString& typed, db::Result* ok) {
    return FirstFolded(QStringLiteral("Select PrdGrpId, '', PrdGrpName from PrdGrpMst where "),
                       QStringLiteral("PrdGrpName"), typed, QStringLiteral("PrdGrpId"), ok);
}

db::Result ReadMainGroupChoices(std::vector<ChoiceItem>* mainGroups) {
    return ReadItems(db::cnMst, kMainGroup + QStringLiteral("NewId = ? order by PrdGrpMnName"),
                     mainGroups);
}

ChoiceItem FindMainGroupByName(const QString& typed, db::Result* ok) {
    return FirstFolded(kMainGroup, QStringLiteral("PrdGrpMnName"), typed,
                       QStringLiteral("PrdGrpMnId"), ok);
}

ChoiceItem FindMainGroupByCode(const QString& typed, db::Result* ok) {
    return FirstFolded(kMainGroup, QStringLiteral("PrdGrpMnCode"), typed,
                       QStringLiteral("PrdGrpMnId"), ok);
}

db::Result ReadGroupChoices(qint32 mainGroupId, std::vector<ChoiceItem>* groups) {
    // A main group id of 0 means no restriction, so the groups of all main groups are listed.
    if (mainGroupId == 0)
        return ReadItems(db::cnMst, kGroup + QStringLiteral("NewId = ? order by PrdGrpName"),
                         groups);
    // The main group id goes in as `more`, bound to the second mark after the company id.
    return ReadItems(db::cnMst,
                     kGroup + QStringLiteral("NewId = ? and PrdGrpMnId = ? order by PrdGrpName"),
                     groups, {mainGroupId});
}

ChoiceItem FindGroupByName(const QString& typed, db::Result* ok) {
    return FirstFolded(kGroup, QStringLiteral("PrdGrpName"), typed, QStringLiteral("PrdGrpId"), ok);
}

ChoiceItem FindGroupByCode(const QString& typed, db::Result* ok) {
    return FirstFolded(kGroup, QStringLiteral("PrdGrpCode"), typed, QStringLiteral("PrdGrpId"), ok);
}

db::Result ReadLedgerParties(std::vector<ChoiceItem>* parties) {
    // The inner join leaves out accounts whose group is not in ActGrpMst.
    return ReadItems(db::cnMst,
                     QStringLiteral("Select ActId, ActUsrCode1, ActName from ActMst join "
                                    "ActGrpMst on ActGrpMst.ActGrpId = ActMst.ActGrpId where "
                                    "ActMst.NewId = ? and ActGrpType in %1 order by ActName")
                         .arg(kPartyTypes),
                     parties);
}

ChoiceItem FindAccountByCode(const QString& typed, db::Result* ok) {
    // Searches all accounts of the company, whatever their group type; IsLedgerParty is the
    // separate test for that.
    return FirstFolded(kAccount, QStringLiteral("ActUsrCode1"), typed, QStringLiteral("ActId"), ok);
}

ChoiceItem FindAccountByName(const QString& typed, db::Result* ok) {
    return FirstFolded(kAccount, QStringLiteral("ActName"), typed, QStringLiteral("ActId"), ok);
}

// A failed read gives false, just as an account of another type does, and no result is handed back
// to tell the two apart. The account is tested by id alone, without regard to the company.
bool IsLedgerParty(qint32 actId) {
    QSqlQuery query;
    return db::select(db::cnMst,
                      QStringLiteral("Select 1 from ActMst join ActGrpMst on ActGrpMst.ActGrpId = "
                                     "ActMst.ActGrpId where ActId = ? and ActGrpType in %1")
                          .arg(kPartyTypes),
                      {actId}, &query) &&
           query.next();
}

}  // namespace reports::stock
