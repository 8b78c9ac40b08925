/*
 * Reads the product masters for the stock reports: the tree of groups and the suppliers that a
 * window offers, and the products that a run works on. The tree is built level by level from
 * separate reads, joined in memory by id. The run readers share one select, RunProductsSql, to
 * which they append conditions as text, so their bound values have to follow the order of the
 * question marks in the finished statement. The out vectors are cleared on entry, and a failed
 * select ends the read with its Result.
 */
#include "reports/stock/product_selection.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>

#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/jet_functions.h"

namespace reports::stock {

namespace db = platform::db;
using core::ctx;

namespace {

// Puts the ids into SQL as text, so {7, 12} gives "7, 12". An empty list gives an empty text; the
// callers here return before they build a condition from one.
QString IdList(const std::vector<qint32>& ids) {
    QStringList texts;
    for (qint32 id : ids) texts << QString::number(id);
    return texts.join(QStringLiteral(", "));
}

QString Text(const QSqlQuery& query, int column) {
    return query.value(column).toString();
}

QString Shown(const QSqlQuery& query, int column) {
    return query.value(column).toString().trimmed().toUpper();
}

}  // namespace

db::Result ReadProductTree(bool withProducts, std::vector<TreeMainGroup>* tree) {
    tree->clear();
    QSqlQuery query;
    if (db::Result read = db::select(db::cnMst,
                                     QStringLiteral("Select PrdGrpMnId, PrdGrpMnName from PrdGrpMn "
                                                    "where NewId = ? order by PrdGrpMnName"),
                                     {ctx().intNewId}, &query);
        !read)
        return read;
    // Main group id to its place in *tree. Places are kept rather than pointers because push_back
    // may move the elements.
    QHash<qint32, std::size_t> mainAt;
    while (query.next()) {
        mainAt.insert(query.value(0).toInt(), tree->size());
        tree->push_back({query.value(0).toInt(), Text(query, 1), {}});
    }
    if (db::Result read = db::select(
            db::cnMst,
            QStringLiteral("Select PrdGrpId, PrdGrpName, PrdGrpMnId from PrdGrpMst where NewId = "
                           "? order by PrdGrpName"),
            {ctx().intNewId}, &query);
        !read)
        return read;
    QHash<qint32, std::pair<std::size_t, std::size_t>> subAt;
    while (query.next()) {
        const auto main = mainAt.constFind(query.value(2).toInt());
        // A sub group whose main group was not among those read has no branch to hang on and is
        // left out, and its products then drop out below in the same way.
        if (main == mainAt.constEnd()) continue;
        auto& subs = (*tree)[main.value()].subGroups;
        // The place is taken before the push_back, so size() is the index that the new sub group
        // is about to get.
        subAt.insert(query.value(0).toInt(), {main.value(), subs.size()});
        subs.push_back({query.value(0).toInt(), Text(query, 1), {}});
    }
    // Without products the third read is skipped, and the products vectors stay empty.
    if (!withProducts) return {};
    if (db::Result read = db::select(
            db::cnMst,
            QStringLiteral(
                "Select PrdId, PrdName, PrdGrpId from PrdMst where NewId = ? order by PrdName"),
            {ctx().intNewId}, &query);
        !read)
        return read;
    while (query.next()) {
        const auto sub = subAt.constFind(query.value(2).toInt());
        // Products without a sub group in the tree are passed over, so the tree may hold fewer
        // products than the company has.
        if (sub == subAt.constEnd()) continue;
        (*tree)[sub->first].subGroups[sub->second].products.push_back(
            {query.value(0).toInt(), Text(query, 1)});
    }
    return {};
}

db::Result ReadProductSources(std::vector<ProductSource>* sources) {
    sources->clear();
    QSqlQuery query;
    // PrdSource has a row per product and account, so distinct is what lists an account supplying
    // three products once. The join drops sources whose account is not in ActMst or belongs to
    // another company.
    if (db::Result read = db::select(
            db::cnMst,
            QStringLiteral("Select distinct PrdSource.ActId, ActName from PrdSource, ActMst where "
                           "ActMst.NewId = ? and PrdSource.ActId = ActMst.ActId order by "
                           "ActMst.ActName"),
            {ctx().intNewId}, &query);
        !read)
        return read;
    while (query.next()) sources->push_back({query.value(0).toInt(), Text(query, 1)});
    return {};
}

// Returns 0 both when nothing matches and when the read fails; a caller that must tell these apart
// has to pass ok. Where several accounts match the typed name, the lowest ActId wins.
qint32 FindProductSource(const QString& typed, QString* storedName, db::Result* ok) {
    QSqlQuery query;
    const db::Result read = db::select(
        db::cnMst,
        QStringLiteral("Select ActId, ActName from ActMst where NewId = ? and "
                       "Ucase(trim(ActName)) = ? and exists (Select 1 from PrdSource where "
                       "PrdSource.ActId = ActMst.ActId) order by ActId limit 1"),
        {ctx().intNewId, db::FoldCase(typed.trimmed())}, &query);
    // Passed on before the return below, so that a failure is reported even though the id is 0.
    db::passOn(ok, read);
    if (!read || !query.next()) return 0;
    // Written on a match alone, so a caller's text stays as it was when nothing is found.
    if (storedName) *storedName = Text(query, 1);
    return query.value(0).toInt();
}

qint32 FirstProductFieldId() {
    return static_cast<qint32>(core::NumVal(core::GetScalar(
        db::cnMst, QStringLiteral("Select PrdFldId from PrdFld where NewId = ? Order by PrdFldId"),
        {ctx().intNewId})));
}

namespace {

// The products of the company with their names, groups, unit and location
// field value; the caller adds its own conditions after " where ".
QString RunProductsSql(const QString& condition) {
    // The left joins keep a product whose group, unit or field value is missing, with those
    // columns null. Taking the smallest PrdDetFldId holds the result to one row per product even
    // if the field is stored twice. The field id is bound first and the company second, as the
    // join stands before the where clause.
    return QStringLiteral(
               "Select p.PrdId, p.PrdName, p.PrdCode, g.PrdGrpName, m.PrdGrpMnName, "
               "u.UnitSName, f.PrdFldVal from PrdMst p left join PrdGrpMst g on "
               "g.PrdGrpId = p.PrdGrpId left join PrdGrpMn m on m.PrdGrpMnId = "
               "g.PrdGrpMnId left join UnitMst u on u.UnitId = p.PrdUnit1Id left join "
               "PrdDetFld f on f.PrdDetFldId = (Select Min(PrdDetFldId) from PrdDetFld "
               "where PrdDetFld.PrdId = p.PrdId and PrdDetFld.PrdFldId = ?) where "
               "p.NewId = ? and ") +
           condition;
}

// " and" the product is of the supplier, when there is one.
QString SourceCondition(qint32 sourceActId) {
    // Opens with " and", so it can only follow another condition, and its question mark comes
    // after the others. Using exists instead of a join keeps a product from appearing twice when
    // PrdSource names the same supplier twice for it.
    if (sourceActId <= 0) return QString();
    return QStringLiteral(
        " and exists (Select 1 from PrdSource s where s.PrdId = p.PrdId and s.ActId = ?)");
}

// The values of RunProductsSql with SourceCondition.
QVariantList SourceValues(qint32 locationFieldId, qint32 sourceActId) {
    // Must make the same test on sourceActId as SourceCondition, or the count of values and
    // question marks would differ. Field 3 and supplier 42 give {3, company, 42}; field 3 and
    // supplier 0 give {3, company}.
    QVariantList values{locationFieldId, ctx().intNewId};
    if (sourceActId > 0) values << sourceActId;
    return values;
}

// Appends without clearing, which is left to the caller. The column numbers are those of
// RunProductsSql, so a change to its select list has to be made here too.
db::Result ReadProducts(const QString& sql, const QVariantList& values, qint32 locationFieldId,
                        std::vector<RunProduct>* products) {
    QSqlQuery query;
    if (db::Result read = db::select(db::cnMst, sql, values, &query); !read) return read;
    while (query.next()) {
        // The location is blanked when no field was asked for, whatever the join returned.
        products->push_back({query.value(0).toInt(), Shown(query, 1),
                             query.value(2).toString().trimmed(), Shown(query, 3), Shown(query, 4),
                             Text(query, 5), locationFieldId > 0 ? Text(query, 6) : QString()});
    }
    return {};
}

// The keys of the company's products that meet the condition, of one
// supplier when sourceActId is above 0, in key order.
db::Result ReadProductIds(const QString& condition, qint32 sourceActId,
                          std::vector<qint32>* prdIds) {
    // The ids are already text inside the condition, so the company and, if given, the supplier
    // are the values to bind.
    QVariantList values{ctx().intNewId};
    if (sourceActId > 0) values << sourceActId;
    QSqlQuery query;
    if (db::Result read = db::select(db::cnMst,
                                     QStringLiteral("Select p.PrdId from PrdMst p where p.NewId = "
                                                    "? and ") +
                                         condition + SourceCondition(sourceActId) +
                                         QStringLiteral(" order by p.PrdId"),
                                     values, &query);
        !read)
        return read;
    while (query.next()) prdIds->push_back(query.value(0).toInt());
    return {};
}

}  // namespace

// Uses the same group and supplier conditions as ReadRunProducts, so that a count taken from these
// keys agrees with the products read later.
db::Result ReadRunProductIds(const std::vector<qint32>& subGroupIds, qint32 sourceActId,
                             std::vector<qint32>* prdIds) {
    prdIds->clear();
    if (subGroupIds.empty()) return {};
    return ReadProductIds(QStringLiteral("p.PrdGrpId in (%1)").arg(IdList(subGroupIds)),
                          sourceActId, prdIds);
}

// Repeated ids need no care here, since "in" matches a product row once: {5, 3, 5} gives 3, 5.
db::Result ReadListedProductIds(const std::vector<qint32>& prdIds, qint32 sourceActId,
                                std::vector<qint32>* keys) {
    keys->clear();
    if (prdIds.empty()) return {};
    return ReadProductIds(QStringLiteral("p.PrdId in (%1)").arg(IdList(prdIds)), sourceActId, keys);
}

db::Result ReadRunProducts(const std::vector<qint32>& subGroupIds, qint32 sourceActId,
                           qint32 locationFieldId, std::vector<RunProduct>* products) {
    products->clear();
    if (subGroupIds.empty()) return {};
    // The order clause has to come last, after the supplier condition, which is still part of the
    // where clause.
    return ReadProducts(
        RunProductsSql(QStringLiteral("p.PrdGrpId in (%1)").arg(IdList(subGroupIds))) +
            SourceCondition(sourceActId) + QStringLiteral(" order by p.PrdId"),
        SourceValues(locationFieldId, sourceActId), locationFieldId, products);
}

// The database returns the products in no set order, so the order of the ids is restored in
// memory. For ids 9, 4, 9, 7, where 7 belongs to another company, distinct is 9, 4, 7, the read
// finds 4 and 9, and the result is 9, 4.
db::Result ReadListedProducts(const std::vector<qint32>& prdIds, qint32 sourceActId,
                              qint32 locationFieldId, std::vector<RunProduct>* products) {
    products->clear();
    std::vector<qint32> distinct;
    QSet<qint32> seen;
    for (qint32 id : prdIds)
        if (!seen.contains(id)) {
            seen.insert(id);
            distinct.push_back(id);
        }
    if (distinct.empty()) return {};
    std::vector<RunProduct> found;
    if (db::Result read =
            ReadProducts(RunProductsSql(QStringLiteral("p.PrdId in (%1)").arg(IdList(distinct))) +
                             SourceCondition(sourceActId),
                         SourceValues(locationFieldId, sourceActId), locationFieldId, &found);
        !read)
        return read;
    QHash<qint32, std::size_t> at;
    for (std::size_t i = 0; i < found.size(); ++i) at.insert(found[i].prdId, i);
    // Each product is moved out of found, which works because distinct holds an id once; a
    // repeated id would pick up an already emptied product.
    for (qint32 id : distinct)
        if (const auto f = at.constFind(id); f != at.constEnd())
            products->push_back(std::move(found[f.value()]));
    return {};
}

// Up to 500 ids are named in the set; 501 give a default ProductSet, which stands for no
// restriction by product.
core::ProductSet ProductSetOf(const std::vector<qint32>& prdIds) {
    constexpr std::size_t kNamedProductsLimit = 500;
    if (prdIds.size() > kNamedProductsLimit) return core::ProductSet();
    return core::ProductSet(prdIds);
}

db::Result ReadProductsByIds(const std::vector<qint32>& prdIds, std::vector<RunProduct>* products) {
    products->clear();
    if (prdIds.empty()) return {};
    // The leading 0 fills the question mark of the location field, which the shared select has
    // even when no location is wanted. There is no supplier condition, so two values are enough.
    return ReadProducts(RunProductsSql(QStringLiteral("p.PrdId in (%1)").arg(IdList(prdIds))),
                        {0, ctx().intNewId}, 0, products);
}

}  // namespace reports::stock
