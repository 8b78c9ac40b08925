#include "core/balance_engine.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>
#include <cmath>

#include "core/context.h"
#include "core/formatting.h"
#include "platform/db.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"

namespace core {

namespace db = platform::db;

namespace {

// Which columns tie a row to the account or group asked for.
struct Owner {
    int index;
    const char* opBal;
    const char* posting;  // File1 and File2 alike
};
constexpr Owner kAccount{0, "ActId", "ActId"};
constexpr Owner kGroup{1, "ActGrpId", "GrpId"};

// The condition on File1.DocDate and its values. Dates are ISO text, so a
// day is the half-open text range [day, next day), which also takes in a
// posting stored with a time of day and leaves the column free for its index.
enum DateKind { kAnyDate, kBefore, kFromTo, kInMonth, kDateKinds };
struct DateCond {
    DateKind kind;
    QVariantList values;
};

QLatin1String DateSql(DateKind kind) {
    switch (kind) {
        case kBefore:
            return QLatin1String(" AND File1.DocDate < ?");
        case kFromTo:
            return QLatin1String(" AND File1.DocDate >= ? AND File1.DocDate < ?");
        case kInMonth:
            return QLatin1String(" AND substr(File1.DocDate, 6, 2) = ?");
        default:
            return QLatin1String("");
    }
}

QVariant DayText(const QDate& day) {
    // An invalid date binds Null, which no comparison matches.
    return day.isValid() ? QVariant(platform::vb::StoredDate(day))
                         : QVariant(QMetaType::fromType<QString>());
}

DateCond AnyDate() {
    return {kAnyDate, {}};
}

DateCond DatedBefore(const QDate& day) {
    return {kBefore, {DayText(day)}};
}

DateCond DatedFromTo(const QDate& from, const QDate& to) {
    return {kFromTo, {DayText(from), DayText(to.isValid() ? to.addDays(1) : to)}};
}

DateCond DatedInMonthOf(const QDate& day) {
    const QVariant month = day.isValid()
                               ? QVariant(QStringLiteral("%1").arg(day.month(), 2, 10, QChar('0')))
                               : QVariant(QMetaType::fromType<QString>());
    return {kInMonth, {month}};
}

// One statement gives every sum a balance or a period total needs: the
// opening rows (all, debit ones, credit ones) and the debits and credits of
// the headers and of the lines. The owner column leads each part so that its
// index drives the search; the company and year are taken out of index
// choice (unary +) because an index on them covers the whole year. The lines
// are read first and their headers fetched by key (CROSS JOIN fixes the
// order in SQLite and is a plain join elsewhere).
QString BuildSumsSql(const Owner& owner, DateKind kind) {
    const QString opCol = QLatin1String(owner.opBal);
    const QString col = QLatin1String(owner.posting);
    return QStringLiteral(
               "SELECT o.OpAmt, o.OpDr, o.OpCr, h.DrAmt, h.CrAmt, l.DrAmt, l.CrAmt FROM "
               "(SELECT SUM(OpAmt) AS OpAmt, SUM(CASE WHEN OpAmt >= 0 THEN OpAmt END) AS OpDr, "
               "SUM(CASE WHEN OpAmt < 0 THEN OpAmt END) AS OpCr FROM OpBal "
               "WHERE OpBal.%1 = ? AND +OpBal.NewId = ? AND +OpBal.OldId = ?) o, "
               "(SELECT SUM(CASE WHEN File1.ActEffect = '1' THEN File1.DocAmt END) AS DrAmt, "
               "SUM(CASE WHEN File1.ActEffect = '2' THEN File1.DocAmt END) AS CrAmt FROM File1 "
               "WHERE File1.%2 = ? AND +File1.NewId = ? AND +File1.OldId = ?%3) h, "
               "(SELECT SUM(CASE WHEN File2.ActEffect = '1' THEN File2.Amt END) AS DrAmt, "
               "SUM(CASE WHEN File2.ActEffect = '2' THEN File2.Amt END) AS CrAmt "
               "FROM File2 CROSS JOIN File1 WHERE File1.File1Id = File2.File1Id "
               "AND File2.%2 = ? AND +File1.NewId = ? AND +File1.OldId = ?%3) l")
        .arg(opCol, col, DateSql(kind));
}

// The statement texts are built once; the engine runs them thousands of times.
const QString& SumsSql(const Owner& owner, DateKind kind) {
    static QString texts[2][kDateKinds];
    QString& text = texts[owner.index][kind];
    if (text.isEmpty()) text = BuildSumsSql(owner, kind);
    return text;
}

struct Sums {
    double opAmt = 0, opDr = 0, opCr = 0;
    double drAmt1 = 0, crAmt1 = 0, drAmt2 = 0, crAmt2 = 0;
};

db::Result ReadSums(qint32 ownerId, const Owner& owner, const DateCond& dates, const QString& cn,
                    qint16 newId, qint16 oldId, Sums* sums) {
    db::Result prepared;
    QSqlQuery* query = db::cachedStatement(cn, SumsSql(owner, dates.kind), &prepared);
    if (!query) return prepared;
    QVariantList values{ownerId, newId, oldId, ownerId, newId, oldId};
    values += dates.values;
    values += QVariantList{ownerId, newId, oldId};
    values += dates.values;
    const db::Result ran = db::exec(*query, values);
    if (ran && query->next()) {
        // A Null sum (nothing qualifies) reads as 0.
        sums->opAmt = query->value(0).toDouble();
        sums->opDr = query->value(1).toDouble();
        sums->opCr = query->value(2).toDouble();
        sums->drAmt1 = query->value(3).toDouble();
        sums->crAmt1 = query->value(4).toDouble();
        sums->drAmt2 = query->value(5).toDouble();
        sums->crAmt2 = query->value(6).toDouble();
    }
    query->finish();  // ends the read, so no snapshot outlives the call
    return ran;
}

double Report(db::Result* ok, const db::Result& succeeded, double value) {
    db::passOn(ok, succeeded);
    return succeeded ? value : 0.0;
}

double Balance(qint32 ownerId, const Owner& owner, const QDate& date, const QString& mode,
               const QString& cn, qint16 newId, qint16 oldId, db::Result* ok) {
    const QString upper = mode.toUpper();
    const DateCond dates = upper == QLatin1String("OP")   ? DatedBefore(date)
                           : upper == QLatin1String("CL") ? DatedBefore(date.addDays(1))
                                                          : AnyDate();
    Sums s;
    const db::Result read = ReadSums(ownerId, owner, dates, cn, newId, oldId, &s);
    return Report(ok, read, s.opAmt + s.drAmt1 + s.drAmt2 - s.crAmt1 - s.crAmt2);
}

double PeriodTotal(qint32 ownerId, const Owner& owner, const QDate& fromDate, const QDate& toDate,
                   const QString& side, const QString& cn, qint16 newId, qint16 oldId,
                   int periodKind, db::Result* ok) {
    const QString wanted = side.trimmed().toUpper();
    const bool debit = wanted == QLatin1String("DR");
    if (!debit && wanted != QLatin1String("CR")) return Report(ok, {}, 0.0);
    const DateCond dates = periodKind == 1   ? DatedFromTo(fromDate, toDate)
                           : periodKind == 2 ? DatedInMonthOf(fromDate)
                                             : AnyDate();
    Sums s;
    if (const db::Result read = ReadSums(ownerId, owner, dates, cn, newId, oldId, &s); !read)
        return Report(ok, read, 0.0);
    const bool fromYearStart = fromDate.isValid() && fromDate == ctx().dtYrStart;
    const double total = debit ? (fromYearStart ? s.opDr : 0.0) + s.drAmt1 + s.drAmt2
                               : (fromYearStart ? std::fabs(s.opCr) : 0.0) + s.crAmt1 + s.crAmt2;
    return Report(ok, {}, total);
}

}  // namespace

double GetActBal(qint32 actId, const QDate& date, const QString& mode, const QString& cnYear,
                 const QString& /*cnMst*/, qint16 newId, qint16 oldId, const QString& /*sttsId*/,
                 db::Result* ok) {
    return Balance(actId, kAccount, date, mode, cnYear, newId, oldId, ok);
}

double GetGrpBal(qint32 grpId, const QDate& date, const QString& mode, const QString& cnYear,
                 const QString& /*cnMst*/, qint16 newId, qint16 oldId, const QString& /*sttsId*/,
                 db::Result* ok) {
    return Balance(grpId, kGroup, date, mode, cnYear, newId, oldId, ok);
}

double GetActDrCr(qint32 actId, const QDate& fromDate, const QDate& toDate, const QString& side,
                  const QString& cnYear, const QString& /*cnMst*/, qint16 newId, qint16 oldId,
                  const QString& /*sttsId*/, int periodKind, db::Result* ok) {
    return PeriodTotal(actId, kAccount, fromDate, toDate, side, cnYear, newId, oldId, periodKind,
                       ok);
}

double GetGrpDrCr(qint32 grpId, const QDate& fromDate, const QDate& toDate, const QString& side,
                  const QString& cnYear, const QString& /*cnMst*/, qint16 newId, qint16 oldId,
                  const QString& /*sttsId*/, int periodKind, db::Result* ok) {
    return PeriodTotal(grpId, kGroup, fromDate, toDate, side, cnYear, newId, oldId, periodKind, ok);
}

QString FmtDrCr(double amount) {
    const QString shown = FmtAmt(std::fabs(amount), 2);
    // The side follows the amount as shown: a remainder that rounds to 0.00
    // is no credit balance.
    const bool credit = amount < 0 && shown != FmtAmt(0.0, 2);
    return shown + (credit ? QStringLiteral(" Cr") : QStringLiteral(" Dr"));
}

bool ActHasEntry(qint32 actId, qint16 newId, qint16 oldId, double /*amount1*/, double /*amount2*/,
                 const QString& cn, db::Result* ok) {
    static const QString sql = QStringLiteral(
        "SELECT CASE WHEN EXISTS (SELECT 1 FROM OpBal WHERE OpBal.ActId = ? "
        "AND +OpBal.NewId = ? AND +OpBal.OldId = ?) "
        "OR EXISTS (SELECT 1 FROM File1 CROSS JOIN File2 WHERE File2.File1Id = File1.File1Id "
        "AND File1.ActId = ? AND +File1.NewId = ? AND +File1.OldId = ?) "
        "OR EXISTS (SELECT 1 FROM File2 CROSS JOIN File1 WHERE File1.File1Id = File2.File1Id "
        "AND File2.ActId = ? AND +File1.NewId = ? AND +File1.OldId = ?) THEN 1 ELSE 0 END");
    db::Result ran;
    QSqlQuery* query = db::cachedStatement(cn, sql, &ran);
    bool found = false;
    if (query) {
        ran = db::exec(*query, {actId, newId, oldId, actId, newId, oldId, actId, newId, oldId});
        found = ran && query->next() && query->value(0).toInt() == 1;
        query->finish();
    }
    db::passOn(ok, ran);
    return found;
}

int GetDocSide(int docId) {
    static const QSet<int> credit{1,   6,   8,   13,  86,  92,  107, 109, 111, 113,
                                  115, 117, 119, 121, 123, 134, 150, 151, 170,  // purchases
                                  11,  80,  90,  96,  142,                      // sales returns
                                  15,  67,  136, 160, 175};                     // receipts
    static const QSet<int> debit{2,   5,   7,   14,  87,  93,  104, 105, 106, 108, 110, 112, 114,
                                 116, 118, 120, 122, 124, 135, 141, 146, 148, 161, 162, 163,
                                 165,                // sales
                                 12,  81,  91,  97,  // purchase returns
                                 16,  68,            // payments
                                 75,  76};
    if (credit.contains(docId)) return 2;
    if (debit.contains(docId)) return 1;
    // Transfers, orders, quotations, stock documents and the other vouchers
    // post to neither side, like the types this system does not know.
    return kNoDocSide;
}

}  // namespace core
