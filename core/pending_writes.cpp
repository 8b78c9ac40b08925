#include "core/pending_writes.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSqlQuery>
#include <QStringList>
#include <cmath>

#include "core/pending_writers.h"
#include "platform/db_error_words.h"
#include "platform/failure_log.h"
#include "platform/vb_format.h"

namespace core::pending {

namespace db = platform::db;

namespace {

const QString kYear = QLatin1String(db::cnYear);

QHash<QString, Writer>& writers() {
    static QHash<QString, Writer> known = [] {
        QHash<QString, Writer> all;
        for (const auto& [name, writer] : BuiltInWriters()) all.insert(name, writer);
        return all;
    }();
    return known;
}

BeforeWriteHook& beforeWrite() {
    static BeforeWriteHook hook;
    return hook;
}

// A text as a JSON string, in UTF-8.
void appendJsonText(QByteArray* out, const QString& text) {
    out->append('"');
    for (const char c : text.toUtf8()) {
        switch (c) {
            case '"':
                out->append("\\\"");
                break;
            case '\\':
                out->append("\\\\");
                break;
            case '\n':
                out->append("\\n");
                break;
            case '\r':
                out->append("\\r");
                break;
            case '\t':
                out->append("\\t");
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20)
                    out->append("\\u00").append(QByteArray::number(c, 16).rightJustified(2, '0'));
                else
                    out->append(c);
        }
    }
    out->append('"');
}

// A value as JSON keeps its kind; a null text is stored as the empty text.
// Numbers and texts are written as QJsonDocument writes them, straight into
// the text: a save of thousands of lines records tens of thousands of values.
void appendJson(QByteArray* out, const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        out->append("\"\"");
        return;
    }
    switch (value.typeId()) {
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
            out->append(QByteArray::number(value.toLongLong()));
            return;
        case QMetaType::Float:
        case QMetaType::Double: {
            const double number = value.toDouble();
            out->append(std::isfinite(number)
                            ? QByteArray::number(number, 'g', QLocale::FloatingPointShortest)
                            : QByteArray("null"));
            return;
        }
        case QMetaType::Bool:
            out->append(value.toBool() ? "true" : "false");
            return;
        case QMetaType::QString:
            appendJsonText(out, value.toString());
            return;
        default: {
            const QByteArray one = QJsonDocument(QJsonArray{QJsonValue::fromVariant(value)})
                                       .toJson(QJsonDocument::Compact);
            out->append(one.mid(1, one.size() - 2));
        }
    }
}

void appendJsonArray(QByteArray* out, const QVariantList& values) {
    out->append('[');
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0) out->append(',');
        appendJson(out, values[i]);
    }
    out->append(']');
}

// Values in the form a record keeps them, to be compared with what a record
// kept.
QJsonArray asKept(const QVariantList& values) {
    QByteArray text;
    appendJsonArray(&text, values);
    return QJsonDocument::fromJson(text).array();
}

// A step as a record keeps it: with what its row held when it was recorded,
// for a writer that guards its row ("h"; none when the row could not be
// read then).
struct KeptStep {
    Step step;
    bool guarded = false;
    QJsonArray held;
};

const Writer* writerNamed(const QString& name) {
    const auto found = writers().constFind(name);
    return found == writers().constEnd() ? nullptr : &*found;
}

// What the row of a guarded step holds now; false when the writer guards
// nothing or the row could not be read (the failure in *result).
bool readRow(const Step& step, QVariantList* row, db::Result* result = nullptr) {
    const Writer* writer = writerNamed(step.writer);
    if (!writer || !writer->holds) return false;
    const db::Result read = writer->holds(step.values, row);
    db::passOn(result, read);
    return read.ok();
}

