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

QString stepsText(const QList<Step>& steps) {
    QByteArray all("[");
    for (const Step& step : steps) {
        if (all.size() > 1) all.append(',');
        all.append("{\"v\":[");
        for (qsizetype i = 0; i < step.values.size(); ++i) {
            if (i > 0) all.append(',');
            appendJson(&all, step.values[i]);
        }
        all.append("],\"w\":");
        appendJsonText(&all, step.writer);
        all.append('}');
    }
    all.append(']');
    return QString::fromUtf8(all);
}

QList<Step> stepsOf(const QString& text) {
    QList<Step> steps;
    for (const QJsonValue& item : QJsonDocument::fromJson(text.toUtf8()).array()) {
        const QJsonObject step = item.toObject();
        steps << Step{step.value(QStringLiteral("w")).toString(),
                      step.value(QStringLiteral("v")).toArray().toVariantList()};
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
void addWaiting(const QList<Step>& steps, QStringList* waiting) {
    for (const Step& step : steps) {
        const auto found = writers().constFind(step.writer);
        if (found != writers().constEnd() && !found->waits.isEmpty() &&
            !waiting->contains(found->waits))
            *waiting << found->waits;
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
QString afterwordFor(const QList<Step>& steps) {
    QStringList waiting;
    addWaiting(steps, &waiting);
    if (waiting.isEmpty()) return {};
    return QStringLiteral("\r\rThe document is saved. ") + waitingText(waiting);
}

// A failure is shown by the writer that met it; one before any writer ran,
// by the file's first writer.
void showFailure(const QString& writer, const db::DbError& error, const QList<Step>& steps) {
    const auto found = writers().constFind(writer);
    if (found != writers().constEnd() && found->box) found->box(error, afterwordFor(steps));
}

// One file's writes in one transaction of that file.
db::Result writeFile(const QString& connection, const QList<Step>& steps) {
    if (steps.isEmpty()) return {};
    db::Transaction transaction(connection);
    if (!transaction.begun()) {
        showFailure(steps.first().writer, transaction.begun().error(), steps);
        return transaction.begun();
    }
    for (const Step& step : steps) {
        const auto found = writers().constFind(step.writer);
        if (found == writers().constEnd()) return unknownWriter(step.writer);
        if (const db::Result written = found->write(step.values); !written) {
            transaction.rollback();
            showFailure(step.writer, written.error(), steps);
            return written;
        }
    }
    const db::Result committed = transaction.commit();
    if (!committed) showFailure(steps.first().writer, committed.error(), steps);
    return committed;
}

struct FileRow {
    qint64 id = 0;
    QString connection;
    QString steps;
};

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
        db::Result done = writeFile(row.connection, stepsOf(row.steps));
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
