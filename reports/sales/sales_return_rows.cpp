/*
 * Turns the bills and standalone returns of a period into the text rows of eight report variants.
 * PopulateList picks a Loop function, and each of these calls runVariant, which looks the variant
 * up in kVariants, reads its documents and hands them to one of four row builders. Summaries read
 * documents already added up per day, bill lists read them singly. The builders close a group when
 * the user or date changes, so they depend on the readers delivering equal keys next to each
 * other. The cells they write must match the columns SalesReturnColumns gives for the same
 * variant.
 */
#include "reports/sales/sales_return_rows.h"

#include <QHash>
#include <QLocale>
#include <QMap>
#include <QSqlQuery>
#include <cmath>

#include "core/context.h"
#include "core/document_value.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/msgbox.h"

namespace reports::sales {

namespace db = platform::db;

namespace {

// Decides both how the documents are read and which builder makes the rows: the first two shapes
// are summaries, the last two list single documents.
enum class Shape { ByDate, ByUserDate, Bills, BillsByUser };

// A row of kVariants. Its position is the variant's number less one, so the rows cannot be
// reordered without changing what each number reports.
struct Variant {
    Shape shape;
    bool split;  // cash and credit/others in place of sales
    // Becomes part of the SQL text and is not a bound value, so it has to stay a fixed clause.
    const char* order;
};

// The order clauses join prefix and number into one text, so that within one
// day bill A10 comes before bill A9, as the shops are used to.
const Variant kVariants[] = {
    {Shape::ByDate, false, "DocDate"},
    {Shape::ByDate, true, "DocDate"},
    {Shape::ByUserDate, false, "UserId, DocDate"},
    {Shape::ByUserDate, true, "UserId, DocDate"},
    {Shape::Bills, false, "DocDate, coalesce(DocPref, '') || coalesce(DocNo, '')"},
    {Shape::Bills, true, "DocDate, coalesce(DocPref, '') || coalesce(DocNo, '')"},
    {Shape::BillsByUser, false, "UserId, DocDate, coalesce(DocPref, '') || coalesce(DocNo, '')"},
    {Shape::BillsByUser, true, "UserId, DocDate, coalesce(DocPref, '') || coalesce(DocNo, '')"},
};

const QString kUserTotal = QStringLiteral("User Total Amount");
const QString kTotal = QStringLiteral("Total Amount");
// Fills the date and bill cells of a total row, so that its amounts stay under the right columns.
const QString kBlank = QStringLiteral(" ");

// In the finished amounts net is sales less ret, and sales is cash plus credit. Adding field by
// field keeps both true for the totals, so totals are not worked out again.
struct Amounts {
    double cash = 0, credit = 0, sales = 0, ret = 0, net = 0;
    Amounts& operator+=(const Amounts& o) {
        cash += o.cash;
        credit += o.credit;
        sales += o.sales;
        ret += o.ret;
        net += o.net;
        return *this;
    }
};

// Either one document or, in a summary, all those of one user and day. A summary entry has no spId
// and no billNo.
struct Document {
    qint64 spId = 0;
    QDate date;
    QString billNo;
    qint32 userId = 0;
    Amounts amounts;
    qint64 count = 1;  // the documents it stands for (a summary reads them grouped)
};

// The error box of a routine: its tag, the error's number and description.
void showLoopError(int variant, const db::DbError& error) {
    // The description goes in last, so a percent sign and digit inside it are not taken for a
    // placeholder.
    platform::ErrorBox(
        QStringLiteral("(Loop%1) %2 %3").arg(variant).arg(error.number).arg(error.description),
        platform::vbInformation, QStringLiteral("Information Messgae"));
}

// The period, company, year and user condition on SP (as "S"), and its
// values: the counter bills and the returns made on their own.
QString documentFilter(const SalesReturnRun& run, QVariantList* values) {
    // The end is the day after toDate, exclusive, so a stored time on the last day still counts:
    // up to 2024-03-31 becomes before 2024-04-01. Returns (142) with another LinkId than 0 are
    // left out. The values must stay in the order of the question marks.
    QString filter = QStringLiteral(
        "S.DocDate >= ? and S.DocDate < ? and ((S.DocId = 142 and S.LinkId = 0) or S.DocId = 135 "
        "or S.DocId = 141) and S.NewId = ? and S.OldId = ?");
    *values = {run.fromDate.toString(Qt::ISODate), run.toDate.addDays(1).toString(Qt::ISODate),
               core::ctx().intNewId, core::ctx().intOldId};
    // 0 adds no condition, while the built-in user's -1 is filtered like any other id.
    if (run.userId != 0) {
        filter += QStringLiteral(" and S.UserId = ?");
        values->append(run.userId);
    }
    return filter;
}

double num(const QSqlQuery& query, int column) {
    // A null column reads as 0, which matches the coalesce calls of the grouped query.
    return query.value(column).toDouble();
}

// A bill's amounts: its payment columns are its cash and credit/others, the
// goods taken back against it count in its sales; its return counts where
// the variant says.
Amounts billAmounts(const QSqlQuery& q, bool returnAlways) {
    // The numbers are column positions in the select of readDocuments, so a column added there
    // shifts them. With cash 100, card 50 and a ReturnAmt of 20, credit is 70, sales 170, ret 20
    // and net 150.
    Amounts a;
    a.cash = num(q, 6);
    a.credit = num(q, 7) + num(q, 8) + num(q, 9) + num(q, 10) + num(q, 11) + num(q, 12);
    a.sales = a.cash + a.credit;
    // The return is already inside sales through column 12. Where it is not counted here, net
    // therefore stays equal to sales.
    a.ret = (returnAlways || q.value(5).toLongLong() > 0) ? num(q, 12) : 0.0;
    a.net = a.sales - a.ret;
    return a;
}

// The summaries add the documents of a user's date (or of a date) and
// nothing else of them, so they read them added up by the database: the bills
// of each user and date in one grouped query, the returns made on their own
// valued in another; one entry per user (0 for all) and date, in that order.
bool readGroupedDocuments(const SalesReturnRun& run, const Variant& variant,
                          QVector<Document>* documents) {
    QVariantList values;
    const QString filter = documentFilter(run, &values);
    const bool byUser = variant.shape == Shape::ByUserDate;
    // A bill saved without a user is no user's, as the lists of bills read it:
    // grouped apart, its day's amounts would replace those of user 0's.
    const QString user = byUser ? QStringLiteral("coalesce(S.UserId, 0)") : QStringLiteral("0");
    // Must give the same sums as billAmounts without returnAlways: ReturnAmt always goes into
    // credit/others, but counts as a return only with a LinkId above 0. The first ten characters
    // of DocDate are the day, so bills of different times fall into one group. Returns are kept
    // out, as CalDocVals values them below.
    const QString sql =
        QStringLiteral(
            "select %1, substr(S.DocDate, 1, 10) as Day, count(*), sum(coalesce(S.PayCash, 0)), "
            "sum(coalesce(S.PayCard, 0) + coalesce(S.PayCredit, 0) + coalesce(S.PayCheque, 0) + "
            "coalesce(S.PayOther, 0) + coalesce(S.PayGV, 0) + coalesce(S.ReturnAmt, 0)), "
            "sum(case when S.LinkId > 0 then coalesce(S.ReturnAmt, 0) else 0 end) from SP as S "
            "where %2 and S.DocId <> 142 group by %3")
            .arg(user, filter, byUser ? QStringLiteral("1, Day") : QStringLiteral("Day"));
    // The map does the sorting: by user, then by day, since ISO texts sort in date order.
    // byUserDate needs this order to write one total per user.
    QMap<QPair<qint32, QString>, Document> groups;
    QSqlQuery query;
    if (const db::Result r = db::select(db::cnYear, sql, values, &query); !r) {
        // The variant's number comes from its address, so the reference has to point into
        // kVariants and not to a copy.
        showLoopError(int(&variant - kVariants) + 1, r.error());
        return false;
    }
    while (query.next()) {
        Document& d = groups[{query.value(0).toInt(), query.value(1).toString()}];
        d.count = query.value(2).toLongLong();
        d.amounts.cash = num(query, 3);
        d.amounts.credit = num(query, 4);
        d.amounts.ret = num(query, 5);
    }
    // The added conditions bring no question marks, so the same values serve this filter, both in
    // the select and in CalDocVals.
    const QString returnsFilter = filter + QStringLiteral(" and S.DocId = 142 and S.LinkId = 0");
    if (const db::Result r = db::select(
            db::cnYear,
            QStringLiteral("select S.SPId, %1, substr(S.DocDate, 1, 10) from SP as S where %2")
                .arg(user, returnsFilter),
            values, &query);
        !r) {
        showLoopError(int(&variant - kVariants) + 1, r.error());
        return false;
    }
    // Keeps the user and day of each return, because the values come back by SPId alone.
    QVector<QPair<qint64, QPair<qint32, QString>>> returns;
    while (query.next())
        returns.append(
            {query.value(0).toLongLong(), {query.value(1).toInt(), query.value(2).toString()}});
    if (!returns.isEmpty()) {
        const QHash<qint64, double> values_ = core::CalDocVals(db::cnYear, returnsFilter, values);
        for (const auto& [spId, key] : returns) {
            // Has to be asked before the next line, which creates a missing entry. A new entry
            // already counts 1 for this return, so only an existing one is raised: three bills and
            // two returns give 5, two returns on a day without bills give 2.
            const bool known = groups.contains(key);
            Document& d = groups[key];
            if (known) ++d.count;
            // A return without a value in the hash adds 0.
            d.amounts.ret += values_.value(spId);
        }
    }
    // Sales and net are worked out only now, when ret holds the standalone returns as well. Cash
    // 500, credit 200 and returns of 50 give sales 700 and net 650, and a day with just that
    // return gives sales 0 and net -50.
    for (auto it = groups.begin(); it != groups.end(); ++it) {
        Document d = it.value();
        d.userId = it.key().first;
        d.date = QDate::fromString(it.key().second, Qt::ISODate);
        d.amounts.sales = d.amounts.cash + d.amounts.credit;
        d.amounts.net = d.amounts.sales - d.amounts.ret;
        documents->append(d);
    }
    return true;
}

// The documents of the run in the variant's order, each with its amounts.
bool readDocuments(const SalesReturnRun& run, const Variant& variant,
                   QVector<Document>* documents) {
    QVariantList values;
    const QString filter = documentFilter(run, &values);
    const bool listsBills = variant.shape == Shape::Bills || variant.shape == Shape::BillsByUser;
    // All three texts are put in by a single arg call, so none is searched for placeholders of
    // another. The columns are read by position, below and in billAmounts.
    const QString sql =
        QStringLiteral(
            "select S.SPId, S.DocId, substr(S.DocDate, 1, 10), %3, S.UserId, S.LinkId, S.PayCash, "
            "S.PayCard, S.PayCredit, "
            "S.PayCheque, S.PayOther, S.PayGV, S.ReturnAmt from SP as S where %1 order by %2")
            .arg(filter, QString::fromLatin1(variant.order),
                 listsBills
                     ? QStringLiteral("trim(coalesce(S.DocPref, '') || coalesce(S.DocNo, ''))")
                     : QStringLiteral("''"));
    QSqlQuery query;
    if (const db::Result r = db::select(db::cnYear, sql, values, &query); !r) {
        showLoopError(int(&variant - kVariants) + 1, r.error());
        return false;
    }
    // Spares the valuation query when the period holds no standalone return.
    bool anyReturn = false;
    // The documents come in date order within a user: a date text is read
    // into a date once per run of equal texts.
    QString lastDateText;
    QDate lastDate;
    while (query.next()) {
        Document d;
        d.spId = query.value(0).toLongLong();
        if (const QString text = query.value(2).toString(); text != lastDateText) {
            lastDateText = text;
            lastDate = QDate::fromString(text, Qt::ISODate);
        }
        d.date = lastDate;
        d.billNo = query.value(3).toString();
        d.userId = query.value(4).toInt();
        // A return's own payment columns are not used. Its amounts stay 0 until the values are
        // filled in after the loop.
        if (query.value(1).toInt() == 142)
            anyReturn = true;
        else
            d.amounts = billAmounts(query, listsBills);
        documents->append(d);
    }
    if (!anyReturn) return true;
    // The returns made on their own are valued all at once.
    const QHash<qint64, double> returns = core::CalDocVals(
        db::cnYear, filter + QStringLiteral(" and S.DocId = 142 and S.LinkId = 0"), values);
    // Bills are not in the hash and keep their amounts. A return worth 40 gets ret 40 and net -40
    // with no sales, so it lowers the totals.
    for (Document& d : *documents)
        if (const auto it = returns.constFind(d.spId); it != returns.constEnd()) {
            d.amounts.ret = it.value();
            d.amounts.net = -it.value();
        }
    return true;
}

QString dateText(const QDate& date) {
    // The C locale keeps the month names English on every system, as in 05-Mar-2024.
    return QLocale::c().toString(date, QStringLiteral("dd-MMM-yyyy"));
}

// Gives four cells with the split and three without, in the order of the amount columns in
// SalesReturnColumns.
QStringList amountCells(const Amounts& a, bool split) {
    if (split)
        return {core::FmtAmt(a.cash), core::FmtAmt(a.credit), core::FmtAmt(a.ret),
                core::FmtAmt(a.net)};
    return {core::FmtAmt(a.sales), core::FmtAmt(a.ret), core::FmtAmt(a.net)};
}

// The user names of a run, read once per user.
class UserNames {
  public:
    QString operator()(qint32 userId) {
        auto it = names_.constFind(userId);
        // An empty name is kept as well, so a user without a row in UserMst is not looked up again
        // for each bill.
        if (it == names_.constEnd()) it = names_.insert(userId, ReportUserName(userId));
        return it.value();
    }

