/*
 * Reads, tests and stores the rows behind a product's extra-field and supplier grids, all on the
 * masters connection. Loading turns query rows into plain structs; the refusal functions return a
 * message to show, or an empty text when a value passes. Suppliers are resolved through one
 * account search, by code or by name, which also tells whether the account's group may supply.
 * Writing deletes the product's old rows and inserts the new ones with keys counted up from the
 * table's maximum, so it has to run inside the caller's transaction. Errors travel back as
 * db::Result, and the first one ends the work.
 */
#include "masters/products/product_grids.h"

#include <QSqlQuery>

#include "core/query_helpers.h"
#include "platform/jet_functions.h"
#include "platform/vb_format.h"

namespace products {

namespace db = platform::db;

namespace {

// A condition to append to a where clause that already joins ActGrpMst. The list of names and
// isSupplierAccount share it, so both go by the same groups.
const QString kSupplierGroups =
    QStringLiteral("ActGrpType in ('ASST', 'LIAB', 'EMPY', 'PRTY', 'CASH')");

// An empty cell is stored as the empty text, not as Null.
QString stored(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

// Prepares typed text the way findAccount's Trim(Ucase(...)) treats the column, so that both sides
// of the comparison agree: " abc " is looked up as "ABC".
QString wanted(const QString& typed) {
    return db::FoldCase(platform::vb::Trim(typed));
}

// sql must select the id, the code and the name in that order. Finding no row is a success with
// *found false and *account left as it was.
db::Result readAccount(const QString& sql, const QVariantList& values, SupplierAccount* account,
                       bool* found) {
    QSqlQuery query;
    if (db::Result read = db::select(db::cnMst, sql, values, &query); !read) return read;
    *found = query.next();
    if (*found)
        *account = {static_cast<qint32>(core::NumVal(query.value(0))),
                    core::TextVal(query.value(1)), core::TextVal(query.value(2))};
    return {};
}

db::Result isSupplierAccount(qint32 actId, bool* supplies) {
    db::Result read;
    *supplies =
        core::IsRecExist(db::cnMst,
                         QStringLiteral("Select ActGrpMst.ActGrpId from ActMst, ActGrpMst where "
                                        "ActMst.ActGrpId = ActGrpMst.ActGrpId and ActId = ? and ") +
                             kSupplierGroups,
                         {actId}, &read);
    return read;
}

// Where several accounts match, the lowest ActId is taken. A successful result can mean nothing
// found, an account outside the supplier groups, or a supplier; in the second case *account is
// filled as well, so callers must look at both flags.
db::Result findAccount(const QString& column, qint16 newId, const QString& typed,
                       SupplierAccount* account, bool* found, bool* supplies) {
    *found = false;
    *supplies = false;
    // column is one of two fixed names, never typed text.
    if (db::Result read = readAccount(
            QStringLiteral("Select ActId, ActUsrCode1, ActName from ActMst where Trim(Ucase(%1)) "
                           "= ? And NewId = ? order by ActId")
                .arg(column),
            {wanted(typed), newId}, account, found);
        !read || !*found)
        return read;
    return isSupplierAccount(account->actId, supplies);
}

// Has to be asked anew for each row, after the previous insert on the same connection: with a
// highest key of 41 the first row gets 42 and the next 43.
db::Result nextId(const QString& sql, qint32* id) {
    QSqlQuery query;
    if (db::Result read = db::select(db::cnMst, sql, {}, &query); !read) return read;
    *id = (query.next() ? static_cast<qint32>(core::NumVal(query.value(0))) : 0) + 1;
    return {};
}

db::Result writeFieldValues(qint32 prdId, const QList<ExtraFieldRow>& fields) {
    for (const ExtraFieldRow& field : fields) {
        qint32 id = 0;
        if (db::Result key = nextId(QStringLiteral("Select max(PrdDetFldId) from PrdDetFld"), &id);
            !key)
            return key;
        if (db::Result added = db::exec(db::cnMst,
                                        QStringLiteral("insert into PrdDetFld (PrdDetFldId, PrdId, "
                                                       "PrdFldId, PrdFldVal) values (?, ?, ?, ?)"),
                                        {id, prdId, field.prdFldId, stored(field.value)});
            !added)
            return added;
    }
    return {};
}

db::Result writeSuppliers(qint32 prdId, const QList<SupplierRow>& suppliers) {
    // actId is stored as it stands, 0 included; FirstSupplierWithoutAccount is the test to run
    // beforehand.
    for (const SupplierRow& supplier : suppliers) {
        qint32 id = 0;
        if (db::Result key = nextId(QStringLiteral("Select max(PrdSourceId) from PrdSource"), &id);
            !key)
            return key;
        if (db::Result added = db::exec(
                db::cnMst,
                QStringLiteral("insert into PrdSource (PrdSourceId, PrdSourceDt, PrdId, ActId, "
                               "SupplCode) values (?, ?, ?, ?, ?)"),
                {id, supplier.date, prdId, supplier.actId, stored(supplier.supplCode)});
            !added)
            return added;
    }
    return {};
}

}  // namespace

// The size is tested first, so rule[0] is not read from an empty rule. Longer texts such as "12"
// and letters are not editable.
bool IsEditableRule(const QString& rule) {
    return rule.size() == 1 && rule[0] >= QLatin1Char('0') && rule[0] <= QLatin1Char('4');
}

bool IsNumericRule(const QString& rule) {
    return rule == QLatin1String("2") || rule == QLatin1String("3") || rule == QLatin1String("4");
}

// A number field's value is a text (a size such as "5/8", a range such as
// "12-34", a bar code) kept as typed; its rule tests only the number it
// begins with, 0 when it begins with none. Rule "4" tests no range.
static double leadingNumber(const QString& value) {
    return platform::vb::Val(value);
}

// value is not trimmed here, so blanks alone pass rule "1" in the cell and are refused by
// SavedValueRefusal. An empty value counts as 0, which passes rule "2" and fails rule "3"; "5/8"
// counts as 5 and passes both. Under rules "0" and "4" nothing is refused.
QString EnteredValueRefusal(const QString& rule, const QString& value) {
    const double number = leadingNumber(value);
    if (rule == QLatin1String("1") && value.isEmpty())
        return QStringLiteral("Blank Value is not allowded.");
    if (rule == QLatin1String("2") && number < 0)
        return QStringLiteral("Value less than zero is not allowded.");
    if (rule == QLatin1String("3") && number <= 0)
        return QStringLiteral("Value less than or equal to zero or blank is not allowded.");
    return {};
}

QString SavedValueRefusal(const QString& rule, const QString& value) {
    const double number = leadingNumber(value);
    if (rule == QLatin1String("1") && platform::vb::Trim(value).isEmpty())
        return QStringLiteral("Blank Value is not allowded.");
    if (rule == QLatin1String("2") && number < 0) return QStringLiteral("Value can not be zero.");
    if (rule == QLatin1String("3") && number <= 0)
        return QStringLiteral("Value can not be Less than or equal to zero or blank.");
    return {};
}

db::Result LoadExtraFieldRows(qint16 newId, qint32 prdId, QList<ExtraFieldRow>* rows) {
    rows->clear();
    QSqlQuery query;
    // The subquery's placeholder stands before the company's, so prdId is bound first and newId
    // second. The subquery takes the value with the lowest key if there are several, and a field
    // without a value still gives a row.
    if (db::Result read = db::select(
            db::cnMst,
            QStringLiteral("Select PrdFldId, PrdFldName, PrdFldValId, (Select PrdFldVal from "
                           "PrdDetFld where PrdDetFld.PrdId = ? And PrdDetFld.PrdFldId = "
                           "PrdFld.PrdFldId order by PrdDetFldId limit 1) from PrdFld where "
                           "NewId = ? order by PrdFldId"),
            {prdId, newId}, &query);
        !read)
        return read;
    while (query.next())
        rows->append({static_cast<qint32>(core::NumVal(query.value(0))),
                      core::TextVal(query.value(1)), wanted(core::TextVal(query.value(2))),
                      core::TextVal(query.value(3))});
    return {};
}

db::Result LoadSupplierRows(qint32 prdId, QList<SupplierRow>* rows) {
    rows->clear();
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnMst,
            QStringLiteral("Select PrdSourceDt, PrdSource.ActId, ActUsrCode1, ActName, SupplCode "
                           "from PrdSource left join ActMst on ActMst.ActId = PrdSource.ActId "
                           "where PrdId = ? order by PrdSourceId"),
            {prdId}, &query);
        !read)
        return read;
    // left(10) keeps the yyyy-MM-dd part of the stored date and drops a time that may follow it.
    while (query.next())
        rows->append({core::TextVal(query.value(0)).left(10),
                      static_cast<qint32>(core::NumVal(query.value(1))),
                      core::TextVal(query.value(2)), core::TextVal(query.value(3)),
                      core::TextVal(query.value(4))});
    return {};
}

