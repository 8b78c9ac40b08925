/*
 * Loads, totals and saves a year's opening balances across three connections: the balances and
 * stock on cnYear, account names on cnMst and the balance-sheet stock value on cnSet. Loading
 * splits each signed amount into a size and a credit flag, and saving joins them again. SaveOpBal
 * deletes and rewrites the year's rows in one transaction, then SaveOpStkValBS stores the stock
 * value in another. The two special accounts are created by AddOpBalActs, kept out of the loaded
 * lines and written afresh from the totals.
 */
#include "masters/accounts/opening_balances.h"
#include "core/formatting.h"
#include "platform/jet_functions.h"

#include <QSqlQuery>
#include <QVariant>
#include <QVariantList>
#include <cmath>

namespace account_masters {

namespace db = platform::db;

namespace {

struct SpecialAccount {
    qint32 actId;
    const char* name;
    const char* code;
};

// The lookup goes by ActId alone, since the number is fixed in the code, and an account already
// there is left as it is, whatever its name.
db::Result AddSpecialAccount(const OpBalScope& scope, const SpecialAccount& act) {
    QSqlQuery q;
    db::Result r =
        db::select(db::cnMst, "Select ActId from ActMst where ActId = ?", {act.actId}, &q);
    if (!r || q.next()) return r;
    return db::inTransaction(db::cnMst, [&] {
        return db::exec(db::cnMst,
                        "Insert into ActMst (ActId, NewId, OldId, ActName, ActType, ActGrpId, "
                        "ActUsrCode1, ActUsrCode2, Mstts) values (?, ?, ?, ?, 'ASST', 19, ?, 0, 0)",
                        {act.actId, scope.newId, scope.oldId, QString::fromLatin1(act.name),
                         QString::fromLatin1(act.code)});
    });
}

// The column name is put into the SQL text because a name can't be bound as a value, so pass just
// literals from the code; the searched text itself is bound. When several accounts match, the
// lowest ActId wins. Without a match *account is left untouched.
db::Result FindAccount(qint16 newId, const char* column, const QString& text, OpBalAccount* account,
                       bool* found) {
    *found = false;
    QSqlQuery q;
    const db::Result r = db::select(
        db::cnMst,
        QStringLiteral("Select ActId, ActName, ActUsrCode1 from ActMst where NewId = ? and "
                       "Ucase(Trim(%1)) = ? order by ActId")
            .arg(QString::fromLatin1(column)),
        {newId, db::FoldCase(text.trimmed())}, &q);
    if (r && q.next()) {
        *found = true;
        *account = {q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()};
    }
    return r;
}

// The sum of a query's first column as the value box shows an amount, to
// the paisa in plain digits; empty when the sum is Null (no rows).
db::Result SumText(const QString& cn, const QString& sql, const QVariantList& values,
                   QString* text) {
    text->clear();
    QSqlQuery q;
    const db::Result r = db::select(cn, sql, values, &q);
    if (r && q.next() && !q.value(0).isNull()) *text = core::FmtAmt(q.value(0).toDouble(), 2);
    return r;
}

// On an empty table Max gives a single Null row, which reads as 0, so the first id is 1.
db::Result NextOpBalId(qint64* id) {
    QSqlQuery q;
    const db::Result r = db::select(db::cnYear, "Select Max(OpBalId) from OpBal", {}, &q);
    *id = (r && q.next()) ? q.value(0).toLongLong() + 1 : 1;
    return r;
}

db::Result InsertOpBal(const OpBalScope& scope, qint64 id, qint32 actId, double amt,
                       const QString& remark) {
    return db::exec(db::cnYear,
                    "Insert into OpBal (OpBalId, NewId, OldId, SttsId, DocPref, DocNo, DocDate, "
                    "ActId, OpAmt, OpRmk, LocId) values (?, ?, ?, ?, '', 0, ?, ?, ?, ?, ?)",
                    {id, scope.newId, scope.oldId, scope.sttsId,
                     scope.yearStart.toString(Qt::ISODate), actId, amt, remark, scope.locId});
}

// Amounts are shown with two decimals; a difference that shows as 0.00 is
// no difference.
bool ShowsAboveZero(double value) {
    // Rounds to whole paise first: 0.004 gives 0 and counts as none, -0.01 gives 1 and counts.
    return std::round(std::fabs(value) * 100) > 0;
}

// Needs the caller's open transaction, because the old rows are gone before the new ones are in.
// The next id is read after the delete, so numbers freed by it can be used again.
db::Result WriteOpBalRows(const OpBalScope& scope, const QList<OpBalLine>& lines,
                          double stockValue) {
    db::Result r = db::exec(db::cnYear, "Delete from OpBal where NewId = ? And OldId = ?",
                            {scope.newId, scope.oldId});
    qint64 id = 0;
    if (r) r = NextOpBalId(&id);
    for (const OpBalLine& line : lines) {
        if (!r) return r;
        if (line.actId == 0) continue;
        r = InsertOpBal(scope, id++, line.actId, line.credit ? -line.amount : line.amount,
                        line.remark);
    }
    // Example: debits 500, credits 800 and stock 200 give a difference of 800 - (500 + 200) = 100.
    // The rows are then +500, -800, +100 and +200, which sum to zero.
    const OpBalTotals totals = CalcOpBalTotals(lines, stockValue);
    if (r && ShowsAboveZero(totals.difference))
        r = InsertOpBal(scope, id++, kOpBalDiffActId, totals.difference, QString());
    // A year with zero stock gets no row, and LoadSavedStockValue then returns an empty text.
    if (r && stockValue > 0)
        r = InsertOpBal(scope, id++, kClosingStockActId, stockValue, QString());
    return r;
}

// Takes its value from OpeningStockValue, not from the stock value passed to SaveOpBal, and reads
// it before the transaction on cnSet begins.
db::Result SaveOpStkValBS(const OpBalScope& scope) {
    QString stock;
    db::Result r = OpeningStockValue(scope, &stock);
    if (!r) return r;
    return db::inTransaction(db::cnSet, [&] {
        QSqlQuery q;
        db::Result w =
            db::select(db::cnSet, "Select StkSetId from StkSet where NewId = ? and OldId = ?",
                       {scope.newId, scope.oldId}, &q);
        if (!w) return w;
        // The update below changes existing rows only, so a missing one is first inserted with
        // just its keys.
        if (!q.next()) {
            QSqlQuery m;
            w = db::select(db::cnSet, "Select max(StkSetId) from StkSet", {}, &m);
            if (!w) return w;
            const qint64 id = m.next() ? m.value(0).toLongLong() + 1 : 1;
            w = db::exec(db::cnSet, "Insert into StkSet (StkSetId, NewId, OldId) values (?, ?, ?)",
                         {id, scope.newId, scope.oldId});
            if (!w) return w;
        }
        // An empty text, meaning no opening stock, converts to 0; otherwise SumText has already
        // brought the value to two decimals.
        return db::exec(db::cnSet, "Update StkSet set OpStkValBS = ? where NewId = ? and OldId = ?",
                        {stock.toDouble(), scope.newId, scope.oldId});
    });
}

}  // namespace

db::Result AddOpBalActs(const OpBalScope& scope) {
    db::Result r = AddSpecialAccount(scope, {kClosingStockActId, "Closing Stock Value", "CLSTK"});
    if (r) r = AddSpecialAccount(scope, {kOpBalDiffActId, "Opening Balance Difference", "OPBDIF"});
    return r;
}

db::Result LoadOpBalAccounts(qint16 newId, QList<OpBalAccount>* accounts) {
    accounts->clear();
    QSqlQuery q;
    const db::Result r = db::select(
        db::cnMst,
        "Select ActId, ActName, ActUsrCode1 from ActMst where NewId = ? order by ActName", {newId},
        &q);
    while (r && q.next())
        accounts->append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()});
    return r;
}

