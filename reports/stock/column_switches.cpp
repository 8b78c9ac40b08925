/*
 * Reads and writes the single row of StkColOptions on the year connection. Both statements take
 * their columns from ColumnList, and the positions in kColumnNames, the enum and the arrays are
 * one and the same, so a switch is found by its place and no name is looked up in the result.
 */
#include "reports/stock/column_switches.h"

#include <QSqlQuery>
#include <QStringList>

#include <QVariant>

namespace reports::stock {

namespace db = platform::db;

namespace {

// In the order of StkColumn, which indexes it. A new enum value without a name here would still
// compile and leave a null pointer at the end.
constexpr std::array<const char*, StkColumnCount> kColumnNames = {
    "Particulars", "Code",  "Opening",  "Purchase", "SalesRet", "Excess", "Received",
    "PurchaseRet", "Sales", "Shortage", "Issued",   "Balance",  "Rate",   "StkValue"};

QString ColumnList() {
    QStringList names;
    for (const char* name : kColumnNames) names << QLatin1String(name);
    return names.join(QStringLiteral(", "));
}

}  // namespace

const char* StkColumnName(StkColumn column) {
    return kColumnNames[column];
}

db::Result ReadStkColSwitches(StkColSwitches* switches) {
    *switches = {};
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnYear, QStringLiteral("Select %1 from StkColOptions limit 1").arg(ColumnList()),
            {}, &query);
        !read)
        return read;
    if (!query.next()) return {};
    switches->exists = true;
    for (int c = 0; c < StkColumnCount; ++c) {
        const QVariant value = query.value(c);
        // A text that does not read as a number is off, even one led by 1.
        bool number = false;
        // Compared as a number: "1", " 1 " and "1.00" are on, while "2", "1 x" and NULL (an empty
        // text here) are off.
        const double read = value.toString().trimmed().toDouble(&number);
        switches->on[c] = number && read == 1;
    }
    return {};
}

db::Result SaveStkColSwitches(const std::array<bool, StkColumnCount>& on) {
    QVariantList values;
    for (bool switched : on) values << (switched ? QStringLiteral("1") : QStringLiteral("0"));
    // One mark per column, so that the values bind in ColumnList's order.
    const QString marks =
        QStringList(StkColumnCount, QStringLiteral("?")).join(QStringLiteral(", "));
    return db::inTransaction(db::cnYear, [&]() -> db::Result {
        if (db::Result cleared = db::exec(db::cnYear, QStringLiteral("Delete from StkColOptions"));
            !cleared)
            return cleared;
        return db::exec(
            db::cnYear,
            QStringLiteral("Insert into StkColOptions (%1) values (%2)").arg(ColumnList(), marks),
            values);
    });
}

}  // namespace reports::stock
