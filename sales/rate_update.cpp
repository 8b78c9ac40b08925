#include "sales/rate_update.h"

#include <QVariant>
#include <cmath>

#include "core/context.h"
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
const QString kMasters = QLatin1String(db::cnMst);

double round2(double value) {
    return std::round(value * 100.0) / 100.0;
}

QString codeOf(const BillLine& line) {
    return line.text(colRetlCode).trimmed().toUpper();
}

void rateBox(const db::DbError& e) {
    platform::ErrorBox(QStringLiteral("Update MRP, Sale Rate ") + e.description + QLatin1Char(' ') +
                           QString::number(e.number) + QLatin1Char(' ') + e.source,
                       platform::vbExclamation, QStringLiteral("Informtive message"));
}

db::Result updateOpeningStock(const BillLine& line, qint16 newId) {
    db::Result r;
    const QVariant id =
        Scalar(kYear,
               QStringLiteral(
                   "Select OpStkId from OpStk where NewId = ? and upper(trim(substr(PrdExt1, 1, "
                   "20))) = ? and PrdId = ? order by OpStkId limit 1"),
               {newId, codeOf(line), line.text(colPrdId).toInt()}, &r);
    if (!r || !id.isValid()) return r;
    return Run(kYear, QStringLiteral("Update OpStk set MRPRate = ?, SalRate = ? where OpStkId = ?"),
               {line.number(colMRP), line.number(colRate), id});
}

db::Result updatePurchaseLine(const BillLine& line, qint16 newId, const QString& pref,
                              qint32 docNo) {
    db::Result r;
    const QVariant id = Scalar(
        kYear,
        QStringLiteral("Select SPDet.SPDetId from SP, SPDet where SP.SPId = SPDet.SPId and "
                       "SP.NewId = ? and SP.DocId = 134 and trim(upper(SP.DocPref)) = ? and "
                       "SP.DocNo = ? and upper(trim(SPDet.RetlCode)) = ? and SPDet.PrdId = ? "
                       "order by SPDet.SPDetId limit 1"),
        {newId, pref, docNo, codeOf(line), line.text(colPrdId).toInt()}, &r);
    if (!r || !id.isValid()) return r;
    return Run(kYear, QStringLiteral("Update SPDet set MRPRate = ?, ExRate = ? where SPDetId = ?"),
               {line.number(colMRP), line.number(colRate), id});
}

}  // namespace

namespace {

db::Result updateCreatingDocument(const BillLine& line, qint16 newId, const QDate& billDate,
                                  CodeRateChange* change) {
    *change = {};
    QVariantList row;
    db::Result r = db::selectFirstRow(
        kCodes,
        QStringLiteral("Select CDId, MRPRate, SalRate, DocPref, DocNo, DocId from CDMst where "
                       "NewId = ? and RetlCode = ? and substr(DocDate, 1, 10) <= ? and PrdId = ? "
                       "order by CDId limit 1"),
        {newId, codeOf(line), billDate.toString(Qt::ISODate), line.text(colPrdId).toInt()}, &row);
    if (!r || row.isEmpty()) return r;
    const double mrp = line.number(colMRP), rate = line.number(colRate);
    if (round2(row[1].toDouble()) == round2(mrp) && round2(row[2].toDouble()) == round2(rate))
        return r;
    *change = {row[0].toLongLong(), mrp, rate};
    // The creating document's number is a whole 32-bit number.
    const qint32 docNo = row[4].toInt();
    const int docId = row[5].toInt();
    if (docId == 85) return updateOpeningStock(line, newId);
    if (docId == 134) return updatePurchaseLine(line, newId, row[3].toString(), docNo);
    return r;
}

}  // namespace

void UpdMRPSalRate(const BillLine& line, qint16 newId, const QDate& billDate,
                   CodeRateChange* change) {
    const db::Result r = updateCreatingDocument(line, newId, billDate, change);
    if (!r) rateBox(r.error());
}

void WriteCodeRates(const QList<CodeRateChange>& changes) {
    for (const CodeRateChange& c : changes) {
        const db::Result r = db::inTransaction(kCodes, [&] {
            return Run(kCodes,
                       QStringLiteral("Update CDMst set MRPRate = ?, SalRate = ? where CDId = ?"),
                       {c.mrp, c.rate, c.cdId});
        });
        if (!r) rateBox(r.error());
    }
}

namespace {

db::Result addGeneralRate(const BillLine& line, const QDate& billDate) {
    const core::WorkingContext& c = core::ctx();
    const QVariantList key{line.text(colPrdId).toInt(), c.intNewId, line.text(colTaxType).toInt(),
                           line.number(colTaxRate), billDate.toString(Qt::ISODate)};
    db::Result r;
    const QVariant found = Scalar(
        kMasters,
        QStringLiteral("Select PrtyWRateId from PrtyWRate where PrdId = ? and NewId = ? and "
                       "RateType = '1' and TaxType = ? and TaxRate = ? and substr(RateDate, 1, "
                       "10) <= ? limit 1"),
        key, &r);
    if (!r || found.isValid()) return r;
    const qint64 id =
        save_sql::NextKey(kMasters, QStringLiteral("Select Max(PrtyWRateId) from PrtyWRate"), &r);
    if (!r) return r;
    return Run(kMasters,
               QStringLiteral("Insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, "
                              "RateDate, ActId, PurRate, SalRate, MRP, DiscRate, DiscVal, "
                              "MarkRate, MarkVal, UserId, TaxType, TaxRate, RateA, RateB, RateC, "
                              "RateD, RateE, DiscRateA, DiscRateB, DiscRateC, DiscRateD, DefType, "
                              "WSQty, WSMethod, WSRate, LocId) values (?, ?, ?, '1', ?, 0, ?, ?, "
                              "?, 0, 0, 0, 0, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, '1', ?, '0', "
                              "?, ?)"),
               {id, c.intNewId, line.text(colPrdId).toInt(), platform::vb::StoredDate(billDate),
                round2(line.number(colLandRate)), round2(line.number(colFirstRate)),
                round2(line.number(colMRP)), c.intUserId, line.text(colTaxType).toInt(),
                round2(line.number(colTaxRate)), round2(line.number(colRate)),
                round2(line.number(colWSQty)), round2(line.number(colWSRate)), c.intLocId});
}

}  // namespace

void WriteGeneralRates(const QList<BillLine>& lines, const QDate& billDate) {
    for (const BillLine& line : lines) {
        const db::Result r =
            db::inTransaction(kMasters, [&] { return addGeneralRate(line, billDate); });
        if (!r)
            platform::ErrorBox(QStringLiteral("Saving ") + QString::number(r.error().number) +
                                   QLatin1Char(' ') + r.error().description,
                               platform::vbInformation, QStringLiteral("Information Message"));
    }
}

}  // namespace sales