QString stepsText(const QList<Step>& steps) {
    QByteArray all("[");
    for (const Step& step : steps) {
        if (all.size() > 1) all.append(',');
        all.append("{");
        if (QVariantList row; readRow(step, &row)) {
            all.append("\"h\":");
            appendJsonArray(&all, row);
            all.append(',');
        }
        all.append("\"v\":");
        appendJsonArray(&all, step.values);
        all.append(",\"w\":");
        appendJsonText(&all, step.writer);
        all.append('}');
    }
    all.append(']');
    return QString::fromUtf8(all);
}

QList<KeptStep> stepsOf(const QString& text) {
    QList<KeptStep> steps;
    for (const QJsonValue& item : QJsonDocument::fromJson(text.toUtf8()).array()) {
        const QJsonObject step = item.toObject();
        const QJsonValue held = step.value(QStringLiteral("h"));
        steps << KeptStep{Step{step.value(QStringLiteral("w")).toString(),
                               step.value(QStringLiteral("v")).toArray().toVariantList()},
                          held.isArray(), held.toArray()};
    }
    return steps;
}

db::DbError unknownWriter(const QString& name) {
    db::DbError e;
    e.description = QStringLiteral("No writer named %1").arg(name);
    e.source = QStringLiteral("PendWrite");
    return e;
}

// The writes of the steps that wait, each named once.
void addWaiting(const QList<KeptStep>& steps, QStringList* waiting) {
    for (const KeptStep& kept : steps) {
        const Writer* writer = writerNamed(kept.step.writer);
        if (writer && !writer->waits.isEmpty() && !waiting->contains(writer->waits))
            *waiting << writer->waits;
    }
}

QString waitingText(const QStringList& waiting) {
    if (waiting.isEmpty()) return {};
    return QStringLiteral(
               "Waiting to be written at its next save or the next opening of the year: ") +
           waiting.join(QStringLiteral("; ")) + QLatin1Char('.');
}

// What a failed file's box adds to the writer's own text: the document
// stands, and the writes of the file that wait.
QString afterwordFor(const QList<KeptStep>& steps) {
    QStringList waiting;
    addWaiting(steps, &waiting);
    if (waiting.isEmpty()) return {};
    return QStringLiteral("\r\rThe document is saved. ") + waitingText(waiting);
}

// A failure is shown by the writer that met it; one before any writer ran,
// by the file's first writer. The document stands whatever the file met, so
// the words of the failure say nothing else; the result carries them too.
db::Result showFailure(const QString& writer, const db::Result& failed,
                       const QList<KeptStep>& steps) {
    db::DbError error = failed.error();
    error.description = db::WordsAfterSave(error.description);
    const Writer* found = writerNamed(writer);
    if (found && found->box) found->box(error, afterwordFor(steps));
    return error;
}

// Whether a guarded step's row was written since the step was recorded: it
// holds neither what it held then nor what the step writes.
db::Result writtenSince(const KeptStep& kept, bool* since) {
    *since = false;
    if (!kept.guarded) return {};
    QVariantList row;
    db::Result read;
    if (!readRow(kept.step, &row, &read)) return read;
    const QJsonArray now = asKept(row);
    const Writer* writer = writerNamed(kept.step.writer);
    *since =
        now != kept.held && (!writer->leaves || now != asKept(writer->leaves(kept.step.values)));
    return {};
}

// The steps of a file whose rows were written since they were recorded,
// looked at before any step of the file writes (two steps of one record on
// the same row both stand).
db::Result stepsWrittenSince(const QList<KeptStep>& steps, QList<bool>* since) {
    for (const KeptStep& kept : steps) {
        bool written = false;
        if (db::Result r = writtenSince(kept, &written); !r) return r;
        *since << written;
    }
    return {};
}

void logDropped(const QString& docKey, const Step& step, const QString& newer) {
    const Writer* writer = writerNamed(step.writer);
    const QString what = writer && !writer->waits.isEmpty() ? writer->waits : step.writer;
    platform::failure_log::logNote(
        newer.isEmpty()
            ? QStringLiteral("A write kept for %1 was dropped, as a later save has written its "
                             "row since: %2.")
                  .arg(docKey, what)
            : QStringLiteral("A write kept for %1 was dropped, as the later save of %2 keeps its "
                             "own write of the row: %3.")
                  .arg(docKey, newer, what));
}

