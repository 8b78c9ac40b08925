/*
 * Turns the writes that follow a saved document into flat lists of values and, later, back into
 * writes. The Add functions queue a step in a Pending as a database, a kind and its values;
 * BuiltInWriters maps the kind to the function that unpacks the values and writes them, to the box
 * for a failure and to words naming the write. Values are matched by position alone, so an Add
 * function and its writer must change together. A step may run again after a failure, so several
 * writers first look for what an earlier run left.
 */
#include "core/pending_writers.h"

#include <QDate>
#include <QSqlQuery>

#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"

namespace core::pending {

namespace db = platform::db;

namespace {

const QString kCodes = QLatin1String(db::cnCD);
const QString kMasters = QLatin1String(db::cnMst);
const QString kContacts = QLatin1String(db::cnCnt);
const QString kWork = QLatin1String(db::cnWork);

// A kind ties a queued step to its entry in BuiltInWriters. Both sides use these constants, so
// that a step cannot be queued under a spelling the table lacks.
const QString kCodeRow = QStringLiteral("CodeRow");
const QString kCodeDrop = QStringLiteral("CodeDrop");
const QString kCodeRate = QStringLiteral("CodeRate");
const QString kPurchaseRate = QStringLiteral("PurchaseRate");
const QString kSaleRate = QStringLiteral("SaleRate");
const QString kGeneralRate = QStringLiteral("GeneralRate");
const QString kOpeningSaleRate = QStringLiteral("OpeningSaleRate");
const QString kOpeningCodeDrop = QStringLiteral("OpeningCodeDrop");
const QString kUserCode = QStringLiteral("UserCode");
const QString kPrescription = QStringLiteral("PrescriptionLink");
const QString kScratchReturn = QStringLiteral("ScratchReturnDrop");
const QString kPointsRow = QStringLiteral("PointsRow");

// The values of a step, read in order.
class Values {
  public:
    explicit Values(const QVariantList& values) : values_(values) {}
    // Each read moves one place on. QVariantList::value gives an invalid variant past the end, so
    // a list that is too short reads as empty text or 0 and does not fail.
    QString text() { return values_.value(next_++).toString(); }
    double num() { return values_.value(next_++).toDouble(); }
    qint32 int32() { return static_cast<qint32>(values_.value(next_++).toLongLong()); }
    // Goes through int32, so the position still moves by one place only.
    qint16 int16() { return static_cast<qint16>(int32()); }
    qint64 int64() { return values_.value(next_++).toLongLong(); }

