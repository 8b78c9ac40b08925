/*
 * Decides whether a purchase line's rates reach the masters and shapes the values written there.
 * One path writes directly, through UpPurRateSource and UpLinePrtyWRate. The other records the
 * same writes: LineRateWritesOf settles once what is owed, then AddLineRateWrites queues it line
 * by line. Both paths build their values with purchaseRateOf and saleRateOf, so a change to a
 * field's source belongs there to keep them in step.
 */
#include "purchase/save/rate_source.h"

#include <QSqlQuery>

#include "core/company_options.h"
#include "core/pending_writers.h"
#include "core/query_helpers.h"
#include "core/rate_history.h"
#include "platform/msgbox.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"

namespace purchase {

namespace db = platform::db;
namespace vb = platform::vb;

namespace {

void ShowSourceError(const db::DbError& error) {
    platform::ErrorBox(QStringLiteral("Updatein source: ") + error.description + QLatin1Char(' ') +
                           QString::number(error.number) + QLatin1Char(' ') + error.source,
                       platform::vbExclamation + platform::vbOKOnly,
                       QStringLiteral("Informative message"));
}

// Shows a failed step and keeps the first failure for the caller.
bool Report(const db::Result& step, db::Result* first) {
    if (step) return true;
    ShowSourceError(step.error());
    // A Result tests true while it holds no failure, so only the first failure is stored; later
    // ones are shown but do not replace it.
    if (*first) *first = step;
    return false;
}

bool UpdatesPurchaseRates(qint16 newId, db::Result* first) {
    QVariantList row;
    const db::Result read = db::selectFirstRow(
        db::cnSys, QStringLiteral("Select NewRes1 from NewMst where NewId = ?"), {newId}, &row);
    // A missing NewMst row counts as the option being off, with no box; a failed read also answers
    // false but leaves its failure in *first.
    if (!Report(read, first) || row.isEmpty()) return false;
    return core::UpdatePurchaseRateOption(core::TextVal(row.value(0))) == QLatin1String("1");
}

core::PurchaseRate purchaseRateOf(const RateDoc& doc, qint32 prdId, double rate, double mrp) {
    return {doc.newId, doc.partyId, vb::StoredDate(doc.docDate), prdId, rate, mrp};
}

// The method code of a selling-price method cell: 1 "MU", 2 "DOMRP", else 0.
qint16 MethodCode(const QString& cell) {
    // Trimmed and upper-cased first, so " mu " still gives 1; an empty or unknown cell gives 0.
    const QString method = cell.trimmed().toUpper();
    if (method == kMarkUp) return 1;
    if (method == kDiscOnMRP) return 2;
    return 0;
}

}  // namespace

bool UpdatesRateHistory(qint16 docId) {
    return docId != 196 && docId != 197 && docId != 258;
}

bool UpPurRateSource(const RateDoc& doc, qint32 prdId, double rate, double mrp,
                     db::Result* result) {
    if (!UpdatesRateHistory(doc.docId)) return true;
    db::Result first;
    // With the option off nothing is written and first stays good, so the call returns true; a
    // failed read of the option makes it return false.
    if (UpdatesPurchaseRates(doc.newId, &first)) {
        const core::PurchaseRate r = purchaseRateOf(doc, prdId, rate, mrp);
        Report(core::WritePurchaseRate(db::cnMst, r), &first);
        Report(core::AddPrdSource(db::cnMst, r), &first);
    }
    db::passOn(result, first);
    return first.ok();
}

namespace {

core::pending::SaleRateSettings saleRateOf(const RateDoc& doc, const PurLine& line) {
    core::pending::SaleRateSettings s;
    s.prdId = static_cast<qint32>(line.num(kPrdId));
    s.rateDate = vb::StoredDate(doc.docDate);
    s.actId = doc.partyId;
    s.salRate = line.num(kRate);
    s.newId = doc.newId;
    s.rateKind = MethodCode(line.cell(kSaleMethod));
    s.wsMethod = MethodCode(line.cell(kWsMethod));
    s.markDiscRate = static_cast<float>(line.num(kSalePct));
    s.wsRate = static_cast<float>(line.num(kWsPct));
    s.purRate = line.num(kRate);
    s.taxType = static_cast<qint16>(line.num(kTaxId));
    s.taxRate = static_cast<float>(line.num(kTaxRate));
    s.mrp = line.num(kMRP);
    s.wsQty = line.num(kWsQty);
    return s;
}

}  // namespace

void UpLinePrtyWRate(const RateDoc& doc, const PurLine& line) {
    if (!UpdatesRateHistory(doc.docId)) return;
    const core::pending::SaleRateSettings s = saleRateOf(doc, line);
    core::UpPrtyWRate(db::cnMst, s.prdId, doc.docDate, s.actId, s.salRate, s.newId, s.rateKind,
                      s.wsMethod, static_cast<float>(s.markDiscRate), static_cast<float>(s.wsRate),
                      s.purRate, s.taxType, static_cast<float>(s.taxRate), s.mrp, s.wsQty);
}

LineRateWrites LineRateWritesOf(const RateDoc& doc, bool purchaseRates, bool saleRates) {
    LineRateWrites w;
    if (!UpdatesRateHistory(doc.docId)) return w;
    w.saleRates = saleRates;
    db::Result read;
    // The option is read only when purchase rates are asked for, so a save that does not want them
    // costs no query and can show no box.
    w.purchaseRates = purchaseRates && UpdatesPurchaseRates(doc.newId, &read);
    return w;
}

// The document's kind is not checked again here: writes must come from LineRateWritesOf for the
// same document, which leaves both flags false for kinds 196, 197 and 258.
void AddLineRateWrites(core::pending::Pending& pending, const RateDoc& doc,
                       const LineRateWrites& writes, const PurLine& line) {
    if (writes.purchaseRates)
        core::pending::AddPurchaseRate(
            pending, purchaseRateOf(doc, static_cast<qint32>(line.num(kPrdId)), line.num(kRate),
                                    line.num(kMRP)));
    if (writes.saleRates) core::pending::AddSaleRate(pending, saleRateOf(doc, line));
}

}  // namespace purchase
