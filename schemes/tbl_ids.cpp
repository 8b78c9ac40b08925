/*
 * Brings the id counters of the year database level with the tables they count. SyncTblIds opens
 * one transaction, runs SyncOne for each counted table and commits at the end, so the counters
 * change together or not at all. A busy database leads to a message and another try, both at the
 * start and at each counter. A missing counter table is made on the way, inside the same
 * transaction.
 */
#include "schemes/tbl_ids.h"

#include <QSqlQuery>
#include <QVariantList>
#include <memory>

#include "core/query_helpers.h"
#include "platform/msgbox.h"

namespace schemes {

namespace db = platform::db;

namespace {

// Repeats after the first try: tries 0, 1 and 2 show the busy box and go round again, and a fourth
// busy answer gives up.
constexpr int kBusyRetries = 3;

void BusyBox() {
    platform::MsgBox(QStringLiteral("Someone else on network is working on same data. Trying to "
                                    "save after some time"),
                     platform::vbInformation,
                     QStringLiteral("Help message - Save bill after some time"));
}

void NotSavedBox() {
    platform::MsgBox(QStringLiteral("Data not saved, try saving later on\r\n"),
                     platform::vbInformation, QStringLiteral("Help message "));
}

void OtherErrorBox(const db::DbError& e) {
    platform::ErrorBox(QStringLiteral("(Updating DataBase): ") + e.description +
                           QStringLiteral(" ") + QString::number(e.number) + QStringLiteral(" ") +
                           e.source + QStringLiteral("\r\r"),
                       platform::vbExclamation, QStringLiteral("Informative message"));
}

// The failure is TblIds itself missing, not one of the counted tables.
bool TblIdsMissing(const db::DbError& e) {
    // The table name is part of the text looked for, so a missing SF1, for example, is reported as
    // an error and does not start CreateTblIds.
    return e.providerSays(QLatin1StringView("no such table: TblIds"));
}

// One counter: found by its name, added when missing, set to the table's
// largest id.
db::Result SyncOne(const QString& cn, const CountedTable& t) {
    const QString name = QString::fromLatin1(t.table);
    QVariantList counter;
    QSqlQuery q;
    db::Result r =
        db::select(cn,
                   QStringLiteral("Select TblIdsId from TblIds where Trim(Ucase(TblName)) = "
                                  "Trim(Ucase(?)) Order by TblIdsId limit 1"),
                   {name}, &q);
    if (!r) return r;
    // An invalid id marks a counter that has no row yet; it decides between update and insert
    // below.
    const QVariant id = q.next() ? q.value(0) : QVariant();
    q.finish();

    // Names of tables and columns cannot be bound as values, so they are put into the text; they
    // come from the fixed list in CountedTables.
    r = db::select(cn,
                   QStringLiteral("Select Max(%1) from %2")
                       .arg(QLatin1String(t.idColumn), QLatin1String(t.table)),
                   {}, &q);
    if (!r) return r;
    // Max over an empty table still gives one row, holding NULL, which counts as 0. Ids 1, 2 and 7
    // give 7, and the next new row is then 8.
    const qint64 largest = q.next() ? static_cast<qint64>(core::NumVal(q.value(0))) : 0;
    q.finish();

    // The update also writes the name in the list's own spelling and clears the document number
    // and prefix; DocId stays as it is.
    if (id.isValid())
        return db::exec(cn,
                        QStringLiteral("Update TblIds set TblName = ?, TblId = ?, DocNo = 0, "
                                       "DocPref = '' where TblIdsId = ?"),
                        {name, largest, id});
    r = db::select(cn, QStringLiteral("Select Max(TblIdsId) from TblIds"), {}, &q);
    if (!r) return r;
    // The new row's key is one above the largest: 8 gives 9, an empty TblIds gives 1.
    const qint64 next = (q.next() ? static_cast<qint64>(core::NumVal(q.value(0))) : 0) + 1;
    q.finish();
    return db::exec(cn,
                    QStringLiteral("Insert into TblIds (TblIdsId, TblName, TblId, DocPref, DocNo) "
                                   "values (?, ?, ?, '', 0)"),
                    {next, name, largest});
}

db::Result CreateTblIds(const QString& cn) {
    for (const QString& sql : TblIdsDdl()) {
        const db::Result r = db::exec(cn, sql);
        if (!r) return r;
    }
    return {};
}

}  // namespace

QList<CountedTable> CountedTables() {
    return {{"SP", "SPId"},           {"SpDet", "SPDetId"},     {"File1", "File1Id"},
            {"File2", "File2Id"},     {"SF1", "SF1Id"},         {"SF2", "SF2Id"},
            {"PhysStk", "PhysStkId"}, {"MdlsDefM", "MdlDefMId"}};
}

QStringList TblIdsDdl() {
    return {QStringLiteral("CREATE TABLE TblIds (TblIdsId INTEGER PRIMARY KEY, TblName "
                           "VARCHAR(20), TblId INTEGER, DocPref VARCHAR(20), DocNo INTEGER, "
                           "DocId INTEGER)"),
            QStringLiteral("CREATE INDEX TblId ON TblIds (TblId)"),
            QStringLiteral("CREATE INDEX DocId ON TblIds (DocId)")};
}

db::Result SyncTblIds(const QString& cnYear) {
    // The transaction, begun again while another station holds the database.
    std::unique_ptr<db::Transaction> transaction;
    for (int tries = 0;; ++tries) {
        transaction = std::make_unique<db::Transaction>(cnYear);
        if (transaction->begun()) break;
        // The result is copied first because the reset destroys the transaction that holds it.
        const db::Result failed = transaction->begun();
        transaction.reset();
        if (failed.error().busy && tries < kBusyRetries) {
            BusyBox();
            continue;
        }
        NotSavedBox();
        return failed;
    }

    for (const CountedTable& t : CountedTables()) {
        // Lets the table be made once for each counter, so a "no such table" that persists ends as
        // an error instead of looping.
        bool created = false;
        for (int tries = 0;; ++tries) {
            db::Result r = SyncOne(cnYear, t);
            if (r) break;
            if (r.error().busy) {
                if (tries < kBusyRetries) {
                    BusyBox();
                    continue;
                }
                transaction->rollback();
                NotSavedBox();
                return r;
            }
            if (!created && TblIdsMissing(r.error())) {
                created = true;
                // When making the table fails, r holds that new error, and it is the one shown and
                // returned below. When it succeeds, the same counter is tried again, and that
                // round counts as one of the tries.
                r = CreateTblIds(cnYear);
                if (r) continue;
            }
            OtherErrorBox(r.error());
            // Takes back the counters already set in this run as well.
            transaction->rollback();
            return r;
        }
    }
    // A commit that fails is reported but not tried again.
    const db::Result committed = transaction->commit();
    if (!committed) {
        if (committed.error().busy)
            NotSavedBox();
        else
            OtherErrorBox(committed.error());
    }
    return committed;
}

}  // namespace schemes
