/*
 * Lists what is still open on the items of one account or group: each AgA1 item less the AgA2
 * adjustments made by a date. The Build functions clear the caller's vector, run one main
 * statement on the year's database and fill rows through ItemColumns; WriteBillWiseRows later
 * inserts such a vector into TmpBW. The builders return false both for a failed read and for
 * nothing found, but only the second shows a message box, while the failure goes out through the
 * result.
 */
#include "accounts/registers/bill_wise_rows.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <algorithm>
#include <array>
#include <utility>

#include "core/query_helpers.h"
#include "platform/msgbox.h"
#include "platform/vb_format.h"

namespace accounts::registers {

namespace db = platform::db;
using core::NumVal;
using core::TextVal;

namespace {

// These ids serve twice: KindsClause and SideClause filter by them in SQL, and RowInterest takes
// its sign from them. No id stands in both lists, so a kind is never sales and purchase at once;
// keep that when adding one. Their order does not matter.
constexpr std::array kSalesBills{2,   5,   7,   14,  87,  93,  108, 110, 112, 114, 116, 118,
                                 120, 122, 124, 135, 141, 146, 148, 161, 162, 163, 165, 186};
constexpr std::array kPurchaseBills{1,   6,   8,   13,  86,  92,  107, 109, 111, 113,
                                    115, 117, 119, 121, 123, 134, 150, 151, 170};

template <typename List>
QString IdList(const List& ids) {
    // The ids go into the SQL text itself, not into bound values, so they add nothing to the value
    // lists of the callers. kSalesBills gives "2,5,7,14,...".
    QStringList texts;
    for (int id : ids) texts << QString::number(id);
    return texts.join(QLatin1Char(','));
}

// A stored date read by its digits: a group's build reads thousands.
QDate DateOf(const QString& text) {
    // Only the length and the two dashes are tested, and what follows the tenth character is
    // ignored: "2024-03-31 00:00:00" gives 31 March 2024. Parts that are no digits read as 0,
    // which makes the date invalid and passes the text on to the slower parser.
    if (text.size() >= 10 && text[4] == QLatin1Char('-') && text[7] == QLatin1Char('-')) {
        const QStringView view(text);
        const QDate date(view.left(4).toInt(), view.mid(5, 2).toInt(), view.mid(8, 2).toInt());
        if (date.isValid()) return date;
    }
    return text.isEmpty() ? QDate() : platform::vb::ParseStoredDate(text).date();
}

// The stored texts of the dates a write meets, each made once.
class StoredDates {
  public:
    QVariant of(const QDate& date) {
        // An item may lack a due date; it then gets a null text and takes no place in the cache.
        if (!date.isValid()) return QString();
        auto known = texts_.constFind(date.toJulianDay());
        if (known != texts_.constEnd()) return *known;
        const QString text = platform::vb::StoredDate(date);
        texts_.insert(date.toJulianDay(), text);
        return text;
    }

  private:
    QHash<qint64, QString> texts_;
};

// The catalogue codes of the document kinds, read once per kind.
class DocTypeCodes {
  public:
    // A kind that is missing or cannot be read gives an empty code, and that is kept too, so it is
    // not asked for again. Each build makes its own object, so a changed catalogue shows at the
    // next build.
    QString of(int docId) {
        auto known = codes_.constFind(docId);
        if (known != codes_.constEnd()) return *known;
        QSqlQuery q;
        QString code;
        if (db::select(QString::fromLatin1(db::cnDef),
                       QStringLiteral("Select DocType from DocIdDef Where DocId = ?"), {docId},
                       &q) &&
            q.next())
            code = TextVal(q.value(0)).trimmed();
        codes_.insert(docId, code);
        return code;
    }

