/*
 * Holds what the steps of a merge share: the connections to source and destination, the log, the
 * progress callbacks and helpers for matching names, reading rows, finding keys and wrapping
 * writes in a transaction. The source files are opened read-only and the destination files shared.
 * MergeSession::open has to succeed before openSourceYear, which looks up the year in the source's
 * system file. Steps reach the databases by connection name, and a connection that is not open has
 * an empty name.
 */
#include "utilities/merge_session.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>

#include "core/context.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/vb_format.h"
#include "utilities/step_failure.h"

namespace utilities {

namespace db = platform::db;

bool MergeLog::open(const QString& path) {
    // A QFile must not be given a new name while it is open, so a log still open from an earlier
    // call is closed first.
    close();
    path_ = path;
    QFile::remove(path);
    file_.setFileName(path);
    return file_.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

// Does nothing while no log is open, so callers need not test for it. The flush after each line
// hands it to the system at once, so the lines so far stay readable if the run breaks off.
void MergeLog::line(const QString& text) {
    if (!file_.isOpen()) return;
    file_.write(text.toLocal8Bit());
    file_.write("\r\n");
    file_.flush();
}

void MergeLog::close() {
    if (file_.isOpen()) file_.close();
}

// Copies the working company and year once, so later changes in the context do not reach these
// fields. The date range starts as the whole year and may be narrowed afterwards.
MergeSession::MergeSession() {
    const core::WorkingContext& c = core::ctx();
    newId = c.intNewId;
    oldId = c.intOldId;
    yrStart = c.dtYrStart;
    yrEnd = c.dtYrEnd;
    sttsId = c.strSttsId;
    locId = c.intLocId;
    fromDate = c.dtYrStart;
    toDate = c.dtYrEnd;
}

MergeSession::~MergeSession() {
    log.close();
}

namespace {

QString nameOf(const std::unique_ptr<db::PrivateConnection>& cn) {
    return cn && cn->isOpen() ? cn->name() : QString();
}

// A file of the folder whatever the case of its name; empty when missing.
QString existingFile(const QString& folder, const QString& name) {
    const QString path = platform::files::resolveCase(QDir(folder).filePath(name));
    return QFileInfo::exists(path) ? path : QString();
}

// The number -1 marks an error raised here, not one reported by the database.
db::DbError missing(const QString& what) {
    db::DbError e;
    e.number = -1;
    e.description = what + QStringLiteral(" not found");
    return e;
}

// Opens a connection on an existing file.
bool openOn(std::unique_ptr<db::PrivateConnection>& cn, const QString& path, db::OpenMode mode,
            db::Result* why) {
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        db::passOn(why, missing(path));
        return false;
    }
    // The object is stored before its state is known, so a failed open leaves a connection that
    // exists but is not open. nameOf tests for both cases.
    cn = std::make_unique<db::PrivateConnection>(path, mode);
    db::passOn(why, cn->opened());
    return cn->isOpen();
}

}  // namespace

bool MergeSession::open(const MergeSource& chosen, db::Result* why) {
    source = chosen;
    const QString sys = existingFile(source.folder, QStringLiteral("VXSYSDB.mdb"));
    const QString mst =
        existingFile(source.folder,
                     QStringLiteral("M") + QString::number(source.newId) + QStringLiteral(".sdb"));
    // Both source files are looked for before any connection is made. When both are missing, the
    // system file is the one reported.
    if (sys.isEmpty() || mst.isEmpty()) {
        db::passOn(why, missing(sys.isEmpty() ? QStringLiteral("VXSYSDB.mdb")
                                              : QStringLiteral("masters file")));
        return false;
    }
    const core::WorkingContext& c = core::ctx();
    // Stops at the first file that does not open, and *why then tells of that one. Connections
    // opened before it stay open until they are replaced or the session ends.
    return openOn(srcSys_, sys, db::OpenMode::ReadOnly, why) &&
           openOn(srcMst_, mst, db::OpenMode::ReadOnly, why) &&
           openOn(dstMst_, c.strMstDb, db::OpenMode::Shared, why) &&
           openOn(dstYear_, c.strYrDb, db::OpenMode::Shared, why) &&
           openOn(dstDef_, c.strDefDb, db::OpenMode::Shared, why) &&
           openOn(dstCD_, c.strCDDb, db::OpenMode::Shared, why);
}

bool MergeSession::openSourceYear() {
    // Dropped first, so that after a failure srcYear() gives an empty name and not the year opened
    // before.
    srcYear_.reset();
    QSqlQuery year;
    if (!db::select(
            srcSys(),
            QStringLiteral("Select OldFrDt, DbName from OldMst where NewId = ? And OldId = ?"),
            {source.newId, source.oldId}, &year) ||
        !year.next())
        return false;
    // Set before the year's file is opened, so it can hold a date even when this method returns
    // false.
    srcYrStart = platform::vb::ParseStoredDate(year.value(0).toString()).date();
    const QString file = existingFile(source.folder, year.value(1).toString());
    return openOn(srcYear_, file, db::OpenMode::ReadOnly, nullptr);
}

QString MergeSession::srcSys() const {
    return nameOf(srcSys_);
}
QString MergeSession::srcMst() const {
    return nameOf(srcMst_);
}
QString MergeSession::srcYear() const {
    return nameOf(srcYear_);
}
QString MergeSession::dstMst() const {
    return nameOf(dstMst_);
}
QString MergeSession::dstYear() const {
    return nameOf(dstYear_);
}
QString MergeSession::dstDef() const {
    return nameOf(dstDef_);
}
QString MergeSession::dstCD() const {
    return nameOf(dstCD_);
}

// A callback may be unset; it is tested before the call here and in both bar methods, so a merge
// can run without a display.
void MergeSession::status(const QString& text) const {
    if (progress.status) progress.status(text);
}

void MergeSession::bar1(int value, int maximum) const {
    if (progress.bar1) progress.bar1(value, maximum);
}

void MergeSession::bar2(int value) const {
    if (progress.bar2) progress.bar2(value);
}

// Names match regardless of case and outer blanks: " Sugar " and "SUGAR" share the key "SUGAR".
// Lookups in an index built by NameIndex need the same key.
QString MatchKey(const QString& name) {
    return platform::vb::Trim(name).toUpper();
}

// Table and column names are put into the SQL text, since placeholders cannot stand for them, so
// they must be fixed names from the code. The company is bound as a value. After a failed read the
// index is empty, because it is cleared first.
db::Result NameIndex::load(const QString& cn, const QString& table, const QString& idColumn,
                           const QString& nameColumn, const QString& companyColumn,
                           qint16 company) {
    ids_.clear();
    names_.clear();
    QString sql = QStringLiteral("Select %1, %2 from %3").arg(idColumn, nameColumn, table);
    QVariantList values;
    if (!companyColumn.isEmpty()) {
        sql += QStringLiteral(" where %1 = ?").arg(companyColumn);
        values << company;
    }
    // The order decides duplicates: add keeps the first id of a key, so the lowest id wins.
    sql += QStringLiteral(" order by %1").arg(idColumn);
    QSqlQuery rows;
    if (const db::Result read = db::select(cn, sql, values, &rows); !read) return read;
    while (rows.next()) add(rows.value(1).toString(), rows.value(0).toLongLong());
    return {};
}

// With 4 "Sugar" and then 9 "SUGAR", the key leads to 4, while names_ still holds the spelling of
// both ids.
void NameIndex::add(const QString& name, qint64 id) {
    const QString key = MatchKey(name);
    if (!ids_.contains(key)) ids_.insert(key, id);
    names_.insert(id, name);
}

// Runs the query twice, once inside a count and once for the rows. The SQL must therefore be a
// complete Select that can stand in brackets, without a closing semicolon.
db::Result SourceRows::open(const QString& cn, const QString& sql, const QVariantList& values) {
    columns_.clear();
    // The remembered positions belong to the previous query and would point to wrong columns in
    // the new one.
    literals_.clear();
    count_ = 0;
    QSqlQuery counted;
    if (const db::Result read =
            db::select(cn, QStringLiteral("Select count(*) from (") + sql + QLatin1Char(')'),
                       values, &counted);
        !read)
        return read;
    if (counted.next()) count_ = counted.value(0).toInt();
    if (const db::Result read = db::select(cn, sql, values, &query_); !read) return read;
    const QSqlRecord record = query_.record();
    for (int i = 0; i < record.count(); ++i) {
        // Each column is entered as spelled and in lower case, so "PrdId" is found directly and
        // "PRDID" through "prdid". Of two columns with the same name the later one is found.
        columns_.insert(record.fieldName(i), i);
        columns_.insert(record.fieldName(i).toLower(), i);
    }
    return {};
}

// Remembers the position of each column asked for, including -1 for one that is absent, so a loop
// over many rows searches for a name only once.
QVariant SourceRows::value(const char* column) const {
    auto place = literals_.constFind(column);
    if (place == literals_.cend()) {
        const QString name = QLatin1String(column);
        int index = columns_.value(name, -1);
        if (index < 0) index = columns_.value(name.toLower(), -1);
        place = literals_.insert(column, index);
    }
    // An absent column gives an invalid QVariant, which converts to 0 or empty text, so the caller
    // gets no error for it.
    return *place < 0 ? QVariant() : query_.value(*place);
}

QVariant SourceRows::value(const QString& column) const {
    // The names as the file spells them are found first, without a copy.
    int index = columns_.value(column, -1);
    if (index < 0) index = columns_.value(column.toLower(), -1);
    return index < 0 ? QVariant() : query_.value(index);
}

// With a maximum of 41 and a floor of 100 the key is 100; with a maximum of 150 it is 151. An
// empty table counts as 0. Nothing is reserved: a second call before the row is inserted gives the
// same key.
db::Result NextKey(const QString& cn, const QString& table, const QString& idColumn, qint64 floor,
                   qint64* key) {
    QSqlQuery max;
    if (const db::Result read =
            db::select(cn, QStringLiteral("Select Max(%1) from %2").arg(idColumn, table), {}, &max);
        !read)
        return read;
    const qint64 next = (max.next() ? max.value(0).toLongLong() : 0) + 1;
    *key = qMax(next, floor);
    return {};
}

// Runs writes only when the transaction has begun, and treats a failed commit like a failed write.
// The rollback covers the connection cn alone: writes on other connections, and counters or
// indexes changed in memory by writes, are not taken back.
bool InStepTransaction(const QString& cn, const QString& tag,
                       const std::function<db::Result()>& writes) {
    db::Transaction transaction(cn);
    db::Result done = transaction.begun();
    if (done) done = writes();
    if (done) done = transaction.commit();
    if (done) return true;
    // Rolled back before the message appears, so its statement that the step was undone holds by
    // the time it is read.
    transaction.rollback();
    ShowStepFailure(tag, done.error());
    return false;
}

// The text says that the step's work was undone, so call this only after a rollback.
void ShowStepFailure(const QString& tag, const db::DbError& error) {
    TellStepFailure(tag,
                    QStringLiteral("This step could not be merged; what it had merged was "
                                   "undone."),
                    error);
}

}  // namespace utilities
