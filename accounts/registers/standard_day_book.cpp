/*
 * Turns the postings of a period into day book rows: one for the posting's own account, then one
 * per line on the opposite side. A single joined query delivers a posting's lines as neighbouring
 * rows, and a change of File1Id starts the next posting. The account names are loaded first,
 * because the rows are completed while the query is being stepped through.
 */
#include "accounts/registers/standard_day_book.h"

#include <QHash>
#include <QVariant>

#include "platform/vb_format.h"

namespace accounts::registers {

namespace db = platform::db;

namespace {

// The columns of the postings joined to their lines, in the day book's
// order, read by the engine's own statement: a month of a shop's postings
// is tens of thousands of rows.
db::Result SelectPostings(const StandardDayBookRequest& r, db::RowStatement* q) {
    // The upper bound is the day after the last one and is itself excluded, so a posting stored
    // with a time on the last day still counts. The values follow the order of the marks in
    // PostingsSql.
    QVariantList values{platform::vb::StoredDate(r.from), platform::vb::StoredDate(r.to.addDays(1)),
                        r.newId, r.oldId};
    // Bound twice for the two marks of the prefix clause: the first is capitalised by the engine,
    // the second by Qt, and a match with either is enough.
    if (r.byPrefix) values << r.prefix.trimmed() << r.prefix.trimmed().toUpper();
    return q->run(values);
}

// The left join keeps a posting that has no lines, with nulls in the File2 columns. The readers
// below take columns by position, and the sort keeps the rows of one posting together; both must
// stay in step with this text.
QString PostingsSql(const StandardDayBookRequest& r) {
    return QStringLiteral(
               "Select File1.File1Id, File1.DocDate, File1.DocPref, File1.DocNo, "
               "File1.DocId, File1.ActId, File1.ActEffect, File1.DocAmt, File1.DocRmk, "
               "File2.File1Id, File2.ActId, File2.Amt from File1 left join File2 on "
               "File2.File1Id = File1.File1Id where File1.DocDate >= ? and "
               "File1.DocDate < ? and File1.NewId = ? and File1.OldId = ?%1 order by "
               "File1.DocDate, File1.DocPref, File1.DocNo, File1.File1Id, File2.File2Id")
        .arg(r.byPrefix ? QStringLiteral(" and upper(trim(File1.DocPref)) in (upper(?), ?)")
                        : QString());
}

qint32 Whole(const db::RowStatement& q, int col) {
    return static_cast<qint32>(q.number(col));
}

// The posting's own row; its lines repeat its date, number, kind and remark.
VoucherRegisterRow HeaderRow(const db::RowStatement& q, qint32 srNo,
                             const QHash<qint32, QString>& names) {
    VoucherRegisterRow head;
    head.srNo = srNo;
    head.file1Id = Whole(q, 0);
    head.docDate = platform::vb::ParseStoredDay(q.text(1));
    head.docNo = q.text(2).trimmed() + q.text(3).trimmed();
    head.docId = q.text(4);
    // An account id missing from the names gives an empty text, not an error.
    head.particuler = names.value(Whole(q, 5));
    head.docRmk = q.text(8);
    PutAmount(&head, q.text(6).trimmed(), q.number(7));
    return head;
}

// The lines carry the header's prefix and number as stored, untrimmed.
QString LineDocNo(const db::RowStatement& q) {
    return q.text(2) + q.text(3);
}

VoucherRegisterRow LineRow(const db::RowStatement& q, const VoucherRegisterRow& head,
                           const QString& lineDocNo, const QString& lineEffect,
                           const QHash<qint32, QString>& names) {
    VoucherRegisterRow line;
    line.srNo = head.srNo;
    line.file1Id = Whole(q, 9);
    line.docDate = head.docDate;
    line.docNo = lineDocNo;
    line.docId = head.docId;
    line.particuler = names.value(Whole(q, 10));
    line.docRmk = head.docRmk;
    PutAmount(&line, lineEffect, q.number(11));
    return line;
}

}  // namespace

db::Result ReadStandardDayBook(const QString& cnYear, const QString& cnMst,
                               const StandardDayBookRequest& r, VoucherRegisterRows* out) {
    *out = {};
    QHash<qint32, QString> names;
    if (db::Result read = ReadAccountNames(cnMst, r.newId, &names); !read) return read;
    db::RowStatement q(cnYear, PostingsSql(r));
    if (db::Result read = SelectPostings(r, &q); !read) return read;

    qint32 current = 0;
    VoucherRegisterRow head;
    QString lineEffect, lineDocNo;
    for (bool row = q.hasRow(); row; row = q.next()) {
        const qint32 file1Id = Whole(q, 0);
        // The test for no vouchers yet opens the first posting even if its id equals the starting
        // value 0.
        if (file1Id != current || out->vouchers == 0) {
            current = file1Id;
            head = HeaderRow(q, ++out->vouchers, names);
            // Worked out once per posting and used for its lines: a header of 500 with effect "1"
            // is a debit, and its lines of 300 and 200 become credits, three rows under one serial
            // number.
            lineEffect = OppositeEffect(q.text(6).trimmed());
            lineDocNo = LineDocNo(q);
            out->rows << head;
            // A null here means the join found no line; the header row stays and no line row
            // follows it.
            if (q.isNull(9)) {
                out->withoutLines << file1Id;
                continue;
            }
        }
        out->rows << LineRow(q, head, lineDocNo, lineEffect, names);
    }
    // The loop also ends when stepping stops early, so the statement's own result is returned
    // instead of plain success.
    return q.stepped();
}

}  // namespace accounts::registers
