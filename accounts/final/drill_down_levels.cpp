/*
 * Reads the figures behind the drill-down lists: totals by group or account, then one account's
 * months, days and posting lines. The two upper levels match figures from PeriodFiguresOf by id
 * with names from the masters. Months and days share ReadAccountPeriods, which sums the account's
 * postings once by a text date key; the row loops then add those sums in memory into totals and
 * running balances. Nothing is kept between calls, and a failed select comes back as the result
 * without rows.
 */
#include "accounts/final/drill_down_levels.h"

#include <QLocale>
#include <QMap>
#include <QSqlQuery>
#include <cmath>

#include "accounts/ledgers/account_lookup.h"
#include "core/context.h"
#include "core/doc_types.h"
#include "core/fin_dates.h"
#include "core/formatting.h"
#include "core/grouped_balances.h"
#include "core/query_helpers.h"
#include "platform/vb_format.h"

namespace accounts::final_accounts {

namespace db = platform::db;

namespace {

// The owners named by the masters query, in its order, with their figures.
LevelRows Level(const LevelRequest& request, core::BalanceOwner owner, const QString& cnYear,
                const QString& cnMst, const QString& namesSql, const QVariantList& values) {
    LevelRows level;
    // Figures are read through cnYear and names through cnMst, so the two are matched here by id
    // instead of in one SQL join.
    const QHash<qint32, core::PeriodFigures> figures =
        core::PeriodFiguresOf(owner, request.yearStart, request.yearEnd, cnYear, request.newId,
                              request.oldId, &level.result);
    if (!level.result) return level;
    QSqlQuery q;
    level.result = db::select(cnMst, namesSql, values, &q);
    if (!level.result) return level;
    while (q.next()) {
        // Counted before the zero test: 10 groups, 4 of them without figures, give read 10 and 6
        // rows. The window uses read to tell empty masters from masters without figures.
        ++level.read;
        const qint32 id = q.value(0).toInt();
        const core::PeriodFigures f = figures.value(id);
        if (f.isZero()) continue;
        level.rows.append({id, core::TextVal(q.value(1)), f.debit, f.credit, f.balance});
    }
    return level;
}

// The sums of one account the way the balance engine keeps them apart:
// header and line debits and credits.
struct Sums {
    double dr1 = 0, cr1 = 0, dr2 = 0, cr2 = 0;
    void add(const Sums& s) {
        dr1 += s.dr1;
        cr1 += s.cr1;
        dr2 += s.dr2;
        cr2 += s.cr2;
    }
};

// An account's opening rows and its postings summed by period (the month
// "YYYY-MM" or the day "YYYY-MM-DD"), in date order.
struct AccountPeriods {
    // openingCr keeps its minus sign: opening rows of 500 and -200 give 300, 500 and -200 here.
    double opening = 0, openingDr = 0, openingCr = 0;
    QMap<QString, Sums> periods;
    db::Result result;

