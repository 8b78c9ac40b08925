/*
 * Stores one physical stock taking in PhysStk and passes the typed codes on to the masters.
 * SavePhysStk finishes what an earlier save left under the date's key, opens the year's
 * transaction and runs a PhysStkSaver. The saver first reads the date's rows into a map by
 * product, and each line is then checked against that map to be inserted, updated or deleted.
 * Codes are gathered along the way and recorded before the commit; a second Finish under the same
 * key writes them afterwards. Failures come back as results, with no message shown.
 */
#include "stock/adjustments/phys_stock_save.h"
#include "core/clock.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include "core/context.h"
#include "core/month_cells.h"
#include "core/pending_writers.h"
#include "core/pending_writes.h"
#include "core/query_helpers.h"
#include "core/retail_codes.h"
#include "platform/vb_format.h"
#include "printing/text_layout.h"
#include "purchase/save/batch_serial.h"

namespace stock::adjustments {

namespace db = platform::db;
namespace vb = platform::vb;

namespace {

// The queries behind Show, the labels and the list of dates carry the same 198 as a literal, so a
// change here has to be made there too.
constexpr int kPhysDocId = 198;
constexpr int kCodeWidth = 20;
// The serial fills the first six characters of PrdExt4. The SQL in GetPhysBatchNo cuts at the same
// six.
constexpr int kSerialWidth = 6;

qint64 SerialOf(const QString& prdExt4) {
    return static_cast<qint64>(vb::Val(prdExt4.left(kSerialWidth)));
}

// The code of a line as it is stored: trimmed and cut after 20 characters.
QString StoredCode(const QString& cell) {
    return cell.trimmed().left(kCodeWidth);
}

// The first day of the month an "Expiry Date" cell names; today when it is
// empty or names none.
QString ExpiryStored(const QString& cell) {
    const QDate month = core::MonthOfCell(cell);
    return vb::StoredDate(month.isValid() ? month : core::Today());
}

// What a stored row keeps across saves.
struct StoredRow {
    // The id finds the row again for an update or delete. The two texts are kept because a save
    // replaces only their leading part, the code or the serial, and writes the rest back as read.
    qint64 id = 0;
    QString prdExt1;
    QString prdExt4;
};

// Serves one save. It keeps references to the request and its document, so both must outlive it,
// and the document pointer must not be null.
class PhysStkSaver {
  public:
    explicit PhysStkSaver(const PhysStkSaveRequest& request)
        : request_(request),
          doc_(*request.doc),
          serials_(request.newId, request.oldId),
          insert_(db::prepare(
              db::cnYear,
              QStringLiteral("Insert into PhysStk (PhysStkId, NewId, OldId, DocId, SrNo, PrdId, "
                             "Qty, StkQty, UnitId, Rate, RefId, Rmk, PrdExt1, PrdExt2, PrdExt3, "
                             "PrdExt4, PrdExt5, MRPRate, SalRate, ExpDate, DocDate) values (?, ?, "
                             "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))),
          update_(db::prepare(
              db::cnYear,
              QStringLiteral("Update PhysStk set SrNo = ?, PrdId = ?, Qty = ?, StkQty = ?, "
                             "UnitId = ?, Rate = ?, RefId = ?, Rmk = ?, PrdExt1 = ?, PrdExt2 = "
                             "?, PrdExt3 = ?, PrdExt4 = ?, PrdExt5 = ?, MRPRate = ?, SalRate = "
                             "?, ExpDate = ?, DocDate = ? where PhysStkId = ?"))),
          delete_(
              db::prepare(db::cnYear, QStringLiteral("Delete from PhysStk where PhysStkId = ?"))) {
        pending_.docKey = PhysStkPendingKey(request.newId, request.oldId, doc_.date);
    }

    db::Result writeAll() {
        // A statement that failed to prepare ends the save here, before any row is touched.
        for (QSqlQuery* q : {&insert_, &update_, &delete_})
            if (db::Result ready = db::preparedResult(db::cnYear, *q); !ready) return ready;
        // Must come before the lines, since the map it fills decides between insert, update and
        // delete.
        if (db::Result read = readStored(); !read) return read;
        core::ProgressSteps steps(request_.progress, doc_.LastLineRow());
        for (int row = 1; row <= doc_.LastLineRow(); ++row) {
            steps.Step();
            if (db::Result r = writeLine(row); !r) return r;
        }
        // Recorded while the transaction is still open, so the codes owed are kept or dropped
        // together with the rows.
        return core::pending::Record(pending_);
    }

  private:
    // The stored rows of the date, one per product (the first by key when
    // an older program left two).
    db::Result readStored() {
        QSqlQuery query;
        const db::Result read = db::select(
            db::cnYear,
            QStringLiteral("Select PhysStkId, PrdId, PrdExt1, PrdExt4 from PhysStk where NewId = "
                           "? and OldId = ? and DocId = ? and DocDate >= ? and DocDate < ? "
                           "order by PhysStkId"),
            {request_.newId, request_.oldId, kPhysDocId, vb::StoredDate(doc_.date),
             vb::StoredDate(doc_.date.addDays(1))},
            &query);
        if (!read) return read;
        while (query.next()) {
            const auto prdId = static_cast<qint32>(core::NumVal(query.value(1)));
            if (stored_.contains(prdId)) continue;
            stored_.insert(prdId, {static_cast<qint64>(core::NumVal(query.value(0))),
                                   core::TextVal(query.value(2)), core::TextVal(query.value(3))});
        }
        return read;
    }

    // A count above 0 is stored. Any other count deletes the product's stored row, or does nothing
    // when there is none. The code is recorded in either case, but not after a failed write.
    db::Result writeLine(int row) {
        const PhysStkLine& line = doc_.line(row);
        const qint32 prdId = line.prdId();
        const double qty = line.num(psQty);
        db::Result written;
        if (qty > 0)
            written = storeLine(row, line, prdId);
        else if (const auto found = stored_.find(prdId); found != stored_.end()) {
            written = db::exec(delete_, {found->id});
            // Keeps the map in step with the table: a later line with the same product then
            // inserts a new row instead of updating the deleted one.
            stored_.erase(found);
        }
        if (!written) return written;
        recordCode(line, prdId, qty);
        return written;
    }

    db::Result storeLine(int row, const PhysStkLine& line, qint32 prdId) {
        // Has to be asked before the next statement, because operator[] creates a missing entry. A
        // second line with the same product finds that entry and updates the same row, so the
        // later line's values stand.
        const bool adding = !stored_.contains(prdId);
        StoredRow& stored = stored_[prdId];
        if (adding) {
            // The key is read at the first insert and counted on from there, so a save that only
            // updates never asks for it.
            if (nextKey_ <= 0) {
                if (db::Result r = core::ReadNextId(
                        db::cnYear, QStringLiteral("Select Max(PhysStkId) from PhysStk"),
                        &nextKey_);
                    !r)
                    return r;
            }
            stored.id = nextKey_++;
        }
        // A row that already has a serial above 0 keeps it through later saves.
        if (adding || SerialOf(stored.prdExt4) <= 0) {
            db::Result serialRead;
            const QString serial = serials_.GetPhysBatchNo(&serialRead);
            if (!serialRead) return serialRead;
            stored.prdExt4 = serial + stored.prdExt4.mid(kSerialWidth);
        }
        // Padding to the full 20 characters keeps the rest of PrdExt1 in its place: a code of 4
        // characters is followed by 16 blanks.
        stored.prdExt1 =
            printing::PadText(kCodeWidth, StoredCode(line.cell(psCode)), printing::AlignLeft) +
            stored.prdExt1.mid(kCodeWidth);
        const QString blank = QStringLiteral(" ");
        // These run from SrNo to DocDate in the order both statements name them, so a column added
        // to one needs the same place in the other. The 1 is RefId, which PhysLabelSql asks for.
        const QVariantList values{row,
                                  prdId,
                                  line.num(psQty),
                                  line.num(psStock),
                                  line.num(psUnitId),
                                  line.num(psRate),
                                  1,
                                  blank,
                                  stored.prdExt1,
                                  blank,
                                  blank,
                                  stored.prdExt4,
                                  blank,
                                  line.num(psMRP),
                                  line.num(psSaleRate),
                                  ExpiryStored(line.cell(psExpDate)),
                                  vb::StoredDate(doc_.date)};
        // The insert takes its key and the three identifying columns in front; the update takes
        // the key last, for its where clause.
        if (adding)
            return db::exec(
                insert_,
                QVariantList{stored.id, request_.newId, request_.oldId, kPhysDocId} + values);
        return db::exec(update_, values + QVariantList{stored.id});
    }

    // Under code style 5 every line with a code, whatever its quantity,
    // owes its RtlCd row to the masters.
    void recordCode(const PhysStkLine& line, qint32 prdId, double qty) {
        if (request_.codeStyle != QLatin1String("5")) return;
        const QString code = StoredCode(line.cell(psCode));
        if (code.isEmpty()) return;
        core::UserCodeRow user;
        user.newId = request_.newId;
        user.code = code;
        user.prdId = prdId;
        user.qty = qty;
        user.purRate = line.num(psRate);
        user.salRate = line.num(psSaleRate);
        user.mrpRate = line.num(psMRP);
        // Only gathered in memory here; writeAll records the whole set once the lines are done.
        core::pending::AddUserCode(pending_, user);
    }

    const PhysStkSaveRequest& request_;
    const PhysStkDocument& doc_;
    PhysSerials serials_;
    QSqlQuery insert_;
    QSqlQuery update_;
    QSqlQuery delete_;
    QHash<qint32, StoredRow> stored_;
    qint64 nextKey_ = 0;
    core::pending::Pending pending_;
};

}  // namespace

// The first call reads both largest serials, later calls count on from them. With 4 as the largest
// own serial and 9 on the document lines, the first call gives "10" and the next "011". With 46
// and 30 it gives "047", then "048".
QString PhysSerials::GetPhysBatchNo(db::Result* result) {
    if (own_ < 0) {
        QSqlQuery query;
        // Compared as numbers, since as text "99" would rank above "100". The rows of every date
        // count, not just those of the date being saved.
        const db::Result read = db::select(
            db::cnYear,
            QStringLiteral("Select Max(CAST(substr(coalesce(PrdExt4, '0'), 1, 6) AS INTEGER)) "
                           "from PhysStk where OldId = ? and NewId = ?"),
            {oldId_, newId_}, &query);
        if (!read) {
            db::passOn(result, read);
            return QString();
        }
        own_ = query.next() ? static_cast<qint64>(core::NumVal(query.value(0))) : 0;
        lines_ = purchase::LargestLineSerial(newId_, oldId_, result);
        if (lines_ < 0) return QString();
    }
    const qint64 own = own_ + 1;
    if (lines_ >= own) {
        own_ = ++lines_;
        return QString::number(own_);
    }
    own_ = own;
    // Zero-filled to three digits, never cut: serial 1000 stays 1000.
    return QString::number(own).rightJustified(3, u'0');
}

// The saver records under this key and SavePhysStk finishes under it, so both must build it here
// from the same ids and date.
QString PhysStkPendingKey(qint16 newId, qint16 oldId, const QDate& date) {
    return QStringLiteral("PhysStk %1 %2 %3").arg(newId).arg(oldId).arg(date.toString(Qt::ISODate));
}

PhysStkSaveResult SavePhysStk(const PhysStkSaveRequest& request) {
    PhysStkSaveResult out;
    const QString key = PhysStkPendingKey(request.newId, request.oldId, request.doc->date);
    // Codes an earlier save of the date left unwritten go first, so that
    // this save's record does not replace them.
    core::pending::Finish(key);
    {
        // The inner scope ends the transaction and the saver's statements before the codes are
        // written to the masters.
        db::Transaction year(db::cnYear);
        if (!year.begun()) {
            out.failure = year.begun();
            return out;
        }
        // Made after the transaction has begun, so the keys and serials it reads and counts on
        // belong to that transaction.
        PhysStkSaver saver(request);
        if (db::Result written = saver.writeAll(); !written) {
            out.failure = written;
            year.rollback();
            return out;
        }
        if (db::Result committed = year.commit(); !committed) {
            out.failure = committed;
            return out;
        }
    }
    // The rows are committed by now, so this stays true even if the codes fail. A caller has to
    // look at laterFailure as well.
    out.saved = true;
    out.laterFailure = core::pending::Finish(key);
    return out;
}

}  // namespace stock::adjustments
