/*
 * Reads and writes rate sheets, the PrtyWRate rows of one product, company and date, and looks up
 * the accounts they refer to. Reading, testing, replacing and deleting a sheet share one condition
 * and one list of bound values, so they work on the same set of rows. A save deletes that set and
 * inserts it anew inside a transaction, numbering the rows from the highest key left in the table.
 * Party rows store just the account id; code and name are fetched from ActMst whenever a sheet is
 * read.
 */
#include "masters/products/product_rates.h"

#include <QSqlQuery>
#include <QVariantList>

#include "core/clock.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/jet_functions.h"
#include "platform/vb_format.h"

namespace products {

namespace db = platform::db;

namespace {

// The product's own rows of the company on one date; the stored date may
// carry a time.
const char* const kSheetCond =
    "PrdId = ? And NewId = ? And DefType = '1' And substr(RateDate, 1, 10) = ?";

// The order must match the placeholders of kSheetCond: product, company, date. Both ids are
// numbers, so swapping them would raise no error but select another product's rows.
QVariantList sheetValues(qint32 prdId, qint16 newId, const QDate& date) {
    return {prdId, newId, platform::vb::StoredDate(date)};
}

// Prepares the typed side of a comparison whose column side goes through Trim and Ucase in the
// SQL. The two must fold alike, or an existing account is not found.
QString comparable(const QString& text) {
    return db::FoldCase(platform::vb::Trim(text));
}

double numberOf(const QSqlQuery& row, const char* column) {
    return core::NumVal(row.value(QLatin1String(column)));
}

void readValues(const QSqlQuery& row, RateValues* rate) {
    rate->purRate = numberOf(row, "PurRate");
    rate->salRate = numberOf(row, "SalRate");
    rate->mrp = numberOf(row, "MRP");
    rate->markRate = numberOf(row, "MarkRate");
    rate->markVal = numberOf(row, "MarkVal");
    rate->discRate = numberOf(row, "DiscRate");
    rate->discVal = numberOf(row, "DiscVal");
}

// The id is kept even when the account cannot be read, so a rate row whose account is gone still
// shows up, with empty code and name.
PartyRate partyOf(qint32 actId) {
    PartyRate party;
    party.actId = actId;
    QSqlQuery row;
    if (db::select(db::cnMst,
                   QStringLiteral("Select ActUsrCode1, ActName from ActMst where ActId = ?"),
                   {actId}, &row) &&
        row.next()) {
        party.code = core::TextVal(row.value(0));
        party.name = core::TextVal(row.value(1));
    }
    return party;
}

// The column name goes into the SQL text and so must be a fixed name from the code, while the
// typed text is bound. When several accounts match, the lowest ActId wins: of 12 and 30, account
// 12 is returned.
PartyRate findParty(const char* column, const QString& typed, qint16 newId) {
    const qint32 actId = static_cast<qint32>(core::NumVal(core::GetScalar(
        db::cnMst,
        QStringLiteral("Select ActId from ActMst where Trim(Ucase(%1)) = ? And NewId = ? "
                       "order by ActId")
            .arg(QLatin1String(column)),
        {comparable(typed), newId})));
    return actId > 0 ? partyOf(actId) : PartyRate{};
}

// A party row leaves the wholesale and tax columns to the table's
// defaults; the general row carries them.
db::Result insertRow(qint64 id, qint32 prdId, qint16 newId, const QDate& date, qint32 actId,
                     const RateValues& rate, const GeneralRate* general) {
    // The day of saving fills both EDT and MDT; RateDate is the sheet's own date and may differ.
    const QString today = platform::vb::StoredDate(core::Today());
    // The order follows the column list of the insert below. The general pointer alone decides the
    // row's kind: set gives RateType 1, null gives RateType 2.
    QVariantList values{id,
                        newId,
                        prdId,
                        general ? QStringLiteral("1") : QStringLiteral("2"),
                        platform::vb::StoredDate(date),
                        actId,
                        rate.purRate,
                        rate.salRate,
                        rate.mrp,
                        rate.markRate,
                        rate.markVal,
                        rate.discRate,
                        rate.discVal,
                        core::ctx().intUserId,
                        today,
                        today,
                        core::ctx().intLocId};
    QString columns;
    QString marks;
    // The five extra columns, their marks and their values must grow together and stay last. A
    // party row binds 17 values and a general row 22; DefType and the four zeros are literals and
    // bind none.
    if (general) {
        columns = QStringLiteral(", WSRate, WSQty, WSMethod, TaxType, TaxRate");
        marks = QStringLiteral(", ?, ?, ?, ?, ?");
        values << general->wsRate << general->wsQty << general->wsMethod << general->taxType
               << general->taxRate;
    }
    return db::exec(db::cnMst,
                    QStringLiteral("Insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, "
                                   "RateDate, ActId, PurRate, SalRate, MRP, MarkRate, MarkVal, "
                                   "DiscRate, DiscVal, UserId, EDT, MDT, LocId, DefType, MOut, "
                                   "WID, LocIdD, LocIdS%1) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                   "?, ?, ?, ?, ?, ?, ?, '1', 0, 0, 0, 0%2)")
                        .arg(columns, marks),
                    values);
}

// Must run inside a transaction, as SaveRateSheet does, because the old rows are deleted before
// the new ones are known to go in.
db::Result writeSheet(qint32 prdId, qint16 newId, const RateSheet& sheet) {
    const QVariantList cond = sheetValues(prdId, newId, sheet.date);
    if (db::Result gone = db::exec(
            db::cnMst,
            QStringLiteral("Delete from PrtyWRate where %1").arg(QLatin1String(kSheetCond)), cond);
        !gone)
        return gone;
    // The highest key is read after the delete, so freed keys at the end are used again. If the
    // sheet held 39 and 40 and 38 remains the highest, the general row gets 39 and the parties 40,
    // 41 and on.
    QSqlQuery last;
    if (db::Result read = db::select(
            db::cnMst, QStringLiteral("Select max(PrtyWRateId) from PrtyWRate"), {}, &last);
        !read)
        return read;
    qint64 id = last.next() ? static_cast<qint64>(core::NumVal(last.value(0))) : 0;
    // Ends the read before the inserts into the same table start.
    last.finish();
    // The general row is written whatever hasGeneral says, with account 0.
    if (db::Result general =
            insertRow(++id, prdId, newId, sheet.date, 0, sheet.general, &sheet.general);
        !general)
        return general;
    // Keys rise in list order, and ReadRateSheet sorts by key, so the parties come back in the
    // order they were saved.
    for (const PartyRate& party : sheet.parties)
        if (db::Result row = insertRow(++id, prdId, newId, sheet.date, party.actId, party, nullptr);
            !row)
            return row;
    return {};
}

}  // namespace

// Cutting the stored text to 10 characters drops a time, so two rows of one day yield one date.
// The list is emptied first and stays empty if the query fails.
db::Result ReadRateDates(qint32 prdId, qint16 newId, QList<QDate>* dates) {
    dates->clear();
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnMst,
            QStringLiteral("select distinct substr(RateDate, 1, 10) from PrtyWRate where NewId = ? "
                           "And PrdId = ? And DefType = '1' order by 1"),
            {newId, prdId}, &query);
        !read)
        return read;
    while (query.next())
        dates->append(platform::vb::ParseStoredDate(query.value(0).toString()).date());
    return {};
}