    // upTo must hold the sums from the earliest posting on, not those of one period. Opening 300,
    // debits 50 and credits 120 give 230.
    double balance(const Sums& upTo) const {
        return opening + upTo.dr1 + upTo.dr2 - upTo.cr1 - upTo.cr2;
    }
    // The opening rows count in the totals of a period starting on the
    // year's first day.
    double debit(const Sums& s, bool fromYearStart) const {
        return (fromYearStart ? openingDr : 0.0) + s.dr1 + s.dr2;
    }
    double credit(const Sums& s, bool fromYearStart) const {
        // openingCr is zero or negative, so its size is taken: -200 with credit postings of 120
        // gives 320.
        return (fromYearStart ? std::fabs(openingCr) : 0.0) + s.cr1 + s.cr2;
    }
};

// One grouped statement: the opening rows under the empty period, then the
// headers and the lines of the account dated before the bound, by period.
// Values: the account, company and year; then the period length, the
// account, company, year and bound, twice.
const QString kPeriodSql = QStringLiteral(
    "SELECT Period, SUM(Op), SUM(CASE WHEN Op >= 0 THEN Op END), "
    "SUM(CASE WHEN Op < 0 THEN Op END), SUM(Dr1), SUM(Cr1), SUM(Dr2), SUM(Cr2) FROM ("
    "SELECT '' AS Period, OpAmt AS Op, NULL AS Dr1, NULL AS Cr1, NULL AS Dr2, NULL AS Cr2 "
    "FROM OpBal WHERE OpBal.ActId = ? AND +OpBal.NewId = ? AND +OpBal.OldId = ? "
    "UNION ALL SELECT substr(File1.DocDate, 1, ?), NULL, CASE WHEN File1.ActEffect = '1' THEN "
    "File1.DocAmt END, CASE WHEN File1.ActEffect = '2' THEN File1.DocAmt END, NULL, NULL "
    "FROM File1 WHERE File1.ActId = ? AND +File1.NewId = ? AND +File1.OldId = ? "
    "AND File1.DocDate < ? "
    "UNION ALL SELECT substr(File1.DocDate, 1, ?), NULL, NULL, NULL, CASE WHEN "
    "File2.ActEffect = '1' THEN File2.Amt END, CASE WHEN File2.ActEffect = '2' THEN File2.Amt "
    "END FROM File2 CROSS JOIN File1 WHERE File1.File1Id = File2.File1Id AND File2.ActId = ? "
    "AND +File1.NewId = ? AND +File1.OldId = ? AND File1.DocDate < ?) "
    "GROUP BY Period ORDER BY Period");

// The values are the number of characters substr keeps of DocDate: 7 of 2024-07-15 give 2024-07,
// 10 give the whole day.
enum class Period { Month = 7, Day = 10 };

// Splits the rows of one statement into the opening and the period map. The bound is exclusive and
// compared as text; there is no lower bound, since a balance needs all the earlier postings.
AccountPeriods ReadAccountPeriods(const LevelRequest& r, qint32 actId, Period period,
                                  const QString& bound, const QString& cnYear) {
    AccountPeriods a;
    const int length = int(period);
    QSqlQuery q;
    a.result = db::select(cnYear, kPeriodSql,
                          {actId, r.newId, r.oldId, length, actId, r.newId, r.oldId, bound, length,
                           actId, r.newId, r.oldId, bound},
                          &q);
    if (!a.result) return a;
    const auto value = [&q](int i) { return q.value(i).toDouble(); };
    while (q.next()) {
        const QString key = core::TextVal(q.value(0));
        if (key.isEmpty()) {
            a.opening = value(1);
            a.openingDr = value(2);
            a.openingCr = value(3);
        } else {
            a.periods.insert(key, {value(4), value(5), value(6), value(7)});
        }
    }
    return a;
}

// Padding with zeros makes text order equal to date order, which SumsUpTo relies on: 2024 and 4
// give 2024-04.
QString MonthKey(int year, int month) {
    return QStringLiteral("%1-%2").arg(year, 4, 10, QChar('0')).arg(month, 2, 10, QChar('0'));
}

// Mode 2 of the engine's period totals: every posting of the calendar month,
// whatever its year.
Sums MonthNumberSums(const AccountPeriods& a, int month) {
    // Needs month keys: the suffix -04 finds 2023-04 and 2024-04, but among day keys it would find
    // the fourth of each month.
    Sums sums;
    const QString suffix = QStringLiteral("-%1").arg(month, 2, 10, QChar('0'));
    for (auto it = a.periods.cbegin(); it != a.periods.cend(); ++it)
        if (it.key().endsWith(suffix)) sums.add(it.value());
    return sums;
}

// The sums of every period up to and including the key.
Sums SumsUpTo(const AccountPeriods& a, const QString& key) {
    Sums sums;
    // QMap runs in ascending key order, so the loop can stop at the first later key. The key
    // itself need not be in the map.
    for (auto it = a.periods.cbegin(); it != a.periods.cend() && it.key() <= key; ++it)
        sums.add(it.value());
    return sums;
}

}  // namespace

// Level takes column 0 as the id and column 1 as the name, so the select must keep that order.
LevelRows GroupLevel(const LevelRequest& request, const QString& cnYear, const QString& cnMst) {
    return Level(request, core::BalanceOwner::Group, cnYear, cnMst,
                 QStringLiteral("Select ActGrpId, ActGrpName from ActGrpMst where NewId = ? "
                                "order by ActGrpName"),
                 {request.newId});
}

LevelRows AccountLevel(const LevelRequest& request, qint32 actGrpId, const QString& cnYear,
                       const QString& cnMst) {
    return Level(request, core::BalanceOwner::Account, cnYear, cnMst,
                 QStringLiteral("Select ActId, ActName from ActMst where ActGrpId = ? and NewId "
                                "= ? order by ActName"),
                 {actGrpId, request.newId});
}

// Debit and credit go by month number, the balance by real date. In a year starting 2024-04-01, a
// posting of April 2025 counts in April's totals but not in its balance.
MonthRows MonthLevel(const LevelRequest& request, qint32 actId, const QString& cnYear) {
    MonthRows level;
    // Mode 2 counts a month number in any year, so no posting is bounded.
    const AccountPeriods a =
        ReadAccountPeriods(request, actId, Period::Month, QStringLiteral("9999"), cnYear);
    level.result = a.result;
    if (!a.result) return level;
    // Starting from the 1st keeps addMonths from shortening a late day, and the rows cross into
    // the next calendar year: from April 2024, k = 9 is January 2025.
    const QDate first(request.yearStart.year(), request.yearStart.month(), 1);
    for (int k = 0; k < 12; ++k) {
        const QDate month = first.addMonths(k);
        const Sums inMonth = MonthNumberSums(a, month.month());
        // True only for the starting month, and only when the year begins on the 1st. With
        // 2024-04-01, April matches while January becomes 2024-01-01 and does not.
        const bool fromYearStart =
            QDate(request.yearStart.year(), month.month(), 1) == request.yearStart;
        level.rows.append({QLocale::c().monthName(month.month(), QLocale::LongFormat),
                           month.month(), month.year(), a.debit(inMonth, fromYearStart),
                           a.credit(inMonth, fromYearStart),
                           a.balance(SumsUpTo(a, MonthKey(month.year(), month.month())))});
    }
    return level;
}

DayRows DayLevel(const LevelRequest& request, qint32 actId, int month, int year,
                 const QString& cnYear) {
    DayRows level;
    const QDate first(year, month, 1);
    if (!first.isValid()) return level;
    // The bound is the first of the next month, 2024-08-01 for July. Earlier months are read too,
    // because each day's balance builds on them.
    const AccountPeriods a = ReadAccountPeriods(
        request, actId, Period::Day, platform::vb::StoredDate(first.addMonths(1)), cnYear);
    level.result = a.result;
    if (!a.result) return level;
    const int days = core::DaysInMonth(month, year);
    for (int d = 1; d <= days; ++d) {
        const QDate day(year, month, d);
        const QString key = platform::vb::StoredDate(day);
        const Sums onDay = a.periods.value(key);
        const bool fromYearStart = day == request.yearStart;
        const double debit = a.debit(onDay, fromYearStart), credit = a.credit(onDay, fromYearStart);
        // A day with both totals at 0 gets no row. Each balance is summed afresh from all keys up
        // to the day, so gaps between rows do not matter.
        if (debit > 0 || credit > 0)
            level.rows.append({day, debit, credit, a.balance(SumsUpTo(a, key))});
    }
    return level;
}

// Appends one line for each File2 row of the day with the account on its header or its line. The
// vector is not emptied first, and a failed select leaves it untouched.
db::Result DayPostings(const LevelRequest& request, qint32 actId, const QDate& day,
                       QVector<PostingLine>* lines, const QString& cnYear, const QString& cnMst) {
    QSqlQuery q;
    const db::Result read = db::select(
        cnYear,
        QStringLiteral(
            "Select File1.File1Id as F1Id, File2.File2Id, File1.DocId, File1.DocPref, "
            "File1.DocNo, File1.ActEffect as Effect1, File2.ActEffect as Effect2, File1.ActId "
            "as Act1Id, File2.ActId as Act2Id, File2.Amt from File1 inner join File2 on "
            "File1.File1Id = File2.File1Id where File1.NewId = ? and File1.OldId = ? and "
            "(File1.ActId = ? or File2.ActId = ?) and File1.DocDate >= ? and File1.DocDate < ? "
            "Order by File1.DocDate, File1.File1Id, File2.File2Id"),
        {request.newId, request.oldId, actId, actId, platform::vb::StoredDate(day),
         platform::vb::StoredDate(day.addDays(1))},
        &q);
    if (!read) return read;
    while (q.next()) {
        PostingLine line;
        line.file1Id = q.value(0).toInt();
        line.file2Id = q.value(1).toInt();
        line.docId = q.value(2).toInt();
        // Str puts a blank before a number that is not negative: prefix JV and number 12 give JV
        // 12.
        line.docNo = core::TextVal(q.value(3)) + platform::vb::Str(core::NumVal(q.value(4)));
        line.type = core::GetDocType(line.docId);
        // The own side first: a line with the account on both sides shows once.
        const bool ownSide = q.value(7).toInt() == actId;
        // Columns 5 and 7 belong to the header, 6 and 8 to the line. For the account on a header
        // of effect 1, lines of 60 and 40 show as two debits against the lines' accounts.
        const qint32 other = q.value(ownSide ? 8 : 7).toInt();
        const QString effect = core::TextVal(q.value(ownSide ? 5 : 6)).trimmed();
        line.account = ledgers::AccountName(other, cnMst);
        const QString amount = core::FmtAmt(core::NumVal(q.value(9)), 0);
        line.debit = effect == QLatin1String("1") ? amount : QStringLiteral("0");
        line.credit = effect == QLatin1String("1") ? QStringLiteral("0") : amount;
        lines->append(line);
    }
    return {};
}

QString GroupName(qint32 actGrpId, const QString& cnMst) {
    return core::TextVal(core::GetScalar(
        cnMst, QStringLiteral("Select ActGrpName from ActGrpMst where ActGrpId = ?"), {actGrpId}));
}

QString DayText(const QDate& day) {
    // The C locale keeps the month names English whatever the system language.
    return QLocale::c().toString(day, QStringLiteral("dd-MMM-yyyy"));
}

}  // namespace accounts::final_accounts
