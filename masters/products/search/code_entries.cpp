/*
 * Reads the rows of one retail code from CDMst and thins them out before they are offered. The
 * query fixes the order, and a single pass compares each row with the one directly before it, so
 * the thinning depends on that order. A failed read is returned with the list already emptied.
 */
#include "masters/products/search/code_entries.h"

#include <QSqlQuery>
#include <QVariant>

#include "platform/jet_functions.h"
#include "platform/vb_format.h"

namespace products::search {

namespace db = platform::db;

namespace {

// A number as the list shows it: its plain text.
QString plain(const QVariant& value) {
    return platform::vb::Trim(platform::vb::Str(value.toDouble()));
}

// Whether two values differ; a Null on either side never does.
bool differs(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) return false;
    return a.toDouble() != b.toDouble();
}

}  // namespace

db::Result ListCodeEntries(const QString& code, QList<CodeEntry>* entries) {
    entries->clear();
    QSqlQuery query;
    // No company condition: the retail-code database is the company's own.
    if (db::Result read = db::select(
            db::cnCD,
            QStringLiteral("SELECT RetlCode, PrdId, PrdName, MrpRate, SalRate, CDId From CDMst "
                           "WHERE DocId IN (134, 142, 147, 85, 98, 99, 203, 197) and "
                           "Trim(Ucase(RetlCode)) = ? ORDER BY DocDate DESC, PrdId, CDId DESC"),
            {db::FoldCase(platform::vb::Trim(code))}, &query);
        !read)
        return read;
    QVariant lastPrd, lastSal, lastMrp;
    // The last values start as null, and differs never reports a null as a change, so without this
    // flag the first row would not be listed.
    bool first = true;
    while (query.next()) {
        const QVariant prd = query.value(1), mrp = query.value(3), sal = query.value(4);
        // Only neighbours are compared: for one product and MRP, sale rates 50, 50, 60, 50 give
        // three entries: 50, 60 and 50.
        if (first || differs(prd, lastPrd) || differs(sal, lastSal) || differs(mrp, lastMrp)) {
            CodeEntry entry;
            entry.code = query.value(0).toString();
            entry.prdId = prd.toInt();
            entry.prdName = query.value(2).toString();
            entry.mrp = mrp.isNull() ? QString() : plain(mrp);
            entry.salRate = plain(sal);  // Null shows 0
            entry.cdId = query.value(5).toInt();
            entries->append(entry);
        }
        first = false;
        lastPrd = prd;
        lastSal = sal;
        lastMrp = mrp;
    }
    return {};
}

}  // namespace products::search
