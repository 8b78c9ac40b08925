#include "core/grouped_balances.h"

#include <QSqlQuery>
#include <QVariant>
#include <cmath>

#include "core/context.h"
#include "platform/vb_format.h"

namespace core {

namespace db = platform::db;

namespace {

// The owner's columns in OpBal and in the postings (File1 and File2 alike).
struct OwnerColumns {
    const char* opBal;
    const char* posting;
};

OwnerColumns ColumnsOf(BalanceOwner owner) {
    return owner == BalanceOwner::Account ? OwnerColumns{"ActId", "ActId"}
                                          : OwnerColumns{"ActGrpId", "GrpId"};
}

// The sums are kept apart (opening, header debits and credits, line debits
// and credits) and put together as the engine puts them, so that each figure
// is the engine's to the last bit. The side codes are compared as stored, as
// the engine does. Values: company and year, then company, year and the day
// after the date twice.
QString ClosingSql(BalanceOwner owner) {
    const OwnerColumns c = ColumnsOf(owner);
    return QStringLiteral(
               "SELECT Owner, SUM(Op), SUM(Dr1), SUM(Cr1), SUM(Dr2), SUM(Cr2) FROM ("
               "SELECT %1 AS Owner, OpAmt AS Op, NULL AS Dr1, NULL AS Cr1, NULL AS Dr2, "
               "NULL AS Cr2 FROM OpBal WHERE NewId = ? AND OldId = ? "
               "UNION ALL SELECT File1.%2, NULL, CASE WHEN File1.ActEffect = '1' THEN "
               "File1.DocAmt END, CASE WHEN File1.ActEffect = '2' THEN File1.DocAmt END, NULL, "
               "NULL FROM File1 WHERE File1.NewId = ? AND File1.OldId = ? AND File1.DocDate < ? "
               "UNION ALL SELECT File2.%2, NULL, NULL, NULL, CASE WHEN File2.ActEffect = '1' "
               "THEN File2.Amt END, CASE WHEN File2.ActEffect = '2' THEN File2.Amt END "
               "FROM File1 JOIN File2 ON File2.File1Id = File1.File1Id WHERE File1.NewId = ? "
               "AND File1.OldId = ? AND File1.DocDate < ?) GROUP BY Owner")
        .arg(QLatin1String(c.opBal), QLatin1String(c.posting));
}

// The closing sums (up to the to-date) beside the period's (from the
// from-date on), each kept apart as the engine keeps them. Values: company
// and year; then from-date, company, year and the day after the to-date,
// twice.
QString PeriodSql(BalanceOwner owner) {
    const OwnerColumns c = ColumnsOf(owner);
    return QStringLiteral(
               "SELECT Owner, SUM(Op), SUM(CASE WHEN Op >= 0 THEN Op END), "
               "SUM(CASE WHEN Op < 0 THEN Op END), SUM(Dr1), SUM(Cr1), SUM(Dr2), SUM(Cr2), "
               "SUM(CASE WHEN InPeriod THEN Dr1 END), SUM(CASE WHEN InPeriod THEN Cr1 END), "
               "SUM(CASE WHEN InPeriod THEN Dr2 END), SUM(CASE WHEN InPeriod THEN Cr2 END) FROM ("
               "SELECT %1 AS Owner, OpAmt AS Op, NULL AS Dr1, NULL AS Cr1, NULL AS Dr2, "
               "NULL AS Cr2, 0 AS InPeriod FROM OpBal WHERE NewId = ? AND OldId = ? "
               "UNION ALL SELECT File1.%2, NULL, CASE WHEN File1.ActEffect = '1' THEN "
               "File1.DocAmt END, CASE WHEN File1.ActEffect = '2' THEN File1.DocAmt END, NULL, "
               "NULL, File1.DocDate >= ? FROM File1 WHERE File1.NewId = ? AND File1.OldId = ? "
               "AND File1.DocDate < ? "
               "UNION ALL SELECT File2.%2, NULL, NULL, NULL, CASE WHEN File2.ActEffect = '1' "
               "THEN File2.Amt END, CASE WHEN File2.ActEffect = '2' THEN File2.Amt END, "
               "File1.DocDate >= ? FROM File1 JOIN File2 ON File2.File1Id = File1.File1Id "
               "WHERE File1.NewId = ? AND File1.OldId = ? AND File1.DocDate < ?) GROUP BY Owner")
        .arg(QLatin1String(c.opBal), QLatin1String(c.posting));
}

QVariant DayText(const QDate& day) {
    // An invalid date binds Null, which no posting matches.
    return day.isValid() ? QVariant(platform::vb::StoredDate(day))
                         : QVariant(QMetaType::fromType<QString>());
}

}  // namespace

QHash<qint32, PeriodFigures> PeriodFiguresOf(BalanceOwner owner, const QDate& fromDate,
                                             const QDate& toDate, const QString& cnYear,
                                             qint16 newId, qint16 oldId, db::Result* result) {
    QHash<qint32, PeriodFigures> figures;
    const QVariant from = DayText(fromDate);
    const QVariant dayAfter = DayText(toDate.isValid() ? toDate.addDays(1) : toDate);
    QSqlQuery q;
    const db::Result read =
        db::select(cnYear, PeriodSql(owner),
                   {newId, oldId, from, newId, oldId, dayAfter, from, newId, oldId, dayAfter}, &q);
    db::passOn(result, read);
    if (!read) return figures;
    const bool fromYearStart = fromDate.isValid() && fromDate == ctx().dtYrStart;
    const auto value = [&q](int i) { return q.value(i).toDouble(); };
    while (q.next()) {
        PeriodFigures f;
        f.balance = value(1) + value(4) + value(6) - value(5) - value(7);
        f.debit = (fromYearStart ? value(2) : 0.0) + value(8) + value(10);
        f.credit = (fromYearStart ? std::fabs(value(3)) : 0.0) + value(9) + value(11);
        figures.insert(q.value(0).toInt(), f);
    }
    return figures;
}

QHash<qint32, double> ClosingBalances(BalanceOwner owner, const QDate& date, const QString& cnYear,
                                      qint16 newId, qint16 oldId, db::Result* result) {
    QHash<qint32, double> balances;
    // An invalid date binds Null, which no posting matches.
    const QVariant dayAfter = date.isValid() ? QVariant(platform::vb::StoredDate(date.addDays(1)))
                                             : QVariant(QMetaType::fromType<QString>());
    QSqlQuery q;
    const db::Result read =
        db::select(cnYear, ClosingSql(owner),
                   {newId, oldId, newId, oldId, dayAfter, newId, oldId, dayAfter}, &q);
    db::passOn(result, read);
    if (!read) return balances;
    while (q.next()) {
        const double op = q.value(1).toDouble(), dr1 = q.value(2).toDouble(),
                     cr1 = q.value(3).toDouble(), dr2 = q.value(4).toDouble(),
                     cr2 = q.value(5).toDouble();
        balances.insert(q.value(0).toInt(), op + dr1 + dr2 - cr1 - cr2);
    }
    return balances;
}

}  // namespace core