// The inner join leaves out accounts without a group row. Two accounts of one name are listed
// twice, and FindAccountByName then answers with the lower id.
db::Result ListSupplierAccountNames(qint16 newId, QStringList* names) {
    names->clear();
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnMst,
            QStringLiteral("Select ActId, ActName from ActMst, ActGrpMst where "
                           "ActMst.ActGrpId = ActGrpMst.ActGrpId and ") +
                kSupplierGroups + QStringLiteral(" And ActMst.NewId = ? order by ActName"),
            {newId}, &query);
        !read)
        return read;
    while (query.next()) names->append(core::TextVal(query.value(1)));
    return {};
}

db::Result FindAccountByCode(qint16 newId, const QString& typed, SupplierAccount* account,
                             bool* found, bool* supplies) {
    return findAccount(QStringLiteral("ActUsrCode1"), newId, typed, account, found, supplies);
}

db::Result FindAccountByName(qint16 newId, const QString& typed, SupplierAccount* account,
                             bool* found, bool* supplies) {
    return findAccount(QStringLiteral("ActName"), newId, typed, account, found, supplies);
}

int FirstSupplierWithoutAccount(const QList<SupplierRow>& rows) {
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].actId == 0) return i;
    return -1;
}

db::Result WriteProductGridRows(qint32 prdId, const QList<ExtraFieldRow>& fields,
                                const QList<SupplierRow>& suppliers) {
    // Deleting comes first, so new keys are counted from the rows that remain: if the product held
    // the highest keys, 7 to 9, its new rows start at 7 again. A failing statement returns at
    // once, and its error becomes the result of the savepoint.
    return db::inSavepoint(db::cnMst, [&]() -> db::Result {
        for (const char* sql :
             {"Delete from PrdDetFld where PrdId = ?", "Delete from PrdSource where PrdId = ?"})
            if (db::Result gone = db::exec(db::cnMst, QLatin1String(sql), {prdId}); !gone)
                return gone;
        if (db::Result values = writeFieldValues(prdId, fields); !values) return values;
        return writeSuppliers(prdId, suppliers);
    });
}

// An empty list leaves the product without suppliers, since the delete runs in either case.
db::Result WriteProductSuppliers(qint32 prdId, const QList<SupplierRow>& suppliers) {
    return db::inSavepoint(db::cnMst, [&]() -> db::Result {
        if (db::Result gone = db::exec(
                db::cnMst, QStringLiteral("Delete from PrdSource where PrdId = ?"), {prdId});
            !gone)
            return gone;
        return writeSuppliers(prdId, suppliers);
    });
}

}  // namespace products
