/*
 * Proposes the next code for a main or sub group. The existing codes are read, cut to their serial
 * part, turned into numbers and sorted; NextGroupSerial walks them, and the result is written as
 * two digits. The code is only offered: nothing here stores or reserves it.
 */
#include "masters/products/group_codes.h"

#include <QSqlQuery>
#include <algorithm>

#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/vb_format.h"

namespace products {

namespace db = platform::db;

namespace {

// The numeric values of one column's texts (after cut), ascending; after a
// failed read, none (with the library's box).
QVector<double> codeValues(const QString& sql, const QVariantList& values,
                           QString (*cut)(const QString&)) {
    QVector<double> numbers;
    QSqlQuery query;
    if (const db::Result read = db::select(db::cnMst, sql, values, &query); !read) {
        core::ShowLibError(QStringLiteral("Vornix internal error (LibFun01/01)"), read.error());
        return numbers;
    }
    while (query.next()) numbers << platform::vb::Val(cut(query.value(0).toString()));
    // NextGroupSerial relies on this order, and the queries ask for none.
    std::stable_sort(numbers.begin(), numbers.end());
    return numbers;
}

QString whole(const QString& code) {
    return code;
}

QString lastTwo(const QString& code) {
    return code.right(2);
}

// Two digits; none once the serials are used up (100 would read "00").
QString twoDigits(int serial) {
    if (serial > 99) return {};
    return QStringLiteral("%1").arg(serial, 2, 10, QChar(u'0'));
}

}  // namespace

int NextGroupSerial(const QVector<double>& ascendingValues) {
    if (ascendingValues.isEmpty()) return 1;
    int candidate = static_cast<int>(ascendingValues.first()) + 1;
    for (qsizetype i = 1; i < ascendingValues.size(); ++i) {
        // The first value that differs ends the walk: 1, 2, 4 gives 3. Numbers below the smallest
        // are not offered, so 5, 6 gives 7.
        if (ascendingValues[i] != candidate) break;
        ++candidate;
    }
    return candidate;
}

QString NextMainGroupCode(qint16 newId) {
    const QVector<double> values = codeValues(
        QStringLiteral("Select PrdGrpMnCode from PrdGrpMn where NewId = ?"), {newId}, whole);
    return twoDigits(NextGroupSerial(values));
}

// For main group "03" with "0301" and "0302", lastTwo leaves 1 and 2, and the offer is "0303".
// Uncut, the values 301 and 302 would lead past 99 and give no code.
QString NextSubGroupCode(const QString& mainGroupCode, qint16 newId) {
    const QString serial = twoDigits(NextGroupSerial(codeValues(
        QStringLiteral(
            "Select PrdGrpCode from PrdGrpMst where Left(PrdGrpCode, 2) = ? And NewId = ?"),
        {mainGroupCode, newId}, lastTwo)));
    // Without this test, used-up serials would return the bare main group code as if it were a sub
    // group's.
    return serial.isEmpty() ? QString() : mainGroupCode + serial;
}

}  // namespace products
