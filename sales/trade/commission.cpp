/*
 * Keeps commission entries and their cash vouchers in step. A save removes entries first, then
 * takes each row through its entry, its voucher and the link between them, in that order, because
 * the link stores the ids the first two steps yield. Loading goes the other way, from the entry
 * through the link to the voucher id. The ids a load leaves in the rows decide at the next save
 * whether a record is updated in place or inserted.
 */
#include "sales/trade/commission.h"

#include <QSqlQuery>

#include "core/clock.h"
#include "core/query_helpers.h"
#include "platform/jet_functions.h"
#include "platform/vb_format.h"

namespace sales::trade {

namespace db = platform::db;

namespace {

// Written by writeLink and searched for by removeEntry and LoadCommDay; with another value,
// entries already stored would no longer find their vouchers.
constexpr int kCommissionMdl = 17;
// The voucher's header posts to the cash pair with ActEffect '2', its File2 line to the commission
// pair with '1', both for the same amount.
constexpr qint32 kCashAccount = 1, kCashGroup = 2;
constexpr qint32 kCommissionAccount = 23, kCommissionGroup = 8;

QString stored(const QDate& date) {
    return platform::vb::StoredDate(date);
}

QString shownDate(const QVariant& stored) {
    return platform::vb::ParseStoredDate(core::TextVal(stored))
        .date()
        .toString(QStringLiteral("dd/MM/yyyy"));
}

// The maximum plus one of a key, inside the open transaction.
db::Result nextKey(const QString& sql, const QVariantList& values, qint32* id) {
    // The key is not reserved: the row must be inserted before the next key of the same table is
    // asked for, or both get the same number.
    db::Result read;
    *id = static_cast<qint32>(core::GetNextId(db::cnYear, sql, values, &read));
    return read;
}

// An id of 0 or less is answered as missing without a query. A positive id whose record is gone
// gives the same answer, so the writers below then insert under a new key instead of updating
// nothing.
db::Result rowExists(const QString& sql, qint32 id, bool* exists) {
    db::Result read;
    *exists = id > 0 && core::IsRecExist(db::cnYear, sql, {id}, &read);
    return read;
}

// The voucher is known only through the link row, so the link is read before anything is deleted.
// Without a link both ids stay 0, and the entry itself is still removed.
db::Result removeEntry(qint32 commEntId) {
    QSqlQuery link;
    if (db::Result read = db::select(
            db::cnYear,
            QStringLiteral("Select MdlDefMId, EngnFrTrnId from MdlsDefM where MdlId = ? And "
                           "EngnId = 1 And MdlFrTrnId = ?"),
            {kCommissionMdl, commEntId}, &link);
        !read)
        return read;
    const bool linked = link.next();
    const qint64 linkId = linked ? static_cast<qint64>(core::NumVal(link.value(0))) : 0;
    const qint64 file1Id = linked ? static_cast<qint64>(core::NumVal(link.value(1))) : 0;
    // The ids are copied out by now; the cursor on MdlsDefM is closed before rows of that table
    // are deleted.
    link.finish();
    // Voucher lines go before their header, and the entry last; the first failure ends the loop
    // and is returned.
    const QList<std::pair<QString, qint64>> deletes{
        {QStringLiteral("Delete from File2 where File1Id = ?"), file1Id},
        {QStringLiteral("Delete from File1 where File1Id = ?"), file1Id},
        {QStringLiteral("Delete from MdlsDefM where MdlDefMId = ?"), linkId},
        {QStringLiteral("Delete from CommEnt where CommEntId = ?"), commEntId}};
    for (const auto& [sql, id] : deletes)
        if (db::Result done = db::exec(db::cnYear, sql, {id}); !done) return done;
    return {};
}

db::Result writeEntry(const CommissionSave& save, const CommissionRow& row, qint32* commEntId) {
    bool exists = false;
    if (db::Result read =
            rowExists(QStringLiteral("Select CommEntId from CommEnt where CommEntId = ?"),
                      row.commEntId, &exists);
        !read)
        return read;
    *commEntId = row.commEntId;
    // A new row is inserted with its key alone, and the update below fills it, so new and saved
    // entries share one list of columns. With 41 as the highest CommEntId, a row holding 0 becomes
    // 42.
    if (!exists) {
        if (db::Result key =
                nextKey(QStringLiteral("Select max(CommEntId) from CommEnt"), {}, commEntId);
            !key)
            return key;
        if (db::Result added =
                db::exec(db::cnYear, QStringLiteral("insert into CommEnt (CommEntId) values (?)"),
                         {*commEntId});
            !added)
            return added;
    }
    return db::exec(
        db::cnYear,
        QStringLiteral("update CommEnt set CommDate = ?, NewId = ?, OldId = ?, SpId = ?, "
                       "Commission = ?, Remark = ? where CommEntId = ?"),
        {stored(save.date), save.newId, save.oldId, row.spId, row.commission, row.remark,
         *commEntId});
}

// The cash payment voucher of an entry: a saved one keeps its number.
db::Result writeVoucher(const CommissionSave& save, const CommissionRow& row, qint32* file1Id) {
    bool exists = false;
    if (db::Result read = rowExists(QStringLiteral("select File1Id from File1 where File1Id = ?"),
                                    row.file1Id, &exists);
        !read)
        return read;
    *file1Id = row.file1Id;
    if (!exists) {
        // The id counts over the whole of File1, the number only over '68' vouchers of this
        // company and year without a prefix. With 500 as the top id and 12 as the top number, the
        // new voucher is 501 with number 13.
        qint32 docNo = 0;
        if (db::Result key = nextKey(QStringLiteral("Select max(File1Id) from File1"), {}, file1Id);
            !key)
            return key;
        if (db::Result number = nextKey(
                QStringLiteral("Select max(DocNo) from File1 where NewId = ? And OldId = ? And "
                               "DocId = '68' And IFNULL(DocPref, '') = ''"),
                {save.newId, save.oldId}, &docNo);
            !number)
            return number;
        if (db::Result added = db::exec(
                db::cnYear,
                QStringLiteral("insert into File1 (File1Id, DocPref, DocNo) values (?, '', ?)"),
                {*file1Id, docNo});
            !added)
            return added;
    }
    // Goes to ChqDate in header and line, so saving again moves it to the current day; DocDate
    // takes the date of the save.
    const QString today = stored(core::Today());
    if (db::Result header = db::exec(
            db::cnYear,
            QStringLiteral(
                "update File1 set NewId = ?, OldId = ?, SttsId = ?, SManId = 0, DocDate = ?, "
                "DocTime = '00:00', DocId = '68', GrpId = ?, ActId = ?, ActEffect = '2', "
                "DocAmt = ?, DocRmk = ?, ChqNo = '', ChqDate = ?, DrawnBank = 0, LnId = 0, "
                "LinkId = 0 where File1Id = ?"),
            {save.newId, save.oldId, save.sttsId, stored(save.date), kCashGroup, kCashAccount,
             row.commission, row.remark, today, *file1Id});
        !header)
        return header;
    db::Result read;
    // An existing line is reused, lowest id first, so that saving again does not post the amount
    // twice.
    qint32 file2Id = static_cast<qint32>(core::NumVal(core::GetScalar(
        db::cnYear, QStringLiteral("Select File2Id from File2 where File1Id = ? order by File2Id"),
        {*file1Id}, &read)));
    // Checked before the id is tested: a failed read must not pass for a voucher without a line,
    // which would add another one.
    if (!read) return read;
    if (file2Id <= 0) {
        if (db::Result key =
                nextKey(QStringLiteral("Select max(File2Id) from File2"), {}, &file2Id);
            !key)
            return key;
        if (db::Result added = db::exec(
                db::cnYear, QStringLiteral("insert into File2 (File2Id, File1Id) values (?, ?)"),
                {file2Id, *file1Id});
            !added)
            return added;
    }
    return db::exec(
        db::cnYear,
        QStringLiteral("update File2 set GrpId = ?, ActId = ?, ActEffect = '1', Amt = ?, "
                       "ChqNo = '', ChqDate = ?, DrawnBank = 0, DocRmk = ? where File2Id = ?"),
        {kCommissionGroup, kCommissionAccount, row.commission, today, row.remark, file2Id});
}

// The from and to columns get the same value, since one link covers one entry, one voucher and one
// date. EngnId and MdlFrTrnId must stay as the look-ups of LoadCommDay and removeEntry expect
// them.
db::Result writeLink(const CommissionSave& save, const CommissionRow& row, qint32 commEntId,
                     qint32 file1Id) {
    bool exists = false;
    if (db::Result read =
            rowExists(QStringLiteral("Select MdlDefMId from MdlsDefM where MdlDefMId = ?"),
                      row.linkId, &exists);
        !read)
        return read;
    qint32 linkId = row.linkId;
    if (!exists) {
        if (db::Result key =
                nextKey(QStringLiteral("Select max(MdlDefMId) from MdlsDefM"), {}, &linkId);
            !key)
            return key;
        if (db::Result added =
                db::exec(db::cnYear, QStringLiteral("insert into MdlsDefM (MdlDefMId) values (?)"),
                         {linkId});
            !added)
            return added;
    }
    const QString date = stored(save.date);
    return db::exec(
        db::cnYear,
        QStringLiteral("update MdlsDefM set MdlId = ?, MdlEntType = '1', MdlFrDate = ?, "
                       "MdlToDate = ?, MdlFrTrnId = ?, MdlToTrnId = ?, EngnId = 1, "
                       "EngnDat = ?, EngnEntType = '1', EngnFrTrnId = ?, EngnToTrnId = ? "
                       "where MdlDefMId = ?"),
        {kCommissionMdl, date, date, commEntId, commEntId, save.engnDat, file1Id, file1Id, linkId});
}

}  // namespace

db::Result LatestCommDate(qint16 newId, qint16 oldId, QDate* date) {
    db::Result read;
    // The newest date is the first row of the descending order, which relies on stored dates
    // sorting by calendar.
    const QVariant latest = core::GetScalar(
        db::cnYear,
        QStringLiteral(
            "Select CommDate from CommEnt where NewId = ? And OldId = ? order by CommDate Desc"),
        {newId, oldId}, &read);
    *date = platform::vb::ParseStoredDate(core::TextVal(latest)).date();
    return read;
}

// Lines of 10 × 5 less 2 and 4 × 3 make 60; less discount 5, plus 3 other, plus tax 6, less 1
// other, plus rounding 0.5 gives 63.5. Each IFNULL keeps one empty column from turning the whole
// sum null, and a bill without lines starts from 0.
db::Result CalNet(qint32 spId, double* net) {
    db::Result read;
    *net = core::NumVal(core::GetScalar(
        db::cnYear,
        QStringLiteral(
            "Select (Select IFNULL(sum((Rate * Qty) - IFNULL(Disc1Val, 0)), 0) from SPDet "
            "where SPId = SP.SPId) - IFNULL(DiscVal, 0) + IFNULL(AddOthVal, 0) + "
            "IFNULL(STaxVal, 0) - IFNULL(LessOthVal, 0) + IFNULL(RoundUp, 0) "
            "from SP where SPId = ?"),
        {spId}, &read));
    return read;
}

db::Result LoadCommDay(const QDate& date, qint16 newId, qint16 oldId, QList<CommissionRow>* rows) {
    rows->clear();
    QSqlQuery query;
    // Left joins keep an entry whose bill or link is missing, which is why the link's conditions
    // stand in the join and not in the where. The date range runs up to, but not including, the
    // next day, so a date stored with a time still counts.
    if (db::Result read = db::select(
            db::cnYear,
            QStringLiteral(
                "Select CommEnt.CommEntId, CommEnt.SpId, CommEnt.Commission, CommEnt.Remark, "
                "IFNULL(SP.DocPref, '') || IFNULL(SP.DocNo, ''), SP.DocDate, "
                "Link.MdlDefMId, Link.EngnFrTrnId from CommEnt "
                "left join SP on SP.SPId = CommEnt.SpId "
                "left join MdlsDefM as Link on Link.MdlId = ? And Link.EngnId = 1 And "
                "Link.MdlFrTrnId = CommEnt.CommEntId "
                "where CommEnt.NewId = ? And CommEnt.OldId = ? And CommEnt.CommDate >= ? "
                "And CommEnt.CommDate < ? order by CommEnt.CommEntId"),
            {kCommissionMdl, newId, oldId, stored(date), stored(date.addDays(1))}, &query);
        !read)
        return read;
    while (query.next()) {
        CommissionRow row;
        row.commEntId = static_cast<qint32>(core::NumVal(query.value(0)));
        row.spId = static_cast<qint32>(core::NumVal(query.value(1)));
        row.commission = core::NumVal(query.value(2));
        row.remark = core::TextVal(query.value(3));
        row.billNo = core::TextVal(query.value(4));
        row.billDate = shownDate(query.value(5));
        row.linkId = static_cast<qint32>(core::NumVal(query.value(6)));
        row.file1Id = static_cast<qint32>(core::NumVal(query.value(7)));
        rows->append(row);
    }
    // Runs after the reading loop, so no net is queried while the entries are still being fetched.
    // A failure here leaves the rows filled but some amounts at 0; use them only on success.
    for (CommissionRow& row : *rows)
        if (db::Result net = CalNet(row.spId, &row.amount); !net) return net;
    return {};
}

// Typing " cb12 " finds prefix "CB" with number 12. A null prefix counts as empty, but a null
// number makes the joined text null and never matches. Comparing with the day after upTo includes
// bills of upTo itself.
db::Result FindCashBill(const QString& typed, const QDate& upTo, qint16 newId, qint16 oldId,
                        qint32* spId) {
    db::Result read;
    *spId = static_cast<qint32>(core::NumVal(core::GetScalar(
        db::cnYear,
        QStringLiteral("Select SPId from SP where DocId = 135 And DocDate < ? And NewId = ? And "
                       "OldId = ? And Trim(Ucase(IFNULL(DocPref, '') || DocNo)) = ?"),
        {stored(upTo.addDays(1)), newId, oldId, db::FoldCase(platform::vb::Trim(typed))}, &read)));
    return read;
}

// Sees stored entries only; the same bill on two unsaved rows is not noticed here.
db::Result IsCommissionPaid(qint32 spId, qint32 ownCommEntId, bool* paid) {
    db::Result read;
    *paid = core::IsRecExist(
        db::cnYear,
        QStringLiteral("Select CommEntId from CommEnt where SpId = ? And CommEntId <> ?"),
        {spId, ownCommEntId}, &read);
    return read;
}

db::Result ReadBill(qint32 spId, QString* billDate, double* net) {
    db::Result read;
    *billDate = shownDate(core::GetScalar(
        db::cnYear, QStringLiteral("Select DocDate from SP where SPId = ?"), {spId}, &read));
    // Without this check the result of CalNet would hide a failed date read.
    if (!read) return read;
    return CalNet(spId, net);
}

// Gives a zero-based index, and -1 for an empty list too. Only exactly 0 counts as missing.
int FirstRowWithoutCommission(const QList<CommissionRow>& rows) {
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].commission == 0) return i;
    return -1;
}

// A failed step returns its result out of the lambda, which ends the work and undoes the earlier
// steps. New keys are not put back into the rows, so the day must be loaded again before another
// save; rows still holding 0 would be inserted a second time.
db::Result SaveCommission(const CommissionSave& save) {
    return db::inTransaction(db::cnYear, [&]() -> db::Result {
        // Removing first frees the top numbers: if voucher 13 was the highest and goes, the next
        // new row takes 13 again.
        for (const qint32 id : save.removedIds)
            if (db::Result removed = removeEntry(id); !removed) return removed;
        // Each row is finished before the next begins, so the next maximum already includes its
        // keys.
        for (const CommissionRow& row : save.rows) {
            qint32 commEntId = 0, file1Id = 0;
            if (db::Result entry = writeEntry(save, row, &commEntId); !entry) return entry;
            if (db::Result voucher = writeVoucher(save, row, &file1Id); !voucher) return voucher;
            if (db::Result link = writeLink(save, row, commEntId, file1Id); !link) return link;
        }
        return {};
    });
}

}  // namespace sales::trade
