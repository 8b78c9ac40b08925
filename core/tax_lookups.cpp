/*
 * Finds tax by asking PrtyWRate for the newest qualifying row, in two separate ways. GetTaxInfo
 * reads one general row and hands back both of its values; GetTaxDef tries up to three levels in
 * turn and returns a single number. In both, a failed rate query is shown in a box and then
 * treated like a missing row.
 */
#include "core/tax_lookups.h"

#include <QSqlQuery>

#include "core/context.h"
#include "core/document_rates.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/msgbox.h"

namespace core {

namespace db = platform::db;

namespace {

// The numbers are the stored DefType values: FindTaxDefinition turns them into text for its query,
// so renumbering would match other rows.
enum TaxLevel { ProductLevel = 1, GroupLevel = 2, MainGroupLevel = 3 };

void ShowTaxInfoError(const db::DbError& error) {
    platform::ErrorBox(
        QStringLiteral("(Util-01/18 Tax info) ") + error.description + QLatin1Char(' ') +
            QString::number(error.number) + QLatin1Char(' ') + error.source,
        platform::vbExclamation + platform::vbOKOnly, QStringLiteral("Informative message"));
}

// The latest definition of one level up to the date whose tax type is set:
// its TaxType and TaxRate. False when the level defines nothing (or the
// query failed, after the box).
bool FindTaxDefinition(const QString& cn, qint16 newId, qint32 id, TaxLevel level,
                       const QDate& date, double* taxType, double* taxRate) {
    QSqlQuery query;
    // The strict comparison with the day after keeps rows dated on the day itself. TaxType is
    // tested in the query, so a newer row with type 0 does not hide an older real definition. For
    // equal dates the higher PrtyWRateId wins.
    const QString sql = QStringLiteral(
        "Select TaxType, TaxRate from PrtyWRate where NewId = ? and PrdId = ? and "
        "Trim(DefType) = ? and RateDate < ? and TaxType > 0 "
        "order by RateDate desc, PrtyWRateId desc limit 1");
    if (const db::Result run =
            db::select(cn, sql, {newId, id, QString::number(level), StoredDayAfter(date)}, &query);
        !run) {
        ShowInfoError(QStringLiteral("(Util-01/10) "), run.error());
        return false;
    }
    // The two outputs are left untouched here, so callers must look at the result first.
    if (!query.next()) return false;
    *taxType = NumVal(query.value(0));
    *taxRate = NumVal(query.value(1));
    return true;
}

qint32 IdOf(const QString& cn, const QString& sql, qint32 id) {
    return static_cast<qint32>(NumVal(GetScalar(cn, sql, {id})));
}

}  // namespace

std::optional<TaxInfo> GetTaxInfo(qint32 prdId, const QDate& date, const QString& cn) {
    QSqlQuery query;
    const QString sql = QStringLiteral(
        "Select TaxType, TaxRate from PrtyWRate where NewId = ? and PrdId = ? and "
        "RateType = '1' and RateDate < ? and TaxRate > 0 "
        "order by RateDate desc, PrtyWRateId desc limit 1");
    if (const db::Result run =
            db::select(cn, sql, {ctx().intNewId, prdId, StoredDayAfter(date)}, &query);
        !run) {
        ShowTaxInfoError(run.error());
        return std::nullopt;
    }
    if (!query.next()) return std::nullopt;
    return TaxInfo{TextVal(query.value(0)), TextVal(query.value(1))};
}

double GetTaxDef(qint32 prdId, const QDate& date, qint16 newId, const QString& cn, qint16 kind) {
    // Checked first, so that another kind costs no query.
    if (kind != 1 && kind != 2) return 0;
    double taxType = 0, taxRate = 0;
    bool found = FindTaxDefinition(cn, newId, prdId, ProductLevel, date, &taxType, &taxRate);
    if (!found) {
        // The group id is looked up only after the product level gave nothing. The full walk takes
        // five queries: three for definitions and two for ids.
        const qint32 grpId =
            IdOf(cn, QStringLiteral("Select PrdGrpId from PrdMst where PrdId = ?"), prdId);
        found = FindTaxDefinition(cn, newId, grpId, GroupLevel, date, &taxType, &taxRate);
        if (!found) {
            // Starts from grpId, so it relies on the lookup before it.
            const qint32 mainId = IdOf(
                cn, QStringLiteral("Select PrdGrpMnId from PrdGrpMst where PrdGrpId = ?"), grpId);
            found = FindTaxDefinition(cn, newId, mainId, MainGroupLevel, date, &taxType, &taxRate);
        }
    }
    if (!found) return 0;
    return kind == 1 ? taxType : taxRate;
}

}  // namespace core