  private:
    QHash<qint32, QString> names_;
};

// Collects the rows of one report and appends the amount cells itself, so that the builders pass
// only the text and the cells before the amounts.
class RowWriter {
  public:
    explicit RowWriter(bool split) : split_(split) {}
    void row(const QString& text, QStringList cells, const Amounts& a, bool total = false) {
        cells += amountCells(a, split_);
        rows_.append({text, cells, total});
    }
    void documentRow(const QString& text, QStringList cells, const Document& d) {
        cells += amountCells(d.amounts, split_);
        // The document's id goes last, under the SPId column of width 0. Total rows stand for no
        // document and end one cell earlier.
        cells.append(QString::number(d.spId));
        rows_.append({text, cells, false});
    }
    // Moves the rows out, so it has to be the last call on the writer.
    QVector<SalesReturnRow> take() { return std::move(rows_); }

  private:
    bool split_;
    QVector<SalesReturnRow> rows_;
};

// Walks the documents with the progress told after each one.
template <typename Step>
void walk(const QVector<Document>& documents, const SalesReturnProgress& progress, Step step) {
    // Progress is counted in documents, not entries. Two summary entries of 3 and 5 documents
    // report 0, 3 and 8 of 8.
    qint64 count = 0;
    for (const Document& d : documents) count += d.count;
    if (progress) progress(0, count);
    qint64 read = 0;
    for (const Document& d : documents) {
        step(d);
        read += d.count;
        if (progress) progress(read, count);
    }
}

QVector<SalesReturnRow> byDate(const QVector<Document>& docs, bool split,
                               const SalesReturnProgress& progress) {
    RowWriter out(split);
    Amounts group, grand;
    QDate current;
    bool any = false;
    walk(docs, progress, [&](const Document& d) {
        // A day's row is written when the next day's first entry arrives, so the last day is still
        // open after the walk and is closed below it.
        if (any && d.date != current) {
            out.row(dateText(current), {}, group);
            grand += group;
            group = {};
        }
        current = d.date;
        group += d.amounts;
        any = true;
    });
    // Without documents this still writes a row, with an empty date and zero amounts, ahead of the
    // zero total.
    out.row(any ? dateText(current) : QString(), {}, group);
    grand += group;
    out.row(kTotal, {}, grand, true);
    return out.take();
}

QVector<SalesReturnRow> byUserDate(const QVector<Document>& docs, bool split,
                                   const SalesReturnProgress& progress) {
    RowWriter out(split);
    UserNames names;
    Amounts group, user, grand;
    QDate date;
    qint32 userId = 0;
    bool any = false;
    // Writes the row from userId and date as they stand, so it must run before they take the new
    // document's values.
    const auto closeGroup = [&] {
        out.row(names(userId), {dateText(date)}, group);
        grand += group;
        group = {};
    };
    walk(docs, progress, [&](const Document& d) {
        // The day is closed before the user, which puts the user's total below that user's last
        // day. User 3 on two days and user 5 on one give two rows, a user total, one row, a user
        // total and the grand total.
        if (any && (d.userId != userId || d.date != date)) closeGroup();
        if (any && d.userId != userId) {
            out.row(kUserTotal, {kBlank}, user, true);
            user = {};
        }
        userId = d.userId;
        date = d.date;
        group += d.amounts;
        user += d.amounts;
        any = true;
    });
    // With no documents there is no group to write, but both total rows still follow with zeros.
    if (any) closeGroup();
    out.row(kUserTotal, {kBlank}, user, true);
    out.row(kTotal, {kBlank}, grand, true);
    return out.take();
}

QVector<SalesReturnRow> bills(const QVector<Document>& docs, bool split,
                              const SalesReturnProgress& progress) {
    RowWriter out(split);
    Amounts grand;
    walk(docs, progress, [&](const Document& d) {
        // Each document gives a row of its own, so only the grand total has to be carried along.
        out.documentRow(dateText(d.date), {d.billNo}, d);
        grand += d.amounts;
    });
    out.row(kTotal, {kBlank}, grand, true);
    return out.take();
}

QVector<SalesReturnRow> billsByUser(const QVector<Document>& docs, bool split,
                                    const SalesReturnProgress& progress) {
    RowWriter out(split);
    UserNames names;
    Amounts user, grand;
    qint32 userId = 0;
    bool any = false;
    walk(docs, progress, [&](const Document& d) {
        // The previous user's total goes out before the new user's first bill is written. The last
        // user has no successor, so that total is written after the walk.
        if (any && d.userId != userId) {
            out.row(kUserTotal, {kBlank, kBlank}, user, true);
            user = {};
        }
        userId = d.userId;
        any = true;
        out.documentRow(names(d.userId), {dateText(d.date), d.billNo}, d);
        user += d.amounts;
        grand += d.amounts;
    });
    out.row(kUserTotal, {kBlank, kBlank}, user, true);
    out.row(kTotal, {kBlank, kBlank}, grand, true);
    return out.take();
}

QVector<SalesReturnRow> runVariant(int number, const SalesReturnRun& run,
                                   const SalesReturnProgress& progress) {
    // The number is not checked here. PopulateList tests the range, and the Loop functions pass
    // fixed numbers from 1 to 8.
    const Variant& variant = kVariants[number - 1];
    QVector<Document> documents;
    const bool summary = variant.shape == Shape::ByDate || variant.shape == Shape::ByUserDate;
    // After a failed read, already reported by the reader, the builders still run on an empty
    // list, so the report shows zero totals instead of no rows.
    if (!(summary ? readGroupedDocuments(run, variant, &documents)
                  : readDocuments(run, variant, &documents)))
        documents.clear();
    switch (variant.shape) {
        case Shape::ByDate:
            return byDate(documents, variant.split, progress);
        case Shape::ByUserDate:
            return byUserDate(documents, variant.split, progress);
        case Shape::Bills:
            return bills(documents, variant.split, progress);
        case Shape::BillsByUser:
            return billsByUser(documents, variant.split, progress);
    }
    return {};
}

}  // namespace

// The columns have to follow the cells the builders write: the row's text first, then user date or
// bill number where the shape has them, then the amounts of amountCells.
QVector<SalesReturnColumn> SalesReturnColumns(int variant) {
    using C = SalesReturnColumn;
    // Width 0 keeps the id in the list without giving it room. Only the bill lists, 5 to 8, end
    // with it, as only their rows stand for single documents.
    const C spId{QStringLiteral("SPId"), 0, false};
    switch (variant) {
        case 1:
            return {{"Date", 3000, false},
                    {"Sales Amt", 2300, true},
                    {"Return Amt", 2300, true},
                    {"Net Amt ", 2600, true}};
        case 2:
            return {{"Date", 3000, false},
                    {"Cash", 1800, true},
                    {"Credit/Others", 1800, true},
                    {"Sales Return", 1800, true},
                    {"Net Amt", 1800, true}};
        case 3:
            return {{"User", 3000, false},
                    {"Date", 1500, false},
                    {"Sales Amt", 1800, true},
                    {"Return Amt", 1800, true},
                    {"Net Amt", 1800, true}};
        case 4:
            return {{"User", 2700, false},        {"Date", 1500, false},
                    {"Cash", 1500, true},         {"Credit/Others", 1500, true},
                    {"Sales Return", 1500, true}, {"Net Amt", 1500, true}};
        case 5:
            return {{"Date", 3000, false},     {"Bill No.", 1500, false},
                    {"Sales Amt", 1800, true}, {"Return Amt", 1800, true},
                    {"Net Amt", 1800, true},   spId};
        case 6:
            return {{"Date", 2000, false},
                    {"Bill No.", 1000, false},
                    {"Cash", 1800, true},
                    {"Credit/Others", 1800, true},
                    {"Return Amt", 1800, true},
                    {"Net Amt", 1800, true},
                    spId};
        case 7:
            return {{"User", 3250, false},
                    {"Date", 1450, false},
                    {"Bill No.", 1000, false},
                    {"Sales Amt", 1500, true},
                    {"Return Amt", 1500, true},
                    {"Net Amt", 1500, true},
                    spId};
        case 8:
            return {{"User", 2000, false},         {"Date", 1450, false},
                    {"Bill No.", 1000, false},     {"Cash", 1500, true},
                    {"Credit/Others", 1500, true}, {"Return Amt", 1250, true},
                    {"Net Amt", 1500, true},       spId};
        default:
            return {};
    }
}

QString SalesReturnTitle(int variant) {
    static const char* const titles[] = {
        "Date wise summary sales and return report",
        "Date wise summary cash/credit sales and return report",
        "Sales and return report User wise Date wise summary",
        "Sales and return report User wise Date wise summary cash/credit",
        "Sales and return report Bill wise",
        "Sales and return report Bill wise cash/credit",
        "Sales and return report User wise Bill wise",
        "Sales and return report User wise Bill wise cash/credit",
    };
    // The range is tested before the table is indexed, and the table must keep the order of
    // kVariants.
    return variant >= 1 && variant <= 8 ? QString::fromLatin1(titles[variant - 1]) : QString();
}

QString ReportUserName(qint32 userId) {
    // Negative ids are not looked up in UserMst. An id of 0 is, and gives an empty name when there
    // is no such row.
    if (userId < 0) return QStringLiteral("su");
    return core::GetScalar(
               db::cnSec, QStringLiteral("select UserName from UserMst where UserId = ?"), {userId})
        .toString();
}

QString SalesReturnHeading(const SalesReturnRun& run) {
    // For all users the dates have English month names. For a single user they take the short
    // format of the default locale, so that text differs between systems.
    if (run.userId == 0)
        return QStringLiteral("Sales of All Users. From Date :- ") + dateText(run.fromDate) +
               QStringLiteral(" To :- ") + dateText(run.toDate);
    const QLocale locale;
    return QStringLiteral("Sales of ") + ReportUserName(run.userId) +
           QStringLiteral(" User. From Date - ") +
           locale.toString(run.fromDate, QLocale::ShortFormat) + QStringLiteral(" To - ") +
           locale.toString(run.toDate, QLocale::ShortFormat);
}

QVector<SalesReturnRow> PopulateList(const SalesReturnRun& run,
                                     const SalesReturnProgress& progress) {
    using Loop = QVector<SalesReturnRow> (*)(const SalesReturnRun&, const SalesReturnProgress&);
    static const Loop loops[] = {Loop1, Loop2, Loop3, Loop4, Loop5, Loop6, Loop7, Loop8};
    // The loops are indexed from 0, so this test has to come before the access below.
    if (run.variant < 1 || run.variant > 8) return {};
    return loops[run.variant - 1](run, progress);
}

// Defines Loop1 to Loop8 by joining the number to the name. Each passes its own number, so a Loop
// called directly ignores run.variant.
#define ORVANE_SALES_RETURN_LOOP(n)                                        \
    QVector<SalesReturnRow> Loop##n(const SalesReturnRun& run,             \
                                    const SalesReturnProgress& progress) { \
        return runVariant(n, run, progress);                               \
    }