struct FileRow {
    qint64 id = 0;
    QString connection;
    QString steps;
};

// The row a step sets, for a writer that names it; empty for the others.
QString rowOf(const Step& step) {
    const Writer* writer = writerNamed(step.writer);
    if (!writer || !writer->row) return {};
    QByteArray key;
    appendJsonArray(&key, writer->row(step.values));
    return step.writer + QLatin1Char(' ') + QString::fromUtf8(key);
}

// The rows that the records of newer saves keep writes of for the file,
// each with the newer document's key.
db::Result rowsKeptByNewer(const QString& docKey, const FileRow& file,
                           QHash<QString, QString>* rows) {
    QSqlQuery q;
    const db::Result read = db::select(
        kYear,
        QStringLiteral("Select DocKey, Steps from PendWrite where CnName = ? and PendWriteId > ? "
                       "and DocKey <> ?"),
        {file.connection, file.id, docKey}, &q);
    while (read && q.next())
        for (const KeptStep& kept : stepsOf(q.value(1).toString()))
            if (const QString row = rowOf(kept.step); !row.isEmpty())
                rows->insert(row, q.value(0).toString());
    return read;
}

// Why a step of a file is dropped: a newer save keeps a write of its row
// (named here), or its row was written since it was recorded.
struct Dropped {
    bool dropped = false;
    QString newer;
};

// Which steps of a file are dropped, looked at before any step of the file
// writes (two steps of one record on the same row both stand).
db::Result stepsDropped(const QString& docKey, const FileRow& file, const QList<KeptStep>& steps,
                        QList<Dropped>* dropped) {
    QHash<QString, QString> kept;
    if (const db::Result read = rowsKeptByNewer(docKey, file, &kept); !read) return read;
    QList<bool> since;
    if (const db::Result read = stepsWrittenSince(steps, &since); !read) return read;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QString newer = kept.value(rowOf(steps[i].step));
        *dropped << Dropped{since[i] || !newer.isEmpty(), newer};
    }
    return {};
}

// One file's writes in one transaction of that file.
db::Result writeFile(const QString& docKey, const FileRow& file, const QList<KeptStep>& steps) {
    if (steps.isEmpty()) return {};
    const QString& first = steps.first().step.writer;
    db::Transaction transaction(file.connection);
    if (!transaction.begun()) return showFailure(first, transaction.begun(), steps);
    QList<Dropped> dropped;
    if (const db::Result read = stepsDropped(docKey, file, steps, &dropped); !read) {
        transaction.rollback();
        return showFailure(first, read, steps);
    }
    for (qsizetype i = 0; i < steps.size(); ++i) {
        if (dropped[i].dropped) continue;
        const Step& step = steps[i].step;
        const Writer* writer = writerNamed(step.writer);
        if (!writer) return unknownWriter(step.writer);
        if (const db::Result written = writer->write(step.values); !written) {
            transaction.rollback();
            return showFailure(step.writer, written, steps);
        }
    }
    if (const db::Result committed = transaction.commit(); !committed)
        return showFailure(first, committed, steps);
    for (qsizetype i = 0; i < steps.size(); ++i)
        if (dropped[i].dropped) logDropped(docKey, steps[i].step, dropped[i].newer);
    return {};
}

db::Result rowsOf(const QString& docKey, QList<FileRow>* rows) {
    QSqlQuery q;
    const db::Result read = db::select(
        kYear,
        QStringLiteral("Select PendWriteId, CnName, Steps from PendWrite where DocKey = ? order by "
                       "PendWriteId"),
        {docKey}, &q);
    while (read && q.next())
        *rows << FileRow{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()};
    return read;
}

