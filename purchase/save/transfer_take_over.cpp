/*
 * Checks that a document is still in transit and, if so, clears the saved lines its grid no longer
 * holds, ahead of the rewrite.
 */
#include "purchase/save/transfer_take_over.h"

#include <QSqlQuery>
#include <QStringList>

namespace purchase {

namespace db = platform::db;

namespace {

constexpr int kInTransit = 230;
const QString kYear = QLatin1String(db::cnYear);

}  // namespace

db::Result TakeOverTransit(qint32 spId, const PurDocument& doc, bool* waiting) {
    *waiting = false;
    QSqlQuery q;
    if (db::Result r =
            db::select(kYear, QStringLiteral("Select DocId from SP where SPId = ?"), {spId}, &q);
        !r)
        return r;
    *waiting = q.next() && q.value(0).toInt() == kInTransit;
    q.finish();
    // A missing row ends here too, with a good result, so the caller must test *waiting as well.
    if (!*waiting) return {};
    QVariantList kept{spId};
    QStringList marks;
    for (int row = 1; row <= doc.FilledRows(); ++row) {
        const auto detId = static_cast<qint32>(doc.line(row).num(kDetId));
        // Lines without a saved id have no row to keep. Ids 11, 0 and 15 bind two marks after
        // spId; with none kept, every row goes.
        if (detId <= 0) continue;
        kept << detId;
        marks << QStringLiteral("?");
    }
    QString sql = QStringLiteral("Delete from SPDet where SPId = ?");
    if (!marks.isEmpty())
        sql += QStringLiteral(" and SPDetId not in (") + marks.join(QStringLiteral(", ")) +
               QLatin1Char(')');
    return db::exec(kYear, sql, kept);
}

}  // namespace purchase
