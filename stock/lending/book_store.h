#pragma once
// The book issues of a company and year as the screen reads and writes them
// (Book1 headers and Book2 lines on the year connection), the member and
// title lists and the member's books not yet received (masters connection).
// Every value is bound; prefixes compare trimmed and without regard to case.

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

#include "platform/db.h"
#include "stock/lending/book_issue.h"

namespace stock::lending {

// ---- Numbers and the series ----------------------------------------------

// The prefix of the latest-dated issue of the company and year; "" for none.
QString LatestIssPrefix(qint16 newId, qint16 oldId);

// The highest number of the prefix plus one; 1 when it has none, 0 after a
// failed read.
qint64 NextIssNo(qint16 newId, qint16 oldId, const QString& prefix,
                 platform::db::Result* result = nullptr);

// The issue with that prefix and number; 0 when none.
qint32 FindBookIss(qint16 newId, qint16 oldId, const QString& prefix, qint64 number);

struct IssueRef {
    qint32 book1Id = 0;
    QString docPref;
    qint64 docNo = 0;
    QDate docDate;
};

// Prefix and number of an issue; book1Id 0 when it is gone.
IssueRef ReadIssRef(qint32 book1Id);

// The issues of the company and year as they are stored (Book1Id order);
// an empty prefix takes every prefix. (The walk of the up and down buttons.)
QList<IssueRef> ReadIssSeries(qint16 newId, qint16 oldId, const QString& prefix);

// Every issue of the company and year by prefix and number (the search list).
QList<IssueRef> ReadIssList(qint16 newId, qint16 oldId, platform::db::Result* result = nullptr);

// ---- One issue ------------------------------------------------------------

// The issue with its lines in SrNo order and the entry row; false when it is
// gone or has no line, or a read failed (the error in result).
bool LoadBookIss(qint32 book1Id, BookIssue* doc, platform::db::Result* result = nullptr);

enum class SaveOutcome { Saved, DeletedElsewhere, Failed };
struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Failed;
    platform::db::Result error;  // a failed statement
};

// Saves the issue whole in one transaction of the year: a new issue
// (isNew) takes the next Book1Id and, when its number was taken meanwhile,
// the next free number of its prefix (written back into doc.docNo); an
// existing one keeps prefix and number, and is refused when it is gone. The
// lines removed are deleted; new lines are written with their serial as
// shown, not received, received today as the date kept until the receipt,
// an empty remark and amounts 0; saved lines keep serial, received flag,
// date and remark. Nothing is written unless everything is.
SaveResult SaveBookIss(BookIssue& doc, bool isNew, qint16 newId, qint16 oldId, const QDate& today);

// Deletes the issue and its lines in one transaction.
platform::db::Result DelBookIss(qint32 book1Id);

// ---- Lists ------------------------------------------------------------------

struct ListItem {
    QString text;
    qint64 id = 0;
};

// The company's accounts of the member groups (ASST, LIAB, EMPY, PRTY,
// CASH) by name; the company's products by name.
QList<ListItem> MemberList(qint16 newId);
QList<ListItem> TitleList(qint16 newId);

// A member's book not yet received.
struct PendingBook {
    QString code;
    QString title;
    QDate issueDate;
    QDate dueDate;
};
// The member's books not received, by due date (the issue on the screen
// included).
QList<PendingBook> ShowPendBooks(qint32 actId);

}  // namespace stock::lending