  private:
    // Held by reference: the list must outlive the reader, so a temporary must not be passed in.
    const QVariantList& values_;
    int next_ = 0;
};

// The boxes of a write that did not follow its saved document, each with
// the afterword of the pending writes after its own text.
void savingBox(const db::DbError& e, const QString& afterword) {
    platform::ErrorBox(QStringLiteral("Saving ") + QString::number(e.number) + QLatin1Char(' ') +
                           e.description + afterword,
                       platform::vbInformation, QStringLiteral("Information Message"));
}

void codeRateBox(const db::DbError& e, const QString& afterword) {
    platform::ErrorBox(QStringLiteral("Update MRP, Sale Rate ") + e.description + QLatin1Char(' ') +
                           QString::number(e.number) + QLatin1Char(' ') + e.source + afterword,
                       platform::vbExclamation, QStringLiteral("Informtive message"));
}

// Serves the whole purchase-rate step, so a failure to write the rate row is shown under this text
// too, not just one of the source.
void sourceBox(const db::DbError& e, const QString& afterword) {
    platform::ErrorBox(QStringLiteral("Updatein source: ") + e.description + QLatin1Char(' ') +
                           QString::number(e.number) + QLatin1Char(' ') + e.source + afterword,
                       platform::vbExclamation + platform::vbOKOnly,
                       QStringLiteral("Informative message"));
}

// Unpacks the values in the order AddCodeRow packs them. The company comes first and is passed
// beside the row, not inside it.
db::Result writeCodeRow(const QVariantList& values) {
    Values v(values);
    const qint16 newId = v.int16();
    BarCodeRow row;
    row.docId = v.int16();
    // AddCodeRow queued the day as text through StoredDate; it becomes a date again here.
    row.docDate = platform::vb::ParseStoredDay(v.text());
    row.docPref = v.text();
    row.docNo = v.int32();
    row.prdId = v.int32();
    row.prdName = v.text();
    row.retlCode = v.text();
    row.unitId = v.int32();
    row.unitName = v.text();
    row.purRate = v.num();
    row.mrpRate = v.num();
    row.salRate = v.num();
    row.wsQty = v.num();
    row.wsRate = v.num();
    row.taxType = v.text();
    row.taxRate = v.num();
    row.taxId = v.int32();
    row.cdId = v.int32();
    return WriteBarCodeRow(newId, row);
}

// A company's code taken out by the dropper given (values: company, code).
db::Result dropCodeBy(db::Result (*drop)(qint16, const QString&), const QVariantList& values) {
    Values v(values);
    // Read in a statement of its own: C++ leaves the order in which arguments are evaluated open,
    // so two reads inside one call could swap company and code.
    const qint16 newId = v.int16();
    return drop(newId, v.text());
}

db::Result dropCode(const QVariantList& values) {
    return dropCodeBy(&DropPurchaseCode, values);
}

db::Result writeCodeRate(const QVariantList& values) {
    Values v(values);
    const qint64 cdId = v.int64();
    // Taken out before the call for the same reason: only one read may stand among the arguments,
    // or MRP and sale rate could change places.
    const double mrp = v.num();
    return SetCodeRates(cdId, mrp, v.num());
}

PurchaseRate purchaseRateOf(const QVariantList& values) {
    Values v(values);
    PurchaseRate r;
    r.newId = v.int16();
    r.partyId = v.int32();
    r.rateDate = v.text();
    r.prdId = v.int32();
    r.rate = v.num();
    r.mrp = v.num();
    return r;
}

// The rate row, then the source: each failure shown as the purchase save
// shows it, and the file's writes undone so that they run again whole.
db::Result writePurchaseRate(const QVariantList& values) {
    const PurchaseRate r = purchaseRateOf(values);
    // A failed rate row ends the step before the source is tried, and its own error is the one
    // handed back.
    if (const db::Result rate = WritePurchaseRate(kMasters, r); !rate) return rate;
    return AddPrdSource(kMasters, r);
}

using RateWriter = decltype(&UpPrtyWRate);

// Whether the row a sale-rate write adds stands already: one of the same day,
// party and rates with a later row of the product above it. The write
// compares with the latest row alone, so run again for a date before that
// row it would add the same row a second time. (Where the row of the day is
// the latest, running again rewrites it alike.)
// Run once per line saved, so both reads go through the product's rows by
// its index on product and rate type: the company and the party (0 on every
// general row) only filter what that gives, whatever statistics a file holds.
db::Result addedRowStands(const SaleRateSettings& s, bool* stands) {
    // For a party, only a later row of that same party counts. For a general rate (actId 0) the
    // condition is left out, so a later row of the product counts whichever party it belongs to.
    const bool withParty = s.actId > 0;
    const QString sameParty = withParty ? QStringLiteral(" and +l.ActId = r.ActId") : QString();
    QVariantList row;
    // Days are compared by their first ten characters, so a stored time of day plays no part; the
    // rates must match exactly. Example: the row of day 10 stands with the same rates and the
    // product's latest row is of day 12, so a row comes back and the write is skipped. With
    // nothing later than day 10 no row comes back and the writer runs. The unary plus on NewId and
    // ActId keeps these columns out of the choice of index.
    const db::Result read = db::selectFirstRow(
        kMasters,
        QStringLiteral(
            "Select 1 from PrtyWRate r where r.PrdId = ? and r.RateType = '1' and +r.NewId = ? "
            "and +r.ActId = ? and substr(r.RateDate, 1, 10) = ? and r.SalRate = ? and r.PurRate = "
            "? and r.MRP = ? and exists (Select 1 from PrtyWRate l where l.PrdId = r.PrdId and "
            "l.RateType = '1' and +l.NewId = r.NewId%1 and substr(l.RateDate, 1, 10) > "
            "substr(r.RateDate, 1, 10)) limit 1")
            .arg(sameParty),
        {s.prdId, s.newId, s.actId, s.rateDate.left(10), s.salRate, s.purRate, s.mrp}, &row);
    *stands = read && !row.isEmpty();
    return read;
}

// The sale-rate settings by the writer given (UpPrtyWRate or UpPrtyWRateOS).
db::Result writeSaleRateBy(RateWriter writeRate, const QVariantList& values) {
    // The order is that of saleRateValues, which packs both kinds of sale-rate step.
    Values v(values);
    SaleRateSettings s;
    s.prdId = v.int32();
    s.rateDate = v.text();
    s.actId = v.int32();
    s.salRate = v.num();
    s.newId = v.int16();
    s.rateKind = v.int16();
    s.wsMethod = v.int16();
    s.markDiscRate = v.num();
    s.wsRate = v.num();
    s.purRate = v.num();
    s.taxType = v.int16();
    s.taxRate = v.num();
    s.mrp = v.num();
    s.wsQty = v.num();
    bool stands = false;
    // Ends in two cases. A failed read is handed back as the failure, since writing without the
    // answer could add the row twice. A row that stands already returns the successful read, so
    // the step counts as done.
    if (const db::Result read = addedRowStands(s, &stands); !read || stands) return read;
    // The writer shows its own box; the failure only needs to stop the file.
    if (writeRate(kMasters, s.prdId, platform::vb::ParseStoredDay(s.rateDate), s.actId, s.salRate,
                  s.newId, s.rateKind, s.wsMethod, static_cast<float>(s.markDiscRate),
                  static_cast<float>(s.wsRate), s.purRate, s.taxType, static_cast<float>(s.taxRate),
                  s.mrp, s.wsQty))
        return {};
    // The writer answers only yes or no, so an error naming the product is built here for the
    // caller to stop on.
    db::DbError e;
    e.description = QStringLiteral("The sale rate of product %1 was not stored").arg(s.prdId);
    e.source = QStringLiteral("PrtyWRate");
    return e;
}

db::Result writeSaleRate(const QVariantList& values) {
    return writeSaleRateBy(&UpPrtyWRate, values);
}

db::Result writeOpeningSaleRate(const QVariantList& values) {
    return writeSaleRateBy(&UpPrtyWRateOS, values);
}

db::Result dropOpeningCode(const QVariantList& values) {
    return dropCodeBy(&DropOpeningCode, values);
}

db::Result writeUserCode(const QVariantList& values) {
    // The code is passed on as it was queued; the trimming in userCodeRow and userCodeHolds serves
    // only to find and name the row.
    Values v(values);
    UserCodeRow row;
    row.newId = v.int16();
    row.code = v.text();
    row.prdId = v.int32();
    row.qty = v.num();
    row.purRate = v.num();
    row.salRate = v.num();
    row.mrpRate = v.num();
    return WriteUserCode(row);
}

db::Result writeGeneralRate(const QVariantList& values) {
    Values v(values);
    GeneralRate g;
    g.newId = v.int16();
    g.prdId = v.int32();
    g.rateDate = v.text();
    g.taxType = v.int16();
    g.taxRate = v.num();
    g.landRate = v.num();
    g.firstRate = v.num();
    g.mrp = v.num();
    g.rate = v.num();
    g.wsQty = v.num();
    g.wsRate = v.num();
    g.userId = v.int16();
    g.locId = v.int16();
    return AddGeneralRate(kMasters, g);
}

db::Result linkPrescription(const QVariantList& values) {
    Values v(values);
    // Must be read before the statement below: the key is the first value queued but the second
    // one bound, because SPId stands first in the SQL.
    const qint32 optiId = v.int32();
    return db::execCached(kContacts,
                          QStringLiteral("Update CNTOpti set SPId = ? where CNTOptiId = ?"),
                          {v.int32(), optiId});
}

// What the rows of the guarded writes hold now (no columns when the row is
// missing), and what each write leaves there.
db::Result prescriptionHolds(const QVariantList& values, QVariantList* row) {
    return db::selectFirstRow(kContacts,
                              QStringLiteral("Select SPId from CNTOpti where CNTOptiId = ?"),
                              {values.value(0)}, row);
}

QVariantList prescriptionLeaves(const QVariantList& values) {
    // Values {12, 340} mean that row 12 gets SPId 340, so 340 is what the row holds once the write
    // has run.
    return {values.value(1)};
}

// The row a guarded write sets is named by its first values.
QVariantList firstValue(const QVariantList& values) {
    return {values.value(0)};
}

QVariantList userCodeRow(const QVariantList& values) {
    // Company and code together name the row. The code is trimmed as in userCodeHolds, so that two
    // codes differing only in outer blanks name the same row.
    return {values.value(0), values.value(1).toString().trimmed()};
}

db::Result codeRateHolds(const QVariantList& values, QVariantList* row) {
    // The columns stand in the order of codeRateLeaves, MRP before sale rate, so that the two
    // lists line up place by place.
    return db::selectFirstRow(kCodes,
                              QStringLiteral("Select MRPRate, SalRate from CDMst where CDId = ?"),
                              {values.value(0)}, row);
}

QVariantList codeRateLeaves(const QVariantList& values) {
    // Leaves out the key: {55, 120, 110} gives {120, 110}, the MRP and sale rate that code row 55
    // ends with.
    return values.mid(1, 2);
}

db::Result userCodeHolds(const QVariantList& values, QVariantList* row) {
    // Stored code and queued code are both trimmed, so padding on either side does not hide the
    // row. The five columns must keep the order of userCodeLeaves.
    return db::selectFirstRow(
        kMasters,
        QStringLiteral("Select PrdId, Qty, PurRate, SalRate, MRPRate from RtlCd where "
                       "trim(RtlCode) = ? and NewId = ?"),
        {values.value(1).toString().trimmed(), values.value(0)}, row);
}

QVariantList userCodeLeaves(const QVariantList& values) {
    // Drops company and code, the first two of the seven queued values, and keeps product,
    // quantity, purchase rate, sale rate and MRP.
    return values.mid(2, 5);
}

db::Result dropScratchReturn(const QVariantList& values) {
    Values v(values);
    const qint32 rfsId = v.int32();
    // Both deletes go by the key alone, so running the step again after a partial run matches no
    // rows where the work is done and clears the rest.
    if (const db::Result r =
            db::execCached(kWork, QStringLiteral("Delete from SPT where SPId = ?"), {rfsId});
        !r)
        return r;
    return db::execCached(kWork, QStringLiteral("Delete from SPDetT where SPId = ?"), {rfsId});
}

// The key of the bill's points row; a new row with the next key when it has
// none.
db::Result pointsRowKey(const PointsRow& p, qint64* key) {
    QSqlQuery q;
    // Should a bill have several rows, the lowest key is taken, so that repeated runs settle on
    // the same row.
    db::Result r = db::select(kContacts,
                              QStringLiteral("Select SchmPntId from SchmPnt where NewId = ? And "
                                             "OldId = ? And SPId = ? Order by SchmPntId limit 1"),
                              {p.newId, p.oldId, p.spId}, &q);
    if (!r) return r;
    if (q.next()) {
        *key = q.value(0).toLongLong();
        return r;
    }
    // An empty table gives 0 + 1, so the first key is 1; with 41 as the highest key the next is
    // 42.
    r = db::select(kContacts, QStringLiteral("Select coalesce(Max(SchmPntId), 0) + 1 from SchmPnt"),
                   {}, &q);
    if (!r) return r;
    *key = q.next() ? q.value(0).toLongLong() : 1;
    // Only the key and SPId are set here. The search above also goes by NewId and OldId, which the
    // update in writePointsRow fills in, so insert and update belong together: a row left without
    // the update would not be found by the next run.
    return db::exec(kContacts,
                    QStringLiteral("Insert into SchmPnt (SchmPntId, SPId) values (?, ?)"),
                    {*key, p.spId});
}

db::Result writePointsRow(const QVariantList& values) {
    Values v(values);
    PointsRow p;
    p.spId = v.int32();
    p.cntId = v.int32();
    p.newId = v.int16();
    p.oldId = v.int16();
    p.billNo = v.text();
    p.billDate = v.text();
    p.billAmt = v.num();
    p.earned = v.num();
    p.redeemed = v.num();
    // A bill without points keeps no row. A bill changed from 15 points earned to 0, with none
    // redeemed, loses its row here, while one with 0 earned and 40 redeemed goes on to the update.
    if (p.earned <= 0 && p.redeemed <= 0)
        return db::exec(
            kContacts,
            QStringLiteral("Delete from SchmPnt where NewId = ? And OldId = ? And SPId = ?"),
            {p.newId, p.oldId, p.spId});
    qint64 key = 0;
    // Finds or makes the row first, so that the update below serves new and changed bills alike;
    // without a key nothing more is written.
    if (const db::Result found = pointsRowKey(p, &key); !found) return found;
    // Sets the bill's values outright and adds nothing to what stands there, so running it again
    // for the same bill does not count the points twice.
    return db::exec(
        kContacts,
        QStringLiteral("Update SchmPnt set CNTId = ?, SchmMstId = 0, NewId = ?, "
                       "OldId = ?, BillNo = ?, BillDate = ?, BillAmt = ?, "
                       "PntsEarned = ?, PntsRedeem = ?, PntsExt1 = 0, PntsExt2 = '0' "
                       "where SchmPntId = ?"),
        {p.cntId, p.newId, p.oldId, p.billNo, p.billDate, p.billAmt, p.earned, p.redeemed, key});
}

}  // namespace

// The table from kind to writer. An entry gives the write function, the box for its failure (empty
// braces for none) and the words that name the write to the user. CodeRate, UserCode and
// PrescriptionLink add three functions that belong together: one reads what the target row holds
// now, one tells what the write leaves there, and one names the row. A change to the columns of
// one of these writes has to be carried through its reading and its leaving function alike.
QList<std::pair<QString, Writer>> BuiltInWriters() {
    const auto codeBox = [](const db::DbError& e, const QString& afterword) {
        ShowBarCodeError(e, afterword);
    };
    // The sale rates show their own box while they write; a removed code
    // and the points are told by their documents' screens.
    return {{kCodeRow, {writeCodeRow, codeBox, QStringLiteral("its bar codes")}},
            {kCodeDrop, {dropCode, {}, QStringLiteral("the removal of its dropped bar codes")}},
            {kCodeRate,
             {writeCodeRate, codeRateBox, QStringLiteral("the MRP and sale rate of its bar codes"),
              codeRateHolds, codeRateLeaves, firstValue}},
            {kPurchaseRate,
             {writePurchaseRate, sourceBox,
              QStringLiteral("the purchase rates and sources of its products")}},
            {kSaleRate, {writeSaleRate, {}, QStringLiteral("the sale rates of its products")}},
            {kOpeningSaleRate,
             {writeOpeningSaleRate, {}, QStringLiteral("the sale rates of its products")}},
            {kOpeningCodeDrop,
             {dropOpeningCode, savingBox, QStringLiteral("the removal of its dropped bar codes")}},
            {kUserCode,
             {writeUserCode, savingBox, QStringLiteral("the codes typed for its lines"),
              userCodeHolds, userCodeLeaves, userCodeRow}},
            {kGeneralRate,
             {writeGeneralRate, savingBox, QStringLiteral("the general rates of its lines")}},
            {kPrescription,
             {linkPrescription, savingBox, QStringLiteral("the prescription's link to it"),
              prescriptionHolds, prescriptionLeaves, firstValue}},
            {kScratchReturn,
             {dropScratchReturn, savingBox,
              QStringLiteral("the clearing of its returned goods from the work file")}},
            {kPointsRow, {writePointsRow, {}, QStringLiteral("its customer's points")}}};
}

// The nineteen values must keep the order in which writeCodeRow reads them. A value put in the
// middle shifts those after it, and since the variants convert quietly, the mistake would show as
// wrong data and not as an error.
void AddCodeRow(Pending& pending, qint16 newId, const BarCodeRow& row) {
    pending.add(
        kCodes, kCodeRow,
        {newId, row.docId, platform::vb::StoredDate(row.docDate), row.docPref, row.docNo, row.prdId,
         row.prdName, row.retlCode, row.unitId, row.unitName, row.purRate, row.mrpRate, row.salRate,
         row.wsQty, row.wsRate, row.taxType, row.taxRate, row.taxId, row.cdId});
}

void AddCodeDrop(Pending& pending, qint16 newId, const QString& code) {
    pending.add(kCodes, kCodeDrop, {newId, code});
}

// The positions matter beyond the writer: the key must stay first for firstValue and
// codeRateHolds, and the two rates must follow it for codeRateLeaves.
void AddCodeRate(Pending& pending, qint64 cdId, double mrp, double rate) {
    pending.add(kCodes, kCodeRate, {cdId, mrp, rate});
}

// The rate comes before the MRP here, the other way round from AddGeneralRateRow. Both are
// doubles, so a swap would go unnoticed.
void AddPurchaseRate(Pending& pending, const PurchaseRate& r) {
    pending.add(kMasters, kPurchaseRate, {r.newId, r.partyId, r.rateDate, r.prdId, r.rate, r.mrp});
}

namespace {

// One packing for ordinary and opening sale rates, since both are unpacked by writeSaleRateBy; the
// kind alone decides which writer runs.
QVariantList saleRateValues(const SaleRateSettings& s) {
    return {s.prdId,        s.rateDate, s.actId,   s.salRate, s.newId,   s.rateKind, s.wsMethod,
            s.markDiscRate, s.wsRate,   s.purRate, s.taxType, s.taxRate, s.mrp,      s.wsQty};
}

}  // namespace

void AddSaleRate(Pending& pending, const SaleRateSettings& s) {
    pending.add(kMasters, kSaleRate, saleRateValues(s));
}

void AddOpeningSaleRate(Pending& pending, const SaleRateSettings& s) {
    pending.add(kMasters, kOpeningSaleRate, saleRateValues(s));
}

// Packs the same values as AddCodeDrop; the separate kind is what sends the code to
// DropOpeningCode and gives a failure its box.
void AddOpeningCodeDrop(Pending& pending, qint16 newId, const QString& code) {
    pending.add(kCodes, kOpeningCodeDrop, {newId, code});
}

// Company and code must stay the first two values, because userCodeRow and userCodeHolds find the
// row by them, and userCodeLeaves takes the five after them.
void AddUserCode(Pending& pending, const UserCodeRow& r) {
    pending.add(kMasters, kUserCode,
                {r.newId, r.code, r.prdId, r.qty, r.purRate, r.salRate, r.mrpRate});
}

void AddGeneralRateRow(Pending& pending, const GeneralRate& g) {
    pending.add(kMasters, kGeneralRate,
                {g.newId, g.prdId, g.rateDate, g.taxType, g.taxRate, g.landRate, g.firstRate, g.mrp,
                 g.rate, g.wsQty, g.wsRate, g.userId, g.locId});
}

// The prescription's key goes first, the document's id second; the guard functions read them by
// these positions.
void AddPrescriptionLink(Pending& pending, qint32 optiId, qint32 spId) {
    pending.add(kContacts, kPrescription, {optiId, spId});
}

void AddScratchReturnDrop(Pending& pending, qint32 rfsId) {
    pending.add(kWork, kScratchReturn, {rfsId});
}

// Worth queueing for a bill without points too: with earned and redeemed both 0 the writer removes
// the row that an earlier save of the bill may have left.
void AddPointsRow(Pending& pending, const PointsRow& p) {
    pending.add(
        kContacts, kPointsRow,
        {p.spId, p.cntId, p.newId, p.oldId, p.billNo, p.billDate, p.billAmt, p.earned, p.redeemed});
}

}  // namespace core::pending
