#pragma once
// Writes a save owes other files after its year commit (bar codes in the code
// database, rate rows and sources in the masters, the prescription link in
// the contacts, scratch rows in the work database). Those files cannot join
// the year transaction, so the save records the work as plain values in the
// year file's PendWrite table inside its transaction; after the commit each
// file gets its writes in one transaction of its own and its part of the
// record goes. A program killed in between leaves the record, which the next
// open of the year finishes. Every writer can run twice without harm.
//
// One PendWrite row per document and file: the document's key, the
// connection's name and the steps as JSON ([{"w": writer, "v": [values]}]).

#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>

#include "platform/db.h"

namespace core::pending {

// One write: the writer that does it and its values (numbers and texts;
// dates as stored texts).
struct Step {
    QString writer;
    QVariantList values;
};

// The writes owed to one file, in order.
struct FileWrites {
    QString connection;
    QList<Step> steps;
};

// What a save owes other files, under the key of its document.
struct Pending {
    QString docKey;
    QList<FileWrites> files;
    // Adds a step to the file's writes (the files keep the order first used).
    void add(const QString& connection, const QString& writer, const QVariantList& values);
    bool isEmpty() const { return files.isEmpty(); }
};

// The key of a document of the year's SP table.
QString DocKey(qint32 spId);

// A named writer: runs one step inside the open transaction of its file,
// and shows a failure as the saves always showed it (no box when empty),
// followed by the afterword: the document stands, and what waits for its
// next save or the next open of the year, so that nobody keys it again.
// `waits` says in a few words what the writer writes ("the prescription's
// link to the bill"); a writer without a box leaves the telling to the
// document's screen.
//
// A writer that sets a row another document may set as well (a
// prescription's link, a code's rates) also says what the row holds now and
// what its write leaves there, in one form, and which row it is. The save's
// record then keeps what the row held, and the write is done only while the
// row still holds that (or already what it writes) and no newer save keeps
// a write of the same row: the newest save's value stands, whichever of the
// kept writes is finished first; an overtaken write is dropped with a line
// in the failure log.
struct Writer {
    std::function<platform::db::Result(const QVariantList& values)> write;
    std::function<void(const platform::db::DbError& error, const QString& afterword)> box;
    QString waits;
    std::function<platform::db::Result(const QVariantList& values, QVariantList* row)> holds;
    std::function<QVariantList(const QVariantList& values)> leaves;
    std::function<QVariantList(const QVariantList& values)> row;
};

// Adds or replaces a writer. The writers of this system are known from the
// start (core/pending_writers); tests add their own.
void RegisterWriter(const QString& name, const Writer& writer);

// Inside the year transaction: the document's record replaced by these
// writes (an earlier record of it goes, also when there are none now), with
// what the rows of the guarded writes hold now.
platform::db::Result Record(const Pending& pending);

// After the commit: each file's writes in one transaction of that file, in
// the order recorded (a guarded write whose row was written since dropped),
// then that file's row of the record removed. A file whose writes fail is
// rolled back (its writer's box shown, saying that the document is saved and
// what of it waits) and its row kept for the document's next save or the
// next open; the other files go on. The result is the first failure, in
// words that do not deny the saved document.
platform::db::Result Finish(const QString& docKey);

// What of the document still waits after Finish, for a screen that tells
// the save itself: "Waiting to be written at its next save or the next
// opening of the year: " and the writes waiting, each named once; empty when
// nothing named waits.
QString WaitingWords(const QString& docKey);

// At an open of the year: the table made in a year that predates it, then
// every record left by a program that stopped between its commit and its
// writes finished, with one line each in the failure log. Returns the
// number of records finished whole.
int FinishLeftOver();

// The table and its index, made when the year file lacks them.
platform::db::Result EnsureTable();

// A test's hook, run after the commit just before each file's writes.
using BeforeWriteHook = std::function<void(const QString& docKey, const QString& connection)>;
void SetBeforeWriteHook(BeforeWriteHook hook);

}  // namespace core::pending