bool DateHasRates(qint32 prdId, qint16 newId, const QDate& date) {
    return core::IsRecExist(
        db::cnMst,
        QStringLiteral("Select PrtyWRateId from PrtyWRate where %1").arg(QLatin1String(kSheetCond)),
        sheetValues(prdId, newId, date));
}

// The sheet is reset before the query, so after a failed read it holds the date and no rates.
db::Result ReadRateSheet(qint32 prdId, qint16 newId, const QDate& date, RateSheet* sheet) {
    *sheet = RateSheet{};
    sheet->date = date;
    QSqlQuery rows;
    if (db::Result read =
            db::select(db::cnMst,
                       QStringLiteral("Select * from PrtyWRate where %1 order by PrtyWRateId")
                           .arg(QLatin1String(kSheetCond)),
                       sheetValues(prdId, newId, date), &rows);
        !read)
        return read;
    QList<qint32> partyIds;
    while (rows.next()) {
        const QString type = platform::vb::Trim(core::TextVal(rows.value("RateType")));
        // Rows arrive by key, so the general row with the lowest key counts; a further one is
        // skipped, since it fits neither branch.
        if (type == QLatin1String("1") && !sheet->hasGeneral) {
            sheet->hasGeneral = true;
            GeneralRate& g = sheet->general;
            readValues(rows, &g);
            g.wsRate = numberOf(rows, "WSRate");
            g.wsQty = numberOf(rows, "WSQty");
            g.taxRate = numberOf(rows, "TaxRate");
            g.taxType = static_cast<int>(numberOf(rows, "TaxType"));
            g.wsMethod = core::TextVal(rows.value("WSMethod")).left(1);
        } else if (type == QLatin1String("2")) {
            PartyRate party;
            readValues(rows, &party);
            party.actId = static_cast<qint32>(numberOf(rows, "ActId"));
            sheet->parties.append(party);
        }
    }
    // The account lookups wait until the row query is finished, so no second query runs while this
    // one is open.
    rows.finish();
    for (PartyRate& party : sheet->parties) {
        // partyOf returns a fresh record with zero rates, so just code and name are copied;
        // assigning the whole record would wipe the rates read above.
        const PartyRate account = partyOf(party.actId);
        party.code = account.code;
        party.name = account.name;
    }
    return {};
}

// The result of writeSheet is handed to inTransaction, so an error from the delete, the key query
// or an insert undoes the whole replacement.
db::Result SaveRateSheet(qint32 prdId, qint16 newId, const RateSheet& sheet) {
    return db::inTransaction(db::cnMst, [&] { return writeSheet(prdId, newId, sheet); });
}

// Removes general and party rows together, because the condition does not look at RateType.
db::Result DeleteRateSheet(qint32 prdId, qint16 newId, const QDate& date) {
    return db::inTransaction(db::cnMst, [&] {
        return db::exec(
            db::cnMst,
            QStringLiteral("Delete from PrtyWRate where %1").arg(QLatin1String(kSheetCond)),
            sheetValues(prdId, newId, date));
    });
}

PartyRate FindPartyByCode(const QString& code, qint16 newId) {
    return findParty("ActUsrCode1", code, newId);
}

PartyRate FindPartyByName(const QString& name, qint16 newId) {
    return findParty("ActName", name, newId);
}

// Sorted by the database on ActName; the ids let the caller use a chosen account without searching
// by name again.
db::Result ListCompanyAccounts(qint16 newId, QList<AccountName>* accounts) {
    accounts->clear();
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnMst,
            QStringLiteral("Select ActId, ActName from ActMst where NewId = ? order by ActName"),
            {newId}, &query);
        !read)
        return read;
    while (query.next())
        accounts->append(
            {static_cast<qint32>(core::NumVal(query.value(0))), core::TextVal(query.value(1))});
    return {};
}

QString ProductNameOf(qint32 prdId) {
    return core::TextVal(core::GetScalar(
        db::cnMst, QStringLiteral("Select PrdName from PrdMst where PrdId = ?"), {prdId}));
}

}  // namespace products
