/*
 * Looks a retail code up in two places: the saved lines of the year database and the RtlCd table
 * of the master one. Both functions run a one-row select, hand its outcome to the optional result
 * and return a default struct when no full row came back. A caller therefore tells a miss from a
 * failure only by the result.
 */
#include "sales/retail_codes.h"

#include <QStringList>

#include "platform/jet_functions.h"
#include "platform/statement_cache.h"

namespace sales {

namespace db = platform::db;

namespace {

// One statement per list of kinds; the kinds are the program's own numbers.
QString lineSql(const QVariantList& docIds) {
    QStringList marks;
    // One mark per kind, so three DocIds give "?,?,?" and the text changes with their number, not
    // their values.
    for (int i = 0; i < docIds.size(); ++i) marks << QStringLiteral("?");
    return QStringLiteral(
               "Select SPDet.SPDetId, SPDet.PrdId, SPDet.MRPRate, SPDet.ExRate from SPDet "
               "join SP on SP.SPId = SPDet.SPId where upper(trim(SPDet.RetlCode)) in (upper(?), ?) "
               "and "
               "SP.DocId in (%1) order by SP.DocDate desc, SPDet.SPDetId desc limit 1")
        .arg(marks.join(QLatin1Char(',')));
}

}  // namespace

RetailCodeLine FindRetailCode(const QString& code, const QVariantList& docIds, db::Result* result) {
    // The marks are filled by position: the code for upper(?), its folded form for the second
    // mark, then the DocIds. Changing the order here means changing it in lineSql too.
    QVariantList values{code.trimmed(), platform::db::FoldCase(code.trimmed())};
    values.append(docIds);
    QVariantList row;
    const db::Result run =
        db::selectFirstRow(QLatin1String(db::cnYear), lineSql(docIds), values, &row);
    db::passOn(result, run);
    RetailCodeLine line;
    if (!run || row.size() < 4) return line;
    line.spDetId = row[0].toInt();
    line.prdId = row[1].toInt();
    line.mrp = row[2].toDouble();
    line.saleRate = row[3].toDouble();
    return line;
}

RetailCodeRow FindRtlCdRow(const QString& code, qint16 newId, db::Result* result) {
    QVariantList row;
    const db::Result run = db::selectFirstRow(
        QLatin1String(db::cnMst),
        QStringLiteral("Select PrdId, SalRate, MRPRate from RtlCd where trim(RtlCode) = ? and "
                       "NewId = ? limit 1"),
        {code.trimmed(), newId}, &row);
    db::passOn(result, run);
    RetailCodeRow found;
    if (!run || row.size() < 3) return found;
    found.found = true;
    found.prdId = row[0].toInt();
    found.saleRate = row[1].toDouble();
    found.mrp = row[2].toDouble();
    return found;
}

}  // namespace sales