ORVANE_SALES_RETURN_LOOP(1)
ORVANE_SALES_RETURN_LOOP(2)
ORVANE_SALES_RETURN_LOOP(3)
ORVANE_SALES_RETURN_LOOP(4)
ORVANE_SALES_RETURN_LOOP(5)
ORVANE_SALES_RETURN_LOOP(6)
ORVANE_SALES_RETURN_LOOP(7)
ORVANE_SALES_RETURN_LOOP(8)
#undef ORVANE_SALES_RETURN_LOOP

}  // namespace reports::sales

namespace reports::sales {

QVector<ReportUser> ReportUsers() {
    // The built-in user is put in by hand, which leaves the list with one entry even when the read
    // fails.
    QVector<ReportUser> users{{QStringLiteral("su"), -1}};
    QSqlQuery query;
    if (const db::Result r = db::select(
            db::cnSec, QStringLiteral("select UserName, UserId from UserMst"), {}, &query);
        !r) {
        platform::ErrorBox(
            QStringLiteral("(Populating) %1 %2").arg(r.error().number).arg(r.error().description),
            platform::vbInformation, QStringLiteral("Informative Message"));
        return users;
    }
    while (query.next()) users.append({query.value(0).toString(), query.value(1).toInt()});
    return users;
}

QString PageSizeText(double widthInches, double heightInches) {
    // nearbyint follows the current rounding mode, by default to the even number on a half, so 7.5
    // and 8.5 both give 8. std::round would make the second 9.
    const double width = std::nearbyint(core::FmtAmt(widthInches).toDouble());
    return QStringLiteral("Page Size - ") + QString::number(width, 'f', 0) + QStringLiteral(" X ") +
           core::FmtAmt(heightInches) + QStringLiteral(" Inch");
}

}  // namespace reports::sales
