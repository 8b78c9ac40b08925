#include "accounts/registers/standard_day_book.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include "core/query_helpers.h"
#include "platform/vb_format.h"

namespace accounts::registers {

namespace db = platform::db;

namespace {

// The columns of the postings joined to their lines, in the day book's order.
db::Result SelectPostings(const QString& cnYear, const StandardDayBookRequest& r, QSqlQuery* q) {
    QVariantList values{platform::vb::StoredDate(r.from), platform::vb::StoredDate(r.to.addDays(1)),
                        r.newId, r.oldId};
    QString prefixClause;
    if (r.byPrefix) {
        prefixClause = QStringLiteral(" and upper(trim(File1.DocPref)) in (upper(?), ?)");
        values << r.prefix.trimmed() << r.prefix.trimmed().toUpper();
    }
    return db::select(
        cnYear,
        QStringLiteral("Select File1.File1Id, File1.DocDate, File1.DocPref, File1.DocNo, "
                       "File1.DocId, File1.ActId, File1.ActEffect, File1.DocAmt, File1.DocRmk, "
                       "File2.File1Id, File2.ActId, File2.Amt from File1 left join File2 on "
                       "File2.File1Id = File1.File1Id where File1.DocDate >= ? and "
                       "File1.DocDate < ? and File1.NewId = ? and File1.OldId = ?%1 order by "
                       "File1.DocDate, File1.DocPref, File1.DocNo, File1.File1Id, File2.File2Id")
            .arg(prefixClause),
        values, q);
}

// The posting's own row; its lines repeat its date, number, kind and remark.
VoucherRegisterRow HeaderRow(const QSqlQuery& q, qint32 srNo, const QHash<qint32, QString>& names) {
    VoucherRegisterRow head;
    head.srNo = srNo;
    head.file1Id = q.value(0).toInt();
    head.docDate = platform::vb::ParseStoredDate(core::TextVal(q.value(1))).date();
    head.docNo = core::TextVal(q.value(2)).trimmed() + core::TextVal(q.value(3)).trimmed();
    head.docId = core::TextVal(q.value(4));
    head.particuler = names.value(q.value(5).toInt());
    head.docRmk = core::TextVal(q.value(8));
    PutAmount(&head, core::TextVal(q.value(6)).trimmed(), core::NumVal(q.value(7)));
    return head;
}

// The lines carry the header's prefix and number as stored, untrimmed.
QString LineDocNo(const QSqlQuery& q) {
    return core::TextVal(q.value(2)) + core::TextVal(q.value(3));
}

VoucherRegisterRow LineRow(const QSqlQuery& q, const VoucherRegisterRow& head,
                           const QString& lineDocNo, const QString& lineEffect,
                           const QHash<qint32, QString>& names) {
    VoucherRegisterRow line;
    line.srNo = head.srNo;
    line.file1Id = q.value(9).toInt();
    line.docDate = head.docDate;
    line.docNo = lineDocNo;
    line.docId = head.docId;
    line.particuler = names.value(q.value(10).toInt());
    line.docRmk = head.docRmk;
    PutAmount(&line, lineEffect, core::NumVal(q.value(11)));
    return line;
}

}  // namespace

db::Result ReadStandardDayBook(const QString& cnYear, const QString& cnMst,
                               const StandardDayBookRequest& r, VoucherRegisterRows* out) {
    *out = {};
    QHash<qint32, QString> names;
    if (db::Result read = ReadAccountNames(cnMst, r.newId, &names); !read) return read;
    QSqlQuery q;
    if (db::Result read = SelectPostings(cnYear, r, &q); !read) return read;

    qint32 current = 0;
    VoucherRegisterRow head;
    QString lineEffect, lineDocNo;
    while (q.next()) {
        const qint32 file1Id = q.value(0).toInt();
        if (file1Id != current || out->vouchers == 0) {
            current = file1Id;
            head = HeaderRow(q, ++out->vouchers, names);
            lineEffect = OppositeEffect(core::TextVal(q.value(6)).trimmed());
            lineDocNo = LineDocNo(q);
            out->rows << head;
            if (q.value(9).isNull()) {
                out->withoutLines << file1Id;
                continue;
            }
        }
        out->rows << LineRow(q, head, lineDocNo, lineEffect, names);
    }
    return {};
}

}  // namespace accounts::registers
