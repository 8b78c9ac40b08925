/*
 * Keeps the year's stored key counts in step with the keys a save hands out. read loads the counts
 * into memory, take picks each key and notes the highest one used, and write stores those. The
 * open count is found through one pointer shared by the whole process.
 */
#include "sales/counted_keys.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <algorithm>

#include "sales/save_sql.h"
#include "schemes/tbl_ids.h"

namespace sales {

namespace db = platform::db;

namespace {

const QString kCountedYear = QLatin1String(db::cnYear);
KeyCount* gActiveCount = nullptr;

db::Result ensureTable() {
    db::Result r;
    const bool exists =
        save_sql::Scalar(kCountedYear,
                         QStringLiteral("Select count(*) from sqlite_master where type = 'table' "
                                        "and name = 'TblIds'"),
                         {}, &r)
            .toInt() > 0;
    // A failed look at sqlite_master also ends here, so the table is made only when it is known to
    // be absent.
    if (!r || exists) return r;
    for (const QString& sql : schemes::TblIdsDdl())
        if (r = db::exec(kCountedYear, sql); !r) return r;
    return r;
}

db::Result writeCount(const QString& name, qint64 key) {
    db::Result r;
    const QVariant id = save_sql::Scalar(
        kCountedYear,
        QStringLiteral("Select TblIdsId from TblIds where Ucase(trim(TblName)) = ? order by "
                       "TblIdsId limit 1"),
        {name.toUpper()}, &r);
    if (!r) return r;
    // When a name occurs twice, the row with the lowest id is updated; a name not found gets a new
    // row.
    if (id.isValid())
        return save_sql::Run(kCountedYear,
                             QStringLiteral("Update TblIds set TblName = ?, TblId = ?, DocPref = "
                                            "'', DocNo = 0 where TblIdsId = ?"),
                             {name, key, id});
    const qint64 next =
        save_sql::NextKey(kCountedYear, QStringLiteral("Select Max(TblIdsId) from TblIds"), &r);
    if (!r) return r;
    return save_sql::Run(kCountedYear,
                         QStringLiteral("Insert into TblIds (TblIdsId, TblName, TblId, DocPref, "
                                        "DocNo) values (?, ?, ?, '', 0)"),
                         {next, name, key});
}

}  // namespace

QStringList CountedTableNames() {
    return {QStringLiteral("Sp"),      QStringLiteral("SpDet"), QStringLiteral("SF1"),
            QStringLiteral("SF2"),     QStringLiteral("File1"), QStringLiteral("File2"),
            QStringLiteral("MdlsDefM")};
}

// Counts nest like a stack: the inner one remembers the outer and puts it back when destroyed, so
// they must end in reverse order of opening.
KeyCount::KeyCount() : outer_(gActiveCount) {
    gActiveCount = this;
}

KeyCount::~KeyCount() {
    gActiveCount = outer_;
}

KeyCount* KeyCount::active() {
    return gActiveCount;
}

db::Result KeyCount::read() {
    if (db::Result r = ensureTable(); !r) return r;
    QSqlQuery q;
    const db::Result r =
        db::select(kCountedYear, QStringLiteral("Select TblName, TblId from TblIds"), {}, &q);
    if (!r) return r;
    const QStringList names = CountedTableNames();
    while (q.next()) {
        const QString name = q.value(0).toString().trimmed().toUpper();
        // Names are compared in capitals without outer spaces; of two rows for one table the
        // higher count holds.
        for (const QString& counted : names)
            if (counted.toUpper() == name)
                counts_[name] = std::max(counts_.value(name), q.value(1).toLongLong());
    }
    return r;
}

qint64 KeyCount::take(const QString& table, qint64 next) {
    const QString name = table.toUpper();
    bool counted = false;
    for (const QString& t : CountedTableNames()) counted = counted || t.toUpper() == name;
    if (!counted) return next;
    // With a stored count of 15, a next key of 12 becomes 16 and a next key of 20 stays 20.
    // counts_ is not raised here, so the row must be in its table before another key is asked for.
    const qint64 key = std::max(next, counts_.value(name) + 1);
    used_[name] = std::max(used_.value(name), key);
    return key;
}

db::Result KeyCount::write() const {
    for (const QString& name : CountedTableNames()) {
        const auto used = used_.constFind(name.toUpper());
        if (used == used_.constEnd()) continue;
        if (db::Result r = writeCount(name, *used); !r) return r;
    }
    return {};
}

}  // namespace sales