// Finishes the document's rows; *files counts those written.
db::Result finish(const QString& docKey, int* files) {
    QList<FileRow> rows;
    if (const db::Result read = rowsOf(docKey, &rows); !read) return read;
    db::Result first;
    for (const FileRow& row : rows) {
        if (beforeWrite()) beforeWrite()(docKey, row.connection);
        db::Result done = writeFile(docKey, row, stepsOf(row.steps));
        if (done)
            done = db::exec(kYear, QStringLiteral("Delete from PendWrite where PendWriteId = ?"),
                            {row.id});
        if (done)
            ++*files;
        else if (first)
            first = done;
    }
    return first;
}

}  // namespace

QString WaitingWords(const QString& docKey) {
    QList<FileRow> rows;
    if (!rowsOf(docKey, &rows)) return {};
    QStringList waiting;
    for (const FileRow& row : rows) addWaiting(stepsOf(row.steps), &waiting);
    return waitingText(waiting);
}

void Pending::add(const QString& connection, const QString& writer, const QVariantList& values) {
    for (FileWrites& file : files)
        if (file.connection == connection) {
            file.steps << Step{writer, values};
            return;
        }
    files << FileWrites{connection, {Step{writer, values}}};
}

QString DocKey(qint32 spId) {
    return QStringLiteral("SP %1").arg(spId);
}

void RegisterWriter(const QString& name, const Writer& writer) {
    writers().insert(name, writer);
}

db::Result Record(const Pending& pending) {
    if (const db::Result removed = db::exec(
            kYear, QStringLiteral("Delete from PendWrite where DocKey = ?"), {pending.docKey});
        !removed)
        return removed;
    const QString now = platform::vb::StoredDateTime(QDateTime::currentDateTime());
    for (const FileWrites& file : pending.files) {
        if (file.steps.isEmpty()) continue;
        if (const db::Result added =
                db::exec(kYear,
                         QStringLiteral(
                             "Insert into PendWrite (DocKey, CnName, Steps, MadeAt) values (?, ?, "
                             "?, ?)"),
                         {pending.docKey, file.connection, stepsText(file.steps), now});
            !added)
            return added;
    }
    return {};
}

db::Result Finish(const QString& docKey) {
    int files = 0;
    return finish(docKey, &files);
}

db::Result EnsureTable() {
    if (db::hasTable(kYear, QStringLiteral("PendWrite"))) return {};
    return db::execScript(
        kYear, QStringLiteral("CREATE TABLE IF NOT EXISTS PendWrite (PendWriteId INTEGER PRIMARY "
                              "KEY, DocKey VARCHAR(40), CnName VARCHAR(20), Steps TEXT, MadeAt "
                              "VARCHAR(19)); CREATE INDEX IF NOT EXISTS PendWrite_DocKey ON "
                              "PendWrite (DocKey)"));
}

int FinishLeftOver() {
    if (!db::isOpen(kYear)) return 0;
    if (const db::Result made = EnsureTable(); !made) {
        platform::failure_log::logNote(
            QStringLiteral("The table of pending writes could not be made: ") +
            made.error().description);
        return 0;
    }
    QSqlQuery q;
    if (!db::select(kYear,
                    QStringLiteral("Select DocKey from PendWrite group by DocKey order by "
                                   "min(PendWriteId)"),
                    {}, &q))
        return 0;
    QStringList keys;
    while (q.next()) keys << q.value(0).toString();
    q.finish();
    int finished = 0;
    for (const QString& key : keys) {
        int files = 0;
        const db::Result done = finish(key, &files);
        if (done) ++finished;
        platform::failure_log::logNote(
            done
                ? QStringLiteral("Finished the writes to other files that an interrupted save of "
                                 "%1 left (%2 file(s)).")
                      .arg(key)
                      .arg(files)
                : QStringLiteral("The writes to other files that an interrupted save of %1 left "
                                 "could not all be finished (%2); they are kept for the next open.")
                      .arg(key, done.error().description));
    }
    return finished;
}

void SetBeforeWriteHook(BeforeWriteHook hook) {
    beforeWrite() = std::move(hook);
}

}  // namespace core::pending
