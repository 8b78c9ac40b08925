#include "core/rate_history.h"

#include <QPair>
#include <QStringList>
#include <cmath>
#include <functional>

#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"

namespace core {

namespace db = platform::db;
namespace vb = platform::vb;

namespace {

using Columns = QList<QPair<QString, QVariant>>;

enum class Decision { Nothing, Add, Rewrite };

// The rows of a product, latest first: by day (the time of day plays no
// part), and on one day the highest key.
const QString kLatestFirst =
    QStringLiteral(" order by substr(RateDate, 1, 10) DESC, PrtyWRateId DESC");
// The decisions look at the latest row alone; a product bought for years has
// hundreds of rows, none of which need reading.
const QString kOnlyLatest = QStringLiteral(" limit 1");

// The box of the deciding writers: tag, number, source, a new line and the
// description. An operation on a closed object is not shown.
void ShowWriterError(const QString& tag, const db::DbError& error) {
    if (error.number == 3704) return;
    platform::ErrorBox(tag + QString::number(error.number) + QLatin1Char(' ') + error.source +
                           QStringLiteral("\r\n") + error.description,
                       platform::vbInformation + platform::vbOKOnly,
                       QStringLiteral("Informative message"));
}

QDate rowDate(const Recordset& rs) {
    return vb::ParseStoredDay(TextVal(rs.value(QStringLiteral("RateDate"))));
}

bool differs(const Recordset& rs, const QString& column, double value) {
    return NumVal(rs.value(column)) != value;
}

// Single-precision columns are compared as the single the caller passed.
bool differsSingle(const Recordset& rs, const QString& column, float value) {
    return static_cast<float>(NumVal(rs.value(column))) != value;
}

// The decision on the latest row (the current row of rs) given whether a
// compared rate changed.
Decision decide(const Recordset& rs, const QDate& rateDate, bool changed) {
    if (rs.eof()) return Decision::Add;
    if (rowDate(rs) == rateDate) return Decision::Rewrite;
    return changed ? Decision::Add : Decision::Nothing;
}

// Inserts a row with a new key (the maximum plus one, read inside the
// caller's transaction) or updates the current row of rs.
db::Result writeRow(const QString& cn, const Recordset& rs, bool add, qint16 newId,
                    Columns columns) {
    QStringList names;
    QVariantList values;
    if (add) {
        db::Result keyRead;
        const qint64 id =
            GetNextId(cn, QStringLiteral("Select Max(PrtyWRateId) from PrtyWRate"), {}, &keyRead);
        if (id <= 0) return keyRead;
        columns.prepend({QStringLiteral("NewId"), newId});
        columns.prepend({QStringLiteral("PrtyWRateId"), id});
    }
    for (const auto& column : columns) {
        names << column.first;
        values << column.second;
    }
    // Run once per line of a purchase: the statements are prepared once.
    if (add)
        return db::execCached(
            cn,
            QStringLiteral("Insert into PrtyWRate (%1) values (%2)")
                .arg(names.join(QStringLiteral(", ")),
                     QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
            values);
    if (rs.eof())
        return db::DbError{3021, QStringLiteral("The rate row to update is no longer there.")};
    values << rs.value(QStringLiteral("PrtyWRateId"));
    return db::execCached(cn,
                          QStringLiteral("Update PrtyWRate set %1 = ? where PrtyWRateId = ?")
                              .arg(names.join(QStringLiteral(" = ?, "))),
                          values);
}

// Runs a row write in a transaction of its own, nested in the caller's when
// a document's save holds the connection's transaction (the save then
// commits or undoes it with the document); rolls back and shows the writer's
// box when anything failed.
bool inTransaction(const QString& cn, const QString& tag,
                   const std::function<db::Result()>& write) {
    const db::Result written = db::inSavepoint(cn, write);
    if (!written) ShowInfoError(tag, written.error());
    return written;
}

bool upPrtyWRate(const QString& tag, bool openingStock, const QString& cn, qint32 prdId,
                 const QDate& rateDate, qint32 actId, double salRate, qint16 newId, qint16 rateKind,
                 qint16 wsMethod, float markDiscRate, float wsRate, double purRate, qint16 taxType,
                 float taxRate, double mrp, double wsQty) {
    const bool withParty = actId > 0;
    // Only the columns the decision compares and the key a rewrite needs:
    // a row's every column costs a field per run, once per line saved.
    QString sql = QStringLiteral(
        "Select PrtyWRateId, RateDate, SalRate, MRP, TaxType, TaxRate from PrtyWRate where NewId "
        "= ? and PrdId = ?");
    QVariantList values{newId, prdId};
    // The party filters the product's rows: searched by the party, a product
    // bought from a supplier of thousands would read all of theirs.
    if (withParty) {
        sql += QStringLiteral(" and +ActId = ?");
        values << actId;
    }
    sql += QStringLiteral(" and RateType = '1'") + kLatestFirst + kOnlyLatest;
    Recordset rs;
    if (const db::Result run = rs.openCached(cn, sql, values); !run) {
        ShowWriterError(tag, run.error());
        return false;
    }
    bool changed = differs(rs, QStringLiteral("SalRate"), salRate);
    if (!openingStock && !withParty)
        changed = changed || differs(rs, QStringLiteral("MRP"), mrp) ||
                  differsSingle(rs, QStringLiteral("TaxRate"), taxRate);
    if (!openingStock && withParty)
        changed = changed || differs(rs, QStringLiteral("TaxType"), taxType) ||
                  differsSingle(rs, QStringLiteral("TaxRate"), taxRate);
    const Decision decision = decide(rs, rateDate, changed);
    if (decision == Decision::Nothing) return true;
    return SavePrtyWRateRow(cn, rs, newId, prdId, actId, salRate,
                            decision == Decision::Add ? rmAdd : rmRewrite, rateDate, rateKind,
                            markDiscRate, wsMethod, wsRate, purRate, taxType, taxRate, mrp, wsQty);
}

// The column that holds a rate of a kind; empty for an unknown kind.
QString columnOfKind(qint16 kind) {
    switch (kind) {
        case 1:
            return QStringLiteral("SalRate");
        case 2:
            return QStringLiteral("PurRate");
        case 3:
            return QStringLiteral("MRP");
        case 4:
            return QStringLiteral("TaxType");
        case 5:
            return QStringLiteral("TaxRate");
        case 6:
            return QStringLiteral("DiscRate");
        default:
            return {};
    }
}

// The latest row up to the rate date of the general rows (party 0) or of one
// party's own rows, and the decision on it.
void upRateOf(const RateLine& line, const QString& cn, qint32 prdId, const QDate& rateDate,
              qint32 partyId, qint16 kind, double rate, qint16 newId) {
    QString sql = QStringLiteral(
        "Select * from PrtyWRate where NewId = ? and RateDate < ? and "
        "PrdId = ?");
    QVariantList values{newId, vb::StoredDate(rateDate.addDays(1)), prdId};
    if (partyId > 0) {
        sql += QStringLiteral(" and ActId = ? and RateType = '2'");
        values << partyId;
    } else {
        sql += QStringLiteral(" and RateType = '1'");
    }
    Recordset rs;
    if (const db::Result run = rs.openCached(cn, sql + kLatestFirst + kOnlyLatest, values); !run) {
        ShowWriterError(QStringLiteral("(QAUtil01.UpRatePrd) "), run.error());
        return;
    }
    const Decision decision = decide(rs, rateDate, differs(rs, columnOfKind(kind), rate));
    if (decision == Decision::Nothing) return;
    SaveRateByKind(line, cn, rs, newId, prdId, partyId, rate, kind,
                   decision == Decision::Add ? rmAdd : rmRewrite, rateDate);
}

}  // namespace

bool UpPrtyWRate(const QString& cn, qint32 prdId, const QDate& rateDate, qint32 actId,
                 double salRate, qint16 newId, qint16 rateKind, qint16 wsMethod, float markDiscRate,
                 float wsRate, double purRate, qint16 taxType, float taxRate, double mrp,
                 double wsQty) {
    return upPrtyWRate(QStringLiteral("(QAUtil01.UpPrtyWRate) "), false, cn, prdId, rateDate, actId,
                       salRate, newId, rateKind, wsMethod, markDiscRate, wsRate, purRate, taxType,
                       taxRate, mrp, wsQty);
}

bool UpPrtyWRateOS(const QString& cn, qint32 prdId, const QDate& rateDate, qint32 actId,
                   double salRate, qint16 newId, qint16 rateKind, qint16 wsMethod,
                   float markDiscRate, float wsRate, double purRate, qint16 taxType, float taxRate,
                   double mrp, double wsQty) {
    return upPrtyWRate(QStringLiteral("(QAUtil01.UpPrtyWRate) "), true, cn, prdId, rateDate, actId,
                       salRate, newId, rateKind, wsMethod, markDiscRate, wsRate, purRate, taxType,
                       taxRate, mrp, wsQty);
}

bool SavePrtyWRateRow(const QString& cn, const Recordset& rs, qint16 newId, qint32 prdId,
                      qint32 actId, double salRate, qint16 mode, const QDate& rateDate,
                      qint16 rateKind, float markDiscRate, qint16 wsMethod, float wsRate,
                      double purRate, qint16 taxType, float taxRate, double mrp, double wsQty) {
    const bool add = mode == rmAdd;
    const bool markUp = rateKind == rkMarkUp;
    Columns columns{{QStringLiteral("PrdId"), prdId},
                    {QStringLiteral("RateType"), QStringLiteral("1")},
                    {QStringLiteral("RateDate"), vb::StoredDate(rateDate)},
                    {QStringLiteral("ActId"), actId},
                    {QStringLiteral("SalRate"), salRate},
                    {QStringLiteral("WSMethod"), QString::number(wsMethod) + QLatin1Char(' ')},
                    {QStringLiteral("WSRate"), static_cast<double>(wsRate)},
                    {QStringLiteral("MarkRate"), markUp ? static_cast<double>(markDiscRate) : 0.0},
                    {QStringLiteral("DiscRate"), markUp ? 0.0 : static_cast<double>(markDiscRate)},
                    {QStringLiteral("PurRate"), purRate},
                    {QStringLiteral("WSQty"), wsQty},
                    {QStringLiteral("TaxType"), taxType},
                    {QStringLiteral("TaxRate"), static_cast<double>(taxRate)},
                    {QStringLiteral("MRP"), mrp}};
    // A new row is a product's own row, as the tax look-ups read it.
    if (add) columns.append({QStringLiteral("DefType"), QStringLiteral("1")});
    return inTransaction(cn, QStringLiteral("(Util-01/16) "),
                         [&] { return writeRow(cn, rs, add, newId, columns); });
}

void UpRatePrd(const RateLine& line, const QString& cn, qint32 prdId, const QDate& rateDate,
               qint32 actId, qint16 docKind, double rate, qint16 newId, qint16 updGeneral,
               qint16 updParty) {
    // Every purchase kind records the purchase rate.
    qint16 kind = 0;
    if (docKind == 1) kind = 1;
    if (docKind == 2 || docKind == 4 || docKind == 5) kind = 2;
    if (kind == 0) return;
    if (actId > 0 && updParty == 1) upRateOf(line, cn, prdId, rateDate, actId, kind, rate, newId);
    if (updGeneral == 1) upRateOf(line, cn, prdId, rateDate, 0, kind, rate, newId);
}

bool SaveRateByKind(const RateLine& line, const QString& cn, const Recordset& rs, qint16 newId,
                    qint32 prdId, qint32 actId, double rate, qint16 rateKind, qint16 /*mode*/,
                    const QDate& rateDate) {
    const QString column = columnOfKind(rateKind);
    if (column.isEmpty()) return false;
    const bool add = rs.eof() || (differs(rs, column, rate) && rowDate(rs) != rateDate);
    Columns columns{
        {QStringLiteral("PrdId"), prdId},
        {QStringLiteral("RateType"), actId < 1 ? QStringLiteral("1") : QStringLiteral("2")},
        {QStringLiteral("RateDate"), vb::StoredDate(rateDate)},
        {QStringLiteral("ActId"), actId},
        {column, rateKind == 4 ? QVariant(static_cast<qint16>(rate)) : QVariant(rate)}};
    if (rateKind == 1)
        columns += Columns{{QStringLiteral("MRP"), line.mrp},
                           {QStringLiteral("TaxType"), line.saleTaxType},
                           {QStringLiteral("TaxRate"), line.saleTaxRate}};
    if (rateKind == 2)
        columns += Columns{{QStringLiteral("SalRate"), line.salRate},
                           {QStringLiteral("TaxType"), line.purTaxType},
                           {QStringLiteral("TaxRate"), line.purTaxRate}};
    if (add && actId < 1) columns.append({QStringLiteral("DefType"), QStringLiteral("1")});
    return inTransaction(cn, QStringLiteral("(Util-01/08) "),
                         [&] { return writeRow(cn, rs, add, newId, columns); });
}

namespace {

// The next key of the rate rows, read inside the caller's transaction.
db::Result nextRateKey(const QString& cn, qint64* key) {
    db::Result read;
    *key = GetNextId(cn, QStringLiteral("Select Max(PrtyWRateId) from PrtyWRate"), {}, &read);
    return read;
}

double round2(double value) {
    return std::round(value * 100.0) / 100.0;
}

}  // namespace

db::Result WritePurchaseRate(const QString& cn, const PurchaseRate& r) {
    QVariantList latest;
    if (db::Result read = db::selectFirstRow(
            cn,
            QStringLiteral("Select PrtyWRateId from PrtyWRate where RateType = '2' and PrdId = ? "
                           "and NewId = ? and ActId = ? and substr(RateDate, 1, 10) <= ? "
                           "order by substr(RateDate, 1, 10) desc, PrtyWRateId desc limit 1"),
            {r.prdId, r.newId, r.partyId, r.rateDate.left(10)}, &latest);
        !read)
        return read;
    qint64 rowId = latest.isEmpty() ? 0 : static_cast<qint64>(NumVal(latest.value(0)));
    if (rowId <= 0) {
        if (db::Result keyRead = nextRateKey(cn, &rowId); !keyRead) return keyRead;
        if (db::Result added = db::execCached(
                cn,
                QStringLiteral("Insert into PrtyWRate (PrtyWRateId, PrdId, RateType, SalRate, "
                               "RateDate) values (?, ?, '2', 0, ?)"),
                {rowId, r.prdId, r.rateDate});
            !added)
            return added;
    }
    return db::execCached(cn,
                          QStringLiteral("Update PrtyWRate set NewId = ?, PurRate = ?, ActId = ?, "
                                         "MRP = ? where PrtyWRateId = ?"),
                          {r.newId, r.rate, r.partyId, r.mrp, rowId});
}

db::Result AddPrdSource(const QString& cn, const PurchaseRate& r) {
    QVariantList existing;
    db::Result read = db::selectFirstRow(
        cn, QStringLiteral("Select PrdSourceId from PrdSource where PrdId = ? And ActId = ?"),
        {r.prdId, r.partyId}, &existing);
    if (!read || !existing.isEmpty()) return read;
    const qint64 key =
        GetNextId(cn, QStringLiteral("Select Max(PrdSourceId) from PrdSource"), {}, &read);
    if (!read) return read;
    return db::execCached(cn,
                          QStringLiteral("Insert into PrdSource (PrdSourceId, PrdSourceDt, PrdId, "
                                         "ActId, SupplCode) values (?, ?, ?, ?, '')"),
                          {key, r.rateDate, r.prdId, r.partyId});
}

db::Result AddGeneralRate(const QString& cn, const GeneralRate& g) {
    // The tax rate is stored to two decimals, and looked for as stored, so
    // that a rate of more decimals finds the row it added before.
    const double taxRate = round2(g.taxRate);
    QVariantList found;
    db::Result r = db::selectFirstRow(
        cn,
        QStringLiteral("Select PrtyWRateId from PrtyWRate where PrdId = ? and NewId = ? and "
                       "RateType = '1' and TaxType = ? and TaxRate = ? and substr(RateDate, 1, "
                       "10) <= ? limit 1"),
        {g.prdId, g.newId, g.taxType, taxRate, g.rateDate.left(10)}, &found);
    if (!r || !found.isEmpty()) return r;
    qint64 id = 0;
    if (r = nextRateKey(cn, &id); !r) return r;
    return db::execCached(
        cn,
        QStringLiteral("Insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, "
                       "RateDate, ActId, PurRate, SalRate, MRP, DiscRate, DiscVal, "
                       "MarkRate, MarkVal, UserId, TaxType, TaxRate, RateA, RateB, RateC, "
                       "RateD, RateE, DiscRateA, DiscRateB, DiscRateC, DiscRateD, DefType, "
                       "WSQty, WSMethod, WSRate, LocId) values (?, ?, ?, '1', ?, 0, ?, ?, "
                       "?, 0, 0, 0, 0, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, '1', ?, '0', "
                       "?, ?)"),
        {id, g.newId, g.prdId, g.rateDate, round2(g.landRate), round2(g.firstRate), round2(g.mrp),
         g.userId, g.taxType, taxRate, round2(g.rate), round2(g.wsQty), round2(g.wsRate), g.locId});
}

}  // namespace core
