/*
 * Reads and writes book issues as a Book1 header with its Book2 lines on the year connection, and
 * fills the pick lists from the masters connection. Reads go through small helpers that turn rows
 * into values and pass the outcome to an optional result, because an empty answer alone does not
 * tell a failed read from missing data. Saving and deleting each run in one transaction. Within a
 * save the header comes first, since it settles the Book1Id that new lines carry, then the removed
 * lines, then the rows of the grid.
 */
#include "stock/lending/book_store.h"

#include <QSqlQuery>
#include <QVariant>

#include "core/product_lookups.h"
#include "core/typed_numbers.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"

namespace stock::lending {

namespace db = platform::db;

namespace {

const QString kYear = QLatin1String(db::cnYear);
const QString kMst = QLatin1String(db::cnMst);
const QString kIso = QStringLiteral("yyyy-MM-dd");

// The prefix trimmed and upper-cased by Qt. The queries accept it beside the database's own
// upper(?), so a letter that the two change differently still finds its stored prefix.
QString key(const QString& prefix) {
    return prefix.trimmed().toUpper();
}

QDate storedDate(const QVariant& value) {
    return QDate::fromString(value.toString().left(10), Qt::ISODate);
}

// The first column of the first row. An invalid QVariant comes back both when there is no row and
// when the read failed, so a caller that must tell them apart has to pass result.
QVariant firstValue(const QString& cn, const QString& sql, const QVariantList& values,
                    db::Result* result = nullptr) {
    QVariantList row;
    const db::Result run = db::selectFirstRow(cn, sql, values, &row);
    db::passOn(result, run);
    return run && !row.isEmpty() ? row.first() : QVariant();
}

IssueRef refOf(const QSqlQuery& q) {
    // Columns are read by position: every query given to readRefs must select Book1Id, DocPref,
    // DocNo and DocDate in this order.
    return {q.value(0).toInt(), q.value(1).toString(), q.value(2).toLongLong(),
            storedDate(q.value(3))};
}

QList<IssueRef> readRefs(const QString& sql, const QVariantList& values, db::Result* result) {
    QList<IssueRef> refs;
    QSqlQuery q;
    const db::Result run = db::select(kYear, sql, values, &q);
    db::passOn(result, run);
    while (run && q.next()) refs << refOf(q);
    return refs;
}

QList<ListItem> readItems(const QString& sql, qint16 newId) {
    QList<ListItem> items;
    QSqlQuery q;
    // A failed read gives an empty list, the same as a company without entries.
    if (!db::select(kMst, sql, {newId}, &q)) return items;
    while (q.next()) items << ListItem{q.value(0).toString(), q.value(1).toLongLong()};
    return items;
}

// ---- The writes of a save --------------------------------------------------

db::Result nextKey(const QString& sql, qint64* next) {
    // Max over an empty table is a single NULL row, which reads as 0 and gives key 1; a highest
    // key of 41 gives 42. After a failed read next is also 1, so callers must test the returned
    // result before using it.
    QVariantList row;
    const db::Result run = db::selectFirstRow(kYear, sql, {}, &row);
    *next = run && !row.isEmpty() ? row.first().toLongLong() + 1 : 1;
    return run;
}

db::Result writeNewHeader(BookIssue& doc, qint16 newId, qint16 oldId) {
    qint64 book1Id = 0;
    if (db::Result r = nextKey(QStringLiteral("Select Max(Book1Id) from Book1"), &book1Id); !r)
        return r;
    // The cast drops any fraction, so the number searched for and stored is whole.
    const qint64 typed = static_cast<qint64>(core::ReadTypedNumber(doc.docNo).value);
    db::Result read;
    // The number may have been used since it was shown. If 12 is taken and the highest of the
    // prefix is 15, the issue gets 16, not 13, as NextIssNo does not fill gaps.
    if (FindBookIss(newId, oldId, doc.docPref, typed) > 0) {
        const qint64 next = NextIssNo(newId, oldId, doc.docPref, &read);
        if (!read) return read;
        doc.docNo = QString::number(next);
    } else {
        doc.docNo = QString::number(typed);
    }
    // Kept in doc because writeLine takes the Book1Id of new lines from there.
    doc.book1Id = static_cast<qint32>(book1Id);
    return db::exec(kYear,
                    QStringLiteral("Insert into Book1 (Book1Id, NewId, OldId, DocPref, DocNo, "
                                   "DocDate, ActId, Book1Rmk) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                    {doc.book1Id, newId, oldId, doc.docPref, doc.docNo.toLongLong(),
                     doc.docDate.toString(kIso), doc.actId, doc.remark});
}

// A failed read sets gone as well, since no valid value came back. The caller must therefore look
// at the returned result first and believe gone only when that is good.
db::Result writeOldHeader(const BookIssue& doc, qint16 newId, qint16 oldId, bool* gone) {
    db::Result read;
    *gone = !firstValue(kYear, QStringLiteral("Select Book1Id from Book1 where Book1Id = ?"),
                        {doc.book1Id}, &read)
                 .isValid();
    if (!read || *gone) return read;
    // DocPref and DocNo are left out on purpose of the rule that a saved issue keeps its number,
    // whatever doc holds.
    return db::exec(kYear,
                    QStringLiteral("Update Book1 set NewId = ?, OldId = ?, DocDate = ?, ActId = ?, "
                                   "Book1Rmk = ? where Book1Id = ?"),
                    {newId, oldId, doc.docDate.toString(kIso), doc.actId, doc.remark, doc.book1Id});
}

db::Result deleteRemovedLines(const BookIssue& doc) {
    // An id of 0, left by a removed line that was never saved, deletes nothing, as keys from
    // nextKey start at 1.
    for (const qint32 book2Id : doc.lngDelLineIds)
        if (db::Result r =
                db::exec(kYear, QStringLiteral("Delete from Book2 where Book2Id = ?"), {book2Id});
            !r)
            return r;
    return {};
}

db::Result writeLine(const BookIssue& doc, int row, const QDate& today) {
    const qint32 book2Id = doc.cell(row, kColBook2Id).toInt();
    // An empty days cell becomes 0.
    const qint64 days = static_cast<qint64>(platform::vb::Val(doc.cell(row, kColDays)));
    const QString due = DueDateOf(doc.cell(row, kColDueDate)).toString(kIso);
    db::Result read;
    // Without a Book2Id the lookup is skipped and read keeps its initial good state, so the line
    // goes on to the insert. A line whose stored row has vanished is also inserted, under a new
    // key.
    const bool saved =
        book2Id > 0 &&
        firstValue(kYear, QStringLiteral("Select Book2Id from Book2 where Book2Id = ?"), {book2Id},
                   &read)
            .isValid();
    // Must come before saved is used: a failed lookup would otherwise look like a missing row and
    // insert the line a second time.
    if (!read) return read;
    if (saved)
        return db::exec(kYear,
                        QStringLiteral("Update Book2 set PrdId = ?, DueDays = ?, DueDate = ?, "
                                       "Amt1 = 0, Amt2 = 0 where Book2Id = ?"),
                        {doc.prdId(row), days, due, book2Id});
    // The key is read afresh for each line, after the insert of the line before it. With 40 as the
    // highest, three new lines get 41, 42 and 43.
    qint64 newId = 0;
    if (db::Result r = nextKey(QStringLiteral("Select Max(Book2Id) from Book2"), &newId); !r)
        return r;
    // Rct '0' is what ListRecBooks and ShowPendBooks select on, so the book counts as out from
    // this insert on.
    return db::exec(
        kYear,
        QStringLiteral("Insert into Book2 (Book2Id, Book1Id, SrNo, PrdId, DueDays, "
                       "DueDate, Rct, RctDate, Book2Rmk, Amt1, Amt2) values (?, ?, ?, "
                       "?, ?, ?, '0', ?, '', 0, 0)"),
        {newId, doc.book1Id, static_cast<qint64>(platform::vb::Val(doc.cell(row, kColSr))),
         doc.prdId(row), days, due, today.toString(kIso)});
}

}  // namespace

// ---- Numbers and the series ----------------------------------------------------

QString LatestIssPrefix(qint16 newId, qint16 oldId) {
    // Among issues of the same date the one with the highest Book1Id wins.
    return firstValue(kYear,
                      QStringLiteral("Select DocPref from Book1 where NewId = ? And OldId = ? "
                                     "Order by DocDate Desc, Book1Id Desc limit 1"),
                      {newId, oldId})
        .toString();
}

qint64 NextIssNo(qint16 newId, qint16 oldId, const QString& prefix, db::Result* result) {
    db::Result read;
    const QVariant max =
        firstValue(kYear,
                   QStringLiteral("Select Max(DocNo) from Book1 where NewId = ? "
                                  "And OldId = ? And Upper(Trim(DocPref)) in (upper(?), ?)"),
                   {newId, oldId, prefix.trimmed(), key(prefix)}, &read);
    db::passOn(result, read);
    // 0 is never a next number here, so it marks the failure even for a caller that passes no
    // result.
    if (!read) return 0;
    // A prefix without issues gives a NULL maximum, hence number 1.
    return max.isNull() || !max.isValid() ? 1 : max.toLongLong() + 1;
}

qint32 FindBookIss(qint16 newId, qint16 oldId, const QString& prefix, qint64 number) {
    // A missing row converts to 0, which no key from nextKey can be.
    return firstValue(kYear,
                      QStringLiteral("Select Book1Id from Book1 where NewId = ? And OldId = ? And "
                                     "Upper(Trim(DocPref)) in (upper(?), ?) And DocNo = ?"),
                      {newId, oldId, prefix.trimmed(), key(prefix), number})
        .toInt();
}

IssueRef ReadIssRef(qint32 book1Id) {
    const QList<IssueRef> refs = readRefs(
        QStringLiteral("Select Book1Id, DocPref, DocNo, DocDate from Book1 where Book1Id = ?"),
        {book1Id}, nullptr);
    return refs.isEmpty() ? IssueRef{} : refs.first();
}

QList<IssueRef> ReadIssSeries(qint16 newId, qint16 oldId, const QString& prefix) {
    // A blank prefix means no filter here, whereas NextIssNo and FindBookIss take it as a prefix
    // of its own.
    if (prefix.trimmed().isEmpty())
        return readRefs(QStringLiteral("Select Book1Id, DocPref, DocNo, DocDate from Book1 where "
                                       "NewId = ? And OldId = ? order by Book1Id"),
                        {newId, oldId}, nullptr);
    return readRefs(
        QStringLiteral("Select Book1Id, DocPref, DocNo, DocDate from Book1 where "
                       "NewId = ? And OldId = ? And Upper(Trim(DocPref)) in (upper(?), ?) order by "
                       "Book1Id"),
        {newId, oldId, prefix.trimmed(), key(prefix)}, nullptr);
}

QList<IssueRef> ReadIssList(qint16 newId, qint16 oldId, db::Result* result) {
    return readRefs(QStringLiteral("Select Book1Id, DocPref, DocNo, DocDate from Book1 where "
                                   "NewId = ? And OldId = ? order by DocPref, DocNo"),
                    {newId, oldId}, result);
}

// ---- One issue ---------------------------------------------------------------------

bool LoadBookIss(qint32 book1Id, BookIssue* doc, db::Result* result) {
    QSqlQuery q;
    // The join yields a row per line with the header repeated in each, so a header without lines
    // yields none and the load returns false.
    const db::Result run = db::select(
        kYear,
        QStringLiteral("Select Book1.Book1Id, DocPref, DocNo, DocDate, ActId, Book1Rmk, SrNo, "
                       "PrdId, DueDays, DueDate, Rct, Book2Id from Book1, Book2 where "
                       "Book1.Book1Id = Book2.Book1Id And Book1.Book1Id = ? order by Book2.SrNo"),
        {book1Id}, &q);
    db::passOn(result, run);
    // This call already stands on the first row, so the loop below reads before it advances; a
    // plain while would lose the first line.
    if (!run || !q.next()) return false;
    // Built aside and copied at the end, so the caller's doc is untouched when the load returns
    // false.
    BookIssue loaded;
    loaded.book1Id = q.value(0).toInt();
    loaded.docPref = q.value(1).toString();
    loaded.docNo = q.value(2).toString();
    loaded.docDate = storedDate(q.value(3));
    loaded.actId = q.value(4).toInt();
    loaded.remark = q.value(5).toString();
    do {
        const qint32 prdId = q.value(7).toInt();
        // Code and title come from the product master now, not from the issue, so a renamed
        // product shows its present name.
        loaded.AppendSavedLine({q.value(6).toString(), core::ProductCode(prdId),
                                core::ProductName(prdId), q.value(8).toString(),
                                DueDateText(storedDate(q.value(9))), QString::number(prdId),
                                q.value(10).toString(), q.value(11).toString()});
    } while (q.next());
    *doc = loaded;
    return true;
}

SaveResult SaveBookIss(BookIssue& doc, bool isNew, qint16 newId, qint16 oldId, const QDate& today) {
    // Taken before anything runs, as writeNewHeader changes book1Id and docNo before its insert is
    // known to succeed.
    const BookIssue before = doc;
    db::Transaction transaction(kYear);
    if (!transaction.begun()) return {SaveOutcome::Failed, transaction.begun()};
    db::Result step;
    bool gone = false;
    step = isNew ? writeNewHeader(doc, newId, oldId) : writeOldHeader(doc, newId, oldId, &gone);
    // Nothing has been written at this point, as writeOldHeader returns before its update when the
    // header is gone, and doc is unchanged too.
    if (step && gone) return {SaveOutcome::DeletedElsewhere, {}};
    if (step) step = deleteRemovedLines(doc);
    // step is tested before each row, so the first failure ends the loop, skips the commit and
    // reaches the restore below with its error.
    for (int row = 1; step && row <= doc.LineCount(); ++row) step = writeLine(doc, row, today);
    if (step) step = transaction.commit();
    if (step) return {SaveOutcome::Saved, {}};
    doc = before;  // the entry stays as typed
    return {SaveOutcome::Failed, step};
}

db::Result DelBookIss(qint32 book1Id) {
    return db::inTransaction(kYear, [book1Id]() -> db::Result {
        // Lines go before their header, so no line is without its header at any step.
        if (db::Result r =
                db::exec(kYear, QStringLiteral("Delete from Book2 where Book1Id = ?"), {book1Id});
            !r)
            return r;
        return db::exec(kYear, QStringLiteral("Delete from Book1 where Book1Id = ?"), {book1Id});
    });
}

// ---- Lists ---------------------------------------------------------------------------

QList<ListItem> MemberList(qint16 newId) {
    // ActGrpType sits on the group, not the account, hence the join; it is compared in upper case.
    return readItems(QStringLiteral("Select ActName, ActId from ActMst, ActGrpMst where "
                                    "ActMst.ActGrpId = ActGrpMst.ActGrpId And ActMst.NewId = ? "
                                    "And Upper(ActGrpType) in ('ASST', 'LIAB', 'EMPY', 'PRTY', "
                                    "'CASH') order by ActName"),
                     newId);
}

QList<ListItem> TitleList(qint16 newId) {
    return readItems(
        QStringLiteral("Select PrdName, PrdId from PrdMst where NewId = ? order by PrdName"),
        newId);
}

QList<PendingBook> ShowPendBooks(qint32 actId) {
    QList<PendingBook> books;
    QSqlQuery q;
    // A failed read returns an empty list, which looks the same as a member with nothing out.
    if (!db::select(kYear,
                    QStringLiteral("Select PrdId, DocDate, DueDate from Book1, Book2 where "
                                   "Book1.ActId = ? And Book2.Rct = '0' And Book1.Book1Id = "
                                   "Book2.Book1Id order by DueDate, Book2.Book2Id"),
                    {actId}, &q))
        return books;
    while (q.next()) {
        const qint32 prdId = q.value(0).toInt();
        books << PendingBook{core::ProductCode(prdId), core::ProductName(prdId),
                             storedDate(q.value(1)), storedDate(q.value(2))};
    }
    return books;
}

}  // namespace stock::lending
