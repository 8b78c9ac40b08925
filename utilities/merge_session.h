#pragma once
// The working state of a merge from another company: the source folder's
// system, masters and year files opened read-only, the destination's own
// connections to the open company's masters, year, definitions and code
// files, the screen's choices, the progress it shows and the log
// "KMerge.log". Every merge step works on one session and writes the
// destination only through it.

#include <QDate>
#include <QFile>
#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>

#include "platform/db.h"

namespace utilities {

// What a transaction step does with an opening balance or opening stock row
// that the destination already holds.
enum class ExistingRow { Add, Replace, Skip };

// The kinds of transactions ticked on the screen.
struct MergeKinds {
    bool masters = false;
    bool deliveryChallans = false, grns = false, sales = false, salesReturns = false;
    bool purchases = false, purchaseReturns = false, openingBalances = false;
    bool openingStock = false, quotations = false;
    bool cashDeposits = false, cashWithdrawals = false, receipts = false, payments = false;
    bool journals = false, debitNotes = false, creditNotes = false;
};

// What the screen shows while a merge runs: the status line, the step's
// progress (PrgBar1) and the progress inside one product (PrgBar2, ten
// units; value -1 hides it). Any of them may be left empty.
struct MergeProgress {
    std::function<void(const QString&)> status;
    std::function<void(int value, int maximum)> bar1;
    std::function<void(int value)> bar2;
};

// The merge log: each line written at once, ended by CR LF, so that a log of
// a run that stopped half-way still tells how far it went.
class MergeLog {
  public:
    // Deletes the file and makes it anew; false when it cannot be written.
    bool open(const QString& path);
    void line(const QString& text);
    void close();
    const QString& path() const { return path_; }

  private:
    QFile file_;
    QString path_;
};

// The chosen source: a company and year of another program folder.
struct MergeSource {
    QString folder;
    qint16 newId = 0;
    qint16 oldId = 0;
};

class MergeSession {
  public:
    MergeSession();
    ~MergeSession();
    MergeSession(const MergeSession&) = delete;
    MergeSession& operator=(const MergeSession&) = delete;

    // Opens the source's system and masters files read-only and the
    // destination's masters, year, definitions and code files of the open
    // company and year (working context). False, with the reason, when one
    // of them is missing or does not open: nothing is then merged.
    bool open(const MergeSource& source, platform::db::Result* why = nullptr);
    // Opens the source year's file named in its OldMst row and reads its
    // first day; false when the source has no such year or its file does not
    // open.
    bool openSourceYear();

    // Connection names (empty until opened).
    QString srcSys() const;
    QString srcMst() const;
    QString srcYear() const;
    QString dstMst() const;
    QString dstYear() const;
    QString dstDef() const;
    QString dstCD() const;

    MergeSource source;
    qint16 newId = 0;  // destination company and year
    qint16 oldId = 0;
    QDate yrStart, yrEnd;
    QString sttsId;
    qint16 locId = 0;
    bool oldVersion = false;  // the source files lack the newer columns
    ExistingRow existing = ExistingRow::Add;
    QDate fromDate, toDate;  // period of the document steps
    QDate srcYrStart;        // first day of the source year, once opened
    MergeProgress progress;
    MergeLog log;
    // The source documents (SPId) merged or found merged by this run, with
    // the destination's SPId: a later document's links name them.
    QHash<qint64, qint64> mergedDocs;

    // Shorthands of the progress hooks.
    void status(const QString& text) const;
    void bar1(int value, int maximum) const;
    void bar2(int value) const;

  private:
    std::unique_ptr<platform::db::PrivateConnection> srcSys_, srcMst_, srcYear_;
    std::unique_ptr<platform::db::PrivateConnection> dstMst_, dstYear_, dstDef_, dstCD_;
};

// Names as the merge matches them: without the blanks around them and
// without regard to case.
QString MatchKey(const QString& name);

// The names of one table, each with its id: read once per step, so that a
// reference is translated without a query. The first row of a name (lowest
// id) is the one found.
class NameIndex {
  public:
    // Reads "select id, name from table [where companyColumn = company]".
    platform::db::Result load(const QString& cn, const QString& table, const QString& idColumn,
                              const QString& nameColumn, const QString& companyColumn = QString(),
                              qint16 company = 0);
    // The id of a name, 0 when none.
    qint64 find(const QString& name) const { return ids_.value(MatchKey(name), 0); }
    // The name of an id (as stored), empty when none.
    QString name(qint64 id) const { return names_.value(id); }
    void add(const QString& name, qint64 id);

  private:
    QHash<QString, qint64> ids_;
    QHash<qint64, QString> names_;
};

// The rows of a source table as a step walks them, read by column name
// (a column the source file lacks reads as Null), with their number for the
// progress bar.
class SourceRows {
  public:
    platform::db::Result open(const QString& cn, const QString& sql,
                              const QVariantList& values = {});
    int count() const { return count_; }
    bool next() { return query_.next(); }
    QVariant value(const QString& column) const;
    // The same for a column named by a literal: its place is remembered by
    // the literal's address, so a walk of many rows looks each name up once.
    QVariant value(const char* column) const;
    QString text(const char* column) const { return value(column).toString(); }
    // The value as text (Null is the empty text) and as a number (Null is 0).
    QString text(const QString& column) const { return value(column).toString(); }
    qint64 id(const QString& column) const { return value(column).toLongLong(); }
    bool has(const QString& column) const { return columns_.contains(column.toLower()); }

  private:
    QSqlQuery query_;
    QHash<QString, int> columns_;
    mutable QHash<const char*, int> literals_;
    int count_ = 0;
};

// The largest id of a column plus one (1 for an empty table), at least
// `floor`; read inside the step's transaction.
platform::db::Result NextKey(const QString& cn, const QString& table, const QString& idColumn,
                             qint64 floor, qint64* key);

// Runs a step's writes in one transaction of the connection. A failure (also
// of the commit) shows the step's box and undoes the whole step; false then.
bool InStepTransaction(const QString& cn, const QString& tag,
                       const std::function<platform::db::Result()>& writes);

// The box of a step that failed: its tag, the error's description, number
// and source (title "Information message").
void ShowStepFailure(const QString& tag, const platform::db::DbError& error);

}  // namespace utilities
