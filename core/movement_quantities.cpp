/*
 * Sums the quantities moved for a product or a product group over a period, and the opening,
 * receipt and issue quantities of a product entry. The period functions first settle which
 * document types count, either from fixed lists by kind (TrnQtyDocIds) or from the catalogue by
 * type code (CatalogueDocIds). They then build the statement text once, keep it, and run it
 * through PeriodQty. GetEntQty works apart from these, on PrdEntDet and SP. The caches are
 * function-level statics without a lock.
 */
#include "core/movement_quantities.h"

#include <QHash>
#include <QPointer>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QStringList>

#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"

namespace core {

namespace db = platform::db;

namespace {

// Sum of SF2.Qty of the rows of one product or group moved in [from, before)
// by the given document types. SF2 is named first and joined with CROSS JOIN
// so that its index on the id column drives the query; dates are text ranges
// so that a time of day never matters and the index on DocDate stays usable.
QString PeriodQtySql(const QString& idColumn, const QString& docIdCondition) {
    return QStringLiteral(
               "Select Sum(SF2.Qty) from SF2 cross join SF1 "
               "where SF2.%1 = ? and SF1.SF1Id = SF2.SF1Id and SF1.NewId = ? and SF1.OldId = ? "
               "and SF1.DocDate >= ? and SF1.DocDate < ? and %2")
        .arg(idColumn, docIdCondition);
}

QString DocIdCondition(std::span<const int> docIds) {
    // An empty list must still give a valid condition, here one that no row meets.
    if (docIds.empty()) return QStringLiteral("1 = 2");
    return QStringLiteral("SF1.DocId in (") + SqlIdList(docIds) + QLatin1Char(')');
}

// Sets the quantity to 0 before reading, so it holds 0 after a failure too. The values are bound
// in the order of the placeholders in PeriodQtySql; changing one means changing the other.
db::Result PeriodQty(const QString& sql, const QDate& fromDate, const QDate& toDate, qint32 id,
                     const QString& cn, qint16 newId, qint16 oldId, double* qty) {
    *qty = 0.0;
    QVariantList row;
    // The to-date is included by asking for dates before the next day: for 1 to 30 April the range
    // ends before 1 May, so a posting at 17:45 on 30 April counts.
    const db::Result ok = db::selectFirstRow(cn, sql,
                                             {id, newId, oldId, platform::vb::StoredDate(fromDate),
                                              platform::vb::StoredDate(toDate.addDays(1))},
                                             &row);
    // A sum over no rows is a single row holding Null, which is read as 0.
    if (ok && !row.isEmpty()) *qty = NumVal(row.at(0));
    return ok;
}

// The statements of the kinds, built once per id column and kind.
QString TrnQtySql(const QString& idColumn, const QString& kind, bool forGroup) {
    static QHash<QString, QString> statements;
    // The key leaves out forGroup. That works because PrdId is used only with the product lists
    // and the two group columns only with the group lists; a caller that mixes them would get the
    // statement of whichever call came first.
    const QString key = idColumn + QLatin1Char('/') + kind.toUpper();
    auto found = statements.constFind(key);
    if (found != statements.constEnd()) return found.value();
    return statements[key] = PeriodQtySql(idColumn, DocIdCondition(TrnQtyDocIds(kind, forGroup)));
}

// Has no result parameter: a failure is reported here through ShowEngineError and the caller gets
// 0, the same as for no movement.
double GroupTrnQty(const QString& idColumn, const QDate& fromDate, const QDate& toDate, qint32 id,
                   const QString& cn, const QString& kind, qint16 newId, qint16 oldId) {
    if (TrnQtyDocIds(kind, true).empty()) return 0.0;
    double qty = 0.0;
    if (const db::Result read = PeriodQty(TrnQtySql(idColumn, kind, true), fromDate, toDate, id, cn,
                                          newId, oldId, &qty);
        !read)
        ShowEngineError(QStringLiteral("(Product main group Qty) "), read.error());
    return qty;
}

// The DocIds of the catalogue rows whose type is one of the codes, as SQL
// text ("8, 134"; empty when none matched). The catalogue comes with the
// program and is never written, so the answer is kept per list of codes for
// as long as the definitions connection stays open: reports ask once per
// product with the same codes.
}  // namespace

db::Result CatalogueDocIds(const QString& typeCodes, QString* docIds) {
    static QPointer<QSqlDriver> cachedDriver;
    static QHash<QString, QString> cached;
    QSqlDriver* driver = db::isOpen(db::cnDef) ? db::database(db::cnDef).driver() : nullptr;
    // The driver is tested for null first because the QPointer is null as well before the first
    // call and after its driver is destroyed; two nulls must not count as the same connection.
    if (driver && driver == cachedDriver) {
        auto found = cached.constFind(typeCodes);
        if (found != cached.constEnd()) {
            *docIds = found.value();
            return {};
        }
    } else {
        // A new connection may belong to another catalogue, so the answers of the old one are
        // dropped.
        cached.clear();
        cachedDriver = driver;
    }

    docIds->clear();
    const QStringList codes = ParseTypeCodes(typeCodes);
    QStringList found;
    if (!codes.isEmpty()) {
        QStringList marks;
        QVariantList values;
        for (const QString& code : codes) {
            marks.append(QStringLiteral("?"));
            values.append(code);
        }
        QSqlQuery query;
        // The stored type is trimmed and upper-cased but the codes are bound as given, so they
        // must arrive in upper case to match.
        if (const db::Result read = db::select(
                db::cnDef,
                QStringLiteral("Select DocId from DocIdDef where Trim(Ucase(DocType)) IN (%1)")
                    .arg(marks.join(QStringLiteral(", "))),
                values, &query);
            !read)
            return read;
        while (query.next()) found.append(QString::number(query.value(0).toInt()));
    }
    *docIds = found.join(QStringLiteral(", "));
    // A failed read has returned before this point, so it is tried again on the next call, whereas
    // an empty answer is kept like any other.
    if (driver) cached.insert(typeCodes, *docIds);
    return {};
}

// Only REC, ISS, SAL and PUR have separate lists for groups; for the other kinds forGroup changes
// nothing. An unknown kind gives an empty list, which the callers turn into 0 without a query.
std::span<const int> TrnQtyDocIds(const QString& kind, bool forGroup) {
    const QString k = kind.toUpper();
    if (k == QLatin1String("REC"))
        return forGroup ? std::span<const int>(kGrpTrnRecDocIds) : kStkRecDocIds;
    if (k == QLatin1String("ISS"))
        return forGroup ? std::span<const int>(kGrpTrnIssDocIds) : kStkIssDocIds;
    if (k == QLatin1String("PRT")) return kPrtDocIds;
    if (k == QLatin1String("SRT")) return kSrtDocIds;
    if (k == QLatin1String("SAL"))
        return forGroup ? std::span<const int>(kGrpSalDocIds) : kSalDocIds;
    if (k == QLatin1String("PUR"))
        return forGroup ? std::span<const int>(kGrpPurDocIds) : kPurDocIds;
    if (k == QLatin1String("DC")) return kDcDocIds;
    if (k == QLatin1String("GRN")) return kGrnDocIds;
    return {};
}

double GetPrdTrnQty(const QDate& fromDate, const QDate& toDate, qint32 prdId, const QString& cn,
                    const QString& kind, qint16 newId, qint16 oldId, db::Result* ok) {
    // Reports success up front, so that the early return for an unknown kind leaves a defined
    // result.
    db::passOn(ok, {});
    if (TrnQtyDocIds(kind, false).empty()) return 0.0;
    double qty = 0.0;
    db::passOn(ok, PeriodQty(TrnQtySql(QStringLiteral("PrdId"), kind, false), fromDate, toDate,
                             prdId, cn, newId, oldId, &qty));
    return qty;
}

double GetMnGrpTrnQty(const QDate& fromDate, const QDate& toDate, qint32 prdGrpMnId,
                      const QString& cn, const QString& kind, qint16 newId, qint16 oldId) {
    return GroupTrnQty(QStringLiteral("PrdGrpMnId"), fromDate, toDate, prdGrpMnId, cn, kind, newId,
                       oldId);
}

double GetGrpTrnQty(const QDate& fromDate, const QDate& toDate, qint32 prdGrpId, const QString& cn,
                    const QString& kind, qint16 newId, qint16 oldId) {
    return GroupTrnQty(QStringLiteral("PrdGrpId"), fromDate, toDate, prdGrpId, cn, kind, newId,
                       oldId);
}

// Accepts codes with or without SQL quotes: "'AB', CD, 'E''F'" gives AB, CD and E'F. The text is
// split at every comma first, so a code cannot contain one.
QStringList ParseTypeCodes(const QString& typeCodes) {
    QStringList codes;
    for (const QString& item : typeCodes.split(QLatin1Char(','))) {
        QString code = item.trimmed();
        // The length check keeps a lone quote from being taken as both the opening and the closing
        // one.
        if (code.size() >= 2 && code.startsWith(QLatin1Char('\'')) &&
            code.endsWith(QLatin1Char('\'')))
            code = code.mid(1, code.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
        if (!code.isEmpty()) codes.append(code);
    }
    return codes;
}

double GetPrdTypeQty(const QDate& fromDate, const QDate& toDate, qint32 prdId, const QString& cn,
                     const QString& label, qint16 newId, qint16 oldId, const QString& typeCodes,
                     db::Result* ok) {
    Q_UNUSED(label);
    QString docIds;
    const db::Result listed = CatalogueDocIds(typeCodes, &docIds);
    db::passOn(ok, listed);
    // No document type qualifies: nothing can have moved.
    if (!listed || docIds.isEmpty()) return 0.0;
    // Keyed by the list of ids, so different code lists that lead to the same ids share a
    // statement. The ids were converted through integers in CatalogueDocIds, which is why they can
    // stand in the text instead of being bound.
    static QHash<QString, QString> statements;
    QString sql = statements.value(docIds);
    if (sql.isEmpty())
        statements[docIds] = sql = PeriodQtySql(
            QStringLiteral("PrdId"), QStringLiteral("SF1.DocId in (") + docIds + QLatin1Char(')'));
    double qty = 0.0;
    db::passOn(ok, PeriodQty(sql, fromDate, toDate, prdId, cn, newId, oldId, &qty));
    return qty;
}

// Mode must be exactly "Op" or "Cl", letter case included; another mode or an unknown kind gives 0
// without a query. A failed read is reported here and also gives 0.
double GetEntQty(const QString& cn, int kind, qint32 prdEntId, const QDate& date,
                 const QString& mode) {
    const bool opening = mode == QLatin1String("Op");
    if (!opening && mode != QLatin1String("Cl")) return 0.0;

    QString sql;
    QVariantList values{prdEntId};
    if (kind == kEntOpening) {
        // This statement has no date placeholder, so the opening quantity is the same for both
        // modes and every date.
        sql = QStringLiteral("Select Sum(PrdQty) from PrdEntDet where PrdEntId = ? and DocId = 85");
    } else if (kind == kEntReceipts || kind == kEntIssues) {
        static const QString movementSql = QStringLiteral(
            "Select Sum(PrdEntDet.PrdQty) from PrdEntDet inner join SP on SP.SPId = "
            "PrdEntDet.SPId where PrdEntDet.PrdEntId = ? and PrdEntDet.DocId in (%1) and "
            "SP.UpStk = '1' and PrdEntDet.DocDate < ?");
        sql = movementSql.arg(kind == kEntReceipts ? QStringLiteral("134, 142")
                                                   : QStringLiteral("135, 141"));
        // For 1 April, "Op" counts movements before 1 April and "Cl" those before 2 April, so only
        // "Cl" includes the day itself.
        values.append(platform::vb::StoredDate(opening ? date : date.addDays(1)));
    } else {
        return 0.0;
    }

    QVariantList row;
    if (const db::Result read = db::selectFirstRow(cn, sql, values, &row); !read) {
        ShowLibError(QStringLiteral("Vornix internal error (LibFun01/01)"), read.error());
        return 0.0;
    }
    return row.isEmpty() ? 0.0 : NumVal(row.at(0));
}

}  // namespace core