  private:
    QHash<int, QString> codes_;
};

// The kinds clause of the pending items.
QString KindsClause(BillKinds kinds) {
    // The clause starts with " and" because it is appended to a finished where. All adds nothing,
    // so every kind passes.
    switch (kinds) {
        case BillKinds::Sales:
            return QStringLiteral(" and a.DocId in (%1)").arg(IdList(kSalesBills));
        case BillKinds::Purchase:
            return QStringLiteral(" and a.DocId in (%1)").arg(IdList(kPurchaseBills));
        case BillKinds::All:
            break;
    }
    return {};
}

// What was adjusted against each item of one party (or one group, by the
// column) by the date, in one grouped read of the adjustments.
QString AdjustedByDate(const char* itemColumn) {
    // The text holds two question marks, the owner's id and the day after the as-on date, which
    // must be bound where the subquery stands, ahead of the outer where. An item without
    // adjustments has no row here: a left join keeps it with a null sum, an inner join drops it.
    return QStringLiteral(
               "(Select x.AgA1Id, Sum(x.AdjAmt) as Adjusted from AgA2 x inner join AgA1 y on "
               "y.AgA1Id = x.AgA1Id where y.%1 = ? and x.DocDate < ? group by x.AgA1Id)")
        .arg(QLatin1String(itemColumn));
}

// A row of a QSqlQuery read as the statements of the items are.
struct QueryRow {
    // A reference to the running query, so it shows whatever row the query is on and must not
    // outlive it.
    const QSqlQuery& q;
    QString text(int col) const { return TextVal(q.value(col)); }
    double number(int col) const { return NumVal(q.value(col)); }
};

// The item's own columns of a row, read from the first six columns: id,
// kind, prefix, number, date and due date.
template <typename Row>
BillWiseRow ItemColumns(const Row& q, DocTypeCodes& codes, bool paymentShortName) {
    // Works for QueryRow and db::RowStatement alike, as both offer text(col) and number(col). Each
    // select must therefore keep these six columns first and in this order. Column 0, the id, is
    // left to the caller.
    BillWiseRow row;
    row.docType = ShortDocType(codes.of(static_cast<int>(q.number(1))), paymentShortName);
    row.docPref = q.text(2);
    row.docNo = static_cast<qint32>(q.number(3));
    row.docDate = DateOf(q.text(4));
    row.dueDate = DateOf(q.text(5));
    return row;
}

// Only "2", the credit side, turns an amount negative; an empty or unknown effect counts as debit.
double SideSign(const QString& effect) {
    return effect.trimmed() == QLatin1String("2") ? -1 : 1;
}

void NoDocument(const QString& text) {
    platform::MsgBox(text, platform::vbInformation, QStringLiteral("Informative message"));
}

}  // namespace

bool IsSalesBill(int docId) {
    return std::find(kSalesBills.begin(), kSalesBills.end(), docId) != kSalesBills.end();
}

bool IsPurchaseBill(int docId) {
    return std::find(kPurchaseBills.begin(), kPurchaseBills.end(), docId) != kPurchaseBills.end();
}

// The comparison is exact, so the code must come trimmed, as DocTypeCodes delivers it. The pending
// rows of one party ask for the short payment name; the adjusted, group and ageing rows keep
// "PVWP".
QString ShortDocType(const QString& code, bool paymentShortName) {
    if (code == QLatin1String("RVWP")) return QStringLiteral("Rcpt");
    if (code == QLatin1String("PVWP")) return paymentShortName ? QStringLiteral("Paynt") : code;
    if (code == QLatin1String("JVCH")) return QStringLiteral("J.V.");
    if (code == QLatin1String("DRNT") || code == QLatin1String("DNWP"))
        return QStringLiteral("Dr.Nt");
    if (code == QLatin1String("CRNT") || code == QLatin1String("CNWP"))
        return QStringLiteral("Cr.Nt");
    return code;
}

double RateOf(const QString& text) {
    // Reads the leading number and ignores the rest: "12.5%" gives 12.5, "-5" gives -5, "abc"
    // gives 0. Exponents are not taken, so "1e3" gives 1.
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch m = number.match(text);
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0;
}

bool CheckIntRate(bool ticked, const QString& rateText) {
    // Without the tick the rate text is not looked at. BuildPendingRows does not test the rate
    // itself, so this check has to come before it.
    if (!ticked || RateOf(rateText) > 0) return true;
    platform::MsgBox(
        QStringLiteral(
            "You have asked to calculate interest but you have not given rate interest."),
        platform::vbInformation, QStringLiteral("Help message"));
    return false;
}

QVariant RowInterest(const BillWiseRequest& request, int docId, const QDate& dueDate,
                     double balAmt) {
    // No due date gives a null value, which leaves Interest empty, unlike the 0.0 of an item that
    // is not yet due or when no interest was asked for.
    if (!dueDate.isValid()) return {};
    const qint64 days = dueDate.daysTo(request.asOn);
    if (!request.withInterest || days <= 0) return 0.0;
    // Simple interest on a year of 365 days, leap years included: 12 percent on 10000 for 73 days
    // is 12 * 10000 / 100 / 365 * 73 = 240.
    const double interest = request.rate * balAmt / 100 / 365 * static_cast<double>(days);
    if (IsSalesBill(docId)) return interest;
    // A purchase bill on the credit side arrives with a negative balance, so -10000 would give
    // -240; the minus turns it into 240.
    return IsPurchaseBill(docId) ? -interest : 0.0;
}

bool BuildPendingRows(const BillWiseRequest& request, QVector<BillWiseRow>* rows,
                      db::Result* result) {
    rows->clear();
    // The bound is the start of the next day and is compared with "<", so an item stored with a
    // time of day on the as-on date still counts.
    const QString until = platform::vb::StoredDate(request.asOn.addDays(1));
    // Each item with what was adjusted against it by the date (one grouped
    // read of the adjustments) and the amount of its own document where that
    // document settled other items.
    const QString sql =
        QStringLiteral(
            "Select a.AgA1Id, a.DocId, a.DocPref, a.DocNo, a.DocDate, a.DueDate, a.ActEffect, "
            "a.DocAmt, s.Adjusted, (Select g.DocAmt from AgA2 g where g.NewId = ? and g.OldId = ? "
            "and g.DocId = a.DocId and g.DocPref = a.DocPref and g.DocNo = a.DocNo order by "
            "g.AgA2Id limit 1) from AgA1 a left join ") +
        AdjustedByDate("ActId") +
        QStringLiteral(
            " s on s.AgA1Id = a.AgA1Id where a.ActId = ? and a.NewId = ? and a.LocId = "
            "? and a.DocDate < ?") +
        KindsClause(request.kinds) + QStringLiteral(" order by a.AgA1Id");
    QSqlQuery q;
    // The values follow the question marks as they stand in the text: two for the inner select,
    // two for the joined sums, then four for the where. Moving a part of the statement means
    // moving its values.
    const db::Result read = db::select(QString::fromLatin1(db::cnYear), sql,
                                       {request.newId, request.oldId, request.actId, until,
                                        request.actId, request.newId, request.locId, until},
                                       &q);
    db::passOn(result, read);
    if (!read) return false;
    DocTypeCodes codes;
    bool found = false;
    while (q.next()) {
        // Set before settled items are skipped, so a party whose items are all settled returns
        // true with no rows and no message.
        found = true;
        const double docAmt = NumVal(q.value(7));
        const double pending = docAmt - NumVal(q.value(8));
        // Over-adjusted items stay: 100 with 120 adjusted leaves -20, which is not zero.
        if (pending == 0) continue;
        const double ownAmt = NumVal(q.value(9));
        const int docId = static_cast<int>(NumVal(q.value(1)));
        const double sign = SideSign(TextVal(q.value(6)));
        BillWiseRow row = ItemColumns(QueryRow{q}, codes, true);
        // The larger amount is shown, while the balance rests on the item alone. A credit item of
        // 400 with 150 adjusted, whose document was for 1000, shows -1000 and a balance of -250.
        row.docAmt = sign * (docAmt < ownAmt ? ownAmt : docAmt);
        row.balAmt = sign * pending;
        row.curDate = request.asOn;
        row.docDateA = request.today;
        // Needs the due date and the signed balance, so both are set before it.
        row.interest = RowInterest(request, docId, row.dueDate, row.balAmt);
        rows->append(row);
    }
    if (!found) NoDocument(QStringLiteral("There is no any document pending."));
    return found;
}

bool BuildAdjustedRows(const BillWiseRequest& request, QVector<BillWiseRow>* rows,
                       db::Result* result) {
    rows->clear();
    const QString until = platform::vb::StoredDate(request.asOn.addDays(1));
    // One row comes per adjustment, with the item's columns repeated. An item of 1000 settled by
    // 300 and 200 gives two rows, both with balance 500, so balances must not be added up over the
    // rows. The date bounds the item, the sum and the single adjustment alike.
    const QString sql =
        QStringLiteral(
            "Select a.AgA1Id, a.DocId, a.DocPref, a.DocNo, a.DocDate, a.DueDate, a.DocAmt, "
            "s.Adjusted, b.DocPref, b.DocNo, b.DocDate, b.DocId, b.AdjAmt from AgA1 a inner join "
            "AgA2 b on b.AgA1Id = a.AgA1Id inner join ") +
        AdjustedByDate("ActId") +
        QStringLiteral(
            " s on s.AgA1Id = a.AgA1Id where a.ActId = ? and a.NewId = ? and a.OldId = "
            "? and a.LocId = ? and a.DocDate < ? and b.DocDate < ? order by a.AgA1Id, "
            "b.AgA2Id");
    QSqlQuery q;
    const db::Result read = db::select(QString::fromLatin1(db::cnYear), sql,
                                       {request.actId, until, request.actId, request.newId,
                                        request.oldId, request.locId, until, until},
                                       &q);
    db::passOn(result, read);
    if (!read) return false;
    DocTypeCodes codes;
    while (q.next()) {
        BillWiseRow row = ItemColumns(QueryRow{q}, codes, false);
        // Ties together the rows that belong to the same item.
        row.agId = q.value(0).toInt();
        row.docAmt = NumVal(q.value(6));
        // Amounts stay unsigned here, and fully settled items are kept with a balance of 0.
        row.balAmt = row.docAmt - NumVal(q.value(7));
        row.docPrefA = TextVal(q.value(8));
        row.docNoA = static_cast<qint32>(NumVal(q.value(9)));
        row.docDateA = DateOf(TextVal(q.value(10)));
        // The adjusting document shows its full catalogue code; only the item's own code is
        // shortened.
        row.docTypeA = codes.of(static_cast<int>(NumVal(q.value(11))));
        row.adjAmt = NumVal(q.value(12));
        rows->append(row);
    }
    if (rows->isEmpty()) NoDocument(QStringLiteral("There is no any document."));
    return !rows->isEmpty();
}

namespace {

QString SideClause(BillSide side, bool billsOnly) {
    // The side stands in the text as a constant, so the clause brings no values to bind. With All,
    // billsOnly has no effect.
    switch (side) {
        case BillSide::Receivable:
            return QStringLiteral(" and a.ActEffect = '1'") +
                   (billsOnly ? QStringLiteral(" and a.DocId in (%1)").arg(IdList(kSalesBills))
                              : QString());
        case BillSide::Payable:
            return QStringLiteral(" and a.ActEffect = '2'") +
                   (billsOnly ? QStringLiteral(" and a.DocId in (%1)").arg(IdList(kPurchaseBills))
                              : QString());
        case BillSide::All:
            break;
    }
    return {};
}

// The names of the company's accounts by id, read once for a build.
QHash<qint32, QString> AccountNames(qint16 newId) {
    // Names come over the master connection and items over the year's, so they are matched by id
    // in memory and not by a join. If the read fails, the map stays empty and the accounts get
    // empty names.
    QHash<qint32, QString> names;
    QSqlQuery q;
    if (db::select(QString::fromLatin1(db::cnMst),
                   QStringLiteral("Select ActId, ActName from ActMst where NewId = ?"), {newId},
                   &q))
        while (q.next()) names.insert(q.value(0).toInt(), TextVal(q.value(1)));
    return names;
}

}  // namespace

namespace {

// The items of one party or one group (by the column) of the company, year
// and location by the date, each with what was adjusted against it by then,
// further narrowed by the clause: id, kind, prefix, number, date, due date,
// side, amount, adjusted, party.
struct ItemsRequest {
    // Pasted into the SQL as a column of AgA1, "ActId" or "GrpId" here, because a column name
    // cannot be bound. Callers fill this struct by position, so the order of its fields matters.
    const char* ownerColumn;
    qint32 ownerId;
    qint16 newId, oldId, locId;
    QDate asOn;
    QString clause;
    QVariantList clauseValues;
    QString orderBy;
};

// The rows of the items still pending: signed by side or as stored; with the
// party's name where names are given. The statement reads its texts as
// stored, for a group's thousands of items.
bool PendingItemRows(const ItemsRequest& r, bool signedAmounts, const QHash<qint32, QString>* names,
                     QVector<BillWiseRow>* rows, db::Result* result) {
    const QString until = platform::vb::StoredDate(r.asOn.addDays(1));
    const QString sql =
        QStringLiteral(
            "Select a.AgA1Id, a.DocId, a.DocPref, a.DocNo, a.DocDate, a.DueDate, a.ActEffect, "
            "a.DocAmt, s.Adjusted, a.ActId from AgA1 a left join ") +
        AdjustedByDate(r.ownerColumn) +
        QStringLiteral(
            " s on s.AgA1Id = a.AgA1Id where a.%1 = ? and a.NewId = ? and a.OldId = "
            "? and a.LocId = ? and a.DocDate < ?")
            .arg(QLatin1String(r.ownerColumn)) +
        r.clause + QStringLiteral(" order by ") + r.orderBy;
    // Two values for the joined sums, then five for the where. The clause ends the where, so its
    // own values must be added last.
    QVariantList values{r.ownerId, until, r.ownerId, r.newId, r.oldId, r.locId, until};
    values += r.clauseValues;
    db::RowStatement q(QString::fromLatin1(db::cnYear), sql);
    const db::Result ran = q.run(values);
    db::passOn(result, ran);
    if (!ran) return false;
    DocTypeCodes codes;
    bool found = false;
    // After run the statement already stands on its first row, so hasRow is asked before next is
    // called; starting with next would lose that row.
    for (bool row = q.hasRow(); row; row = q.next()) {
        found = true;
        const double docAmt = q.number(7);
        const double pending = docAmt - q.number(8);
        if (pending == 0) continue;
        const double sign = signedAmounts ? SideSign(q.text(6)) : 1;
        // Interest is not set for these rows and so stays null.
        BillWiseRow item = ItemColumns(q, codes, false);
        item.docAmt = sign * docAmt;
        item.balAmt = sign * pending;
        item.curDate = r.asOn;
        if (names) item.account = names->value(static_cast<qint32>(q.number(9)));
        rows->append(std::move(item));
    }
    // The loop also ends when a step fails, and only this test tells that from the last row. Rows
    // read until then remain in the vector, so the caller must go by the return value.
    if (!q.stepped()) {
        db::passOn(result, q.stepped());
        return false;
    }
    if (!found) NoDocument(QStringLiteral("There is no any document pending."));
    return found;
}

}  // namespace

bool BuildGroupRows(const GroupRequest& request, QVector<BillWiseRow>* rows, db::Result* result) {
    rows->clear();
    const QHash<qint32, QString> names = AccountNames(request.newId);
    // The list follows the field order of ItemsRequest. Amounts are signed, so receivables and
    // payables of a party can be added to its net balance. SideClause has no question marks, hence
    // the empty value list.
    return PendingItemRows({"GrpId",
                            request.grpId,
                            request.newId,
                            request.oldId,
                            request.locId,
                            request.asOn,
                            SideClause(request.side, request.billsOnly),
                            {},
                            QStringLiteral("a.DueDate, a.AgA1Id")},
                           true, &names, rows, result);
}

bool CheckAgeingDays(const QString& days1, const QString& days2, const QString& days3) {
    const auto invalid = [](const QString& text) {
        platform::MsgBox(text, platform::vbInformation, QStringLiteral("Validation message"));
        return false;
    };
    // Only three empty boxes are refused here; a single empty box counts as 0 in the tests below.
    if (days1.isEmpty() && days2.isEmpty() && days3.isEmpty())
        return invalid(QStringLiteral("Please enter the ageing days."));
    const double first = RateOf(days1), second = RateOf(days2), third = RateOf(days3);
    if (first < 0 || second < 0 || third < 0) {
        platform::MsgBox(QStringLiteral("Ageing days should not be less than zero"),
                         platform::vbOKOnly);
        return false;
    }
    // 30, 60, 90 passes and so does 0, 0, 90. With 30, 60 and an empty third box, 60 is not below
    // 0 and the next test refuses it.
    if (first > 0 && first >= second)
        return invalid(QStringLiteral("Second ageing days sould be more than first."));
    if (second > 0 && second >= third)
        return invalid(QStringLiteral("Third ageing days sould be more than second."));
    return true;
}

bool BuildAgeingRows(const AgeingRequest& request, QVector<BillWiseRow>* rows, db::Result* result) {
    rows->clear();
    // The side is bound as a value here, matching the one question mark of the clause. A single
    // side is read, so amounts stay unsigned, and without names the account stays empty.
    return PendingItemRows({"ActId",
                            request.actId,
                            request.newId,
                            request.oldId,
                            request.locId,
                            request.asOn,
                            QStringLiteral(" and a.ActEffect = ?"),
                            {request.payable ? QStringLiteral("2") : QStringLiteral("1")},
                            QStringLiteral("a.AgA1Id")},
                           false, nullptr, rows, result);
}

db::Result WriteBillWiseRows(const QString& cn, qint32 runId, const QVector<BillWiseRow>& rows,
                             const core::RowProgress& progress) {
    db::RowStatement insert(
        cn, QStringLiteral("Insert into TmpBW (TmpBWId, AgId, DocPref, DocNo, DocDate, DocType, "
                           "DueDate, DocAmt, BalAmt, ext, CurDate, Interest, Account, DocPrefA, "
                           "DocNoA, DocDateA, DocTypeA, AdjAmt) values "
                           "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    // A failed preparation is returned before any row is tried.
    if (!insert.prepared()) return insert.prepared();
    StoredDates dates;
    // One list of values, refilled row after row.
    QVariantList values(18);
    // The indexes follow the column list of the insert. The run id and the empty ext are the same
    // for each row, so the loop leaves slots 0 and 9 alone; a new column shifts the indexes after
    // it.
    values[0] = runId;
    values[9] = QString();
    core::ProgressSteps steps(progress, static_cast<int>(rows.size()));
    for (const BillWiseRow& r : rows) {
        values[1] = r.agId;
        values[2] = r.docPref;
        values[3] = r.docNo;
        values[4] = dates.of(r.docDate);
        values[5] = r.docType;
        values[6] = dates.of(r.dueDate);
        values[7] = r.docAmt;
        values[8] = r.balAmt;
        values[10] = dates.of(r.curDate);
        values[11] = r.interest;
        values[12] = r.account;
        values[13] = r.docPrefA;
        values[14] = r.docNoA;
        values[15] = dates.of(r.docDateA);
        values[16] = r.docTypeA;
        values[17] = r.adjAmt;
        const db::Result done = insert.run(values);
        // The first failure ends the writing. Rows already inserted are not removed here; that is
        // left to the caller's transaction.
        if (!done) return done;
        steps.Step();
    }
    return {};
}

}  // namespace accounts::registers
