/*
 * Fills conversion lines and the input product from product, batch and rate lookups and passes the
 * figures to the calculation functions. A product reaches a line by code, by name or from the
 * search: FillConvPrdLine writes its names, units and a starting quantity and rate, while
 * ConvLineDefaults or FillConvBatchLine sets the prices and adds the next entry row. The input
 * product goes through takeInput, which stores the rate and pack content that line rates are
 * derived from. Notices go back to the caller instead of being shown here.
 */
#include "stock/conversion/conv_entry.h"

#include "core/document_rates.h"
#include "core/rate_lookups.h"
#include "core/stock_engine.h"
#include "platform/db.h"
#include "purchase/line_lookup.h"

namespace stock::conversion {

namespace db = platform::db;

namespace {

const QString kYearConn = QLatin1String(db::cnYear);

// The method's rate of the party; a conversion has no party, so 0.
double partyRate(const ConvContext& cx, qint32 prdId, int kind) {
    if (cx.partyId <= 0) return 0;
    return core::GetPrtyRate(QLatin1String(db::cnMst), cx.newId, prdId, cx.partyId, cx.date, kind);
}

}  // namespace

// Returns false with the line untouched when the product cannot be read. With bar codes the code
// cell is left alone, so it keeps the text that was entered.
bool FillConvPrdLine(ConvDocument& doc, int row, qint32 prdId, const ConvContext& cx) {
    const ConvProduct p = ReadConvProduct(prdId);
    if (p.prdId <= 0) return false;
    const double stock = core::GetPrdStk(cx.date, cx.date, prdId, kYearConn, QStringLiteral("Cl"),
                                         cx.newId, cx.oldId);
    ConvLine& l = doc.line(row);
    if (!cx.barCodes()) l.set(ccCode, p.code);
    l.set(ccName, p.name);
    l.set(ccUnitId, QString::number(p.packUnitId));
    l.set(ccPackUnit, p.packUnitName);
    l.set(ccContUnitId, QString::number(p.contUnitId));
    l.set(ccContUnit, p.contUnitName);
    l.set(ccQtyInPack, ConvPlain(p.unitConv));
    l.set(ccPrdId, QString::number(prdId));
    // The packs start at what is short: 20 + 5 - 18 gives 7, while a shortage of 1 or less gives
    // 1. A rate already above 0 is kept, so a second fill does not replace a batch's rate.
    const double need = p.reOrder + p.minLevel - stock;
    l.set(ccPacks, need > 1 ? ConvPlain(need) : QStringLiteral("1"));
    if (l.num(ccRate) <= 0 && doc.input.lngInUnitConv > 0)
        l.setAmt(ccRate, doc.input.dblInRate * p.unitConv / doc.input.lngInUnitConv);
    return true;
}

// Needs ccPrdId, the packs and the rate in place, so it follows FillConvPrdLine. Without a party
// the percentage is 0, and ApplyMethodRule then makes the sale rate the MRP for a product found by
// code and the purchase rate otherwise.
void ConvLineDefaults(ConvDocument& doc, int row, ConvPrdWay way, const ConvContext& cx) {
    ConvLine& l = doc.line(row);
    const qint32 prdId = static_cast<qint32>(l.num(ccPrdId));
    l.setAmt(ccAmount, l.num(ccRate) * l.num(ccPacks));
    l.setAmt(ccMRP, purchase::GetMRPRate(cx.date, prdId, cx.partyId));
    RunConvChain(l, 2);
    const bool byCode = way == ConvPrdWay::ByCode;
    l.set(ccMethod, byCode ? QStringLiteral("DOMRP") : QStringLiteral("MU"));
    l.setAmt(ccPct, partyRate(cx, prdId, byCode ? 2 : 1));
    ApplyMethodRule(l);
    // At 33.33 and 5% this writes 34.9965, where ApplyMethodRule had put 35.00.
    if (way == ConvPrdWay::BySearch)  // the search leaves the sale rate unrounded
        l.set(ccSaleRate, ConvPlain(l.num(ccRate) + l.num(ccRate) * l.num(ccPct) / 100));
    doc.KeepEntryRow();
}

bool FillConvBatchLine(ConvDocument& doc, int row, qint32 spDetId) {
    const std::optional<purchase::BatchRow> b = purchase::ReadBatch(kYearConn, spDetId);
    if (!b) return false;
    ConvLine& l = doc.line(row);
    l.setAmt(ccPacks, 1);
    l.setAmt(ccRate, b->rate);
    l.setAmt(ccAmount, l.num(ccRate) * l.num(ccPacks));
    l.setAmt(ccMRP, b->mrp);
    l.setAmt(ccDiscRate, b->disc1Rate);
    l.setAmt(ccCashRate, b->disc2Rate);
    RunConvChain(l, 2);
    l.set(ccTaxId, QString::number(b->taxType));
    l.set(ccTaxType, ConvTaxTypeName(b->taxType));
    l.setAmt(ccTaxRate, b->stRate);
    // The first run used the tax rate the line had before; tax and net are worked out again now
    // that the batch's rate is in.
    RunConvChain(l, 5);
    l.set(ccMethod, QStringLiteral("DOMRP"));
    l.setAmt(ccPct, b->lessRate1);
    ApplyMethodRule(l);
    l.setAmt(ccWsQty, b->qty4);
    l.setAmt(ccWsRate, b->wsRate);
    // Has to follow ApplyMethodRule, which would otherwise replace the batch's own sale rate with
    // one derived from the MRP.
    l.setAmt(ccSaleRate, b->exRate);
    l.set(ccPrdId, QString::number(b->prdId));
    // Comes after ccPrdId is written, because KeepEntryRow adds a row only when the last one has a
    // product.
    doc.KeepEntryRow();
    return true;
}

CodeOutcome ApplyConvCode(ConvDocument& doc, int row, const QString& t, const ConvContext& cx) {
    CodeOutcome out;
    if (t.isEmpty()) {
        doc.line(row).set(ccCode, QString());
        doc.line(row).set(ccName, QString());
        if (!doc.IsEntryRow(row)) doc.RemoveLine(row);
        // Set for the entry row too, where the cells are cleared but no line is taken off.
        out.removed = true;
        return out;
    }
    qint32 prdId = 0, batch = 0;
    if (cx.barCodes()) {
        batch = purchase::LastBatchOfCode(kYearConn, t, nullptr, cx.batches);
        if (const auto b = batch > 0 ? purchase::ReadBatch(kYearConn, batch) : std::nullopt) {
            prdId = b->prdId;
            out.nextRow = true;
        }
    } else {
        prdId = purchase::PrdIdByCode(cx.newId, t);
    }
    // An unmatched bar code ends here without a notice and with the document unchanged; an unknown
    // product code goes on to give one.
    if (prdId <= 0 && cx.barCodes()) return out;
    if (prdId <= 0) {
        out.notice = {QStringLiteral("There is no product with this code!"),
                      QStringLiteral("Validation message")};
    } else {
        doc.line(row).set(ccPrdId, QString::number(prdId));
        FillConvPrdLine(doc, row, prdId, cx);
        if (cx.codeStyle == 6)
            FillConvBatchLine(doc, row, batch);
        else
            ConvLineDefaults(doc, row, ConvPrdWay::ByCode, cx);
    }
    CalcConvTotals(doc);
    // Follows the totals so that the new line's packs are already in the quantity that the charges
    // are divided by.
    doc.line(row).setAmt(ccLanding, CalcConvLandRate(doc, row));
    return out;
}

bool PutConvPrdByName(ConvDocument& doc, int row, qint32 prdId, const QString& name,
                      const ConvContext& cx) {
    const qint32 batch = purchase::LastBatchOfProduct(kYearConn, prdId, nullptr, cx.batches);
    doc.line(row).set(ccName, name);
    // A batch that cannot be read falls back to the product master. FillConvBatchLine writes no
    // unit cells; on that path they come from the later FillConvPrdLine call.
    const bool fromBatch = cx.codeStyle == 6 && batch > 0 && FillConvBatchLine(doc, row, batch);
    if (!fromBatch) {
        doc.line(row).set(ccPrdId, QString::number(prdId));
        FillConvPrdLine(doc, row, prdId, cx);
        ConvLineDefaults(doc, row, ConvPrdWay::ByName, cx);
    }
    CalcConvTotals(doc);
    // Leaving the list fills the line from the master once more.
    FillConvPrdLine(doc, row, prdId, cx);
    doc.KeepEntryRow();
    // contentSum stops before the last row, so the filled line counts only once an entry row
    // stands after it.
    CalcConvQtyIn(doc);
    return fromBatch;
}

// Fills the line alone: landing rate, totals and input quantity are left for the caller to bring
// up to date.
void PutConvPrdBySearch(ConvDocument& doc, int row, qint32 prdId, const ConvContext& cx) {
    doc.line(row).set(ccPrdId, QString::number(prdId));
    FillConvPrdLine(doc, row, prdId, cx);
    ConvLineDefaults(doc, row, ConvPrdWay::BySearch, cx);
}

namespace {

ConvNotice takeInput(ConvDocument& doc, qint32 prdId, double rate, QList<UnitItem>* units) {
    const ConvProduct p = ReadConvProduct(prdId);
    ConvInput& in = doc.input;
    in.prdId = prdId;
    in.prdCode = p.code;
    // The conversion is cut to a whole number, so 12.5 content units a pack are kept as 12.
    in.lngInUnitConv = static_cast<qint32>(p.unitConv);
    in.strInUnit2Name = p.contUnitName;
    in.packUnitId = p.packUnitId;
    in.packUnitName = p.packUnitName;
    in.dblInRate = rate;
    in.qtyIn = QStringLiteral("0");
    *units = ConvUnits(prdId);
    if (units->isEmpty()) return {QStringLiteral("There are no units defined"), QString()};
    return {};
}

}  // namespace

ConvNotice SetConvInputByName(ConvDocument& doc, qint32 prdId, const ConvContext& cx,
                              QList<UnitItem>* units) {
    const double rate =
        GetLastLandRate(cx.newId, cx.oldId, QString::number(kPurchaseDocId), prdId, cx.date);
    return takeInput(doc, prdId, rate, units);
}

ConvNotice SetConvInputByCode(ConvDocument& doc, const QString& code, const ConvContext& cx,
                              QList<UnitItem>* units) {
    const qint32 prdId = purchase::PrdIdByCodeInAnyCompany(code);
    // An unknown code returns before takeInput, so the previous input and the caller's unit list
    // stay as they were.
    if (prdId <= 0)
        return {QStringLiteral("Not found any product with this code."),
                QStringLiteral("Validation message")};
    const double rate = core::GetLastDocRate(kYearConn, cx.newId, cx.oldId,
                                             QString::number(kConvDocId), prdId, cx.date);
    return takeInput(doc, prdId, rate, units);
}

QString ConvInputRateText(const ConvDocument& doc) {
    return QStringLiteral("Rate   ") + ConvAmt(doc.input.dblInRate);
}

ConvNotice SetConvPackUnit(ConvDocument& doc, int row, const QString& name) {
    ConvLine& l = doc.line(row);
    if (name.isEmpty()) {
        l.set(ccUnitId, QString());
        l.set(ccPackUnit, QString());
        return {};
    }
    const qint16 unitId = purchase::UnitIdByName(name);
    // An unknown name leaves both unit cells as they were. No figure is redone in this function,
    // since the calculations read the content unit and not the line's pack unit.
    if (unitId <= 0)
        return {QStringLiteral("The following Unit not found in master.\n") + name,
                QStringLiteral("Informative message")};
    l.set(ccPackUnit, name);
    l.set(ccUnitId, QString::number(unitId));
    return {};
}

}  // namespace stock::conversion
