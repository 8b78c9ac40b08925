/*
 * Turns a trade document into rows: the SP header, the SF1 stock header, the SPDet and SF2 lines
 * and a quotation's SPTerm terms. A new header row is inserted with just its key, prefix and
 * number and then filled by UpdateRow from a list of column names and values, so new and edited
 * documents share the same update. For SP that list is the common columns followed by those of the
 * document's kind. No transaction is opened here: the caller must hold one, because new keys are
 * taken from the highest key in the table, and must roll it back when a failure is returned.
 */
#include "sales/trade/trade_save_rows.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariant>

#include "core/clock.h"
#include "core/context.h"
#include "core/doc_numbering.h"
#include "core/footer_boxes.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"
#include "sales/save_sql.h"

namespace sales::trade {

namespace db = platform::db;
namespace vb = platform::vb;
using save_sql::Run;

namespace {

const QString kYear = QLatin1String(db::cnYear);
// The sales side of challans and quotations, whose columns do not use the header's salesActId.
constexpr qint32 kDefaultSalesGroup = 6, kDefaultSalesAccount = 2;

using Columns = QList<QPair<QString, QVariant>>;

QString stored(const QDate& date) {
    return vb::StoredDate(date);
}

// The freight type as stored: "1" To Pay, "2" Paid; not written otherwise.
void addFreightType(Columns& columns, const QString& shown) {
    // The comparison is exact. With any other text the column is left out of the update, so an
    // edited document keeps the freight type stored earlier.
    if (shown == QLatin1String("To Pay")) columns << qMakePair(QStringLiteral("FreightType"), "1");
    if (shown == QLatin1String("Paid")) columns << qMakePair(QStringLiteral("FreightType"), "2");
}

// The columns every kind writes the same way.
Columns commonColumns(const TradeSaveRequest& request) {
    // A column named here must not be named again in a kind's own list, because WriteTradeHeader
    // joins the two into one update.
    const core::WorkingContext& c = core::ctx();
    const QString today = stored(core::Today());
    return {{"NewId", c.intNewId},
            {"OldId", c.intOldId},
            {"DocId", request.doc->profile().docId},
            {"DocDate", stored(request.header.docDate)},
            {"IssDate", today},
            {"IssTime", "00:00"},
            {"RemvDate", today},
            {"RemvTime", "00:00"},
            {"DocRmk", request.header.narration},
            {"File1Id", 0},
            {"VehNo", ""},
            {"LRNo", ""},
            {"LRDate", today}};
}

// The document-level amounts as the footer boxes show them; zero for the
// kinds without them.
Columns footerColumns(const TradeDocument& doc, bool charges) {
    const core::FooterBoxes& f = doc.footer;
    // With charges false, as for the challan, tax, add-other and less-other are stored as 0
    // whatever the boxes hold, while the discount is stored in either case.
    const auto value = [&](int box) { return charges ? f.num(box) : 0.0; };
    return {{"DiscRate", f.num(core::fbDiscRate)},
            {"DiscVal", f.num(core::fbDiscVal)},
            {"STaxRate", value(core::fbSTaxRate)},
            {"STaxVal", value(core::fbSTaxVal)},
            {"SurRate", 0},
            {"SurVal", 0},
            {"TOTRate", 0},
            {"TOTVal", 0},
            {"AddOthRate", value(core::fbAORate)},
            {"AddOthVal", value(core::fbAOVal)},
            {"LessOthRate", value(core::fbLORate)},
            {"LessOthVal", value(core::fbLOVal)},
            {"AmtRct", 0}};
}

// For a cash invoice Act1Id is the cash account and the party survives in CNTId alone; for a
// credit invoice both hold the party. LinkId is not in the list, so an edited invoice keeps the
// value it has. A failed group lookup is reported through r, and the caller must test it before
// using the columns.
Columns invoiceColumns(const TradeSaveRequest& request, db::Result* r) {
    const TradeHeader& h = request.header;
    const qint32 party = h.cash ? kTradeCashAccount : h.partyId;
    const qint32 partyGroup = h.cash ? kTradeCashGroup : save_sql::GroupOfAccount(party, r);
    Columns columns = {{"Grp1Id", partyGroup},
                       {"Act1Id", party},
                       {"Grp2Id", save_sql::GroupOfAccount(h.salesActId, r)},
                       {"Act2Id", h.salesActId},
                       {"CNTId", h.partyId},
                       {"DueDays", h.dueDays},
                       {"DcNo", h.dcNo},
                       {"DcDate", stored(h.dcDate)},
                       {"PONo", h.orderNo},
                       {"PODate", stored(h.orderDate)},
                       {"DispThrough", h.dispThrough},
                       {"DispDocNo", h.dispDocNo},
                       {"DispDocDate", stored(h.dispDocDate)},
                       {"Destination", h.destination},
                       {"TermsDelevary", h.termsDelevary},
                       {"BillNo", ""},
                       {"BillDate", stored(core::Today())},
                       {"STaxType", QString::number(h.taxType)},
                       {"RoundUp", vb::Val(request.doc->totals.round)},
                       {"FreightVal", h.freightVal},
                       {"TPTName", h.dispThrough},
                       {"UpStk", h.noStockUpdate ? "2" : "1"},
                       {"SttsId", core::ctx().strSttsId},
                       {"DCGRN", h.dcSpId}};
    addFreightType(columns, h.freightType);
    return columns + footerColumns(*request.doc, true);
}

// Columns the return has no use for are written as empty text, 0 or today's date, so an edited row
// keeps no old values in them. Unlike the invoice it always stores UpStk "1", and FreightType is
// cleared instead of being left out.
Columns returnColumns(const TradeSaveRequest& request, db::Result* r) {
    const TradeHeader& h = request.header;
    const QString today = stored(core::Today());
    const qint32 partyGroup = save_sql::GroupOfAccount(h.partyId, r);
    const Columns columns = {{"Grp1Id", partyGroup},
                             {"Act1Id", h.partyId},
                             {"Grp2Id", save_sql::GroupOfAccount(h.salesActId, r)},
                             {"Act2Id", h.salesActId},
                             {"CNTId", 0},
                             {"DueDays", h.dueDays},
                             {"DcNo", ""},
                             {"DcDate", today},
                             {"PONo", ""},
                             {"PODate", today},
                             {"DispThrough", ""},
                             {"DispDocNo", ""},
                             {"DispDocDate", today},
                             {"Destination", ""},
                             {"TermsDelevary", ""},
                             {"BillNo", h.billNo},
                             {"BillDate", stored(h.billDate)},
                             {"STaxType", QString::number(h.taxType)},
                             {"LinkId", 0},
                             {"FreightType", ""},
                             {"RoundUp", 0},
                             {"FreightVal", 0},
                             {"TPTName", ""},
                             {"SttsId", core::ctx().strSttsId},
                             {"UpStk", "1"},
                             {"DCGRN", 0}};
    return columns + footerColumns(*request.doc, true);
}

// The challan takes its party from the header but its sales side from the two default constants.
// STaxType is stored empty and the footer is written without charges, so tax appears on its lines
// and not in its header amounts.
Columns challanColumns(const TradeSaveRequest& request, db::Result* r) {
    const TradeHeader& h = request.header;
    const qint32 partyGroup = save_sql::GroupOfAccount(h.partyId, r);
    Columns columns = {{"Grp1Id", partyGroup},
                       {"Act1Id", h.partyId},
                       {"Grp2Id", kDefaultSalesGroup},
                       {"Act2Id", kDefaultSalesAccount},
                       {"CNTId", 0},
                       {"DueDays", h.dueDays},
                       {"DcNo", ""},
                       {"DcDate", stored(core::Today())},
                       {"PONo", h.orderNo},
                       {"PODate", stored(h.orderDate)},
                       {"DispThrough", h.dispThrough},
                       {"DispDocNo", h.dispDocNo},
                       {"DispDocDate", stored(h.dispDocDate)},
                       {"Destination", h.destination},
                       {"TermsDelevary", h.termsDelevary},
                       {"BillNo", h.billNo},
                       {"BillDate", stored(h.billDate)},
                       {"STaxType", ""},
                       {"RoundUp", vb::Val(request.doc->totals.round)},
                       {"FreightVal", h.freightVal},
                       {"TPTName", h.dispThrough},
                       {"SttsId", core::ctx().strSttsId},
                       {"UpStk", "1"},
                       {"LinkId", 0},
                       {"DCGRN", 0}};
    addFreightType(columns, h.freightType);
    return columns + footerColumns(*request.doc, false);
}

// The quotation leaves CNTId, STaxType, AmtRct, LinkId, SttsId, UpStk and
// DCGRN as they are.
Columns quotationColumns(const TradeSaveRequest& request, db::Result* r) {
    const TradeHeader& h = request.header;
    const QString today = stored(core::Today());
    const qint32 partyGroup = save_sql::GroupOfAccount(h.partyId, r);
    // LocId is written for this kind alone among the four column lists.
    Columns columns = {{"Grp1Id", partyGroup},
                       {"Act1Id", h.partyId},
                       {"Grp2Id", kDefaultSalesGroup},
                       {"Act2Id", kDefaultSalesAccount},
                       {"DueDays", ""},
                       {"DcNo", ""},
                       {"DcDate", today},
                       {"PONo", ""},
                       {"PODate", today},
                       {"DispThrough", ""},
                       {"DispDocNo", ""},
                       {"DispDocDate", today},
                       {"Destination", ""},
                       {"TermsDelevary", ""},
                       {"BillNo", h.billNo},
                       {"BillDate", stored(h.billDate)},
                       {"RoundUp", 0},
                       {"FreightType", "0"},
                       {"FreightVal", 0},
                       {"TPTName", ""},
                       {"LocId", core::ctx().intLocId}};
    // The amounts are zeroed by name instead of through footerColumns, which would also write
    // AmtRct and the discount shown in the footer.
    for (const char* amount :
         {"DiscRate", "DiscVal", "STaxRate", "STaxVal", "SurRate", "SurVal", "TOTRate", "TOTVal",
          "AddOthRate", "AddOthVal", "LessOthRate", "LessOthVal"})
        columns << qMakePair(QString::fromLatin1(amount), QVariant(0));
    return columns;
}

// What a line keeps beyond its product, quantity, rate and discount.
struct LineExtras {
    // The line's tax. It ends up in SPDet's Disc2Rate and Disc2Val, with the tax type id in
    // PrdExt5.
    double taxRate = 0, taxVal = 0;
    QString taxTypeId;
    QString blank;  // RetlCode, RgEntNo, RgPgNo, PrdExt3, PrdExt4
};

// The retail tests come first, so a retail line never reaches the switch on kind. Lines of a plain
// invoice or return carry no tax, because those kinds store it in the header's STaxRate and
// STaxVal. QString("") is used on purpose: a default QString is null, not just empty.
LineExtras extrasOf(const TradeDocument& doc, int row, bool retail) {
    if (retail && doc.profile().taxInTotal)  // the retail return's line tax
        return {doc.num(row, fTaxRate), doc.num(row, fTaxVal), doc.cell(row, fTaxTypeId).trimmed(),
                QString("")};
    if (retail) return {0, 0, QString(""), QString("")};
    switch (doc.kind()) {
        case TradeKind::Challan:
            return {doc.num(row, fTaxRate), doc.num(row, fTaxVal),
                    doc.cell(row, fTaxTypeId).trimmed(), QString("")};
        // Same tax fields as the challan, but the unused text columns get a single space instead
        // of empty text.
        case TradeKind::Quotation:
            return {doc.num(row, fTaxRate), doc.num(row, fTaxVal),
                    doc.cell(row, fTaxTypeId).trimmed(), QStringLiteral(" ")};
        default:
            return {0, 0, QString(""), QString("")};
    }
}

}  // namespace

// Sets the columns of one row, by their names as the table has them.
db::Result UpdateRow(const QString& table, const QString& key, qint64 id,
                     const RowColumns& columns) {
    // Two columns A and B give "Update SP set A = ?, B = ? where SPId = ?". Values are bound, but
    // table, key and column names become part of the statement, so they must come from the code
    // and not from input. The list must not be empty, or the statement has nothing to set.
    QStringList sets;
    QVariantList values;
    for (const auto& [column, value] : columns) {
        sets << column + QStringLiteral(" = ?");
        values << value;
    }
    // Bound last to match the placeholder in the where clause, which follows those of the columns.
    values << id;
    return Run(kYear,
               QStringLiteral("Update %1 set %2 where %3 = ?").arg(table, sets.join(", "), key),
               values);
}

// Rows count from 1. Only the last row is tested for a product: five rows with an empty fifth give
// 4, but an empty row further up is still counted and written.
int TradeLineCount(const TradeDocument& doc) {
    const int rows = doc.rowCount();
    return doc.hasProduct(rows) ? rows : rows - 1;
}

// Finds or creates the SP row the rest of the save refers to. An edited document keeps the prefix
// and number stored in its row, and what was typed is ignored. A new one gets its key and number
// here and is inserted almost empty; WriteTradeHeader fills in the rest.
db::Result OpenHeaderRow(qint16 docId, const TradeHeader& typed, bool newDoc, qint32 spId,
                         HeaderRow* row) {
    db::Result r;
    if (!newDoc) {
        QVariantList found;
        r = db::selectFirstRow(
            kYear, QStringLiteral("Select DocPref, DocNo from SP where SPId = ?"), {spId}, &found);
        if (!r) return r;
        // The query worked but the row is gone. The flag lets the caller tell this from a database
        // failure.
        if (found.isEmpty()) {
            row->deletedElsewhere = true;
            db::DbError error;
            error.description =
                QStringLiteral("Can't save. Somebody else has deleted this record.");
            return error;
        }
        *row = {spId, found[0].toString(), found[1].toLongLong(), false};
        return {};
    }
    row->spId = static_cast<qint32>(
        save_sql::NextKey(kYear, QStringLiteral("Select Max(SPId) from SP"), &r));
    if (!r) return r;
    const core::WorkingContext& c = core::ctx();
    row->docPref = typed.docPrefix.isNull() ? QString("") : typed.docPrefix;
    // The series is looked up with the prefix trimmed and in upper case, so " ab" and "AB" share
    // one run of numbers, while the row stores the prefix as typed.
    const core::DocSeries series{c.intNewId, c.intOldId, docId, row->docPref.trimmed().toUpper()};
    const core::SeriesNumber number = core::NextDocNo(series, typed.docNo);
    if (!number.result) return number.result;
    // If 12 was typed but is taken and the next free number is 15, the document is saved as 15;
    // the caller has to show this number, not the typed one.
    row->docNo = number.taken ? number.next : typed.docNo;
    return Run(kYear, QStringLiteral("Insert into SP (SPId, DocPref, DocNo) values (?, ?, ?)"),
               {row->spId, row->docPref, row->docNo});
}

db::Result WriteTradeHeader(const TradeSaveRequest& request, qint32 spId) {
    db::Result r;
    Columns columns;
    switch (request.doc->kind()) {
        case TradeKind::Invoice:
            columns = invoiceColumns(request, &r);
            break;
        case TradeKind::Return:
            columns = returnColumns(request, &r);
            break;
        case TradeKind::Challan:
            columns = challanColumns(request, &r);
            break;
        case TradeKind::Quotation:
            columns = quotationColumns(request, &r);
            break;
    }
    // The column lists were built with whatever the group lookups returned, so a failed lookup
    // must stop the save before they are written.
    if (!r) return r;
    return UpdateRow(QStringLiteral("SP"), QStringLiteral("SPId"), spId,
                     commonColumns(request) + columns);
}

// Makes sure there is an SF1 row and brings it up to date. An id of 0, or one whose row no longer
// exists, leads to a new row whose key is put into *sf1Id. That happens before the insert, so
// after a failure the caller must discard the id. An existing row keeps its prefix and number,
// which do not change when a document is edited.
db::Result WriteStockHeader(const StockHeader& header, qint32* sf1Id) {
    db::Result r;
    if (!save_sql::RowExists(kYear, QStringLiteral("SF1"), QStringLiteral("SF1Id"), *sf1Id, &r)) {
        // A false answer can mean either no row or a failed query; without this test a failure
        // would go on to create a second header.
        if (!r) return r;
        *sf1Id = static_cast<qint32>(
            save_sql::NextKey(kYear, QStringLiteral("Select Max(SF1Id) from SF1"), &r));
        if (!r) return r;
        r = Run(kYear, QStringLiteral("Insert into SF1 (SF1Id, DocPrefix, DocNo) values (?, ?, ?)"),
                {*sf1Id, header.docPref, header.docNo});
        if (!r) return r;
    }
    const core::WorkingContext& c = core::ctx();
    Columns columns = {{"NewId", c.intNewId},
                       {"OldId", c.intOldId},
                       {"DocId", header.docId},
                       {"DocDate", stored(header.docDate)},
                       {"PartyId", header.partyId}};
    // The status is written as a number here, while SP receives the same setting as text.
    if (header.writesStatus)
        columns << qMakePair(QStringLiteral("SttsId"), QVariant(c.strSttsId.toInt()));
    return UpdateRow(QStringLiteral("SF1"), QStringLiteral("SF1Id"), *sf1Id, columns);
}

// Removes the stock header and its lines and sets the id to 0, also when there was nothing to
// remove. The later line steps take 0 as the sign to leave SF2 alone.
db::Result DeleteStock(qint32* sf1Id) {
    if (*sf1Id > 0) {
        if (db::Result r = Run(kYear, QStringLiteral("Delete from SF1 where SF1Id = ?"), {*sf1Id});
            !r)
            return r;
        if (db::Result r = Run(kYear, QStringLiteral("Delete from SF2 where SF1Id = ?"), {*sf1Id});
            !r)
            return r;
    }
    *sf1Id = 0;
    return {};
}

// Adds the document's lines without removing earlier ones, so an edited document's must be gone
// already. With an sf1Id of 0 or less just the SPDet rows are written. The retail flag and the
// afterLine hook in how let another caller vary the line without repeating this loop.
db::Result WriteTradeLines(const TradeDocument& doc, qint32 spId, qint32 sf1Id,
                           const LineWriting& how) {
    db::Result r;
    // Read once: the transaction holds the database, so no one else adds rows.
    qint64 detId = save_sql::NextKey(kYear, QStringLiteral("Select Max(SPDetId) from SPDet"), &r);
    if (!r) return r;
    qint64 sf2Id = save_sql::NextKey(kYear, QStringLiteral("Select Max(SF2Id) from SF2"), &r);
    if (!r) return r;
    // Takes 18 bound values: 13 up to Disc2Val, then five from RgEntNo to PrdExt5 after the two
    // fixed zeros. The order of the list below must follow the column order exactly.
    const QString addLine = QStringLiteral(
        "Insert into SPDet (SPDetId, SPId, SrNo, PrdId, Qty, UnitId, Rate, MRPRate, RetlCode, "
        "Disc1Rate, Disc1Val, Disc2Rate, Disc2Val, ExRate, ExPUnit, RgEntNo, RgPgNo, PrdExt3, "
        "PrdExt4, PrdExt5, Qty1, Qty2, Qty3, Qty4) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "0, 0, ?, ?, ?, ?, ?, 0, 0, 0, 0)");
    const QString addStock = QStringLiteral(
        "Insert into SF2 (SF2Id, SF1Id, SrNo, PrdId, Qty, UnitId, Rate) values (?, ?, ?, ?, ?, ?, "
        "?)");
    for (int row = 1; row <= TradeLineCount(doc); ++row) {
        const double srNo = vb::Val(doc.cellAt(row, 0));
        const qint32 prdId = static_cast<qint32>(doc.num(row, fPrdId));
        const qint32 unitId = static_cast<qint32>(doc.num(row, fUnitId));
        const LineExtras x = extrasOf(doc, row, how.retail);
        const qint64 lineId = detId++;
        // taxRate and taxVal land in Disc2Rate and Disc2Val. The retail code and MRP are stored
        // for retail lines; others get the blank text and 0.
        r = Run(kYear, addLine,
                {lineId, spId, srNo, prdId, doc.num(row, fQty), unitId, doc.num(row, fRate),
                 how.retail ? doc.num(row, fMrp) : 0.0, how.retail ? doc.cell(row, fCode) : x.blank,
                 doc.num(row, fDiscRate), doc.num(row, fDiscVal), x.taxRate, x.taxVal, x.blank,
                 x.blank, x.blank, x.blank, x.taxTypeId});
        if (!r) return r;
        // The hook is optional. It runs once the SPDet row exists, so it can refer to lineId, and
        // before the line's stock row; a failure from it stops the remaining lines.
        if (how.afterLine) r = how.afterLine(row, lineId);
        if (!r) return r;
        // Skips before sf2Id is advanced, so stock keys are used up just for rows that are really
        // written.
        if (sf1Id <= 0) continue;
        r = Run(kYear, addStock,
                {sf2Id++, sf1Id, srNo, prdId, doc.num(row, fQty), unitId, doc.num(row, fRate)});
        if (!r) return r;
    }
    return {};
}

// The terms are replaced as a whole, so an empty list leaves the quotation with none.
db::Result WriteQuotationTerms(qint32 spId, const QList<TradeTerm>& terms) {
    if (db::Result r = Run(kYear, QStringLiteral("Delete from SPTerm where SPId = ?"), {spId}); !r)
        return r;
    db::Result r;
    qint64 key = save_sql::NextKey(kYear, QStringLiteral("Select max(SPTermId) from SPTerm"), &r);
    for (const TradeTerm& term : terms) {
        // Catches a failed key lookup on the first pass and a failed insert on later ones. With no
        // terms, or after the last insert, the final return reports the failure instead.
        if (!r) return r;
        r = Run(kYear,
                QStringLiteral("Insert into SPTerm (SPTermId, SPId, TermId, TermVal) values (?, ?, "
                               "?, ?)"),
                {key++, spId, term.termId, term.value.isNull() ? QString("") : term.value});
    }
    return r;
}

}  // namespace sales::trade
