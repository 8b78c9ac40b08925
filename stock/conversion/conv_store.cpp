/*
 * Reads stored conversions and master rows for the window, and deletes conversions. Showing one
 * takes two steps: LoadConv gathers the rows into a ConvShown through the purchase window's
 * reader, then ShowConvInDoc writes that into the document and rebuilds the totals. The in-use
 * guards and most of the deletion are passed on to purchase functions. Failed reads are reported
 * through a Result, while the value returned is an empty or zero default, so a caller that must
 * tell "none" from "failed" has to look at the Result.
 */
#include "stock/conversion/conv_store.h"

#include <QSqlQuery>
#include <QVariant>

#include "platform/statement_cache.h"
#include "purchase/doc_load.h"
#include "purchase/entry/purchase_delete.h"
#include "purchase/line_lookup.h"

namespace stock::conversion {

namespace db = platform::db;

namespace {

// Documents (SP, SPDet) are read through the year connection, products and units (PrdMst, UnitMst)
// through the masters connection.
const QString kYear = QLatin1String(db::cnYear);
const QString kMst = QLatin1String(db::cnMst);

// Gives the first column of the first row. Without a row the variant is invalid, which callers
// turn into an empty text or 0. A failure is stored only while ok still holds success, so over
// several calls the first error is the one kept.
QVariant firstValue(const QString& cn, const QString& sql, const QVariantList& values, Result* ok) {
    QVariantList row;
    const Result run = db::selectFirstRow(cn, sql, values, &row);
    if (ok && ok->ok() && !run) *ok = run;
    return row.isEmpty() ? QVariant() : row.first();
}

QString unitName(qint32 unitId, Result* ok) {
    return firstValue(kMst, QStringLiteral("Select UnitSName from UnitMst where UnitId = ?"),
                      {unitId}, ok)
        .toString();
}

// A saved output line in the conversion's columns, from the purchase
// window's reading of the same row.
ConvLine lineOfSaved(const purchase::PurLine& p, const QSqlRecord& det, Result* ok) {
    using namespace purchase;
    ConvLine l;
    const std::pair<int, int> same[] = {
        {ccSr, kSr},           {ccCode, kCode},         {ccName, kName},
        {ccPacks, kQty},       {ccFree, kFreeQty},      {ccPackUnit, kUnit},
        {ccRate, kRate},       {ccAmount, kAmount},     {ccDiscRate, kDiscRate},
        {ccDiscVal, kDiscVal}, {ccCashRate, kCashRate}, {ccCashVal, kCashVal},
        {ccTaxRate, kTaxRate}, {ccTaxVal, kTaxVal},     {ccNet, kNet},
        {ccMRP, kMRP},         {ccMethod, kSaleMethod}, {ccPct, kSalePct},
        {ccValue, kSaleVal},   {ccSaleRate, kSaleRate}, {ccWsQty, kWsQty},
        {ccWsRate, kWsRate},   {ccRemark, kRemark},     {ccUnitId, kUnitId},
        {ccPrdId, kPrdId},     {ccDetId, kDetId},       {ccTaxId, kTaxId}};
    for (const auto& [to, from] : same) l.set(to, p.cell(from));
    // The name is derived from the saved tax id instead of copied: id 3 shows as "LST".
    l.set(ccTaxType, ConvTaxTypeName(p.num(kTaxId)));
    // The content per pack and its unit come from the raw detail row, as the column table above
    // does not carry them.
    l.set(ccQtyInPack, det.value(QStringLiteral("Qty1")).toString());
    const qint32 contUnit = det.value(QStringLiteral("Unit1ID")).toInt();
    l.set(ccContUnitId, QString::number(contUnit));
    l.set(ccContUnit, unitName(contUnit, ok));
    return l;
}

}  // namespace

// The position in this list is the saved code less one, so reordering or inserting a name would
// change what stored lines show.
const QStringList& ConvTaxTypes() {
    static const QStringList types{QStringLiteral("VATE"), QStringLiteral("CST"),
                                   QStringLiteral("LST"), QStringLiteral("RST")};
    return types;
}

// Code 1 gives "VATE" and 4 gives "RST"; 0, 5 or any other code outside the list gives an empty
// text.
QString ConvTaxTypeName(int code) {
    return code >= 1 && code <= ConvTaxTypes().size() ? ConvTaxTypes()[code - 1] : QString();
}

ConvShown LoadConv(qint32 spId, int codeStyle) {
    ConvShown shown;
    const bool barCodes = codeStyle == 5 || codeStyle == 6;
    Result first;
    // Styles other than 5 and 6 are passed on as 0, so the reader does not tell them apart.
    const purchase::SavedDoc saved = purchase::LoadSavedDoc(spId, barCodes ? codeStyle : 0, &first);
    // Copied before the found test, so that the reasons reach the caller even when no document
    // came back.
    shown.failures = saved.failures;
    shown.found = saved.found;
    if (!saved.found) return shown;
    shown.sp = saved.sp;
    shown.links = saved.links;
    Result names;
    // lines and detRows run in parallel: the same index must be the same stored row. All unit
    // lookups share one Result, so at most one failure is added for them.
    for (int i = 0; i < saved.lines.size(); ++i)
        shown.lines << lineOfSaved(saved.lines[i], saved.detRows[i], &names);
    if (!names) shown.failures << names;
    const purchase::ConversionInput& in = saved.input;
    shown.inputFound = in.found;
    // The conversion still counts as found here; only inputFound stays false, and ShowConvInDoc
    // then leaves the input row as Reset made it.
    if (!in.found) return shown;
    shown.input.prdId = in.prdId;
    shown.input.prdCode = in.prdCode;
    shown.input.qtyIn = in.quantity;
    shown.input.packUnitId = in.unitId;
    shown.input.packUnitName = in.unitName;
    shown.input.wasteQty = ConvPlain(in.wasteQty);
    shown.input.wasteUnitId = in.wasteUnitId;
    shown.input.wasteUnit = in.wasteUnitName;
    shown.input.wasteValue = ConvAmt(in.wasteValue);
    return shown;
}

void ShowConvInDoc(const ConvShown& shown, ConvDocument* doc) {
    // Clears what was shown before, so that nothing of the former document stays where the saved
    // one has no value.
    doc->Reset();
    const QSqlRecord& sp = shown.sp;
    doc->header.docPref = sp.value(QStringLiteral("DocPref")).toString();
    doc->header.docNo = sp.value(QStringLiteral("DocNo")).toLongLong();
    // Only the first ten characters, the ISO date, are parsed; a time stored after them is
    // ignored.
    doc->header.docDate =
        QDate::fromString(sp.value(QStringLiteral("DocDate")).toString().left(10), Qt::ISODate);
    doc->header.remark = sp.value(QStringLiteral("DocRmk")).toString();
    // The order must follow the footer box indexes, since the loop pairs them by position.
    const char* const boxColumns[] = {"DiscRate",   "DiscVal",   "STaxRate",    "STaxVal",
                                      "AddOthRate", "AddOthVal", "LessOthRate", "LessOthVal"};
    for (int box = 0; box < core::kFooterBoxes; ++box)
        doc->boxes.text[box] = ConvAmt(sp.value(QLatin1String(boxColumns[box])).toDouble());
    if (shown.inputFound) doc->input = shown.input;
    doc->SetLines(shown.lines);
    // The totals are summed from the lines and not read from the header. Line nets of 100 and 50
    // give a gross of 150; packs and free quantity are summed apart.
    double qty = 0, free = 0, gross = 0;
    for (const ConvLine& l : shown.lines) {
        qty += l.num(ccPacks);
        free += l.num(ccFree);
        gross += l.num(ccNet);
    }
    doc->totals.qty = ConvPlain(qty);
    doc->totals.freeQty = ConvPlain(free);
    doc->totals.runningGross = gross;
    doc->totals.gross = ConvAmt(gross);
    // Needs the footer boxes filled above. It starts from the gross as formatted, so the net
    // agrees with the gross on show and not with the unformatted running sum.
    doc->totals.net = ConvAmt(core::FooterNet(doc->boxes, ConvNum(doc->totals.gross)));
    // The landing rate is not among the columns copied from a saved line, so it is worked out once
    // lines, boxes and totals are in place.
    CalcConvLandRates(*doc);
}

bool ConvEntryInUse(qint32 spId, Result* ok) {
    return !purchase::BatchesUnused(spId, ok);
}

bool ConvCodesSold(qint32 spId, Result* ok) {
    return purchase::BarCodeSold(spId, ok);
}

bool ConvLineInUse(qint32 spDetId, Result* ok) {
    return purchase::LineCodeSold(spDetId, ok);
}

Result DeleteConv(const purchase::DocLinks& links, int intDecide) {
    constexpr int kConversionMode = 2;
    // Any value but 1 takes this way and is deleted as a conversion, with mode 2 passed on
    // whatever intDecide holds.
    if (intDecide != 1) return purchase::DeletePurchaseDoc(kConversionMode, links);
    // The purchase's own rows only: it wrote no bill-wise records and no
    // codes of the code database, which the purchase window's delete removes.
    db::Transaction year(kYear);
    if (!year.begun()) return year.begun();
    // A failed delete returns before the commit is reached, and its error goes to the caller.
    if (const Result rows = purchase::DeleteDocRows(intDecide, links); !rows) return rows;
    return year.commit();
}

// The left joins keep a product whose unit is missing; it comes back with an empty unit name. The
// fields are read by position, so the select list and the row indexes must be changed together.
ConvProduct ReadConvProduct(qint32 prdId, Result* ok) {
    ConvProduct p;
    QVariantList row;
    const Result run = db::selectFirstRow(
        kMst,
        QStringLiteral("Select P.PrdId, P.PrdCode, P.PrdName, P.PrdUnit1Id, U1.UnitSName, "
                       "P.Unit2Id, U2.UnitSName, P.UnitConv, P.PrdMinLevel, P.PrdReOrd from "
                       "PrdMst P left join UnitMst U1 on U1.UnitId = P.PrdUnit1Id left join "
                       "UnitMst U2 on U2.UnitId = P.Unit2Id where P.PrdId = ?"),
        {prdId}, &row);
    db::passOn(ok, run);
    if (row.isEmpty()) return p;
    p.prdId = row[0].toInt();
    p.code = row[1].toString();
    p.name = row[2].toString();
    p.packUnitId = row[3].toInt();
    p.packUnitName = row[4].toString();
    p.contUnitId = row[5].toInt();
    p.contUnitName = row[6].toString();
    p.unitConv = row[7].toDouble();
    p.minLevel = row[8].toDouble();
    p.reOrder = row[9].toDouble();
    return p;
}

// Takes the latest document dated on or before the given day, and the higher SPId when two share a
// date. With purchases on the 3rd and the 5th, asking for the 4th gives the rate of the 3rd. The
// result is 0 when nothing matches.
double GetLastLandRate(qint16 newId, qint16 oldId, const QString& docIdList, qint32 prdId,
                       const QDate& date, Result* ok) {
    // docIdList is the program's own list of kinds, never typed text.
    return firstValue(kYear,
                      QStringLiteral("Select D.LandRate from SP S, SPDet D where S.NewId = ? and "
                                     "S.OldId = ? and S.SPId = D.SPId and S.DocId in (") +
                          docIdList +
                          QStringLiteral(") and substr(S.DocDate, 1, 10) <= ? and D.PrdId = ? "
                                         "order by S.DocDate desc, S.SPId desc limit 1"),
                      {newId, oldId, date.toString(Qt::ISODate), prdId}, ok)
        .toDouble();
}

// A prdId of 0 or less lists all units. For a product the id is bound twice, once per unit column,
// and a pack unit equal to the content unit appears once. A failed read gives an empty list.
QList<UnitItem> ConvUnits(qint32 prdId, Result* ok) {
    QSqlQuery q;
    const Result run =
        prdId > 0
            ? db::select(kMst,
                         QStringLiteral("Select UnitSName, UnitId from UnitMst where UnitId in "
                                        "(Select PrdUnit1Id from PrdMst where PrdId = ? union "
                                        "Select Unit2Id from PrdMst where PrdId = ?) order by "
                                        "UnitSName"),
                         {prdId, prdId}, &q)
            : db::select(kMst,
                         QStringLiteral("Select UnitSName, UnitId from UnitMst order by "
                                        "UnitSName"),
                         {}, &q);
    db::passOn(ok, run);
    QList<UnitItem> units;
    while (run && q.next()) units << UnitItem{q.value(0).toString(), q.value(1).toInt()};
    return units;
}

}  // namespace stock::conversion
