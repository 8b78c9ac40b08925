/*
 * Keeps the five lists of part names, the company's captions for them and the product names
 * composed from the parts. List n lives in the table PrdMst followed by n, whose key and name
 * columns carry the same number, and a row of PrdMst points to its parts through PrdId1 to PrdId5.
 * Because PrdMst also stores the composed name as text, a renamed part leaves it stale until
 * SavePartName() is told to rebuild. Functions that hand back a value through a pointer also
 * return a Result, and the value counts only when that is good.
 */
#include "masters/products/part_lists.h"

#include <QSqlQuery>

#include "core/name_checks.h"
#include "core/query_helpers.h"
#include "platform/jet_functions.h"
#include "platform/vb_format.h"

namespace products {

namespace db = platform::db;

namespace {

// The list number is always 1 to 5 here: it names a table and its columns.
QString num(int n) {
    // A table or column name cannot be bound, so the number is pasted into the SQL. The clamp
    // holds it within the five lists: 0 becomes 1 and 9 becomes 5.
    return QString::number(qBound(1, n, 5));
}

db::Result scalarId(const QString& sql, const QVariantList& values, qint32* id) {
    QSqlQuery query;
    // A min() or max() over no rows gives one row with Null, and a plain select gives no row; both
    // end as 0, which the callers read as not there. On a failed read *id keeps its value.
    if (db::Result read = db::select(db::cnMst, sql, values, &query); !read) return read;
    *id = query.next() ? static_cast<qint32>(core::NumVal(query.value(0))) : 0;
    return {};
}

// The product's name from its parts: part 1 when it has one, then "-" and
// the name of each further part it has. A part id left Null counts as 0.
db::Result composedName(const QSqlQuery& product, QString* name) {
    name->clear();
    for (int k = 1; k <= 5; ++k) {
        // A part id of 0 is skipped together with its dash: with Pipe as part 1, no part 2 and
        // Steel as part 3 the name becomes "Pipe-Steel".
        const qint32 partId = static_cast<qint32>(core::NumVal(product.value(k)));
        if (partId == 0) continue;
        QSqlQuery part;
        if (db::Result read = db::select(db::cnMst,
                                         QStringLiteral("Select PrdName%1 from PrdMst%1 where "
                                                        "PrdId%1 = ?")
                                             .arg(k),
                                         {partId}, &part);
            !read)
            return read;
        const QString text = part.next() ? core::TextVal(part.value(0)) : QString();
        *name += (k == 1 ? QString() : QStringLiteral("-")) + text;
    }
    return {};
}

// Composes the name anew for each product that has partId in column n. It must run after the list
// row was updated and on the same connection, so that composedName() reads the new part name.
db::Result rebuildProductsOf(int n, qint32 partId) {
    QSqlQuery products;
    if (db::Result read =
            db::select(db::cnMst,
                       QStringLiteral("Select PrdId, PrdId1, PrdId2, PrdId3, PrdId4, PrdId5 from "
                                      "PrdMst where PrdId%1 = ?")
                           .arg(num(n)),
                       {partId}, &products);
        !read)
        return read;
    while (products.next()) {
        QString name;
        if (db::Result composed = composedName(products, &name); !composed) return composed;
        if (db::Result written =
                db::exec(db::cnMst, QStringLiteral("Update PrdMst set PrdName = ? where PrdId = ?"),
                         {name, products.value(0)});
            !written)
            return written;
    }
    return {};
}

}  // namespace

db::Result ReadPartCaptions(qint16 newId, PartCaptions* captions) {
    *captions = {};
    QSqlQuery query;
    if (db::Result read = db::select(db::cnMst,
                                     QStringLiteral("Select Cap1, Cap2, Cap3, Cap4, Cap5 from "
                                                    "PrdCaption where NewId = ? order by PrdCapId"),
                                     {newId}, &query);
        !read)
        return read;
    // Only the first row is fetched, and the order by PrdCapId makes that the lowest one, the same
    // row SavePartCaptions() finds through min(PrdCapId).
    captions->found = query.next();
    if (captions->found)
        for (int i = 0; i < 5; ++i) captions->caption[i] = core::TextVal(query.value(i));
    return {};
}

db::Result KeepFirstCaptionRow(qint16 newId) {
    return db::inTransaction(db::cnMst, [&] {
        // With rows 3, 7 and 9 for the company, 3 stays and the other two go. newId is bound
        // twice, once for the outer condition and once for the subquery.
        return db::exec(db::cnMst,
                        QStringLiteral("Delete from PrdCaption where NewId = ? and PrdCapId > "
                                       "(select min(PrdCapId) from PrdCaption where NewId = ?)"),
                        {newId, newId});
    });
}

bool AnyProductExists() {
    // Takes the first row of the whole table with no company condition, so a product of another
    // company counts too.
    return core::NumVal(core::GetScalar(db::cnMst, QStringLiteral("Select PrdId from PrdMst"))) > 0;
}

db::Result SavePartCaptions(qint16 newId, qint16 oldId, const std::array<QString, 5>& captions) {
    return db::inTransaction(db::cnMst, [&]() -> db::Result {
        qint32 id = 0;
        if (db::Result read = scalarId(QStringLiteral("Select min(PrdCapId) from PrdCaption "
                                                      "where NewId = ?"),
                                       {newId}, &id);
            !read)
            return read;
        // Id 0 stands for no row of this company. The new id is the maximum over all companies
        // plus one, since the update below finds its row by PrdCapId alone.
        if (id == 0) {
            if (db::Result read =
                    scalarId(QStringLiteral("Select max(PrdCapId) from PrdCaption"), {}, &id);
                !read)
                return read;
            ++id;
            if (db::Result added =
                    db::exec(db::cnMst,
                             QStringLiteral("Insert into PrdCaption (PrdCapId) values (?)"), {id});
                !added)
                return added;
        }
        return db::exec(
            db::cnMst,
            QStringLiteral("Update PrdCaption set NewId = ?, OldId = ?, Cap1 = ?, "
                           "Cap2 = ?, Cap3 = ?, Cap4 = ?, Cap5 = ? where PrdCapId = ?"),
            {newId, oldId, captions[0], captions[1], captions[2], captions[3], captions[4], id});
    });
}

db::Result ListPartNames(int n, qint16 newId, QList<PartName>* names) {
    names->clear();
    QSqlQuery query;
    if (db::Result read = db::select(db::cnMst,
                                     QStringLiteral("Select PrdId%1, PrdName%1 from PrdMst%1 "
                                                    "Where NewId = ? order by PrdName%1")
                                         .arg(num(n)),
                                     {newId}, &query);
        !read)
        return read;
    while (query.next())
        names->append(
            {static_cast<qint32>(core::NumVal(query.value(0))), core::TextVal(query.value(1))});
    return {};
}

db::Result IsPartNameTaken(int n, const QString& typed, qint16 newId, qint32 exceptId,
                           bool* taken) {
    qint32 found = 0;
    const db::Result read =
        scalarId(QStringLiteral("Select PrdId%1 from PrdMst%1 where Trim(Ucase(PrdName%1)) = ? "
                                "And NewId = ? And PrdId%1 <> ?")
                     .arg(num(n)),
                 {db::FoldCase(platform::vb::Trim(typed)), newId, exceptId}, &found);
    *taken = found > 0;
    return read;
}

db::Result IsPartUsed(int n, qint32 partId, bool* used) {
    // found stays 0 when the read fails, so *used is then false, just as *taken is in
    // IsPartNameTaken(). A caller that deletes on false must test the Result first.
    qint32 found = 0;
    const db::Result read = scalarId(
        QStringLiteral("Select PrdId from PrdMst where PrdId%1 = ?").arg(num(n)), {partId}, &found);
    *used = found > 0;
    return read;
}

db::Result SavePartName(int n, qint16 newId, PartName& part, bool rebuildProducts) {
    if (db::Result refused = core::ControlCharacterCheck(QStringLiteral("Part name"), part.name);
        !refused)
        return refused;
    // The new key goes into a copy, so part.id is unchanged when the transaction fails and a
    // repeated save of a new part adds it again.
    qint32 id = part.id;
    const db::Result saved = db::inTransaction(db::cnMst, [&]() -> db::Result {
        if (id <= 0) {
            if (db::Result read = scalarId(
                    QStringLiteral("Select max(PrdId%1) from PrdMst%1").arg(num(n)), {}, &id);
                !read)
                return read;
            ++id;
            if (db::Result added = db::exec(
                    db::cnMst,
                    QStringLiteral("Insert into PrdMst%1 (PrdId%1) values (?)").arg(num(n)), {id});
                !added)
                return added;
        }
        if (db::Result written = db::exec(
                db::cnMst,
                QStringLiteral("Update PrdMst%1 set NewId = ?, PrdName%1 = ? where PrdId%1 = ?")
                    .arg(num(n)),
                {newId, part.name, id});
            !written)
            return written;
        // Rebuilding comes after the update because it reads the part's name back from the list.
        // If it fails, its Result makes the whole transaction fail, so the rename is undone with
        // it.
        return rebuildProducts ? rebuildProductsOf(n, id) : db::Result{};
    });
    if (saved) part.id = id;
    return saved;
}

// Does not look whether products still use the part; IsPartUsed() answers that and has to be asked
// before.
db::Result DeletePartName(int n, qint32 partId) {
    return db::inTransaction(db::cnMst, [&] {
        return db::exec(db::cnMst,
                        QStringLiteral("Delete from PrdMst%1 where PrdId%1 = ?").arg(num(n)),
                        {partId});
    });
}

}  // namespace products
