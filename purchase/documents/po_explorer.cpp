/*
 * Reads the masters for the explorer: source accounts, the two-level group tree and the account
 * behind a typed name. The two list reads clear the caller's list and go through a shared reader
 * of id and name pairs. The tree is put together in memory, by hanging the groups of a second
 * query on the main groups of the first.
 */
#include "purchase/documents/po_explorer.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>
#include <QVariantList>

#include "core/context.h"
#include "platform/jet_functions.h"
#include "platform/statement_cache.h"

namespace purchase::documents::po {

namespace db = platform::db;

namespace {

const QString kExpMst = QLatin1String(db::cnMst);

// Appends to the list without clearing it; the query must give the id first and the name second.
db::Result readNamed(const QString& sql, const QVariantList& values, QList<NamedId>* into) {
    QSqlQuery q;
    const db::Result read = db::select(kExpMst, sql, values, &q);
    while (read && q.next()) *into << NamedId{q.value(0).toInt(), q.value(1).toString()};
    return read;
}

}  // namespace

db::Result ReadProductSources(QList<NamedId>* sources) {
    sources->clear();
    return readNamed(QStringLiteral("Select distinct ActMst.ActId, ActName from PrdSource join "
                                    "ActMst on PrdSource.ActId = ActMst.ActId where "
                                    "ActMst.NewId = ? order by ActMst.ActName"),
                     {core::ctx().intNewId}, sources);
}

db::Result ReadGroupTree(QList<MainGroupNode>* tree) {
    tree->clear();
    const qint16 newId = core::ctx().intNewId;
    QList<NamedId> mains;
    db::Result r = readNamed(QStringLiteral("Select PrdGrpMnId, PrdGrpMnName from PrdGrpMn where "
                                            "NewId = ? order by PrdGrpMnName"),
                             {newId}, &mains);
    if (!r) return r;
    // Maps a main group's id to its index in the tree. An index, unlike a pointer, stays good
    // while the list grows.
    QHash<qint32, qsizetype> place;
    for (const NamedId& main : mains) {
        place.insert(main.id, tree->size());
        *tree << MainGroupNode{main, {}};
    }
    QSqlQuery q;
    r = db::select(kExpMst,
                   QStringLiteral("Select PrdGrpMnId, PrdGrpId, PrdGrpName from PrdGrpMst where "
                                  "NewId = ? order by PrdGrpName"),
                   {newId}, &q);
    while (r && q.next()) {
        const auto at = place.constFind(q.value(0).toInt());
        // A group whose main group was not read is left out.
        if (at != place.cend())
            (*tree)[*at].subGroups << NamedId{q.value(1).toInt(), q.value(2).toString()};
    }
    return r;
}

NamedId FindProductSource(const QString& typed, db::Result* result) {
    // The text is trimmed and folded to match Ucase(trim(ActName)); of two accounts with the same
    // name, the lower ActId wins.
    QVariantList row;
    const db::Result read = db::selectFirstRow(
        kExpMst,
        QStringLiteral("Select ActMst.ActId, ActName from ActMst where NewId = ? and "
                       "Ucase(trim(ActName)) = ? and exists (Select 1 from PrdSource where "
                       "PrdSource.ActId = ActMst.ActId) order by ActMst.ActId limit 1"),
        {core::ctx().intNewId, db::FoldCase(typed.trimmed())}, &row);
    db::passOn(result, read);
    if (!read || row.isEmpty()) return {};
    return {row[0].toInt(), row[1].toString()};
}

}  // namespace purchase::documents::po