db::Result FindAccountByCode(qint16 newId, const QString& code, OpBalAccount* account,
                             bool* found) {
    return FindAccount(newId, "ActUsrCode1", code, account, found);
}

db::Result FindAccountByName(qint16 newId, const QString& name, OpBalAccount* account,
                             bool* found) {
    return FindAccount(newId, "ActName", name, account, found);
}

// The accounts are on another connection than the balances, so each line looks up its code and
// name separately instead of through a join. A failed lookup ends the loop with the lines read so
// far in the list, so check the result before using them.
db::Result LoadOpBalLines(const OpBalScope& scope, QList<OpBalLine>* lines) {
    lines->clear();
    QSqlQuery q;
    db::Result r = db::select(db::cnYear,
                              "Select ActId, OpAmt, OpRmk from OpBal where NewId = ? and "
                              "OldId = ? and ActId <> ? and ActId <> ? order by OpBalId",
                              {scope.newId, scope.oldId, kOpBalDiffActId, kClosingStockActId}, &q);
    while (r && q.next()) {
        OpBalLine line;
        line.actId = q.value(0).toInt();
        const double amt = q.value(1).toDouble();
        // -250 becomes 250 with credit set; 250 and 0 are debits.
        line.amount = std::fabs(amt);
        line.credit = amt < 0;
        line.remark = q.value(2).toString();
        QSqlQuery a;
        r = db::select(db::cnMst, "Select ActUsrCode1, ActName from ActMst where ActId = ?",
                       {line.actId}, &a);
        if (r && a.next()) {
            line.code = a.value(0).toString();
            line.name = a.value(1).toString();
        }
        lines->append(line);
    }
    return r;
}

db::Result LoadSavedStockValue(const OpBalScope& scope, QString* value) {
    return SumText(db::cnYear,
                   "Select Sum(OpAmt) from OpBal where ActId = ? and NewId = ? and OldId = ?",
                   {kClosingStockActId, scope.newId, scope.oldId}, value);
}

db::Result OpeningStockValue(const OpBalScope& scope, QString* value) {
    return SumText(db::cnYear, "Select Sum(Qty * Rate) from OpStk where NewId = ? and OldId = ?",
                   {scope.newId, scope.oldId}, value);
}

OpBalTotals CalcOpBalTotals(const QList<OpBalLine>& lines, double stockValue) {
    OpBalTotals t;
    for (const OpBalLine& line : lines)
        if (line.actId != 0) (line.credit ? t.credit : t.debit) += line.amount;
    t.difference = t.credit - (t.debit + stockValue);
    return t;
}

// The busy flag is tested before the message text, so an error carrying it is Busy whatever its
// message says.
OpBalSaveFailure ClassifySaveFailure(const db::DbError& error) {
    if (!error.isError()) return OpBalSaveFailure::None;
    if (error.busy) return OpBalSaveFailure::Busy;
    if (error.providerSays(QLatin1StringView("no transaction is active")))
        return OpBalSaveFailure::NoTransaction;
    return OpBalSaveFailure::Other;
}

// The steps use separate connections and so separate transactions: when the second fails, its
// error is returned though the balances are already committed.
db::Result SaveOpBal(const OpBalScope& scope, const QList<OpBalLine>& lines, double stockValue) {
    const db::Result r =
        db::inTransaction(db::cnYear, [&] { return WriteOpBalRows(scope, lines, stockValue); });
    return r ? SaveOpStkValBS(scope) : r;
}

}  // namespace account_masters
