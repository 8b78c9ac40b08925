/*
 * Reads what the trade document screens show from three databases: master lists and texts, entry
 * settings, and the saved documents of the year file. For a saved document, LoadTradeDoc takes the
 * header row first, then its lines through ReadSavedLines, then the links and the account texts,
 * and ShowSavedLines turns those lines into grid rows. ReadProductFacts fills a line when a
 * product is picked, from the same masters and stock call. Nothing is cached between calls, and
 * the one write is the CNTId update made while an invoice without one is loaded.
 */
#include "sales/trade/trade_store.h"

#include <QSqlQuery>
#include <QVariant>

#include "core/company_options.h"
#include "core/document_rates.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "core/rate_lookups.h"
#include "core/stock_engine.h"
#include "platform/jet_functions.h"
#include "platform/statement_cache.h"

namespace sales::trade {

namespace db = platform::db;

namespace {

// Column 0 becomes the text and column 1 the id, so each query passed here must select them in
// that order. The list is emptied first, so a failed read leaves it empty rather than stale.
db::Result readList(const char* cn, const QString& sql, const QVariantList& values,
                    QList<TradeListItem>* items) {
    items->clear();
    QSqlQuery q;
    const db::Result run = db::select(QLatin1String(cn), sql, values, &q);
    while (run && q.next()) items->append({q.value(0).toString(), q.value(1).toLongLong()});
    return run;
}

// The first column of the first row by a reused statement; an empty value
// when there is none.
QVariant firstValue(const char* cn, const QString& sql, const QVariantList& values,
                    db::Result* result = nullptr) {
    QVariantList row;
    // Finding no row is still a success: the invalid value returned becomes 0 by toInt and an
    // empty text by toString. A caller that must tell "none" from a failed read has to look at
    // result.
    const db::Result run = db::selectFirstRow(QLatin1String(cn), sql, values, &row);
    db::passOn(result, run);
    return run && !row.isEmpty() ? row.first() : QVariant();
}

// Takes no result pointer, so a failed read and a missing master row both give an empty text.
QString textOf(const char* cn, const QString& sql, const QVariant& id) {
    return firstValue(cn, sql, {id}).toString();
}

QString prdCodeOf(qint32 prdId) {
    return textOf(db::cnMst, QStringLiteral("Select PrdCode from PrdMst where PrdId = ?"), prdId);
}

QString prdNameOf(qint32 prdId) {
    return textOf(db::cnMst, QStringLiteral("Select PrdName from PrdMst where PrdId = ?"), prdId);
}

QString unitNameOf(qint32 unitId) {
    return textOf(db::cnMst, QStringLiteral("Select UnitSName from UnitMst where UnitId = ?"),
                  unitId);
}

// The one date is passed as both date arguments, so the stock is that of a single day.
double closingStock(qint32 prdId, const QDate& date, qint16 newId, qint16 oldId) {
    return core::GetPrdStk(date, date, prdId, QLatin1String(db::cnYear), QStringLiteral("Cl"),
                           newId, oldId);
}

// Both outputs are written on every call, so an id without an account clears texts left from an
// earlier one.
void account(qint32 actId, QString* code, QString* name) {
    QVariantList row;
    db::selectFirstRow(QLatin1String(db::cnMst),
                       QStringLiteral("Select ActUsrCode1, ActName from ActMst where ActId = ?"),
                       {actId}, &row);
    *code = row.size() == 2 ? row[0].toString() : QString();
    *name = row.size() == 2 ? row[1].toString() : QString();
}

// Engine 2 is the stock movement and 1 the posting, as readLinks uses them. The link's own id is
// returned and the linked row's id goes to engineTrnId; both are 0 when there is no row. One row
// is taken, so a document with several postings needs returnPostings instead.
qint64 linkId(qint32 spId, int engine, qint32* engineTrnId) {
    QVariantList row;
    db::selectFirstRow(QLatin1String(db::cnYear),
                       QStringLiteral("Select MdlDefMId, EngnFrTrnId from MdlsDefM where MdlId = 2 "
                                      "And EngnId = ? And MdlFrTrnId = ?"),
                       {engine, spId}, &row);
    *engineTrnId = row.size() == 2 ? row[1].toInt() : 0;
    return row.size() == 2 ? row[0].toLongLong() : 0;
}

// The return's postings: its own (DocId 11) and the journal vouchers of
// its discount, tax, add-other and less-other (DocId 69 by LinkId).
void returnPostings(qint32 spId, TradeLinks* links) {
    QSqlQuery q;
    if (!db::select(db::cnYear,
                    QStringLiteral("Select File1.File1Id, File1.DocId, File1.LinkId from MdlsDefM, "
                                   "File1 where MdlsDefM.MdlId = 2 And MdlsDefM.EngnId = 1 And "
                                   "MdlsDefM.MdlFrTrnId = ? And File1.File1Id = "
                                   "MdlsDefM.EngnFrTrnId order by MdlsDefM.MdlDefMId"),
                    {spId}, &q))
        return;
    // An id whose posting is not found keeps the value it came in with, 0 for a fresh TradeLinks.
    // Rows come in MdlDefMId order, so if two share a role the later one stays.
    while (q.next()) {
        const qint32 id = q.value(0).toInt();
        const QString docId = q.value(1).toString().trimmed();
        if (docId == QLatin1String("11")) links->file1Id = id;
        if (docId != QLatin1String("69")) continue;
        // LinkId tells the four vouchers apart, since they share DocId 69: a row with 69 and
        // LinkId 7 sets file1IdTax, for instance. Other numbers are passed over.
        switch (q.value(2).toInt()) {
            case 6:
                links->file1IdDisc = id;
                break;
            case 7:
                links->file1IdTax = id;
                break;
            case 8:
                links->file1IdAO = id;
                break;
            case 9:
                links->file1IdLO = id;
                break;
            default:
                break;
        }
    }
}

// What is looked up depends on the kind: a quotation has no links and keeps all zeros, a challan
// gets its stock link alone, an invoice adds one posting. A return fills the file1 ids from its
// several postings, and its actLinkId stays 0.
void readLinks(TradeKind kind, qint32 spId, TradeLinks* links) {
    if (kind == TradeKind::Quotation) return;
    links->stkLinkId = linkId(spId, 2, &links->sf1Id);
    if (kind == TradeKind::Invoice) links->actLinkId = linkId(spId, 1, &links->file1Id);
    if (kind == TradeKind::Return) returnPostings(spId, links);
}

// The invoice shows the account kept in CNTId; an old invoice without one
// shows Act1Id and keeps it there from now on.
qint32 partyShown(TradeKind kind, const QSqlRecord& sp) {
    const qint32 act1 = sp.value(QStringLiteral("Act1Id")).toInt();
    if (kind != TradeKind::Invoice) return act1;
    const qint32 cnt = sp.value(QStringLiteral("CNTId")).toInt();
    if (cnt > 0) return cnt;
    // This writes to the year file during a load. If the update fails, Act1Id is still shown and
    // CNTId stays as it was, so the next load comes through here again. The record in sp is not
    // changed.
    db::exec(db::cnYear, QStringLiteral("Update SP set CNTId = ? where SPId = ?"),
             {act1, sp.value(QStringLiteral("SPId"))});
    return act1;
}

// Ten characters are the date part of an ISO text: "2024-04-01T00:00:00" gives 1 April 2024. An
// empty value gives an invalid date.
QDate dateOf(const QVariant& stored) {
    return QDate::fromString(stored.toString().left(10), Qt::ISODate);
}

}  // namespace

db::Result ReadProductList(qint16 newId, QList<TradeListItem>* items) {
    return readList(
        db::cnMst,
        QStringLiteral("Select PrdName, PrdId from PrdMst where NewId = ? order by PrdName"),
        {newId}, items);
}

// The group's type decides, not the account itself, and it is compared in upper case, so a group
// stored as "Prty" counts too.
db::Result ReadPartyList(qint16 newId, QList<TradeListItem>* items) {
    return readList(db::cnMst,
                    QStringLiteral("Select ActName, ActId from ActMst where NewId = ? and ActGrpId "
                                   "in (Select ActGrpId from ActGrpMst where upper(ActGrpType) in "
                                   "('ASST', 'LIAB', 'EMPY', 'PRTY', 'CASH')) order by ActName"),
                    {newId}, items);
}

db::Result ReadSalesAccountList(qint16 newId, QList<TradeListItem>* items) {
    return readList(db::cnMst,
                    QStringLiteral("Select ActName, ActId from ActMst where NewId = ? and ActGrpId "
                                   "in (Select ActGrpId from ActGrpMst where upper(ActGrpType) = "
                                   "'SALE') order by ActName"),
                    {newId}, items);
}

db::Result ReadUnitList(QList<TradeListItem>* items) {
    return readList(db::cnMst,
                    QStringLiteral("Select UnitSName, UnitId from UnitMst order by UnitSName"), {},
                    items);
}

// The order matters beyond the combo: the first entry, VAT, is the name shown for a line whose
// stored tax type is not in this list. The ids are not positions, so S.T. is 10 although it stands
// last.
QList<TradeListItem> LineTaxTypes() {
    return {{QStringLiteral("VAT"), 1}, {QStringLiteral("CST"), 2},  {QStringLiteral("LST"), 3},
            {QStringLiteral("RST"), 4}, {QStringLiteral("URD"), 11}, {QStringLiteral("S.T."), 10}};
}

QString LineTaxName(qint32 id, const QString& otherwise) {
    for (const TradeListItem& item : LineTaxTypes())
        if (item.id == id) return item.text;
    return otherwise;
}

// The settings come from two places: Ext1 is kept per NewId and OldId in the settings database,
// while the rate method is a company option read by NewId alone. A missing NewRes1 is treated as
// an empty text.
ChallanSettings ReadChallanSettings(qint16 newId, qint16 oldId) {
    ChallanSettings s;
    s.ext1 = core::GetScalar(QLatin1String(db::cnSet),
                             QStringLiteral("Select Ext1 from FormDef where FormName = "
                                            "'frmSalBilNew' and NewId = ? and OldId = ?"),
                             {newId, oldId})
                 .toString();
    s.rateDecimals = core::OptionNumberAt(s.ext1, 17);
    const QString newRes1 =
        core::ReadOptionString(core::OptionString::NewRes1, newId).value_or(QString());
    s.rateMethod = core::OptionNumberAt(newRes1, 22);
    return s;
}

// Each position is tested on its own, so one option text can call for anything from no message to
// all four.
QStringList ChallanSettingMessages(const QString& ext1) {
    const QString discountMenu = QStringLiteral(
        "Please go the menu 'Utilities\\Entry Form Settings' and select 'Discount "
        "options'");
    QStringList messages;
    if (core::OptionNumberAt(ext1, 2) <= 0)
        messages << QStringLiteral(
                        "You have not defined that how the discount is to be calculated.") +
                        discountMenu;
    if (core::OptionNumberAt(ext1, 4) <= 0)
        messages << QStringLiteral(
                        "You had not defined where you want tax, in footer or in products.") +
                        discountMenu;
    if (core::OptionNumberAt(ext1, 5) == 0)
        messages << QStringLiteral("You have not defined Free Qty should be given or not.") +
                        QStringLiteral(
                            "Please go the menu 'Utilities\\Entry Form Settings' and "
                            "select 'Free Qty Option'");
    if (core::OptionNumberAt(ext1, 10) == 0)
        messages << QStringLiteral("You have not defined Exempted Rate should be or not.") +
                        QStringLiteral(
                            "Please go the menu 'Utlities\\Entry Form Settings' and "
                            "select 'Exempted Rate Option'");
    return messages;
}

FooterCaptions ReadFooterCaptions(qint16 newId, qint16 docId) {
    FooterCaptions captions;
    QSqlQuery q;
    // Selecting every column lets the read succeed on a CapSet table that lacks the caption
    // columns; naming them in the SQL would make it fail.
    if (!db::select(db::cnSet, QStringLiteral("Select * from CapSet where NewId = ? And DocId = ?"),
                    {newId, docId}, &q) ||
        !q.next())
        return captions;
    // A settings file without these captions keeps the designed ones.
    const QSqlRecord row = q.record();
    if (!row.contains(QStringLiteral("FldCap3")) || !row.contains(QStringLiteral("FldCap4")))
        return captions;
    // Set only once both columns are known to exist, so found also covers a failed read, a missing
    // row and an older table layout. A caption stored blank still counts as found.
    captions.found = true;
    captions.addOther = row.value(QStringLiteral("FldCap3")).toString();
    captions.lessOther = row.value(QStringLiteral("FldCap4")).toString();
    return captions;
}

AccountText AccountOf(qint32 actId) {
    AccountText text;
    account(actId, &text.code, &text.name);
    return text;
}

// Several documents can share the latest date; the highest SPId among them then decides.
QString LatestPrefix(qint16 newId, qint16 oldId, qint16 docId, db::Result* result) {
    return firstValue(db::cnYear,
                      QStringLiteral("Select DocPref from SP where NewId = ? And OldId = ? And "
                                     "DocId = ? order by DocDate Desc, SPId Desc limit 1"),
                      {newId, oldId, docId}, result)
        .toString();
}

// The exists test skips headers without lines, matching LoadTradeDoc, which reports such a
// document as not found. Prefixes match regardless of case and outer blanks, so " ab" finds "AB",
// and the lowest SPId wins among duplicates.
qint32 FindTradeDoc(qint16 newId, qint16 oldId, qint16 docId, const QString& prefix, qint64 number,
                    db::Result* result) {
    return firstValue(db::cnYear,
                      QStringLiteral("Select SP.SPId from SP where NewId = ? and OldId = ? and "
                                     "DocId = ? and upper(trim(DocPref)) = upper(trim(?)) and "
                                     "DocNo = ? and exists (Select 1 from SPDet where SPDet.SPId "
                                     "= SP.SPId) order by SP.SPId limit 1"),
                      {newId, oldId, docId, prefix, number}, result)
        .toInt();
}

// Lines are appended to the list without clearing it, so the caller passes an empty one. The
// result covers the SPDet read alone; a product or unit that can't be read shows as an empty text.
db::Result ReadSavedLines(const QSqlRecord& sp, bool withStock, QList<SavedLine>* lines) {
    QSqlQuery q;
    const db::Result run =
        db::select(db::cnYear, QStringLiteral("Select * from SPDet where SPId = ? order by SrNo"),
                   {sp.value(QStringLiteral("SPId"))}, &q);
    if (!run) return run;
    const QDate date = dateOf(sp.value(QStringLiteral("DocDate")));
    const qint16 newId = static_cast<qint16>(sp.value(QStringLiteral("NewId")).toInt());
    const qint16 oldId = static_cast<qint16>(sp.value(QStringLiteral("OldId")).toInt());
    while (q.next()) {
        SavedLine line;
        line.det = q.record();
        const qint32 prdId = line.det.value(QStringLiteral("PrdId")).toInt();
        line.prdCode = prdCodeOf(prdId);
        line.prdName = prdNameOf(prdId);
        line.unitName = unitNameOf(line.det.value(QStringLiteral("UnitId")).toInt());
        // Costs one stock calculation per line; when skipped, stock stays 0.
        if (withStock) line.stock = closingStock(prdId, date, newId, oldId);
        lines->append(line);
    }
    return run;
}

SavedTradeDoc LoadTradeDoc(TradeKind kind, qint32 spId, db::Result* result) {
    SavedTradeDoc saved;
    QSqlQuery q;
    db::Result run =
        db::select(db::cnYear, QStringLiteral("Select * from SP where SPId = ?"), {spId}, &q);
    db::passOn(result, run);
    // A missing header is not a failure: found stays false while result reports success.
    if (!run || !q.next()) return saved;
    saved.sp = q.record();
    // A kind whose profile gives the stock field no column has it below 0, and the stock is then
    // not calculated.
    run = ReadSavedLines(saved.sp, ProfileOf(kind).col[fStock] >= 0, &saved.lines);
    db::passOn(result, run);
    if (!run) return saved;
    saved.found = !saved.lines.isEmpty();
    // Leaving here keeps the link reads, and the CNTId update in partyShown, from running for a
    // header without lines.
    if (!saved.found) return saved;
    readLinks(kind, spId, &saved.links);
    saved.partyId = partyShown(kind, saved.sp);
    account(saved.partyId, &saved.partyCode, &saved.partyName);
    account(saved.sp.value(QStringLiteral("Act2Id")).toInt(), &saved.saleActCode,
            &saved.saleActName);
    return saved;
}

// Stored quantities, rates and tax values are shown as saved, while amount and total are worked
// out again. Cells must be filled in this order, because the total is taken from cells set before
// it.
void ShowSavedLines(TradeDocument& doc, const QList<SavedLine>& lines, int rateDecimals) {
    const auto amt = [](double v) { return core::FmtAmt(v, 0); };
    doc.lines.clear();
    for (const SavedLine& saved : lines) {
        doc.appendRow();
        // The appended row is the last one, so the count is also its number.
        const int row = doc.rowCount();
        const QSqlRecord& d = saved.det;
        const double qty = d.value(QStringLiteral("Qty")).toDouble();
        const double rate = d.value(QStringLiteral("Rate")).toDouble();
        const bool challan = doc.kind() == TradeKind::Challan;
        doc.setCellAt(row, 0, d.value(QStringLiteral("SrNo")).toString());
        doc.setCell(row, fCode, saved.prdCode);
        doc.setCell(row, fName, saved.prdName);
        doc.setCell(row, fStock, amt(saved.stock));
        // A quotation's quantity shows without amount formatting, so 2.5 stays "2.5" and 10 stays
        // "10".
        doc.setCell(row, fQty,
                    doc.kind() == TradeKind::Quotation ? QString::number(qty) : amt(qty));
        doc.setCell(row, fUnit, saved.unitName);
        doc.setCell(row, fRate, challan ? RateText(rate, rateDecimals) : amt(rate));
        doc.setCell(row, fAmount, amt(qty * rate));
        doc.setCell(row, fDiscRate, amt(d.value(QStringLiteral("Disc1Rate")).toDouble()));
        doc.setCell(row, fDiscVal, amt(d.value(QStringLiteral("Disc1Val")).toDouble()));
        doc.setCell(row, fTaxRate, amt(d.value(QStringLiteral("Disc2Rate")).toDouble()));
        doc.setCell(row, fTaxVal, amt(d.value(QStringLiteral("Disc2Val")).toDouble()));
        // Only the first two characters of PrdExt5 are the tax type id, which is enough for the
        // two-digit ids 10 and 11; what follows them is ignored.
        const qint32 taxType = static_cast<qint32>(
            core::NumVal(d.value(QStringLiteral("PrdExt5")).toString().left(2)));
        doc.setCell(row, fTaxTypeId, QString::number(taxType));
        // An unknown type shows the name VAT, but the id cell keeps the stored number: type 0
        // shows as VAT with id 0.
        doc.setCell(row, fTaxName, LineTaxName(taxType, LineTaxTypes().first().text));
        // Works on the cells, so the total agrees with the formatted figures on screen. Amount
        // 1000, discount 50 and tax 95 give 950, or 1045 when the profile counts tax in the total.
        double total = doc.num(row, fAmount) - doc.num(row, fDiscVal);
        if (doc.profile().taxInTotal) total += doc.num(row, fTaxVal);
        doc.setCell(row, fTotal, amt(total));
        doc.setCell(row, fPrdId, d.value(QStringLiteral("PrdId")).toString());
        doc.setCell(row, fUnitId, d.value(QStringLiteral("UnitId")).toString());
    }
    // Runs for an empty list too, so the grid has its entry row in every case.
    doc.appendRow();
}

ProductFacts ReadProductFacts(qint32 prdId, const LineContext& c) {
    ProductFacts p;
    p.prdId = prdId;
    QVariantList row;
    db::selectFirstRow(QLatin1String(db::cnMst),
                       QStringLiteral("Select PrdCode, PrdName, PrdUnit1Id from PrdMst where "
                                      "PrdId = ?"),
                       {prdId}, &row);
    // When the product is not found, code, name and unit keep their defaults, but the stock and
    // rate below are still read for the id.
    if (row.size() == 3) {
        p.code = row[0].toString();
        p.name = row[1].toString();
        p.unitId = row[2].toInt();
    }
    p.unitName = p.unitId > 0 ? unitNameOf(p.unitId) : QString();
    if (c.withStock) p.stock = closingStock(prdId, c.docDate, c.newId, c.oldId);
    // The default rate path returns here, so discount, tax and fromQuotation keep the defaults of
    // ProductFacts.
    if (!c.lastQuotation) {
        p.rate = core::GetDefaultRate(c.rateDate, prdId, c.partyId, c.rateKind, 0, 0);
        return p;
    }
    // The field number picks the value to fetch: 2 the rate, 4 the discount rate, 6 the tax rate
    // and 11 the tax type. Each is a separate lookup for the same product and party.
    const auto last = [&](int field) {
        return core::GetLastDocVal(QLatin1String(db::cnYear), prdId, 77, c.newId, c.oldId, 0, field,
                                   c.partyId, QString());
    };
    // Set before any value is read, so it tells which path was taken, not that a quotation was
    // found.
    p.fromQuotation = true;
    p.rate = last(2);
    p.discRate = last(4);
    p.taxRate = last(6);
    p.taxTypeId = static_cast<qint32>(last(11));
    p.taxName = LineTaxName(p.taxTypeId, LineTaxTypes().first().text);
    return p;
}

// The sort puts a short name match first, since a true comparison ranks above a false one: for
// "box", a unit with the short name BOX wins over one that is merely named Box. The name is bound
// three times, once for each placeholder, folded to match Ucase in the SQL.
qint32 FindUnit(const QString& name, db::Result* result) {
    return firstValue(db::cnMst,
                      QStringLiteral("Select UnitId from UnitMst where Ucase(trim(UnitSName)) = ? "
                                     "or Ucase(trim(UnitName)) = ? order by "
                                     "Ucase(trim(UnitSName)) = ? desc limit 1"),
                      {db::FoldCase(name.trimmed()), db::FoldCase(name.trimmed()),
                       db::FoldCase(name.trimmed())},
                      result)
        .toInt();
}

}  // namespace sales::trade
