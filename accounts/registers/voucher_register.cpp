/*
 * Reads the vouchers of a period into register rows and writes such rows as a run of JVTempReg;
 * the account names and the debit and credit rules are shared with the standard day book. Reading
 * keeps the rows in memory, and writing is a separate call that takes them in the order given.
 * Amounts and dates that a row does not carry stay unset on the way and reach the table as nulls.
 */
#include "accounts/registers/voucher_register.h"

#include "accounts/registers/value_marks.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include "core/query_helpers.h"
#include "platform/vb_format.h"

namespace accounts::registers {

namespace db = platform::db;

// Adds to the map without clearing it, so the caller passes an empty one. Reading the names once
// spares a lookup per row.
db::Result ReadAccountNames(const QString& cnMst, qint16 newId, QHash<qint32, QString>* names) {
    QSqlQuery q;
    const db::Result read = db::select(
        cnMst, QStringLiteral("Select ActId, ActName from ActMst where NewId = ?"), {newId}, &q);
    if (!read) return read;
    while (q.next()) names->insert(q.value(0).toInt(), core::TextVal(q.value(1)));
    return {};
}

// The other side is left untouched. With an effect that is neither "1" nor "2" both amounts stay
// unset, which the table shows as null and not as zero.
void PutAmount(VoucherRegisterRow* row, const QString& effect, double amount) {
    if (effect == QLatin1String("1"))
        row->drAmt = amount;
    else if (effect == QLatin1String("2"))
        row->crAmt = amount;
}

QString OppositeEffect(const QString& effect) {
    if (effect == QLatin1String("1")) return QStringLiteral("2");
    if (effect == QLatin1String("2")) return QStringLiteral("1");
    return {};
}

db::Result ReadVoucherRegister(const QString& cnYear, const QString& cnMst,
                               const VoucherRegisterRequest& r, VoucherRegisterRows* out) {
    *out = {};
    QHash<qint32, QString> names;
    if (db::Result read = ReadAccountNames(cnMst, r.newId, &names); !read) return read;

    QVariantList values{platform::vb::StoredDate(r.from),
                        platform::vb::StoredDate(r.to.addDays(1))};
    // The kinds are bound between the dates and the company values because their marks stand there
    // in the statement. Two kinds give "in (?, ?)" and seven values in all.
    for (const QString& docId : r.docIds) values << docId;
    values << r.newId << r.oldId << r.sttsId;
    QSqlQuery q;
    const db::Result read = db::select(
        cnYear,
        QStringLiteral("Select File1.File1Id, File1.DocDate, File1.DocPref, File1.DocNo, "
                       "File1.ActId, File1.ActEffect, File1.DocAmt, File1.DocRmk, "
                       "File2.File1Id, File2.ActId, File2.Amt from File1 left join File2 on "
                       "File2.File1Id = File1.File1Id where File1.DocDate >= ? and "
                       "File1.DocDate < ? and File1.DocId in (%1) and File1.NewId = ? and "
                       "File1.OldId = ? and File1.SttsId = ? order by File1.DocDate, "
                       "File1.File1Id, File2.File2Id")
            .arg(Placeholders(r.docIds.size())),
        values, &q);
    if (!read) return read;

    // The header's effect is kept across rows, since the later rows of the same voucher need it
    // for their side. This relies on the sort by File1Id within a date, which keeps a voucher's
    // rows together.
    qint32 current = 0;
    QString effect;
    while (q.next()) {
        const qint32 file1Id = q.value(0).toInt();
        const QString rmk = core::TextVal(q.value(7));
        // The second test opens the first voucher even if its id is 0.
        if (file1Id != current || out->vouchers == 0) {
            current = file1Id;
            ++out->vouchers;
            // Such a voucher is counted and listed but gives no row, unlike in the standard day
            // book, where its own row remains. The join returns a single row for it, so no line
            // can follow with an old effect.
            if (q.value(8).isNull()) {
                out->withoutLines << file1Id;
                continue;
            }
            effect = core::TextVal(q.value(5)).trimmed();
            VoucherRegisterRow head;
            head.file1Id = file1Id;
            head.docDate = platform::vb::ParseStoredDate(core::TextVal(q.value(1))).date();
            head.docNo = core::TextVal(q.value(2)).trimmed() + core::TextVal(q.value(3)).trimmed();
            head.particuler = names.value(q.value(4).toInt());
            head.docRmk = rmk;
            PutAmount(&head, effect, core::NumVal(q.value(6)));
            out->rows << head;
        }
        // Date and number stay unset, so they appear once per voucher, on its header row.
        VoucherRegisterRow line;
        line.file1Id = q.value(8).toInt();
        line.particuler = names.value(q.value(9).toInt());
        line.docRmk = rmk;
        // The lines stand on the side opposite to the voucher's own account.
        PutAmount(&line, OppositeEffect(effect), core::NumVal(q.value(10)));
        out->rows << line;
    }
    return {};
}

db::Result WriteVoucherRegister(const QString& cnWork, qint32 runId,
                                const QVector<VoucherRegisterRow>& rows) {
    db::RowStatement insert(cnWork,
                            QStringLiteral("Insert into JVTempReg (TempId, SrNo, File1Id, "
                                           "DocDate, DocNo, DocId, Particuler, DocRmk, DrAmt, "
                                           "CrAmt) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // A statement that could not be prepared is reported before any row is tried.
    if (!insert.prepared()) return insert.prepared();
    const QVariant none;
    // Rows of one voucher share a date: it is written as text once per change.
    QDate lastDate;
    QVariant lastDateText;
    for (const VoucherRegisterRow& row : rows) {
        if (row.docDate && *row.docDate != lastDate) {
            lastDate = *row.docDate;
            lastDateText = platform::vb::StoredDate(lastDate);
        }
        // The number is written only along with a date, so the register's line rows get null for
        // both. Day book rows carry the date on their lines too and therefore keep the number.
        const db::Result written = insert.run(
            {runId, row.srNo ? QVariant(*row.srNo) : none, row.file1Id,
             row.docDate ? lastDateText : none, row.docDate ? QVariant(row.docNo) : none,
             row.docId.isEmpty() ? none : QVariant(row.docId), row.particuler, row.docRmk,
             row.drAmt ? QVariant(*row.drAmt) : none, row.crAmt ? QVariant(*row.crAmt) : none});
        // Stops at the first failure; the rows already inserted are left to the caller's
        // transaction.
        if (!written) return written;
    }
    return {};
}

}  // namespace accounts::registers
