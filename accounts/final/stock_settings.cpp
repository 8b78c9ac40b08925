/*
 * Reads and stores the stock values, profit text and partners' capital of one company and year on
 * the settings connection. Both store functions open a transaction, let StkSetIdOf find or make
 * the StkSet row, and use its id for everything that follows. The helpers open no transaction
 * themselves and hand back the first failure, which the store functions return at once.
 */
#include "accounts/final/stock_settings.h"

#include <QSqlQuery>
#include <QVariantList>

#include "core/query_helpers.h"
#include "login/SubMainOrvane24.h"
#include "platform/statement_cache.h"

namespace accounts::final_accounts {

namespace db = platform::db;

namespace {

// The StkSetId of the company and year, the row made when missing (inside
// the caller's transaction, so the maximum plus one cannot collide).
db::Result StkSetIdOf(qint16 newId, qint16 oldId, qint64* id) {
    QVariantList row;
    db::Result r = db::selectFirstRow(
        db::cnSet, QStringLiteral("Select StkSetId from StkSet where NewId = ? and OldId = ?"),
        {newId, oldId}, &row);
    if (!r) return r;
    if (!row.isEmpty()) {
        *id = row.first().toLongLong();
        return {};
    }
    // The coalesce covers an empty table: there the first id is 1, and with a highest id of 7 the
    // new one is 8.
    r = db::selectFirstRow(
        db::cnSet, QStringLiteral("Select coalesce(max(StkSetId), 0) + 1 from StkSet"), {}, &row);
    if (!r) return r;
    *id = row.value(0).toLongLong();
    // The new row holds only its keys; the values follow through WriteValues in the same
    // transaction.
    return db::exec(db::cnSet,
                    QStringLiteral("Insert into StkSet (StkSetId, NewId, OldId) values (?, ?, ?)"),
                    {*id, newId, oldId});
}

// An update of an unknown id changes no row and is no SQL error, so the id must come from
// StkSetIdOf. Prof is left out, so storing the stock values alone keeps the profit text.
db::Result WriteValues(qint64 stkSetId, const StockValues& values) {
    return db::exec(
        db::cnSet,
        QStringLiteral("Update StkSet set OpStkVal = ?, ClStkVal = ? where StkSetId = ?"),
        {values.opening, values.closing, stkSetId});
}

// SaveCapAmt: the partner's row of the year rewritten, or added.
db::Result SaveCapAmt(qint64 stkSetId, const CapitalAmount& capital) {
    QVariantList row;
    db::Result r = db::selectFirstRow(
        db::cnSet, QStringLiteral("Select StkSet1Id from StkSet1 where StkSetId = ? and ActId = ?"),
        {stkSetId, capital.actId}, &row);
    if (!r) return r;
    if (!row.isEmpty())
        return db::exec(db::cnSet, QStringLiteral("Update StkSet1 set Amt = ? where StkSet1Id = ?"),
                        {capital.amt, row.first()});
    // The id is worked out inside the insert itself, in the same way as for StkSet, so no separate
    // query is needed.
    return db::exec(db::cnSet,
                    QStringLiteral("Insert into StkSet1 (StkSet1Id, StkSetId, ActId, Amt) values "
                                   "((Select coalesce(max(StkSet1Id), 0) + 1 from StkSet1), ?, ?, "
                                   "?)"),
                    {stkSetId, capital.actId, capital.amt});
}

}  // namespace

StockValues ReadStockValues(qint16 newId, qint16 oldId, db::Result* result) {
    QVariantList row;
    const db::Result read = db::selectFirstRow(
        db::cnSet,
        QStringLiteral("Select OpStkVal, ClStkVal from StkSet where NewId = ? and OldId = ?"),
        {newId, oldId}, &row);
    db::passOn(result, read);
    // A failed read and a missing row both come back as zeros; only the result passed on above
    // tells them apart.
    if (!read || row.isEmpty()) return {};
    return {core::NumVal(row.value(0)), core::NumVal(row.value(1))};
}

db::Result StoreStockValues(qint16 newId, qint16 oldId, const StockValues& values) {
    // The lambda's result decides the outcome, so a failed value update also takes back a StkSet
    // row made just before it.
    return db::inTransaction(db::cnSet, [&]() -> db::Result {
        qint64 id = 0;
        if (db::Result r = StkSetIdOf(newId, oldId, &id); !r) return r;
        return WriteValues(id, values);
    });
}

db::Result SaveStkVal(qint16 newId, qint16 oldId, const StockValues& values, const QString& prof,
                      const QVector<CapitalAmount>& capitals) {
    // The table is looked for before the transaction starts, and only when there are capitals to
    // store; without them StkSet1 is not touched at all.
    if (!capitals.isEmpty() && !db::hasTable(db::cnSet, QStringLiteral("StkSet1")))
        login::CrtStkSet1();
    return db::inTransaction(db::cnSet, [&]() -> db::Result {
        qint64 id = 0;
        if (db::Result r = StkSetIdOf(newId, oldId, &id); !r) return r;
        if (db::Result r = WriteValues(id, values); !r) return r;
        if (db::Result r =
                db::exec(db::cnSet, QStringLiteral("Update StkSet set Prof = ? where StkSetId = ?"),
                         {prof, id});
            !r)
            return r;
        // A partner listed twice ends with one row and the later amount, because the second pass
        // finds the row the first one added. The first failure ends the loop and the transaction.
        for (const CapitalAmount& capital : capitals)
            if (db::Result r = SaveCapAmt(id, capital); !r) return r;
        return {};
    });
}

}  // namespace accounts::final_accounts
