/*
 * Each look-up runs one bound SELECT against the master, retail-code or year database and uses
 * only its first row. The functions first hand an empty Result to *ok, then go through firstRow or
 * firstId, which write *ok only on failure, so an old error would stay if that first step were
 * dropped. A line is filled from a batch in two steps: LastBatchOfProduct or LastBatchOfCode gives
 * an SPDetId, and ReadBatch must then be called with the same connection name, because the id
 * belongs to that year's file.
 */
#include "purchase/line_lookup.h"

#include <QVariantList>

#include "core/document_rates.h"
#include "core/product_lookups.h"
#include "platform/jet_functions.h"
#include "platform/statement_cache.h"

namespace purchase {

namespace db = platform::db;

namespace {

const QString kMst = QLatin1String(db::cnMst);
const QString kYear = QLatin1String(db::cnYear);

// The first row of a cached statement; empty when none or after a failure.
QVariantList firstRow(const QString& cn, const QString& sql, const QVariantList& values,
                      Result* ok) {
    // Clearing the row after a failure lets callers test only isEmpty(). A success leaves *ok
    // untouched, so a function that runs two statements keeps the error of the first.
    QVariantList row;
    const Result run = db::selectFirstRow(cn, sql, values, &row);
    if (!run) {
        row.clear();
        if (ok) *ok = run;
    }
    return row;
}

// The first column as an id. No row, a failed read and a NULL all give 0, so callers treat 0 as
// not found.
qint64 firstId(const QString& cn, const QString& sql, const QVariantList& values, Result* ok) {
    const QVariantList row = firstRow(cn, sql, values, ok);
    return row.isEmpty() ? 0 : row[0].toLongLong();
}

// Only the first ten characters count, so a stored time is dropped: "2024-03-31 00:00:00" gives 31
// March 2024. Empty or unreadable text gives an invalid date.
QDate storedDate(const QVariant& value) {
    return QDate::fromString(value.toString().left(10), Qt::ISODate);
}

// The batch documents, in a clause the planner keeps off the document-type
// index (the line's own index finds the few lines of a product or code).
QLatin1String batchDocs(BatchKinds kinds) {
    // The leading plus turns the column into an expression, which SQLite does not match to an
    // index. The lists are fixed text, so they may go in through arg() while values stay bound.
    return kinds == BatchKinds::Bought ? QLatin1String("+S.DocId in (134, 147, 200)")
                                       : QLatin1String("+S.DocId in (134, 142, 147, 200)");
}

}  // namespace

qint32 PrdIdByName(qint16 newId, const QString& name, Result* ok) {
    return core::FindProductByName(newId, name, ok);
}

qint32 PrdIdByCode(qint16 newId, const QString& code, Result* ok) {
    return core::FindProductByCode(newId, code, ok);
}

// The condition and its values come as a pair from LookUpFolded and have to be used together. When
// several companies share the code, the lowest PrdId answers.
qint32 PrdIdByCodeInAnyCompany(const QString& code, Result* ok) {
    db::passOn(ok, {});
    return db::LookUpFolded(QStringLiteral("PrdCode"), code, [&](const db::FoldedMatch& match) {
        return static_cast<qint32>(
            firstId(kMst,
                    QStringLiteral("Select PrdId from PrdMst where %1 order by PrdId limit 1")
                        .arg(match.condition),
                    match.values, ok));
    });
}

// The left join keeps a product whose unit is not in UnitMst, with an empty unitName; an inner
// join would report the product itself as not found.
std::optional<ProductRow> ReadProduct(qint32 prdId, Result* ok) {
    db::passOn(ok, {});
    const QVariantList row = firstRow(
        kMst,
        QStringLiteral("Select P.PrdCode, P.PrdName, P.PrdUnit1Id, P.PrdMinLevel, P.PrdReOrd, "
                       "U.UnitsName from PrdMst P left join UnitMst U on U.UnitId = "
                       "P.PrdUnit1Id where P.PrdId = ?"),
        {prdId}, ok);
    if (row.isEmpty()) return std::nullopt;
    // Columns are taken by position, so the select list and these indexes must change together.
    // The unit name is last in the row although the struct has it earlier.
    ProductRow p;
    p.prdId = prdId;
    p.code = row[0].toString();
    p.name = row[1].toString();
    p.unitId = static_cast<qint16>(row[2].toInt());
    p.minLevel = row[3].toDouble();
    p.reOrder = row[4].toDouble();
    p.unitName = row[5].toString();
    return p;
}

QString PrdNameOf(qint32 prdId, Result* ok) {
    db::passOn(ok, {});
    const QVariantList row =
        firstRow(kMst, QStringLiteral("Select PrdName from PrdMst where PrdId = ?"), {prdId}, ok);
    return row.isEmpty() ? QString() : row[0].toString();
}

// The document date ranks before the line id: a line of 6 May with id 30 beats one of 5 May with
// id 52, and id 52 beats id 40 of the same day.
qint32 LastBatchOfProduct(const QString& cn, qint32 prdId, Result* ok, BatchKinds kinds) {
    db::passOn(ok, {});
    return static_cast<qint32>(firstId(
        cn,
        QStringLiteral("Select D.SPDetId from SPDet D, SP S where D.PrdId = ? and "
                       "trim(D.RetlCode) <> '' and S.SPId = D.SPId and %1 order by S.DocDate "
                       "desc, D.SPDetId desc limit 1")
            .arg(batchDocs(kinds)),
        {prdId}, ok));
}

// The given code is folded both by the database's upper() and by FoldCase, and a match with either
// form counts.
qint32 LastBatchOfCode(const QString& cn, const QString& code, Result* ok, BatchKinds kinds) {
    db::passOn(ok, {});
    // A blank code would otherwise match the lines that have no bar code and return the latest of
    // them.
    if (code.trimmed().isEmpty()) return 0;
    return static_cast<qint32>(firstId(
        cn,
        QStringLiteral("Select D.SPDetId from SPDet D, SP S where upper(trim(D.RetlCode)) in "
                       "(upper(?), ?) and S.SPId = D.SPId and %1 order by S.DocDate desc, "
                       "D.SPDetId desc limit 1")
            .arg(batchDocs(kinds)),
        {code.trimmed(), db::FoldCase(code.trimmed())}, ok));
}

// Reads the line whatever its document type; choosing a batch document is left to the look-ups
// above.
std::optional<BatchRow> ReadBatch(const QString& cn, qint32 spDetId, Result* ok) {
    db::passOn(ok, {});
    const QVariantList row = firstRow(
        cn,
        QStringLiteral("Select PrdId, Rate, MRPRate, Disc1Rate, Disc2Rate, TaxType, STRate, "
                       "PrdExt5, LessRate1, Qty4, ExRate, PackDate, ExpDate, WSRate, LandRate "
                       "from SPDet where SPDetId = ?"),
        {spDetId}, ok);
    if (row.isEmpty()) return std::nullopt;
    BatchRow b;
    b.prdId = row[0].toInt();
    b.rate = row[1].toDouble();
    b.mrp = row[2].toDouble();
    b.disc1Rate = row[3].toDouble();
    b.disc2Rate = row[4].toDouble();
    // The type is read through text; anything that is not a whole number becomes 0.
    b.taxType = row[5].toString().trimmed().toInt();
    b.stRate = row[6].toDouble();
    b.prdExt5 = row[7].toString();
    b.lessRate1 = row[8].toDouble();
    b.qty4 = row[9].toDouble();
    b.exRate = row[10].toDouble();
    b.packDate = storedDate(row[11]);
    b.expDate = storedDate(row[12]);
    b.wsRate = row[13].toDouble();
    b.landRate = row[14].toDouble();
    return b;
}

std::optional<RetailCodeRow> RetailCodeOf(qint16 newId, const QString& code, Result* ok) {
    db::passOn(ok, {});
    const QVariantList row =
        firstRow(QLatin1String(db::cnCD),
                 QStringLiteral("Select PrdId, PrdName from CDMst where RetlCode = ? and NewId = ? "
                                "order by CDId limit 1"),
                 {code.trimmed(), newId}, ok);
    if (row.isEmpty()) return std::nullopt;
    return RetailCodeRow{row[0].toInt(), row[1].toString()};
}

// The stored name is folded in SQL and the given one by FoldCase, so both foldings must agree for
// a match.
qint16 UnitIdByName(const QString& name, Result* ok) {
    db::passOn(ok, {});
    return static_cast<qint16>(
        firstId(kMst,
                QStringLiteral("Select UnitId from UnitMst where Ucase(trim(UnitsName)) = ? "
                               "order by UnitId limit 1"),
                {db::FoldCase(name.trimmed())}, ok));
}

double GetMRPRate(const QDate& date, qint32 prdId, qint32 partyId, Result* ok) {
    db::passOn(ok, {});
    // Comparing with the following day takes in rows of the day itself that carry a time: for 31
    // March the bound is 1 April.
    const QString dayAfter = core::StoredDayAfter(date);
    if (partyId > 0) {
        const QVariantList row = firstRow(
            kMst,
            QStringLiteral("Select MRP from PrtyWRate where RateType = '2' and PrdId = ? and "
                           "RateDate < ? and +ActId = ? order by RateDate desc, PrtyWRateId "
                           "desc limit 1"),
            {prdId, dayAfter, partyId}, ok);
        // A party row settles the answer even when its MRP is 0; the general row is read only when
        // the party has no row.
        if (!row.isEmpty()) return row[0].toDouble();
        // After a failed party read the general MRP must not pass for the party's.
        if (ok && !*ok) return 0;
    }
    const QVariantList row =
        firstRow(kMst,
                 QStringLiteral("Select MRP from PrtyWRate where RateType = '1' and PrdId = ? and "
                                "RateDate < ? order by RateDate desc, PrtyWRateId desc limit 1"),
                 {prdId, dayAfter}, ok);
    return row.isEmpty() ? 0 : row[0].toDouble();
}

// Looks for the code, not the line: a sale from another line with the same bar code counts too. A
// failed read also answers false, so look at *ok before taking the line as unsold.
bool LineCodeSold(qint32 spDetId, Result* ok) {
    db::passOn(ok, {});
    if (spDetId <= 0) return false;
    const QVariantList line = firstRow(
        kYear, QStringLiteral("Select RetlCode from SPDet where SPDetId = ?"), {spDetId}, ok);
    // A blank code stops here, since it would match counter lines without a code.
    if (line.isEmpty() || line[0].toString().trimmed().isEmpty()) return false;
    return firstId(kYear,
                   QStringLiteral("Select S.SPId from SPDet D, SP S where upper(trim(D.RetlCode)) "
                                  "in (upper(?), ?) and S.SPId = D.SPId and S.DocId in (135, "
                                  "141, 142) limit 1"),
                   {line[0].toString().trimmed(), db::FoldCase(line[0].toString().trimmed())},
                   ok) > 0;
}

}  // namespace purchase
