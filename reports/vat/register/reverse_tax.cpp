/*
 * Finds the tax definition of each product traded in a period and stores the results as a run in
 * the work database. The work falls into three calls, each fed by the one before: PeriodProducts
 * collects product ids from the year database, ReverseTaxRows resolves them against rate history
 * and master links, and WriteReverseTax inserts the rows into TempTax. Nothing is kept between the
 * calls except what the caller passes on. Failures travel back as a db::Result, and the two
 * reading calls clear their output list first.
 */
#include "reports/vat/register/reverse_tax.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QString>
#include <algorithm>

namespace reports::vat::reg {

namespace db = platform::db;

namespace {

struct Definition {
    int taxType = 0;
    double taxRate = 0;
};
using Definitions = QHash<qint32, Definition>;

// Dates are kept as ISO text, with or without a time: a date before the day
// after the end is a date on or before the end, whatever its time.
QString DayAfter(const QDate& date) {
    // An end of 2024-03-31 gives "2024-04-01". A stored "2024-03-31 18:00" sorts below that as
    // text, whereas a comparison with "2024-03-31" itself would drop it.
    return date.addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
}

// The latest definition with a tax rate on or before the end, per id of
// the rate history rows that match the level's condition.
db::Result LatestDefinitions(const QString& levelCondition, const QDate& to, qint16 newId,
                             Definitions* out) {
    // Numbers the rows of each id from the newest down and keeps number 1, the higher PrtyWRateId
    // deciding between equal dates. The TaxRate test sits inside the subquery, so a newer row with
    // rate 0 does not hide an older taxed one. The condition is joined in as text and must
    // therefore stay a fixed string of the code, as in ReadLevels.
    const QString sql = QStringLiteral(
                            "SELECT PrdId, TaxType, TaxRate FROM (SELECT PrdId, TaxType, TaxRate, "
                            "row_number() OVER (PARTITION BY PrdId ORDER BY RateDate DESC, "
                            "PrtyWRateId DESC) AS Latest FROM PrtyWRate WHERE NewId = ? AND "
                            "RateDate < ? AND TaxRate > 0 AND ") +
                        levelCondition + QStringLiteral(") AS L WHERE Latest = 1");
    db::RowStatement statement(QString::fromLatin1(db::cnMst), sql);
    if (!statement.prepared()) return statement.prepared();
    if (db::Result run = statement.run({newId, DayAfter(to)}); !run) return run;
    for (; statement.hasRow(); statement.next())
        out->insert(qint32(statement.number(0)), {int(statement.number(1)), statement.number(2)});
    return statement.stepped();
}

// An id-to-id map of a master table (product to group, group to main group).
db::Result ReadLinks(const QString& sql, QHash<qint32, QVariant>* out) {
    db::RowStatement statement(QString::fromLatin1(db::cnMst), sql);
    if (!statement.prepared()) return statement.prepared();
    if (db::Result run = statement.run({}); !run) return run;
    // A null link stays a null QVariant instead of turning into id 0, so RowOf can tell "no group"
    // from a group id.
    for (; statement.hasRow(); statement.next())
        out->insert(qint32(statement.number(0)),
                    statement.isNull(1) ? QVariant() : QVariant(qint32(statement.number(1))));
    return statement.stepped();
}

// Everything RowOf needs, held in memory so that the loop over the products sends no queries. The
// maps have different keys: product and general go by product id, group by group id and mainGroup
// by main group id, although all four are filled from the PrdId column.
struct Levels {
    Definitions product, group, mainGroup, general;
    QHash<qint32, QVariant> groupOf, mainGroupOf;
};

db::Result ReadLevels(const QDate& to, qint16 newId, Levels* l) {
    struct Query {
        const char* condition;
        Definitions* out;
    };
    // The first three levels are told apart by DefType; the general one tests RateType instead,
    // whatever the row's DefType.
    const Query queries[] = {{"DefType = '1'", &l->product},
                             {"DefType = '2'", &l->group},
                             {"DefType = '3'", &l->mainGroup},
                             {"RateType = '1'", &l->general}};
    for (const Query& q : queries)
        if (db::Result read = LatestDefinitions(QLatin1String(q.condition), to, newId, q.out);
            !read)
            return read;
    if (db::Result read =
            ReadLinks(QStringLiteral("SELECT PrdId, PrdGrpId FROM PrdMst"), &l->groupOf);
        !read)
        return read;
    return ReadLinks(QStringLiteral("SELECT PrdGrpId, PrdGrpMnId FROM PrdGrpMst"), &l->mainGroupOf);
}

// Tries the levels from the most specific to the general and takes type and rate together from the
// first that has an entry. For example, product 12 in group 4 with no definition of its own gets
// group 4's, even if its main group and its general rate are defined too.
ReverseTaxRow RowOf(qint32 prdId, const Levels& l) {
    ReverseTaxRow row;
    row.prdId = prdId;
    row.prdGrpId = l.groupOf.value(prdId);
    const QVariant mainGroup =
        row.prdGrpId.isNull() ? QVariant() : l.mainGroupOf.value(row.prdGrpId.toInt());
    // Points into the maps of l, which must stay unchanged until the values are copied below. A
    // null group or main group skips its map altogether, since toInt() would turn it into 0 and
    // look up that id.
    const Definition* found = nullptr;
    if (auto it = l.product.constFind(prdId); it != l.product.cend())
        found = &*it;
    else if (auto g =
                 row.prdGrpId.isNull() ? l.group.cend() : l.group.constFind(row.prdGrpId.toInt());
             g != l.group.cend())
        found = &*g;
    else if (auto m =
                 mainGroup.isNull() ? l.mainGroup.cend() : l.mainGroup.constFind(mainGroup.toInt());
             m != l.mainGroup.cend())
        found = &*m;
    else if (auto r = l.general.constFind(prdId); r != l.general.cend())
        found = &*r;
    if (found) {
        row.taxType = found->taxType;
        row.taxRate = found->taxRate;
    }
    return row;
}

}  // namespace

db::Result PeriodProducts(const QDate& from, const QDate& to, qint16 newId, qint16 oldId,
                          QList<qint32>* products, const core::RowProgress& progress) {
    products->clear();
    // A span of days at a time through the date index, each a step: the
    // year's lines at once would be sorted whole before the first product.
    // The products are told apart here rather than by DISTINCT, which would
    // put every line of the span into a sorted tree of its own first.
    constexpr int kSpans = 40;
    // Prepared once and run again for each span. The start is inclusive and the end exclusive, the
    // day after the span's last day, so neighbouring spans share no document and lose none dated
    // late on the last day.
    db::RowStatement statement(
        QString::fromLatin1(db::cnYear),
        QStringLiteral("SELECT SPDet.PrdId FROM SP JOIN SPDet ON SPDet.SPId = SP.SPId "
                       "WHERE SP.NewId = ? AND SP.OldId = ? AND SP.DocDate >= ? AND SP.DocDate < ? "
                       "AND SPDet.PrdId IS NOT NULL"));
    if (!statement.prepared()) return statement.prepared();
    const std::vector<core::DaySpan> spans = core::DaySpans(from, to, kSpans);
    core::ProgressSteps steps(progress, int(spans.size()));
    // Lives across all spans, so a product found in several of them is still reported once.
    QSet<qint32> found;
    for (const core::DaySpan& span : spans) {
        if (db::Result run =
                statement.run({newId, oldId, span.first.toString(QStringLiteral("yyyy-MM-dd")),
                               DayAfter(span.last)});
            !run)
            return run;
        for (; statement.hasRow(); statement.next()) found.insert(qint32(statement.number(0)));
        // The row loop ends the same way after the last row and after a read error; this check
        // keeps a broken read from passing as a complete span.
        if (!statement.stepped()) return statement.stepped();
        steps.Step();
    }
    *products = found.values();
    std::sort(products->begin(), products->end());
    return {};
}

db::Result ReverseTaxRows(const QList<qint32>& products, const QDate& to, qint16 newId,
                          QList<ReverseTaxRow>* rows, const core::RowProgress& progress) {
    rows->clear();
    // No products is a success with no rows, and the rate history is not read at all.
    if (products.isEmpty()) return {};
    Levels levels;
    if (db::Result read = ReadLevels(to, newId, &levels); !read) return read;
    rows->reserve(products.size());
    core::ProgressSteps steps(progress, int(products.size()));
    for (qint32 prdId : products) {
        rows->append(RowOf(prdId, levels));
        steps.Step();
    }
    return {};
}

qint32 WriteReverseTax(qint32 oldRunId, const QList<ReverseTaxRow>& rows, db::Result* result) {
    const QString cn = QString::fromLatin1(db::cnWork);
    return core::ReplaceRun(
        cn, kTempTaxTable, oldRunId,
        [&](qint32 runId) -> db::Result {
            // Prepared on the same connection that ReplaceRun works on, so the inserts belong to
            // its transaction, and reused for every row. The first failing insert ends the
            // callback with its error. A null prdGrpId is bound as SQL NULL.
            db::RowStatement insert(cn, QStringLiteral("INSERT INTO TempTax (TempId, PrdId, "
                                                       "PrdGrpId, TaxType, TaxRate) VALUES "
                                                       "(?, ?, ?, ?, ?)"));
            if (!insert.prepared()) return insert.prepared();
            for (const ReverseTaxRow& row : rows)
                if (db::Result put =
                        insert.run({runId, row.prdId, row.prdGrpId, row.taxType, row.taxRate});
                    !put)
                    return put;
            return {};
        },
        result);
}

}  // namespace reports::vat::reg
