/*
 * Reads one column of one document line and returns it as a number. GetPrdDocField first turns
 * field and mode into a column name through kFields, then LineSql builds the query that picks the
 * document, and ValueOf converts what was read. The mode decides both the text of the query and
 * how many values are bound to it, so the two must change together.
 */
#include "core/product_doc_values.h"

#include <QVariant>
#include <QVariantList>

#include "core/document_rates.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"

namespace core {

namespace db = platform::db;

namespace {

// The column name is put into the statement as text, so it has to come from this table and not
// from a caller.
struct FieldColumn {
    int field;
    const char* column;
    bool latest, earliest, ofDate;
};

constexpr FieldColumn kFields[] = {
    {1, "Qty", true, true, true},        {2, "Rate", true, true, true},
    {3, "UnitId", true, true, true},     {4, "Disc1Rate", true, true, true},
    {5, "Disc1Val", true, true, true},   {6, "Disc2Rate", true, true, true},
    {7, "Disc2Val", true, true, true},   {8, "MRPRate", true, true, true},
    {9, "Qty3", true, true, true},       {10, "ExumRate", true, true, true},
    {11, "PrdExt5", true, false, true},  {18, "ExRate", true, false, false},
    {19, "ExPUnit", true, false, false},
};

// The column of a field that the mode has; nullptr when it has none.
const char* ColumnOf(qint32 field, qint32 mode) {
    for (const FieldColumn& f : kFields) {
        if (f.field != field) continue;
        const bool inMode = (mode == PrdDocLatest && f.latest) ||
                            (mode == PrdDocEarliest && f.earliest) ||
                            (mode == PrdDocOfDate && f.ofDate);
        return inMode ? f.column : nullptr;
    }
    return nullptr;
}

// The product's lines are found through its index on SPDet, each joined to
// its document by key; dates are compared as text ranges so that a time of
// day never matters.
QString LineSql(const char* column, qint32 mode) {
    // SQLite keeps the written order of tables in a cross join, so SPDet stays the outer loop and
    // its index on the product can be used.
    QString sql = QStringLiteral(
                      "Select d.%1 from SPDet d cross join SP s where s.SPId = d.SPId and "
                      "d.PrdId = ? and s.NewId = ? and s.OldId = ? and s.DocId = ?")
                      .arg(QLatin1String(column));
    if (mode == PrdDocLatest)
        sql += QStringLiteral(" order by s.DocDate desc, s.SPId desc, d.SPDetId desc limit 1");
    if (mode == PrdDocEarliest)
        sql += QStringLiteral(" order by s.DocDate, s.SPId, d.SPDetId limit 1");
    // The two date marks come after the four shared ones, so the caller appends its dates at the
    // end of the list.
    if (mode == PrdDocOfDate)
        sql += QStringLiteral(
            " and s.DocDate >= ? and s.DocDate < ? order by s.SPId, d.SPDetId "
            "limit 1");
    return sql;
}

// Field 11 is text: "7A" gives 7, while "A7" gives 0, as only the first character is read.
double ValueOf(qint32 field, const QVariant& value) {
    if (field == 11) return platform::vb::Val(TextVal(value).left(1));
    return NumVal(value);
}

}  // namespace

double GetPrdDocField(const QString& cn, qint32 prdId, qint32 docId, qint16 newId, qint16 oldId,
                      qint32 mode, qint32 field, const QDate& date) {
    const char* column = ColumnOf(field, mode);
    // A field the mode lacks ends here, before any query and without a box.
    if (!column) return 0;
    QVariantList values{prdId, newId, oldId, docId};
    if (mode == PrdDocOfDate) values << platform::vb::StoredDate(date) << StoredDayAfter(date);
    QVariantList row;
    const db::Result read = db::selectFirstRow(cn, LineSql(column, mode), values, &row);
    if (!read) {
        ShowInfoError(QStringLiteral("(Function 01/18) "), read.error());
        return 0;
    }
    // A result of 0 may be a stored zero, a Null, no line or a failure; the caller cannot tell
    // which.
    return row.isEmpty() ? 0 : ValueOf(field, row.at(0));
}

}  // namespace core
