/*
 * Both look-ups read the working year's database under the ids of the working context and return
 * rows of ready text for a grid. The weekly figures come from core::GetPrdTrnQty, asked twice a
 * week span, while the rates come from a single join of document headers and lines. Neither keeps
 * state between calls, and failures reach the caller only through the optional result.
 */
#include "purchase/documents/po_history.h"

#include <QSqlQuery>
#include <QVariant>

#include "core/context.h"
#include "core/fin_dates.h"
#include "core/movement_quantities.h"

namespace purchase::documents::po {

namespace db = platform::db;

QList<WeekRow> SalesHistoryWeeks(qint32 prdId, const QDate& day, db::Result* result) {
    const core::WorkingContext& c = core::ctx();
    // The fourth span takes up whatever follows day 21, so it covers 7 days in a 28-day February
    // and 10 in a 31-day month.
    const int last = core::DaysInMonth(day.month(), day.year());
    const QString m = day.toString(QStringLiteral("MMM/yyyy"));
    const struct {
        const char* name;
        int from, to;
    } weeks[] = {{"First Week   (", 1, 7},
                 {"Second Week  (", 8, 14},
                 {"Third Week   (", 15, 21},
                 {"Fourth Week  (", 22, last}};
    QList<WeekRow> rows;
    WeekRow total{QStringLiteral("Total"), 0, 0};
    for (const auto& w : weeks) {
        const QDate from(day.year(), day.month(), w.from);
        const QDate to(day.year(), day.month(), w.to);
        WeekRow row;
        row.text = QLatin1String(w.name) + QStringLiteral("%1/%2 - %3/%2)")
                                               .arg(w.from, 2, 10, QLatin1Char('0'))
                                               .arg(m)
                                               .arg(w.to, 2, 10, QLatin1Char('0'));
        row.received = core::GetPrdTrnQty(from, to, prdId, QLatin1String(db::cnYear),
                                          QStringLiteral("Rec"), c.intNewId, c.intOldId, result);
        row.issued = core::GetPrdTrnQty(from, to, prdId, QLatin1String(db::cnYear),
                                        QStringLiteral("Iss"), c.intNewId, c.intOldId, result);
        total.received += row.received;
        total.issued += row.issued;
        rows << row;
    }
    rows << total;
    return rows;
}

QList<RateRow> ReadRateList(qint32 actId, qint32 prdId, db::Result* result) {
    const core::WorkingContext& c = core::ctx();
    QList<RateRow> rows;
    QSqlQuery q;
    const db::Result read = db::select(
        QLatin1String(db::cnYear),
        QStringLiteral("Select Sp.DocDate, Sp.DocPref, Sp.DocNo, SpDet.Rate from Sp join SpDet "
                       "on Sp.SpId = SpDet.SpId where Sp.OldId = ? and Sp.NewId = ? and "
                       "Sp.Act1Id = ? and SpDet.PrdId = ? and Sp.DocId = 134 "
                       "order by DocPref, DocNo"),
        {c.intOldId, c.intNewId, actId, prdId}, &q);
    // An empty list means either no purchases or a failed read; only the result tells the two
    // apart.
    if (result) *result = read;
    while (read && q.next()) {
        // Just the first ten characters are parsed, so a time stored after the date does no harm.
        // The day-first text is for reading and would sort wrongly, hence the second, year-first
        // form: 05/03/2024 gets the key 2024/03/05.
        const QDate date = QDate::fromString(q.value(0).toString().left(10), Qt::ISODate);
        rows << RateRow{date.toString(QStringLiteral("dd/MM/yyyy")),
                        q.value(1).toString() + ' ' + q.value(2).toString(), q.value(3).toString(),
                        date.toString(QStringLiteral("yyyy/MM/dd"))};
    }
    return rows;
}

}  // namespace purchase::documents::po
