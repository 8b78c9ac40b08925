/*
 * Carries the MRP and rate of a bill's lines back to where later bills take them from. For a line,
 * UpdMRPSalRate finds the retail-code row, updates the opening-stock or purchase row behind it at
 * once, and hands back the change due on the code row itself. AddCodeRateWrites then puts the
 * collected changes into the pending writes, so it must run after the lines have been through
 * UpdMRPSalRate. AddGeneralRateWrites does not depend on either and records one rate row per line.
 */
#include "sales/rate_update.h"

#include <QVariant>
#include <cmath>

#include "core/context.h"
#include "core/pending_writers.h"
#include "platform/msgbox.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"
#include "sales/save_sql.h"

namespace sales {

namespace db = platform::db;
using save_sql::Run;
using save_sql::Scalar;

namespace {

const QString kYear = QLatin1String(db::cnYear);
const QString kCodes = QLatin1String(db::cnCD);

double round2(double value) {
    return std::round(value * 100.0) / 100.0;
}

QString codeOf(const BillLine& line) {
    return line.text(colRetlCode).trimmed().toUpper();
}

// The line's code as typed and in the one fold, for "upper(...) in (upper(?), ?)".
QVariantList codeValues(const BillLine& line) {
    // The order follows the two placeholders. SQLite's built-in upper() folds ASCII letters only,
    // while toUpper() also folds accented ones, so a code stored in either form is matched.
    return {line.text(colRetlCode).trimmed(), codeOf(line)};
}

void rateBox(const db::DbError& e) {
    platform::ErrorBox(QStringLiteral("Update MRP, Sale Rate ") + e.description + QLatin1Char(' ') +
                           QString::number(e.number) + QLatin1Char(' ') + e.source,
                       platform::vbExclamation, QStringLiteral("Informtive message"));
}

db::Result updateOpeningStock(const BillLine& line, qint16 newId) {
    db::Result r;
    // The code is held in the first 20 characters of PrdExt1, so only that part is compared. Of
    // several rows the lowest id is taken, and the update then touches that one row.
    const QVariant id = Scalar(
        kYear,
        QStringLiteral(
            "Select OpStkId from OpStk where NewId = ? and upper(trim(substr(PrdExt1, 1, "
            "20))) in (upper(?), ?) and PrdId = ? order by OpStkId limit 1"),
        QVariantList{newId} + codeValues(line) + QVariantList{line.text(colPrdId).toInt()}, &r);
    // No matching row counts as success: nothing is updated and no error is shown.
    if (!r || !id.isValid()) return r;
    return Run(kYear, QStringLiteral("Update OpStk set MRPRate = ?, SalRate = ? where OpStkId = ?"),
               {line.number(colMRP), line.number(colRate), id});
}

db::Result updatePurchaseLine(const BillLine& line, qint16 newId, const QString& pref,
                              qint32 docNo) {
    db::Result r;
    // Prefix and number pick the purchase, code and product pick the line in it; the prefix is
    // passed in both foldings, as the code is.
    const QVariant id =
        Scalar(kYear,
               QStringLiteral(
                   "Select SPDet.SPDetId from SP, SPDet where SP.SPId = SPDet.SPId and "
                   "SP.NewId = ? and SP.DocId = 134 and trim(upper(SP.DocPref)) in (upper(?), ?) "
                   "and SP.DocNo = ? and upper(trim(SPDet.RetlCode)) in (upper(?), ?) and "
                   "SPDet.PrdId = ? order by SPDet.SPDetId limit 1"),
               QVariantList{newId, pref.trimmed(), pref.trimmed().toUpper(), docNo} +
                   codeValues(line) + QVariantList{line.text(colPrdId).toInt()},
               &r);
    if (!r || !id.isValid()) return r;
    // On a purchase line the sale rate is kept in ExRate, not in SalRate as in OpStk.
    return Run(kYear, QStringLiteral("Update SPDet set MRPRate = ?, ExRate = ? where SPDetId = ?"),
               {line.number(colMRP), line.number(colRate), id});
}

}  // namespace

namespace {

db::Result updateCreatingDocument(const BillLine& line, qint16 newId, const QDate& billDate,
                                  CodeRateChange* change) {
    *change = {};
    QVariantList row;
    // RetlCode is compared as stored with the trimmed, upper-cased code. The first ten characters
    // of DocDate compare correctly as text with the ISO bill date, leaving out a time part.
    db::Result r = db::selectFirstRow(
        kCodes,
        QStringLiteral("Select CDId, MRPRate, SalRate, DocPref, DocNo, DocId from CDMst where "
                       "NewId = ? and RetlCode = ? and substr(DocDate, 1, 10) <= ? and PrdId = ? "
                       "order by CDId limit 1"),
        {newId, codeOf(line), billDate.toString(Qt::ISODate), line.text(colPrdId).toInt()}, &row);
    if (!r || row.isEmpty()) return r;
    const double mrp = line.number(colMRP), rate = line.number(colRate);
    // Differences below two decimals are ignored: 99.999 against 100 writes nothing and leaves
    // cdId at 0.
    if (round2(row[1].toDouble()) == round2(mrp) && round2(row[2].toDouble()) == round2(rate))
        return r;
    *change = {row[0].toLongLong(), mrp, rate};
    // The creating document's number is a whole 32-bit number.
    const qint32 docNo = row[4].toInt();
    // From here *change is already filled, so the code row's change is handed back even when the
    // document has no matching row or is of a type other than 85 and 134.
    const int docId = row[5].toInt();
    if (docId == 85) return updateOpeningStock(line, newId);
    if (docId == 134) return updatePurchaseLine(line, newId, row[3].toString(), docNo);
    return r;
}

}  // namespace

void UpdMRPSalRate(const BillLine& line, qint16 newId, const QDate& billDate,
                   CodeRateChange* change) {
    const db::Result r = updateCreatingDocument(line, newId, billDate, change);
    // The error ends in the box and is not returned, so the caller cannot stop the save on it.
    if (!r) rateBox(r.error());
}

void AddCodeRateWrites(core::pending::Pending& pending, const QList<CodeRateChange>& changes) {
    // Entries are passed on without testing cdId, so the list should hold only lines for which
    // UpdMRPSalRate reported a change.
    for (const CodeRateChange& c : changes)
        core::pending::AddCodeRate(pending, c.cdId, c.mrp, c.rate);
}

void AddGeneralRateWrites(core::pending::Pending& pending, const QList<BillLine>& lines,
                          const QDate& billDate) {
    const core::WorkingContext& c = core::ctx();
    for (const BillLine& line : lines) {
        // A new record for each line, so fields not set below keep the struct's defaults and
        // nothing carries over from the line before.
        core::GeneralRate g;
        g.newId = c.intNewId;
        // toInt gives 0 for an empty or non-numeric cell, so a line without a product would be
        // recorded under product id 0.
        g.prdId = line.text(colPrdId).toInt();
        g.rateDate = platform::vb::StoredDate(billDate);
        g.taxType = static_cast<qint16>(line.text(colTaxType).toInt());
        g.taxRate = line.number(colTaxRate);
        g.landRate = line.number(colLandRate);
        g.firstRate = line.number(colFirstRate);
        g.mrp = line.number(colMRP);
        g.rate = line.number(colRate);
        g.wsQty = line.number(colWSQty);
        g.wsRate = line.number(colWSRate);
        g.userId = c.intUserId;
        g.locId = c.intLocId;
        core::pending::AddGeneralRateRow(pending, g);
    }
}

}  // namespace sales
